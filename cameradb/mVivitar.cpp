// The Vivitar camera list: 74 short rows.

#include <string>
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// Cells no file of the camera has shown stay "", which the fill pads to blanks.
// model: as the camera writes it ("ViviCam 3705", "DVR310", "Vivi cam3730"); the 19 rows
//   known by name only carry the key alone.
// type label: "Vivitar-" and the type number; blank for type 0, "?" on ViviCam-5355.
// header text: blank on type 0; on the other types the bytes the identification fixes
//   ("Vivitar Corporation." for type 4, "Vivitar." for 5, "#20+00+.." for 6), else "?".
// sort folder: the empty text on every row (no width).
constexpr tCameraShortColumns kVivitarColumns{
    .Key{30}, .Model{21}, .ExifVersion{8}, .HeaderText{36}, .TypeLabel{10}, .Mpix{5}, .Date{8},
    .Folder{0}};

// clang-format off
constexpr tCameraShortRow kVivitarRows[] = {
    {0, "Vivitar-DVR-200", "DVR-200", "0220", "", "", " 0.4", "2005-may", ""},
    {0, "Vivitar-DVR-210", "DVR-210", "", "", "", "", "", ""},
    {2, "Vivitar-DVR-310", "DVR310", "", "?", "Vivitar-2", "", "", ""},
    {2, "Vivitar-DVR-510", "DVR-510", "", "?", "Vivitar-2", "", "", ""},
    {0, "Vivitar-DVR-530", "", "", "", "", "", "", ""},
    {0, "Vivitar-DVR-550", "", "", "", "", "", "", ""},
    {0, "Vivitar-DVR-560g", "", "", "", "", "", "", ""},
    {0, "Vivitar-DVR-668", "", "", "", "", "", "", ""},
    {0, "Vivitar-V3345", "V3345", "", "", "", "", "", ""},
    {9, "Vivitar-V3755", "V3755", "", "?", "Vivitar-9", "", "", ""},
    {6, "Vivitar-V3826", "V3826 Digital Camera", "", "#20+00+..", "Vivitar-6", "", "", ""},
    {6, "Vivitar-V3935", "V3935 Digital Camera", "", "#20+00+..", "Vivitar-6", "", "", ""},
    {9, "Vivitar-ViviCam", "ViviCam", "", "?", "Vivitar-9", "", "", ""},
    {9, "Vivitar-ViviCam-2005", "ViviCam 2005", "", "?", "Vivitar-9", "", "", ""},
    {0, "Vivitar-ViviCam-2750", "", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-3005", "ViviCam 3005", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-3105s", "ViviCam 3105s", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-3350b", "ViviCam 3350b", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-35", "ViviCam 35", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-3620", "DIGITAL CAMERA", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-3655", "", "", "", "", "", "", ""},
    {4, "Vivitar-ViviCam-3705", "ViviCam 3705", "0210", "Vivitar Corporation.+00+01+00", "Vivitar-4", " 3.1", "2003-feb", ""},
    {5, "Vivitar-ViviCam-3705b", "Vivicam 3705B", "", "Vivitar.", "Vivitar-5", "", "", ""},
    {4, "Vivitar-ViviCam-3715", "ViviCam 3715", "", "Vivitar Corporation.", "Vivitar-4", "", "", ""},
    {5, "Vivitar-ViviCam-3715", "Vivicam 3715", "", "Vivitar.", "Vivitar-5", "", "", ""},
    {3, "Vivitar-ViviCam-3730", "Vivi cam3730", "", "?", "Vivitar-3", "", "", ""},
    {0, "Vivitar-ViviCam-3746", "ViviCam 3746", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-3750", "ViviCam 3750", "", "", "", "", "", ""},
    {6, "Vivitar-ViviCam-3760", "ViviCam 3760", "", "#20+00+..", "Vivitar-6", "", "", ""},
    {3, "Vivitar-ViviCam-3765", "ViviCam 3765", "", "?", "Vivitar-3", "", "", ""},
    {6, "Vivitar-ViviCam-3780s", "ViviCam 3780s", "", "#20+00+..", "Vivitar-6", "", "", ""},
    {9, "Vivitar-ViviCam-3785", "ViviCam 3785", "", "?", "Vivitar-9", "", "", ""},
    {0, "Vivitar-ViviCam-3786s", "ViviCam 3786s", "", "", "", "", "", ""},
    {6, "Vivitar-ViviCam-3815", "ViviCam 3815", "", "#20+00+..", "Vivitar-6", "", "", ""},
    {9, "Vivitar-ViviCam-3830s", "ViviCam 3830s", "", "?", "Vivitar-9", "", "", ""},
    {6, "Vivitar-ViviCam-3835", "ViviCam 3835", "", "#20+00+..", "Vivitar-6", "", "", ""},
    {6, "Vivitar-ViviCam-3915", "ViviCam 3915", "", "#20+00+..", "Vivitar-6", "", "", ""},
    {9, "Vivitar-ViviCam-3930", "ViviCam 3930", "", "?", "Vivitar-9", "", "", ""},
    {1, "Vivitar-ViviCam-3945s", "VIVICAM 3945S", "", "?", "Vivitar-1", "", "", ""},
    {9, "Vivitar-ViviCam-3945s", "ViviCam 3945s", "", "?", "Vivitar-9", "", "", ""},
    {9, "Vivitar-ViviCam-4000", "ViviCam 4000", "", "?", "Vivitar-9", "", "", ""},
    {9, "Vivitar-ViviCam-4100", "ViviCam 4100", "", "?", "Vivitar-9", "", "", ""},
    {0, "Vivitar-ViviCam-4345", "VIVICAM-4345", "", "", "", "", "", ""},
    {1, "Vivitar-ViviCam-4345", "ViviCam 4345", "", "?", "Vivitar-1", "", "", ""},
    {9, "Vivitar-ViviCam-5105s", "ViviCam 5105s", "", "?", "Vivitar-9", "", "", ""},
    {0, "Vivitar-ViviCam-5188", "", "", "", "", "", "", ""},
    {1, "Vivitar-ViviCam-5340s", "VIVICAM 5340S", "", "?", "Vivitar-1", "", "", ""},
    {1, "Vivitar-ViviCam-5340s", "VIVICAM 5340S", "", "?", "Vivitar-1", "", "", ""},
    {0, "Vivitar-ViviCam-5350s", "ViviCam 5350s", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-5355", "ViviCam5355", "????", "?", "?", " ?.?", "????" "-???", ""},
    {1, "Vivitar-ViviCam-5388", "ViviCam 5388", "", "?", "Vivitar-1", "", "", ""},
    {0, "Vivitar-ViviCam-5660s", "", "", "", "", "", "", ""},
    {9, "Vivitar-ViviCam-6150s", "ViviCam 6150s", "", "?", "Vivitar-9", "", "", ""},
    {0, "Vivitar-ViviCam-6200w", "ViviCam 6200w", "", "", "", "", "", ""},
    {1, "Vivitar-ViviCam-6300", "ViviCam 6300", "", "?", "Vivitar-1", "", "", ""},
    {1, "Vivitar-ViviCam-6320", "ViviCam 6320", "", "?", "Vivitar-1", "", "", ""},
    {9, "Vivitar-ViviCam-6324", "ViviCam 6324", "", "?", "Vivitar-9", "", "", ""},
    {0, "Vivitar-ViviCam-6326", "", "", "", "", "", "", ""},
    {1, "Vivitar-ViviCam-6330s", "ViviCam 6330s", "", "?", "Vivitar-1", "", "", ""},
    {0, "Vivitar-ViviCam-6385u", "", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-7380u", "", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-7388s", "", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-7410", "", "", "", "", "", "", ""},
    {1, "Vivitar-ViviCam-8300s", "ViviCam 8300s", "", "?", "Vivitar-1", "", "", ""},
    {0, "Vivitar-ViviCam-8340", "ViviCam 8340", "", "", "", "", "", ""},
    {9, "Vivitar-ViviCam-8400", "ViviCam 8400", "", "?", "Vivitar-9", "", "", ""},
    {0, "Vivitar-ViviCam-8600s", "", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-8625", "", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-T25", "", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-V5160s", "", "", "", "", "", "", ""},
    {9, "Vivitar-ViviCam-X30", "ViviCam X30", "", "?", "Vivitar-9", "", "", ""},
    {9, "Vivitar-ViviCam-X325", "ViviCam X325", "", "?", "Vivitar-9", "", "", ""},
    {0, "Vivitar-ViviCam-X60", "", "", "", "", "", "", ""},
    {0, "Vivitar-ViviCam-X625", "", "", "", "", "", "", ""},
};
// clang-format on

}  // namespace

// Fills VivitarCameraList from the short rows, which lack the make, byte order, maker size and
// header hex of the full ones: 8 text cells after the type number instead of 12. The order differs
// too. Here the type label follows the header text, while a full row has it right after the model,
// so a row copied from a full table must have its cells rearranged, not just shortened.
void FillVivitarCameraList() {
  // Without this test a second call would build the 74 rows again and replace the list already in
  // the slot, which other code may be using by then.
  if (VivitarCameraList) return;  // built once
  // kCameraLayoutShort, tCameraShortRow and AddCameraShortRows belong together; moving this camera
  // list to the full layout means changing all three, and the column widths with them.
  auto list = NewCameraList("Vivitar", kCameraLayoutShort);
  // Rows are not unique by key, nor even by key and type: ViviCam-3715 stands under types 4 and 5,
  // and ViviCam-5340s twice with type 1 and the same cells. Code that looks a camera up in this
  // table by name must expect more than one row. The date of ViviCam-5355 is written as two
  // adjoining literals because two question marks followed by a minus sign form a trigraph for the
  // tilde where trigraphs are still replaced; the joined text has 8 characters, exactly the Date
  // width. An exception here leaves the function before the slot is touched, so the next call
  // starts over with a new list.
  AddCameraShortRows(*list, kVivitarRows, kVivitarColumns);
  // Until this move the new list is known to this function alone, so no other code can come upon
  // it half filled.
  VivitarCameraList = std::move(list);  // stored only when whole
}

// Gives the table of the short list through the same shared function that serves the full lists.
// Only the slot and the fill function differ from the Sigma and Syntek versions; the layout was
// settled when the list was made, so it is not passed again.
void MakeVivitarCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // The order of the first two arguments pairs a slot with its own fill function. With another
  // camera's fill function here, VivitarCameraList would stay empty however often that function
  // ran.
  MakeCameraTableHtml(VivitarCameraList, FillVivitarCameraList, Filter, sHtml);
}
