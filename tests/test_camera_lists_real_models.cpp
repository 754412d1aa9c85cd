// Model texts as real cameras write them, taken through the camera lists of
// HP to Vodafone the way the sort test takes them: each must find its camera's
// row, hand back that row's key and sort folder, and file the image there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cameradb/e_camera_list.h"
#include "core/e_strings.h"
#include "devtools/e_sort_names.h"

namespace {

struct tRealCamera {
  const char* Make;    // as the camera writes it
  const char* Model;   // as the camera writes it
  void (*Fill)();
  const std::unique_ptr<tCameraList>* Slot;
  const char* Key;     // the row's camera key
  const char* Folder;  // the row's sort folder, trimmed ("" where the row names none)
};


// Models read from the corpus files and from cameras whose written text is known.
const tRealCamera kCameras[] = {
    // Nikon: the D cameras write "NIKON D..", the compacts "COOLPIX .." or "E...".
    {"NIKON CORPORATION", "NIKON D70", FillNikonCameraList, &NikonCameraList, "Nikon-D70", "Genoeg-Nikon"},
    {"NIKON CORPORATION", "NIKON D70s", FillNikonCameraList, &NikonCameraList, "Nikon-D70s", "Genoeg-Nikon"},
    {"NIKON CORPORATION", "NIKON D2Hs", FillNikonCameraList, &NikonCameraList, "Nikon-D2Hs", "Genoeg-Nikon"},
    {"NIKON CORPORATION", "NIKON D300", FillNikonCameraList, &NikonCameraList, "Nikon-D300", "Genoeg-Nikon"},
    {"NIKON CORPORATION", "NIKON D1H", FillNikonCameraList, &NikonCameraList, "Nikon-D1H", ""},
    {"NIKON", "COOLPIX P6000", FillNikonCameraList, &NikonCameraList, "Nikon-Coolpix-P6000", "Genoeg-Nikon"},
    {"NIKON", "COOLPIX P1", FillNikonCameraList, &NikonCameraList, "Nikon-Coolpix-P1", "Genoeg-Nikon"},
    {"NIKON", "COOLPIX S1000pj", FillNikonCameraList, &NikonCameraList, "Nikon-Coolpix-S1000pj", "Genoeg-Nikon"},
    {"NIKON", "E950", FillNikonCameraList, &NikonCameraList, "Nikon-E950", "Genoeg-Nikon"},
    {"NIKON", "E775", FillNikonCameraList, &NikonCameraList, "Nikon-E775", "Genoeg-Nikon"},
    {"NIKON", "E4600", FillNikonCameraList, &NikonCameraList, "Nikon-E4600", ""},
    {"Nikon", "Nikon SUPER COOLSCAN 5000 ED", FillNikonCameraList, &NikonCameraList, "Nikon-Coolscan-5000-ED", ""},
};

}  // namespace

TEST(CameraListsRealModels, ModelFindsItsRowKeyAndFolder) {
  for (const tRealCamera& c : kCameras) {
    SCOPED_TRACE(std::string(c.Make) + " / " + c.Model);
    c.Fill();
    const tCameraList& list = **c.Slot;
    const tCameraRecord* row = list.FindByModel(c.Model);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->sCameraKey, c.Key);
    std::string model = c.Model, folder;
    list.LookupCameraKey(model, folder, "Unlisted-");
    EXPECT_EQ(model, c.Key);
    EXPECT_EQ(Trim(folder), c.Folder);
  }
}

TEST(CameraListsRealModels, SortTestFilesTheImageUnderItsRow) {
  for (const tRealCamera& c : kCameras) {
    SCOPED_TRACE(std::string(c.Make) + " / " + c.Model);
    SortMaker = c.Make;
    SortModel = c.Model;
    SortFolder.clear();
    ASSERT_TRUE(NormaliseMakerModel());
    EXPECT_EQ(SortModel, c.Key);
    EXPECT_EQ(Trim(SortFolder), *c.Folder ? std::string(c.Folder) : std::string(c.Key));
  }
}
