// The Epson camera list: 23 short rows of cameras, scanners and printers.

#include <string>
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// Every cell is given; the megapixel figure stands after one blank, and no row has a folder.
constexpr tCameraShortColumns kEpsonColumns{
    .Key{26}, .Model{26}, .ExifVersion{10}, .HeaderText{15}, .TypeLabel{8}, .Mpix{5, 1},
    .Date{8}, .Folder{12}};

// clang-format off
constexpr tCameraShortRow kEpsonRows[] = {
    {1, "Epson-CP-800", "CP-800", "2.10", "EPSON+00+01+00", "Epson-1", "1.9", "2004-jan", ""},
    {1, "Epson-CP-800S", "CP-800S", "2.10", "EPSON+00+01+00", "Epson-1", "1.9", "2001-apr", ""},
    {1, "Epson-CP-80Z", "CP-80Z", "2.10", "EPSON+00+01+00", "Epson-1", "2.2", "2004-feb", ""},
    {1, "Epson-CP-900Z", "CP-900Z", "2.10", "EPSON+00+01+00", "Epson-1", "3.1", "2005-sep", ""},
    {1, "Epson-CP-920Z", "CP-920Z", "2.10", "EPSON+00+01+00", "Epson-1", "3.1", "2003-may", ""},
    {0, "Epson-CX4900-CX5000-DX5000", "EPSON CX4900/CX5000/DX5000", "?.??", "?", "", "?.?", "....-...", ""},
    {1, "Epson-L-300", "L-300", "2.20", "EPSON+00+01+00", "Epson-1", "3.1", "2004-aug", ""},
    {1, "Epson-L-400", "L-400", "2.20", "EPSON+00+01+00", "Epson-1", "1.9", "2004-jun", ""},
    {1, "Epson-L-410", "L-410", "2.21", "EPSON+00+01+00", "Epson-1", "4.0", "2004-apr", ""},
    {1, "Epson-L-500V", "L-500V", "2.21", "EPSON+00+01+00", "Epson-1", "4.9", "2005-feb", ""},
    {0, "Epson-PhotoPC-650", "PhotoPC 650", "2.20", "", "", "0.8", "2001-dec", ""},
    {1, "Epson-PhotoPC-800", "PhotoPC 800", "2.10", "EPSON+00+01+00", "Epson-1", "1.9", "2000-apr", ""},
    {1, "Epson-PhotoPC-800S", "PhotoPC 800S", "2.10", "EPSON+00+01+00", "Epson-1", "1.9", "2001-jan", ""},
    {1, "Epson-PhotoPC-850Z", "PhotoPC 850Z", "2.10", "EPSON+00+01+00", "Epson-1", "3.0", "1999-may", ""},
    {1, "Epson-PhotoPC-2100Z", "PhotoPC 2100Z", "2.10", "EPSON+00+01+00", "Epson-1", "2.2", "2001-mrt", ""},
    {1, "Epson-PhotoPC-3000Z", "PhotoPC 3000Z", "2.10", "EPSON+00+01+00", "Epson-1", "4.8", "2000-jul", ""},
    {1, "Epson-PhotoPC-3100Z", "PhotoPC 3100Z", "2.10", "EPSON+00+01+00", "Epson-1", "4.8", "2001-jun", ""},
    {0, "Epson-PX-A620", "EPSON PX-A620", "?.??", "?", "", "?.?", "????" "-...", ""},
    {1, "Epson-R-D1", "R-D1", "2.21", "EPSON+00+01+00", "Epson-1", "6.0", "2004-jun", ""},
    {0, "Epson-Scanner", "EPSON scanner", "?.??", "?", "", "?.?", "....-...", ""},
    {0, "Epson-Stylus-NX420", "Epson Stylus NX420", "", "", "", "", "", ""},
    {0, "Epson-Stylus-Office-BX925", "Epson Stylus Office BX925", "", "", "", "", "", ""},
    {0, "Epson-Twain-4", "EPSON TWAIN 4", "?.??", "?", "", "?.?", "....-...", ""},
};
// clang-format on

}  // namespace

// The work is done on the first call, and later calls stop at the test. The rows are gathered in a
// local list, so a throw midway leaves EpsonCameraList empty and the next call starts afresh.
void FillEpsonCameraList() {
  if (EpsonCameraList) return;  // built once
  // The short layout goes with tCameraShortRow, whose rows have no cells for make, byte order,
  // maker size or header hex.
  auto list = NewCameraList("Epson", kCameraLayoutShort);
  AddCameraShortRows(*list, kEpsonRows, kEpsonColumns);
  EpsonCameraList = std::move(list);  // stored only when whole
}

void MakeEpsonCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // The list may still be empty at this point, so the fill function is passed along with it
  // instead of being called here first.
  MakeCameraTableHtml(EpsonCameraList, FillEpsonCameraList, Filter, sHtml);
}
