// Motorola camera list.
#include <utility>

#include "cameradb/e_camera_list.h"
#include "cameradb/mMotorola.h"

const char* const kmMotorolaVersion = "1.02 2018-03-02    41";

namespace {

// EXIF version, byte order, maker size, header hex, megapixels and date: the
// placeholders of every row; sort folder the empty text; make "Motorola", "Motorola Korea Inc" or "MOTOROLA";
// model as the phone writes it, blank in the rows whose text carries a device code that
// is not known.
constexpr tCameraColumns kMotorolaColumns{.Key{21}, .Make{18}, .Model{38}, .TypeLabel{12},
    .ExifVersion{10}, .ByteOrder{5}, .MakerSize{6}, .HeaderText{14}, .HeaderHex{4}, .Mpix{9},
    .Date{8}, .Folder{0}};
constexpr tCameraRow kMotorolaRows[] = {
    {0, "Motorola-COOPER", "Motorola Korea Inc", "MOTOROLA - COOPER", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-Electrify", "MOTOROLA", "MOTOROLA ELECTRIFY", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-Hint-QA30", "Motorola", "Hint QA30", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-MB525", "Motorola", "MB525", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-MB525", "Motorola", "", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-MB525", "Motorola", "", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-MB525", "Motorola", "", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-MB525", "Motorola", "", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-MB611", "Motorola", "", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-MB611", "Motorola", "", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-MB612", "Motorola", "", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-MOTOQA1", "MOTOROLA", "MOTOQA1", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-Phone", "Motorola Korea Inc", "Motorola Phone", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
    {0, "Motorola-V13", "Motorola", "V13", "", "????", "??", "   ??", "", " ..", " ?,?Mpix", "----:---", ""},
};

}  // namespace

void FillMotorolaCameraList() {
  if (MotorolaCameraList) return;  // built once
  auto list = NewCameraList("Motorola", kCameraLayoutFull);
  AddCameraRows(*list, kMotorolaRows, kMotorolaColumns);  // may throw: slot stays empty
  MotorolaCameraList = std::move(list);  // stored only when whole
}
