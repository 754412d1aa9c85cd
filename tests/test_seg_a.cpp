// The APP1 XMP, APP12, APP14 and APP15 decoders on segments built here, alone
// and through the report assembly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "segments/App01_XMP.h"
#include "segments/App12.h"
#include "segments/App14.h"
#include "segments/App15.h"
#include "segments/e_segment.h"
#include "test_seg_a_fixture.h"

namespace {
// Points the decoder at the record and runs it. The decoder keeps the address, so the record must
// live at least as long as the decoder still uses it. The APP15 item gets its record in the
// constructor and therefore does not go through here.
template <class T>
std::string DecodeRecord(T& aObj, rSection& aRecord) {
  aObj.pSection = &aRecord;
  return aObj.DecodeSegment();
}

// The shown values in the order the entries were stored. The first one belongs to Length, and the
// lines of the segment follow.
std::vector<std::string> Values(const tResultTagArray& aObj) {
  std::vector<std::string> out;
  for (const tTagEntry& e : aObj.Tags) out.push_back(e.Value());
  return out;
}

// Starts each test with an empty ExifViewList. That list is shared by the decoders, and some tests
// look at its row count or at its last row, which rows from an earlier test would change.
class SegATest : public CleanOptionsTest {
 protected:
  void SetUp() override {
    CleanOptionsTest::SetUp();
    ExifViewList.Clear();
  }
};
}  // namespace

// --- APP1 XMP --------------------------------------------------------------------

TEST_F(SegATest, XmpLinesGiveGoldenReportLines) {
  // The payload has 14 bytes, and SegmentRecord puts two length bytes before it, hence the Length
  // of 16.
  rSection rec = SegmentRecord("one\ntwo\n\nthree");
  tApp01_XMP_obj xmp(nullptr);
  EXPECT_EQ(ReportLines(DecodeRecord(xmp, rec)),
            (std::vector<std::string>{EntryLine("Length", "16") + "=16 bytes", EntryLine("Line-1", "one"),
                                      EntryLine("Line-2", "two"), EntryLine("Line-3", ""),
                                      EntryLine("Line-4", "three")}));
  ASSERT_EQ(xmp.Count(), 5);
  EXPECT_EQ(xmp.Tags[0].Start, 1);
  // Text begins behind the two length bytes, at offset 2. "one" and its LF fill 2 to 5, which
  // gives the ByteSize of 4 and puts Line-2 at offset 6 in the marker check below.
  EXPECT_EQ(xmp.Tags[1].Start, 2);
  EXPECT_EQ(xmp.Tags[1].ByteSize, 4);
  EXPECT_EQ(xmp.Tags[4].sGroup, "APP01-XMP");
  EXPECT_EQ(xmp.Tags[4].SectionCode, scApp01Xmp);
  EXPECT_EQ(xmp.SectionMarker->sLabel, "App01_XMP_Obj");
  EXPECT_EQ(xmp.SectionMarker->NamesAt(6), "Line-2");
  EXPECT_EQ(xmp.BigEndian, 0);  // the byte order comes back
  EXPECT_EQ(FallbackErrorText, "");
}

TEST_F(SegATest, XmpLengthPastTheDataDecodesWhatIsThere) {
  // The record declares 500 bytes but holds four of payload and two of length. The Length value
  // must be the 6 that are there, and the CR stays in the text because the LF alone ends the line.
  rSection rec = SegmentRecord("a\r\nb", 500);
  tApp01_XMP_obj xmp(nullptr);
  DecodeRecord(xmp, rec);
  EXPECT_EQ(Values(xmp), (std::vector<std::string>{"6", "a\r", "b"}));
  EXPECT_EQ(FallbackErrorText, "");
}

// The lines are built in the result array's own slots; once it is full they
// are still traced (the array says so once) and stored no more.
TEST_F(SegATest, XmpLinesPastAFullResultArrayAreTracedNotStored) {
  rSection rec = SegmentRecord("one\ntwo\nthree");
  // Leaves exactly two free slots, one for Length and one for Line-1, so that Line-2 and Line-3
  // find the array full.
  tApp01_XMP_obj full(nullptr);
  while (full.Count() < tResultTagArray::kCapacity - 2) ASSERT_NE(full.NewTag(), nullptr);
  tApp01_XMP_obj roomy(nullptr);
  // A second decoder with an empty array gives the reference: the report text and the entries the
  // full one is measured against. The record has four entries, two more than the full array can
  // take.
  const std::string expected = DecodeRecord(roomy, rec);
  ASSERT_EQ(roomy.Count(), 4);
  EXPECT_EQ(FallbackErrorText, "");

  // Equal reports prove that the two lines without a slot are still written out with their right
  // names and texts.
  EXPECT_EQ(DecodeRecord(full, rec), expected);
  ASSERT_EQ(full.Count(), tResultTagArray::kCapacity);
  // The last slot must hold a complete Line-1. Later lines that are traced but not stored must not
  // write over it.
  const tTagEntry& line1 = full.Tags.back();
  EXPECT_EQ(line1.Index, tResultTagArray::kCapacity - 1);
  EXPECT_EQ(line1.sName, "Line-1");
  EXPECT_EQ(line1.sKey, roomy.Tags[1].sKey);
  EXPECT_EQ(line1.sRaw, "one");
  EXPECT_EQ(line1.sRawHex.Text(), roomy.Tags[1].sRawHex.Text());
  // ByteSize counts the LF, so it is 4, while sRaw holds the three letters without it.
  EXPECT_EQ(line1.ByteSize, 4);
  EXPECT_EQ(line1.Count, 1);
  EXPECT_EQ(line1.Tag, roomy.Tags[1].Tag);
  EXPECT_NE(FallbackErrorText.find("Result array full"), std::string::npos);
}

