// Phase One camera list.
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// make "Phase One" and maker size "0" in every row; type label and header blank; sort
// folder the empty text; model: the key without "PhaseOne-", blanks for hyphens
// ("P 45+"); EXIF version, byte order, megapixels and date: recorded values only, else blank.
constexpr tCameraColumns kPhaseOneColumns{.Key{24}, .Make{10}, .Model{13}, .TypeLabel{2},
    .ExifVersion{8}, .ByteOrder{5}, .MakerSize{6}, .HeaderText{21}, .HeaderHex{61}, .Mpix{11},
    .Date{10}, .Folder{0}};
// Each row has type 0, so the type label is blank throughout and the leading number and label
// agree. The same name with and without a blank makes two rows: "P25" has the key "PhaseOne-P25"
// and "P 25" has "PhaseOne-P-25". They must not be merged, since the model text has to match what
// stands in a file. Hyphens in the key become blanks in the model, so "PhaseOne-H-10-11M" gives "H
// 10 11M". Leading blanks in cells such as "  39,1Mpix" are part of the text and count towards the
// column width.
constexpr tCameraRow kPhaseOneRows[] = {
    {0, "PhaseOne-H-10-11M", "Phase One", "H 10 11M", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-H-101", "Phase One", "H 101", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-H-20", "Phase One", "H 20", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-H-25", "Phase One", "H 25", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-H-5", "Phase One", "H 5", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-IQ180", "Phase One", "IQ180", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-LightPhase", "Phase One", "LightPhase", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-20", "Phase One", "P 20", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-20+", "Phase One", "P 20+", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-21", "Phase One", "P 21", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-21+", "Phase One", "P 21+", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P25", "Phase One", "P25", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P25+", "Phase One", "P25+", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-25", "Phase One", "P 25", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-25+", "Phase One", "P 25+", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P30", "Phase One", "P30", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P30+", "Phase One", "P30+", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-30", "Phase One", "P 30", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-30+", "Phase One", "P 30+", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P40+", "Phase One", "P40+", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-40+", "Phase One", "P 40+", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P45+", "Phase One", "P45+", "", "0220", "II", "    0", "", "", "  39,1Mpix", "2010:sep--", ""},
    {0, "PhaseOne-P-45", "Phase One", "P 45", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-45+", "Phase One", "P 45+", "", "0220", "II", "    0", "", "", "  39,1Mpix", "2007:dec--", ""},
    {0, "PhaseOne-P65+", "Phase One", "P65+", "", "", "", "    0", "", "", "", "", ""},
    {0, "PhaseOne-P-65+", "Phase One", "P 65+", "", "", "", "    0", "", "", "", "", ""},
};

}  // namespace

// Fills the PhaseOneCameraList slot from the rows above and returns nothing. A caller that needs
// the list runs this first and then reads the slot.
void FillPhaseOneCameraList() {
  if (PhaseOneCameraList) return;  // built once
  // The list name is written without a blank, like the start of the keys, while the make cells
  // read "Phase One" with one. The two spellings are not interchangeable.
  auto list = NewCameraList("PhaseOne", kCameraLayoutFull);
  // The sort folder has width 0 and an empty cell in each row, so this list carries no folder
  // text, unlike the Pentax and Polaroid lists with 13 and 15 places.
  AddCameraRows(*list, kPhaseOneRows, kPhaseOneColumns);  // may throw: slot stays empty
  PhaseOneCameraList = std::move(list);  // stored only when whole
}

// Adds no work of its own: the filter goes in as given, the text comes back in sHtml, and an
// exception on the way is not caught here.
void MakePhaseOneCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  MakeCameraTableHtml(PhaseOneCameraList, FillPhaseOneCameraList, Filter, sHtml);
}
