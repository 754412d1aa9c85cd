// The APP13 decoder: Photoshop resources, IIM datasets, the thumbnail resource
// and the by-name interface, on segments built here byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/e_main.h"
#include "clean_options_fixture.h"
#include "core/e_encoding.h"
#include "core/e_format.h"
#include "core/e_revazezo.h"
#include "fixtures/corpus.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imgdata.h"
#include "segments/IPTC.h"
#include "segments/IPTC_tables.h"
#include "test_seg_a_fixture.h"

namespace {
std::string Dataset(uint8_t aRecord, uint8_t aDataset, const std::string& aData) {
  return std::string{'\x1C', static_cast<char>(aRecord), static_cast<char>(aDataset)} +
         BE16(static_cast<uint32_t>(aData.size())) + aData;
}

// One "8BIM" block; aSize overrides the stored data size.
std::string Resource(uint16_t aId, const std::string& aData, int64_t aSize = -1) {
  std::string s = "8BIM" + BE16(aId);
  s += '\0';  // empty name
  s += '\0';  // its padding
  s += BE32(static_cast<uint32_t>(aSize >= 0 ? aSize : static_cast<int64_t>(aData.size())));
  s += aData;
  if (aData.size() % 2 == 1) s += '\0';
  return s;
}

// The segment bytes as the walker stores them: length bytes, identifier, body.
std::string App13(const std::string& aBody) {
  const std::string payload = std::string("Photoshop 3.0\0", 14) + aBody;
  return BE16(static_cast<uint32_t>(payload.size() + 2)) + payload;
}

std::vector<std::string> Names(const tIPTCdata& aObj) {
  std::vector<std::string> out;
  for (const tTagEntry& e : aObj.Tags) out.push_back(e.sName);
  return out;
}

std::string Thumbnail() { return std::string(28, '\x01') + MakeTinyJpeg(16, 12); }

class IptcTest : public CleanOptionsTest {
 protected:
  void SetUp() override {
    CleanOptionsTest::SetUp();
    ExifViewList.Clear();
  }
  tIPTCdata obj{nullptr};
};
}  // namespace

TEST_F(IptcTest, DatasetsOfTheIptcResourceGiveGoldenLines) {
  const std::string body = Resource(0x0404, Dataset(2, 0, BE16(4)) + Dataset(2, 5, "Title") +
                                                Dataset(2, 25, "alpha") + Dataset(2, 25, "b"));
  const std::string data = App13(body);
  const std::vector<std::string> lines = ReportLines(obj.DecodeSegment(data));
  ASSERT_EQ(lines.size(), 7u);
  const std::string len = std::to_string(data.size());
  EXPECT_EQ(lines[0], Format("%-29s: %8s=%s bytes", {"Length", len, len}));
  EXPECT_EQ(lines[1], "Identifier                   : Photoshop 3.0");
  // The block's own row says what it is, not its bytes as numbers.
  EXPECT_EQ(lines[2], "Caption                      : IPTC-NAA block, 33 bytes");
  EXPECT_EQ(lines[3], "Record Version               :        4");
  EXPECT_EQ(lines[4], "Object Name                  :    Title");
  EXPECT_EQ(lines[5], "Keywords                     :    alpha");
  EXPECT_EQ(lines[6], "Keywords                     :        b");

  // The decoder keeps each repeated dataset as its entry of its own.
  EXPECT_EQ(Names(obj), (std::vector<std::string>{"Length", "Identifier", "IPTC/NAA",
                                                  "RecordVersion", "ObjectName", "Keywords",
                                                  "Keywords"}));
  const tTagEntry& kw = obj.Tags[5];
  EXPECT_EQ(kw.Tag, 0x0404);
  EXPECT_EQ(kw.SubTag, 0x0219);
  EXPECT_EQ(kw.sGroup, "APP13-IPTC");
  EXPECT_EQ(kw.SectionCode, scApp13);
  EXPECT_EQ(kw.Data(), "alpha");
  EXPECT_EQ(obj.Tags[3].Data(), "4");  // a number dataset
  // Dataset rows are sub-record rows of the Reva Zezo list.
  EXPECT_EQ(ExifViewList.CellsOf(5), (std::vector<std::string>{"3", "Keywords", "alpha",
                                                               "APP13-IPTC"}));
  EXPECT_EQ(FallbackErrorText, "");
}