namespace {
// Every field of two entries, texts and row texts by their bytes.
void ExpectSameEntry(const tTagEntry& aA, const tTagEntry& aB) {
  EXPECT_EQ(aA.SectionCode, aB.SectionCode);
  EXPECT_EQ(aA.sGroup, aB.sGroup);
  EXPECT_EQ(aA.IptcRecord, aB.IptcRecord);
  EXPECT_EQ(aA.Tag, aB.Tag);
  EXPECT_EQ(aA.SubTag, aB.SubTag);
  EXPECT_EQ(aA.sName, aB.sName);
  EXPECT_EQ(aA.sKey, aB.sKey);
  EXPECT_EQ(aA.Count, aB.Count);
  EXPECT_EQ(aA.ByteSize, aB.ByteSize);
  EXPECT_EQ(aA.HeaderSize, aB.HeaderSize);
  EXPECT_EQ(aA.sRaw, aB.sRaw);
  EXPECT_EQ(aA.Start, aB.Start);
  EXPECT_EQ(aA.sRawHex.Text(), aB.sRawHex.Text());
  EXPECT_EQ(aA.Value(), aB.Value());
  EXPECT_EQ(aA.Decoded(), aB.Decoded());
  EXPECT_EQ(aA.Data(), aB.Data());
  EXPECT_EQ(aA.FieldType, aB.FieldType);
  EXPECT_EQ(aA.TypeCode, aB.TypeCode);
  EXPECT_EQ(aA.RequiredType, aB.RequiredType);
  EXPECT_EQ(aA.BitMask, aB.BitMask);
  EXPECT_EQ(aA.sFormat, aB.sFormat);
  EXPECT_EQ(aA.TransProc, aB.TransProc);
  EXPECT_EQ(aA.SubDecodeProc, aB.SubDecodeProc);
  EXPECT_EQ(aA.SubDirKind, aB.SubDirKind);
  EXPECT_EQ(aA.BigEndian, aB.BigEndian);
  EXPECT_EQ(aA.ByteOrderOverride, aB.ByteOrderOverride);
  EXPECT_EQ(aA.sTagId, aB.sTagId);
  // Pointers to members let one loop compare these texts. They are compared through View(), that
  // is by content and not by where the characters are stored.
  const tRowText tTagEntry::*rowTexts[] = {
      &tTagEntry::sMakerList, &tTagEntry::sModelList, &tTagEntry::sTrans,
      &tTagEntry::sTrans2,    &tTagEntry::sTransDoc,  &tTagEntry::sRange,
      &tTagEntry::sBytes,     &tTagEntry::sFieldType, &tTagEntry::sExplain,
      &tTagEntry::sDetailsLink, &tTagEntry::sFoundLink, &tTagEntry::sExplain2};
  for (const auto field : rowTexts) EXPECT_EQ((aA.*field).View(), (aB.*field).View());
}
}  // namespace

// A field built in the result array's slot is the entry Entry gives, field by
// field (the slot starts from a plain entry, Entry from the default one).
TEST_F(SegATest, FieldsBuiltInPlaceEqualTheEntriesOfEntry) {
  const tSegmentKind kind{"APP99-TEST", scApp01Xmp, "TestObj", ftUndefined};
  tAppSectionBaseClass obj;
  // The literal is split before "abc" because a, b and c are hex digits and would otherwise be
  // read as part of the \x05 escape. The explicit size of 5 keeps the leading NUL.
  tSegmentDecode seg(obj, nullptr, kind, std::string("\x00\x05" "abc", 5));
  const std::string longText(40, 'q');
  struct Case {
    std::string_view Name, Raw, Value, Explain;
    int64_t Start;
  };
  // The rows cover empty texts, a name and texts of some length, a start above the 16-bit range, a
  // negative start, and raw bytes with a NUL inside whose shown value ends before it.
  const Case cases[] = {{"Length", "\x00\x05", "5", "5 bytes", 0},
                        {"Line-1", "", "", "", 2},
                        {"A name longer than sixteen", longText, longText, longText, 70000},
                        {"Quality-1", std::string_view("a\0b", 3), "a", "", -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Name));
    // Entry returns a separate object and NewEntry a reference into the array, so the same
    // arguments give two independent results to compare.
    const tTagEntry made = seg.Entry(c.Name, c.Raw, c.Start, c.Value, c.Explain);
    const tTagEntry& built = seg.NewEntry(c.Name, c.Raw, c.Start, c.Value, c.Explain);
    // The reference must be the slot itself and not a copy, since callers may go on filling it in
    // place.
    ASSERT_EQ(&built, &obj.Tags.back());
    EXPECT_EQ(built.Index, obj.Count() - 1);
    ExpectSameEntry(built, made);
  }
}

