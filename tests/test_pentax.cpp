// Pentax main makernote table: a small directory walked through it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/e_options.h"
#include "maker_corpus.h"
#include "makernote_fixture.h"
#include "makernotes/m_common.h"
#include "makers/mPentax.h"
#include "reader/e_imageinfo.h"

using namespace mntest;

namespace {

// Builds small makernote directories in memory, walks them through the Pentax-3 table and checks
// the decoded entries; a corpus test does the same for a real camera file. A test places the bytes
// and sets the camera, then calls Walk, which reads the makernote held in Info and adds its
// entries to Info->Tags. ByTag then picks out the entry to check. The camera has to be set before
// the walk because rows can be limited to certain models.
class PentaxTable : public MakernoteFixture {
 protected:
  void Walk() {
    Info->ProcessMakernoteDir({.Label = "Pentax-3",
                               .Data = Info->sMakernote,
                               .Table = &TagTable_Pentax_3,
                               .BaseOffset = kMnOffset,
                               .HeaderLength = 0,
                               .OffsetBase = kMnOffset});
  }
  // Gives the first makernote entry with the tag, or null; entries of other sections may use the
  // same number. The pointer leads into Info->Tags, so it is of no use once Info is replaced.
  const tTagEntry* ByTag(int32_t aTag) const {
    for (const tTagEntry& e : Info->Tags)
      if (e.Tag == aTag && e.SectionCode == scMakernote) return &e;
    return nullptr;
  }
};

struct tCase {
  uint32_t Tag, Type;
  uint32_t Value;
  const char* Name;
  const char* Shown;  // part of the decoded text
};

TEST_F(PentaxTable, ValueListsAndFormulasOfSeveralRows) {
  const std::vector<tCase> cases = {
      {0x0008, 3, 1, "QualityMode", "Fine"},
      {0x0013, 3, 28, "FNumber", "2.8"},
      {0x0014, 3, 6, "ISO", "100"},
      {0x0017, 3, 2, "MeteringMode", "Spot Metering"},
      {0x0037, 3, 1, "ColorSpace", "Adobe RGB"},
      {0x301b, 3, 8, "ArtMode", "Silent Movie"},  // key written "8:" (the list had "8 :")
      {0x000c, 3, 0, "FlashMode", "Auto, Did not fire"},  // of two items keyed 0 the first wins
      {0x0035, 3, 0, "SensorSize", "0.0 x"},
  };
  std::vector<tIfdField> fields;
  // One short per field, as stored by the camera: 28 under 0x0013 has to come out as 2.8.
  for (const tCase& c : cases) fields.push_back({c.Tag, c.Type, 1, Le16(c.Value)});
  Place(Ifd(fields, 0));
  Camera("PENTAX", "PENTAX K-5");
  Walk();
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const tTagEntry* e = ByTag(static_cast<int32_t>(c.Tag));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sName, c.Name);
    EXPECT_NE(e->Decoded().find(c.Shown), std::string::npos) << e->Decoded();
  }
}

TEST_F(PentaxTable, ModelFilteredRowStandsBeforeTheGeneralRowOfItsTag) {
  // 0x002e has a row for a few Optio models and an unfiltered row behind it.
  const tTagRow* rows = TagTable_Pentax_3.Rows;
  int seen = 0;
  for (int i = 0; i <= TagTable_Pentax_3.LastIndex; ++i) {
    if (rows[i].Tag != 0x002e) continue;
    // The first row met (seen is 0) must have a model list and the second (seen is 1) none; the
    // other way round, a search taking the first fitting row would never reach the filtered one.
    EXPECT_EQ(std::string(rows[i].sModelList).empty(), seen == 1);
    ++seen;
  }
  // Without this count the loop would also pass on a table that has no such row.
  EXPECT_EQ(seen, 2);
}

TEST_F(PentaxTable, ThumbnailRowsRecordThePreviewOnlyWithDecodeOn) {
  for (const char* model : {"PENTAX K10D", "PENTAX Q"}) {
    for (bool decode : {true, false}) {
      SCOPED_TRACE(std::string(model) + (decode ? " decode" : " no decode"));
      // A fresh Info for each pass, so that a preview recorded with Decode on cannot show up in
      // the pass with it off.
      Info = std::make_unique<tImageInfo>(Img.get());
      Decode = decode;
      // Both point at makernote byte 49 (1-based start 50): the PENTAX Q counts
      // from the makernote's first byte, the others from the TIFF header.
      const uint32_t stored = std::string(model) == "PENTAX Q" ? 49 : kMnOffset + 49;
      // The directory takes 2 + 2 * 12 + 4 = 30 bytes and 300 follow, so the preview's bytes 49 to
      // 198 lie inside the makernote.
      Place(Ifd({{0x0003, 4, 1, Le32(150)}, {0x0004, 4, 1, Le32(stored)}}, 0,
                std::string(300, 'x')));
      Camera("PENTAX", model);
      Walk();
      if (decode) {
        EXPECT_EQ(Info->MakernoteThumbStart, 50);
        EXPECT_EQ(Info->MakernoteThumbLength, 150);
        // The whole makernote is kept, not the 150 bytes cut out; start and length locate the
        // preview in it.
        EXPECT_EQ(Info->sMakernoteThumb, Info->sMakernote);
      } else {
        EXPECT_TRUE(Info->sMakernoteThumb.empty());
      }
    }
  }
}

TEST(PentaxCorpus, K10DFileReadsWholeWithEveryEntryInTheTable) {
  makercorpus::ExpectMakernoteLines(
      "t_Pentax.jpg", {"76830=K10D", "254, 225, 255, 237=1.30.0.18",
                       "5-0-1=Aperture Priority, 1/3 EV steps", "1=Stabilized",
                       "20070913=2007:09:13", "37=RAW+JPEG (PEF, Better)",
                       "65=Body Battery Full , Grip Battery Empty or Missing",
                       "5=Center (horizontal)"});
  QL_SKIP_WITHOUT_CORPUS("camera/t_Pentax.jpg");
  makercorpus::ReadEach({"camera/t_Pentax.jpg"}, [](const tImageInfo& aInfo) {
    EXPECT_EQ(aInfo.sMakernoteType, "Pentax-3");
    int entries = 0;
    for (const tTagEntry& e : aInfo.Tags) {
      // A directory tag has 16 bits, so entries numbered outside that range have no row to look
      // for.
      if (e.SectionCode != scMakernote || e.Tag < 0 || e.Tag > 0xFFFF) continue;
      ++entries;
      EXPECT_GE(FindTagIndex(e.Tag, TagTable_Pentax_3, aInfo.sMake, aInfo.sModel), 0)
          << std::hex << e.Tag;
    }
    // Keeps a walk that stops early from passing just because the few entries it read were all
    // known.
    EXPECT_GT(entries, 200);
    EXPECT_EQ(aInfo.sMakernoteReport.find("Error"), std::string::npos);
  });
}

}  // namespace
