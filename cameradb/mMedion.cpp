// Camera list of the maker unit mMedion: Medion cameras.
#include "cameradb/e_camera_list.h"

namespace {

// Make: every row's make is known. Type label "Medion-" and the type
// number, none on type 0; maker size "0" on type 0. Sort folder:
// "Genoeg-Medion" or blanks. Model: "MD" and the number, with a blank where
// the make is "MEDION" or "Medion" ("MD 85700"), without under the "AG" and
// OEM makes ("MD85910"); Medion-AG writes none. Header: the bytes the type
// is told by (none for type 0, 20, 60, 99 and the odd MD86066). The sample
// cells only where recorded.
// Byte order stands between two blanks; maker size and megapixels stand
// right-aligned with one blank behind.
constexpr tCameraColumns kMedionColumns{
    .Key{26}, .Make{25}, .Model{19}, .TypeLabel{10}, .ExifVersion{7}, .ByteOrder{4},
    .MakerSize{8}, .HeaderText{21}, .HeaderHex{62}, .Mpix{10}, .Date{10}, .Folder{13}};

// clang-format off
constexpr tCameraRow kMedionRows[] = {
    {30, "Medion-636Z3", "Medion", "636Z3", "Medion-30", "", "", "", "....", "ff d8 ff db ..", "", "", ""},
    {70, "Medion-AG", "MEDION AG", "", "Medion-70", "0220", " MM", "     64", "118, 90, 0, 0, 0, 26", "31 31 38 2c 20 39 30 2c 20 30 2c 20 30 2c 20 30 2c 20 32 36 ..", "  3,1Mpix", "2005:05:--", ""},
    {20, "Medion-Digital-CAM", "MEDION AG", "Digital CAM", "Medion-20", "", "", "   2560", "", "", "", "2007:01:--", ""},
    {24, "Medion-Digital-CAM", "Medion AG", "Digital CAM", "Medion-24", "", "", "   3108", "VQDbg", "56 51 44 62 67 ..", "", "2007:01:--", ""},
    {0, "Medion-LIFE-P4310", "MEDION", "MEDION LIFE P4310", "", "", "", "      0", "", "", "", "", ""},
    {30, "Medion-MD-828z3", "MEDION", "MD-828z3", "Medion-30", "", "", "", "....", "ff d8 ff db ..", "", "", ""},
    {40, "Medion-MD210Z3", "MEDION OPTICAL CO,LTD", "MD210Z3", "Medion-40", "", "", "", "......", "00 00 00 00 00 00 ..", "", "", ""},
    {40, "Medion-MD410Z3", "MEDION OPTICAL CO,LTD", "MD410Z3", "Medion-40", "", "", "", "......", "00 00 00 00 00 00 ..", "", "", ""},
    {40, "Medion-MD411Z3", "MEDION OPTICAL CO,LTD", "MD411Z3", "Medion-40", "", "", "", "......", "00 00 00 00 00 00 ..", "", "", ""},
    {50, "Medion-MD41253", "MEDION OPTICAL CO,LTD", "MD511Z3", "Medion-50", "", "", "", "SKANH...", "53 4b 41 4e 48 00 01 00 ..", "", "2006:03:--", ""},
    {99, "Medion-MD5-2z3", "MEDION", "MD5.2z3", "Medion-99", "", "", "", "", "", "", "", ""},
    {50, "Medion-MD511Z3", "MEDION OPTICAL CO,LTD", "MD511Z3", "Medion-50", "", "", "", "SKANH...", "53 4b 41 4e 48 00 01 00 ..", "", "2003:01:--", ""},
    {99, "Medion-MD85173", "MEDION", "MD 85173", "Medion-99", "Exif2.", " II", "     10", "YUG.DSC.Ad", "59 55 47 00 44 53 43 00 41 64", "  4,9Mpix", "2005:05:--", ""},
    {99, "Medion-MD85375", "Medion", "MD 85375", "Medion-99", "Exif2.", "", "     10", "", "", "", "", ""},
    {99, "Medion-MD85447", "Medion", "MD 85447", "Medion-99", "Exif2.", "", "     10", "", "", "", "", ""},
    {24, "Medion-MD85675", "MEDION 5MP DIGITCAM", "MD85675", "Medion-24", "", "", "", "VQDbg", "56 51 44 62 67 ..", "", "", ""},
    {20, "Medion-MD85700", "Medion", "MD 85700", "Medion-20", "", "", "", "", "", "", "", ""},
    {2, "Medion-MD85766", "MEDION", "MD 85766", "Medion-2", "", "", "", "IIII..", "49 49 49 49 04 00 ..", "", "", "Genoeg-Medion"},
    {2, "Medion-MD85830", "MEDION", "MD 85830", "Medion-2", "", "", "", "IIII..", "49 49 49 49 04 00 ..", "", "", ""},
    {2, "Medion-MD85860", "MEDION", "MD 85860", "Medion-2", "", "", "", "IIII..", "49 49 49 49 04 00 ..", "", "", ""},
    {10, "Medion-MD85863", "Medion AG", "MD85863", "Medion-10", "", "", "", "ABC.II", "41 42 43 00 49 49 ..", "", "", ""},
    {20, "Medion-MD85910", "Medion AG", "MD85910", "Medion-20", "0220", " II", "   1803", "..Va903 AELOG.barcod",
     "00 0a 56 61 39 30 33 20 41 45 4c 4f 47 0a 62 61 72 63 6f 64 ..", " 10,0Mpix", "2010:01:--", "Genoeg-Medion"},
    {20, "Medion-MD85956", "Medion AG", "MD85956", "Medion-20", "", "", "", "", "", "", "", "Genoeg-Medion"},
    {20, "Medion-MD85962", "Medion AG", "MD85962", "Medion-20", "", "", "", "", "", "", "", ""},
    {10, "Medion-MD86063", "Medion AG", "MD86063", "Medion-10", "", "", "", "ABC.II", "41 42 43 00 49 49 ..", "", "", ""},
    {99, "Medion-MD86064", "MEDION AG", "MD86064", "Medion-99", "", "", "", "", "", "", "", ""},
    {40, "Medion-MD86066", "MEDION", "MD 86066", "Medion-40", ".000", "", "", "", "", "", "        --", ""},
    {20, "Medion-MD86121", "Medion AG", "MD86121", "Medion-20", "", "", "", "", "", "", "", ""},
    {20, "Medion-MD86122", "Medion AG", "MD86122", "Medion-20", "", "", "", "", "", "", "", ""},
    {0, "Medion-MD86198", "MEDION", "MD 86198", "", "", "", "      0", "", "", "", "", "Genoeg-Medion"},
    {20, "Medion-MD86222", "Medion AG", "MD86222", "Medion-20", "", "", "", "", "", "", "", ""},
    {0, "Medion-MD86227", "MEDION", "MD 86227", "", "", "", "      0", "", "", "", "", ""},
    {20, "Medion-MD86276", "Medion AG", "MD86276", "Medion-20", "", "", "", "", "", "", "", ""},
    {0, "Medion-MD86288", "MEDION", "MD 86288", "", "", "", "      0", "", "", "", "", ""},
    {20, "Medion-MD86308", "Medion AG", "MD86308", "Medion-20", "", "", "", "", "", "", "", "Genoeg-Medion"},
    {0, "Medion-MD86423", "MEDION", "MD 86423", "", "", "", "      0", "", "", "", "", ""},
    {3, "Medion-MD86459", "Medion AG", "MD86459", "Medion-3", "", "", "", "610", "36 31 30 ..", "", "", ""},
    {20, "Medion-MD86544", "MEDION AG", "MD86544", "Medion-20", "", "", "", "", "", "", "", "Genoeg-Medion"},
    {20, "Medion-MD86600", "Medion AG", "MD86600", "Medion-20", "", "", "", "", "", "", "", ""},
    {60, "Medion-MD86652", "MEDION", "MD 86652", "Medion-60", "", "", "", "", "", "", "", ""},
    {20, "Medion-MD86888", "MEDION AG", "MD86888", "Medion-20", "", "", "", "", "", "", "", "Genoeg-Medion"},
    {20, "Medion-MD86910", "Medion AG", "MD86910", "Medion-20", "", "", "", "", "", "", "", "Genoeg-Medion"},
    {20, "Medion-MD87021", "Medion AG", "MD87021", "Medion-20", "", "", "", "", "", "", "", "Genoeg-Medion"},
    {40, "Medion-MD9653", "Medion   OPTICAL CO,LTD", "MD9653", "Medion-40", "", "", "", "......", "00 00 00 00 00 00 ..", "", "", ""},
    {40, "Medion-MD9700", "Medion   OPTICAL CO,LTD", "MD9700", "Medion-40", "", "", "", "......", "00 00 00 00 00 00 ..", "", "", ""},
    {40, "Medion-SX410Z", "Medion   OPTICAL CO,LTD", "SX410Z", "Medion-40", "", "", "", "......", "00 00 00 00 00 00 ..", "", "", ""},
};
// clang-format on

}  // namespace

