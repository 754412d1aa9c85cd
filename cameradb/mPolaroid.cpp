// The Polaroid camera list: 69 rows, many of them with the makes "WWL" or "TCG".

#include <string>
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// Cells no file of the camera has shown stay "", which the fill pads to blanks.
// model and make: as the camera writes them ("PDC 3150" under "WWL", "PDC2150" under "TCG");
//   header: the first bytes the type's identification fixes.
// type label: "Polaroid-" and the type number; blank for type 0.
// type 0: maker size "0" and blank header cells.
// sort folder: "Genoeg-Polaroid" on the 15 flagged keys, else 15 blanks.
constexpr tCameraColumns kPolaroidColumns{
    .Key{31}, .Make{32}, .Model{26}, .TypeLabel{12}, .ExifVersion{9}, .ByteOrder{5},
    .MakerSize{7}, .HeaderText{21}, .HeaderHex{62}, .Mpix{10}, .Date{7}, .Folder{15}};

// clang-format off
constexpr tCameraRow kPolaroidRows[] = {
    {0, "Polaroid-3MP-Digital-Camera", "Polaroid", "3MP Digital Camera", "", "0220", "II", "      0", "", "", "  1,3Mpix", "2005:09", ""},
    {0, "Polaroid-503", "WWL", "503", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-5MP-Digital-Camera", "Polaroid", "5MP Digital Camera", "", "", "", "      0", "", "", "", "", ""},
    {20, "Polaroid-6M-Digital-Camera", "Polaroid", "6M Digital Camera", "Polaroid-20", "", "", "", ".V", "0a 56 ..", "", "", ""},
    {10, "Polaroid-7M-CCD-CAMERA", "Polaroid", "7M CCD CAMERA", "Polaroid-10", "", "II", "", "....................", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ..", "", "", ""},
    {20, "Polaroid-7MP-Digital-Camera", "Polaroid", "7MP Digital Camera", "Polaroid-20", "", "", "", ".V", "0a 56 ..", "", "", ""},
    {0, "Polaroid-7MP-DSC", "Polaroid", "7MP DSC", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-A310", "Polaroid", "A310", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-A500C", "Polaroid", "A500C", "", "", "", "      0", "", "", "", "", ""},
    {3, "Polaroid-Digital-Cam", "WWL", "Digital Cam", "Polaroid-3", "", "", "", "", "", "", "", ""},
    {20, "Polaroid-DigitalCAM", "PLA100Z", "DigitalCAM", "Polaroid-20", "", "", "", ".V", "0a 56 ..", "", "", ""},
    {10, "Polaroid-DZIGN-1-0", "Polaroid", "DZIGN 1-0", "Polaroid-10", "", "II", "", "....................", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ..", "", "", ""},
    {24, "Polaroid-i531", "Polaroid", "i531", "Polaroid-24", "0220", "II MM", "   3044", "VQDbgMakerNote.VQDbg",
     "56 51 44 62 67 4d 61 6b 65 72 4e 6f 74 65 00 56 51 44 62 67 ..", "  4,9Mpix", "2007:05", "Genoeg-Polaroid"},
    {21, "Polaroid-i532", "Polaroid", "i532", "Polaroid-21", "", "", "", " BARCODE:", "20 42 41 52 43 4f 44 45 3a ..", "", "", "Genoeg-Polaroid"},
    {24, "Polaroid-i533", "Polaroid", "i533", "Polaroid-24", "", "", "", "VQ", "56 51 ..", "", "", "Genoeg-Polaroid"},
    {24, "Polaroid-i630", "Polaroid", "i630", "Polaroid-24", "", "", "", "VQ", "56 51 ..", "", "", ""},
    {22, "Polaroid-i633", "Digital Camera", "6MP-9FW", "Polaroid-22", "", "", "", "6360", "36 33 36 30 ..", "", "", ""},
    {24, "Polaroid-i639", "Polaroid", "i639", "Polaroid-24", "", "", "", "VQ", "56 51 ..", "", "", ""},
    {24, "Polaroid-i733", "Polaroid", "i733", "Polaroid-24", "", "", "", "VQ", "56 51 ..", "", "", "Genoeg-Polaroid"},
    {25, "Polaroid-i737", "Polaroid", "i737", "Polaroid-25", "", "", "", ".P:", "0a 50 3a ..", "", "", ""},
    {20, "Polaroid-i830-DSD", "Polaroid", "i830 DSD", "Polaroid-20", "", "", "", ".V", "0a 56 ..", "", "", ""},
    {21, "Polaroid-i832", "Polaroid", "i832", "Polaroid-21", "", "", "", " BARCODE:", "20 42 41 52 43 4f 44 45 3a ..", "", "", "Genoeg-Polaroid"},
    {24, "Polaroid-i834", "Polaroid", "i834", "Polaroid-24", "", "", "", "VQ", "56 51 ..", "", "", "Genoeg-Polaroid"},
    {99, "Polaroid-i835", "Polaroid", "Speed star i835", "Polaroid-99", "", "", "", ".....................", "", "", "", ""},
    {24, "Polaroid-i1032", "Polaroid", "Polaroid i1032", "Polaroid-24", "", "", "", "VQ", "56 51 ..", "", "", "Genoeg-Polaroid"},
    {10, "Polaroid-ION230", "WWL", "ION230", "Polaroid-10", "0210", "II", "", "....................", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ..", "", "", "Genoeg-Polaroid"},
    {0, "Polaroid-ION300", "WWL", "ION300", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-izone300", "made by Polaroid", "izone300", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-izone310", "made by Polaroid", "izone310", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-izone550", "made by Polaroid", "izone550", "", "", "", "      0", "", "", "", "", "Genoeg-Polaroid"},
    {30, "Polaroid-m536", "Polaroid", "m536", "Polaroid-30", "", "", "", "....", "ff d8 ff db ..", "", "", ""},
    {0, "Polaroid-MISS", "made by Polaroid", "MISS", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-Model-a500", "Polaroid", "Model a500", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-Model-a500", "Polaroid", "Model a500#", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-MovixII", "Polaroid", "MovixII", "", "", "", "      0", "", "", "", "", ""},
    {3, "Polaroid-My-Digital-Cam", "WWL", "My Digital Cam", "Polaroid-3", "", "", "", "", "", "", "", ""},
    {0, "Polaroid-P4055", "Polaroid", "P4055", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-P5055", "Polaroid", "P5055", "", "", "", "      0", "", "", "", "", ""},
    {12, "Polaroid-PDC1050", "Polaroid PDC 1050", "", "Polaroid-12", "0210", "II", "     16", "................", "12 ..", "  0,0Mpix", "2002:01", ""},
    {0, "Polaroid-PDC1070", "WWL", "PDC1070", "", "", "", "      0", "", "", "", "", ""},
    {10, "Polaroid-PDC1075", "WWL", "PDC1075", "Polaroid-10", "", "II", "", "....................", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ..", "", "", ""},
    {0, "Polaroid-PDC1300", "POLAROID", "PDC1300", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-PDC1320", "POLAROID", "PDC1320", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-PDC2050", "WWL", "PDC2050", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-PDC2070", "WWL", "PDC2070", "", "", "", "      0", "", "", "", "", "Genoeg-Polaroid"},
    {3, "Polaroid-PDC2150", "TCG", "PDC2150", "Polaroid-3", "", "", "", "", "", "", "", ""},
    {0, "Polaroid-PDC2300Z", "WWL", "PDC2300Z", "", "", "", "      0", "", "", "", "", "Genoeg-Polaroid"},
    {1, "Polaroid-PDC2350", "WWL", "PDC2350", "Polaroid-1", "", "", "", "WWL.", "57 57 4c 00 ..", "", "", ""},
    {0, "Polaroid-PDC3030", "WWL", "PDC3030", "", "", "", "      0", "", "", "", "", "Genoeg-Polaroid"},
    {0, "Polaroid-PDC3035", "WWL", "PDC3035", "", "", "", "      0", "", "", "", "", ""},
    {3, "Polaroid-PDC3050", "WWL", "PDC3050", "Polaroid-3", "", "", "", "", "", "", "", ""},
    {0, "Polaroid-PDC3070", "WWL", "PDC3070", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-PDC3077", "WWL", "PDC3077", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-PDC3080", "POLAROID", "PDC 3080", "", "0220", "II MM", "      0", "", "", "", "", ""},
    {0, "Polaroid-PDC3080", "WWL", "PDC3080", "", "0210", "II", "      0", "", "", "", "", ""},
    {3, "Polaroid-PDC3150", "WWL", "PDC 3150", "Polaroid-3", "", "", "", "", "", "", "", "Genoeg-Polaroid"},
    {1, "Polaroid-PDC3350", "Polaroid", "Polaroid PDC3350", "Polaroid-1", "", "", "", "WWL.", "57 57 4c 00 ..", "", "", "Genoeg-Polaroid"},
    {23, "Polaroid-PDC4350", "WWL Corporation", "PDC4350", "Polaroid-23", "", "", "", "Focus:", "46 6f 63 75 73 3a ..", "", "", ""},
    {0, "Polaroid-PDC4355", "WWL Corporation", "PDC4355", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-PDC5070", "WWL .,LTD", "PDC5070", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-PDC5070-CMOS", "WWL .,LTD", "PDC5070 CMOS", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-PDC5080", "POLAROID", "PDC5080", "", "", "", "      0", "", "", "", "", ""},
    {11, "Polaroid-PDC5350", "POLAROID", "PDC 5350", "Polaroid-11", "", "II", "", "........", "00 00 00 00 00 00 00 00 ..", "", "", ""},
    {11, "Polaroid-PDC5350", "POLAROID", "PDC 5350", "Polaroid-11", "", "II", "", "........", "00 00 00 00 00 00 00 00 ..", "", "", ""},
    {0, "Polaroid-PDC5355", "POLAROID", "PDC5355", "", "", "", "      0", "", "", "", "", ""},
    {10, "Polaroid-Slice-1-0", "Polaroid", "Slice 1-0", "Polaroid-10", "", "II", "", "....................", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ..", "", "", ""},
    {0, "Polaroid-Tinio", "Polaroid", "Tinio", "", "", "", "      0", "", "", "", "", ""},
    {0, "Polaroid-Vista", "Polaroid", "Vista", "", "", "", "      0", "", "", "", "", ""},
    {2, "Polaroid-x530", "Polaroid", "x530", "Polaroid-2", "", "", "", "FOVEON..", "46 4f 56 45 4f 4e 00 00 ..", "", "", "Genoeg-Polaroid"},
};
// clang-format on

}  // namespace

// Builds the Polaroid list and leaves it in PolaroidCameraList. The keys all start with
// "Polaroid-", but make and model often do not lead back to them: "Polaroid-i633" stands for the
// make "Digital Camera" with the model "6MP-9FW", and "Polaroid-PDC1050" has the whole name in the
// make cell and an empty model. The key therefore has to be looked up in these rows and cannot be
// put together from the two texts.
void FillPolaroidCameraList() {
  // Only the slot decides whether there is work to do. After a successful run this returns at once
  // and the stored list stays as it is, including anything done to it since. After a run that
  // ended in an exception the slot is still empty, so the next call goes through all the steps
  // again.
  if (PolaroidCameraList) return;  // built once
  // The list name has to agree with the start of the keys, not with the makes, which vary even in
  // their capitals: "Polaroid", "POLAROID" and "made by Polaroid" all occur, and they are
  // different strings in an exact comparison. Keys may repeat here too. "Polaroid-PDC3080" stands
  // once for "POLAROID" with "PDC 3080" and once for "WWL" with "PDC3080", so changing one of
  // these texts to match the other would lose a spelling that tells the rows apart.
  auto list = NewCameraList("Polaroid", kCameraLayoutFull);
  // The leading number of a row has a meaning only within its maker. Type 20 goes with a header
  // shown as ".V" here but with "IIII.." in the Pentax rows, so a type must not be compared across
  // lists without the maker. The number and the label are both typed by hand and have to stay in
  // step, 24 with "Polaroid-24". Dates are year and month only, "2007:05", which fills the 7
  // places of that column, and the header bytes of "Polaroid-i531" fill all 62 of theirs.
  AddCameraRows(*list, kPolaroidRows, kPolaroidColumns);
  // Passes the finished list to the shared slot without copying its rows. Until this line the rows
  // are reachable only through the local name, so code that looks at the slot while they are being
  // added still finds it empty and cannot take a partial list for the full one.
  PolaroidCameraList = std::move(list);  // stored only when whole
}

// Callers do not have to run FillPolaroidCameraList first, since this function passes it on
// together with the slot. The string belongs to the caller and is changed in place. There is no
// return value and no catch, so a failure in building the list or the table shows itself only as
// an exception that passes through here.
void MakePolaroidCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // The fill function is named without brackets, so it is handed over and not run at this point.
  // MakeCameraTableHtml decides when to call it, and the early return inside the fill makes an
  // extra call harmless once the list is stored.
  MakeCameraTableHtml(PolaroidCameraList, FillPolaroidCameraList, Filter, sHtml);
}
