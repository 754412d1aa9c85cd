// The tag tables of the APP3 META directories.
#include "segments/App03_Kodak.h"

namespace {
// Not in tag order: rows are found by scanning the whole table.
tTagRow gApp03Rows[] = {
    {.Tag = 0xC350, .sName = "FilmProductCode"},
    {.Tag = 0xC351, .sName = "ImageSource"},
    {.Tag = 0xC352, .sName = "IntendedPrintArea"},
    {.Tag = 0xC353, .sName = "CamaraOwner", .TypeCode = ftAscii},
    {.Tag = 0xC354, .sName = "SerialNumber"},
    {.Tag = 0xC355, .sName = "UserSelectGroupTitle"},
    {.Tag = 0xC356, .sName = "Dealer_ID_Number"},
    {.Tag = 0xC357, .sName = "CaptureDeviceFID"},
    {.Tag = 0xC358, .sName = "EnvelopeNumber"},
    {.Tag = 0xC359, .sName = "ScanFrameSequenceNumber"},
    {.Tag = 0xC35A, .sName = "FilmCategory"},
    {.Tag = 0xC35B, .sName = "FilmGenerationCode"},
    {.Tag = 0xC35C, .sName = "ModelAndVersion"},
    {.Tag = 0xC35D, .sName = "FilmSize"},
    {.Tag = 0xC35E, .sName = "SBA_RGBShifts"},
    {.Tag = 0xC35F, .sName = "SBA_InputImageColorspace"},
    {.Tag = 0xC360, .sName = "SBA_InputImageBitDepth"},
    {.Tag = 0xC361, .sName = "SBA_ExposureRecord"},
    {.Tag = 0xC362, .sName = "UserAdjSBA_RGB_Shifts"},
    {.Tag = 0xC363, .sName = "ImageRotationStatus"},
    {.Tag = 0xC364, .sName = "RollGuidElements"},
    {.Tag = 0xC365, .sName = "VersionNumber"},
    {.Tag = 0xC366, .sName = "EditTagArray"},
    {.Tag = 0xC367, .sName = "Magnification"},
    {.Tag = 0xC36B, .sName = "Unknown"},
    {.Tag = 0xC36C, .sName = "NativeX_Resolution"},
    {.Tag = 0xC36D, .sName = "NativeY_Resolution"},
    {.Tag = 0xC36E, .sName = "SpecialEffectsIFD", .SubDirKind = dkApp03Spec},
    {.Tag = 0xC36F, .sName = "BordersIFD", .SubDirKind = dkApp03Border},
    {.Tag = 0xC378, .sName = "Unknown"},
    {.Tag = 0xC379, .sName = "Unknown"},
    {.Tag = 0xC37A, .sName = "NativeResolutionUnit"},
    {.Tag = 0xC418, .sName = "SourceImageDirectory"},
    {.Tag = 0xC419, .sName = "SourceImageFileName"},
    {.Tag = 0xC41A, .sName = "SourceImageVolumeName"},
    {.Tag = 0xC42C, .sName = "Unknown"},
    {.Tag = 0xC46D, .sName = "Unknown"},
    {.Tag = 0xC46C, .sName = "PrintQuality"},
    {.Tag = 0xC46E, .sName = "ImagePrintStatus"},
    {.Tag = 0xC46F, .sName = "Unknown"},
    {.Tag = 0xC698, .sName = "Unknown"},
    {.Tag = 0xC69B, .sName = "Unknown", .ByteSize = 268, .TypeCode = ftUndefined,
     .SubDecodeProc = DecodeApp03DataDump},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

tTagRow gSpecRows[] = {
    {.Tag = 0x0000, .sName = "DigitalEffectsVersion"},
    {.Tag = 0x0001, .sName = "DigitalEffectsName", .TypeCode = ftAscii},
    {.Tag = 0x0002, .sName = "DigitalEffectsType"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

tTagRow gBorderRows[] = {
    {.Tag = 0x0000, .sName = "BorderVersion"},
    {.Tag = 0x0001, .sName = "BorderName", .TypeCode = ftAscii},
    {.Tag = 0x0002, .sName = "BorderID"},
    {.Tag = 0x0003, .sName = "BorderLocation"},
    {.Tag = 0x0004, .sName = "BorderType"},
    {.Tag = 0x0008, .sName = "WatermarkType"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

tTagRow gC69bRows[] = {
    {.Tag = TagDirectory, .sName = "App03-0xc69b-DataDump", .sKey = "App03-0xc69b Data Dump",
     .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0005, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
}  // namespace

tTagTable TagTable_App03 = MakeTagTable("App03", gApp03Rows);
tTagTable TagTable_APP03Spec = MakeTagTable("APP03Spec", gSpecRows);
tTagTable TagTable_APP03Border = MakeTagTable("APP03Border", gBorderRows);
tTagTable TagTable_App03_0xc69b = MakeTagTable("App03_0xc69b", gC69bRows);
