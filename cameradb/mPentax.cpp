// The Pentax camera list: 138 rows, the Asahi makes included.

#include <string>
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// Cells no file of the camera has shown stay "", which the fill pads to blanks.
// model: as the camera writes it, "PENTAX" in front ("PENTAX *ist DS", "PENTAX Optio S4"), the
//   bought-in Optio models of types 20 to 22 without it ("Optio E65"). make: Asahi until the
//   company took the Pentax name, "PENTAX Corporation", then "PENTAX" from 2008 on.
// header: the first bytes the type's identification fixes ("AOC" and a zero byte for type 3).
// type label: "Pentax-" and the type number; blank for type 0.
// type 0: blank header cells; A, DB100 and EI-100 byte order "II" and maker size "0"; the other
//   six carry key, make and model only.
// sort folder: 13 blanks on the 34 rows so marked, "Genoeg-Pentax" on every other row.
constexpr tCameraColumns kPentaxColumns{
    .Key{23}, .Make{24}, .Model{26}, .TypeLabel{12}, .ExifVersion{8}, .ByteOrder{3},
    .MakerSize{8}, .HeaderText{21}, .HeaderHex{63}, .Mpix{9}, .Date{10}, .Folder{13}};

// clang-format off
constexpr tCameraRow kPentaxRows[] = {
    {3, "Pentax-645D", "PENTAX", "PENTAX 645D", "Pentax-3", "0221", "MM", "  53248", "AOC.MM.X............",
     "41 4f 43 00 4d 4d 00 58 00 00 00 01 00 00 00 04 06 00 00 00 ..", "39,5Mpix", "2010:10:--", "Genoeg-Pentax"},
    {0, "Pentax-A", "PENTAX Corporation", "A", "", "", "II", "      0", "", "", "", "", ""},
    {0, "Pentax-DB100", "PENTAX Corporation", "PENTAX DB100", "", "", "II", "      0", "", "", "", "", ""},
    {0, "Pentax-EI-100", "PENTAX Corporation", "PENTAX EI-100", "", "", "II", "      0", "", "", "", "", ""},
    {1, "Pentax-EI-200", "Asahi Optical Co.,Ltd.", "PENTAX EI-200 (V01.00)", "Pentax-1", "", "", "", ".....", "01 00 01 00 00 ..", "", "2000:08:--", ""},
    {1, "Pentax-EI-200", "Asahi Optical Co.,Ltd.", "PENTAX EI-200 (V1.10)", "Pentax-1", "", "", "", ".....", "01 00 01 00 00 ..", "", "2000:01:--", "Genoeg-Pentax"},
    {1, "Pentax-EI-2000", "Asahi Optical Co.,Ltd", "PENTAX EI-2000", "Pentax-1", "", "", "", ".....", "01 00 01 00 00 ..", "", "", ""},
    {3, "Pentax-ist-D", "PENTAX Corporation", "PENTAX *ist D", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-ist-DL", "PENTAX Corporation", "PENTAX *ist DL", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-ist-DL2", "PENTAX Corporation", "PENTAX *ist DL2", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-ist-DS", "PENTAX Corporation", "PENTAX *ist DS", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-ist-DS2", "PENTAX Corporation", "PENTAX *ist DS2", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {0, "Pentax-K-01", "PENTAX", "PENTAX K-01", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-K-5", "PENTAX", "PENTAX K-5", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K-7", "PENTAX", "PENTAX K-7", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {0, "Pentax-K-30", "PENTAX", "PENTAX K-30", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-K-m", "PENTAX", "PENTAX K-m", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-K-r", "PENTAX", "PENTAX K-r", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K-x", "PENTAX", "PENTAX K-x", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K100D", "PENTAX Corporation", "PENTAX K100D", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K100D-Super", "PENTAX Corporation", "PENTAX K100D Super", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-K10D", "PENTAX Corporation", "PENTAX K10D", "Pentax-3", "0221", "MM", "   1230 ", "AOC.MM.H............ ", "41 4f 43 00 4d 4d 00 48 00 00 00 01 00 00 00 04 03 00 00 00 .. ", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K110D", "PENTAX Corporation", "PENTAX K110D", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K2000", "PENTAX", "PENTAX K2000", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-K200D", "PENTAX", "PENTAX K200D", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "2009:01:--", ""},
    {3, "Pentax-K200D", "PENTAX Corporation", "PENTAX K200D", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "2007:11:--", "Genoeg-Pentax"},
    {3, "Pentax-K20D", "PENTAX", "PENTAX K20D", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "2007:03:--", ""},
    {3, "Pentax-K20D", "PENTAX Corporation", "PENTAX K20D", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "2007:02:--", "Genoeg-Pentax"},
    {3, "Pentax-Optio-230", "PENTAX Corporation", "PENTAX Optio 230", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-30", "PENTAX Corporation", "PENTAX Optio 30", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {4, "Pentax-Optio-330", "Asahi Optical Co.,Ltd", "PENTAX Optio 330", "Pentax-4", "0210", "MM", "    454",
     "....................", "00 1b 00 01 00 03 00 00 00 01 00 00 00 00 00 02 00 03 00 00 ..", " 3,1Mpix", "2001:09:--",
     "Genoeg-Pentax"},
    {3, "Pentax-Optio-330GS", "PENTAX Corporation", "PENTAX Optio 330GS", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-330RS", "Asahi Optical Co.,Ltd.", "PENTAX Optio330RS", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-33L", "PENTAX Corporation", "PENTAX Optio 33L", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-33LF", "PENTAX Corporation", "PENTAX Optio 33LF", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-33WR", "PENTAX Corporation", "PENTAX Optio 33WR", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {4, "Pentax-Optio-430", "Asahi Optical Co.,Ltd", "PENTAX Optio 430", "Pentax-4", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-430RS", "Asahi Optical Co., Ltd.", "PENTAX Optio 430RS", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-43WR", "PENTAX Corporation", "PENTAX Optio 43WR", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-450", "PENTAX Corporation", "PENTAX Optio 450", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {2, "Pentax-Optio-50", "PENTAX Corporation", "PENTAX Optio 50", "Pentax-2", "", "", "", "", "", "", "", ""},
    {2, "Pentax-Optio-50L", "PENTAX Corporation", "PENTAX Optio 50L", "Pentax-2", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-550", "PENTAX Corporation", "PENTAX Optio 550", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-555", "PENTAX Corporation", "PENTAX Optio 555", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {2, "Pentax-Optio-60", "PENTAX Corporation", "PENTAX Optio 60", "Pentax-2", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-750Z", "PENTAX Corporation", "PENTAX Optio 750Z", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-A10", "PENTAX Corporation", "PENTAX Optio A10", "Pentax-3", "", "", "", "AOC.II<.............", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-A20", "PENTAX Corporation", "PENTAX Optio A20", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-A30", "PENTAX Corporation", "PENTAX Optio A30", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-A40", "PENTAX", "PENTAX Optio A40", "Pentax-3", "", "", "", "AOC.II>.............", "", "", "", "Genoeg-Pentax"},
    {2, "Pentax-Optio-E10", "PENTAX Corporation", "PENTAX Optio E10", "Pentax-2", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {22, "Pentax-Optio-E20", "PENTAX Corporation", "Optio E20", "Pentax-22", "", "", "", "6360", "36 33 36 30 ..", "", "", "Genoeg-Pentax"},
    {22, "Pentax-Optio-E25", "PENTAX Corporation", "Optio E25", "Pentax-22", "", "", "", "6360", "36 33 36 30 ..", "", "", ""},
    {3, "Pentax-Optio-E30", "PENTAX Corporation", "PENTAX Optio E30", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-E35", "PENTAX Corporation", "PENTAX Optio E35", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-E40", "PENTAX", "PENTAX Optio E40", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-Optio-E50", "PENTAX", "PENTAX Optio E50", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-Optio-E60", "PENTAX", "PENTAX Optio E60", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {21, "Pentax-Optio-E65", "PENTAX", "Optio E65", "Pentax-21", "", "II", "", "IIII..", "49 49 49 49 04 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-E70", "PENTAX", "PENTAX Optio E70", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {20, "Pentax-Optio-E70L", "PENTAX", "Optio E70L", "Pentax-20", "", "II", "", "IIII..", "49 49 49 49 03 00 ..", "", "", "Genoeg-Pentax"},
    {20, "Pentax-Optio-E75", "PENTAX", "Optio E75", "Pentax-20", "", "II", "", "IIII..", "49 49 49 49 03 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-E80", "PENTAX", "PENTAX Optio E80", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {20, "Pentax-Optio-E85", "PENTAX", "Optio E85", "Pentax-20", "", "II", "", "IIII..", "49 49 49 49 03 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-E90", "PENTAX", "PENTAX Optio E90", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-H90", "PENTAX", "PENTAX Optio H90", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-I-10", "PENTAX", "PENTAX Optio I-10", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L20", "PENTAX Corporation", "PENTAX Optio L20", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-Optio-L30", "PENTAX Corporation", "PENTAX Optio L30", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L36", "PENTAX Corporation", "PENTAX Optio L36", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L40", "PENTAX Corporation", "PENTAX Optio L40", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L50", "PENTAX", "PENTAX Optio L50", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L60", "PENTAX Corporation", "PENTAX Optio L60", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L70", "PENTAX Corporation", "PENTAX Optio L70", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-LS1000", "PENTAX", "PENTAX Optio LS1000", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {0, "Pentax-Optio-LS1100", "PENTAX", "PENTAX Optio LS1100", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-M10", "PENTAX Corporation", "PENTAX Optio M10", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M20", "PENTAX Corporation", "PENTAX Optio M20", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M30", "PENTAX Corporation", "PENTAX Optio M30", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M40", "PENTAX Corporation", "PENTAX Optio M40", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M50", "PENTAX", "PENTAX Optio M50", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M60", "PENTAX", "PENTAX Optio M60", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {20, "Pentax-Optio-M85", "PENTAX", "Optio M85", "Pentax-20", "", "II", "", "IIII..", "49 49 49 49 03 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M90", "PENTAX", "PENTAX Optio M90", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {0, "Pentax-Optio-M900", "PENTAX", "PENTAX Optio M900", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-MX", "PENTAX Corporation", "PENTAX Optio MX", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-MX4", "PENTAX Corporation", "PENTAX Optio MX4", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-NB1000", "PENTAX", "PENTAX Optio NB1000", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-Optio-P70", "PENTAX", "PENTAX Optio P70", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-P80", "PENTAX", "PENTAX Optio P80", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-Optio-RS1000", "PENTAX", "PENTAX Optio RS1000", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {10, "Pentax-Optio-RS1500", "PENTAX", "PENTAX Optio RS1500", "Pentax-10", "", "II", "", "PENTAX .II", "50 45 4e 54 41 58 20 00 49 49 ..", "", "", ""},
    {3, "Pentax-Optio-RZ10", "PENTAX", "PENTAX Optio RZ10", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {10, "Pentax-Optio-RZ18", "PENTAX", "PENTAX Optio RZ18", "Pentax-10", "", "II", "", "PENTAX .II", "50 45 4e 54 41 58 20 00 49 49 ..", "", "", ""},
    {3, "Pentax-Optio-S", "PENTAX Corporation", "PENTAX Optio S", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {10, "Pentax-Optio-S1", "PENTAX", "PENTAX Optio S1", "Pentax-10", "", "II", "", "PENTAX .II", "50 45 4e 54 41 58 20 00 49 49 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S10", "PENTAX Corporation", "PENTAX Optio S10", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S12", "PENTAX", "PENTAX Optio S12", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S30", "PENTAX Corporation", "PENTAX Optio S30", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S4", "PENTAX Corporation", "PENTAX Optio S4", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S40", "PENTAX Corporation", "PENTAX Optio S40", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S45", "PENTAX Corporation", "PENTAX Optio S45", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S4i", "PENTAX Corporation", "PENTAX Optio S4i", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S50", "PENTAX Corporation", "PENTAX Optio S50", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S55", "PENTAX Corporation", "PENTAX Optio S55", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S5i", "PENTAX Corporation", "PENTAX Optio S5i", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S5n", "PENTAX Corporation", "PENTAX Optio S5n", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S5z", "PENTAX Corporation", "PENTAX Optio S5z", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S6", "PENTAX Corporation", "PENTAX Optio S6", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S60", "PENTAX Corporation", "PENTAX Optio S60", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S7", "PENTAX Corporation", "PENTAX Optio S7", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-Optio-SV", "PENTAX Corporation", "PENTAX Optio SV", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-SVi", "PENTAX Corporation", "PENTAX Optio SVi", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-T10", "PENTAX Corporation", "PENTAX Optio T10", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-T20", "PENTAX Corporation", "PENTAX Optio T20", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-T30", "PENTAX Corporation", "PENTAX Optio T30", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-V10", "PENTAX Corporation", "PENTAX Optio V10", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-V15", "PENTAX Corporation", "PENTAX Optio V15", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-V20", "PENTAX", "PENTAX Optio V20", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-Optio-W10", "PENTAX Corporation", "PENTAX Optio W10", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-W20", "PENTAX Corporation", "PENTAX Optio W20", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-Optio-W30", "PENTAX Corporation", "PENTAX Optio W30", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-W60", "PENTAX", "PENTAX Optio W60", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-W80", "PENTAX", "PENTAX Optio W80", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-W90", "PENTAX", "PENTAX Optio W90", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {10, "Pentax-Optio-WG-1", "PENTAX", "PENTAX Optio WG-1", "Pentax-10", "", "II", "", "PENTAX .II", "50 45 4e 54 41 58 20 00 49 49 ..", "", "", "Genoeg-Pentax"},
    {10, "Pentax-Optio-WG-1-GPS", "PENTAX", "PENTAX Optio WG-1 GPS", "Pentax-10", "", "II", "", "PENTAX .II", "50 45 4e 54 41 58 20 00 49 49 ..", "", "", "Genoeg-Pentax"},
    {0, "Pentax-Optio-WG-2", "PENTAX", "PENTAX Optio WG-2", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-WP", "PENTAX Corporation", "PENTAX Optio WP", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-WPi", "PENTAX Corporation", "PENTAX Optio WPi", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-WS80", "PENTAX", "PENTAX Optio WS80", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-Optio-X", "PENTAX Corporation", "PENTAX Optio X", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-Z10", "PENTAX Corporation", "PENTAX Optio Z10", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {10, "Pentax-Q", "PENTAX", "PENTAX Q", "Pentax-10", "", "II", "", "PENTAX .II", "50 45 4e 54 41 58 20 00 49 49 ..", "", "", "Genoeg-Pentax"},
    {0, "Pentax-Q10", "PENTAX", "PENTAX Q10", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-X70", "PENTAX", "PENTAX X70", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", ""},
    {3, "Pentax-X90", "PENTAX", "PENTAX X90", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "", "", "Genoeg-Pentax"},
    {3, "Pentax-ZX-D", "PENTAX Corporation", "PENTAX ZX-D", "Pentax-3", "", "", "", "AOC.", "41 4f 43 00 ..", "??,?Mpix", "", ""},
};
// clang-format on

}  // namespace

// Turns the constant rows above into the shared Pentax list in three steps: get a new list under a
// local name, add the rows, then move the list into PentaxCameraList. That slot is the only
// result, as nothing is returned. The rows and column widths are constexpr data seen only inside
// this source file, so they are ready before any function runs and their set-up puts no limit on
// when this may be called. No lock is taken here, so first calls from several threads must not
// overlap.
void FillPentaxCameraList() {
  // A set slot counts as a finished list; the rows in it are neither counted nor compared with the
  // table. A second call therefore costs one test and adds no row twice. Without the test each
  // call would build the whole list again and put it in place of the stored one, and a pointer or
  // reference taken from the earlier list might no longer hold. To build again within one run, the
  // slot has to be emptied first.
  if (PentaxCameraList) return;  // built once
  // The name is the part of each key before its first hyphen, not the make: "Pentax-EI-2000" has
  // an Asahi make and still belongs here. Keys are not unique within the list. "Pentax-EI-200" has
  // two rows told apart by the model text, "(V01.00)" against "(V1.10)", while the two
  // "Pentax-K200D" rows share their model and differ in make, "PENTAX" against "PENTAX
  // Corporation". A search that must find one exact row therefore needs make and model together,
  // and a new row may repeat a key.
  auto list = NewCameraList("Pentax", kCameraLayoutFull);
  // No row count is passed, so a row added to the table needs no other change here. The widths
  // must still fit the longest cells: "Pentax-Optio-WG-1-GPS" takes 21 of the 23 places for keys,
  // and the header bytes of "Pentax-K10D" take all 63, which is 59 for twenty two-digit bytes with
  // blanks between, 3 for " .." and 1 for the closing blank. The rows are not in plain character
  // order, as "Pentax-K-7" stands before "Pentax-K-30", so the table cannot serve a binary search
  // by key as it stands.
  AddCameraRows(*list, kPentaxRows, kPentaxColumns);
  // The move has to come last because the test at the top trusts any set slot. If the list were
  // stored before its rows were added and the adding threw, the slot would hold a partial list,
  // and each later call would return early and leave it so. In this order a failure leaves the
  // slot empty and the next call starts again from the first row. The local name gives up its list
  // here and must not be used below this line.
  PentaxCameraList = std::move(list);  // stored only when whole
}

// Produces the table for the Pentax list and hands it back through sHtml, the only way out of a
// void function. Nothing here clears or reads sHtml first, so whether text already in it is kept
// depends on MakeCameraTableHtml. Filter is passed on unchanged and is not checked. It holds 0 to
// 255, and a larger number given by a caller is cut to its low eight bits before it arrives: 256
// becomes 0 and 300 becomes 44.
void MakePentaxCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // The list slot and the function that fills it travel as a pair, so the shared code can serve
  // any maker without knowing its name. Both must belong to the same maker: with another maker's
  // fill function next to this slot, running the fill would set the other slot and leave this one
  // empty. When this call is copied for a new maker, both names have to change together.
  MakeCameraTableHtml(PentaxCameraList, FillPentaxCameraList, Filter, sHtml);
}