// NextSegmentLine takes the position by reference and moves it on. After a terminator it stands
// one past that byte: "ab\ncd" from 0 gives "ab" and 3. Without one it stops at the limit or the
// end of the data, whichever comes first: "abc" with limit 99 gives 3.
TEST(SegmentLines, EndAtTheFirstLfOrNulOrTheLimit) {
  struct Case {
    std::string Data;
    int64_t Pos;
    int64_t Limit;
    const char* Text;
    bool Terminated;
    int64_t Next;
  };
  using namespace std::string_literals;
  const Case cases[] = {
      {"ab\ncd", 0, 5, "ab", true, 3},
      {"ab\0c\nd"s, 0, 6, "ab", true, 3},      // a NUL before the LF ends the line
      {"ab\nc\0d"s, 0, 6, "ab", true, 3},      // an LF before the NUL ends it
      {"ab\r\ncd", 0, 6, "ab\r", true, 4},   // CR stays in the text
      {"abcd", 1, 4, "bcd", false, 4},        // the limit ends it
      {"abc\ndef", 0, 2, "ab", false, 2},     // a limit before the LF
      {"abc", 0, 99, "abc", false, 3},        // a limit past the data
      {"\n\n", 1, 2, "", true, 2},             // an empty line
      {"\0"s, 0, 1, "", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Data);
    int64_t pos = c.Pos;
    const tSegmentLine line = NextSegmentLine(c.Data, pos, c.Limit);
    // Start must be the position before the call, although pos itself has already moved on.
    EXPECT_EQ(line.Start, c.Pos);
    EXPECT_EQ(line.Text, c.Text);
    EXPECT_EQ(line.Terminated, c.Terminated);
    EXPECT_EQ(pos, c.Next);
  }
}

// --- APP12 -------------------------------------------------------------------------

TEST_F(SegATest, App12LineEndsGiveTheSameCleanTexts) {
  // The same three lines are ended by LF, by CR LF and by NUL, and must give the same values and
  // the same camera.
  for (const char* end : {"\n", "\r\n", "\0"}) {
    SCOPED_TRACE(end[0] == '\0' ? "NUL" : end);
    // As a C string the NUL ending looks empty, so it is built by count. Otherwise the three lines
    // would run together into one.
    const std::string e = end[0] == '\0' ? std::string(1, '\0') : std::string(end);
    rSection rec = SegmentRecord("[camera info]" + e + "Type=SR45" + e + "ID=AGFA DIGITAL CAMERA" + e);
    tApp12obj app12(nullptr);
    DecodeRecord(app12, rec);
    ASSERT_EQ(app12.Count(), 4);
    EXPECT_EQ(Values(app12), (std::vector<std::string>{
                                 std::to_string(rec.sData.size()), "[camera info]", "Type=SR45",
                                 "ID=AGFA DIGITAL CAMERA"}));
    // The raw text keeps its terminator, both bytes of it for CR LF, while the value above is free
    // of it.
    EXPECT_EQ(app12.Tags[2].sRaw, "Type=SR45" + e);
    // A line in square brackets names the group of the lines that follow it.
    EXPECT_EQ(app12.Tags[2].sGroup, "APP12-[camera info]");
    // Type and ID are judged together: SR45 with this ID gives a model but leaves the make empty.
    EXPECT_EQ(app12.sType, "SR45");
    EXPECT_EQ(app12.sModel, "C420L-D220L");
    EXPECT_EQ(app12.sMake, "");
  }
}

TEST_F(SegATest, App12RunOfNulsEndsTheLineAtItsLastNul) {
  // Behind the length bytes "abc" lies at 2 to 4, the NULs at 5 to 7 and "def" from 8. The run
  // counts as one line end, so no empty lines appear between the two texts.
  rSection rec = SegmentRecord(std::string("abc\0\0\0def", 9));
  tApp12obj app12(nullptr);
  DecodeRecord(app12, rec);
  ASSERT_EQ(app12.Count(), 3);
  // Of the three NULs one is kept in the raw text.
  EXPECT_EQ(app12.Tags[1].sRaw, std::string("abc\0", 4));
  EXPECT_EQ(app12.Tags[1].Start, 5);  // the terminator at 8, less three characters
  EXPECT_EQ(app12.Tags[2].Value(), "def");
  // The marks do cover the whole run: the first x is at offset 2, where "abc" starts, and the
  // second at offset 8, where "def" starts.
  EXPECT_EQ(app12.SectionMarker->sMarkX.substr(2, 7), "x-----x");
}

