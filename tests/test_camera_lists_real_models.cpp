// Model texts as real cameras write them, taken through the camera lists of
// HP to Vodafone the way the sort test takes them: each must find its camera's
// row, hand back that row's key and sort folder, and file the image there.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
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
    // Panasonic writes "DMC-..." for its Lumix cameras.
    {"Panasonic", "DMC-FZ30", FillPanasonicCameraList, &PanasonicCameraList, "Panasonic-DMC-FZ30", "Genoeg-Panasonic"},
    {"Panasonic", "DMC-FZ3", FillPanasonicCameraList, &PanasonicCameraList, "Panasonic-DMC-FZ3", "Genoeg-Panasonic"},
    // Ricoh: "Caplio ..." under the make "RICOH", and once the make "Caplio".
    {"RICOH", "Caplio RR1", FillRicohCameraList, &RicohCameraList, "Ricoh-Caplio-RR1", ""},
    {"RICOH", "Caplio Pro G3", FillRicohCameraList, &RicohCameraList, "Ricoh-Caplio-Pro-G3", ""},
    {"Caplio", "RR330", FillRicohCameraList, &RicohCameraList, "Ricoh-Caplio-RR330", ""},
    {"RICOH", "RDC-5300", FillRicohCameraList, &RicohCameraList, "Ricoh-RDC-5300", "Genoeg-Ricoh"},
    {"RICOH", "GR Digital", FillRicohCameraList, &RicohCameraList, "Ricoh-GR-Digital", "Genoeg-Ricoh"},
    // Minolta and Konica Minolta: "DiMAGE ..." in that letter case.
    {"KONICA MINOLTA", "DiMAGE Z3", FillMinoltaCameraList, &MinoltaCameraList, "Minolta-DiMAGE-Z3", "Genoeg-Minolta"},
    {"Minolta Co., Ltd.", "DiMAGE 7i", FillMinoltaCameraList, &MinoltaCameraList, "Minolta-DiMAGE-7i", "Genoeg-Minolta"},
    {"KONICA MINOLTA", "DYNAX 5D", FillMinoltaCameraList, &MinoltaCameraList, "Minolta-MAXXUM-5D", "Genoeg-Minolta"},
    // The DiMAGE EX writes the name in the older letter case.
    {"Minolta Co., Ltd.", "Dimage EX", FillMinoltaCameraList, &MinoltaCameraList, "Minolta-DiMAGE-EX", ""},
    // Sony: "DSC-..", "HDR-..", the first Cyber-shots "CYBERSHOT", Sony Ericsson phones their model.
    {"SONY", "DSC-F828", FillSonyCameraList, &SonyCameraList, "Sony-DSC-F828", "Genoeg-Sony"},
    {"SONY", "DSC-D700", FillSonyCameraList, &SonyCameraList, "Sony-DSC-D700", "Type-0-Sony"},
    {"SONY", "HDR-HC3", FillSonyCameraList, &SonyCameraList, "Sony-HDR-HC3", ""},
    {"SONY", "CYBERSHOT", FillSonyCameraList, &SonyCameraList, "Sony-CYBERSHOT", "Genoeg-Sony"},
    {"SONY", "DSC-W55", FillSonyCameraList, &SonyCameraList, "Sony-DSC-W55", "Genoeg-Sony"},
    {"SONY", "DSLR-A700", FillSonyCameraList, &SonyCameraList, "Sony-DSLR-A700", "Genoeg-Sony"},
    {"Sony Ericsson", "K750i", FillSonyCameraList, &SonyCameraList, "Sony-Ericsson-K750i", "Type-0-Sony"},
    {"Sony Ericsson", "C905", FillSonyCameraList, &SonyCameraList, "Sony-Ericsson-C905", "Genoeg-Sony"},
    // Sigma writes its name before the model.
    {"SIGMA", "SIGMA SD10", FillSigmaCameraList, &SigmaCameraList, "Sigma-SD10", "Genoeg-Sigma"},
    {"SIGMA", "SIGMA DP2", FillSigmaCameraList, &SigmaCameraList, "Sigma-DP2", "Genoeg-Sigma"},
    // JVC camcorders and cameras write the bare model.
    {"JVC", "GC-X1E", FillJvcCameraList, &JvcCameraList, "JVC-GC-X1E", ""},
    {"JVC", "GR-DV500", FillJvcCameraList, &JvcCameraList, "JVC-GR-DV500", ""},
    // Phones.
    {"Nokia", "N95", FillNokiaCameraList, &NokiaCameraList, "Nokia-N95", "Genoeg-Nokia"},
    {"Nokia", "N70-1", FillNokiaCameraList, &NokiaCameraList, "Nokia-N70-1", "Genoeg-Nokia"},
    {"Nokia", "Nokia Lumia 800", FillNokiaCameraList, &NokiaCameraList, "Nokia-Lumia-800", ""},
    {"HTC", "HTC Touch Diamond P3700", FillHtcCameraList, &HtcCameraList, "HTC-Touch-Diamond-P3700", "Genoeg-HTC"},
    {"HTC", "HTC Hero", FillHtcCameraList, &HtcCameraList, "HTC-Hero", "Genoeg-HTC"},
    {"HTC", "HTC_TyTN_II", FillHtcCameraList, &HtcCameraList, "HTC-TyTN-II", "Genoeg-HTC"},
    {"LG Electronics", "KC910", FillLGCameraList, &LGCameraList, "LG-KC910", "Genoeg-LG"},
    {"LGE", "LGP500", FillLGCameraList, &LGCameraList, "LG-P500", "Genoeg-LG"},
    {"Research In Motion", "BlackBerry 9700", FillRimCameraList, &RimCameraList, "Rim-BlackBerry-9700", ""},
    {"KDDI-CA", "W52CA", FillKddiCameraList, &KddiCameraList, "KDDI-CA-W52CA", "Genoeg-KDDI"},
    {"Vodafone", "V903SH", FillVodafoneCameraList, &VodafoneCameraList, "Vodafone-V903SH", ""},
    // Leica and the makers of few cameras.
    {"LEICA", "D-LUX 3", FillLeicaCameraList, &LeicaCameraList, "Leica-D-LUX-3", "Genoeg-Leica"},
    {"Leica Camera AG", "M8 Digital Camera", FillLeicaCameraList, &LeicaCameraList, "Leica-M8-Digital-Camera", "Genoeg-Leica"},
    {"KYOCERA", "Finecam S5", FillKyoceraCameraList, &KyoceraCameraList, "Kyocera-Finecam-S5", ""},
    {"Medion AG", "MD85910", FillMedionCameraList, &MedionCameraList, "Medion-MD85910", "Genoeg-Medion"},
    {"Phase One", "P 45+", FillPhaseOneCameraList, &PhaseOneCameraList, "PhaseOne-P-45+", ""},
    {"NORITSU KOKI", "QSS-29_31", FillNoritsuCameraList, &NoritsuCameraList, "Noritsu-Koki-QSS-29-31", ""},
    {"Hewlett-Packard", "HP PhotoSmart R717 (V01.00)", FillHPCameraList, &HPCameraList, "HP-PhotoSmart-R717", ""},
    {"Hewlett-Packard", "hp photosmart 735", FillHPCameraList, &HPCameraList, "HP-PhotoSmart-735", ""},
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

