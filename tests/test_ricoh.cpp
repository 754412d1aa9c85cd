// Ricoh makernote: the photo record, the camera-info IFD and the corpus files.
#include <gtest/gtest.h>

#include <string>

#include "maker_corpus.h"

namespace {

TEST(RicohCorpus, FilesReadWholeWithTheirRecords) {
  QL_SKIP_WITHOUT_CORPUS("camera/t_Ricoh2.jpg");
  makercorpus::ReadEach({"camera/t_Ricoh.jpg", "camera/t_Ricoh2.jpg"}, [](const tImageInfo& aInfo) {
    makercorpus::MakernoteReadsClean(aInfo);
    // The photo record reads big-endian in a little-endian makernote.
    EXPECT_NE(aInfo.sMakernoteReport.find("Ricoh-3-0x1001 Directory"), std::string::npos);
  });
}

}  // namespace
