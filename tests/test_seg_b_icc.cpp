// APP2: ICC profile chunks and FlashPix segments.
#include <gtest/gtest.h>

#include "core/e_options.h"
#include "segments/App02_ICC.h"
#include "test_seg_b_fixture.h"

namespace {
// Builds ICC profiles and APP2 segments in memory, runs them through the whole report and checks
// the text lines, decoder entries, view rows, error text and dump files that result. Profile()
// makes the profile bytes, IccSegment() puts the identifier and chunk numbers in front, and Jpeg()
// and Process() from the fixture turn that into a file and decode it. A test that needs odd input
// patches the finished profile at fixed byte offsets, so the header layout in Profile() must not
// shift. Block() reads the report of the latest Process() call, so it has to be called after it.
struct tIccTag {
  std::string Signature;
  std::string Data;
};

// A profile: the 128-byte header, the tag directory and the element data.
std::string Profile(const std::string& aClass, const std::vector<tIccTag>& aTags,
                    int64_t aStoredCount = -1,
                    const std::string& aVersion = std::string("\x02\x10\x00\x00", 4)) {
  // The pieces appended up to the count must add up to exactly 128 bytes. Tests patch the flags at
  // 44, the attributes at 56 and the intent at 64, and the directory has to begin at 128.
  std::string h;
  h += BE32(0);  // size, patched below
  h += "Lino";
  h += aVersion;
  h += aClass;
  h += "RGB XYZ ";
  // Creation time as six 16-bit numbers: year, month, day, hour, minute, second.
  for (uint32_t v : {1998u, 2u, 9u, 6u, 49u, 0u}) h += BE16(v);
  h += "acspMSFT";
  h += BE32(0);  // flags
  h += "IEC ";
  h += BE16(3) + BE16(7);  // device model
  h += std::string(8, '\0');
  h += BE32(1);  // rendering intent
  h += BE32(0xF6D6) + BE32(0x10000) + BE32(0xD32D);
  h += "HP  ";
  h += std::string(16, '\0') + std::string(28, '\0');
  // A negative aStoredCount stores the real number of tags; zero or more stores that number
  // instead, so that the count can disagree with the directory.
  const uint32_t count = aStoredCount >= 0 ? static_cast<uint32_t>(aStoredCount)
                                           : static_cast<uint32_t>(aTags.size());
  h += BE32(count);
  // Offsets count from the start of the profile and follow the real number of tags, not the stored
  // count, so they stay right when the count is false. With kTwoTags the data begins at 128 + 4 +
  // 24 = 156, and the second element at 156 + 17 = 173.
  uint32_t at = 128 + 4 + 12 * static_cast<uint32_t>(aTags.size());
  std::string data;
  for (const tIccTag& t : aTags) {
    h += t.Signature + BE32(at) + BE32(static_cast<uint32_t>(t.Data.size()));
    data += t.Data;
    at += static_cast<uint32_t>(t.Data.size());
  }
  // The size field can only be filled in once header, directory and data are joined; for kTwoTags
  // it becomes 156 + 17 + 3 = 176.
  std::string p = h + data;
  const std::string size = BE32(static_cast<uint32_t>(p.size()));
  p.replace(0, 4, size);
  return p;
}

// The explicit length 12 keeps the NUL that ends the identifier. The two bytes after it are the
// chunk number and the chunk total, which the report shows as "1.1" or "2.2".
std::string IccSegment(int aChunk, int aChunks, const std::string& aProfile) {
  return Segment(0xE2, std::string("ICC_PROFILE\0", 12) + static_cast<char>(aChunk) +
                           static_cast<char>(aChunks) + aProfile);
}

// The desc element is 4 signature bytes, 4 zero bytes, a 4-byte text length of 5 and "sRGB" with
// its NUL, 17 bytes in all. The tag abcd stands for one the ICC table does not know.
const std::vector<tIccTag> kTwoTags = {
    {"desc", std::string("desc\0\0\0\0\0\0\0\x05sRGB\0", 17)},
    {"abcd", std::string("\x01\x02\x03", 3)},
};
}  // namespace

using IccTest = SegBTest;

