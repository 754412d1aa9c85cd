// The BenQ camera list: 135 rows for 103 camera keys, BenQ-Siemens included.

#include <string>
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// Cells no file of the camera has shown stay "", which the fill pads to blanks.
// model and make: as the camera writes them ("DC C1230", "BenQ DC T700"); "BenQ-Siemens" on the
//   phones, "BENQ" on the rows that write the maker's name in capitals.
// type label: "BenQ-" and the type number; the variants of type 4 and the "DSC-n" rows of type 0
//   by the header their identification tells apart, whose first bytes the header cells hold.
// byte order: "MM" on E81, MACC1A-1.10 and SF-71, blank on Benq-DC1300, "II" on every other row.
// type 0: maker size "256" on the eight "DSC" rows, "0" on the others but Benq-DC1300.
// rows of one key share every cell but the header cells (and the sizes and folder marked).
// sort folder: 11 blanks on the 55 rows so marked, "Genoeg-BenQ" on every other row.
constexpr tCameraColumns kBenQColumns{
    .Key{24}, .Make{20}, .Model{30}, .TypeLabel{12}, .ExifVersion{8}, .ByteOrder{3},
    .MakerSize{8}, .HeaderText{21}, .HeaderHex{39}, .Mpix{9}, .Date{10}, .Folder{11}};

