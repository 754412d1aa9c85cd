/*
 * Turns the maker and model found in an image into a display maker, a camera key and a folder
 * name, and cleans text for use in file names. The names travel through three globals: SortMaker
 * and SortModel hold the input, NormaliseMakerModel walks a table of maker rules, and the first
 * match rewrites the globals through RunRule. A rule either asks a camera list or just puts a
 * maker prefix before the model. When no rule matches, six lists are searched by model alone. As
 * the state is global, one normalisation has to finish before the next begins. The file name
 * routines at the end do not touch it.
 */
#include "devtools/e_sort_names.h"

#include <memory>

#include "cameradb/e_camera_list.h"
#include "core/e_files.h"
#include "core/e_strings.h"

std::string SortMaker;
std::string SortModel;
std::string SortFolder;

namespace {

bool First(const std::string& aUpper, std::string_view aText) { return StartsWith(aUpper, aText); }
// Both texts have to be in upper case, because find compares byte for byte. It matches anywhere,
// so "MINOLTA" is also found in "KONICA MINOLTA".
bool Has(const std::string& aUpper, std::string_view aText) {
  return aUpper.find(aText) != std::string::npos;
}

using tMakerTest = bool (*)(const std::string& aMaker, const std::string& aModel);

// List looks the model up in a camera list, Plain merely prefixes it, and Toshiba is Plain with
// two model names replaced by hand.
enum class tAction : uint8_t { List, Plain, Toshiba };

// One maker test of the table: the test on the upper-cased maker (and
// model), what it does, the prefix of a model the list does not hold and the
// display maker. An empty display maker keeps the maker as found; so does the
// prefix "=" followed by "-".
struct tMakerRule {
  // Gets maker and model already in upper case. The LG and Polaroid tests are the two that also
  // read the model.
  tMakerTest Test;
  tAction Action;
  // The address of a global slot rather than of a list, so the table can be built while the slot
  // is still empty. It stays null for Plain and Toshiba rules, which ask no list.
  std::unique_ptr<tCameraList>* List = nullptr;
  // Has to fill the very slot that List points at, because ListOf calls it and then reads that
  // slot.
  void (*Fill)() = nullptr;
  // Compared with the upper-cased model, so it must be written in upper case too.
  std::string_view Check;  // plain action: a model that starts so keeps its text
  std::string_view Prefix;
  std::string_view Display;
};

using M = const std::string&;
// RunRule compares this marker with the whole prefix, so a rule cannot use "=" as a real prefix.
constexpr std::string_view kAsFound = "=";

// The order matters, because the first test that matches wins. "SONY ERICSSON" stands before
// "SONY", which would otherwise take those cameras and give them the prefix "Sony-" instead of
// "Sony-Ericsson-". Put a new, longer name before a shorter one that it starts with.
const tMakerRule kRules[] = {
    {[](M m, M) { return First(m, "ACER"); }, tAction::Plain, nullptr, nullptr, "ACER", "Acer-",
     "Acer"},
    {[](M m, M) { return First(m, "AGFA"); }, tAction::List, &AgfaCameraList, FillAgfaCameraList,
     "", "Agfa-", "Agfa"},
    {[](M m, M) { return Has(m, "AIPTEK"); }, tAction::Plain, nullptr, nullptr, "AIPTEK", "Aiptek-",
     "Aiptek"},
    {[](M m, M) { return First(m, "APPLE"); }, tAction::List, &AppleCameraList, FillAppleCameraList,
     "", "Apple-", "Apple"},
    {[](M m, M) { return First(m, "BENQ"); }, tAction::List, &BenQCameraList, FillBenQCameraList,
     "", "BenQ-", "BenQ"},
    {[](M m, M) { return First(m, "CAMERA"); }, tAction::Plain, nullptr, nullptr, "CAMERA",
     "Camera-", "Camera"},
    {[](M m, M) { return First(m, "CANON"); }, tAction::List, &CanonCameraList, FillCanonCameraList,
     "", "Canon-", "Canon"},
    {[](M m, M) { return First(m, "CONCORD"); }, tAction::Plain, nullptr, nullptr, "CONCORD",
     "Concord-", "Concord"},
    {[](M m, M) { return First(m, "CASIO"); }, tAction::List, &CasioCameraList, FillCasioCameraList,
     "", "Casio-", "Casio"},
    {[](M m, M) { return First(m, "DIGITAL CAMERA"); }, tAction::Plain, nullptr, nullptr,
     "DIGITAL CAMERA", "Digital-Camera-", "Digital-Camera"},
    {[](M m, M) { return First(m, "DOCOMO") || First(m, "NTT DOCOMO"); }, tAction::List,
     &DoCoMoCameraList, FillDoCoMoCameraList, "", "DoCoMo-", "DoCoMo"},
    {[](M m, M) { return First(m, "SEIKO") || First(m, "EPSON"); }, tAction::List, &EpsonCameraList,
     FillEpsonCameraList, "", "Epson-", "Epson"},
    {[](M m, M) { return First(m, "FUJI"); }, tAction::List, &FujiFilmCameraList,
     FillFujiFilmCameraList, "", "FujiFilm-", "FujiFilm"},
    {[](M m, M) { return First(m, "GATEWAY"); }, tAction::Plain, nullptr, nullptr, "GATEWAY",
     "Gateway-", "Gateway"},
    {[](M m, M) { return First(m, "GENERAL IMAGING"); }, tAction::Plain, nullptr, nullptr,
     "GENERAL", "Ge-", "GENERAL IMAGING CO."},
    {[](M m, M) { return First(m, "GEDSC IMAGING C"); }, tAction::Plain, nullptr, nullptr, "GEDSC ",
     "Ge-", "GEDSC IMAGING CORP."},
    {[](M m, M) { return First(m, "HASSELBLAD"); }, tAction::Plain, nullptr, nullptr, "HASSELBLAD",
     "Hasselblad-", "Hasselblad"},
    {[](M m, M) { return First(m, "HEWLETT") || First(m, "HP"); }, tAction::List, &HPCameraList,
     FillHPCameraList, "", "HP-", "HP"},
    {[](M m, M) { return First(m, "HITACHI"); }, tAction::Plain, nullptr, nullptr, "HITACHI",
     "Hitachi-", "HITACHI"},
    {[](M m, M) { return First(m, "HTC"); }, tAction::List, &HtcCameraList, FillHtcCameraList, "",
     "HTC-", "HTC"},
    {[](M m, M) { return First(m, "JVC"); }, tAction::List, &JvcCameraList, FillJvcCameraList, "",
     "JVC-", "JVC"},
    {[](M m, M) { return First(m, "KDDI"); }, tAction::List, &KddiCameraList, FillKddiCameraList,
     "", kAsFound, ""},
    {[](M m, M) { return First(m, "KODAK") || First(m, "EASTMAN"); }, tAction::List,
     &KodakCameraList, FillKodakCameraList, "", "", "Kodak"},
    {[](M m, M) { return First(m, "KYOCERA"); }, tAction::List, &KyoceraCameraList,
     FillKyoceraCameraList, "", "Kyocera-", "Kyocera"},
    {[](M m, M) { return First(m, "LEICA"); }, tAction::List, &LeicaCameraList, FillLeicaCameraList,
     "", "Leica-", "Leica"},
    {[](M m, M d) { return First(m, "LG") || First(d, "LG INNOTEK"); }, tAction::List,
     &LGCameraList, FillLGCameraList, "", "LG-", "LG"},
    {[](M m, M) { return First(m, "MEDION"); }, tAction::List, &MedionCameraList,
     FillMedionCameraList, "", "Medion-", "Medion"},
    {[](M m, M) { return Has(m, "MINOLTA") || Has(m, "KONICA"); }, tAction::List,
     &MinoltaCameraList, FillMinoltaCameraList, "", "Minolta-", "Minolta"},
    {[](M m, M) { return First(m, "MOTOROLA") || First(m, "MOTOROL"); }, tAction::List,
     &MotorolaCameraList, FillMotorolaCameraList, "", "Motorola-", "Motorola"},
    {[](M m, M) { return First(m, "NIKON"); }, tAction::List, &NikonCameraList, FillNikonCameraList,
     "", "Nikon-", "Nikon"},
    {[](M m, M) { return First(m, "NOKIA"); }, tAction::List, &NokiaCameraList, FillNokiaCameraList,
     "", "Nokia-", "Nokia"},
    {[](M m, M) { return First(m, "NORITSU"); }, tAction::List, &NoritsuCameraList,
     FillNoritsuCameraList, "", "Noritsu-", "Noritsu"},
    {[](M m, M) { return First(m, "NYTECH"); }, tAction::Plain, nullptr, nullptr, "NYTECH",
     "Nytech-", "Nytech"},
    {[](M m, M) { return First(m, "OLYMPUS"); }, tAction::List, &OlympusCameraList,
     FillOlympusCameraList, "", "Olympus-", "Olympus"},
    {[](M m, M) { return First(m, "PANASONIC"); }, tAction::List, &PanasonicCameraList,
     FillPanasonicCameraList, "", "Panasonic-", "Panasonic"},
    {[](M m, M) { return First(m, "PHASE ONE"); }, tAction::List, &PhaseOneCameraList,
     FillPhaseOneCameraList, "", "PhaseOne-", "PhaseOne"},
    {[](M m, M) { return First(m, "PENTAX") || First(m, "ASAHI"); }, tAction::List,
     &PentaxCameraList, FillPentaxCameraList, "", "Pentax-", "Pentax"},
    {[](M m, M d) {
       // The maker "TCG" alone is not enough: it counts as Polaroid only together with a model
       // that contains "PDC2150". The other three tests look at the maker alone.
       return Has(m, "POLAROID") || First(m, "PLA100Z") || First(m, "WWL") ||
              (First(m, "TCG") && Has(d, "PDC2150"));
     },
     tAction::List, &PolaroidCameraList, FillPolaroidCameraList, "", "Polaroid-", "Polaroid"},
    {[](M m, M) { return First(m, "RESEARCH"); }, tAction::List, &RimCameraList, FillRimCameraList,
     "", "Rim-", "Research"},
    {[](M m, M) { return First(m, "RIM"); }, tAction::List, &RimCameraList, FillRimCameraList, "",
     "Rim-", "RIM"},
    {[](M m, M) { return First(m, "RICOH") || First(m, "CAPLIO"); }, tAction::List,
     &RicohCameraList, FillRicohCameraList, "", "Ricoh-", "Ricoh"},
    {[](M m, M) { return First(m, "SAGEM"); }, tAction::Plain, nullptr, nullptr, "SAGEM", "Sagem-",
     "Sagem"},
    {[](M m, M) { return First(m, "SAMSUNG"); }, tAction::List, &SamsungCameraList,
     FillSamsungCameraList, "", "Samsung-", "Samsung"},
    {[](M m, M) { return First(m, "SANYO") || First(m, " SANYO"); }, tAction::Plain, nullptr,
     nullptr, "SANYO", "Sanyo-", "Sanyo"},
    {[](M m, M) { return First(m, "SHARP"); }, tAction::List, &SharpCameraList, FillSharpCameraList,
     "", "Sharp-", "Sharp"},
    {[](M m, M) { return First(m, "SIGMA"); }, tAction::List, &SigmaCameraList, FillSigmaCameraList,
     "", "", "Sigma"},
    {[](M m, M) { return First(m, "SKANHEX"); }, tAction::Plain, nullptr, nullptr, "SKANHEX",
     "Skanhex-", "Skanhex"},
    {[](M m, M) { return First(m, "SONY ERICSSON") || First(m, "SEMC"); }, tAction::List,
     &SonyCameraList, FillSonyCameraList, "", "Sony-Ericsson-", "Sony"},
    {[](M m, M) { return First(m, "SONY"); }, tAction::List, &SonyCameraList, FillSonyCameraList,
     "", "Sony-", "Sony"},
    {[](M m, M) { return First(m, "SQ"); }, tAction::Plain, nullptr, nullptr, "SQ", "SQ-", "SQ"},
    {[](M m, M) { return First(m, "SYNTEK"); }, tAction::List, &SyntekCameraList,
     FillSyntekCameraList, "", "", "Syntek"},
    {[](M m, M) { return First(m, "TOSHIBA"); }, tAction::Toshiba, nullptr, nullptr, "TOSHIBA",
     "Toshiba-", "Toshiba"},
    {[](M m, M) { return First(m, "TRAVELER"); }, tAction::Plain, nullptr, nullptr, "TRAVELER",
     "Traveler-", "Traveler"},
    {[](M m, M) { return First(m, "VICTOR"); }, tAction::Plain, nullptr, nullptr, "VICTOR",
     "Victor-", "Victor"},
    {[](M m, M) { return First(m, "VIVITAR"); }, tAction::List, &VivitarCameraList,
     FillVivitarCameraList, "", "Vivitar-", "Vivitar"},
    {[](M m, M) { return First(m, "VODAFONE"); }, tAction::List, &VodafoneCameraList,
     FillVodafoneCameraList, "", "Vodafone-", "Vodafone"},
    {[](M m, M) { return First(m, "ZORAN"); }, tAction::Plain, nullptr, nullptr, "ZORAN", "Zoran-",
     "Zoran"},
};

// The lists asked, in order, for a model whose maker no test recognised.
struct tFallbackList {
  std::unique_ptr<tCameraList>* List;
  void (*Fill)();
  std::string_view Display;
};
// The order decides when two lists know the same model: Canon is asked before Epson, so the Canon
// record would be used.
const tFallbackList kFallbacks[] = {
    {&CanonCameraList, FillCanonCameraList, "Canon"},
    {&EpsonCameraList, FillEpsonCameraList, "Epson"},
    {&JvcCameraList, FillJvcCameraList, "JVC"},
    {&LeicaCameraList, FillLeicaCameraList, "Leica"},
    {&LGCameraList, FillLGCameraList, "LG"},
    {&SamsungCameraList, FillSamsungCameraList, "Samsung"},
};

// Builds the list on first use and lends it out. The slot keeps ownership, so the pointer is good
// only as long as the slot is not refilled, and it is null when the fill left the slot empty.
const tCameraList* ListOf(std::unique_ptr<tCameraList>* aSlot, void (*aFill)()) {
  if (!*aSlot) aFill();
  return aSlot->get();
}

// HP models are cut at the first "*" or byte of 128 or more (the last
// character is not looked at).
void CutHpModel() {
  // Writing i + 1 < size instead of i < size - 1 keeps an empty model from wrapping the unsigned
  // bound. "C200*x" becomes "C200", while "C200*" stays as it is.
  for (size_t i = 0; i + 1 < SortModel.size(); ++i) {
    const auto c = static_cast<unsigned char>(SortModel[i]);
    if (c == '*' || c >= 128) {
      SortModel.resize(i);
      return;
    }
  }
}

// Applies the matched rule to the three globals. It reads them as found and overwrites them, so
// running it twice on the same names would work on its own output.
void RunRule(const tMakerRule& aRule) {
  // Display maker and prefix are copied before SortMaker changes, since both may be taken from the
  // maker as found. The KDDI rule does so: its display is empty and its prefix is that maker
  // followed by "-".
  const std::string display = aRule.Display.empty() ? SortMaker : std::string(aRule.Display);
  const std::string prefix = aRule.Prefix == kAsFound ? SortMaker + "-" : std::string(aRule.Prefix);
  switch (aRule.Action) {
    case tAction::Plain:
      SortMaker = display;
      // The prefix is added only when the model does not name its maker already. With the Acer
      // rule "DC500" becomes "Acer-DC500", while "Acer DC500" keeps its text.
      if (!StartsWith(UpperCase(SortModel), aRule.Check)) SortModel = prefix + SortModel;
      SortFolder = SortModel;
      return;
    case tAction::Toshiba:
      SortMaker = display;
      // These two comparisons are exact, letter case included, and come before the prefix test,
      // which would turn "PDR2300" into "Toshiba-PDR2300". Other models are handled as in the
      // Plain action.
      if (SortModel == "PDR2300")
        SetMakerModel("", "Toshiba-PDR-2300");
      else if (SortModel == "PDRM70")
        SetMakerModel("", "Toshiba-PDR-M70");
      else if (!StartsWith(UpperCase(SortModel), aRule.Check))
        SortModel = prefix + SortModel;
      SortFolder = SortModel;
      return;
    case tAction::List: {
      // The slot's address tells that this is the HP rule. The cut has to come before SortModel is
      // copied on the next line, or the lookup would get the uncut text.
      if (aRule.List == &HPCameraList) CutHpModel();
      std::string model = SortModel, folder;
      // The lookup works on local copies, and what they hold afterwards goes to the globals in one
      // step below. If there is no list, the trimmed model with its prefix serves as both key and
      // folder.
      if (const tCameraList* list = ListOf(aRule.List, aRule.Fill)) {
        list->LookupCameraKey(model, folder, prefix);
      } else {
        model = prefix + Trim(model);
        folder = model;
      }
      SetMakerModelFolder(display, model, folder);
      return;
    }
  }
}

}  // namespace

