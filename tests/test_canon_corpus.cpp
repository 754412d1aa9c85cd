// The Canon files of the corpus read whole: their makernotes decode without an
// error line of their own, and the only error lines are those their data
// causes (a value outside a row's range or list, an entry of no components).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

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
      // A shot-info exposure time below its range, and a file-info noise
      // reduction of 0xFFFF, read signed, that its list does not name.
      {"camera/t_Canon.jpg",
       {"Error: ExposureTime (-224) is not in range (-32768,-200->750)",
        "Error: Noise Reduction: Unknown (-1)"}},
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