// A model text that stands under two camera keys files one camera's images
// under the other's key. Only the texts the lists name for that stand so; a
// text made from a pattern must not collide with another camera's own.
TEST(CameraListsRealModels, ModelsSharedByTwoKeysAreOnlyTheNamedOnes) {
  struct tSharing {
    const char* Maker;
    void (*Fill)();
    const std::unique_ptr<tCameraList>* Slot;
    std::set<std::string> Shared;  // non-blank models standing under more than one key
  };
  const tSharing kLists[] = {
      {"Olympus", FillOlympusCameraList, &OlympusCameraList, {"FE5010,X915"}},
      {"Samsung", FillSamsungCameraList, &SamsungCameraList,
       {"???", "A707", "Micron-Mt9m112-1.3Mega", "SAMSUNG SGH-D600", "SAMSUNG SGH-T809",
        "Unknown Sensor"}},
      {"Vivitar", FillVivitarCameraList, &VivitarCameraList, {}},
      {"FujiFilm", FillFujiFilmCameraList, &FujiFilmCameraList,
       {"A100", "FinePix S5700 S700", "FinePix S5800 S800"}},
      {"Kodak", FillKodakCameraList, &KodakCameraList, {}},
      {"HP", FillHPCameraList, &HPCameraList, {"hp 635 Digital Camera"}},
      {"HTC", FillHtcCameraList, &HtcCameraList, {}},
      {"Medion", FillMedionCameraList, &MedionCameraList, {"MD511Z3"}},
      {"Minolta", FillMinoltaCameraList, &MinoltaCameraList, {}},
      {"Nokia", FillNokiaCameraList, &NokiaCameraList, {}},
  };
  for (const tSharing& l : kLists) {
    SCOPED_TRACE(l.Maker);
    l.Fill();
    std::map<std::string, std::set<std::string>> keysOfModel;
    for (const tCameraRecord& r : (*l.Slot)->Records())
      if (!r.sModel.empty()) keysOfModel[r.sModel].insert(r.sCameraKey);
    std::set<std::string> shared;
    for (const auto& [model, keys] : keysOfModel)
      if (keys.size() > 1) shared.insert(model);
    EXPECT_EQ(shared, l.Shared);
  }
}

// Of the Vivitar models only "VIVICAM 5340S" stands in two rows, both of its key.
TEST(CameraListsRealModels, VivitarRepeatsOnlyTheOneModelItNames) {
  FillVivitarCameraList();
  std::map<std::string, int> rowsOfModel;
  for (const tCameraRecord& r : VivitarCameraList->Records())
    if (!r.sModel.empty()) ++rowsOfModel[r.sModel];
  for (const auto& [model, rows] : rowsOfModel)
    EXPECT_TRUE(rows == 1 || model == "VIVICAM 5340S") << model << " in " << rows << " rows";
  EXPECT_EQ(rowsOfModel["VIVICAM 5340S"], 2);
}