void SetMakerModel(std::string_view sMaker, std::string_view sModel) {
  // A missing maker takes the model's text, so SortMaker ends up empty only when both arguments
  // are.
  SortMaker = std::string(sMaker.empty() ? sModel : sMaker);
  SortModel = std::string(sModel);
}

void SetMakerModelFolder(std::string_view sMaker, std::string_view sModel,
                         std::string_view sFolder) {
  // The folder text is copied before SetMakerModel writes the globals, so a view into SortMaker or
  // SortModel is still read intact. Trim serves only the blank test: a folder that is not blank
  // keeps its outer spaces.
  const std::string folder(Trim(sFolder).empty() ? sModel : sFolder);
  SetMakerModel(sMaker, sModel);
  SortFolder = folder;
}

bool NormaliseMakerModel() {
  // Each name stands in for the other when one is missing, so a maker test can also match a file
  // that has only a model. These changes remain in the globals even when the result is false,
  // whereas SortFolder then still holds its earlier value.
  if (SortModel.empty()) SortModel = SortMaker;
  if (SortMaker.empty()) SortMaker = SortModel;
  const std::string maker = UpperCase(SortMaker);
  const std::string model = UpperCase(SortModel);
  for (const tMakerRule& rule : kRules) {
    if (!rule.Test(maker, model)) continue;
    RunRule(rule);
    return true;
  }
  // Two blank names end here, before six camera lists are built and searched for nothing.
  if (Trim(SortMaker + SortModel).empty()) return false;
  for (const tFallbackList& f : kFallbacks) {
    const tCameraList* list = ListOf(f.List, f.Fill);
    if (list == nullptr) continue;
    // The record belongs to the list. SetMakerModelFolder copies its texts into the globals, so
    // nothing refers to the record afterwards.
    if (const tCameraRecord* r = list->FindByModel(SortModel)) {
      SetMakerModelFolder(f.Display, r->sCameraKey, r->sSortFolder);
      return true;
    }
  }
  return false;
}

