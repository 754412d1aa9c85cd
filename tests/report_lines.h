// Report lines of corpus files, compared as a reader sees them: the line of a
// key with its runs of blanks made single ("Key : value").
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fixtures/corpus.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace reportlines {

// The line of aKey in aReport, or "" when the report has no line of that
// key; aNth counts from 0.
inline std::string ReportLine(const std::string& aReport, const std::string& aKey, int aNth) {
  std::istringstream in(aReport);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    std::string flat;
    for (char ch : line)
      if (ch != ' ' || flat.empty() || flat.back() != ' ') flat += ch;
    if (flat.rfind(aKey + " :", 0) == 0 && aNth-- == 0) return flat;
  }
  return "";
}

struct tCorpusCase {
  const char* File;
  const char* Key;
  int Nth;               // which line of that key (0 = first)
  const char* Expected;  // the whole line, or "" for none
};

// Each case against its file's EXIF and makernote report; a missing corpus
// file skips the rest (or fails where the corpus is required).
inline void CheckCorpusCases(const std::vector<tCorpusCase>& aCases) {
  for (const tCorpusCase& c : aCases) {
    SCOPED_TRACE(std::string(c.File) + " " + c.Key);
    QL_SKIP_WITHOUT_CORPUS(c.File);
    tImgData img;
    ASSERT_TRUE(img.ReadImageFile(qlcorpus::Path(c.File)));
    ASSERT_TRUE(img.ExifObj);
    const std::string report = img.ExifObj->sExifReport + "\r\n" + img.ExifObj->sMakernoteReport;
    EXPECT_EQ(ReportLine(report, c.Key, c.Nth), c.Expected);
  }
}

}  // namespace reportlines
