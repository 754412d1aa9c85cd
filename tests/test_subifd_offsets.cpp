// Where a sub-directory's out-of-line values are read when they lie past the
// end of the bytes handed to the walk (a directory cut to a fixed size, as
// the Olympus equipment and camera-settings rows do).
#include <gtest/gtest.h>

#include <string>

#include "clean_options_fixture.h"
#include "core/e_options.h"
#include "fixtures/corpus.h"
#include "fixtures/temp_dir.h"
#include "makernote_fixture.h"
#include "makernotes/m_common.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

using namespace mntest;

namespace {

tTagRow gRows[] = {
    {.Tag = TagDirectory, .sName = "Directory", .sKey = "Directory"},
    {.Tag = 0x0001, .sName = "Serial", .sKey = "Serial"},
    {.Tag = 0x0002, .sName = "Levels", .sKey = "Levels"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gTable = MakeTagTable("Test-1-0x2010", gRows);

class SubIfdOffsets : public MakernoteFixture {};

// The makernote counts its offsets from its own start (TIFF 100); the
// sub-directory lies 20 bytes into it, and the walk gets only the directory
// itself: both values lie behind those bytes, the second straddles their end.
TEST_F(SubIfdOffsets, AValuePastTheDirectorysBytesIsReadWhereTheyContinue) {
  constexpr int64_t kDirAt = 20;      // in the makernote
  constexpr uint32_t kLevelsAt = 50;  // makernote-relative, as stored
  constexpr uint32_t kSerialAt = 58;
  const std::string dir = Ifd({{0x0001, 2, 8, Le32(kSerialAt)}, {0x0002, 3, 4, Le32(kLevelsAt)}},
                              0);
  const std::string makernote = std::string(kDirAt, '\0') + dir + Le16(63) + Le16(64) +
                                Le16(65) + Le16(66) + std::string("SERIAL7", 8);
  ASSERT_EQ(makernote.size(), kSerialAt + 8);
  Place(makernote);
  Camera("OLYMPUS IMAGING CORP.", "u760,S760");
  // The walk's bytes end halfway through the levels.
  Info->ProcessSubIfd({.Label = "Test-1-0x2010",
                       .Data = makernote.substr(kDirAt, kLevelsAt + 4 - kDirAt),
                       .ParentTag = 0x2010,
                       .Table = &gTable,
                       .BaseOffset = kMnOffset + kDirAt,
                       .OffsetFix = kMnOffset});
  const tTagEntry* serial = Find("Serial");
  ASSERT_NE(serial, nullptr);
  EXPECT_EQ(serial->sRaw, std::string("SERIAL7", 8));
  const tTagEntry* levels = Find("Levels");
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->Value(), "63, 64, 65, 66");
  EXPECT_EQ(Errors(), "<none>");
}

// A sub-directory walked twice, at two counts of its bytes, keeps both dumps:
// the second is numbered after the first.
TEST_F(SubIfdOffsets, ASubDirectoryWalkedAtTwoCountsKeepsBothDumps) {
  const tTempDir folder;
  DebugMode = true;
  Img->sFileName = folder / "mn.jpg";
  const std::string dir = Ifd({{0x0002, 3, 2, Le16(7) + Le16(8)}}, 0);
  const std::string makernote = dir + std::string(32, 'Z');
  Place(makernote);
  Camera("OLYMPUS IMAGING CORP.", "u760,S760");
  for (const size_t count : {dir.size(), makernote.size()})
    Info->ProcessSubIfd({.Label = "Test-1-0x2010",
                         .Data = makernote.substr(0, count),
                         .ParentTag = 0x2010,
                         .Table = &gTable,
                         .BaseOffset = kMnOffset,
                         .OffsetFix = kMnOffset});
  const std::string first = tTempDir::ReadFile(folder / "mn.rM-0x2010");
  const std::string second = tTempDir::ReadFile(folder / "mn.rM-0x2010-2");
  EXPECT_EQ(first.find("ZZZZ"), std::string::npos);
  EXPECT_NE(second.find("ZZZZ"), std::string::npos);
}

// A makernote line of a corpus file, as the report shows it.
struct tCorpusLine {
  const char* File;
  const char* Line;
};

// The Olympus equipment, camera-settings, image-processing and focus
// blocks hold their longer values behind the part of the block that the
// table hands over; ExifTool reads the same values from these files.
constexpr tCorpusLine kLines[] = {
    {"camera/t_Olympus2.jpg", "Camera Type 2                : Olympus u760,S760"},
    {"camera/t_Olympus2.jpg", "Serial Number                : C90500055"},
    {"camera/t_Olympus2.jpg", "Olympus-1-0x2010-0x0102      : 0171612001128001"},
    {"camera/t_Olympus2.jpg", "Focal Plane Diagonal         : 758/100 mm"},
    {"camera/t_Olympus2.jpg", "Custom Saturation            : 0, -2, 2"},
    {"camera/t_Olympus2.jpg",
     "Color Matrix                 : 348, -54, -42, -56, 422, -114, -2, -132, 388"},
    {"camera/t_Olympus2.jpg", "Black Level2                 : 63, 63, 63, 63"},
    {"camera/t_Olympus2.jpg", "Olympus-1-0x2040-0x100a      : 0, 0, 439"},
    {"bad/corrupted.jpg", "Camera Type 2                : Olympus u1020,S1020"},
    {"bad/corrupted.jpg", "Serial Number                : F70501740"},
    {"bad/corrupted.jpg", "Focal Plane Diagonal         : 7677/1000 mm"},
    {"bad/corrupted.jpg", "Red Blue Bias                : 428, 454, 256, 256"},
    {"bad/corrupted.jpg",
     "Color Matrix                 : 366, -88, -22, -50, 408, -102, -6, -108, 370"},
    {"bad/corrupted.jpg", "Black Level2                 : 64, 64, 64, 64"},
    {"bad/tests_42_IndexError.jpg", "Camera Type 2                : Olympus E-P3"},
    {"bad/tests_42_IndexError.jpg", "Serial Number                : B9V508278"},
    {"bad/tests_42_IndexError.jpg",
     "Lens Type                    : 0, 0, 19, 16, 0, 0="
     "Olympus M.Zuiko Digital 14-42mm F3.5-5.6 II R"},
    {"bad/tests_42_IndexError.jpg", "Focal Plane Diagonal         : 2160/100 mm"},
    {"bad/tests_42_IndexError.jpg", "Lens Serial Number           : ABG366769"},
    {"bad/tests_42_IndexError.jpg", "Lens ID                      : OLYMPUS M.14-42mm F3.5-5.6 II R"},
    {"bad/tests_42_IndexError.jpg", "Art Filter                   : Pin Hole"},
    {"bad/tests_42_IndexError.jpg",
     "Color Matrix                 : 370, -76, -38, -48, 372, -68, 4, -136, 388"},
    {"bad/tests_42_IndexError.jpg", "Black Level2                 : 67, 67, 67, 67"},
    {"bad/tests_42_IndexError.jpg", "Focus Distance               : 4294967295/10=Infinity"},
    // The Nikon preview directory is cut at its end the same way.
    {"bad/tests_87_OSError.jpg", "Y Resolution                 :      300"},
};

// The errors the misread bytes caused before.
constexpr const char* kGoneErrors[] = {
    "Error: Camera Type 2: Unknown ()",
    "Error: Compression Factor: Unknown (0/0)",
    "Error: Camera Type 2: Unknown (S0032)",
};

class SubIfdOffsetsCorpus : public CleanOptionsTest {};

TEST_F(SubIfdOffsetsCorpus, OlympusBlocksShowTheValuesTheFilesHold) {
  std::string file;
  tImgData img;
  for (const tCorpusLine& c : kLines) {
    SCOPED_TRACE(std::string(c.File) + ": " + c.Line);
    QL_SKIP_WITHOUT_CORPUS(c.File);
    if (file != c.File) {
      file = c.File;
      ASSERT_TRUE(img.ReadImageFile(qlcorpus::Path(file)));
      ASSERT_TRUE(img.ExifObj);
      for (const char* gone : kGoneErrors)
        EXPECT_EQ(img.sErrorText.find(gone), std::string::npos) << gone;
    }
    EXPECT_NE(img.ExifObj->sMakernoteReport.find(c.Line), std::string::npos);
  }
}

}  // namespace
