// Syntek camera list.
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// every cell as the camera writes it.
constexpr tCameraColumns kSyntekColumns{.Key{18}, .Make{13}, .Model{11}, .TypeLabel{12},
    .ExifVersion{8}, .ByteOrder{3}, .MakerSize{8}, .HeaderText{21}, .HeaderHex{62}, .Mpix{10},
    .Date{7}, .Folder{15}};
// The header starts with CREST and two zero bytes on all four rows, and the eighth byte is 0f on
// the STK models but 04 on the USB Camera, which also has the make "Syntek" instead of
// "SyntekTPE". The date "2008:01" fills its 7 columns exactly.
constexpr tCameraRow kSyntekRows[] = {
    {1, "Syntek-STK1200", "SyntekTPE", "STK1200", "Syntek-1", "0210", "MM", "    447", "CREST...............",
     "43 52 45 53 54 00 00 0f 12 08 00 07 00 00 00 0a 00 00 04 1f ..", "  1,9Mpix", "2008:01", ""},
    {1, "Syntek-STK1210", "SyntekTPE", "STK1210", "Syntek-1", "0210", "MM", "    463", "CREST...............",
     "43 52 45 53 54 00 00 0f 12 08 00 07 00 00 00 0a 00 00 03 f1 ..", " 11,1Mpix", "2006:01", ""},
    {1, "Syntek-STK1250", "SyntekTPE", "STK1250", "Syntek-1", "0210", "MM", "    463", "CREST...............",
     "43 52 45 53 54 00 00 0f 12 08 00 07 00 00 00 0a 00 00 03 ea ..", "  4,9Mpix", "2006:01", ""},
    {1, "Syntek-USB-Camera", "Syntek", "USB Camera", "Syntek-1", "0220", "MM", "    448", "CREST...............",
     "43 52 45 53 54 00 00 04 12 08 00 07 00 00 00 0a 00 00 03 be ..", " 12,2Mpix", "2007:01", ""},
};

}  // namespace

// Leaves SyntekCameraList filled on a normal return, whether by this call or an earlier one.
void FillSyntekCameraList() {
  if (SyntekCameraList) return;  // built once
  auto list = NewCameraList("Syntek", kCameraLayoutFull);
  AddCameraRows(*list, kSyntekRows, kSyntekColumns);  // may throw: slot stays empty
  // The move hands the list over without copying its rows; the local variable is not used after
  // it.
  SyntekCameraList = std::move(list);  // stored only when whole
}

// Needs no earlier call of FillSyntekCameraList, which it passes along with the slot.
void MakeSyntekCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  MakeCameraTableHtml(SyntekCameraList, FillSyntekCameraList, Filter, sHtml);
}