std::string SanitizeFileName(std::string_view sName) {
  std::string s;
  s.reserve(sName.size());
  for (char ch : sName) {
    const auto c = static_cast<unsigned char>(ch);
    // The test is per byte, not per character: a two-byte UTF-8 letter first gives "--", which the
    // second loop below shrinks to "-".
    const bool keep =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.';
    // Control bytes become "-" as well: no name the test makes holds one.
    s += keep ? static_cast<char>(c) : '-';
  }
  // Removing one character at a time shrinks a run of any length to a single one. "My  Photo
  // (1)..jpg" is "My--Photo--1-..jpg" at this point and leaves the two loops as "My-Photo-1-.jpg".
  for (size_t at; (at = s.find("..")) != std::string::npos;) s.erase(at, 1);
  for (size_t at; (at = s.find("--")) != std::string::npos;) s.erase(at, 1);
  // No leading "." either: a name from the image's data never hides its file.
  while (!s.empty() && (s[0] == '-' || s[0] == '.')) s.erase(0, 1);
  while (!s.empty() && (s.back() == '-' || s.back() == '.' || s.back() == '_')) s.pop_back();
  return s;
}

std::string SanitizedKeepingExtension(std::string_view sName) {
  // The stem made safe on its own (FileExtStart says where it ends). One
  // with a letter or digit keeps it, and the name is sanitised whole; one
  // without is left empty, and would take the extension's dot with its own
  // leading characters: the extension stays after it instead.
  const std::string ext = ExtractFileExt(sName);
  // A size above 1 means that there is something after the dot. For "_.jpg" the stem "_" sanitises
  // to nothing, so the result is put together as "." and "jpg".
  if (ext.size() > 1 && SanitizeFileName(ExtractFileStem(sName)).empty()) {
    const std::string safeExt = SanitizeFileName(std::string_view(ext).substr(1));
    if (!safeExt.empty()) return "." + safeExt;
  }
  return SanitizeFileName(sName);
}

std::string RemoveMakerModelFromName(std::string_view sName, std::string_view sMaker,
                                     std::string_view sModel) {
  // Name, model and maker go through the same cleaning, so that a model "EOS 5D" can be found as
  // "EOS-5D" in the name.
  std::string name = SanitizedKeepingExtension(sName);
  // The model goes first because it may contain the maker. "Canon-EOS-5D-001.jpg" with model
  // "Canon EOS 5D" becomes "-001.jpg" and finally "001.jpg"; with the maker removed first, the
  // model would no longer be found.
  for (const std::string& part : {SanitizeFileName(sModel), SanitizeFileName(sMaker)}) {
    if (part.empty()) continue;
    // A position found in the upper-cased copy fits the name itself, because sanitised text is
    // plain ASCII and keeps its length when the case changes. Only the first occurrence is
    // removed.
    const size_t at = UpperCase(name).find(UpperCase(part));
    if (at != std::string::npos) name.erase(at, part.size());
  }
  if (!name.empty() && name[0] == '-') name.erase(0, 1);
  return name;
}
