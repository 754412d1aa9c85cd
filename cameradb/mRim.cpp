// RIM camera list.
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// make "RIM" in the first row, else "Research In Motion"; type label "Rim-1" and EXIF
// version "0230" for type 1, "0220" for type 0; byte order "II"; maker size "0" for type 0;
// sort folder 15 blanks; model "BlackBerry" and the number; header "RIM0RD00" for type 1;
// megapixels and date: recorded values only, else blank.
constexpr tCameraColumns kRimColumns{.Key{28}, .Make{21}, .Model{25}, .TypeLabel{12},
    .ExifVersion{8}, .ByteOrder{3}, .MakerSize{8}, .HeaderText{21}, .HeaderHex{62}, .Mpix{10},
    .Date{10}, .Folder{15}};
// The key is "Rim-" and the model with its blanks turned into hyphens: "BlackBerry 8100 Series"
// gives "Rim-BlackBerry-8100-Series". PlayBook is the only row of type 1 and the only one with
// header cells. Its header text and header bytes show the same twenty bytes, with a dot where a
// byte is not printable, so the 0a after "RIM0RD00" becomes the first dot. Those bytes with the
// closing ".." take 62 characters, the full width of that column.
constexpr tCameraRow kRimRows[] = {
    {0, "Rim-BlackBerry-8100-Series", "RIM", "BlackBerry 8100 Series", "", "0220", "II", "      0", "", "", "  1,3Mpix", "2006:12:--", ""},
    {0, "Rim-BlackBerry-8110", "Research In Motion", "BlackBerry 8110", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8120", "Research In Motion", "BlackBerry 8120", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8130", "Research In Motion", "BlackBerry 8130", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8220", "Research In Motion", "BlackBerry 8220", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8300", "Research In Motion", "BlackBerry 8300", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8310", "Research In Motion", "BlackBerry 8310", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8320", "Research In Motion", "BlackBerry 8320", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8330", "Research In Motion", "BlackBerry 8330", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8330m", "Research In Motion", "BlackBerry 8330m", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8350i", "Research In Motion", "BlackBerry 8350i", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8520", "Research In Motion", "BlackBerry 8520", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8530", "Research In Motion", "BlackBerry 8530", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-8900", "Research In Motion", "BlackBerry 8900", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9000", "Research In Motion", "BlackBerry 9000", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9100", "Research In Motion", "BlackBerry 9100", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9105", "Research In Motion", "BlackBerry 9105", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9300", "Research In Motion", "BlackBerry 9300", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9330", "Research In Motion", "BlackBerry 9330", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9380", "Research In Motion", "BlackBerry 9380", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9500", "Research In Motion", "BlackBerry 9500", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9520", "Research In Motion", "BlackBerry 9520", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9530", "Research In Motion", "BlackBerry 9530", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9550", "Research In Motion", "BlackBerry 9550", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9630", "Research In Motion", "BlackBerry 9630", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9650", "Research In Motion", "BlackBerry 9650", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9670", "Research In Motion", "BlackBerry 9670", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9700", "Research In Motion", "BlackBerry 9700", "", "0220", "II", "      0", "", "", "  3,1Mpix", "2010:01:--", ""},
    {0, "Rim-BlackBerry-9780", "Research In Motion", "BlackBerry 9780", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9800", "Research In Motion", "BlackBerry 9800", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9900", "Research In Motion", "BlackBerry 9900", "", "0220", "II", "      0", "", "", "", "", ""},
    {0, "Rim-BlackBerry-9930", "Research In Motion", "BlackBerry 9930", "", "0220", "II", "      0", "", "", "", "", ""},
    {1, "Rim-BlackBerry-PlayBook", "Research In Motion", "BlackBerry PlayBook", "Rim-1", "0230", "II", "    315",
     "RIM0RD00.SVN=6947.S0", "52 49 4d 30 52 44 30 30 0a 53 56 4e 3d 36 39 34 37 0a 53 30 ..", "  3,8Mpix",
     "2011:05:--", ""},
};

}  // namespace

// Fills RimCameraList from the constant rows, so the content is the same whichever call happens to
// build it. MakeRimCameraTableHtml passes this function on instead of calling it.
void FillRimCameraList() {
  // From the second successful call on, this is all that runs, which makes it cheap to call before
  // each use of the list.
  if (RimCameraList) return;  // built once
  // "Rim" matches the front of the keys; the make cells read "RIM" or "Research In Motion" and
  // would not do as one name for the list.
  auto list = NewCameraList("Rim", kCameraLayoutFull);
  // Rows and widths must come from the same make: the Rim key column is 28 wide and would be too
  // narrow for a Ricoh key of 29 characters such as Ricoh-GXR-MOUNT-A12-VL-HELIAR.
  AddCameraRows(*list, kRimRows, kRimColumns);  // may throw: slot stays empty
  // Keep this as the last step, since from here on the slot tests as set and later calls no longer
  // reach the code that adds rows.
  RimCameraList = std::move(list);  // stored only when whole
}

// Gives the Rim table for Filter through sHtml, by the same route as Ricoh and Sharp. With the
// rows above, type 1 stands for the PlayBook alone and type 0 for all the other models.
void MakeRimCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // Slot and filler are passed as a pair, so this function needs no check of its own for a list
  // that has not been built yet.
  MakeCameraTableHtml(RimCameraList, FillRimCameraList, Filter, sHtml);
}
