// Camera list of the maker unit mLeica: Leica cameras and digital backs.
#include "cameradb/e_camera_list.h"

namespace {

// Type label "Leica-" and the type number, none on type 0. Sort folder:
// "Genoeg-Leica" on every typed row; blanks or the empty text on type 0, as
// each row was recorded. Maker size "0" on the two type-0 rows with samples.
// Make: "Leica Camera AG" for the M and the R digital backs (the types told
// by that make) and the S2, "LEICA CAMERA AG" for the X cameras, else "LEICA".
// Model as the camera writes it ("D-LUX 3", "LEICA M (Typ 240)"); header: the
// bytes the type is told by. The sample cells only where recorded. Maker size stands
// right-aligned with no blank behind, megapixels with one.
constexpr tCameraColumns kLeicaColumns{
    .Key{29}, .Make{16}, .Model{29}, .TypeLabel{12}, .ExifVersion{9}, .ByteOrder{5},
    .MakerSize{7}, .HeaderText{21}, .HeaderHex{62}, .Mpix{10}, .Date{8}, .Folder{0}};

// clang-format off
constexpr tCameraRow kLeicaRows[] = {
    {3, "Leica-C-LUX-1", "LEICA", "C-LUX 1", "Leica-3", "", "", "", "LEICA...", "4c 45 49 43 41 00 00 00 ..", "", "", "Genoeg-Leica"},
    {3, "Leica-C-LUX-2", "LEICA", "C-LUX 2", "Leica-3", "", "", "", "LEICA...", "4c 45 49 43 41 00 00 00 ..", "", "", "Genoeg-Leica"},
    {3, "Leica-C-LUX-3", "LEICA", "C-LUX 3", "Leica-3", "", "", "", "LEICA...", "4c 45 49 43 41 00 00 00 ..", "", "", "Genoeg-Leica"},
    {3, "Leica-D-LUX", "LEICA", "D-LUX", "Leica-3", "", "", "", "LEICA...", "4c 45 49 43 41 00 00 00 ..", "", "", "Genoeg-Leica"},
    {3, "Leica-D-LUX-2", "LEICA", "D-LUX 2", "Leica-3", "", "", "", "LEICA...", "4c 45 49 43 41 00 00 00 ..", "", "", "Genoeg-Leica"},
    {3, "Leica-D-LUX-3", "LEICA", "D-LUX 3", "Leica-3", "0220 0221", "II MM", "   6734", "LEICA...+...........",
     "4c 45 49 43 41 00 00 00 2b 00 01 00 03 00 01 00 00 00 02 00 ..", " 10,0Mpix", "2006:jan", "Genoeg-Leica"},
    {3, "Leica-D-LUX-4", "LEICA", "D-LUX 4", "Leica-3", "", "", "", "LEICA...", "4c 45 49 43 41 00 00 00 ..", "", "", "Genoeg-Leica"},
    {0, "Leica-Digilux", "LEICA", "DIGILUX", "", "", "", "      0", "", "", "", "", ""},
    {3, "Leica-Digilux-1", "LEICA", "DIGILUX 1", "Leica-3", "", "", "", "LEICA...", "4c 45 49 43 41 00 00 00 ..", "", "", "Genoeg-Leica"},
    {3, "Leica-Digilux-2", "LEICA", "DIGILUX 2", "Leica-3", "", "", "", "LEICA...", "4c 45 49 43 41 00 00 00 ..", "", "", "Genoeg-Leica"},
    {3, "Leica-Digilux-3", "LEICA", "DIGILUX 3", "Leica-3", "", "", "", "LEICA...", "4c 45 49 43 41 00 00 00 ..", "", "", "Genoeg-Leica"},
    {4, "Leica-Digilux-4.3", "LEICA", "digilux 4.3", "Leica-4", "0210 0220", "II MM", "    214", "FUJIFILM............",
     "46 55 4a 49 46 49 4c 4d 0c 00 00 00 0f 00 00 00 07 00 04 00 ..", "  4,3Mpix", "2000:jan", "Genoeg-Leica"},
    {0, "Leica-Digilux-Zoom", "LEICA", "DIGILUX ZOOM", "", "", "", "      0", "", "", "", "", ""},
    {1, "Leica-M8-Digital-Camera", "Leica Camera AG", "M8 Digital Camera", "Leica-1", "", "", "", "LEICA.", "4c 45 49 43 41 00 ..", "", "", "Genoeg-Leica"},
    {0, "Leica-M-Typ240", "Leica Camera AG", "LEICA M (Typ 240)", "", "", "", "", "", "", "", "", "            "},
    {2, "Leica-R8-Digital-Back-DMR", "Leica Camera AG", "R8 - Digital Back DMR", "Leica-2", "", "", "", "........", "0f 00 01 00 01 00 01 00 ..", "", "", "Genoeg-Leica"},
    {2, "Leica-R9-Digital-Back-DMR", "Leica Camera AG", "R9 - Digital Back DMR", "Leica-2", "", "", "", "........", "0f 00 01 00 01 00 01 00 ..", "", "", "Genoeg-Leica"},
    {0, "Leica-S2", "Leica Camera AG", "Leica S2", "", "", "", "", "", "", "  -,-Mpix", "----:---", ""},
    {3, "Leica-V-LUX-1", "LEICA", "V-LUX 1", "Leica-3", "", "", "", "LEICA...", "4c 45 49 43 41 00 00 00 ..", "", "", "Genoeg-Leica"},
    {0, "Leica-X1", "LEICA CAMERA AG", "LEICA X1", "", "", "", "", "", "", "", "", "            "},
    {0, "Leica-X2", "LEICA CAMERA AG", "LEICA X2", "", "", "", "", "", "", "", "", "            "},
};
// clang-format on

}  // namespace

void FillLeicaCameraList() {
  if (LeicaCameraList) return;  // built once
  auto list = NewCameraList("Leica", kCameraLayoutFull);
  AddCameraRows(*list, kLeicaRows, kLeicaColumns);
  LeicaCameraList = std::move(list);
}

void MakeLeicaCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  MakeCameraTableHtml(LeicaCameraList, FillLeicaCameraList, Filter, sHtml);
}
