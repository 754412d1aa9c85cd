// Reads corpus files whole, as the program reads them, for the maker tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/e_main.h"
#include "fixtures/corpus.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace makercorpus {

inline std::filesystem::path CorpusDir() { return qlcorpus::Dir(); }

// Each file (relative to the corpus) read with the decoding on; aCheck sees
// its EXIF object. Files without EXIF data fail the test.
inline void ReadEach(const std::vector<std::string>& aFiles,
                     const std::function<void(const tImageInfo&)>& aCheck) {
  TFormMain form;
  for (const std::string& f : aFiles) {
    SCOPED_TRACE(f);
    QL_SKIP_WITHOUT_CORPUS(f);
    form.ProcessFile((CorpusDir() / f).string(), false);
    ASSERT_TRUE(ImgData != nullptr && ImgData->ExifObj != nullptr);
    aCheck(*ImgData->ExifObj);
  }
  delete ImgData;
  ImgData = nullptr;
}

// The check most maker files share: a makernote found and no error line in it.
inline void MakernoteReadsClean(const tImageInfo& aInfo) {
  EXPECT_TRUE(aInfo.MakernoteFound);
  EXPECT_EQ(aInfo.sMakernoteReport.find("Error"), std::string::npos);
}

// The makernote report of the camera file aFile, read as the reader reads
// it, holds each of aLines and no error line; skips without the corpus.
inline void ExpectMakernoteLines(const std::string& aFile, const std::vector<std::string>& aLines) {
  SCOPED_TRACE(aFile);
  const std::filesystem::path path = CorpusDir() / "camera" / aFile;
  QL_SKIP_WITHOUT_CORPUS("camera/" + aFile);
  tImgData img;
  ASSERT_TRUE(img.ReadImageFile(path.string()));
  ASSERT_TRUE(img.ExifObj);
  const std::string& report = img.ExifObj->sMakernoteReport;
  for (const std::string& line : aLines) EXPECT_NE(report.find(line), std::string::npos) << line;
  EXPECT_EQ(report.find("Error Detected"), std::string::npos);
}

}  // namespace makercorpus
