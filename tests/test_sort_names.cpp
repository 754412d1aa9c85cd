// The names of the download sort test: the maker and model normalisation
// table with hostile makes and models added, and the two name routines.
#include <gtest/gtest.h>

#include <string>

#include "devtools/e_sort_names.h"

namespace {
struct tNormaliseCase {
  std::string Maker, Model;
  bool Result;
  std::string SortMaker, SortModel, SortFolder;
};
}  // namespace

TEST(SortNames, NormaliseMapsMakeAndModelToMakerKeyAndFolder) {
  const tNormaliseCase cases[] = {
      // A model the maker's list does not hold gets the maker prefix.
      {"NIKON CORPORATION", " NoSuchModel 1 ", true, "Nikon", "Nikon-NoSuchModel 1",
       "Nikon-NoSuchModel 1"},
      // A listed model becomes its camera key; the folder is the record's.
      {"Apple", "iPhone", true, "Apple", "Apple-iPhone", "Genoeg-Apple"},
      // No maker: the model is taken as the maker too.
      {"", "Canon PowerShot NoSuch", true, "Canon", "Canon-Canon PowerShot NoSuch",
       "Canon-Canon PowerShot NoSuch"},
      {"ACER", "Acer CE-5330", true, "Acer", "Acer CE-5330", "Acer CE-5330"},
      {"ACER", "CE-5330", true, "Acer", "Acer-CE-5330", "Acer-CE-5330"},
      {"KDDI-SA", "W21SA-NoSuch", true, "KDDI-SA", "KDDI-SA-W21SA-NoSuch", "KDDI-SA-W21SA-NoSuch"},
      {"EASTMAN KODAK COMPANY", "NoSuch 9", true, "Kodak", "NoSuch 9", "NoSuch 9"},
      {"TOSHIBA", "PDR2300", true, "Toshiba-PDR-2300", "Toshiba-PDR-2300", "Toshiba-PDR-2300"},
      {"TOSHIBA", "PDRM70", true, "Toshiba-PDR-M70", "Toshiba-PDR-M70", "Toshiba-PDR-M70"},
      {"TOSHIBA", "X", true, "Toshiba", "Toshiba-X", "Toshiba-X"},
      {"Hewlett-Packard", "HP 123*extra", true, "HP", "HP-HP 123", "HP-HP 123"},
      {"TCG", "PDC2150", true, "Polaroid", "Polaroid-PDC2150", "Polaroid-PDC2150"},
      {"", "", false, "", "", ""},
      // Hostile makes and models: recognised or not, nothing here is a path.
      {"../x", "A/B", false, "../x", "A/B", "before"},
      {"NIKON/../..", "../../etc", true, "Nikon", "Nikon-../../etc", "Nikon-../../etc"},
      {"\x01\x02", "\x03", false, "\x01\x02", "\x03", "before"},
      {std::string(300, 'Z'), std::string(300, 'y'), false, std::string(300, 'Z'),
       std::string(300, 'y'), "before"},
  };
  for (const tNormaliseCase& c : cases) {
    SCOPED_TRACE(c.Maker + " / " + c.Model);
    SortMaker = c.Maker;
    SortModel = c.Model;
    SortFolder = "before";
    EXPECT_EQ(NormaliseMakerModel(), c.Result);
    EXPECT_EQ(SortMaker, c.SortMaker);
    EXPECT_EQ(SortModel, c.SortModel);
    if (c.Result || c.SortFolder == "before") {
      EXPECT_EQ(SortFolder, c.SortFolder);
    }
  }
}

TEST(SortNames, SanitizeLeavesLettersDigitsAndSingleDotsAndHyphens) {
  const std::pair<std::string, std::string> cases[] = {
      {"IMG_0001 (2).JPG", "IMG-0001-2-.JPG"},
      {"--a..b__", "a.b"},
      {"x.y.", "x.y"},
      {"!@#$ %^&*", ""},
      {"..", ""},
      {"../x", "x"},  // never a leading dot: the name would hide its file
      {".hidden", "hidden"},
      {"../../evil", "evil"},
      {"A/B\\C", "A-B-C"},
      {std::string("a\x01\x11\x1f"
                   "b",
                   5),
       "a-b"},  // control bytes too
      {"caf\xE9.jpg", "caf-.jpg"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(SanitizeFileName(in), out) << in;
}

// The name of an image: its stem (FileExtStart) made safe keeps the
// extension after it; a stem with a letter or digit is sanitised with its
// extension, as SanitizeFileName does, one without any leaves nothing before
// the extension.
TEST(SortNames, SanitizedKeepingExtensionKeepsTheImagesExtension) {
  const std::pair<std::string, std::string> cases[] = {
      {"IMG_0001 (2).JPG", "IMG-0001-2-.JPG"},  // as SanitizeFileName
      {"caf\xE9.jpg", "caf-.jpg"},
      {"-a-.jpg", "a-.jpg"},
      {"Nikon-D70_0001.jpg", "Nikon-D70-0001.jpg"},
      {".jpg", ".jpg"},
      {".JPG", ".JPG"},
      {"\xD1\x84\xD0\xBE\xD1\x82\xD0\xBE.jpg", ".jpg"},  // Cyrillic "foto", UTF-8
      {"\xC3\xA9 \xC3\xA9.jpg", ".jpg"},                 // e-acute, blank, e-acute
      {"..jpg", ".jpg"},  // stem "."
      {"_.jpg", ".jpg"},
      {"-.jpg", ".jpg"},
      {"...tif", ".tif"},
      {".-.jpg", ".jpg"},  // "NIKON D70.-.jpg" without the camera
      {"a", "a"},
      {"x.", "x"},
      {"\xC3\xA9.-", ""},  // no extension left to keep
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(SanitizedKeepingExtension(in), out) << in;
}

TEST(SortNames, RemoveMakerModelTakesOutModelThenMaker) {
  EXPECT_EQ(RemoveMakerModelFromName("Canon_EOS 5D_0001.jpg", "Canon", "EOS 5D"), "-0001.jpg");
  EXPECT_EQ(RemoveMakerModelFromName("canon-eos-5d-0001.jpg", "CANON", "EOS 5D"), "-0001.jpg");
  EXPECT_EQ(RemoveMakerModelFromName("IMG_0001.JPG", "", ""), "IMG-0001.JPG");
  EXPECT_EQ(RemoveMakerModelFromName("IMG_0001.JPG", "Nikon", "D70"), "IMG-0001.JPG");
}
