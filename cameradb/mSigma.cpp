// Sigma camera list.
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// make "SIGMA" ("SIGMA.CO" in the third DP1 row); type label: "Sigma-1a" for type 1 but
// for the two variants known, "Sigma-2", "Sigma-3"; sort folder per camera; model "SIGMA" and
// the name; header: the ten bytes each type is told by; the other cells: recorded values
// only, else blank.
constexpr tCameraColumns kSigmaColumns{.Key{19}, .Make{9}, .Model{20}, .TypeLabel{10},
    .ExifVersion{8}, .ByteOrder{4}, .MakerSize{7}, .HeaderText{21}, .HeaderHex{62}, .Mpix{10},
    .Date{10}, .Folder{12}};
// Key and type number together do not single out a row: Sigma-DP1 with type 1 stands twice,
// labelled Sigma-1a and Sigma-1b, and Sigma-SD10 with type 1 as Sigma-1a and Sigma-1c. The ninth
// and tenth header bytes carry the number in either byte order: 01 00 for 1a and 1b, 00 01 for 1c,
// 00 02 for type 2, 00 03 for type 3. In the header text a dot stands for a byte with no printable
// character; 3a, the twelfth byte of the DP1's Sigma-2 row, shows as the colon. Twenty hex bytes
// take 20 * 3 + 2 = 62 characters, the column's full width.
constexpr tCameraRow kSigmaRows[] = {
    {1, "Sigma-DP1", "SIGMA", "SIGMA DP1", "Sigma-1a", "0220", "II", "   512", "SIGMA...............",
     "53 49 47 4d 41 00 00 00 01 00 17 00 02 00 02 00 08 00 00 00 ..", " 13,9Mpix", "2008:01:--", "Genoeg-Sigma"},
    {2, "Sigma-DP1", "SIGMA", "SIGMA DP1", "Sigma-2", "0221", "MM", "  1452", "SIGMA......:........",
     "53 49 47 4d 41 00 00 00 00 02 00 3a 00 02 00 02 00 00 00 0c ..", "  4,6Mpix", "2008:01:--", "Genoeg-Sigma"},
    {1, "Sigma-DP1", "SIGMA.CO", "00000DP1", "Sigma-1b", "0220", "II", "   512", "FOVEON..............",
     "46 4f 56 45 4f 4e 00 00 01 00 17 00 02 00 02 00 08 00 00 00 ..", "  4,6Mpix", "2008:01:--", "Genoeg-Sigma"},
    {1, "Sigma-DP1-Merrill", "SIGMA", "SIGMA DP1 Merrill", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {3, "Sigma-DP1-Merrill", "SIGMA", "SIGMA DP1 Merrill", "Sigma-3", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 03 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-DP1S", "SIGMA", "SIGMA DP1S", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", ""},
    {2, "Sigma-DP1S", "SIGMA", "SIGMA DP1S", "Sigma-2", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 02 ..", "", "", ""},
    {1, "Sigma-DP1X", "SIGMA", "SIGMA DP1X", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {2, "Sigma-DP1X", "SIGMA", "SIGMA DP1X", "Sigma-2", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 02 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-DP2", "SIGMA", "SIGMA DP2", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {2, "Sigma-DP2", "SIGMA", "SIGMA DP2", "Sigma-2", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 02 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-DP2-Merrill", "SIGMA", "SIGMA DP2 Merrill", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {3, "Sigma-DP2-Merrill", "SIGMA", "SIGMA DP2 Merrill", "Sigma-3", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 03 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-DP2S", "SIGMA", "SIGMA DP2S", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {2, "Sigma-DP2S", "SIGMA", "SIGMA DP2S", "Sigma-2", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 02 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-DP2X", "SIGMA", "SIGMA DP2X", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {2, "Sigma-DP2X", "SIGMA", "SIGMA DP2X", "Sigma-2", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 02 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-SD1", "SIGMA", "SIGMA SD1", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {3, "Sigma-SD1", "SIGMA", "SIGMA SD1", "Sigma-3", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 03 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-SD1-Merrill", "SIGMA", "SIGMA SD1 Merrill", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", ""},
    {3, "Sigma-SD1-Merrill", "SIGMA", "SIGMA SD1 Merrill", "Sigma-3", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 03 ..", "", "", ""},
    {1, "Sigma-SD9", "SIGMA", "SIGMA SD9", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-SD10", "SIGMA", "SIGMA SD10", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-SD10", "SIGMA", "SIGMA SD10", "Sigma-1c", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 01 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-SD14", "SIGMA", "SIGMA SD14", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {2, "Sigma-SD14", "SIGMA", "SIGMA SD14", "Sigma-2", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 02 ..", "", "", "Genoeg-Sigma"},
    {1, "Sigma-SD15", "SIGMA", "SIGMA SD15", "Sigma-1a", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 01 00 ..", "", "", "Genoeg-Sigma"},
    {2, "Sigma-SD15", "SIGMA", "SIGMA SD15", "Sigma-2", "", "", "", "SIGMA.....", "53 49 47 4d 41 00 00 00 00 02 ..", "", "", "Genoeg-Sigma"},
};

}  // namespace

// Turns the constant rows into the list that the rest of the program reaches through
// SigmaCameraList. The function returns nothing, so a caller looks at the slot afterwards; an
// exception on the way passes through to that caller.
void FillSigmaCameraList() {
  // The slot itself is the only mark that the work is done. A filled slot makes the call cheap and
  // keeps the rows from being added a second time; a slot that is emptied later is filled afresh
  // by the next call.
  if (SigmaCameraList) return;  // built once
  // The layout has to match the row type: kCameraLayoutFull goes with tCameraRow and
  // AddCameraRows, the rows with make, byte order, maker size and header hex.
  auto list = NewCameraList("Sigma", kCameraLayoutFull);
  // No row count is passed, so a row added to the table needs no change here. A text longer than
  // its column's width does: "Genoeg-Sigma" already fills the 12 of Folder.
  AddCameraRows(*list, kSigmaRows, kSigmaColumns);  // may throw: slot stays empty
  // This has to stay the last step, since the test at the top takes any list in the slot for a
  // finished one.
  SigmaCameraList = std::move(list);  // stored only when whole
}

// Filter and sHtml go through unchanged; which rows are written and how is settled in the shared
// function, so the list makers give their tables the same way.
void MakeSigmaCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // FillSigmaCameraList is handed over as a function, not called here, so that the shared code can
  // fill the slot when it needs the list.
  MakeCameraTableHtml(SigmaCameraList, FillSigmaCameraList, Filter, sHtml);
}
