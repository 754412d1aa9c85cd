// The Canon files of the corpus read whole: their makernotes decode without an
// error line of their own, and the only error lines are those their data
// causes (an entry of no components).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "maker_corpus.h"

namespace {

std::set<std::string> ErrorLines(const std::string& aText) {
  std::set<std::string> lines;
  std::istringstream in(aText);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.find("Error") != std::string::npos) lines.insert(line);
  }
  return lines;
}

}  // namespace

TEST(CanonCorpus, FilesReadWholeWithOnlyTheErrorsTheirDataCauses) {
  const std::map<std::string, std::set<std::string>> dataErrors = {
      // Its 128 s exposure and its unset noise reduction are values, not errors.
      {"camera/t_Canon.jpg", {}},
      // A makernote entry with a count of 0.
      {"camera/t_Canon1DmkIII.jpg", {"Error: Makernote-tag Canon-0x4014 number of components <= 0"}},
      {"camera/Canon_40D.jpg", {}},
      {"camera/Canon_DIGITAL_IXUS_400.jpg", {}},
      {"camera/Canon_PowerShot_S40.jpg", {}},
      {"camera/exif-org_canon-ixus.jpg", {}},
  };
  std::vector<std::string> files;
  for (const auto& [file, errors] : dataErrors) {
    QL_SKIP_WITHOUT_CORPUS(file);
    files.push_back(file);
  }
  size_t index = 0;
  makercorpus::ReadEach(files, [&](const tImageInfo& aInfo) {
    const std::string& file = files[index++];
    EXPECT_EQ(aInfo.sMakernoteReport.find("Error"), std::string::npos);
    EXPECT_EQ(ErrorLines(ImgData->sErrorText), dataErrors.at(file));
  });
}

TEST(CanonCorpus, GroupedCustomFunctionsOfAnEos1DMarkIII) {
  makercorpus::ExpectMakernoteLines(
      "t_Canon1DmkIII.jpg",
      {"Section Count                :        4=4 Sections",
       "Exposure Level Increments    :        0=1/3-stop set, 1/3-stop comp",
       "ISO Expansion Max            :      112=3200",
       "Continuous Shot Limit        :       99=99 shots",
       "Live View Exposure Simulation:        0=Disable (LCD auto adjust)  "});
}

// Values whose stored form is no plain number of the row's unit: infinity,
// "not set", a long exposure, and focal plane sizes no sensor has.
TEST(CanonCorpus, ValuesReadAsTheCameraMeansThem) {
  const struct {
    const char* File;
    std::vector<std::string> Lines;
  } cases[] = {
      {"t_Canon.jpg",
       {"Focus Distance Upper         :    65535=infinite",
        "Focus Distance Lower         :      546=546 cm",
        "Exposure Time                :     -224= 130 sec",
        "Noise Reduction              :       -1=n/a",
        "Focal Plane X Size           :      914=23.22 mm"}},
      {"t_Canon1DmkIII.jpg",
       {"Focal Plane X Size           :    19093=n/a",
        "Focal Plane Y Size           :    33220=n/a"}},
  };
  for (const auto& c : cases) makercorpus::ExpectMakernoteLines(c.File, c.Lines);
}
