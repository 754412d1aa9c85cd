// The Pentax camera list: 138 rows, the Asahi makes included.

#include <string>
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// Only known cells are written; an unknown cell is "", which the fill pads to blanks.
// model: only the models known for a row (keys are written per row, not taken from the model).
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
    {0, "Pentax-A", "", "A", "", "", "II", "      0", "", "", "", "", ""},
    {0, "Pentax-DB100", "", "", "", "", "II", "      0", "", "", "", "", ""},
    {0, "Pentax-EI-100", "", "", "", "", "II", "      0", "", "", "", "", ""},
    {1, "Pentax-EI-200", "", "PENTAX EI-200 (V01.00)", "Pentax-1", "", "", "", "", "", "", "2000:08:--", ""},
    {1, "Pentax-EI-200", "", "PENTAX EI-200 (V1.10)", "Pentax-1", "", "", "", "", "", "", "2000:01:--", "Genoeg-Pentax"},
    {1, "Pentax-EI-2000", "", "", "Pentax-1", "", "", "", "", "", "", "", ""},
    {3, "Pentax-ist-D", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-ist-DL", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-ist-DL2", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-ist-DS", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-ist-DS2", "", "PENTAX *ist DS2", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {0, "Pentax-K-01", "PENTAX", "PENTAX K-01", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-K-5", "", "PENTAX K-5", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K-7", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {0, "Pentax-K-30", "", "", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-K-m", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-K-r", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K-x", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K100D", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K100D-Super", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-K10D", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K110D", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-K2000", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-K200D", "PENTAX", "PENTAX K200D", "Pentax-3", "", "", "", "", "", "", "2009:01:--", ""},
    {3, "Pentax-K200D", "PENTAX Corporation", "PENTAX K200D", "Pentax-3", "", "", "", "", "", "", "2007:11:--", "Genoeg-Pentax"},
    {3, "Pentax-K20D", "PENTAX", "PENTAX K20D", "Pentax-3", "", "", "", "", "", "", "2007:03:--", ""},
    {3, "Pentax-K20D", "PENTAX Corporation", "PENTAX K20D", "Pentax-3", "", "", "", "", "", "", "2007:02:--", "Genoeg-Pentax"},
    {3, "Pentax-Optio-230", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-30", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {4, "Pentax-Optio-330", "Asahi Optical Co.,Ltd", "PENTAX Optio 330", "Pentax-4", "0210", "MM", "    454",
     "....................", "00 1b 00 01 00 03 00 00 00 01 00 00 00 00 00 02 00 03 00 00 ..", " 3,1Mpix", "2001:09:--",
     "Genoeg-Pentax"},
    {3, "Pentax-Optio-330GS", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-330RS", "", "PENTAX Optio330RS", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-33L", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-33LF", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-33WR", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {4, "Pentax-Optio-430", "", "", "Pentax-4", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-430RS", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-43WR", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-450", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {2, "Pentax-Optio-50", "", "", "Pentax-2", "", "", "", "", "", "", "", ""},
    {2, "Pentax-Optio-50L", "", "", "Pentax-2", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-550", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-555", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {2, "Pentax-Optio-60", "", "", "Pentax-2", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-750Z", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-A10", "", "", "Pentax-3", "", "", "", "AOC.II<.............", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-A20", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-A30", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-A40", "", "", "Pentax-3", "", "", "", "AOC.II>.............", "", "", "", "Genoeg-Pentax"},
    {2, "Pentax-Optio-E10", "", "", "Pentax-2", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {22, "Pentax-Optio-E20", "", "", "Pentax-22", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {22, "Pentax-Optio-E25", "", "", "Pentax-22", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-E30", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-E35", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-E40", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-E50", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-E60", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {21, "Pentax-Optio-E65", "", "Optio E65", "Pentax-21", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-E70", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {20, "Pentax-Optio-E70L", "", "", "Pentax-20", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {20, "Pentax-Optio-E75", "", "", "Pentax-20", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-E80", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {20, "Pentax-Optio-E85", "", "", "Pentax-20", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-E90", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-H90", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-I-10", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L20", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-L30", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L36", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L40", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L50", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L60", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-L70", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-LS1000", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {0, "Pentax-Optio-LS1100", "", "", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-M10", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M20", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M30", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M40", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M50", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M60", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {20, "Pentax-Optio-M85", "", "", "Pentax-20", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-M90", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {0, "Pentax-Optio-M900", "", "", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-MX", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-MX4", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-NB1000", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-P70", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-P80", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-RS1000", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {10, "Pentax-Optio-RS1500", "", "", "Pentax-10", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-RZ10", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {10, "Pentax-Optio-RZ18", "", "", "Pentax-10", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-S", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {10, "Pentax-Optio-S1", "", "", "Pentax-10", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S10", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S12", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S30", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S4", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S40", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S45", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S4i", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S50", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S55", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S5i", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S5n", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S5z", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S6", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S60", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-S7", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-SV", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-SVi", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-T10", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-T20", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-T30", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-V10", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-V15", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-V20", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-W10", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-W20", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-W30", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-W60", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-W80", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-W90", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {10, "Pentax-Optio-WG-1", "", "", "Pentax-10", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {10, "Pentax-Optio-WG-1-GPS", "", "", "Pentax-10", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {0, "Pentax-Optio-WG-2", "", "", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-WP", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-WPi", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-WS80", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-Optio-X", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-Optio-Z10", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {10, "Pentax-Q", "", "", "Pentax-10", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {0, "Pentax-Q10", "", "", "", "", "", "", "", "", "", "", ""},
    {3, "Pentax-X70", "", "", "Pentax-3", "", "", "", "", "", "", "", ""},
    {3, "Pentax-X90", "", "", "Pentax-3", "", "", "", "", "", "", "", "Genoeg-Pentax"},
    {3, "Pentax-ZX-D", "", "", "Pentax-3", "", "", "", "", "", "??,?Mpix", "", ""},
};
// clang-format on

}  // namespace

void FillPentaxCameraList() {
  if (PentaxCameraList) return;  // built once
  auto list = NewCameraList("Pentax", kCameraLayoutFull);
  AddCameraRows(*list, kPentaxRows, kPentaxColumns);
  PentaxCameraList = std::move(list);  // stored only when whole
}

void MakePentaxCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  MakeCameraTableHtml(PentaxCameraList, FillPentaxCameraList, Filter, sHtml);
}
