// Noritsu camera list.
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// make: "Noritsu" where the key has no "Koki", "Noritsu Koki" where known, else
// "NORITSU KOKI"; byte order " II" and maker size "0" in every row; type label and
// header blank; sort folder only for Noritsu-Koki-QSS; model: the key's name with blanks for
// hyphens but in the QSS and SI model numbers ("QSS-29_31"), blank in the first row; EXIF
// version, megapixels and date: recorded values only, else blank.
constexpr tCameraColumns kNoritsuColumns{.Key{43}, .Make{12}, .Model{35}, .TypeLabel{3},
    .ExifVersion{7}, .ByteOrder{10, 1}, .MakerSize{3}, .HeaderText{17}, .HeaderHex{32}, .Mpix{10},
    .Date{10}, .Folder{14}};
constexpr tCameraRow kNoritsuRows[] = {
    {0, "Noritsu-Koki", "Noritsu Koki", "", "", "0210", "II", "0", "", "", " 10,0Mpix", "    :  :", ""},
    {0, "Noritsu-Koki-dDP-series", "NORITSU KOKI", "dDP series", "", "", "II", "0", "", "", "", "", ""},
    {0, "Noritsu-Koki-EZ-Controller", "NORITSU KOKI", "EZ Controller", "", "", "II", "0", "", "", "", "", ""},
    {0, "Noritsu-Koki-QSS", "Noritsu Koki", "QSS", "", "0210", "II", "0", "", "", " 12,6Mpix", "    :  :", "genoeg-noritsu"},
    {0, "Noritsu-Koki-QSS-29", "NORITSU KOKI", "QSS-29", "", "", "II", "0", "", "", "", "", ""},
    {0, "Noritsu-Koki-QSS-29-31", "NORITSU KOKI", "QSS-29_31", "", "0220", "II", "0", "", "", "  6,4Mpix", "", ""},
    {0, "Noritsu-Koki-QSS-30", "NORITSU KOKI", "QSS-30", "", "", "II", "0", "", "", "", "", ""},
    {0, "Noritsu-Koki-QSS-31", "NORITSU KOKI", "QSS-31", "", "", "II", "0", "", "", "", "", ""},
    {0, "Noritsu-Koki-QSS-32-33", "NORITSU KOKI", "QSS-32_33", "", "", "II", "0", "", "", "", "", ""},
    {0, "Noritsu-Koki-SI-2000", "NORITSU KOKI", "SI-2000", "", "", "II", "0", "", "", "", "", ""},
    {0, "Noritsu-Koki-Zorki-4", "NORITSU KOKI", "Zorki 4", "", "", "II", "0", "", "", "", "", ""},
    {0, "Noritsu-Koki-Zorki-b-Industar50", "NORITSU KOKI", "Zorki b Industar50", "", "", "II", "0", "", "", "", "", ""},
    {0, "Noritsu-S2-Film-Scanner", "Noritsu", "S2 Film Scanner", "", "", "II", "0", "", "", "", "", ""},
    {0, "Noritsu-SI-1080-Film-Scanner-Model-DLS1640", "Noritsu", "SI-1080 Film Scanner Model DLS1640", "", "", "II", "0", "", "", "", "", ""},
};

}  // namespace

void FillNoritsuCameraList() {
  if (NoritsuCameraList) return;  // built once
  auto list = NewCameraList("Noritsu", kCameraLayoutFull);
  AddCameraRows(*list, kNoritsuRows, kNoritsuColumns);  // may throw: slot stays empty
  NoritsuCameraList = std::move(list);  // stored only when whole
}

void MakeNoritsuCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  MakeCameraTableHtml(NoritsuCameraList, FillNoritsuCameraList, Filter, sHtml);
}