// RecogniseCamera is fed one line at a time and builds on what earlier lines left in the object.
// "Type=SR44" followed by the AGFA ID gives make Agfa and model SR44, while an unknown ID alone
// gives the make App12. In the XYZ1 row the type loses its trailing blank and the model keeps it.
TEST(App12Camera, RecognitionRules) {
  struct Case {
    std::vector<const char*> Lines;
    const char* Make;
    const char* Model;
    const char* Type;
  };
  const Case cases[] = {
      {{"Type=SR45", "ID=AGFA DIGITAL CAMERA"}, "", "C420L-D220L", "SR45"},
      {{"ID=Some Camera"}, "App12", "", ""},
      {{"Type=SR44", "ID=AGFA DIGITAL CAMERA"}, "Agfa", "SR44", "SR44"},
      {{"Type=XYZ1 ", "ID=unknown"}, "", "XYZ1 ", "XYZ1"},
      {{"OLYMPUS OPTICAL CO.,LTD.", "Type=OLY", "Version=v45-72"}, "Olympus", "C420L-D220L",
       "OLY"},
      {{"Type=DCHT", "REV=DCPT"}, "", "C1400XL-D620L", "DCHT"},
      {{"Type=SI10", "ID=Agfa ePhoto 780"}, "Agfa", "ePhoto-780", "SI10"},
      {{"Type=SR24", "ID=ePhoto307"}, "Agfa", "ePhoto-307", "SR24"},
      {{"Type=SR25", "ID=OLYMPUS C-350L"}, "", "C350L", "SR25"},
      {{"Type=DCPT"}, "", "C1400XL-D620L", "DCPT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Lines.back());
    // A new object for each row, because make, model and type found in one row would influence the
    // next.
    tApp12obj app12(nullptr);
    for (const char* l : c.Lines) app12.RecogniseCamera(l);
    EXPECT_EQ(app12.sMake, c.Make);
    EXPECT_EQ(app12.sModel, c.Model);
    EXPECT_EQ(app12.sType, c.Type);
  }
}

TEST_F(SegATest, App12FileInfoFields) {
  // The block is 221 bytes of zeros with a few fields set at fixed offsets: the time at 14, the
  // picture length at 18 and the file name at 26. Both numbers are big-endian. The offsets count
  // from the line terminator at index 0, so moving that byte would shift all the fields.
  std::string block(221, '\0');
  block[0] = '\n';  // r = 1: the terminator of the "[file info]" line
  block.replace(14, 4, BE32(951782400));
  block.replace(18, 4, BE32(56204));
  block.replace(26, 12, "PIC00009.JPG");
  rSection rec = SegmentRecord("[file info]" + block);
  tApp12obj app12(nullptr);
  const std::vector<std::string> lines = ReportLines(DecodeRecord(app12, rec));
  // Finds an entry by name. A missing name is reported as a failure and the first entry is
  // returned in its place, so that the index stays in range and the remaining checks still run.
  auto find = [&](const char* aName) -> const tTagEntry& {
    const int32_t i = app12.IndexOfName(aName);
    EXPECT_GE(i, 0) << aName;
    return app12.Tags[static_cast<size_t>(i < 0 ? 0 : i)];
  };
  EXPECT_EQ(find("Date Time").Value(), "2000-02-29 00:00:00");
  EXPECT_EQ(find("Pic Len").Value(), "56204");
  EXPECT_EQ(find("Filename").Value(), "PIC00009.JPG");
  EXPECT_EQ(find("Filename").sGroup, "APP12-FileInfo");
  // These names count from 1, so this field takes bytes 13 and 14, and the time follows at byte
  // 15, which is index 14 of the block.
  EXPECT_EQ(find("Line-1-13").ByteSize, 2);
  EXPECT_GE(app12.IndexOfName("S0"), 0);
  EXPECT_GE(app12.IndexOfName("T0"), 0);
  EXPECT_NE(std::find(lines.begin(), lines.end(), EntryLine("Date Time", "2000-02-29 00:00:00")),
            lines.end());
  // The block runs to the end: the last field is cut short.
  EXPECT_EQ(app12.Tags.back().sName, "Line-1-221");
  // Byte 221 is the last one of the block, so one byte is left for this field.
  EXPECT_EQ(app12.Tags.back().sRaw.size(), 1u);
}

TEST_F(SegATest, App12DeclaredLengthPastTheSegment) {
  std::string payload = "Type=SR45\n" + std::string(288, 'x');
  rSection rec = SegmentRecord(payload, 500);
  // 10 bytes for the first line, 288 of filler and the two length bytes make 300, against the
  // declared 500.
  ASSERT_EQ(rec.sData.size(), 300u);
  tApp12obj app12(nullptr);
  DecodeRecord(app12, rec);
  // A position of 0 means that the error text begins with this message.
  EXPECT_EQ(FallbackErrorText.find("Error: APP12 buffer length bytes do not match buffer_length"),
            0u);
  // In the message "buffer_length" starts at 46 and ends before 60, so a search from 60 can find
  // it only if the message was written again.
  EXPECT_EQ(FallbackErrorText.find("buffer_length", 60), std::string::npos);  // once
  // Length shows the size of the data present and not the declared one, and the last line below is
  // read to its full 288 characters.
  EXPECT_EQ(app12.Tags[0].Value(), "300");
  EXPECT_EQ(app12.Tags.back().Value(), std::string(288, 'x'));
}

// Four bytes are read as a signed number of seconds from 1970: 0xFFFFFFFE is -2 and gives two
// seconds before midnight, and 0x80000000 goes back to 1901. 0xFFFFFFFF is an exception and gives
// the text "-1" instead of a date. Two bytes work as well, so 60 is one minute past midnight.
TEST(App12DateTime, SecondsTexts) {
  const std::pair<std::string, const char*> cases[] = {
      {BE32(0), "1970-01-01 00:00:00"},
      {BE32(951782400), "2000-02-29 00:00:00"},
      {BE32(909698819), "1998-10-29 22:06:59"},
      {BE32(0xFFFFFFFF), "-1"},
      {BE32(0xFFFFFFFE), "1969-12-31 23:59:58"},
      {BE32(0x80000000), "1901-12-13 20:45:52"},
      {BE16(60), "1970-01-01 00:01:00"},
  };
  for (const auto& [bytes, want] : cases) EXPECT_EQ(SecondsToDateTimeText(bytes), want);
}

// --- APP14 -------------------------------------------------------------------------

TEST_F(SegATest, App14Kinds) {
  struct Case {
    const char* Label;
    std::string Payload;
    std::vector<std::string> Report;
    const char* Description;
  };
  const Case cases[] = {
      {"Adobe", std::string("Adobe\0\x64\0\0\0\0\x01", 12),
       {EntryLine("Length", "14") + "=14 bytes", EntryLine("Identifier", "Adobe"), EntryLine("Version", "100"),
        EntryLine("Flags (0)", "0x0000"), EntryLine("Flags (1)", "0x0000"), EntryLine("Tranform", "1")},
       "Adobe"},
      {"UNICODE", std::string("UNICODE\0H\0i\0", 12), {"UNICODE Hi"}, "UNICODE"},
      {"other", std::string("abc\0def", 7),
       {EntryLine("Length", "9") + "=9 bytes", EntryLine("Identifier", "abc"), EntryLine("Unknown", "abcdef")},
       "Adobe Photoshop data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    rSection rec = SegmentRecord(c.Payload);
    // Set beforehand to show who changes it: the decoder writes "Adobe" or "UNICODE" over it for
    // those two kinds and leaves it alone for the third.
    rec.sDescription = "Adobe Photoshop data";
    tApp14obj app14(nullptr);
    EXPECT_EQ(ReportLines(DecodeRecord(app14, rec)), c.Report);
    EXPECT_EQ(rec.sDescription, c.Description);
    // An Identifier entry is stored for all three kinds, even for UNICODE, whose report has a
    // single line and does not show it.
    EXPECT_EQ(app14.Tags[1].sName, "Identifier");
    EXPECT_EQ(app14.Tags.back().sGroup, "APP14-Adobe");
  }
  // The unknown item is an "Unknown" row of the Reva Zezo list.
  EXPECT_EQ(ExifViewList.CellsOf(ExifViewList.Count() - 1)[0], "5");
  EXPECT_EQ(FallbackErrorText, "");
}

// --- APP15 -------------------------------------------------------------------------

TEST_F(SegATest, App15ItemsAreNamedQualityAndMarkedLine) {
  rSection rec = SegmentRecord("q1\nq2");
  // The constructor takes the item number, the description and the record, and writes the
  // description into the record at once, before any decoding.
  tApp15_Graph_Item_obj item(nullptr, 1, "Graphic Converter", &rec);
  EXPECT_EQ(rec.sDescription, "Graphic Converter");
  EXPECT_EQ(ReportLines(item.DecodeSegment()),
            (std::vector<std::string>{"-- APP15 Graph Converter ---------------",
                                      EntryLine("Length", "7") + "=7 bytes", EntryLine("Quality-1", "q1"),
                                      EntryLine("Quality-2", "q2")}));
  // The same text has two names: Quality-n in the entries and the report, Line-n in the marker.
  // "q1" and its LF fill offsets 2 to 4, so the second line starts at 5.
  EXPECT_EQ(item.SectionMarker->NamesAt(2), "Line-1");
  EXPECT_EQ(item.SectionMarker->NamesAt(5), "Line-2");
  // The type is stored in TypeCode alone; FieldType stays 0 for these entries.
  for (const tTagEntry& e : item.Tags) EXPECT_EQ(e.FieldType, 0);
  EXPECT_EQ(item.Tags[0].TypeCode, ftShort);
  EXPECT_EQ(item.Tags[1].TypeCode, ftAscii);
}

TEST_F(SegATest, App15ContainerHoldsTenItems) {
  // All the records exist before the first address is taken. Growing the vector later could move
  // them and leave the items with dangling pointers.
  std::vector<rSection> recs(11, SegmentRecord("x"));
  tApp15_Graph_obj app15(nullptr);
  // AddItem answers true for the first ten and false for the eleventh, which is not stored.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(app15.AddItem(&recs[i], "d"), i < 10) << i;
  EXPECT_EQ(app15.ItemCount(), 10);
  // Items is indexed from 0, but Number and the argument of DecodeItem count from 1. So
  // DecodeItem(10) reads Items[9], and 0 and 11 are out of range and give an empty text.
  EXPECT_EQ(app15.Items[9]->Number, 10);
  EXPECT_EQ(app15.DecodeItem(11), "");
  EXPECT_EQ(app15.DecodeItem(0), "");
  EXPECT_EQ(ReportLines(app15.DecodeItem(10)).back(), EntryLine("Quality-1", "x"));
}

TEST_F(SegATest, App15ListingHasOneHeadingPerItem) {
  DebugMode = true;
  std::vector<rSection> recs{SegmentRecord("a"), SegmentRecord("b")};
  tApp15_Graph_obj app15(nullptr);
  for (rSection& r : recs) app15.AddItem(&r, "d");
  // Both items are decoded before the listing is written, since decoding is what fills their
  // tables.
  app15.DecodeItem(1);
  app15.DecodeItem(2);
  tTempDir dir;
  tZqs_File_Obj f(dir.Path() + "/list.rpas");
  ASSERT_TRUE(f.OpenWrite(true));
  app15.WriteTagTables(f, 1);
  // Closed before it is read back, so that what was written has reached the file.
  f.CloseFile();
  const std::string text = tTempDir::ReadFile(dir.Path() + "/list.rpas");
  const size_t first = text.find("\r\nApp15obj-01\r\n");
  const size_t second = text.find("\r\nApp15obj-02\r\n");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  // The search is confined to the text between the two headings, so a Quality-1 listed under the
  // second item cannot satisfy the check for the first.
  EXPECT_NE(text.substr(first, second - first).find("Quality-1"), std::string::npos);
  EXPECT_NE(text.substr(second).find("APP15_Graph"), std::string::npos);
}

TEST_F(SegATest, App15LongTextStopsPastTheReportLimit) {
  // 1280 lines of 50 bytes make 64000, which still fits a 16-bit segment length.
  std::string text;
  while (text.size() < 64000) text += std::string(49, 'z') + "\n";
  rSection rec = SegmentRecord(text);
  tApp15_Graph_Item_obj item(nullptr, 1, "", &rec);
  const std::string report = item.DecodeSegment();
  // The item stops once its report has passed 100000 characters. The limit is tested after a line
  // is added, so the report may run over by part of a line, here by less than 100.
  EXPECT_GT(report.size(), 100000u);
  EXPECT_LT(report.size(), 100000u + 100u);
  // Fewer entries than lines show that decoding really stopped early.
  EXPECT_LT(item.Count(), 1280);
}

// --- Hostile segments ----------------------------------------------------------------

TEST_F(SegATest, HostileSegmentsGiveAnErrorLineAndNoCrash) {
  struct Case {
    const char* Label;
    std::string (*Run)();
    const char* Error;
  };
  const Case cases[] = {
      {"XMP of 65,000 lines",
       [] {
         rSection rec = SegmentRecord(std::string(65000, '\n'));
         tApp01_XMP_obj xmp(nullptr);
         const std::string report = DecodeRecord(xmp, rec);
         // The entries stop at the capacity of 15001 while the report goes on: 65000 lines and the
         // Length line make 65001.
         EXPECT_EQ(xmp.Count(), 15001);
         EXPECT_LE(ExifViewList.Count(), 15001);
         const std::vector<std::string> lines = ReportLines(report);
         EXPECT_EQ(lines.size(), 65001u);  // the report keeps every line
         EXPECT_NE(lines.back().find("Line-65000"), std::string::npos) << lines.back();
         return report;
       },
       "Result array full (15001 entries), further entries skipped"},
      {"APP12 file info of 64,000 bytes",
       [] {
         rSection rec = SegmentRecord("[file info]\n" + std::string(64000, '\x01'));
         tApp12obj app12(nullptr);
         const std::string report = DecodeRecord(app12, rec);
         EXPECT_EQ(app12.Count(), 15001);
         return report;
       },
       "Result array full (15001 entries), further entries skipped"},
      {"APP12 length past the end",
       [] {
         // The data is six bytes long, two of length and four of text, while the declared length
         // is the largest that 16 bits can hold.
         rSection rec = SegmentRecord("ID=x", 65535);
         tApp12obj app12(nullptr);
         return DecodeRecord(app12, rec);
       },
       "Error: APP12 buffer length bytes do not match buffer_length"},
      {"APP14 Adobe cut after the identifier",
       [] {
         // After the five letters one byte remains, too little for the two-byte version that comes
         // next.
         rSection rec = SegmentRecord(std::string("Adobe\0", 6));
         tApp14obj app14(nullptr);
         return DecodeRecord(app14, rec);
       },
       "Illegally address read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // Both are shared state. A message left by an earlier case could satisfy this one's search,
    // and old rows would add to the row count checked in the XMP case.
    FallbackErrorText.clear();
    ExifViewList.Clear();
    // The returned report is not needed here; what is judged is the error text and the checks
    // inside the lambda.
    c.Run();
    EXPECT_NE(FallbackErrorText.find(c.Error), std::string::npos) << FallbackErrorText;
  }
  // Segments too short for their length bytes decode to their Length line.
  for (const std::string& data : {std::string(), std::string(1, '\0'), std::string(2, '\0')}) {
    // The record is filled by hand because SegmentRecord puts the length bytes in, and here they
    // are partly or wholly absent.
    rSection rec;
    rec.sData = data;
    tApp01_XMP_obj xmp(nullptr);
    tApp12obj app12(nullptr);
    tApp14obj app14(nullptr);
    tApp15_Graph_Item_obj item(nullptr, 1, "", &rec);
    EXPECT_EQ(ReportLines(DecodeRecord(xmp, rec)).size(), 1u);
    EXPECT_EQ(ReportLines(DecodeRecord(app12, rec)).size(), 1u);
    // For APP14 the number of lines is not checked; the decode just has to return.
    DecodeRecord(app14, rec);
    // One line more than for XMP and APP12, because an APP15 item begins its report with a heading
    // of its own.
    EXPECT_EQ(ReportLines(item.DecodeSegment()).size(), 2u);
  }
}

// --- Through the report assembly -----------------------------------------------------

TEST_F(SegBTest, App1XmpApp12App14AndThreeApp15InTheReport) {
  // The marker byte is 0xE0 plus the segment number, so EC, EE and EF are APP12, APP14 and APP15.
  // The XMP string needs its explicit size of 33 because a NUL stands between the namespace and
  // the packet. That NUL also ends Line-1 in the report.
  const std::string segments =
      Segment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0<x/>", 33)) +
      Segment(0xEC, "Type=SR45\n") + Segment(0xEE, std::string("Adobe\0\x64\0\0\0\0\x01", 12)) +
      Segment(0xEF, "first") + Segment(0xEF, "second") + Segment(0xEF, "third");
  // Set before Process, which writes the dumps read further down. The APP15 dumps appear although
  // no switch of their own is set here.
  DebugMode = FileOutputApp01XMP = FileOutputApp12 = FileOutputApp14 = true;
  Process(Jpeg(segments), "four.jpg", true);

  EXPECT_EQ(Block("-- APP01: XMP Segment Data -------------"),
            (std::vector<std::string>{EntryLine("Length", "35") + "=35 bytes",
                                      EntryLine("Line-1", "http://ns.adobe.com/xap/1.0/"),
                                      EntryLine("Line-2", "<x/>")}));
  EXPECT_EQ(Block("-- APP12: Segment Data -----------------"),
            (std::vector<std::string>{EntryLine("Length", "12") + "=12 bytes",
                                      EntryLine("Line-1", "Type=SR45")}));
  EXPECT_EQ(ImgData->App12obj->sModel, "C420L-D220L");
  EXPECT_EQ(Block("-- APP14 Segment Data ------------------").size(), 6u);
  EXPECT_EQ(CountLines("-- APP15 Segment Data ------------------"), 3);
  for (int i = 1; i <= 3; ++i) {
    // Takes the i-th block whose heading starts with this text. Three lines are expected in it:
    // the item's own heading, Length and Quality-1.
    const std::vector<std::string> b = Block("-- APP15 Segment Data -", i);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0], "-- APP15 Graph Converter ---------------");
  }
  EXPECT_EQ(Block("-- APP15 Segment Data -", 3)[2], EntryLine("Quality-1", "third"));

  // Each segment gets its section row before its entries; APP12 also has the
  // row that the segment walk gives every segment outside APP0-APP3, APP13-APP15.
  std::vector<std::string> sections;
  for (int32_t i = 0; i < ExifViewList.Count(); ++i) {
    const std::vector<std::string> cells = ExifViewList.CellsOf(i);
    // Section rows have "0" in the first cell. The prefix "APP1" matches APP1 as well as APP12,
    // APP14 and APP15, so one list shows the order of them all.
    if (cells[0] == "0" && cells[1].rfind("APP1", 0) == 0) sections.push_back(cells[1] + cells[2]);
  }
  EXPECT_EQ(sections, (std::vector<std::string>{
                          "APP1  EXIF Data", "APP12 Miscellaneous Apllication Data",
                          "APP1  HTTP - XMP packet",
                          "APP12 Miscellaneous Apllication Data", "APP14 Adobe Photoshop data",
                          "APP15 Graphic Converter", "APP15 Graphic Converter",
                          "APP15 Graphic Converter"}));

  // The dumps of debug mode; the APP15 view keeps the last item's dump.
  for (const char* ext : {".rApp01XMP", ".rApp12", ".rApp14", ".rApp15-01", ".rApp15-03"}) {
    const std::string dump = tTempDir::ReadFile(dir.Path() + "/four" + ext);
    // A position of 0 means that the dump begins with this line.
    EXPECT_EQ(dump.rfind("Dump string and Done string.\r\n", 0), 0u) << ext;
  }
  const std::string last = tTempDir::ReadFile(dir.Path() + "/four.rApp15-03");
  EXPECT_EQ(form.RichEditApp15GraphDebug.Lines.Text(), last);
  // The view holds the report as lines and ends the last one too, hence the added CR LF.
  EXPECT_EQ(form.RichEditApp14text.Lines.Text(), ImgData->App14obj->sReport + "\r\n");
}

namespace {
// aText (ASCII and Latin-1 characters) in code units of aSize bytes.
std::string Wide(const std::string& aText, size_t aSize, bool aBigEndian) {
  std::string out;
  for (const char c : aText) {
    std::string unit(aSize, '\0');
    unit[aBigEndian ? aSize - 1 : 0] = c;
    out += unit;
  }
  return out;
}
}  // namespace

// A packet written in UTF-16 or UTF-32 is read character by character, its
// lines carried as a UTF-8 packet's are.
TEST_F(SegATest, XmpPacketsInWideCodeUnitsShowTheirLines) {
  // 28 characters and the NUL that separates the namespace from the packet. This part stays in
  // single bytes in all cases; the wide units begin behind it.
  const std::string ns("http://ns.adobe.com/xap/1.0/\0", 29);
  // The accented letter is one Latin-1 byte here, E9, for Wide to widen. The expected line has it
  // in UTF-8 as C3 A9, so the test fails if the units are merely stripped of their zeros.
  const std::string text = "<x>\nCaf\xE9\n</x>";
  const std::vector<std::string> lines = {"6", "http://ns.adobe.com/xap/1.0/", "<x>", "Caf\xC3\xA9", "</x>"};
  struct Case {
    const char* Label;
    std::string Packet;
    std::vector<std::string> Values;  // Length's value left out
  };
  // The expected lines without the first element, which stands for Length, followed by what a case
  // adds.
  auto tail = [&](std::vector<std::string> aMore) {
    std::vector<std::string> v(lines.begin() + 1, lines.end());
    v.insert(v.end(), aMore.begin(), aMore.end());
    return v;
  };
  // Byte-order marks must not show in the lines, so the marked cases expect the same texts. In the
  // padding case the first two of the three NULs form one unit that ends an empty line, and the
  // odd byte left over becomes the replacement character EF BF BD.
  const Case cases[] = {
      {"UTF-16 big-endian", Wide(text, 2, true), tail({})},
      {"UTF-16 little-endian", Wide(text, 2, false), tail({})},
      {"UTF-16 big-endian with its mark", "\xFE\xFF" + Wide(text, 2, true), tail({})},
      {"UTF-16 little-endian with its mark", "\xFF\xFE" + Wide(text, 2, false), tail({})},
      {"UTF-32 big-endian", Wide(text, 4, true), tail({})},
      {"UTF-32 little-endian", Wide(text, 4, false), tail({})},
      {"NUL padding and a unit cut off", Wide(text + "\n", 2, true) + std::string(3, '\0'),
       tail({"", "\xEF\xBF\xBD"})},
      {"UTF-8 stays as it is", "<x>\nCaf\xC3\xA9\n</x>", tail({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    rSection rec = SegmentRecord(ns + c.Packet);
    tApp01_XMP_obj xmp(nullptr);
    DecodeRecord(xmp, rec);
    std::vector<std::string> values = Values(xmp);
    ASSERT_FALSE(values.empty());
    // Length differs with the width of the units, so it is removed before the comparison.
    values.erase(values.begin());
    EXPECT_EQ(values, c.Values);
    EXPECT_EQ(FallbackErrorText, "");
  }
  // Each line is marked over its own bytes and terminator.
  rSection rec = SegmentRecord(ns + Wide(text, 2, true));
  tApp01_XMP_obj xmp(nullptr);
  DecodeRecord(xmp, rec);
  // Offsets count bytes of the segment and not characters: 2 length bytes and 29 of namespace put
  // Line-2 at 31. "<x>" and its LF are four units of two bytes, so Line-3 starts at 39.
  EXPECT_EQ(xmp.Tags[2].Start, 31);
  EXPECT_EQ(xmp.SectionMarker->NamesAt(31), "Line-2");
  EXPECT_EQ(xmp.SectionMarker->NamesAt(39), "Line-3");
}
