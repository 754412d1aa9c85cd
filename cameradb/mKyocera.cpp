// Camera list of the maker unit mKyocera: Kyocera, Contax and Samurai cameras.
#include "cameradb/e_camera_list.h"

namespace {

// Type label "Kyocera-" and the type number, identifier one per type
// ("KYOCERA", "BR", "BK......."), none on type 0. Sort folder: blanks in
// every row. Model: as the camera writes it ("Finecam S5", the older "FC-"
// names, "CONTAX i4R"). EXIF version, megapixels and date only where recorded.
// Megapixels stand right-aligned with one blank behind.
constexpr tCameraShortColumns kKyoceraColumns{
    .Key{30}, .Model{19}, .ExifVersion{10}, .HeaderText{13}, .TypeLabel{10}, .Mpix{5},
    .Date{8}, .Folder{14}};

// clang-format off
constexpr tCameraShortRow kKyoceraRows[] = {
    {1, "Kyocera-Contax-i4R", "CONTAX i4R", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {2, "Kyocera-Contax-N-DIGITAL", "CONTAX N DIGITAL", "", "BR", "Kyocera-2", "", "", ""},
    {1, "Kyocera-Contax-SL300R-T*", "CONTAX SL300R T*", "0220", "KYOCERA", "Kyocera-1", " 3.1", "2004-jul", ""},
    {1, "Kyocera-Contax-Tvs-Digital", "CONTAX Tvs DIGITAL", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Contax-U4R", "CONTAX U4R", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {0, "Kyocera-EZ-1.3", "EZ 1.3", "", "", "", "", "", ""},
    {3, "Kyocera-Finecam-3300", "FC-3300", "0210", "BK.......", "Kyocera-3", " 0.8", "2001-oct", ""},
    {1, "Kyocera-Finecam-L3", "Finecam L3", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-L30", "Finecam L30", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-L3v", "Finecam L3v", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-L4", "Finecam L4", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-L4v", "Finecam L4v", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-M400R", "Finecam M400R", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-M410R", "Finecam M410R", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-S3", "FC-S3", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-S3L", "Finecam S3L", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-S3R", "Finecam S3R", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-S3x", "FC-S3x", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-S4", "Finecam S4", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-S5", "Finecam S5", "0220", "KYOCERA", "Kyocera-1", " 4.9", "2002-mrt", ""},
    {1, "Kyocera-Finecam-S5R", "Finecam S5R", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-SL300R", "Finecam SL300R", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {1, "Kyocera-Finecam-SL400R", "Finecam SL400R", "", "KYOCERA", "Kyocera-1", "", "", ""},
    {0, "Kyocera-KCAM100", "KCAM100", "", "", "", "", "", ""},
    {0, "Kyocera-Samurai-2100DG", "Samurai 2100DG", "", "", "", "", "", ""},
};
// clang-format on

}  // namespace

void FillKyoceraCameraList() {
  if (KyoceraCameraList) return;  // built once
  auto list = NewCameraList("Kyocera", kCameraLayoutShort);
  AddCameraShortRows(*list, kKyoceraRows, kKyoceraColumns);
  KyoceraCameraList = std::move(list);
}

void MakeKyoceraCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  MakeCameraTableHtml(KyoceraCameraList, FillKyoceraCameraList, Filter, sHtml);
}
