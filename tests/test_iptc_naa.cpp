// The IPTC-NAA block of a TIFF directory (tag 0x83BB) is read over the
// value's whole length, whatever type the entry gives it; its envelope record
// and a declared UTF-8 are read as in an APP13 block. The corpus files show
// the whole report of both kinds of block.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/e_main.h"
#include "clean_options_fixture.h"
#include "fixtures/corpus.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "test_seg_a_fixture.h"

namespace {
std::string Dataset(uint8_t aRecord, uint8_t aDataset, const std::string& aData) {
  return std::string{'\x1C', static_cast<char>(aRecord), static_cast<char>(aDataset)} +
         BE16(static_cast<uint32_t>(aData.size())) + aData;
}

class IptcNaaTest : public CleanOptionsTest {
 protected:
  void TearDown() override {
    delete ImgData;
    ImgData = nullptr;
    CleanOptionsTest::TearDown();
  }
  // The report of aBytes read as the file aName.
  std::string Report(const std::string& aName, const std::string& aBytes) {
    form.ProcessFile(dir.Write(aName, aBytes), false);
    return form.MemoReport.Lines.Text();
  }
  // The IPTC-NAA entry of the EXIF object whose display name is aKey, or nullptr.
  static const tTagEntry* IptcNaaEntry(const std::string& aKey) {
    if (ImgData == nullptr || ImgData->ExifObj == nullptr) return nullptr;
    const auto& tags = ImgData->ExifObj->Tags;
    const auto at = std::find_if(tags.begin(), tags.end(), [&](const tTagEntry& e) {
      return e.SectionCode == scIptcNaa && e.sKey == aKey;
    });
    return at == tags.end() ? nullptr : &*at;
  }
  tTempDir dir;
  TFormMain form;
};
}  // namespace

TEST_F(IptcNaaTest, TheBlockIsTheValuesWholeLengthWhateverItsType) {
  std::string block = Dataset(2, 0, BE16(2)) + Dataset(2, 120, "The picture caption") +
                      Dataset(2, 110, "Phil") + Dataset(2, 105, "last one");
  block.append((4 - block.size() % 4) % 4, '\0');  // whole LONGs
  const uint32_t size = static_cast<uint32_t>(block.size());
  struct Case {
    const char* Label;
    uint16_t Type;
    uint32_t Count;
    bool BigEndian;  // the datasets are big-endian in either file
  };
  const Case cases[] = {
      {"LONG", 4, size / 4, true},
      {"LONG, Intel order", 4, size / 4, false},
      {"UNDEFINED", 7, size, true},
      {"BYTE, Intel order", 1, size, false},
      // A count past the file's end reads what the file holds.
      {"LONG past the end", 4, 0x00100000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    tTiffBuilder b(c.BigEndian);
    b.AddAscii(0, 0x010F, "Maker");
    b.Add(0, 0x83BB, c.Type, c.Count, block);
    Report("naa.tif", b.Build());
    ASSERT_NE(ImgData->ExifObj, nullptr);
    const std::vector<std::string> lines = ReportLines(ImgData->ExifObj->sIptcNaaText);
    EXPECT_EQ(lines, (std::vector<std::string>{EntryLine("Record Version", "2"),
                                                EntryLine("Caption", "The picture caption"),
                                                EntryLine("Credits", "Phil"),
                                                EntryLine("Headline", "last one")}));
    delete ImgData;
    ImgData = nullptr;
  }
}

TEST_F(IptcNaaTest, AnEnvelopeThatDeclaresUtf8MakesTheTextsUtf8) {
  const std::string block = Dataset(1, 90, "\x1B%G") + Dataset(2, 80, "Zo\xC3\xAB") +
                            Dataset(2, 120, "Caf\xC3\xA9");
  tTiffBuilder b(false);
  b.AddUndefined(0, 0x83BB, block);
  Report("utf8.tif", b.Build());
  const tTagEntry* set = IptcNaaEntry("Coded Character Set");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->Decoded(), "UTF8");
  const tTagEntry* byline = IptcNaaEntry("By Line");
  ASSERT_NE(byline, nullptr);
  EXPECT_EQ(byline->Data(), "Zo\xEB");
  EXPECT_EQ(byline->Value(), "Zo\xEB");
  const tTagEntry* caption = IptcNaaEntry("Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Decoded(), "Caf\xE9");
}

TEST_F(IptcNaaTest, CorpusFilesShowEveryDatasetAndWhatTheBlockIs) {
  struct Case {
    const char* File;
    std::vector<std::string> Lines;
  };
  const Case cases[] = {
      {"bad/tests_87_OSError.jpg",
       {"Caption                      : IPTC-NAA block, 39 bytes",
        "Coded Character Set          :      .%G=UTF8", EntryLine("Record Version", "4"),
        EntryLine("Creation Date", "20051214"), EntryLine("Creation Time", "143947")}},
      {"tiff/ExifTool.tif",
       {EntryLine("Credits", "Phil Harvey"), EntryLine("Source", "My camera"),
        EntryLine("Headline", "headline")}},
      // Intel byte order: the datasets' own lengths are big-endian.
      {"tiff/Nikon.nef", {EntryLine("Caption", "A caption"), EntryLine("City", "Kingston")}},
      {"camera/t_IPTC.jpg", {"Caption                      : IPTC-NAA block, 359 bytes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    QL_SKIP_WITHOUT_CORPUS(c.File);
    form.ProcessFile(qlcorpus::Path(c.File), false);
    const std::vector<std::string> lines = ReportLines(form.MemoReport.Lines.Text());
    for (const std::string& want : c.Lines)
      EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    delete ImgData;
    ImgData = nullptr;
  }
}
