// The makernote walker's offset corrections: where they place a value after
// the directory's entries, the makernote-offset tag of a moved makernote, the
// JVC version record, and the model filter that picks the Sanyo flash row;
// with the corpus, the values and error lines of the files they concern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/corpus.h"
#include "makernote_fixture.h"
#include "makernotes/m_common.h"
#include "makers/mJvc.h"
#include "makers/mSanyo.h"

using namespace mntest;

namespace {

tTagRow gRows[] = {
    {.Tag = 0x0001, .sName = "Short", .sKey = "Short One"},
    {.Tag = 0x0010, .sName = "Values", .sKey = "Values"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gTable = MakeTagTable("Test-1", gRows);

class OffsetCorrection : public MakernoteFixture {
 protected:
  void Walk(const tTagTable& aTable, const std::string& aType, int32_t aHeader, int64_t aBase) {
    Info->ProcessMakernoteDir({.Label = aType,
                               .Data = Info->sMakernote,
                               .Table = &aTable,
                               .BaseOffset = kMnOffset,
                               .HeaderLength = aHeader,
                               .OffsetBase = aBase});
  }
  std::string RawOf(const std::string& aKey) const {
    const tTagEntry* e = Find(aKey);
    return e == nullptr ? std::string("(missing)") : e->sRaw;
  }
};

// One entry of two 32-bit values whose stored offset (2, counted from the
// makernote start) points into the directory, so the walker has to place
// the value after the entries itself. The 4 bytes after the one entry are
// aField; aValues follow them and end the makernote.
struct tPlacementCase {
  const char* Name;
  uint32_t Field;       // the 4 bytes after the entries
  std::string Values;   // the bytes after them, up to the makernote's end
  std::string Raw;      // the value the walker reads
  int64_t Compensation; // the base the correction records
};

TEST_F(OffsetCorrection, ValueInsideTheDirectoryIsPlacedWhereTheDataSays) {
  const int64_t dirEnd = 2 + 12;
  const std::vector<tPlacementCase> cases = {
      // The zeros are the value's first bytes: 4 bytes on, the value would
      // end past the makernote.
      {"zeros that begin the value", 0, Le32(7), Le32(0) + Le32(7), kMnOffset + dirEnd - 2},
      // Room for the value either way: zeros are the empty next-directory field.
      {"zeros of an empty next field", 0, Le32(7) + Le32(9), Le32(7) + Le32(9),
       kMnOffset + dirEnd + 4 - 2},
      // Other bytes, with room either way, are the value itself.
      {"other bytes that begin the value", 0x3AA, Le32(7) + Le32(9), Le32(0x3AA) + Le32(7),
       kMnOffset + dirEnd - 2},
  };
  for (const tPlacementCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    Camera("Test", "Cam");
    Place(Ifd({{0x0010, 4, 2, Le32(2)}}, c.Field, c.Values));
    Walk(gTable, "Test-1", 0, kMnOffset);
    EXPECT_EQ(RawOf("Values"), c.Raw);
    EXPECT_NE(Errors().find("Error: (Tag-0x0010) Makernote corruption, compensating offset with: " +
                            std::to_string(c.Compensation)),
              std::string::npos)
        << Errors();
  }
}

// A Sanyo makernote: the makernote-offset tag (0x00FF), then the special
// mode (three 32-bit values) stored TIFF-relative at aModeAt, after the
// next-directory field, which holds other bytes than zero.
std::string SanyoMakernote(uint32_t aWrittenAt, uint32_t aModeAt) {
  const std::string mode = Le32(0) + Le32(1) + Le32(0);
  return std::string("SANYO\0\x01\0", 8) +
         Ifd({{0x00FF, 3, 1, Le16(aWrittenAt)}, {0x0200, 4, 3, Le32(aModeAt)}}, 0x3AA, mode);
}

TEST_F(OffsetCorrection, SanyoMakernoteOffsetCompensatesOnlyOffsetsThatWereNotRewritten) {
  const uint32_t modeAfterField = 8 + 2 + 2 * 12 + 4;  // makernote position of the mode
  const std::string mode = "Normal,1st in a Sequnce,Undefined";
  // Moved by a program that rewrote the offsets: they point at the values as
  // they stand, whatever the tag says (here the camera wrote the makernote at
  // file position 1076).
  Camera("SANYO Electric Co.,Ltd.", "VPC-MZ3");
  Place(SanyoMakernote(1076, static_cast<uint32_t>(kMnOffset) + modeAfterField));
  Walk(TagTable_Sanyo_1, "Sanyo-1", 8, 0);
  ASSERT_NE(Find("Special Mode"), nullptr);
  EXPECT_EQ(Find("Special Mode")->Decoded(), mode);
  EXPECT_EQ(Errors().find("compensating offset"), std::string::npos) << Errors();

  // Moved with the offsets as the camera wrote them: they count from where
  // the makernote lay (file position 1076, TIFF-relative 1064), and the tag
  // gives the difference.
  TearDown();
  SetUp();
  Camera("SANYO Electric Co.,Ltd.", "VPC-MZ3");
  Place(SanyoMakernote(1076, 1064 + modeAfterField));
  Walk(TagTable_Sanyo_1, "Sanyo-1", 8, 0);
  ASSERT_NE(Find("Special Mode"), nullptr);
  EXPECT_EQ(Find("Special Mode")->Decoded(), mode);
  EXPECT_NE(Errors().find("Makernote corruption, compensating offset with: " +
                          std::to_string(kMnOffset + 12 - 1076)),
            std::string::npos)
      << Errors();
}

// A JVC makernote: "JVC " and a directory whose CPU version record is stored
// TIFF-relative at aStoredAt.
std::string JvcMakernote(uint32_t aStoredAt) {
  return std::string("JVC ", 4) +
         Ifd({{0x0001, 3, 1, Le16(2)}, {0x0002, 7, 8, Le32(aStoredAt)}}, 0, "CPU1 2.0");
}

TEST_F(OffsetCorrection, JvcVersionRecordFollowsTheNextDirectoryFieldOfItsHeaderedDirectory) {
  const uint32_t recordAt = 4 + 2 + 2 * 12 + 4;  // makernote position after the next field
  struct tCase {
    uint32_t StoredAt;
    const char* Error;
  } cases[] = {
      {static_cast<uint32_t>(kMnOffset) + recordAt, nullptr},  // right as stored: no line
      {static_cast<uint32_t>(kMnOffset) + recordAt - 2,
       "Makernote corruption, compensating offset with: 2"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.StoredAt);
    TearDown();
    SetUp();
    Camera("JVC", "GR-DV500");
    Place(JvcMakernote(c.StoredAt));
    Walk(TagTable_Jvc_2, "Jvc-2", 4, 0);
    EXPECT_EQ(RawOf("CPU Version"), "CPU1 2.0");
    if (c.Error == nullptr)
      EXPECT_EQ(Errors().find("compensating offset"), std::string::npos) << Errors();
    else
      EXPECT_NE(Errors().find(c.Error), std::string::npos) << Errors();
  }
}

TEST(ModelFilter, ComparesTrimmedTextsWithClosingBlanksAsWordEnds) {
  struct tCase {
    const char* List;
    const char* Model;
    bool Fits;
  } cases[] = {
      {"C1 |DSC-MZ3 |SX215 |VPC-MZ3 |VPC-MZ3EX |VPC-MZ3GX", "VPC-MZ3", true},
      {"VPC-MZ3 |", "VPC-MZ3 ", true},   // a model handed over untrimmed
      {"VPC-MZ3 |", "VPC-MZ3EX", false},  // the blank ends the word
      {"VPC-MZ3 |", "VPC-MZ3 II", true},
      {"C1 |", "C10", false},
      {"COOLPIX P60 |", "COOLPIX P60", true},
      {"COOLPIX P60 |", "COOLPIX P600", false},
      {"KODAK |", "KODAK Z612 ZOOM DIGITAL CAMERA", true},
      {"Z612 ZOOM |", "KODAK Z612 ZOOM DIGITAL CAMERA", true},
      {"E-3#|", "E-3", true},  // "#": only at the model's end
      {"E-3#|", "E-30", false},
      {"Optio 33WR|", "PENTAX Optio 33WR", true},  // anywhere in the model
      {"Optio 33WR|", "PENTAX Optio 33", false},
      {"|  |", "Any", false},  // empty items never match
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(std::string(c.List) + " / " + c.Model);
    const tTagRow row{.Tag = 1, .sName = "Row", .sModelList = c.List};
    EXPECT_EQ(RowFitsCamera(row, "Make", c.Model), c.Fits);
  }
}

// The text after "Key   : " of the report line of aKey; "(missing)" when none.
std::string ReportValue(const std::string& aReport, const std::string& aKey) {
  for (size_t at = aReport.find("\r\n" + aKey + " "); at != std::string::npos;
       at = aReport.find("\r\n" + aKey + " ", at + 2)) {
    const size_t lineEnd = std::min(aReport.find("\r\n", at + 2), aReport.size());
    const std::string line = aReport.substr(at + 2, lineEnd - at - 2);
    const size_t colon = line.find(": ");
    if (colon == std::string::npos || line.find_first_not_of(' ', aKey.size()) != colon) continue;
    const size_t value = line.find_first_not_of(' ', colon + 1);
    return value == std::string::npos ? std::string() : line.substr(value);
  }
  return "(missing)";
}

struct tCorpusCase {
  const char* File;
  const char* Key;
  const char* Expected;
};

TEST(OffsetCorrectionCorpus, ValuesAfterTheDirectoryReadAtTheirPlace) {
  const std::vector<tCorpusCase> cases = {
      {"camera/t_Sanyo.jpg", "Special Mode", "0, 0, 0=Normal,No Sequence Number,Undefined"},
      {"camera/t_Sanyo.jpg", "Manual Focal Distance", "100/100 [raw: 64 00 00 00 64 00 00 00]"},
      {"camera/t_Sanyo.jpg", "Flash Mode", "3=Red Eye"},
      {"camera/t_Sanyo.jpg", "PrintIM Heading", "PrintIM=PrintIM, 0100"},
      {"camera/t_Sanyo.jpg", "PrintIM Directory", "1=Directory 1 entries"},
      {"camera/exif-org_sanyo-vpcsx550.jpg", "Special Mode",
       "0, 0, 0=Normal,No Sequence Number,Undefined"},
      {"camera/t_JVC.jpg", "CPU Version", "CPU1 2.00=CPU1 2.00, 0, CPU2 0496, 0"},
      {"camera/t_JVC.jpg", "Quality", "1=Normal"},
      {"bad/tests_28-hex_value.jpg", "Macro Mode", "2=Normal/Off"},
  };
  // The whole error text of each file: only what its data explains.
  const std::vector<std::pair<const char*, std::string>> errors = {
      {"camera/t_Sanyo.jpg", "<none>"},
      {"camera/t_JVC.jpg", "<none>"},
      // Their previews, placed by the start the makernote stores, end with
      // their end-of-image marker.
      {"bad/tests_35-empty.jpg", "<none>"},
      {"bad/tests_36-memory_error.jpg", "<none>"},
      // A big-endian file with an Intel makernote moved 62 bytes on, as the
      // makernote's own footer tells: the correction places its records.
      {"bad/tests_28-hex_value.jpg",
       "Error: Problems with makernote data, changing byte order\r\n"
       "Error: Makernote corruption, compensating offset with: 62"},
  };
  for (const tCorpusCase& c : cases) {
    SCOPED_TRACE(std::string(c.File) + " / " + c.Key);
    QL_SKIP_WITHOUT_CORPUS(c.File);
    tImgData img;
    ASSERT_TRUE(img.ReadImageFile(qlcorpus::Path(c.File)));
    ASSERT_TRUE(img.ExifObj);
    EXPECT_EQ(ReportValue(img.ExifObj->sMakernoteReport, c.Key), c.Expected);
  }
  for (const auto& [file, line] : errors) {
    SCOPED_TRACE(file);
    QL_SKIP_WITHOUT_CORPUS(file);
    tImgData img;
    ASSERT_TRUE(img.ReadImageFile(qlcorpus::Path(file)));
    EXPECT_EQ(img.sErrorText, line);
  }
}

}  // namespace
