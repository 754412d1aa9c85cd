// Canon custom functions: the records of tags 0x000F and 0x0090 (one tagged
// word per function) and the grouped record of tag 0x0099, each reached the
// way the makernote walk reaches it: the main table's row for the tag and the
// camera model, then its routine. (model, record bytes) -> decoded entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canon_record_fixture.h"
#include "makernotes/e_registry.h"
#include "makers/mCanon.h"
#include "makers/mCanon0x000f.h"

namespace {
using namespace mntest;

std::string Longs(const std::vector<uint32_t>& aLongs) {
  std::string out;
  for (uint32_t v : aLongs) out += Le32(v);
  return out;
}

class CanonCustomFunctions : public CanonRecordFixture {
 protected:
  void SetUp() override {
    CanonRecordFixture::SetUp();
    InitTagTableNames(true);
  }
  // The main table's row for aTag and aModel, as the walk finds it.
  const tTagRow& RowFor(uint16_t aTag, const std::string& aModel) {
    Camera("Canon", aModel);
    const int32_t index = FindTagIndex(aTag, TagTable_Canon_1);
    EXPECT_GE(index, 0);
    return TagTable_Canon_1.Row(index);
  }
  // Decodes aRaw as the value of tag aTag of a camera aModel, with the
  // routine of the main table's row.
  std::string Run(uint16_t aTag, FieldTypeCode aType, const std::string& aRaw,
                  const std::string& aModel) {
    const tTagRow& row = RowFor(aTag, aModel);
    EXPECT_NE(row.SubDecodeProc, nullptr);
    return CanonRecordFixture::Run(row.SubDecodeProc, aTag, aType, aRaw, aModel);
  }
};

// ---- Tags 0x000F and 0x0090: one word per function, number in the high byte ----

struct tWordCase {
  const char* Model;
  uint16_t Tag;
  uint32_t Word;  // function number * 256 + setting
  const char* Key;
  const char* Shown;
};

const tWordCase kWordCases[] = {
    // The EOS-1D list ends without "|": its last item still fits only that model.
    {"Canon EOS-1D Mark II", 0x000F, 0x0D01, "Number AF Points/Spot Metering", "11/Active AF point"},
    {"Canon EOS-1Ds Mark II", 0x000F, 0x1302, "Lens AF Stop Button", "AE lock while metering"},
    {"Canon EOS 5D", 0x000F, 0x0E01, "E-TTL II", "Average   "},
    {"Canon EOS 5D", 0x000F, 0x0A00, "Super Imposed Display", "On "},
    {"Canon EOS 10D", 0x000F, 0x0502, "AF Assist Beam/Flash Firing", "Only ext. flash emits/Fires"},
    {"Canon EOS 20D", 0x000F, 0x0201, "Flash Sync Speed Av", "1/250 Fixed"},
    {"Canon EOS 30D", 0x000F, 0x1101, "Magnified View", "Image review and playback"},
    {"Canon EOS 350D DIGITAL", 0x000F, 0x0004, "Set Button Cross Keys Func",
     "Cross keys: AF point select"},
    {"Canon EOS 400D DIGITAL", 0x000F, 0x0A01, "LCD Display At Power On", "Retain power off status"},
    {"Canon EOS D60", 0x000F, 0x0C02, "Set Button Function", "Change ISO speed"},
    // A model of no list: the table of unknown functions shows the number.
    {"Canon PowerShot G9", 0x000F, 0x0307, "Canon-x-0x000f-0x0003", "CF.3 7"},
    // Tag 0x0090 holds the EOS-1D functions whatever the model.
    {"Canon EOS 20D", 0x0090, 0x0D03, "Number AF Points/Spot Metering", "9/Active AF point"},
};

TEST_F(CanonCustomFunctions, WordsAreDecodedWithTheTableOfTheModel) {
  for (const tWordCase& c : kWordCases) {
    SCOPED_TRACE(std::string(c.Model) + " " + c.Key);
    SetUp();
    Run(c.Tag, ftShort, Words({4, c.Word}), c.Model);
    EXPECT_EQ(Shown(c.Key), c.Shown);
    // The first word is the record's length.
    EXPECT_EQ(Shown("Custom Function Info Length"), "2 Fields");
    EXPECT_EQ(CountOf(Errors(), "Error"), 0) << Errors();
    TearDown();
  }
}

TEST_F(CanonCustomFunctions, EachModelListChoosesItsRoutine) {
  const struct {
    const char* Model;
    tSubDecodeProc Proc;
  } cases[] = {
      {"Canon EOS-1D Mark II N", DecodeCanonCustomFunctions1D},
      {"Canon EOS-1D Mark II", DecodeCanonCustomFunctions1D},
      {"Canon EOS 5D", DecodeCanonCustomFunctions5D},
      {"Canon EOS 10D", DecodeCanonCustomFunctions10D},
      {"Canon EOS 20D", DecodeCanonCustomFunctions20D},
      {"Canon EOS 30D", DecodeCanonCustomFunctions30D},
      {"Canon EOS DIGITAL REBEL XT", DecodeCanonCustomFunctions350D},
      {"Canon EOS Kiss Digital X", DecodeCanonCustomFunctions400D},
      {"Canon EOS D30", DecodeCanonCustomFunctionsD30},
      // The 1D list's items need "Mark II" right before the end or " N".
      {"Canon EOS-1D", DecodeCanonCustomFunctionsUnknown},
      {"Canon PowerShot S40", DecodeCanonCustomFunctionsUnknown},
  };
  for (const auto& c : cases) EXPECT_EQ(RowFor(0x000F, c.Model).SubDecodeProc, c.Proc) << c.Model;
}

TEST_F(CanonCustomFunctions, ShortAndHostileWordRecords) {
  // Half a length word, a length that claims more than the record, and a
  // function number no table knows: every entry stays inside the record.
  const struct {
    const char* What;
    std::string Raw;
  } cases[] = {
      {"one byte", std::string("\x30", 1)},
      {"length beyond the record", Words({0xFFFF, 0x0101})},
      {"unknown function numbers", Words({8, 0xFF01, 0x7F7F, 0x0000})},
      {"empty", std::string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    SetUp();
    Run(0x000F, ftShort, c.Raw, "Canon EOS 20D");
    for (const tTagEntry& e : Info->Tags) EXPECT_LE(e.sRaw.size(), std::max<size_t>(c.Raw.size(), 2));
    EXPECT_LE(Info->Tags.size(), c.Raw.size() / 2 + 2);
    TearDown();
  }
  SetUp();
  Run(0x000F, ftShort, Words({8, 0xFF01}), "Canon EOS 20D");
  EXPECT_NE(Find("Canon-20D-0x000f-0x00ff"), nullptr);
}

// ---- Tag 0x0099: sections of functions, each with its words ----

// A grouped record of one section holding the given functions, each as
// (number, words...).
std::string Grouped(const std::vector<std::vector<uint32_t>>& aFunctions) {
  std::vector<uint32_t> body;
  for (const auto& f : aFunctions) {
    body.push_back(f[0]);
    body.push_back(static_cast<uint32_t>(f.size() - 1));
    body.insert(body.end(), f.begin() + 1, f.end());
  }
  std::vector<uint32_t> longs = {0, 1, 1, static_cast<uint32_t>(4 * body.size()),
                                 static_cast<uint32_t>(aFunctions.size())};
  longs.insert(longs.end(), body.begin(), body.end());
  longs[0] = static_cast<uint32_t>(4 * longs.size());
  return Longs(longs);
}

struct tGroupedCase {
  const char* What;
  const char* Model;
  std::vector<uint32_t> Function;
  const char* Key;
  const char* Shown;
};

const tGroupedCase kGroupedCases[] = {
    // Three rows for one value: two model lists and the row for all others.
    {"40D increments", "Canon EOS 40D", {0x0101, 1}, "Exposure Level Increments", "1-stop"},
    {"1D Mark III increments", "Canon EOS-1D Mark III", {0x0101, 2}, "Exposure Level Increments",
     "1/2-stop set, 1/2-stop comp"},
    {"increments of others", "Canon EOS 50D", {0x0101, 1}, "Exposure Level Increments",
     "1/2-stop"},
    {"tag row", "Canon EOS 50D", {0x0101, 1}, "Exposure Level Increments Tag",
     "Tag Number: 257"},
    {"word count", "Canon EOS 50D", {0x0101, 1}, "Exposure Level Increments Word Count",
     "Data Words: 1"},
    {"ISO code", "Canon EOS-1D Mark III", {0x0103, 1, 112, 72}, "ISO Expansion Max", "3200"},
    {"ISO rows only for the 1D family", "Canon EOS 40D", {0x0103, 1, 112, 72}, "ISO Expansion",
     "On "},
    {"flash sync 7D", "Canon EOS 7D", {0x010F, 1}, "Flash Sync Speed Av", "1/250-1/60 Auto"},
    {"flash sync 5D Mark II", "Canon EOS 5D Mark II", {0x010F, 2}, "Flash Sync Speed Av",
     "1/200 Fixed    "},
    {"flash sync of an unlisted model", "Canon EOS 20D", {0x010F, 1}, "Flash Sync Speed Av", "1"},
    {"signed list items", "Canon EOS 50D", {0x0502, 255}, "AI Servo Tracking Sensitivity",
     "Medium Slow (-1)"},
    {"model list with the maker", "Canon EOS 7D", {0x0510, 0}, "Superimposed Display", "Auto   "},
    {"shot format", "Canon EOS 50D", {0x0611, 1, 99}, "Continuous Shot Limit", "Enable "},
    {"name with a blank", "Canon EOS-1D Mark III", {0x080C, 0, 6, 16, 2}, "Timer Length 16s",
     "16"},
    {"typo kept", "Canon EOS 7D", {0x0516, 0}, "Orientation Linked AF Point",
     "Same for verical and horizontal"},
    // The shared value routines these rows name.
    {"bit string", "Canon EOS 50D", {0x0109, 1, 5}, "Usable Shooting Modes Flags",
     "0b0000-0000-0000-0000-0000-0000-0000-0101"},
    {"shutter speed formula", "Canon EOS 50D", {0x010C, 1, 56, 160}, "Shutter Speed Range Hi",
     "1.0 sec"},
    {"aperture formula", "Canon EOS 50D", {0x010D, 1, 24, 56}, "Aperture Range Open", "8"},
};

TEST_F(CanonCustomFunctions, GroupedFunctionsAreNamedAndTranslated) {
  for (const tGroupedCase& c : kGroupedCases) {
    SCOPED_TRACE(c.What);
    SetUp();
    Run(0x0099, ftLong, Grouped({c.Function}), c.Model);
    EXPECT_EQ(Shown(c.Key), c.Shown);
    EXPECT_EQ(CountOf(Errors(), "Error"), 0) << Errors();
    TearDown();
  }
}

TEST_F(CanonCustomFunctions, GroupedRecordHeaderRows) {
  Run(0x0099, ftLong, Grouped({{0x0101, 0}, {0x0201, 1}}), "Canon EOS 50D");
  EXPECT_EQ(Shown("Canon Custom2 Info Length"), "11 Fields");
  EXPECT_EQ(Shown("Section Count"), "1 Sections");
  EXPECT_EQ(Shown("Section-1 Tag Count"), "2 Tags");
  EXPECT_EQ(Shown("Long Exposure Noise Reduction"), "Auto");
}

TEST_F(CanonCustomFunctions, ShortAndHostileGroupedRecords) {
  // A record cut after its first function's words: the rows present, none
  // past the end.
  const std::string whole = Grouped({{0x0101, 1}, {0x0102, 1}, {0x0103, 0, 112, 72}});
  const std::string cut = whole.substr(0, whole.size() - 20);
  Run(0x0099, ftLong, cut, "Canon EOS 40D");
  EXPECT_EQ(Shown("Exposure Level Increments"), "1-stop");
  EXPECT_EQ(Shown("ISO Expansion Max"), "<none>");
  for (const tTagEntry& e : Info->Tags) EXPECT_LE(e.Start + e.sRaw.size(), kMnOffset + cut.size());

  // A word count far beyond the record: the words it holds and one error line.
  TearDown();
  SetUp();
  std::string hostile = Longs({0, 1, 1, 12, 1, 0x0101, 0x7FFFFFFF, 1, 2});
  Run(0x0099, ftLong, hostile, "Canon EOS 40D");
  EXPECT_EQ(Shown("Exposure Level Increments"), "1-stop");
  EXPECT_EQ(Shown("Exposure Level Increments d2"), "2");
  EXPECT_EQ(CountOf(Errors(), "Error: "), 1);
  EXPECT_NE(Errors().find("counts 2147483647 data words, the record holds 2"), std::string::npos);
  EXPECT_LE(Info->Tags.size(), 9u + 3u);
}

// No Canon table waits for rows any more: each has the rows its registry
// entry counts, so the walk and the records read every row they name.
TEST(CanonTables, EveryRegisteredCanonTableHasItsRows) {
  int canon = 0;
  for (const tRegisteredTable& e : RegisteredTables()) {
    if (!std::string_view(e.Name).starts_with("Canon")) continue;
    ++canon;
    EXPECT_EQ(e.Table->LastIndex, e.LastIndex) << e.Name;
  }
  EXPECT_GT(canon, 0);
}

}  // namespace
