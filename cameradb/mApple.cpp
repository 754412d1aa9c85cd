// Apple camera list: Apple phones, a media player and three early cameras.
#include "cameradb/e_camera_list.h"

namespace {

// Column rules. Make: "Apple" in every row. Model: as the device writes it ("iPhone 3G");
// "Apple-QT-100" and "Apple-QT-150" carry the model text of "Apple-QT-200".
// Type label: none (every row is of type 0). EXIF version and byte order:
// "0221" and "MM" on the phones and the media player, "0100" and "II" on
// "Apple-QT-200", none on the other two early cameras. Size, megapixels, date
// and sort folder are filled where a camera's values are fixed, else empty.
constexpr tCameraColumns kAppleColumns{
    .Key{23}, .Make{11}, .Model{16}, .TypeLabel{8}, .ExifVersion{6}, .ByteOrder{8},
    .MakerSize{3}, .HeaderText{21}, .HeaderHex{33}, .Mpix{10}, .Date{10}, .Folder{12}};

constexpr tCameraRow kAppleRows[] = {
    {0, "Apple-iPhone", "Apple", "iPhone", "", "0221", "MM", "0", "", "", "3,1Mpix", "2007:06:--", "Genoeg-Apple"},
    {0, "Apple-iPhone-3G", "Apple", "iPhone 3G", "", "0221", "MM", "", "", "", "", "", "Genoeg-Apple"},
    {0, "Apple-iPhone-3GS", "Apple", "iPhone 3GS", "", "0221", "MM", "", "", "", "", "", "Genoeg-Apple"},
    {0, "Apple-iPhone-4", "Apple", "iPhone 4", "", "0221", "MM", "", "", "", "", "", ""},
    {0, "Apple-iPod-touch", "Apple", "iPod touch", "", "0221", "MM", "", "", "", "", "", ""},
    {0, "Apple-QT-100", "Apple", "QT-200", "", "", "", "", "", "", "", "", ""},
    {0, "Apple-QT-150", "Apple", "QT-200", "", "", "", "", "", "", "", "", ""},
    {0, "Apple-QT-200", "Apple", "QT-200", "", "0100", "II", "0", "", "", "0,0Mpix", "1996:01:--", ""},
};

}  // namespace

void FillAppleCameraList() {
  if (AppleCameraList) return;
  auto list = NewCameraList("Apple", kCameraLayoutFull);
  AddCameraRows(*list, kAppleRows, kAppleColumns);
  AppleCameraList = std::move(list);
}

void MakeAppleCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  MakeCameraTableHtml(AppleCameraList, FillAppleCameraList, Filter, sHtml);
}