// Writers that declare a character set put the envelope record first; its
// 1:90 dataset names UTF-8 with ESC % G, and the texts after it are UTF-8.
TEST_F(IptcTest, ABlockThatBeginsWithItsEnvelopeIsReadAndItsDeclaredUtf8Passes) {
  const std::string utf8 = "Caf\xC3\xA9 \xE2\x82\xAC" "5 \xE2\x88\x9E";  // e acute, euro, infinity
  const std::string cp1252 = "Caf\xE9 \x80" "5 \xE2\x88\x9E";  // no byte for infinity
  struct Case {
    const char* Label;
    std::string Block;
    const char* Key;   // a dataset's display name
    std::string Line;   // its report line, empty to check only its texts
    std::string Data;   // empty: not checked
    std::string Shown;  // its Value and Decoded; empty: not checked
  };
  const std::string envelope = Dataset(1, 90, "\x1B%G") + Dataset(1, 0, BE16(4));
  const Case cases[] = {
      {"the declaration", envelope + Dataset(2, 0, BE16(4)), "Coded Character Set",
       "Coded Character Set          :      .%G=UTF8", "\x1B%G", ""},
      {"record 1 numbers", envelope, "Dataset 1 Record Version",
       "Dataset 1 Record Version     :        4", "4", ""},
      {"a record 2 number after it", envelope + Dataset(2, 0, BE16(4)), "Record Version",
       "Record Version               :        4", "4", ""},
      {"a UTF-8 text", envelope + Dataset(2, 120, utf8), "Caption", "", cp1252, cp1252},
      {"a record 8 dataset after it", envelope + Dataset(8, 10, "ab"), "Subfile", "", "ab", ""},
      {"ESC % / I names UTF-8 too", Dataset(1, 90, "\x1B%/I") + Dataset(2, 80, utf8), "By Line",
       "", cp1252, cp1252},
      // Without the declaration the bytes are the report's own encoding.
      {"no declaration", Dataset(1, 0, BE16(4)) + Dataset(2, 80, utf8), "By Line", "", utf8, utf8},
      {"another set declared", Dataset(1, 90, "\x1B(B") + Dataset(2, 80, "Zo\xEB"), "By Line", "",
       "Zo\xEB", "Zo\xEB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    tIPTCdata o(nullptr);
    FallbackErrorText.clear();
    const std::vector<std::string> lines = ReportLines(o.DecodeSegment(App13(Resource(0x0404, c.Block))));
    const auto at = std::find_if(o.Tags.begin(), o.Tags.end(), [&](const tTagEntry& e) {
      return e.IptcRecord != 0 && e.sKey == c.Key;
    });
    ASSERT_NE(at, o.Tags.end());
    const size_t index = static_cast<size_t>(at - o.Tags.begin());
    ASSERT_LT(index, lines.size());
    if (!c.Line.empty()) {
      EXPECT_EQ(lines[index], c.Line);
    }
    if (!c.Data.empty()) {
      EXPECT_EQ(at->Data(), c.Data);
    }
    if (!c.Shown.empty()) {
      EXPECT_EQ(at->Value(), c.Shown);
      EXPECT_EQ(at->Decoded(), c.Shown);
    }
    EXPECT_EQ(FallbackErrorText, "");
  }
  // Where the report is shown, the declared text comes out as the UTF-8 stored.
  EXPECT_EQ(ShownAsUtf8(cp1252), utf8);

  // The by-name interface reads the envelope and the declared texts alike.
  obj.ParseIptc(App13(Resource(0x0404, envelope + Dataset(2, 120, utf8))));
  EXPECT_EQ(obj.GetValue("CodedCharacterSet", "-"), "\x1B%G");
  EXPECT_EQ(obj.GetValue("Caption", "-"), cp1252);
}

TEST_F(IptcTest, ParsedBlockJoinsRepeatedKeywords) {
  const std::string body = Resource(0x0404, Dataset(2, 25, "a") + Dataset(2, 5, "Old") +
                                                Dataset(2, 25, "b") + Dataset(2, 20, "x") +
                                                Dataset(2, 20, "y"));
  obj.ParseIptc(App13(body));
  EXPECT_EQ(Names(obj), (std::vector<std::string>{"Keywords", "ObjectName",
                                                  "SupplementalCategory"}));
  EXPECT_EQ(obj.GetValue("keywords", "-"), "a,b");
  EXPECT_EQ(obj.GetValue("SupplementalCategory", "-"), "x,y");
  EXPECT_EQ(obj.GetValue("City", "none"), "none");
}

TEST_F(IptcTest, AddValueAppendsRepeatableAndSetsOtherDatasets) {
  EXPECT_EQ(obj.AddValue("Keywords", "one"), 0);
  EXPECT_EQ(obj.AddValue("keywords", "two"), 0);
  EXPECT_EQ(obj.AddValue("ObjectName", "first"), 1);
  EXPECT_EQ(obj.AddValue("ObjectName", "second"), 1);
  EXPECT_EQ(obj.AddValue("NoSuchDataset", "x"), -1);
  EXPECT_EQ(obj.GetValue("Keywords", ""), "one,two");
  EXPECT_EQ(obj.GetValue("ObjectName", ""), "second");

  // An empty value changes nothing; a deleted entry is gone and later ones move down.
  EXPECT_EQ(obj.SetValue("ObjectName", ""), 1);
  EXPECT_EQ(obj.GetValue("ObjectName", ""), "second");
  obj.DeleteEntry("keywords");
  EXPECT_EQ(obj.FindEntryIndex("Keywords"), -1);
  EXPECT_EQ(obj.FindEntryIndex("ObjectName"), 0);
  EXPECT_EQ(obj.Tags[0].Index, 0);
  EXPECT_EQ(obj.SetValue("EndOfTable", "x"), -1);  // not a dataset name
  // Dataset 0 rows carry Tag 0 and are never stored.
  EXPECT_EQ(obj.SetValue("RecordVersion", "4"), 0);
  EXPECT_EQ(obj.GetCount(), 1);
}

TEST_F(IptcTest, ResourceWithoutDatasetsDoesNotHideTheThumbnail) {
  const std::string thumb = Thumbnail();
  const std::string body = Resource(0x0404, "no datasets here") + Resource(0x040C, thumb);
  obj.DecodeSegment(App13(body));
  EXPECT_EQ(Names(obj), (std::vector<std::string>{"Length", "Identifier", "IPTC/NAA",
                                                  "ThumbnailResource"}));
  ASSERT_TRUE(obj.HasThumbnail());
  const std::string jpeg = obj.ExtractThumbnail(1);
  EXPECT_EQ(jpeg, thumb.substr(28));
  // There is no second stream in it.
  EXPECT_EQ(obj.ExtractThumbnail(2), "");
  const auto image = obj.GetThumbnailImage(1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width, 16);
  EXPECT_EQ(image->Height, 12);
  // The stream's structure is marked in the segment's map.
  EXPECT_NE(obj.SectionMarker->NamesAt(obj.ThumbOffset).find("Start of Image"), std::string::npos);
}

TEST_F(IptcTest, DatasetsThatEndEarlyStillLetTheWalkResumeAfterTheResource) {
  // The datasets cover only part of the resource; the rest is filler bytes.
  const std::string body =
      Resource(0x0404, Dataset(2, 5, "T") + std::string(7, '\0')) + Resource(0x040B, "http://x");
  obj.DecodeSegment(App13(body));
  const std::vector<std::string> names = Names(obj);
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "URL");
  EXPECT_EQ(obj.Tags.back().Value(), "http://x");
}

