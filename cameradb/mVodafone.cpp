// Vodafone camera list.
#include <utility>

#include "cameradb/e_camera_list.h"
#include "cameradb/mVodafone.h"

// Holds the Vodafone phones as constant rows and moves them into the shared VodafoneCameraList
// slot when the fill is first called; later calls find the slot taken and return. The version text
// stands apart from the list and is not used by the fill. Its header must stay included: a const
// pointer at namespace scope is private to its source file unless an extern declaration, here the
// one in mVodafone.h, comes first.
const char* const kmVodafoneVersion = "1.03 2018-03-02    95";

namespace {

// make "Vodafone"; model: the key without "Vodafone-"; date "----:---"; every other
// cell blank.
constexpr tCameraColumns kVodafoneColumns{.Key{32}, .Make{9}, .Model{25}, .TypeLabel{9},
    .ExifVersion{4}, .ByteOrder{1}, .MakerSize{6}, .HeaderText{9}, .HeaderHex{21}, .Mpix{2},
    .Date{8}, .Folder{12}};
// The SH models come first and the T models after them, each group in rising order, so V603T
// follows V904SH. All are type 0.
constexpr tCameraRow kVodafoneRows[] = {
    {0, "Vodafone-V201SH", "Vodafone", "V201SH", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V403SH", "Vodafone", "V403SH", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V602SH", "Vodafone", "V602SH", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V603SH", "Vodafone", "V603SH", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V604SH", "Vodafone", "V604SH", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V801SH", "Vodafone", "V801SH", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V802SH", "Vodafone", "V802SH", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V903SH", "Vodafone", "V903SH", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V904SH", "Vodafone", "V904SH", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V603T", "Vodafone", "V603T", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V803T", "Vodafone", "V803T", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V902T", "Vodafone", "V902T", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V903T", "Vodafone", "V903T", "", "", "", "", "", "", "", "----:---", ""},
    {0, "Vodafone-V904T", "Vodafone", "V904T", "", "", "", "", "", "", "", "----:---", ""},
};

}  // namespace

void FillVodafoneCameraList() {
  if (VodafoneCameraList) return;  // built once
  auto list = NewCameraList("Vodafone", kCameraLayoutFull);
  AddCameraRows(*list, kVodafoneRows, kVodafoneColumns);  // may throw: slot stays empty
  // Comes after the rows, because a filled slot ends every later call at once.
  VodafoneCameraList = std::move(list);  // stored only when whole
}