TEST_F(IccTest, OneChunkProfileShowsHeaderFieldsAndDirectory) {
  Process(Jpeg(IccSegment(1, 1, Profile("mntr", kTwoTags))));
  const std::vector<std::string> b = Block("-- APP02 Segment Data -");
  ASSERT_EQ(b.size(), 23u);
  EXPECT_EQ(b[0].substr(0, 31), "Length                       : ");
  EXPECT_EQ(b[1], "Type                         : ICC_PROFILE 1.1");
  EXPECT_EQ(b[3], "CMM Type Signature           :     Lino");
  EXPECT_EQ(b[4], "Profile Version Number       :    2.1.0");
  EXPECT_EQ(b[5], "Device class                 :     mntr=Display Device Profile");
  // The left part shows the raw bytes with a dot for each unprintable one. Only the low byte of
  // minute 49, 0x31, is printable, as "1".
  EXPECT_EQ(b[8], "Profile Creation DateTime    : .........1..=1998-02-09 06:49:00");
  EXPECT_EQ(b[13], "Device Model                 :     ....=3.7");
  EXPECT_EQ(b[16], "XYZ Values                   : ...........-=0x0000F6D6-00010000-0000D32D");
  EXPECT_EQ(b[20], "Number Directory Entries     :        2=Directory 2 entries");
  // A tag without an element routine shows its bytes in hex.
  EXPECT_EQ(b[22], "abcd                         :      ...=01 02 03");

  // The decoder objects are indexed from 1 here, so the first APP2 segment is entry 1.
  const tApp02obj& obj = *ImgData->App02obj[1];
  const int32_t i = obj.IndexOfName("desc");
  ASSERT_GE(i, 0);
  const tTagEntry& desc = obj.Tags[static_cast<size_t>(i)];
  EXPECT_EQ(desc.sGroup, "APP02-ICC");
  EXPECT_EQ(desc.SectionCode, scApp02);
  // Start is relative to the profile, not to the segment or the file: 156 is the same offset that
  // the directory entry stores.
  EXPECT_EQ(desc.Start, 128 + 4 + 24);
  EXPECT_EQ(desc.ByteSize, 17);
}

TEST_F(IccTest, ProfileVersionHasMajorMinorAndBugFixDigits) {
  // The second byte holds the minor and the bug-fix version, four bits each.
  const std::pair<std::string, const char*> cases[] = {
      {std::string("\x02\x10\x00\x00", 4), "2.1.0"},
      {std::string("\x02\x20\x00\x00", 4), "2.2.0"},
      {std::string("\x04\x43\x00\x00", 4), "4.4.3"},
      {std::string("\x02\x00\x00\x00", 4), "2.0.0"},
  };
  // Traced for 0x04 0x43: the first byte gives 4, the high four bits of the second give 4 and the
  // low four give 3, hence "4.4.3".
  for (const auto& [version, shown] : cases) {
    Process(Jpeg(IccSegment(1, 1, Profile("mntr", kTwoTags, -1, version))));
    const std::vector<std::string> b = Block("-- APP02 Segment Data -");
    ASSERT_GT(b.size(), 4u);
    EXPECT_EQ(b[4], std::string("Profile Version Number       :    ") + shown);
  }
}

// The flags, attributes and intent are bit patterns: a top bit set is no sign.
TEST_F(IccTest, HeaderBitFieldsWithTheTopBitSetAreUnsigned) {
  std::string profile = Profile("mntr", kTwoTags);
  profile.replace(44, 4, BE32(0x80000003));
  // The attributes are one 64-bit field, written here as two 32-bit halves that both have their
  // top bit set; the report must join them without a sign from either.
  profile.replace(56, 8, BE32(0xFFFFFFFF) + BE32(0x80000000));
  profile.replace(64, 4, BE32(0x80000001));
  Process(Jpeg(IccSegment(1, 1, profile)));
  const std::vector<std::string> b = Block("-- APP02 Segment Data -");
  // Returns the text after the first "=" of the line with that label. A line without "=" comes
  // back whole, because npos + 1 is 0. The blank at the end of each label stops it from matching a
  // longer word.
  auto line = [&](const std::string& aLabel) {
    for (const std::string& l : b)
      if (l.starts_with(aLabel)) return l.substr(l.find('=') + 1);
    return std::string("<none>");
  };
  EXPECT_EQ(line("Flags "), "0x80000003");
  EXPECT_EQ(line("Attributes "), "0xFFFFFFFF80000000");
  EXPECT_EQ(line("Rendering Intent "), "0x80000001");
}

