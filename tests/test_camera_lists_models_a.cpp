// Model texts that real cameras write, taken through the camera lists of
// Agfa, Apple, BenQ, Canon, Casio, DoCoMo, Epson, FujiFilm, Kodak, Olympus,
// Pentax, Polaroid, Samsung, Vivitar and Minolta: each must find its camera's row, as
// the sort test looks it up, with that row's key and sort folder. The first
// texts of each maker are those of the sample images in the corpus.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cameradb/e_camera_list.h"
#include "core/e_strings.h"

namespace {

struct tList {
  void (*Fill)();
  std::unique_ptr<tCameraList>* Slot;
  const char* Prefix;
};

const tList kCanon{FillCanonCameraList, &CanonCameraList, "Canon-"};
const tList kKodak{FillKodakCameraList, &KodakCameraList, ""};
const tList kAgfa{FillAgfaCameraList, &AgfaCameraList, "Agfa-"};
const tList kApple{FillAppleCameraList, &AppleCameraList, "Apple-"};
const tList kBenQ{FillBenQCameraList, &BenQCameraList, "BenQ-"};
const tList kCasio{FillCasioCameraList, &CasioCameraList, "Casio-"};
const tList kDoCoMo{FillDoCoMoCameraList, &DoCoMoCameraList, "DoCoMo-"};
const tList kFujiFilm{FillFujiFilmCameraList, &FujiFilmCameraList, "FujiFilm-"};
const tList kOlympus{FillOlympusCameraList, &OlympusCameraList, "Olympus-"};
const tList kPentax{FillPentaxCameraList, &PentaxCameraList, "Pentax-"};
const tList kPolaroid{FillPolaroidCameraList, &PolaroidCameraList, "Polaroid-"};
const tList kSamsung{FillSamsungCameraList, &SamsungCameraList, "Samsung-"};
const tList kVivitar{FillVivitarCameraList, &VivitarCameraList, "Vivitar-"};
const tList kMinolta{FillMinoltaCameraList, &MinoltaCameraList, "Minolta-"};

struct tRealModel {
  const tList* List;
  const char* Model;   // as the camera writes it into EXIF
  const char* Key;
  const char* Folder;  // trimmed; "" for a row without a sort folder
};

const tRealModel kRealModels[] = {
    // Canon: the maker's name leads the model; the EOS-1 bodies keep their hyphen.
    {&kCanon, "Canon EOS 40D", "Canon-EOS-40D", ""},
    {&kCanon, "Canon EOS DIGITAL REBEL", "Canon-EOS-DIGITAL-REBEL", ""},
    {&kCanon, "Canon EOS-1D Mark III", "Canon-EOS-1D-Mark-III", ""},
    {&kCanon, "Canon DIGITAL IXUS", "Canon-DIGITAL-IXUS", ""},
    {&kCanon, "Canon DIGITAL IXUS 400", "Canon-DIGITAL-IXUS-400", ""},
    {&kCanon, "Canon PowerShot A5", "Canon-PowerShot-A5", ""},
    {&kCanon, "Canon PowerShot S40", "Canon-PowerShot-S40", ""},
    {&kCanon, "Canon PowerShot A520", "Canon-PowerShot-A520", ""},
    {&kCanon, "Canon PowerShot SD430 WIRELESS", "Canon-PowerShot-SD430-WIRELESS", ""},
    {&kCanon, "Canon EOS 300D DIGITAL", "Canon-EOS-300D-DIGITAL", ""},
    {&kCanon, "Canon EOS 5D", "Canon-EOS-5D", ""},
    {&kCanon, "Canon EOS-1Ds Mark II", "Canon-EOS-1Ds-Mark-II", ""},
    {&kCanon, "Canon IXY DIGITAL 30a", "Canon-IXY-DIGITAL-30a", ""},
    {&kCanon, "Canon PowerShot G9", "Canon-PowerShot-G9", ""},
    {&kCanon, "CanoScan LiDE 25", "Canon-CanoScan-LiDE-25", ""},
    {&kCanon, "MP610 series", "Canon-MP610-series", ""},
    // Kodak: upper-case names that end in "DIGITAL CAMERA", the older ones
    // with their firmware, the newer ones in mixed case.
    {&kKodak, "KODAK CX7530 ZOOM DIGITAL CAMERA", "Kodak-CX7530-Zoom", "Genoeg-Kodak"},
    {&kKodak, "KODAK DC240 ZOOM DIGITAL CAMERA", "Kodak-DC240-Zoom", "Genoeg-Kodak"},
    {&kKodak, "KODAK DX4900 ZOOM DIGITAL CAMERA", "Kodak-DX4900-Zoom", "Genoeg-Kodak"},
    {&kKodak, "DC210 Zoom (V05.00)", "Kodak-DC210-Zoom", "Genoeg-Kodak"},
    {&kKodak, "KODAK DX6490 ZOOM DIGITAL CAMERA", "Kodak-DX6490-Zoom", "Genoeg-Kodak"},
    {&kKodak, "KODAK Z612 ZOOM DIGITAL CAMERA", "Kodak-Z612-Zoom", "Genoeg-Kodak"},
    {&kKodak, "KODAK EASYSHARE DX3215 Zoom Digital Camera", "Kodak-DX3215-Zoom", "Genoeg-Kodak"},
    {&kKodak, "KODAK EasyShare Z980 Digital Camera", "Kodak-Z980", "Genoeg-Kodak"},
    {&kKodak, "KODAK P880 ZOOM DIGITAL CAMERA", "Kodak-P880-Zoom", "Genoeg-Kodak"},
    {&kKodak, "KODAK V570 DUAL LENS DIGITAL CAMERA", "Kodak-V570", "Genoeg-Kodak"},
    // FujiFilm: "FinePix" joined to a number, before a blank and a letter.
    {&kFujiFilm, "DX-10", "FujiFilm-DX-10", ""},
    {&kFujiFilm, "FinePix E500", "FujiFilm-FinePix-E500", "Genoeg-FujiFilm"},
    {&kFujiFilm, "FinePix2400Zoom", "FujiFilm-FinePix-2400-Zoom", ""},
    {&kFujiFilm, "FinePix40i", "FujiFilm-FinePix-40i", "Genoeg-FujiFilm"},
    {&kFujiFilm, "FinePix6900ZOOM", "FujiFilm-FinePix-6900-Zoom", "Genoeg-FujiFilm"},
    {&kFujiFilm, "FinePixS1Pro", "FujiFilm-FinePix-S1Pro", "Genoeg-FujiFilm"},
    {&kFujiFilm, "MX-1700ZOOM", "FujiFilm-MX-1700-Zoom", ""},
    {&kFujiFilm, "FinePix F30", "FujiFilm-FinePix-F30", "Genoeg-FujiFilm"},
    // Olympus: the names of one camera joined by commas, the E bodies with a hyphen.
    {&kOlympus, "C8080WZ", "Olympus-C8080WZ", ""},
    {&kOlympus, "E-1", "Olympus-E1", ""},
    {&kOlympus, "u760,S760", "Olympus-u760-S760", ""},
    {&kOlympus, "C2000Z", "Olympus-C2000Z", ""},
    {&kOlympus, "C960Z,D460Z", "Olympus-C960Z-D460Z", ""},
    {&kOlympus, "E-300", "Olympus-E300", ""},
    {&kOlympus, "SP550UZ", "Olympus-SP550UZ", ""},
    {&kOlympus, "u1020,S1020", "Olympus-u1020-S1020", ""},
    // Olympus texts of the makernote's camera-type table: hyphens and slashes
    // as each camera writes them.
    {&kOlympus, "X-2,C-50Z", "Olympus-X2-C50Z", ""},
    {&kOlympus, "u810/S810", "Olympus-u810-S810", ""},
    {&kOlympus, "FE180/X745", "Olympus-FE180-X745", ""},
    {&kOlympus, "FerrariMODEL2003", "Olympus-Ferrari2003", ""},
    {&kOlympus, "E100RS", "Olympus-E100RS", ""},
    // Pentax: the maker's name in capitals before the model.
    {&kPentax, "PENTAX K10D", "Pentax-K10D", "Genoeg-Pentax"},
    {&kPentax, "PENTAX *ist DS", "Pentax-ist-DS", "Genoeg-Pentax"},
    {&kPentax, "PENTAX K100D", "Pentax-K100D", "Genoeg-Pentax"},
    {&kPentax, "PENTAX K-7", "Pentax-K-7", "Genoeg-Pentax"},
    {&kPentax, "PENTAX Optio S4", "Pentax-Optio-S4", "Genoeg-Pentax"},
    // Casio, Polaroid (make "WWL"), Apple, BenQ, Agfa and DoCoMo.
    {&kCasio, "QV-3000EX", "Casio-QV-3000EX", "Genoeg-Casio"},
    {&kCasio, "EX-Z3", "Casio-EX-Z3", "Genoeg-Casio"},
    {&kCasio, "EX-Z750", "Casio-EX-Z750", "Genoeg-Casio"},
    {&kPolaroid, "ION230", "Polaroid-ION230", "Genoeg-Polaroid"},
    {&kApple, "iPhone", "Apple-iPhone", "Genoeg-Apple"},
    {&kApple, "iPhone 3G", "Apple-iPhone-3G", "Genoeg-Apple"},
    {&kBenQ, "DC C1230", "BenQ-DC-C1230", "Genoeg-BenQ"},
    {&kAgfa, "DC-833m", "Agfa-DC-833m", "Genoeg-Agfa"},
    {&kDoCoMo, "P903iX HIGH-SPEED", "DoCoMo-P903iX-HIGH-SPEED", ""},
    // Samsung and Vivitar: the texts their identification names.
    {&kSamsung, "<Digimax i50 MP3, Samsung #1 MP3>", "Samsung-Digimax-i50-MP3", ""},
    {&kSamsung, "Digimax A7/Kenox D7", "Samsung-Digimax-A7", "Genoeg-Samsung"},
    {&kSamsung, "Digimax L55W / Kenox X15 WIDE", "Samsung-Digimax-L55W", "Genoeg-Samsung"},
    {&kSamsung, "D250 DigitalCAM", "Samsung-D250-DigitalCAM", "Genoeg-Samsung"},
    {&kSamsung, "GT-I9100", "Samsung-GT-I9100", "Genoeg-Samsung"},
    {&kSamsung, "I330", "Samsung-i330", ""},
    // The later compacts join their sales names, blanks and commas as written.
    {&kSamsung, "NX10", "Samsung-NX10", "Genoeg-Samsung"},
    {&kSamsung, "ST550 / VLUU ST550 / TL225", "Samsung-ST550", "Genoeg-Samsung"},
    {&kSamsung, "PL170,PL171 / VLUUPL170,PL171", "Samsung-PL170", "Genoeg-Samsung"},
    {&kSamsung, "VLUU ST5000, ST5000, TL240", "Samsung-ST5000", "Genoeg-Samsung"},
    {&kFujiFilm, "FinePixS2Pro", "FujiFilm-FinePix-S2Pro", "Genoeg-FujiFilm"},
    {&kMinolta, "DiMAGE 7Hi", "Minolta-DiMAGE-7Hi", "Genoeg-Minolta"},
    {&kMinolta, "Konica Digital Camera Q-M100", "Konica-Q-M100", ""},
    {&kVivitar, "DVR310", "Vivitar-DVR-310", ""},
    {&kVivitar, "Vivi cam3730", "Vivitar-ViviCam-3730", ""},
    {&kVivitar, "ViviCam 3765", "Vivitar-ViviCam-3765", ""},
};

}  // namespace

TEST(CameraListsRealModels, FindTheirCamerasRow) {
  FreeCameraLists();
  for (const tRealModel& c : kRealModels) {
    SCOPED_TRACE(c.Model);
    c.List->Fill();
    const tCameraList& list = **c.List->Slot;
    const tCameraRecord* row = list.FindByModel(c.Model);
    ASSERT_NE(row, nullptr);
    std::string model = c.Model, folder;
    list.LookupCameraKey(model, folder, c.List->Prefix);
    EXPECT_EQ(model, c.Key);
    EXPECT_EQ(Trim(folder), c.Folder);
    EXPECT_EQ(row->sCameraKey, c.Key);
  }
  FreeCameraLists();
}
