// Camera list of the maker unit mJvc: JVC and Victor cameras and camcorders.
#include "cameradb/e_camera_list.h"

namespace {

// Model: the key without "JVC-" or "VICTOR-" (GZ-HD7 writes "GZ_HD7"). Type
// label and identifier: "Jvc-1"/"VER:" for type 1, "Jvc-2"/"JVC" for type 2,
// none for type 0 and for the three rows seen without samples (GZ-HD7,
// GZ-MG255, GZ-MG575, whose other cells hold "?"). Sort folder: "Genoeg-JVC"
// or the empty text. EXIF version, megapixels and date only where known.
constexpr tCameraShortColumns kJvcColumns{
    .Key{20}, .Model{13}, .ExifVersion{10}, .HeaderText{15}, .TypeLabel{8}, .Mpix{5},
    .Date{8}, .Folder{0}};

// clang-format off
constexpr tCameraShortRow kJvcRows[] = {
    {0, "JVC-GC-A55", "GC-A55", "", "", "", "", "", ""},
    {0, "JVC-GC-A70", "GC-A70", "", "", "", "", "", "Genoeg-JVC"},
    {1, "JVC-GC-QX3", "GC-QX3", "", "VER:", "Jvc-1", "", "", ""},
    {1, "JVC-GC-QX5", "GC-QX5", "", "VER:", "Jvc-1", "", "", ""},
    {0, "JVC-GC-S5", "GC-S5", "", "", "", "", "", ""},
    {1, "JVC-GC-X1E", "GC-X1E", "", "VER:", "Jvc-1", "", "", ""},
    {1, "JVC-GC-X3E", "GC-X3E", "", "VER:", "Jvc-1", "", "", ""},
    {2, "JVC-GR-D60", "GR-D60", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D70", "GR-D70", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D71", "GR-D71", "0220", "JVC", "Jvc-2", "  .8", "2045-apr", ""},
    {2, "JVC-GR-D72", "GR-D72", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D73", "GR-D73", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D74", "GR-D74", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D90", "GR-D90", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D91", "GR-D91", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D93", "GR-D93", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D94", "GR-D94", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D200", "GR-D200", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D201", "GR-D201", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D230", "GR-D230", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D270", "GR-D270", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D290", "GR-D290", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D295", "GR-D295", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D360", "GR-D360", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D366", "GR-D366", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D370", "GR-D370", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-D650", "GR-D650", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DF460", "GR-DF460", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DF470", "GR-DF470", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DF550", "GR-DF550", "", "JVC", "Jvc-2", "", "", ""},
    {1, "JVC-GR-DV***", "GR-DV***", "", "VER:", "Jvc-1", "", "", ""},
    {2, "JVC-GR-DV500", "GR-DV500", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DV700", "GR-DV700", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DV800", "GR-DV800", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DV900", "GR-DV900", "", "JVC", "Jvc-2", "", "", ""},
    {1, "JVC-GR-DV1800", "GR-DV1800", "", "VER:", "Jvc-1", "", "", ""},
    {1, "JVC-GR-DV2000", "GR-DV2000", "", "VER:", "Jvc-1", "", "", ""},
    {2, "JVC-GR-DV3000", "GR-DV3000", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DV4000", "GR-DV4000", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DV5000", "GR-DV5000", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL1020", "GR-DVL1020", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL1170", "GR-DVL1170", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL365", "GR-DVL365", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL367", "GR-DVL367", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL520", "GR-DVL520", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL522", "GR-DVL522", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL525", "GR-DVL525", "", "JVC", "Jvc-2", "", "", ""},
    {1, "JVC-GR-DVL700", "GR-DVL700", "", "VER:", "Jvc-1", "", "", ""},
    {2, "JVC-GR-DVL720", "GR-DVL720", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL722", "GR-DVL722", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL725", "GR-DVL725", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL765", "GR-DVL765", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL767", "GR-DVL767", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL820", "GR-DVL820", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL920", "GR-DVL920", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL925", "GR-DVL925", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVL970", "GR-DVL970", "", "JVC", "Jvc-2", "", "", ""},
    {1, "JVC-GR-DVL9700", "GR-DVL9700", "", "VER:", "Jvc-1", "", "", ""},
    {1, "JVC-GR-DVL9800", "GR-DVL9800", "", "VER:", "Jvc-1", "", "", ""},
    {1, "JVC-GR-DVM75", "GR-DVM75", "", "VER:", "Jvc-1", "", "", ""},
    {2, "JVC-GR-DVM76", "GR-DVM76", "", "JVC", "Jvc-2", "", "", ""},
    {1, "JVC-GR-DVM90", "GR-DVM90", "", "VER:", "Jvc-1", "", "", ""},
    {2, "JVC-GR-DVM96", "GR-DVM96", "", "JVC", "Jvc-2", "", "", ""},
    {1, "JVC-GR-DVP1", "GR-DVP1", "", "VER:", "Jvc-1", "", "", ""},
    {1, "JVC-GR-DVP3", "GR-DVP3", "", "VER:", "Jvc-1", "", "", ""},
    {2, "JVC-GR-DVP5", "GR-DVP5", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVP7", "GR-DVP7", "", "JVC", "Jvc-2", " 1.2", "2003-jun", ""},
    {2, "JVC-GR-DVP9", "GR-DVP9", "", "JVC", "Jvc-2", "", "", ""},
    {1, "JVC-GR-DVX77", "GR-DVX77", "", "VER:", "Jvc-1", "", "", ""},
    {1, "JVC-GR-DVX78", "GR-DVX78", "", "VER:", "Jvc-1", "", "", ""},
    {1, "JVC-GR-DVX88", "GR-DVX88", "", "VER:", "Jvc-1", "", "", ""},
    {2, "JVC-GR-DVX507", "GR-DVX507", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVX509", "GR-DVX509", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVX707", "GR-DVX707", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DVX709", "GR-DVX709", "", "JVC", "Jvc-2", "", "", ""},
    {1, "JVC-GR-DVX9", "GR-DVX9", "", "VER:", "Jvc-1", "", "", ""},
    {1, "JVC-GR-DVX9*", "GR-DVX9*", "", "VER:", "Jvc-1", "", "", ""},
    {2, "JVC-GR-DX67", "GR-DX67", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DX75", "GR-DX75", "0220", "JVC", "Jvc-2", "  .8", "2004-jan", ""},
    {2, "JVC-GR-DX77", "GR-DX77", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DX95", "GR-DX95", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DX97", "GR-DX97", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DX100", "GR-DX100", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DX107", "GR-DX107", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DX300", "GR-DX300", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DX317", "GR-DX317", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-DZ7", "GR-DZ7", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GR-X5", "GR-X5", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-HD7", "GZ_HD7", "?.??", "", "", " ?.?", "200?-?", ""},
    {2, "JVC-GZ-MC100", "GZ-MC100", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MC200", "GZ-MC200", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MC500", "GZ-MC500", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MG20", "GZ-MG20", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MG21", "GZ-MG21", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MG26", "GZ-MG26", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MG27", "GZ-MG27", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MG36", "GZ-MG36", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MG37", "GZ-MG37", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MG50", "GZ-MG50", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MG70", "GZ-MG70", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MG77", "GZ-MG77", "", "JVC", "Jvc-2", "", "", "Genoeg-JVC"},
    {2, "JVC-GZ-MG255", "GZ-MG255", "?.??", "", "", " ?.?", "200?-?", ""},
    {2, "JVC-GZ-MG505", "GZ-MG505", "", "JVC", "Jvc-2", "", "", ""},
    {2, "JVC-GZ-MG575", "GZ-MG575", "?.??", "", "", " ?.?", "200?-?", ""},
    {1, "VICTOR-GC-X1", "GC-X1", "", "VER:", "Jvc-1", "", "", ""},
    {1, "VICTOR-GC-X3", "GC-X3", "", "VER:", "Jvc-1", "", "", ""},
    {2, "VICTOR-GR-DVP7", "GR-DVP7", "", "JVC", "Jvc-2", "  .8", "2006-jan", ""},
};
// clang-format on

}  // namespace

// Builds the JVC list on demand, so a program run that never asks for it does not pay for the
// rows. A direct call and a call by way of the table routine come to the same result, since
// whichever is first does the work and the other finds the list stored.
void FillJvcCameraList() {
  // Leaving here keeps the stored list in place. Without this test each call would build a new
  // list and put it over the old one, and pointers or references into the old rows could be left
  // dangling.
  if (JvcCameraList) return;  // built once
  // The short layout has no make cell, so only the key tells the two brands apart. GR-DVP7 shows
  // why that matters: JVC-GR-DVP7 gives " 1.2" megapixels and VICTOR-GR-DVP7 gives "  .8" for the
  // same model text. Code that looks up a row by model alone can find either of them.
  auto list = NewCameraList("JVC", kCameraLayoutShort);
  // The type number must be read from its own cell and not worked out from the label, since
  // GZ-HD7, GZ-MG255 and GZ-MG575 are type 2 with an empty label. The Mpix column is given a width
  // only, so the leading blanks are part of the cells: "  .8", " 1.2" and " ?.?" each have their
  // point in third place and line up. The stars in GR-DV*** and GR-DVX9* are ordinary characters
  // in the table, so a plain comparison finds these rows only for a model text with the same
  // stars.
  AddCameraShortRows(*list, kJvcRows, kJvcColumns);
  // The store comes last so that JvcCameraList is seen either empty or with its rows added. After
  // the move the local no longer stands for the list, and later code has to go through
  // JvcCameraList.
  JvcCameraList = std::move(list);
}

// Callers need not run FillJvcCameraList beforehand, because it is handed over together with the
// list. The output goes into the string the caller supplies, so the caller keeps ownership of it
// and can use it after the list itself has changed.
void MakeJvcCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // FillJvcCameraList stands here without parentheses: the function itself is passed, not the
  // outcome of a call. Its signature, no parameters and no result, is therefore part of what the
  // shared routine relies on, and changing it means changing that routine and the other makers'
  // fill functions as well.
  MakeCameraTableHtml(JvcCameraList, FillJvcCameraList, Filter, sHtml);
}
