/*
 * Tests one maker's makernote decoding on three levels: value routines called directly, hand-built
 * makernotes walked with TagTable_Minolta_8, and sample files from a corpus. The value tests go
 * through Call, which puts an empty image with a chosen model behind the routine. The makernote
 * tests lay out four records with PlaceRecords, run Walk, and look up settings by record tag and
 * item number with Item or Decoded. The corpus test is skipped when its sample file is absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_options.h"
#include "core/e_tags.h"
#include "fixtures/temp_dir.h"
#include "maker_corpus.h"
#include "makernote_fixture.h"
#include "makernotes/e_makernote_job.h"
#include "makers/mMinolta.h"
#include "makers/mMinoltaFunct.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "valproc_call.h"

namespace {
using namespace std::string_literals;
using namespace mntest;

// The value routines with an image of a given model behind them.
class MinoltaValues : public CleanOptionsTest {
 protected:
  // Each call gets a fresh image, so error text from one value cannot show up in the next. fErrors
  // keeps that text after the image is gone; when aProc throws, it still holds the text of the
  // call before.
  std::string Call(tTransProc aProc, const std::string& aValue, const std::string& aModel = "") {
    tImgData img;
    tImageInfo info(&img);
    info.SetModel(aModel);
    tRoutineContext ctx{&img, &info, &info};
    std::string result = "<unset>";
    aProc(ctx, aValue, "", 0, 0, ftShort, result);
    fErrors = img.sErrorText;
    return result;
  }
  std::string fErrors;
};

TEST_F(MinoltaValues, CodedExposureNumbers) {
  // The expected values follow powers of two. Shutter is roughly 2^((48 - value) / 8) seconds, so
  // 48 is 1 second and 0 is 2^6 = 64. ISO 100 is 48 and ISO 200 is 56, but for the one model named
  // here 51 is already 200. The f-number is 2^((value - 8) / 16), so 40 gives 2^2 = 4.0 and the
  // lowest 32-bit value gives 0.
  struct tCase {
    tTransProc Proc;
    const char* Value;
    const char* Model;
    const char* Want;
  } cases[] = {
      {TranslateMinoltaShutterSpeed, "100", "", "1/90 sec ( 88.4)"},
      {TranslateMinoltaShutterSpeed, "56", "", "1/2 sec (  2.0)"},
      {TranslateMinoltaShutterSpeed, "30", "", "5 sec (5)"},
      {TranslateMinoltaShutterSpeed, "48", "", "1.0 sec (1.0)"},
      {TranslateMinoltaShutterSpeed, "0", "", "64 sec (64)"},
      // d = 2^(6.5 + 3) rounded to whole 250s; past 1300 to whole 1000s.
      {TranslateMinoltaShutterSpeed, "124", "", "1/750 sec (707.3)"},
      {TranslateMinoltaShutterSpeed, "136", "", "1/2000 sec (2000.4)"},
      {TranslateMinoltaShutterSpeed, "200", "", "1/512000 sec (512110.9)"},
      {TranslateMinoltaIso, "48", "", "100"},
      {TranslateMinoltaIso, "48", "DiMAGE 7", "100"},
      {TranslateMinoltaIso, "56", "", "200"},
      {TranslateMinoltaIso, "51", "DiMAGE 7", "200"},
      {TranslateMinoltaFNumber, "40", "", "F4.0"},
      {TranslateMinoltaFNumber, "8", "", "F1.0"},
      {TranslateMinoltaFNumber, "-2147483648", "", "F0.0"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(Call(c.Proc, c.Value, c.Model), c.Want);
    EXPECT_EQ(fErrors.find("Error"), std::string::npos) << fErrors;
  }
}

TEST_F(MinoltaValues, ValuesOutOfRangeAreErroneousWithOneErrorLine) {
  struct tCase {
    tTransProc Proc;
    const char* Value;
    const char* Error;
  } cases[] = {
      {TranslateMinoltaIso, "301", "Error: Minolta-0x0001-0x0008 ISO: Unknown (301)"},
      {TranslateMinoltaShutterSpeed, "100001", "Error: Minolta-0x0001-0x0009 Shutterspeed: Unknown (100001)"},
      // Below 0 the time would overflow: an erroneous value, not an end of the walk.
      {TranslateMinoltaShutterSpeed, "-1", "Error: Minolta-0x0001-0x0009 Shutterspeed: Unknown (-1)"},
      {TranslateMinoltaShutterSpeed, "-2147483648", "Shutterspeed: Unknown (-2147483648)"},
      {TranslateMinoltaShutterSpeed, "600", "Shutterspeed: Unknown (600)"},
      {TranslateMinoltaShutterSpeed, "9000", "Shutterspeed: Unknown (9000)"},
      {TranslateMinoltaFNumber, "10001", "Error: Minolta-0x0001-0x000a FNumber: Unknown (10001)"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(Call(c.Proc, c.Value), "# Erronous value");
    EXPECT_NE(fErrors.find(c.Error), std::string::npos) << fErrors;
  }
  // Text that is no single number throws and gives no result; in a makernote walk the exception is
  // caught for that one value and logged.
  for (tTransProc proc : {TranslateMinoltaIso, TranslateMinoltaShutterSpeed,
                          TranslateMinoltaFNumber, TranslateMinoltaExposureTime})
    EXPECT_THROW(Call(proc, "1, 2"), EConvertError);
}

TEST_F(MinoltaValues, ExposureTimeIsShownAsAFraction) {
  // (104 - 48) / 8 = 7 and 2^7 = 128: the exact figure stands in brackets and 130 is the rounded
  // one. 40 lies 8 below 48 and gives 2 seconds.
  EXPECT_EQ(Call(TranslateMinoltaExposureTime, "104"), "1/130 sec [1/128.00]");
  EXPECT_EQ(Call(TranslateMinoltaExposureTime, "40"), "2.00 sec [2.00]");
  // Values far outside give the exposure routine's own plausibility line.
  Call(TranslateMinoltaExposureTime, "2147483647");
  // Neither extreme has its text compared; an exception from either call would fail the test.
  Call(TranslateMinoltaExposureTime, "-2147483647");
}

// A Minolta makernote: "MINOL" header of 8 bytes, then the directory; value
// offsets count from the TIFF header.
class MinoltaMakernote : public MakernoteFixture {
 protected:
  // This comes to 62. It holds only while PlaceRecords adds exactly four entries.
  static constexpr uint32_t kDataAt = 8 + 2 + 12 * 4 + 4;  // makernote byte after a 4-entry IFD
  void Walk() {
    Info->ProcessMakernoteDir({.Label = "Minolta",
                               .Data = Info->sMakernote,
                               .Table = &TagTable_Minolta_8,
                               .BaseOffset = kMnOffset,
                               .HeaderLength = 8,
                               .OffsetBase = 0});
  }
  // A setting is listed with its record's tag as Tag and its item number as SubTag; a record's
  // directory row has TagDirectory there. The pointer goes into Info->Tags, so use it before that
  // list changes.
  const tTagEntry* Item(int32_t aTag, int32_t aSubTag) const {
    for (const tTagEntry& e : Info->Tags)
      if (e.Tag == aTag && e.SubTag == aSubTag) return &e;
    return nullptr;
  }
  std::string Decoded(int32_t aTag, int32_t aSubTag) const {
    const tTagEntry* e = Item(aTag, aSubTag);
    // A missing item becomes text, so the comparison fails with a readable value and no null
    // pointer is followed.
    return e == nullptr ? "<missing>" : e->Decoded();
  }
  // A makernote whose four entries hold records of these bytes.
  void PlaceRecords(const std::string& a0001, const std::string& a0003, const std::string& a0004,
                    const std::string& a0114) {
    std::string tail;
    std::vector<tIfdField> fields;
    auto add = [&](uint32_t aTag, uint32_t aType, uint32_t aSize, const std::string& aBytes) {
      // Taken before aBytes is appended, so it is the start of this record: kMnOffset plus 62 plus
      // the sizes of the records before it.
      const uint32_t at = static_cast<uint32_t>(kMnOffset + kDataAt + tail.size());
      fields.push_back({aTag, aType, static_cast<uint32_t>(aBytes.size() / aSize), Le32(at)});
      tail += aBytes;
    };
    add(0x0001, 7, 1, a0001);
    add(0x0003, 7, 1, a0003);
    add(0x0004, 7, 1, a0004);
    add(0x0114, 7, 1, a0114);
    // The s suffix keeps the zero bytes of the 8-byte header; a plain literal turned into a string
    // would end at the first.
    Place("MINOL\x00\x01\x00"s + Ifd(fields, 0, tail));
  }
};

// Settings of 0x0001 as big-endian longs: item 8 ISO, 9 shutter, 10 f-number.
std::string Settings0001(size_t aItems, bool aBigEndian = true) {
  std::string r;
  for (size_t i = 0; i < aItems; ++i) {
    // Items other than the three below hold their own index, so item 1 is 1, which its row shows
    // as Aperture Priority.
    uint32_t v = static_cast<uint32_t>(i);
    if (i == 8) v = 48;
    if (i == 9) v = 100;
    if (i == 10) v = 40;
    r += aBigEndian ? Be32(v) : Le32(v);
  }
  return r;
}

TEST_F(MinoltaMakernote, SettingsRecordsAreDecodedByTheirTablesAndByteOrder) {
  Camera("Minolta Co., Ltd.", "DiMAGE A1");
  std::string r0004, r0114;
  for (uint32_t i = 0; i < 0x50; ++i) r0004 += Le16(i == 0x2C ? 40 : i == 0x2B ? 104 : 0);
  for (uint32_t i = 0; i < 0x40; ++i) r0114 += Le16(i == 0x36 ? 40 : i == 0x0C ? 1 : 0);
  // The image is little-endian; 0x0001 and 0x0003 are big-endian all the same.
  PlaceRecords(Settings0001(12), Settings0001(12), r0004, r0114);
  Walk();
  for (int32_t tag : {0x0001, 0x0003}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(Decoded(tag, 8), "100");
    EXPECT_EQ(Decoded(tag, 9), "1/90 sec ( 88.4)");
    EXPECT_EQ(Decoded(tag, 10), "F4.0");
    EXPECT_EQ(Decoded(tag, 1), "Aperture Priority");
    const tTagEntry* dir = Item(tag, TagDirectory);
    ASSERT_NE(dir, nullptr);
    // 12 longs are 48 bytes; the entry count is the record's size divided by 4.
    EXPECT_EQ(dir->Decoded(), "Directory 12 entries");
    EXPECT_EQ(dir->sGroup, "Minolta Makernote");
  }
  EXPECT_EQ(Decoded(0x0004, 0x2C), "F4.0");
  EXPECT_EQ(Decoded(0x0004, 0x2B), "1/130 sec [1/128.00]");
  EXPECT_EQ(Decoded(0x0114, 0x36), "F4.0");
  EXPECT_EQ(Decoded(0x0114, 0x0C), "Medium");
  EXPECT_NE(Info->sMakernoteReport.find("Directory 80 entries"), std::string::npos);
  EXPECT_EQ(Errors().find("Error Detected"), std::string::npos) << Errors();
}

TEST_F(MinoltaMakernote, ShortHostileAndForeignRecords) {
  Camera("Minolta Co., Ltd.", "DiMAGE A1");
  // 0x0001: 3 bytes, less than one item; 0x0003: 6 bytes, one item and a
  // half; 0x0004: more items than the table has rows; 0x0114: "CACA" lies
  // in 0x0001 only, so it is decoded here.
  std::string r0004(2 * 0x95, '\x01');
  PlaceRecords("\x00\x00\x01"s, "\x00\x00\x00\x05\xFF\xFF"s, r0004, "CACA"s);
  Walk();
  EXPECT_EQ(Item(0x0001, TagDirectory)->Decoded(), "Directory 0 entries");
  EXPECT_EQ(Item(0x0001, 0), nullptr);
  EXPECT_EQ(Item(0x0003, TagDirectory)->Decoded(), "Directory 1 entries");
  // Six bytes make one whole item of 4, and the two left over are dropped. The value 5 has no text
  // in its row, hence the question marks.
  EXPECT_EQ(Decoded(0x0003, 0), "    5 ???");
  EXPECT_EQ(Item(0x0003, 1), nullptr);
  // Past the table's last row the items are unknown ones, keyed by the record.
  const tTagEntry* extra = Item(0x0004, 0x94);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->sKey, "Minolta MakernoteSub-0x0004 0x0094 ");
  // Each byte of the record is 1, so a short is 0x0101 = 257 in either byte order. 0x95 items end
  // at index 0x94.
  EXPECT_EQ(extra->Value(), "257");
  EXPECT_EQ(Item(0x0114, TagDirectory)->Decoded(), "Directory 2 entries");
  EXPECT_EQ(Info->sMakernoteReport.find("Error"), std::string::npos);

  // A record that starts "CACA" under 0x0001 is not Minolta's: nothing decoded.
  Info->Tags.clear();
  // Eight bytes would make two whole items, so the absent directory row comes from the refusal and
  // not from a short record.
  PlaceRecords("CACA\x00\x00\x00\x01"s, "", "", "");
  Walk();
  EXPECT_EQ(Item(0x0001, TagDirectory), nullptr);
}

TEST_F(MinoltaMakernote, ModelsWithShorterArraysAreRemapped) {
  // Rows lie on both sides of a model's limit: for the first model item 40 keeps its number and
  // item 41 becomes 68.
  struct tCase {
    const char* Model;
    int32_t Item, Key;
  } cases[] = {
      {"DiMAGE S304", 40, 40}, {"DiMAGE S304", 41, 68}, {"DiMAGE S404", 41, 68},
      {"DiMAGE 7i", 53, 53},   {"DiMAGE 7i", 54, 68},   {"DiMAGE 7Hi", 55, 68},
      {"DiMAGE S414", 54, 54}, {"DiMAGE S414", 55, 68}, {"DiMAGE A1", 55, 55},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(std::string(c.Model) + " " + std::to_string(c.Item));
    Info->Tags.clear();
    Camera("Minolta Co., Ltd.", std::string(c.Model) + "  ");
    std::string r;
    // The item under test is the last of the record and the only one that is not 0, so 8000 under
    // Key shows where it was filed.
    for (int32_t i = 0; i <= c.Item; ++i) r += Be32(i == c.Item ? 8000 : 0);
    PlaceRecords(r, "", "", "");
    Walk();
    const tTagEntry* e = Item(0x0001, c.Key);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sRaw, Be32(8000));
  }
}

TEST_F(MinoltaMakernote, DebugModeWritesTheRecordsCoverageDump) {
  tTempDir dir;
  // The dump is written beside the image under its base name, so the image has to lie in the
  // temporary directory.
  Img->sFileName = dir.Write("m.jpg", "x");
  DebugMode = FileOutputApp01Maker = true;
  Camera("Minolta Co., Ltd.", "DiMAGE A1");
  PlaceRecords(Settings0001(12), "", "", "");
  Walk();
  const std::string dump = tTempDir::ReadFile(dir / "m.Sub-0x0001");
  EXPECT_NE(dump.find("Sub-0x0001 0x0008 ISO"), std::string::npos);
}

// Every makernote entry of a corpus file is a row of the makernote table,
// and every settings item a row of its record's table.
void EveryEntryNamed(const tImageInfo& aInfo) {
  makercorpus::MakernoteReadsClean(aInfo);
  for (const tTagEntry& e : aInfo.Tags) {
    if (e.SectionCode != scMakernote || e.SubTag == TagDirectory) continue;
    SCOPED_TRACE(e.sKey);
    if (e.SubTag == TagNone) {
      EXPECT_GE(FindTagIndex(e.Tag, TagTable_Minolta_8, aInfo.sMake, aInfo.sModel), 0);
    } else if (e.Tag == 0x0001 || e.Tag == 0x0003) {
      // 0x0003 is looked up in the table of 0x0001, as both records have the same layout; items of
      // other records are not looked up here.
      EXPECT_GE(FindTagIndex(e.SubTag, TagTable_Minolta_0x0001), 0);
    }
  }
}

TEST(MinoltaCorpus, FilesReadWholeWithEveryEntryNamed) {
  QL_SKIP_WITHOUT_CORPUS("camera/t_Minolta.jpg");
  makercorpus::ReadEach({"camera/t_Minolta.jpg", "camera/Konica_Minolta_DiMAGE_Z3.jpg"},
                        EveryEntryNamed);
  // F5.7 is 2^((48 - 8) / 16) = 2^2.5. The date number packs its parts in bytes: 131204609 is
  // 0x07D20601, with the year in the upper 16 bits, then the month, then the day.
  makercorpus::ExpectMakernoteLines(
      "t_Minolta.jpg", {"Directory                    :       56=Directory 56 entries",
                        "ISO                          :       48=100",
                        "Shutter Speed                :      108=1/180 sec (176.8)",
                        "Aperture Fnumber             :       48=F5.7",
                        "Date                         : 131204609=2002-06-01"});
}

}  // namespace