TEST_F(IccTest, OnlyTheFirstChunkCarriesTheProfileHeader) {
  const std::string profile = Profile("prtr", kTwoTags);
  // 100 bytes are less than a full header, yet they include the device class at offset 12, so the
  // first block can still name it.
  const std::string half = profile.substr(0, 100);
  // The second chunk holds profile bytes that look like a header; they are no header.
  Process(Jpeg(IccSegment(1, 2, half) + IccSegment(2, 2, profile)), "seg.jpg", true);
  EXPECT_EQ(CountLines("-- APP02 Segment Data -"), 2);
  const std::vector<std::string> first = Block("-- APP02 Segment Data -", 1);
  const std::vector<std::string> second = Block("-- APP02 Segment Data -", 2);
  EXPECT_TRUE(Contains(first, "prtr=Output Device Profile"));
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[1], "Type                         : ICC_PROFILE 2.2");
  // One section row per segment, each before its decoding.
  int rows = 0;
  // Rows may have a single cell, so the size is checked before the second cell is read.
  for (int32_t i = 0; i < ExifViewList.Count(); ++i)
    rows += ExifViewList.CellsOf(i).size() > 1 && ExifViewList.CellsOf(i)[1].rfind("APP2", 0) == 0;
  EXPECT_EQ(rows, 2);

  // The first chunk of a six- or seven-chunk profile has its header like any other.
  Process(Jpeg(IccSegment(1, 6, profile)));
  EXPECT_TRUE(Contains(Block("-- APP02 Segment Data -"), "prtr=Output Device Profile"));
}

TEST_F(IccTest, AnyDeviceClassGetsItsEntry) {
  Process(Jpeg(IccSegment(1, 1, Profile("link", kTwoTags))));
  EXPECT_TRUE(Contains(Block("-- APP02 Segment Data -"),
                       "Device class                 :     link"));
  EXPECT_GE(ImgData->App02obj[1]->IndexOfName("Device class"), 0);
}

TEST_F(IccTest, ShortSegmentEndsAfterThePrimaryPlatform) {
  // 2 length bytes + 14 identifier bytes + 128 profile bytes: 144 bytes in all.
  Process(Jpeg(IccSegment(1, 1, Profile("scnr", {}).substr(0, 128))));
  const std::vector<std::string> b = Block("-- APP02 Segment Data -");
  ASSERT_FALSE(b.empty());
  // The platform field at offset 40 is the last one shown, although the remaining header bytes are
  // in the segment.
  EXPECT_EQ(b.back().substr(0, 27), "Primairy Platform Signature");
  EXPECT_TRUE(Contains(b, "scnr=Input Device Profile"));
}

TEST_F(IccTest, ImplausibleTagCountIsReportedAndOneEntryRead) {
  // The directory really holds two entries. After the error only the first is read, so desc ends
  // the block and abcd must not appear.
  Process(Jpeg(IccSegment(1, 1, Profile("mntr", kTwoTags, 5000))));
  EXPECT_NE(ImgData->sErrorText.find("Too High Dir Entries in App02 ICC: 5000"), std::string::npos);
  const std::vector<std::string> b = Block("-- APP02 Segment Data -");
  EXPECT_TRUE(Contains(b, "=Directory 1 entries"));
  EXPECT_FALSE(Contains(b, "abcd"));
  EXPECT_EQ(b.back().substr(0, 4), "desc");
}

TEST_F(IccTest, FlashPixAndUnknownIdentifiers) {
  // 20 data bytes follow the identifier; the report shows the first 16 in hex and ".." for the
  // rest.
  std::string fpxr = std::string("FPXR\0", 5);
  for (int i = 0; i < 20; ++i) fpxr += static_cast<char>(i);
  Process(Jpeg(Segment(0xE2, fpxr) + Segment(0xE2, std::string("MPF\0abc", 7))));
  std::vector<std::string> b = Block("-- APP02 Segment Data -", 1);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0], "00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f ..");
  b = Block("-- APP02 Segment Data -", 2);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0], "Unknown stuff found");
}

TEST_F(IccTest, HostileDirectoryEntriesNeitherCrashNorHang) {
  std::string p = Profile("mntr", kTwoTags);
  // Entry 1: offset with its top bit set; entry 2: size far past the segment end.
  p.replace(128 + 4 + 4, 4, BE32(0x80000010));
  // An entry is signature, offset and size, so entry 2 has its size at 132 + 12 + 8 = 152. Its
  // offset 173 plus this size exceeds the largest signed 32-bit number.
  p.replace(128 + 4 + 12 + 8, 4, BE32(0x7FFFFFF0));
  // 136 bytes leave the header, the count and just the signature of the first entry.
  Process(Jpeg(IccSegment(1, 1, p) + IccSegment(1, 1, Profile("mntr", kTwoTags, 1000).substr(0, 136))));
  EXPECT_EQ(CountLines("-- APP02 Segment Data -"), 2);
  EXPECT_TRUE(Contains(Block("-- APP02 Segment Data -"), "desc"));
  // The cut second segment: its 1000 entries lie past the end and are read as zeros.
  EXPECT_NE(ImgData->sErrorText.find("Illegally address read"), std::string::npos);
}