// clang-format off
constexpr tCameraRow kBenQRows[] = {
    {99, "BenQ-3310", "BENQ", "3310", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {99, "BenQ-3310", "BENQ", "3310", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {99, "BenQ-3310", "BENQ", "3310", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {1, "BenQ-C1050", "BenQ", "C1050", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-C640", "BenQ", "C640", "BenQ-1", "", "II", "", "", "", "", "", ""},
    {1, "BenQ-C740i", "BenQ", "C740i", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-C745", "BenQ", "C745", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC-2110", "BENQ", "DC 2110", "", "", "II", "      0", "", "", "", "2002:06 --", "Genoeg-BenQ"},
    {0, "BenQ-DC-C30", "", "DSC", "DSC-1", "0220", "II", "    256", "Focus:015 H= 024 V=", "46 6f 63 75 73 3a 30 31 35 20 48 3d ..", " 4,0Mpix", "2008:02:--", ""},
    {0, "BenQ-DC-C40", "", "DSC", "DSC-1", "", "II", "    256", "Focus:", "46 6f 63 75 73 3a ..", "", "", ""},
    {99, "BenQ-DC-C50", "BenQ", "DC C50", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC-C51", "", "DSC", "DSC-1", "", "II", "    256", "Focus:", "46 6f 63 75 73 3a ..", "", "", ""},
    {99, "BenQ-DC-C60", "BenQ", "DC C60", "BenQ-99", "", "II", "    100", "", "", "", "", ""},
    {99, "BenQ-DC-C60", "BenQ", "DC C60", "BenQ-99", "", "II", "   8192", "", "", "", "", ""},
    {12, "BenQ-DC-C420", "BenQ", "DC C420", "BenQ-12", "", "II", "", "CAMER...", "43 41 4d 45 52 00 02 00 ..", "", "", "Genoeg-BenQ"},
    {7, "BenQ-DC-C500", "BenQ", "DC C500", "BenQ-7", "", "II", "", "", "", "", "", ""},
    {7, "BenQ-DC-C500", "BenQ", "DC C500", "BenQ-7", "", "II", "", "", "", "", "", ""},
    {99, "BenQ-DC-C510", "BenQ", "DC C510", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C510", "BenQ", "DC C510", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {12, "BenQ-DC-C520", "BenQ", "DC C520", "BenQ-12", "", "II", "", "CAMER...", "43 41 4d 45 52 00 02 00 ..", "", "", ""},
    {12, "BenQ-DC-C530", "BenQ", "DC C530", "BenQ-12", "", "II", "", "CAMER...", "43 41 4d 45 52 00 02 00 ..", "", "", "Genoeg-BenQ"},
    {1, "BenQ-DC-C540", "BenQ", "DC C540", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C610", "BenQ", "DC C610", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C610", "BenQ", "DC C610", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {12, "BenQ-DC-C630", "BenQ", "DC C630", "BenQ-12", "", "II", "", "CAMER...", "43 41 4d 45 52 00 02 00 ..", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C700", "BenQ", "DC C700", "BenQ-99", "", "II", "  25128", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C700", "BenQ", "DC C700", "BenQ-99", "", "II", "  31424", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C700", "BenQ", "DC C700", "BenQ-99", "", "II", "  43912", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-DC-C740", "BenQ", "DC C740", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C740S", "BenQ", "DC C740S", "BenQ-4a", "", "II", "", ".P:", "0a 50 3a ..", "", "", ""},
    {20, "BenQ-DC-C750", "BenQ", "DC C750", "BenQ-20", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C800", "BenQ", "DC C800", "BenQ-4e", "", "II", "", " BARCODE", "20 42 41 52 43 4f 44 45 ..", "", "", ""},
    {4, "BenQ-DC-C840", "BenQ", "DC C840", "BenQ-4c", "", "II", "", ".V", "0a 56 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C840", "BenQ", "DC C840", "BenQ-4c", "", "II", "", ".V", "0a 56 ..", "", "", "Genoeg-BenQ"},
    {20, "BenQ-DC-C850", "BenQ", "DC C850", "BenQ-20", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-DC-C1000", "BenQ", "DC C1000", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1020", "BenQ Corporation", "DC C1020", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1020", "BenQ Corporation", "DC C1020", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C103X-series", "BenQ Corporation", "DC C103X series", "BenQ-4b", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-C103X-series", "BenQ Corporation", "DC C103X series", "BenQ-4b", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1060", "BenQ Corporation", "DC C1060", "BenQ-4c", "", "II", "", ".V", "0a 56 ..", "", "", "Genoeg-BenQ"},
    {1, "BenQ-DC-C1220", "BenQ Corporation", "DC C1220", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1230", "BenQ Corporation", "DC C1230", "BenQ-4b", "0220", "II", "   2560", ".IP1:0 FWVer:0 .L:..", "0a 49 50 31 3a 30 20 46 57 56 65 72 ..", "12,0Mpix", "2009:01:--", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1230", "BenQ Corporation", "DC C1230", "BenQ-4b", "0220", "II", "   2560", ".IP1", "0a 49 50 31 ..", "12,0Mpix", "2009:01:--", "Genoeg-BenQ"},
    {4, "BenQ-DC-C125X-series", "BenQ Corporation", "DC C125X series", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C125X-series", "BenQ Corporation", "DC C125X series", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {8, "BenQ-DC-C1420", "BenQ Corporation", "DC C1420", "BenQ-8", "", "II", "", "..", "ce cd ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1450", "BenQ Corporation", "DC C1450", "BenQ-4b", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1450", "BenQ Corporation", "DC C1450", "BenQ-4b", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {11, "BenQ-DC-C1460", "BenQ Corporation", "DC C1460", "BenQ-11", "", "II", "", "DIGITAL.II", "44 49 47 49 54 41 4c 00 49 49 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1480", "BenQ Corporation", "DC C1480", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1480", "BenQ Corporation", "DC C1480", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {20, "BenQ-DC-E30", "BenQ", "DC E30", "BenQ-20", "", "II", "", "", "", "", "", ""},
    {20, "BenQ-DC-E30", "BenQ", "DC E30", "BenQ-20", "", "II", "", "", "", "", "", ""},
    {0, "BenQ-DC-E40", "", "DSC", "DSC-2", "", "II", "    256", "E40 ", "45 34 30 20 ..", "", "", ""},
    {0, "BenQ-DC-E41", "", "DSC", "DSC-2", "", "II", "    256", "E41 ", "45 34 31 20 ..", "", "", ""},
    {99, "BenQ-DC-E43", "BenQ", "DC E43", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {99, "BenQ-DC-E53", "BenQ", "DC E53", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {12, "BenQ-DC-E63+", "BenQ", "DC E63+", "BenQ-12", "", "II", "", "CAMER...", "43 41 4d 45 52 00 02 00 ..", "", "", ""},
    {20, "BenQ-DC-E300", "BenQ", "DC E300", "BenQ-20", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {20, "BenQ-DC-E300", "BenQ", "DC E300", "BenQ-20", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC-E310", "BenQ", "DC E310", "", "", "II", "      0", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC-E510", "", "DSC", "DSC-2", "", "II", "    256", "E51 ", "45 35 31 20 ..", "", "", ""},
    {99, "BenQ-DC-E520", "BenQ", "DC E520", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-E520+", "BenQ", "DC E520+", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-E600", "BenQ", "DC E600", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-E605", "BenQ", "DC E605", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {99, "BenQ-DC-E610", "BenQ", "DC E610", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E720", "BenQ", "DC E720", "BenQ-4c", "", "II", "", ".V", "0a 56 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E720", "BenQ", "DC E720", "BenQ-4c", "", "II", "", ".V", "0a 56 ..", "", "", "Genoeg-BenQ"},
    {2, "BenQ-DC-E800", "BenQ", "DC E800", "BenQ-2", "", "II", "", "IIII", "49 49 49 49 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E820", "BenQ", "DC E820", "BenQ-4c", "", "II", "", ".V", "0a 56 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E820", "BenQ", "DC E820", "BenQ-4c", "", "II", "", ".V", "0a 56 ..", "", "", "Genoeg-BenQ"},
    {1, "BenQ-DC-E1000", "BenQ", "DC E1000", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {2, "BenQ-DC-E1020", "BenQ Corporation", "DC E1020", "BenQ-2", "", "II", "", "IIII", "49 49 49 49 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E103X-series", "BenQ Corporation", "DC E103X series", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E103X-series", "BenQ Corporation", "DC E103X series", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {2, "BenQ-DC-E1040", "BenQ Corporation", "DC E1040", "BenQ-2", "", "II", "", "IIII", "49 49 49 49 ..", "", "", "Genoeg-BenQ"},
    {10, "BenQ-DC-E1050", "BenQ Corporation", "DC E1050", "BenQ-10", "", "II", "", "ABC.II", "41 42 43 00 49 49 ..", "", "", "Genoeg-BenQ"},
    {10, "BenQ-DC-E1050t", "BenQ Corporation", "DC E1050t", "BenQ-10", "", "II", "", "ABC.II", "41 42 43 00 49 49 ..", "", "", "Genoeg-BenQ"},
    {10, "BenQ-DC-E1220", "BenQ Corporation", "DC E1220", "BenQ-10", "", "II", "", "ABC.II", "41 42 43 00 49 49 ..", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC-E1220t", "BenQ Corporation", "DC E1220t", "", "", "II", "      0", "", "", "", "", ""},
    {4, "BenQ-DC-E1230", "BenQ Corporation", "DC E1230", "BenQ-4b", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E1230", "BenQ Corporation", "DC E1230", "BenQ-4b", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {2, "BenQ-DC-E1240", "BenQ Corporation", "DC E1240", "BenQ-2", "", "II", "", "IIII", "49 49 49 49 ..", "", "", ""},
    {4, "BenQ-DC-E1250-E1280", "BenQ Corporation", "DC E1250/E1280", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E1250-E1280", "BenQ Corporation", "DC E1250/E1280", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E1260", "BenQ Corporation", "DC E1260", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E1260", "BenQ Corporation", "DC E1260", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E1420-E1430", "BenQ Corporation", "DC E1420/E1430", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", ""},
    {4, "BenQ-DC-E1420-E1430", "BenQ Corporation", "DC E1420/E1430", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", ""},
    {3, "BenQ-DC-E146X", "BenQ Corporation", "DC E146X", "BenQ-3", "", "II", "", "RC:", "52 43 3a ..", "", "", ""},
    {3, "BenQ-DC-E146X", "BenQ Corporation", "DC E146X", "BenQ-3", "", "II", "", "RC:", "52 43 3a ..", "", "", ""},
    {4, "BenQ-DC-E1480", "BenQ Corporation", "DC E1480", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", ""},
    {4, "BenQ-DC-E1480", "BenQ Corporation", "DC E1480", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", ""},
    {4, "BenQ-DC-L1020", "BenQ Corporation", "DC L1020", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", ""},
    {4, "BenQ-DC-L1020", "BenQ Corporation", "DC L1020", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", ""},
    {8, "BenQ-DC-P1410", "BenQ Corporation", "DC P1410", "BenQ-8", "", "II", "", "..", "ce cd ..", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-P500", "BenQ", "DC P500", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {12, "BenQ-DC-P860", "BenQ", "DC P860", "BenQ-12", "", "II", "", "CAMER...", "43 41 4d 45 52 00 02 00 ..", "", "", ""},
    {0, "BenQ-DC-S30", "", "DSC", "DSC-3", "", "II", "    256", "B01:", "42 30 31 3a ..", "", "", ""},
    {0, "Benq-DC-S40", "", "DSC", "DSC-3", "", "II", "    256", "B01:", "42 30 31 3a ..", "", "", ""},
    {4, "BenQ-DC-S1420", "BenQ Corporation", "DC S1420", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", ""},
    {4, "BenQ-DC-S1420", "BenQ Corporation", "DC S1420", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", ""},
    {13, "BenQ-DC-T700", "BenQ", "BenQ DC T700", "BenQ-13", "", "II", "", "AOC.II", "41 4f 43 00 49 49 ..", "", "", ""},
    {13, "BenQ-DC-T800", "BenQ", "BenQ DC T800", "BenQ-13", "", "II", "", "AOC.II", "41 4f 43 00 49 49 ..", "", "", ""},
    {13, "BenQ-DC-T850", "BenQ", "DC T850", "BenQ-13", "", "II", "", "AOC.II", "41 4f 43 00 49 49 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-T1260", "BenQ Corporation", "DC T1260", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", ""},
    {4, "BenQ-DC-T1260", "BenQ Corporation", "DC T1260", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", ""},
    {4, "BenQ-DC-T1460", "BenQ Corporation", "DC T1460", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-T1460", "BenQ Corporation", "DC T1460", "BenQ-4b", "", "II", "", ".IP1", "0a 49 50 31 ..", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-W1220", "BenQ Corporation", "DC W1220", "BenQ-4b", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-W1220", "BenQ Corporation", "DC W1220", "BenQ-4b", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {11, "BenQ-DC-W1240", "BenQ Corporation", "DC W1240", "BenQ-11", "", "II", "", "DIGITAL.II", "44 49 47 49 54 41 4c 00 49 49 ..", "", "", ""},
    {13, "BenQ-DC-X600", "BenQ", "DC X600", "BenQ-13", "", "II", "", "AOC.II", "41 4f 43 00 49 49 ..", "", "", "Genoeg-BenQ"},
    {30, "BenQ-DC-X710", "BenQ", "DC X710", "BenQ-30", "", "II", "", "....", "ff d8 ff db ..", "", "", ""},
    {30, "BenQ-DC-X720", "BenQ", "DC X720", "BenQ-30", "", "II", "", "....", "ff d8 ff db ..", "", "", "Genoeg-BenQ"},
    {13, "BenQ-DC-X725", "BenQ", "BenQ DC X725", "BenQ-13", "", "II", "", "AOC.II", "41 4f 43 00 49 49 ..", "", "", "Genoeg-BenQ"},
    {13, "BenQ-DC-X735", "BenQ", "BenQ DC X735", "BenQ-13", "", "II", "", "AOC.II", "41 4f 43 00 49 49 ..", "", "", "Genoeg-BenQ"},
    {13, "BenQ-DC-X800", "BenQ", "BenQ DC X800", "BenQ-13", "", "II", "", "AOC.II", "41 4f 43 00 49 49 ..", "", "", "Genoeg-BenQ"},
    {13, "BenQ-DC-X835", "BenQ", "BenQ DC X835", "BenQ-13", "", "II", "", "AOC.II", "41 4f 43 00 49 49 ..", "", "", "Genoeg-BenQ"},
    {0, "Benq-DC1300", "", "", "", "", "", "", "", "", "", "        --", ""},
    {5, "BenQ-DC1500", "BenQ", "DC1500", "BenQ-5", "", "II", "", "J01:", "4a 30 31 3a ..", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC2300", "BENQ", "BENQ DC2300", "", "", "II", "      0", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC2310", "BENQ", "BENQ DC2310", "", "", "II", "      0", "", "", "", "", ""},
    {0, "BenQ-DC2410", "BENQ", "BENQ DC2410", "", "", "II", "      0", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC5330", "", "3MDSC", "Unknown-1", "0210", "II", "    256", "....................", ".. 00 00 08 .. .. 3c 01 .. 61 40 40 ..", " 3,1Mpix", "2004/03/--", ""},
    {99, "BenQ-DC5330", "", "3MDSC", "Unknown-1", "0210", "II", "    256", "", "", " 3,1Mpix", "2004/03/--", ""},
    {12, "BenQ-E53+", "BenQ", "E53+", "BenQ-12", "", "II", "", "CAMER...", "43 41 4d 45 52 00 02 00 ..", "", "", "Genoeg-BenQ"},
    {0, "BenQ-E81", "BENQ", "E81", "", "", "MM", "      0", "", "", "", "", ""},
    {0, "BenQ-EF-81", "BenQ-Siemens", "EF81", "", "", "II", "      0", "", "", "", "", ""},
    {0, "BenQ-MACC1A-1.10", "BENQ", "MACC1A 1.10", "", "", "MM", "      0", "", "", "", "", ""},
    {0, "BenQ-S88", "BenQ-Siemens", "S88", "", "", "II", "      0", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-SF-71", "BenQ-Siemens", "SF71", "", "", "MM", "      0", "", "", "", "", ""},
    {0, "BenQ-SL-91", "BenQ-Siemens", "SL91", "", "", "II", "      0", "", "", "", "", ""},
};
// clang-format on

}  // namespace

// Look-ups on the finished list depend on the row order, because the first record with an equal
// model wins. Eight cameras write just "DSC" as their model, so a look-up of "DSC" gives
// BenQ-DC-C30 even for a file from BenQ-DC-E40; only the header cells tell those rows apart. The
// order also picks the folder: both BenQ-DC-C103X-series rows have the same model, but the first
// has a blank folder and the second "Genoeg-BenQ", so LookupCameraKey returns the blanks. Swapping
// two rows of one model can therefore change where a picture is sorted.
void FillBenQCameraList() {
  // The slot itself is the only record of whether the list exists; there is no separate flag to
  // keep in step. Returning early also keeps addresses stable: a pointer from FindByModel or the
  // reference from Records() stays usable across later fills, and ends only when the list is
  // released, as FreeCameraLists does. Code that looks up models must have run this routine since
  // the last release, because the look-up methods belong to the list and cannot create it.
  if (BenQCameraList) return;  // built once
  // The list is built in a local pointer so that the slot stays null while rows are being added.
  // The layout has to suit the row type: kBenQRows holds full rows with make, byte order, maker
  // size and header hex, and the value 2 would render them in the short table shape instead. The
  // name given here is for the list as a whole; the makes in the rows vary, from "BENQ" and "BenQ
  // Corporation" to "BenQ-Siemens" or blank, and stay as their row has them.
  auto list = NewCameraList("BenQ", kCameraLayoutFull);
  // The array passes as a span that carries its own length, so a new row needs no count changed
  // here, though the list's integrity test pins the row count. Padding is added on the right only,
  // as these columns set no Lead; that is why the sizes are written with their own leading blanks.
  // "    256" has 7 characters and becomes 8 with one blank behind it, so it lines up with "
  // 25128" padded the same way. A byte order of "II" is stored as "II " in its column of 3, so
  // comparing it with "II" needs a trim first. A type number outside 0 to 255 would end the fill
  // here with ERangeError.
  AddCameraRows(*list, kBenQRows, kBenQColumns);
  // Nothing after this line can fail, so a caller sees either no list or one with all its rows.
  // When an exception leaves the routine earlier, the local pointer deletes the partial list and
  // the slot remains null, which lets the next call try again from the first row. Storing before
  // adding the rows would break this: the test at the top would then take a half-filled list for a
  // finished one, and it would stay that way until FreeCameraLists ran.
  BenQCameraList = std::move(list);  // stored only when whole
}

// Selection goes by type number, so the label variants of one type come out together: 4 brings the
// rows marked "BenQ-4a", "BenQ-4b", "BenQ-4c" and "BenQ-4e", and 99 brings the two BenQ-DC5330
// rows too, although their label is "Unknown-1". A number the list does not use, such as 6, gives
// just the header row. 255 means the whole list and so cannot serve as a type of its own. Rows
// sharing a key are not merged: BenQ-3310 appears three times under 99. The text in sHtml is
// replaced, not extended.
void MakeBenQCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // The slot goes in by reference because it may still be null at the time of the call; the helper
  // runs the fill and then reads the list through the same reference. The fill is a plain function
  // pointer without arguments, so nothing but the shared slot connects the two. Pairing this slot
  // with another maker's fill would compile, yet leave BenQCameraList null when rendering starts.
  // An exception from the fill is not caught here and reaches the caller.
  MakeCameraTableHtml(BenQCameraList, FillBenQCameraList, Filter, sHtml);
}
