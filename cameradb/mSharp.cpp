// Sharp camera list.
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// the first row is empty but for its date; make "SHARP"; model: the key without "Sharp-";
// type label: "Sharp-" and the type number in two digits, blank for 0; maker size "0" for
// type 0; sort folder per camera; date "----:-----" where none was recorded; header "FUJIFILM"
// for type 10; the other cells: recorded values only, else blank.
constexpr tCameraColumns kSharpColumns{.Key{18}, .Make{7}, .Model{16}, .TypeLabel{12},
    .ExifVersion{8}, .ByteOrder{5}, .MakerSize{6}, .HeaderText{21}, .HeaderHex{63}, .Mpix{9},
    .Date{10}, .Folder{12}};
// Maker size is text, so it can hold a range: the two Sharp-VN-EZ5 rows differ only in "6-64" and
// "6-68". A closing ".." in the header bytes says that more follow. Sharp-VL-Z3 has size 6 and
// lists six bytes without it, while Sharp-VL-MR1 has size 50 and lists twenty bytes and "..". The
// text cell has one character for each listed byte, with a dot for an unprintable one, so the
// twenty bytes of Sharp-VL-MR1 read as "FUJIFILM" and twelve dots. A changed header must be
// changed in both cells.
constexpr tCameraRow kSharpRows[] = {
    {0, "", "", "", "", "", "", "", "", "", "", "----:-----", ""},
    {0, "Sharp-705SH", "SHARP", "705SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-810SH", "SHARP", "810SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-811SH", "SHARP", "811SH", "", "0220", "II", "    0", "", "", " 1,9Mpix", "2006:oct--", "Genoeg-Sharp"},
    {0, "Sharp-812SH", "SHARP", "812SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-812SHs", "SHARP", "812SHs", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-814SH", "SHARP", "814SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-815SH", "SHARP", "815SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-816SH", "SHARP", "816SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-820SH", "SHARP", "820SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-821SH", "SHARP", "821SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-822SH", "SHARP", "822SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-823SH", "SHARP", "823SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-824SH", "SHARP", "824SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-825SH", "SHARP", "825SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-830SH", "SHARP", "830SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-831SH", "SHARP", "831SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-880SH", "SHARP", "880SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-904SH", "SHARP", "904SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-905SH", "SHARP", "905SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-910SH", "SHARP", "910SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-911SH", "SHARP", "911SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-912SH", "SHARP", "912SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-913SH", "SHARP", "913SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-920SH", "SHARP", "920SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-921SH", "SHARP", "921SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-922SH", "SHARP", "922SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-923SH", "SHARP", "923SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-930SH", "SHARP", "930SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-931SH", "SHARP", "931SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-932SH", "SHARP", "932SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-933SH", "SHARP", "933SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-934SH", "SHARP", "934SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-DM001SH", "SHARP", "DM001SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-DM002SH", "SHARP", "DM002SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-J-SH010", "SHARP", "J-SH010", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-J-SH09", "SHARP", "J-SH09", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-J-SH51", "SHARP", "J-SH51", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-J-SH52", "SHARP", "J-SH52", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-J-SH53", "SHARP", "J-SH53", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-SX313", "SHARP", "SX313", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-SX633", "SHARP", "SX633", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-SX813", "SHARP", "SX813", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-SX833", "SHARP", "SX833", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-SX862", "SHARP", "SX862", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-TM150", "SHARP", "TM150", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-TM200", "SHARP", "TM200", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-V301SH", "SHARP", "V301SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-V401SH", "SHARP", "V401SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-V403SH", "SHARP", "V403SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-V601SH", "SHARP", "V601SH", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-V703SH", "SHARP", "V703SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-V703SHf", "SHARP", "V703SHf", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-V801SH", "SHARP", "V801SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-V802SH", "SHARP", "V802SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-V804SH", "SHARP", "V804SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-V902SH", "SHARP", "V902SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-V903SH", "SHARP", "V903SH", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {2, "Sharp-VE-CG30", "SHARP", "VE-CG30", "Sharp-02", "", "", "", "", "", "", "----:-----", "Genoeg-Sharp"},
    {2, "Sharp-VE-CG40", "SHARP", "VE-CG40", "Sharp-02", "", "", "", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-VL-AD260", "SHARP", "VL-AD260", "", "", "", "    0", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-AX1", "SHARP", "VL-AX1", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {2, "Sharp-VL-DD10", "SHARP", "VL-DD10", "Sharp-02", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-FD3", "SHARP", "VL-FD3", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-MC500", "SHARP", "VL-MC500", "Sharp-01", "", "", "", "", "", "", "----:-----", "Genoeg-Sharp"},
    {1, "Sharp-VL-MC500", "SHARP", "VL-MC500", "Sharp-01", "", "", "", "", "", "", "----:-----", "Genoeg-Sharp"},
    {1, "Sharp-VL-ME100", "SHARP", "VL-ME100", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-ME100", "SHARP", "VL-ME100", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-MG10", "SHARP", "VL-MG10", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-MG10", "SHARP", "VL-MG10", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {10, "Sharp-VL-MR1", "SHARP", "VL-MR1", "Sharp-10", "0220", "II", "   50", "FUJIFILM............", "46 55 4a 49 46 49 4c 4d 0c 00 00 00 02 00 00 00 07 00 04 00 ..", " 0,1Mpix", "2004:dec--", ""},
    {0, "Sharp-VL-MS1", "SHARP", "VL-MS1", "", "", "", "    0", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-MX1", "SHARP", "VL-MX1", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-NZ10", "SHARP", "VL-NZ10", "Sharp-01", "", "", "", "", "", "", "----:-----", "Genoeg-Sharp"},
    {1, "Sharp-VL-NZ100", "SHARP", "VL-NZ100", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-NZ105", "SHARP", "VL-NZ105", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-NZ150", "SHARP", "VL-NZ150", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-NZ50", "SHARP", "VL-NZ50", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-NZ8", "SHARP", "VL-NZ8", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-NZ80", "SHARP", "VL-NZ80", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {0, "Sharp-VL-PD7", "SHARP", "VL-PD7", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-VL-WD255", "SHARP", "VL-WD255", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-VL-WD450", "SHARP", "VL-WD450", "", "", "", "    0", "", "", "", "----:-----", ""},
    {10, "Sharp-VL-WD650", "SHARP", "VL-WD650", "Sharp-10", "", "", "", "FUJIFILM", "46 55 4a 49 46 49 4c 4d ..", "", "----:-----", ""},
    {1, "Sharp-VL-Z3", "SHARP", "VL-Z3", "Sharp-01", "0220", "II", "    6", "......", "00 02 00 00 00 00", " 0,3Mpix", "2003:oct--", "Genoeg-Sharp"},
    {1, "Sharp-VL-Z301", "SHARP", "VL-Z301", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-Z5", "SHARP", "VL-Z5", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-Z7", "SHARP", "VL-Z7", "Sharp-01", "", "", "", "", "", "", "----:-----", "Genoeg-Sharp"},
    {1, "Sharp-VL-Z7", "SHARP", "VL-Z7", "Sharp-01", "", "", "", "", "", "", "----:-----", "Genoeg-Sharp"},
    {1, "Sharp-VL-Z8", "SHARP", "VL-Z8", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-Z800", "SHARP", "VL-Z800", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-Z950", "SHARP", "VL-Z950", "Sharp-01", "", "", "", "", "", "", "----:-----", "Genoeg-Sharp"},
    {1, "Sharp-VL-Z950", "SHARP", "VL-Z950", "Sharp-01", "", "", "", "", "", "", "----:-----", "Genoeg-Sharp"},
    {1, "Sharp-VL-Z961", "SHARP", "VL-Z961", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {1, "Sharp-VL-ZY900", "SHARP", "VL-ZY900", "Sharp-01", "", "", "", "", "", "", "----:-----", ""},
    {0, "Sharp-VN-EZ1", "SHARP", "VN-EZ1", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {3, "Sharp-VN-EZ5", "SHARP", "VN-EZ5", "Sharp-03", "", "", " 6-64", "", "", "", "----:-----", "Genoeg-Sharp"},
    {3, "Sharp-VN-EZ5", "SHARP", "VN-EZ5", "Sharp-03", "", "", " 6-68", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-W-ZERO3", "SHARP", "W-ZERO3", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-WX-T71", "SHARP", "WX-T71", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-WX-T825", "SHARP", "WX-T825", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-WX-T91", "SHARP", "WX-T91", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
    {0, "Sharp-WX-T92", "SHARP", "WX-T92", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-WX-T923", "SHARP", "WX-T923", "", "", "", "    0", "", "", "", "----:-----", ""},
    {0, "Sharp-WX-T930", "SHARP", "WX-T930", "", "", "", "    0", "", "", "", "----:-----", "Genoeg-Sharp"},
};

}  // namespace

// Builds the Sharp list once and leaves it in SharpCameraList for later readers. The function
// takes no arguments and depends on nothing but the slot and the constants above, so it can be
// passed as a plain function to the shared table writer. Code that reads the slot directly has to
// call this first, since the slot tests as empty until a call has run to its end. An exception
// from a step below passes through to the caller, because nothing is caught here.
void FillSharpCameraList() {
  // A set slot is taken as a complete list; the rows in it are not counted or compared with
  // kSharpRows. That holds because this function stores the list only after the last row is in.
  // Any other code that sets SharpCameraList has to keep the same rule, or this test would skip
  // the build and leave the table short.
  if (SharpCameraList) return;  // built once
  // Layout and rows have to agree: the full layout goes with rows that carry make, byte order,
  // maker size, header bytes and folder, which the short Sanyo row does not have. The name is
  // spelled as in the keys, "Sharp", and not as in the make cells, "SHARP". The list stays private
  // to this call until the last line, so other code cannot come upon it half filled through the
  // slot.
  auto list = NewCameraList("Sharp", kCameraLayoutFull);
  // The rows passed in hold repeated keys. VL-MC500, VL-ME100, VL-MG10, VL-Z7 and VL-Z950 each
  // stand twice with the same cells, and VN-EZ5 twice with different maker sizes. The first row
  // has an empty key and type 0. Code that looks for a camera by key must therefore be ready for
  // two matches and for a row without a key. The widths are Sharp's own: maker size is 6 wide here
  // but 8 for Ricoh and Rim, and its texts are two characters shorter to suit.
  AddCameraRows(*list, kSharpRows, kSharpColumns);  // may throw: slot stays empty
  // Traced over two calls: the first finds the slot empty, builds the list and stores it here; the
  // second returns at the test. If the first call throws while adding rows, this line is not
  // reached, and the second call starts again with a new list. Rows from the broken attempt are
  // then not in the slot, so the retry does not add them a second time.
  SharpCameraList = std::move(list);  // stored only when whole
}

// Gives the Sharp table for Filter through sHtml. Filter is the plain type number, not the label,
// which pads it to two digits: the rows labelled Sharp-01 have type 1, and VL-MR1 and VL-WD650,
// labelled Sharp-10, have type 10. When a row gets another type, its number and its label must be
// changed together, because nothing here derives one from the other.
void MakeSharpCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // All three full tables go through this one call and differ only in the slot and filler they
  // name. A copy made for another make has to change both names: if only the slot were changed,
  // FillSharpCameraList would fill the Sharp list and leave the new slot empty. Filter and sHtml
  // are handed on as they came, with no check or change here.
  MakeCameraTableHtml(SharpCameraList, FillSharpCameraList, Filter, sHtml);
}