// Turns the constant rows into the shared Medion list. Nothing is returned, so a caller reads the
// result from MedionCameraList. The key alone does not identify a row: Medion-Digital-CAM stands
// twice, as type 20 with make "MEDION AG" and as type 24 with "Medion AG". Make and model together
// do not either: the keys Medion-MD41253 and Medion-MD511Z3 both carry "MEDION OPTICAL CO,LTD" and
// "MD511Z3". Code that looks up a row must allow for more than one hit.
void FillMedionCameraList() {
  // A filled slot ends the call before a new list is made, so a repeated call costs one test.
  // Without this line a second call would build the same rows again and put that list in place of
  // the one already in the slot.
  if (MedionCameraList) return;  // built once
  // The layout has to go with the row type. The full layout is used with tCameraRow and
  // AddCameraRows, whose rows have cells for make, byte order, maker size and header hex that the
  // short rows lack. Change one of the three and the other two must follow.
  auto list = NewCameraList("Medion", kCameraLayoutFull);
  // The type number and its label are separate cells, so a row moved to another type needs both
  // changed, as in 24 with "Medion-24". The longest header hex texts already fill their column: 20
  // bytes take 20 x 3 = 60 characters, and the closing ".." makes 62, the width given. The date of
  // Medion-MD86066 is eight blanks and "--", so a test for empty text does not show that it has no
  // date.
  AddCameraRows(*list, kMedionRows, kMedionColumns);
  // Storing comes last, so an exception in the steps before leaves the slot empty and the next
  // call starts afresh. The local list must not be used after the move; further rows have to be
  // added above this line.
  MedionCameraList = std::move(list);
}

// The table comes back through sHtml, the caller's own string. Filter is passed on unchanged: it
// is neither checked nor interpreted here, so its meaning rests with the shared table code.
void MakeMedionCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // The fill function is named without parentheses, so it does not run at this point. The shared
  // code receives it together with the slot and can have the list built when it needs one, which
  // is why no fill call stands before this line.
  MakeCameraTableHtml(MedionCameraList, FillMedionCameraList, Filter, sHtml);
}
