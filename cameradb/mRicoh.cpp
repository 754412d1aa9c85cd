// Ricoh camera list.
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// type label: "Ricoh-" and the type number, for types 1 and 3 with the variant letter of
// the camera ("3b" unless another is known), blank for 0; maker size "0" for type 0; sort
// folder per camera; make "RICOH" ("Caplio" for the RR330, "Ricoh" for the program and the film camera);
// model as the camera writes it ("Caplio RR1", "GR DIGITAL 2", "RDC-5300"); header: the
// bytes the type is told by ("Ricoh" for 3b, 16 for 20, ten zeros for 30); the other
// cells: recorded values only, else blank.
constexpr tCameraColumns kRicohColumns{.Key{31}, .Make{7}, .Model{37}, .TypeLabel{9},
    .ExifVersion{6}, .ByteOrder{3}, .MakerSize{8}, .HeaderText{21}, .HeaderHex{63}, .Mpix{9},
    .Date{10}, .Folder{12}};
// A row is the type number and then twelve texts, in the same order as the twelve widths above.
// The text cells are told apart by position alone, so an unknown value must stay as an empty
// string, or the cells after it move one column to the left. The longest texts just fit: the
// folder "Genoeg-Ricoh" takes all 12 of its width, and twenty header bytes with their spaces and
// the closing ".." take 62 of 63. A key is not unique: Ricoh-Caplio-RR30 stands twice, as 3a with
// maker size 788 and as 3b with 520.
constexpr tCameraRow kRicohRows[] = {
    {3, "Ricoh-Caplio-300G", "RICOH", "Caplio 300G", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-400G-wide", "RICOH", "Caplio 400G wide", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-Caplio-500G-wide", "RICOH", "Caplio 500G wide", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-500SE", "RICOH", "Caplio 500SE", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-G3-modelM", "RICOH", "Caplio G3 modelM", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-G3-modelS", "RICOH", "Caplio G3 modelS", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-Caplio-G4", "RICOH", "Caplio G4", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-Caplio-G4-wide", "RICOH", "Caplio G4 wide", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-GX", "RICOH", "Caplio GX", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-GX100", "RICOH", "Caplio GX100", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-GX8", "RICOH", "Caplio GX8", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-Pro-G3", "RICOH", "Caplio Pro G3", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-Caplio-R1", "RICOH", "Caplio R1", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-R1S", "RICOH", "Caplio R1S", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-Caplio-R1V", "RICOH", "Caplio R1V", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-Caplio-R2", "RICOH", "Caplio R2", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-Caplio-R2S", "RICOH", "Caplio R2S", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-Caplio-R3", "RICOH", "Caplio R3", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-R30", "RICOH", "Caplio R30", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-R4", "RICOH", "Caplio R4", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-Caplio-R40", "RICOH", "Caplio R40", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-Caplio-R5", "RICOH", "Caplio R5", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-R6", "RICOH", "Caplio R6", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-R7", "RICOH", "Caplio R7", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-RR1", "RICOH", "Caplio RR1", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {20, "Ricoh-Caplio-RR10", "RICOH", "Caplio RR10", "Ricoh-20", "", "", "", ".", "16 ..", "", "", ""},
    {1, "Ricoh-Caplio-RR120", "RICOH", "Caplio RR120", "Ricoh-1a", "", "", "", "", "", "", "", "Genoeg-Ricoh"},
    {0, "Ricoh-Caplio-RR211", "RICOH", "Caplio RR211", "", "", "", "      0", "", "", "", "", ""},
    {0, "Ricoh-Caplio-RR230", "RICOH", "Caplio RR230", "", "", "", "      0", "", "", "", "", ""},
    {3, "Ricoh-Caplio-RR30", "RICOH", "Caplio RR30", "Ricoh-3a", "", "MM", "    788", "mnrt....Ricoh.......",
     "6d 6e 72 74 00 00 02 08 52 69 63 6f 68 00 00 00 00 09 00 01 ..", " 3,1Mpix", "2002:07:--", ""},
    {3, "Ricoh-Caplio-RR30", "RICOH", "Caplio RR30", "Ricoh-3b", "0220", "MM", "    520", "Ricoh.............Rd",
     "52 69 63 6f 68 00 00 00 00 09 00 01 00 02 00 00 00 04 52 64 ..", " 3,1Mpix", "2002:07:--", "Genoeg-Ricoh"},
    {0, "Ricoh-Caplio-RR330", "Caplio", "RR330", "", "", "", "      0", "", "", "", "", ""},
    {1, "Ricoh-Caplio-RR430", "RICOH", "Caplio RR430", "Ricoh-1b", "", "", "", "", "", "", "", "Genoeg-Ricoh"},
    {1, "Ricoh-Caplio-RR530", "RICOH", "Caplio RR530", "Ricoh-1b", "", "", "", "", "", "", "", "Genoeg-Ricoh"},
    {1, "Ricoh-Caplio-RR630", "RICOH", "Caplio RR630", "Ricoh-1b", "", "", "", "", "", "", "", ""},
    {12, "Ricoh-Caplio-RR750", "RICOH", "Caplio RR750", "Ricoh-12", "", "", "", "", "", "", "", ""},
    {1, "Ricoh-Caplio-RR770", "RICOH", "Caplio RR770", "Ricoh-1b", "", "", "", "", "", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-RX", "RICOH", "Caplio RX", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-Caplio-RZ1", "RICOH", "Caplio RZ1", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-CX1", "RICOH", "CX1", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-CX2", "RICOH", "CX2", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-CX3", "RICOH", "CX3", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-CX4", "RICOH", "CX4", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-CX5", "RICOH", "CX5", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-CX6", "RICOH", "CX6", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {11, "Ricoh-DC-3", "RICOH", "DC-3", "Ricoh-11", "", "", "", "", "", "", "", ""},
    {11, "Ricoh-DC-3Z", "RICOH", "DC-3Z", "Ricoh-11", "", "", "", "", "", "", "", ""},
    {11, "Ricoh-DC-4", "RICOH", "DC-4", "Ricoh-11", "", "", "", "", "", "", "", ""},
    {11, "Ricoh-DC-4T", "RICOH", "DC-4T", "Ricoh-11", "", "", "", "", "", "", "", ""},
    {11, "Ricoh-DC-4U", "RICOH", "DC-4U", "Ricoh-11", "", "", "", "", "", "", "", ""},
    {3, "Ricoh-G3", "RICOH", "G3", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-G600", "RICOH", "G600", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-G700", "RICOH", "G700", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-G700-SE", "RICOH", "G700 SE", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-GR-Digital", "RICOH", "GR Digital", "Ricoh-3b", "0221", "MM", "  16670", "Ricoh.............Rd",
     "52 69 63 6f 68 00 00 00 00 09 00 01 00 02 00 00 00 04 52 64 ..", " 8,0Mpix", "2005:02:--", "Genoeg-Ricoh"},
    {3, "Ricoh-GR-DIGITAL-2", "RICOH", "GR DIGITAL 2", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-GR-DIGITAL-3", "RICOH", "GR DIGITAL 3", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-GR-DIGITAL-4", "RICOH", "GR DIGITAL 4", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-GX200", "RICOH", "GX200", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-GXR", "RICOH", "GXR", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-GXR-A12", "RICOH", "GXR A12", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-GXR-A16", "RICOH", "GXR A16", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-GXR-MOUNT-A12", "RICOH", "GXR MOUNT A12", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {0, "Ricoh-GXR-MOUNT-A12-RICOH-GR", "RICOH", "GXR MOUNT A12 RICOH GR", "", "", "", "      0", "", "", "", "", "Genoeg-Ricoh"},
    {0, "Ricoh-GXR-MOUNT-A12-VL-HELIAR", "RICOH", "GXR MOUNT A12 VL HELIAR", "", "", "", "      0", "", "", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-GXR-MOUNT-A12-VL-NOKTON", "RICOH", "GXR MOUNT A12 VL NOKTON", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {0, "Ricoh-GXR-MOUNT-A12-VL-NOKTON", "RICOH", "GXR MOUNT A12 VL-NOKTON", "", "", "", "      0", "", "", "", "", ""},
    {3, "Ricoh-GXR-P10", "RICOH", "GXR P10", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-GXR-S10", "RICOH", "GXR S10", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", ""},
    {3, "Ricoh-PX", "RICOH", "PX", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-R10", "RICOH", "R10", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {1, "Ricoh-R50", "RICOH", "R50", "Ricoh-1c", "", "", "", "", "", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-R8", "RICOH", "R8", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {11, "Ricoh-RDC-200G", "RICOH", "RDC-200G", "Ricoh-11", "", "", "", "", "", "", "", ""},
    {11, "Ricoh-RDC-5000", "RICOH", "RDC-5000", "Ricoh-11", "0210", "MM", "    112", "Rv0013;Sf6883;Rg8F;B",
     "52 76 30 30 31 33 3b 53 66 36 38 38 33 3b 52 67 38 46 3b 42 ..", " 2,2Mpix", "1999:01:--", "Genoeg-Ricoh"},
    {11, "Ricoh-RDC-5300", "RICOH", "RDC-5300", "Ricoh-11", "", "", "", "", "", "", "", "Genoeg-Ricoh"},
    {30, "Ricoh-RDC-6000", "RICOH", "RDC-6000", "Ricoh-30", "", "", "", "..........", "00 00 00 00 00 00 00 00 00 00 ..", "", "", ""},
    {11, "Ricoh-RDC-7", "RICOH", "RDC-7", "Ricoh-11", "", "", "", "", "", "", "", "Genoeg-Ricoh"},
    {3, "Ricoh-RDC-7S", "RICOH", "RDC-7S", "Ricoh-3c", "", "", "", "", "", "", "", ""},
    {3, "Ricoh-RDC-i500", "RICOH", "RDC-i500", "Ricoh-3b", "", "", "", "Ricoh", "52 69 63 6f 68 ..", "", "", "Genoeg-Ricoh"},
    {11, "Ricoh-RDC-i700", "RICOH", "RDC-i700", "Ricoh-11", "", "", "", "", "", "", "", ""},
    {99, "Ricoh-RDXIFW32", "Ricoh", "RDXIFW32", "Ricoh-99", "", "", "", "", "", "", "", ""},
    {11, "Ricoh-Sapphire", "RICOH", "Sapphire", "Ricoh-11", "", "", "", "", "", "", "", ""},
    {0, "Ricoh-Singlex-TLS", "Ricoh", "Singlex TLS", "", "", "", "      0", "", "", "", "", ""},
};

}  // namespace

// Builds the shared Ricoh list in three steps: make a new list, add the constant rows, move the
// result into RicohCameraList. It stands outside the unnamed namespace, so code elsewhere can call
// it too, while MakeRicohCameraTableHtml hands it on as an argument. A caller need not know
// whether it has run before, because a repeated call finds the slot set and changes nothing. It
// returns no result, so a failure shows itself only as an exception.
void FillRicohCameraList() {
  // The slot itself is the sign that the work is done; there is no separate flag to keep in step
  // with it. It tests as false until the last line of this function has run. Without this test
  // each call would build another list and put it in place of the one that earlier callers may be
  // using. Should the slot ever be emptied, the next call builds the list again from the same
  // constant rows.
  if (RicohCameraList) return;  // built once
  // The name given here is also the front of each key in the rows, as in "Ricoh-GXR", not the make
  // cell, which mostly reads "RICOH". The full layout belongs with rows of twelve texts; the Sanyo
  // table uses a shorter row and makes no list at all. The new list is held in a local variable
  // for now, so that the shared slot does not show it before its rows are in.
  auto list = NewCameraList("Ricoh", kCameraLayoutFull);
  // The array goes in without a separate count, so a new camera needs only a new row. With upper
  // and lower case taken as equal, the rows run in key order: Ricoh-CX1 follows Ricoh-Caplio-RZ1,
  // where a plain byte sort would put it before the Caplio rows. A new row should keep to that
  // order. In the maker size column "0" and blank differ: "0" goes with type 0, while blank means
  // that a camera of another type has no recorded size.
  AddCameraRows(*list, kRicohRows, kRicohColumns);  // may throw: slot stays empty
  // This has to come after the rows are added. If the slot were set first and adding a row then
  // threw, a partly filled list would stay in the slot, and the test at the top would take it for
  // finished on each later call. The local has given up its list after the move and must not be
  // used again, so nothing may be added below this line through it.
  RicohCameraList = std::move(list);  // stored only when whole
}

// Gives the Ricoh table for Filter through sHtml. The work is left to the writer shared with Rim
// and Sharp, so a change in how such tables look belongs there, and a change in the Ricoh data
// belongs in the rows above. Filter is one number from 0 to 255 and has no room for a variant
// letter: the rows labelled Ricoh-3a, Ricoh-3b and Ricoh-3c all carry type 3, and only the label
// cell tells them apart.
void MakeRicohCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // The filler is named without parentheses, so this line does not run it but passes it along with
  // the slot it fills. The two must be of the same make: another make's filler sets its own slot,
  // and RicohCameraList would still be empty after it had run.
  MakeCameraTableHtml(RicohCameraList, FillRicohCameraList, Filter, sHtml);
}