TEST_F(IccTest, DebugDumpIsNamedAfterTheSegmentNumber) {
  DebugMode = true;
  FileOutputApp02ICC = true;
  // The FlashPix segment comes first and takes number 1, so the ICC profile is dumped as number 2:
  // the numbering covers APP2 segments of both kinds.
  Process(Jpeg(Segment(0xE2, std::string("FPXR\0\x01\x02", 7)) +
               IccSegment(1, 1, Profile("mntr", kTwoTags))), "dump.jpg");
  const std::string dump = tTempDir::ReadFile(dir.Path() + "/dump.rApp02-2");
  EXPECT_EQ(dump.rfind("Dump string and Done string.\r\n", 0), 0u);
  EXPECT_NE(dump.find("ICC_Profile"), std::string::npos);
  EXPECT_NE(dump.find("TagName"), std::string::npos);
  EXPECT_FALSE(tTempDir::ReadFile(dir.Path() + "/dump.rApp02-1").empty());
}

// The three tone curves of most sRGB profiles point at one element, which the
// format allows: the first shows the curve, the others say that they are the
// same curve. Other shared elements stay a warning.
TEST_F(IccTest, ToneCurvesSharingOneElementAreTheSameCurveAndNoWarning) {
  const struct {
    const char* Kind;
    std::string Element;
    std::vector<std::string> Tags;
    std::string RepeatText;
  } cases[] = {
      {"curve table", "curv" + BE32(0) + BE32(1) + BE16(0x0233) + BE16(0),
       {"rTRC", "gTRC", "bTRC"}, "the same curve as rTRC"},
      {"parametric curve", "para" + BE32(0) + BE16(0) + BE16(0) + BE32(0x00026666),
       {"rTRC", "gTRC", "bTRC"}, "the same curve as rTRC"},
      {"XYZ values", "XYZ " + BE32(0) + BE32(0xF6D6) + BE32(0x10000) + BE32(0xD32D),
       {"rXYZ", "gXYZ"}, "Warning : pointer references an already processed element (rXYZ)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    // Built by hand because Profile() gives each tag data of its own, while here the tags must
    // share one element.
    std::string p = BE32(0) + "Lino" + std::string("\x02\x10\x00\x00", 4) + "mntrRGB XYZ ";
    p += std::string(12, '\0') + "acspMSFT";
    p += std::string(128 - p.size(), '\0');
    const auto tags = static_cast<uint32_t>(c.Tags.size());
    p += BE32(tags);
    // Every entry stores this same offset, for three tags 132 + 36 = 168.
    const uint32_t at = 132 + 12 * tags;
    for (const std::string& tag : c.Tags)
      p += tag + BE32(at) + BE32(static_cast<uint32_t>(c.Element.size()));
    p += c.Element;
    p.replace(0, 4, BE32(static_cast<uint32_t>(p.size())));
    Process(Jpeg(IccSegment(1, 1, p)));
    const std::vector<std::string> block = Block("-- APP02 Segment Data -");
    int repeats = 0, firsts = 0;
    for (const std::string& line : block) {
      // Each repeat must name the tag that was read first: bTRC refers to rTRC, not to gTRC. Three
      // tags therefore give two repeats, and the XYZ pair gives one.
      repeats += line.find(c.RepeatText) != std::string::npos;
      firsts += line.rfind(c.Tags[0], 0) == 0 && line.find(c.RepeatText) == std::string::npos;
    }
    EXPECT_EQ(repeats, static_cast<int>(c.Tags.size()) - 1);
    EXPECT_EQ(firsts, 1);  // the first tag shows the element itself
    // Only the two curve cases must be free of warnings; for the XYZ values the warning is the
    // expected text.
    if (c.RepeatText.rfind("Warning", 0) != 0) {
      EXPECT_FALSE(Contains(block, "Warning"));
      EXPECT_EQ(CountLines("gTRC                         : the same curve as rTRC"), 1);
    }
  }
}
