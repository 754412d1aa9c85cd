/*
 * Describes the tags of a GPS directory as constant-initialized data, which the directory walk can
 * use without any setup call. A row gives a tag its name and, where the raw value needs
 * explaining, a format, a list of value texts or a value routine. When decoding is on, the walk
 * runs a row's routine on a value that has bytes and shows "-" for an empty one; with decoding
 * off, it shows the stored value instead.
 */
#include "reader/Gps.h"

#include "reader/e_valprocs.h"

const char* const kGpsVersion = "1.02 2013-12-08   433";

const char* const kGpsTableDescription =
    "The format of the PrintIM information is known, however the PrintIM tags are unknown";

// Tags run without a gap after the directory row, so a tag's index is its number plus one: 0x0012
// stands at index 19. A new row must keep this order, and the size must change here and in the
// header together, since too few initializers would silently leave blank rows at the end. A preset
// TypeCode wins over the type stored in the file. Each sTrans pair ends in a bar, which also
// separates the pairs where two adjacent literals join.
constinit tTagRow GpsTableRows[34] = {
    {.Tag = TagDirectory, .sName = "GPS-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "GPSVersion", .TransProc = TranslateVersionDigits},
    {.Tag = 0x0001,
     .sName = "GPSLatitudeReference",
     .TypeCode = ftAscii,
     .sTrans = ":n/a|N:North|S:South|N...W:North|"},
    {.Tag = 0x0002, .sName = "GPSLatitude", .TransProc = TranslateGpsDegrees},
    {.Tag = 0x0003, .sName = "GPSLongitudeReference", .sTrans = ":n/a|E:East|W:West|W...E._:West|"},
    {.Tag = 0x0004, .sName = "GPSLongitude", .TransProc = TranslateGpsDegrees},
    {.Tag = 0x0005,
     .sName = "GPSAltitudeReference",
     .sTrans = "0:Above sea level|1:Below sea level|"},
    {.Tag = 0x0006,
     .sName = "GPSAltitude",
     .sFormat = "%s|#.0f meters",
     .TransProc = TranslateFormula},
    {.Tag = 0x0007, .sName = "GPSTimeStamp", .TransProc = TranslateTimeHms},
    {.Tag = 0x0008, .sName = "GPSSatellites"},
    {.Tag = 0x0009, .sName = "GPSStatus", .sTrans = "A:Measurement Active|V:Measurement Void  |"},
    {.Tag = 0x000A, .sName = "GPSMeasureMode", .sTrans = "2:2-D measurement|3:3-D measurement|"},
    {.Tag = 0x000B, .sName = "GPSMeasurementPrecision"},
    {.Tag = 0x000C,
     .sName = "GPSSpeedRef",
     .sTrans = ":<space> not available|K:Kilometers per hour |M:Miles per hour      |"
               "N:Knots per hour      |"},
    {.Tag = 0x000D, .sName = "GPSSpeed"},
    {.Tag = 0x000E,
     .sName = "GPSTrackRef",
     .sTrans = ":<space> not available|M:Magnetic North|T:True North    |"},
    {.Tag = 0x000F, .sName = "GPSTrack"},
    {.Tag = 0x0010,
     .sName = "GPSImageDirectionRef",
     .sTrans = ":<space> not available|M:Magnetic North|T:True North    |"},
    {.Tag = 0x0011, .sName = "GPSImageDirection"},
    {.Tag = 0x0012, .sName = "GPSMapDatum"},
    {.Tag = 0x0013, .sName = "GPSDestLatitudeRef", .sTrans = ":n/a|N:North|S:South|"},
    {.Tag = 0x0014, .sName = "GPSDestLatitude", .TransProc = TranslateGpsDegrees},
    {.Tag = 0x0015, .sName = "GPSDestLongitudeRef", .sTrans = ":n/a|E:East|W:West|"},
    {.Tag = 0x0016, .sName = "GPSDestLongitude", .TransProc = TranslateGpsDegrees},
    {.Tag = 0x0017,
     .sName = "GPSDestBearingkRef",
     .sTrans = ":<space> not filled in|M:Magnetic North|T:True North    |"},
    {.Tag = 0x0018, .sName = "GPSDestBearing"},
    {.Tag = 0x0019,
     .sName = "GPSDestDistanceRef",
     .sTrans = ":<space> not filled in|K:Kilometers per hour |M:Miles per hour      |"
               "N:Nautical Miles per hour      |"},
    {.Tag = 0x001A, .sName = "GPSDestDistance"},
    {.Tag = 0x001B, .sName = "GPSProcessingMode", .TypeCode = ftAscii},
    {.Tag = 0x001C, .sName = "GPSAreaInformation", .TypeCode = ftAscii},
    {.Tag = 0x001D, .sName = "GPSDateStamp"},
    {.Tag = 0x001E,
     .sName = "GPSDifferential",
     .sTrans = "0:No correction     |1:Correction applied|"},
    {.Tag = 0x001F,
     .sName = "GPSHPositioningError",
     .sFormat = "%s|#.0f meters",
     .TransProc = TranslateFormula},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The table is built from the rows above at compile time, so code that runs during static
// initialization already finds it complete.
constinit tTagTable GpsTable = MakeTagTable("GPS", GpsTableRows);
