// Minolta camera list.
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// model: as the camera writes it ("DiMAGE A1", "Dimage 2300", "KD-300Z",
// "Konica Digital Camera KD-400Z"), empty in the two rows that write none; type label: "Minolta-" and the type
// number, blank in the cameras known by name only; sort folder: "Genoeg-Minolta" or the
// empty text, per camera; EXIF version, identifier, megapixels, date: recorded values only.
constexpr tCameraShortColumns kMinoltaColumns{.Key{38}, .Model{29}, .ExifVersion{10},
    .HeaderText{25}, .TypeLabel{10}, .Mpix{4}, .Date{8}, .Folder{0}};
// The header text stands before the type label here, while the full rows of other makers have the
// label right after the model. Both are plain text, so swapped cells would still compile: in
// Konica-KD-400Z "KCD2101A100AB" is the header and "Minolta-2" the label. The label cannot be
// worked out from the number alone, since Minolta-DiMAGE-V has type 0 with "Minolta-0" and the
// other type 0 rows have none. Nor does the type decide the folder: of the type 8 cameras, DiMAGE
// X31 has one and DiMAGE X21 has not.
constexpr tCameraShortRow kMinoltaRows[] = {
    {0, "Konica-DG-2", "DG-2", "", "", "", "", "", ""},
    {0, "Konica-KD-20M", "KONICA KD-20M", "", "", "", "", "", ""},
    {0, "Konica-KD-200Z", "KD-200Z", "", "", "", "", "", ""},
    {0, "Konica-KD-210Z", "KD-210Z", "", "", "", "", "", ""},
    {0, "Konica-KD-300Z", "KD-300Z", "", "", "", "", "", ""},
    {0, "Konica-KD-3100", "KD-3100", "", "", "", "", "", ""},
    {0, "Konica-KD-310Z", "KD-310Z", "", "", "", "", "", ""},
    {0, "Konica-KD-3300", "KD-3300", "", "", "", "", "", ""},
    {2, "Konica-KD-400Z", "Konica Digital Camera KD-400Z", "0220", "KCD2101A100AB", "Minolta-2", "3.9", "2002-jul", "Genoeg-Minolta"},
    {0, "Konica-KD-410Z", "KD-410Z", "", "", "", "", "", ""},
    {2, "Konica-KD-500Z", "Konica Digital Camera KD-500Z", "", "", "Minolta-2", "", "", "Genoeg-Minolta"},
    {0, "Konica-KD-510Z", "KD-510Z", "", "", "", "", "", ""},
    {0, "Konica-Minolta-ALPHA-7-DIGITAL", "ALPHA-7 DIGITAL", "", "", "", "", "", ""},
    {0, "Konica-Minolta-ALPHA-SWEET-DIGITAL", "ALPHA SWEET DIGITAL", "", "", "", "", "", ""},
    {0, "Konica-Q-M100", "Konica Digital Camera Q-M100", "", "", "", "", "", ""},
    {0, "Konica-Q-M200", "Konica Digital Camera Q-M200", "", "", "", "", "", ""},
    {8, "Minolta-ALPHA-SWEET-DIGITAL", "", "", "..........MLT0", "Minolta-8", "", "", ""},
    {4, "Minolta-DiMAGE-2300", "Dimage 2300", "", "", "Minolta-4", "", "", ""},
    {5, "Minolta-DiMAGE-2330-Zoom", "Dimage 2330 Zoom", "", "", "Minolta-5", "", "", ""},
    {8, "Minolta-DiMAGE-5", "DiMAGE 5", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-7", "DiMAGE 7", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-7Hi", "DiMAGE 7Hi", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-7i", "DiMAGE 7i", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-A1", "DiMAGE A1", "0220", "..........MLT0", "Minolta-8", "4.9", "2003-sep", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-A2", "DiMAGE A2", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-A200", "DiMAGE A200", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {3, "Minolta-DiMAGE-E201", "DiMAGE E201", "", "", "Minolta-3", "", "", ""},
    {2, "Minolta-DiMAGE-E203", "DiMAGE E203", "", "", "Minolta-2", "", "", ""},
    {5, "Minolta-DiMAGE-E223", "DiMAGE E223", "", "", "Minolta-5", "", "", ""},
    {7, "Minolta-DiMAGE-E323", "DiMAGE E323", "", "", "Minolta-7", "", "", ""},
    {0, "Minolta-DiMAGE-E40", "DiMAGE E40", "", "", "", "", "", ""},
    {0, "Minolta-DiMAGE-E50", "DiMAGE E50", "", "", "", "", "", ""},
    {0, "Minolta-DiMAGE-EX", "Dimage EX", "", "", "", "", "", ""},
    {6, "Minolta-DiMAGE-EX1500", "DiMAGE EX1500", "0200", "01#00#00#00#00#00#04#00", "Minolta-6", "1.3", "1999-jan", ""},
    {8, "Minolta-DiMAGE-F100", "DiMAGE F100", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-F200", "DiMAGE F200", "", "", "Minolta-8", "", "", ""},
    {8, "Minolta-DiMAGE-F300", "DiMAGE F300", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {1, "Minolta-DiMAGE-G400", "DiMAGE G400", "", "", "Minolta-1", "", "", "Genoeg-Minolta"},
    {1, "Minolta-DiMAGE-G500", "DiMAGE G500", "", "", "Minolta-1", "", "", "Genoeg-Minolta"},
    {1, "Minolta-DiMAGE-G530", "DiMAGE G530", "", "", "Minolta-1", "", "", ""},
    {1, "Minolta-DiMAGE-G600", "DiMAGE G600", "", "", "Minolta-1", "", "", "Genoeg-Minolta"},
    {6, "Minolta-DiMAGE-RD3000", "Dimage RD 3000", "", "", "Minolta-6", "", "", "Genoeg-Minolta"},
    {6, "Minolta-DiMAGE-RD3000", "DiMAGE RD3000", "", "", "Minolta-6", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-S304", "DiMAGE S304", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-S404", "DiMAGE S404", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-S414", "DiMAGE S414", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {0, "Minolta-DiMAGE-V", "DiMAGE V", "0100", "", "Minolta-0", "0.3", "2000-nov", ""},
    {8, "Minolta-DiMAGE-X", "DiMAGE X", "", "", "Minolta-8", "", "", ""},
    {8, "Minolta-DiMAGE-X1", "DiMAGE X1", "", "", "Minolta-8", "", "", ""},
    {8, "Minolta-DiMAGE-X20", "DiMAGE X20", "", "", "Minolta-8", "", "", ""},
    {8, "Minolta-DiMAGE-X21", "DiMAGE X21", "", "", "Minolta-8", "", "", ""},
    {8, "Minolta-DiMAGE-X31", "DiMAGE X31", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-X50", "DiMAGE X50", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {0, "Minolta-DiMAGE-X60", "DiMAGE X60", "", "", "", "", "", ""},
    {8, "Minolta-DiMAGE-Xg", "DiMAGE Xg", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-Xi", "DiMAGE Xi", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-Xt", "DiMAGE Xt", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-Z1", "DiMAGE Z1", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-Z10", "DiMAGE Z10", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-Z2", "DiMAGE Z2", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-Z20", "DiMAGE Z20", "", "", "Minolta-8", "", "", ""},
    {8, "Minolta-DiMAGE-Z3", "DiMAGE Z3", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-Z5", "DiMAGE Z5", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-DiMAGE-Z6", "DiMAGE Z6", "", "", "Minolta-8", "", "", ""},
    {8, "Minolta-DYNAX-5D", "", "", "", "Minolta-8", "", "", ""},
    {8, "Minolta-MAXXUM-5D", "DYNAX 5D", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-MAXXUM-5D", "MAXXUM 5D", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-MAXXUM-7D", "DYNAX 7D", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {8, "Minolta-MAXXUM-7D", "MAXXUM 7D", "", "", "Minolta-8", "", "", "Genoeg-Minolta"},
    {0, "Minolta-Revio-KD-420Z", "Revio KD-420Z", "", "", "", "", "", ""},
    {0, "Minolta-X-700", "X-700", "", "", "", "", "", ""},
};

}  // namespace

// Fills the shared slot that the table function below hands on. Keys repeat on purpose of the
// model text: Minolta-MAXXUM-5D stands once with "DYNAX 5D" and once with "MAXXUM 5D", so both
// names lead to the same key. The row Minolta-DYNAX-5D itself has an empty model, as has
// Minolta-ALPHA-SWEET-DIGITAL, so a search by model must not treat an empty text as a name.
void FillMinoltaCameraList() {
  // The slot itself serves as the "done" mark, with no separate flag to keep in step. Emptying the
  // slot is therefore enough to make the next call build the list again.
  if (MinoltaCameraList) return;  // built once
  // The short layout matches tCameraShortRow and AddCameraShortRows: nine values a row, the type
  // number and eight texts. A make or maker size cell has no place in it; adding one means going
  // over to the full layout, row type and add function together.
  auto list = NewCameraList("Minolta", kCameraLayoutShort);
  // No row count is passed: the array takes its size from its initialiser, so a new row needs no
  // other change here. Mind the widths, though. "Konica Digital Camera KD-400Z" is 29 characters
  // long and the model column is 29 wide, so a longer model name calls for a wider column.
  AddCameraShortRows(*list, kMinoltaRows, kMinoltaColumns);  // may throw: slot stays empty
  // The move hands the finished list to the slot without building it a second time. From here on
  // the list is reached through MinoltaCameraList, no longer through the local name.
  MinoltaCameraList = std::move(list);  // stored only when whole
}

// Offers the Minolta table under the same parameters as the other makers' table functions, so a
// caller can treat them alike. The HTML text goes into the string passed as sHtml.
void MakeMinoltaCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // Slot and fill function must belong to the same maker. With another maker's fill function the
  // call would still compile, but running it would fill that maker's slot and leave
  // MinoltaCameraList as it was.
  MakeCameraTableHtml(MinoltaCameraList, FillMinoltaCameraList, Filter, sHtml);
}