TEST_F(IptcTest, ResourceWalkCases) {
  struct Case {
    const char* Label;
    std::string Body;
    std::vector<std::string> Names;
  };
  const std::vector<std::string> head = {"Length", "Identifier"};
  auto with = [&](std::vector<std::string> aMore) {
    std::vector<std::string> v = head;
    v.insert(v.end(), aMore.begin(), aMore.end());
    return v;
  };
  const Case cases[] = {
      {"no 8BIM after the identifier", "8BIX" + Resource(0x03ED, "abcd"), head},
      {"odd size is padded", Resource(0x0406, "abc") + Resource(0x040A, "x"),
       with({"JPEG_Quality", "CopyrightFlag"})},
      {"unknown id", Resource(0x7777, "zz"), with({"???"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    tIPTCdata o(nullptr);
    ExifViewList.Clear();
    o.DecodeSegment(App13(c.Body));
    EXPECT_EQ(Names(o), c.Names);
  }
  // The unknown resource gets an "Unknown" row.
  EXPECT_EQ(ExifViewList.CellsOf(ExifViewList.Count() - 1)[0], "5");
  EXPECT_EQ(FallbackErrorText, "");
}

TEST_F(IptcTest, SmallThumbnailResourceIsNoThumbnail) {
  obj.DecodeSegment(App13(Resource(0x040C, std::string(128, '\xFF'))));
  EXPECT_EQ(obj.ThumbLength, 100);
  EXPECT_FALSE(obj.HasThumbnail());
  tIPTCdata bigger(nullptr);
  bigger.DecodeSegment(App13(Resource(0x040C, std::string(129, '\xFF'))));
  EXPECT_TRUE(bigger.HasThumbnail());
  // No SOI in the bytes: no stream.
  EXPECT_EQ(bigger.ExtractThumbnail(1), "");
}

TEST_F(IptcTest, HostileSegmentsGiveAnErrorLine) {
  struct Case {
    const char* Label;
    std::string Data;
    const char* Error;
    bool NextResourceRead;  // whether the walk still reaches the resource after the bad one
  };
  const std::string next = Resource(0x040A, "x");
  const Case cases[] = {
      {"negative data size", App13(Resource(0x03ED, "abcd", 0x80000000LL) + next),
       "Error: APP13 resource 0x03ed data size -65535 outside the segment", false},
      {"data size past the end", App13(Resource(0x03ED, "abcd", 5000) + next),
       "Error: APP13 resource 0x03ed data size 5000 outside the segment", false},
      {"dataset length past its resource",
       App13(Resource(0x0404, std::string("\x1C\x02\x05\xFF\xF0xy", 7)) + next),
       "Error: APP13 dataset 2:5 length 65520 passes the end of its resource", true},
      {"envelope dataset length past its resource",
       App13(Resource(0x0404, std::string("\x1C\x01\x5A\xFF\xF0\x1B%", 7)) + next),
       "Error: APP13 dataset 1:90 length 65520 passes the end of its resource", true},
      {"resource header cut off", App13("8BIM\x03"), "Illegally address read", false},
      {"no bytes at all", "", "Illegally address read Get16u", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    FallbackErrorText.clear();
    tIPTCdata o(nullptr);
    o.DecodeSegment(c.Data);
    EXPECT_NE(FallbackErrorText.find(c.Error), std::string::npos) << FallbackErrorText;
    EXPECT_EQ(o.FindEntryIndex("CopyrightFlag") >= 0, c.NextResourceRead);
  }
}

TEST_F(IptcTest, TablesAreOrderedAndClosed) {
  const tTagTable& bim = TagTable_BIM;
  EXPECT_STREQ(bim.Name, "BIM");
  EXPECT_EQ(bim.LastIndex, 55);
  EXPECT_EQ(bim.Row(bim.LastIndex).Tag, TagEndOfTable);
  for (int32_t i = 1; i <= bim.LastIndex; ++i) EXPECT_LT(bim.Row(i - 1).Tag, bim.Row(i).Tag) << i;

  const tTagTable& iptc = TagTable_IPTC;
  EXPECT_EQ(&IptcDatasetTable(), &iptc);
  EXPECT_STREQ(iptc.Name, "IPTC");
  EXPECT_EQ(iptc.LastIndex, 73);
  EXPECT_EQ(iptc.Row(iptc.LastIndex).Tag, TagEndOfTable);
  for (int32_t i = 1; i < iptc.LastIndex; ++i) {
    const tTagRow& a = iptc.Row(i - 1);
    const tTagRow& b = iptc.Row(i);
    EXPECT_TRUE(a.IptcRecord < b.IptcRecord || (a.IptcRecord == b.IptcRecord && a.Tag < b.Tag))
        << i;
  }
  // 2:200 and 2:202 share a name, so by name only 2:200 is reached.
  EXPECT_EQ(iptc.Row(obj.FindDefinitionIndex("objectdatapreviewfileformat")).Tag, 200);
}

TEST_F(SegBTest, App13BlockAndDumpInTheReport) {
  const std::string payload = App13(Resource(0x0404, Dataset(2, 25, "kw"))).substr(2);
  std::string jpeg = "\xFF\xD8" + Segment(0xED, payload);
  jpeg += Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) + "\xFF\xD9";
  DebugMode = FileOutputApp13 = true;
  const std::vector<std::string>& lines = Process(jpeg, "iptc.jpg", true);
  const auto header = std::find(lines.begin(), lines.end(), "-- APP13: IPTC Segment Data ------------");
  ASSERT_NE(header, lines.end());
  EXPECT_EQ(*(header - 1), " ");
  EXPECT_EQ(Block("-- APP13: IPTC Segment Data -").back(), EntryLine("Keywords", "kw"));
  EXPECT_EQ(*(header + 2), "Identifier                   : Photoshop 3.0");
  bool sectionRow = false;  // the APP13 section row
  for (int32_t i = 0; i < ExifViewList.Count(); ++i) {
    const std::vector<std::string> cells = ExifViewList.CellsOf(i);
    if (cells[0] == "0" && cells[1] == "APP13 ") sectionRow = true;
  }
  EXPECT_TRUE(sectionRow);
  const std::string dump = tTempDir::ReadFile(dir.Path() + "/iptc.rApp13IPTC");
  EXPECT_EQ(dump.rfind("Dump string and Done string.\r\n", 0), 0u);
  EXPECT_NE(dump.find("Bim-marker"), std::string::npos);
  EXPECT_EQ(form.RichEditApp13IPTCdebug.Lines.Text(), dump);
}

// Entries move into the results; one that a full array refuses stays with the
// decoder and is still listed, dataset error included.
TEST_F(IptcTest, AFullResultArrayStillListsEveryDataset) {
  const std::string data =
      App13(Resource(0x0404, Dataset(2, 5, "Title") +
                                 std::string("\x1C\x02\x19\x00\x09xy", 7)));  // length past the end
  tIPTCdata fresh(nullptr);
  const std::string want = fresh.DecodeSegment(data);
  const std::string wantErrors = FallbackErrorText;
  ASSERT_EQ(fresh.Count(), 5);
  FallbackErrorText.clear();
  // Room for the length, the identifier and the resource, none for its datasets.
  while (obj.Count() < tResultTagArray::kCapacity - 3) obj.AddTag(DefaultTagEntry());
  EXPECT_EQ(obj.DecodeSegment(data), want);
  EXPECT_EQ(obj.Count(), tResultTagArray::kCapacity);
  EXPECT_EQ(obj.Tags.back().sName, "IPTC/NAA");
  EXPECT_NE(FallbackErrorText.find("Result array full"), std::string::npos) << FallbackErrorText;
  EXPECT_NE(FallbackErrorText.find("Error: APP13 dataset 2:25 length 9 passes the end"),
            std::string::npos)
      << FallbackErrorText;
  EXPECT_NE(wantErrors.find("Error: APP13 dataset 2:25 length 9"), std::string::npos) << wantErrors;
}

// The segments are decoded after the EXIF block was written; what they find
// wrong closes the report's segment blocks with its own block and count.
TEST_F(SegBTest, SegmentErrorsCloseTheSegmentBlocks) {
  const std::string tooLong = App13(Resource(0x03ED, "abcd", 5000)).substr(2);
  const std::string sound = App13(Resource(0x040A, "x")).substr(2);
  const std::string scan =
      Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) + "\xFF\xD9";
  struct Case {
    const char* Label;
    std::string File;
    std::vector<std::string> Block;  // empty: no block
  };
  const std::vector<std::string> tooLongBlock = {
      "Error: APP13 resource 0x03ed data size 5000 outside the segment", "Error Count: 1 errors"};
  const Case cases[] = {
      {"EXIF file", Jpeg(Segment(0xED, tooLong)), tooLongBlock},
      {"file without EXIF", "\xFF\xD8" + Segment(0xED, tooLong) + scan, tooLongBlock},
      {"sound resource", Jpeg(Segment(0xED, sound)), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    const std::vector<std::string> lines = Process(c.File);
    EXPECT_EQ(Block("-- Segment Errors -"), c.Block);
    if (c.Block.empty()) continue;
    // The block comes after the APP13 block, and the EXIF block's own count
    // (written before the segments were read) has none of it.
    const auto app13 = std::find(lines.begin(), lines.end(), "-- APP13: IPTC Segment Data ------------");
    const auto errors = std::find(lines.begin(), lines.end(), "-- Segment Errors ----------------------");
    EXPECT_LT(app13, errors);
    EXPECT_FALSE(Contains(std::vector<std::string>(lines.begin(), app13), "APP13 resource"));
    EXPECT_EQ(ImgData->State.ErrorCount, 1);
  }
}

// Zero padding inside the IIM resource is no dataset, and no dataset reads on
// into the resource behind it.
TEST_F(IptcTest, TheDatasetWalkStopsAtPaddingAndAtTheEndOfItsResource) {
  struct Case {
    const char* Label;
    std::string Iim;                  // the data of resource 0x0404
    std::vector<std::string> Lines;   // the report lines after Length and Identifier
    const char* Error;                // "" for none
  };
  const std::string url = "URL                          : http://x";
  const Case cases[] = {
      {"zero padding behind one dataset", Dataset(2, 5, "Title") + std::string(11, '\0'),
       {"Caption                      : IPTC-NAA block, 21 bytes",
        "Object Name                  :    Title", url},
       ""},
      {"other bytes behind one dataset", Dataset(2, 5, "Title") + "  garbage",
       {"Caption                      : IPTC-NAA block, 19 bytes",
        "Object Name                  :    Title", url},
       ""},
      {"a length past the resource is cut at its end", Dataset(2, 5, "Ti").substr(0, 3) +
                                                         BE16(40) + "Ti",
       {"Caption                      : IPTC-NAA block, 7 bytes",
        "Object Name                  :       Ti", url},
       "Error: APP13 dataset 2:5 length 40 passes the end of its resource"},
      {"a marker in the resource's last bytes", Dataset(2, 5, "Title") + "\x1C\x02",
       {"Caption                      : IPTC-NAA block, 12 bytes",
        "Object Name                  :    Title", url},
       "Error: APP13 dataset header cut off by the end of its resource"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    FallbackErrorText.clear();
    ExifViewList.Clear();
    tIPTCdata o(nullptr);
    std::vector<std::string> lines =
        ReportLines(o.DecodeSegment(App13(Resource(0x0404, c.Iim) + Resource(0x040B, "http://x"))));
    ASSERT_GE(lines.size(), 2u);
    lines.erase(lines.begin(), lines.begin() + 2);
    EXPECT_EQ(lines, c.Lines);
    if (*c.Error == '\0') {
      EXPECT_EQ(FallbackErrorText, "");
    } else {
      EXPECT_NE(FallbackErrorText.find(c.Error), std::string::npos) << FallbackErrorText;
    }
  }
}

// Resources of a fixed type are read in it: a flag as its one byte, an angle
// and an altitude as one 32-bit number; the others stay 16-bit numbers.
TEST_F(IptcTest, ResourcesAreReadInTheirOwnTypes) {
  struct Case {
    uint16_t Id;
    std::string Data;
    const char* Line;
  };
  const Case cases[] = {
      {0x040A, std::string(1, '\0'), "Copyright Flag               :        0"},
      {0x040D, BE32(120), "Global Angle                 :      120"},
      {0x0419, BE32(30), "Global Altitude              :       30"},
      {0x0414, BE32(4), "Document Specific IDs        :        4"},
      {0x03F3, std::string("\x00\x01\x00", 3), "Print Flags                  :  0, 1, 0"},
      {0x0416, BE16(256), "Indexed Colour Table Count   :      256"},
      {0x0408, BE32(0x00010002), "Grid Guides Info             :     1, 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    tIPTCdata o(nullptr);
    const std::vector<std::string> lines = ReportLines(o.DecodeSegment(App13(Resource(c.Id, c.Data))));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], c.Line);
  }
}

// What the sample files show of their segments: Photoshop resources in their
// own types, a UTF-16 XMP packet as lines of text, and the error an APP3
// segment gives after the EXIF block was written.
TEST_F(SegBTest, CorpusFilesShowTheirSegments) {
  struct Case {
    const char* File;
    const char* Key;       // the start of the report line
    const char* Expected;  // the rest of that line
  };
  const Case cases[] = {
      {"camera/BlueSquare.jpg", "Global Angle                 : ", "     120"},
      {"camera/BlueSquare.jpg", "Global Altitude              : ", "      30"},
      {"camera/BlueSquare.jpg", "Copyright Flag               : ", "       0"},
      {"camera/t_PhotoMechanic.jpg", "Copyright Flag               : ", "       1"},
      {"camera/t_XMP.jpg", "Line-16                      : ",
       "    <rdf:li xml:lang=\"x-default\">UTF-16 (big-endian) encoded XMP</rdf:li>"},
      {"camera/t_XMP.jpg", "Line-86                      : ", "<?xpacket end='w'?>"},
      {"camera/t_InfiRay.jpg", "-- Segment Errors ---", "-------------------"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.File) + " " + c.Key);
    QL_SKIP_WITHOUT_CORPUS(c.File);
    const std::vector<std::string> lines =
        Process(tTempDir::ReadFile(qlcorpus::Path(c.File)), "corpus.jpg");
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.rfind(c.Key, 0) == 0; });
    ASSERT_NE(line, lines.end());
    EXPECT_EQ(line->substr(std::string_view(c.Key).size()), c.Expected);
  }
  EXPECT_EQ(Block("-- Segment Errors -"),
            (std::vector<std::string>{"Incorrect App03 header", "Error Count: 1 errors"}));
}
