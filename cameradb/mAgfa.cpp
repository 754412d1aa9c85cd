// Agfa camera list: Agfa and AgfaPhoto cameras, scanners and a photo lab system.
#include "cameradb/e_camera_list.h"

namespace {

// Column rules. Type label: one label per type number (0 none, 22 "Agfa-2",
// 23 "Agfa-3", 24 "Agfa-4", every other type "Agfa-" and its number). model
// and make: as the camera writes them ("OPTIMA 1338mT" under "AGFAPHOTO",
// "DC-833m" under "AgfaPhoto"); five rows know no model. Header: the first
// bytes the type's identification fixes. Cells no file of the camera has
// shown stay empty.
constexpr tCameraColumns kAgfaColumns{
    .Key{24}, .Make{17}, .Model{20}, .TypeLabel{11}, .ExifVersion{8}, .ByteOrder{4},
    .MakerSize{7}, .HeaderText{21}, .HeaderHex{63}, .Mpix{9}, .Date{7}, .Folder{11}};

// Cells are positional and every one after the number is a string_view, so a swapped pair still
// compiles; the order is type, key, make, model, type label, then the file facts and the folder.
// Row order decides look-ups, because FindByModel takes the first match: "SR841" gives
// Agfa-ePhoto-CL50, not the later Agfa-SR841, and "12M DSC" gives Agfa-compact-100, not
// Agfa-compact-102. The five rows with a blank model can never be found by model and show up only
// in the table. Number and label are separate data: types 2 and 22 both read "Agfa-2", yet a
// filter of 2 selects Agfa-Optima-145 and one of 22 selects Agfa-Optima-147.
constexpr tCameraRow kAgfaRows[] = {
    {99, "Agfa-4Ti", "AgfaPhoto", "4Ti", "Agfa-99", "", "", "", "", "", "", "", ""},
    {99, "Agfa-6MP-DSC", "AgfaPhoto", "6MP DSC", "Agfa-99", "", "", "", "", "", "", "", ""},
    {10, "Agfa-7M-DSC", "AGFAPHOTO", "7M DSC", "Agfa-10", "0220", "II", "2560", "312.423.480.419.435.", "33 31 32 09 34 32 33 09 34 38 30 09 34 31 39 09 34 33 35 09 ..", "0,3Mpix", "2007:07", ""},
    {0, "Agfa-ARCUS-II", "Agfa Gevaert", "ARCUS II", "", "", "", "", "", "", "", "", ""},
    {10, "Agfa-compact-100", "AgfaPhoto", "12M DSC", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-Compact-100", "AgfaPhoto", "Compact 100", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-compact-102", "AgfaPhoto", "12M DSC", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-compact-102", "AgfaPhoto", "Compact 102", "Agfa-10", "", "", "", "", "", "", "", ""},
    {40, "Agfa-d-lab.2-3", "AgfaPhoto GmbH", "d-lab.2/3", "Agfa-40", "0220", "II", "248", "<?xml version=\"1.0\" ",
     "3c 3f 78 6d 6c 20 76 65 72 73 69 6f 6e 3d 22 31 2e 30 22 20 ..", "6,0Mpix", "2005:09", "Genoeg-Agfa"},
    {10, "Agfa-DC-1003", "AgfaPhoto", "DC-1003", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-DC-1030", "AgfaPhoto", "DC-1030", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-DC-1033m", "AgfaPhoto", "DC-1033m", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-DC-1033s", "AgfaPhoto", "DC-1033s", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-DC-2030b", "AgfaPhoto", "DC-2030b", "Agfa-10", "", "", "", "", "", "", "", ""},
    {20, "Agfa-DC-2030m", "AgfaPhoto", "DC-2030m", "Agfa-20", "", "", "", "VQDbg", "56 51 44 62 67 ..", "", "", ""},
    {0, "Agfa-DC-302", "Agfa", "DC-302", "", "", "", "", "", "", "", "", ""},
    {0, "Agfa-DC-500", "AGFA", "DC-500", "", "", "", "", "", "", "", "", ""},
    {30, "Agfa-DC-600uw", "AgfaPhoto", "DC-600uw", "Agfa-30", "", "", "", "....", "ff d8 ff db ..", "", "", ""},
    {10, "Agfa-DC-733s", "AgfaPhoto", "DC-733s", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-DC-833m", "AgfaPhoto", "DC-833m", "Agfa-10", "", "", "", "", "", "", "", "Genoeg-Agfa"},
    {10, "Agfa-DC-833s", "AgfaPhoto", "DC-833s", "Agfa-10", "", "", "", "", "", "", "", ""},
    {0, "Agfa-DuoScan-T1200", "", "DuoScan T1200", "", "", "", "", "", "", "", "", ""},
    {0, "Agfa-ePhoto-307", "", "", "", "", "", "", "", "", "", "", ""},
    {0, "Agfa-ePhoto-780", "", "", "", "", "", "", "", "", "", "", ""},
    {0, "Agfa-ePhoto-CL18", "", "", "", "", "", "", "", "", "", "", ""},
    {0, "Agfa-ePhoto-CL30", "Agfa", "ePhoto CL30", "", "", "", "", "", "", "", "", ""},
    {1, "Agfa-ePhoto-CL30clik", "Agfa", "ePhoto CL30clik", "Agfa-1", "", "", "", "AGFA ...", "41 47 46 41 20 00 01 00 ..", "", "", ""},
    {1, "Agfa-ePhoto-CL50", "Agfa", "SR841", "Agfa-1", "", "", "", "AGFA ...", "41 47 46 41 20 00 01 00 ..", "", "", ""},
    {10, "Agfa-Optima-100", "AGFAPHOTO", "OPTIMA 100", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-Optima-102", "AGFAPHOTO", "OPTIMA 102", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-Optima-103", "AGFAPHOTO", "OPTIMA 103", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-Optima-104", "AGFAPHOTO", "OPTIMA 104", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-Optima-105", "AGFAPHOTO", "OPTIMA 105", "Agfa-10", "", "", "", "", "", "", "", ""},
    {10, "Agfa-Optima-1328m", "AGFAPHOTO", "OPTIMA 1328m", "Agfa-10", "", "", "", "", "", "", "", ""},
    {24, "Agfa-Optima-1338mT", "AGFAPHOTO", "OPTIMA 1338mT", "Agfa-4", "0220", "II", "36864", "ABC.II..............",
     "41 42 43 00 49 49 05 00 01 00 03 00 01 00 00 00 04 00 00 00 ..", "10,0Mpix", "2010:05", ""},
    {5, "Agfa-Optima-1438m", "AGFAPHOTO", "OPTIMA 1438m", "Agfa-5", "", "II", "", "610...", "36 31 30 02 00 00 ..", "", "", ""},
    {2, "Agfa-Optima-145", "AGFAPHOTO", "OPTIMA 145", "Agfa-2", "", "", "", "GENIC...", "47 45 4e 49 43 00 01 00 ..", "", "", ""},
    {22, "Agfa-Optima-147", "AGFAPHOTO", "OPTIMA 147", "Agfa-2", "", "", "", "GENIC...", "47 45 4e 49 43 00 01 00 ..", "", "", ""},
    {24, "Agfa-Optima-2338mT", "AGFAPHOTO", "OPTIMA 2338mT", "Agfa-4", "", "II", "", "ABC.II", "41 42 43 00 49 49 ..", "", "", ""},
    {10, "Agfa-Optima-8328m", "AGFAPHOTO", "OPTIMA 8328m", "Agfa-10", "", "", "", "", "", "", "", ""},
    {23, "Agfa-Selecta-14", "AGFAPHOTO", "Selecta 14", "Agfa-3", "", "", "", "GENIC..", "47 45 4e 49 43 0c 00 ..", "", "", "Genoeg-Agfa"},
    {0, "Agfa-Selecta-16", "Agfa Gevaert", "Selecta 16", "", "", "", "", "", "", "", "", ""},
    {99, "Agfa-sensor-505-D", "AGFA PHOTO", "sensor 505-D", "Agfa-99", "", "", "", "", "", "", "", ""},
    {0, "Agfa-SnapScan-e25", "", "SnapScan e25", "", "", "", "", "", "", "", "", ""},
    {0, "Agfa-SR44", "", "", "", "", "", "", "", "", "", "", ""},
    {0, "Agfa-SR54", "", "", "", "", "", "", "", "", "", "", ""},
    {1, "Agfa-SR841", "Agfa", "SR841", "Agfa-1", "", "", "", "AGFA ...", "41 47 46 41 20 00 01 00 ..", "", "", ""},
};

}  // namespace

// Takes no argument and returns nothing; its whole result is the filled slot. The table routine
// runs it by itself, but code that wants to look up a model must call it first, as the slot is
// null until then. Calling it again costs one test.
void FillAgfaCameraList() {
  // Without this test a second call would replace the list and destroy the old one, leaving
  // dangling any record pointer a caller still holds from FindByModel. After FreeCameraLists the
  // slot is null again, so the next call passes here and rebuilds.
  if (AgfaCameraList) return;
  auto list = NewCameraList("Agfa", kCameraLayoutFull);
  // Widths apply before storage: "II" in a column of 4 is kept as "II  ", and an empty folder as
  // 11 blanks, so a test for an empty string does not detect a missing cell. Key, make and model
  // are trimmed again when stored, so their widths leave no trace in the record.
  AddCameraRows(*list, kAgfaRows, kAgfaColumns);
  // Moving hands over ownership and leaves the local pointer null. Up to here the local owns the
  // list, so an exception while adding rows frees the partial list and the next call starts
  // afresh.
  AgfaCameraList = std::move(list);
}

// Filter is a type number, not a label: 24 gives the two cameras labelled "Agfa-4", while 4
// matches no row and leaves the header row alone; 255 gives the whole list. The old content of
// sHtml is lost, so a caller building a page has to add this text to its own afterwards.
void MakeAgfaCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // Slot and fill routine must belong to the same maker, since the fill reports its result only
  // through that slot.
  MakeCameraTableHtml(AgfaCameraList, FillAgfaCameraList, Filter, sHtml);
}
