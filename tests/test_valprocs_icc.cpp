/*
 * Checks the routines that turn one ICC element into a line of text and, on the way, mark its
 * fields in a coverage map. A test builds the raw element from big-endian pieces, has it decoded
 * at position 100 of a 200-byte segment, then compares the text and the marks, so map position 108
 * stands for byte 8 of the element. Elements that are cut short, or whose counts and offsets reach
 * past their end, must show no more than the bytes that are there.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "clean_options_fixture.h"
#include "core/e_result.h"
#include "reader/e_valprocs.h"

namespace {
using std::string;

// The APP2 object being decoded, with its own coverage map.
struct IccSegment {
  tAppSectionBaseClass Segment;
  // Ctx keeps the address of this object's own Segment, so a copied or moved IccSegment would go
  // on marking the old one.
  tRoutineContext Ctx{nullptr, nullptr, &Segment};

  IccSegment() { Segment.SectionMarker = std::make_unique<tBufferMarker>(200, "App02"); }
  // The routine gets the element as raw bytes only, with an empty value text. Index 3 is the
  // default so that TagAt can tell fields marked with the tag from those marked without one (255).
  string Call(tTransProc aProc, const string& aRaw, int32_t aPos = 100, uint16_t aTag = 3) {
    string r;
    aProc(Ctx, "", aRaw, aPos, aTag, 0, r);
    return r;
  }
  const tBufferMarker& Map() const { return *Segment.SectionMarker; }
  // The tag index of the item that starts at aPos; 255 for none.
  int TagAt(int32_t aPos) const { return static_cast<uint8_t>(Map().sMarkTag[aPos]); }
};

// Most significant byte first, as ICC stores its numbers. Zero bytes are kept as chars, so joined
// pieces keep their offsets.
string Be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

class IccRoutines : public CleanOptionsTest {};
}  // namespace

TEST_F(IccRoutines, TextMarksItsFieldsInTheSegmentBeingDecoded) {
  IccSegment icc;
  EXPECT_EQ(icc.Call(TranslateIccText, "desc" + Be32(0) + Be32(5) + "Hello"), "desc : Hello");
  EXPECT_EQ(icc.Map().NamesAt(104), "Reserved ");
  EXPECT_EQ(icc.Map().NamesAt(108), "Length ");
  EXPECT_EQ(icc.Map().NamesAt(112), "String ");
  EXPECT_EQ(icc.TagAt(104), 3);
  EXPECT_EQ(icc.TagAt(112), 255);
  // An x starts an item, + continues it and a blank is an unmarked byte: Hello covers 112 to 116,
  // and 117 stays free.
  EXPECT_EQ(icc.Map().sMarkX.substr(112, 6), "x++++ ");

  // A stored length beyond the element is cut to the bytes that are there.
  IccSegment hostile;
  EXPECT_EQ(hostile.Call(TranslateIccText, "desc" + Be32(0) + Be32(0xFFFFFFFF) + "Hi"),
            "desc : Hi");
  EXPECT_EQ(hostile.Map().sMarkX.substr(112, 3), "x+ ");
  // Two bytes do not even fill the type signature; what is there is shown, with no text after it.
  EXPECT_EQ(hostile.Call(TranslateIccText, "de"), "de : ");
}

TEST_F(IccRoutines, CurveListsUpToSixteenEntries) {
  IccSegment icc;
  EXPECT_EQ(icc.Call(TranslateIccCurve, "curv" + Be32(0) + Be32(3) + string("\x01\0\x02\0\xFF\xFF", 6)),
            "curv : 0x0100-0x0200-0xFFFF");
  EXPECT_EQ(icc.Map().NamesAt(112), "Curv-Data ");
  EXPECT_EQ(icc.Map().sMarkX.substr(112, 7), "x+++++ ");

  string many = "curv" + Be32(0) + Be32(20);
  // Entry i is the word 0x000i, so the first sixteen differ in one hex digit only and the expected
  // text can be built from a digit table. The remaining four must shrink to the closing dots.
  for (int i = 0; i < 20; ++i) many += string("\0", 1) + static_cast<char>(i);
  string want = "curv : ";
  for (int i = 0; i < 16; ++i) want += (i ? "-0x000" : "0x000") + string(1, "0123456789ABCDEF"[i]);
  EXPECT_EQ(IccSegment().Call(TranslateIccCurve, many), want + " ...");
  // A count beyond the element shows only the entries that are there.
  EXPECT_EQ(IccSegment().Call(TranslateIccCurve, "curv" + Be32(0) + Be32(1000) + string("\0\x07\0", 3)),
            "curv : 0x0007");
  // Six bytes end inside the reserved word, before any count can be read.
  EXPECT_EQ(IccSegment().Call(TranslateIccCurve, "curv\0\0", 6), "curv : ");
}

TEST_F(IccRoutines, XyzShowsTheWordsThatAreThere) {
  IccSegment icc;
  // The signature ends in a blank, hence the two spaces before the colon. X, Y and Z lie at bytes
  // 8, 12 and 16 and are shown as plain hex words, after the reserved word.
  const string xyz = "XYZ " + Be32(0) + Be32(0xF6D6) + Be32(0x10000) + Be32(0xD32D);
  EXPECT_EQ(icc.Call(TranslateIccXyz, xyz), "XYZ  : 00000000, X:0000F6D6, Y:00010000, Z:0000D32D");
  EXPECT_EQ(icc.Map().NamesAt(112), "Y-val ");
  EXPECT_EQ(icc.Map().NamesAt(116), "Z-val ");
  IccSegment shortOne;
  // 14 bytes hold X whole and half of Y: the text leaves Y out, while the map still marks its two
  // bytes.
  EXPECT_EQ(shortOne.Call(TranslateIccXyz, xyz.substr(0, 14)), "XYZ  : 00000000, X:0000F6D6");
  EXPECT_EQ(shortOne.Map().NamesAt(112), "Y-val ");  // the two bytes that are there
  EXPECT_EQ(shortOne.Map().sMarkX.substr(112, 3), "x+ ");
  EXPECT_EQ(shortOne.Map().NamesAt(116), "");
}

TEST_F(IccRoutines, StringAndNoMapToMark) {
  IccSegment icc;
  EXPECT_EQ(icc.Call(TranslateIccString, "text" + Be32(0) + "(c) 2005"), "text : (c) 2005");
  EXPECT_EQ(icc.Map().sMarkX.substr(104, 4), "x---");
  EXPECT_EQ(icc.Map().sMarkX.substr(108, 9), "x+++++++ ");
  // Without a segment object the routines only show the element.
  tRoutineContext none;
  string r;
  TranslateIccText(none, "", "desc" + Be32(0) + Be32(2) + "ab", 0, 0, 0, r);
  EXPECT_EQ(r, "desc : ab");
}

namespace {
string Be16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

// UTF-16 big-endian units.
string Units(std::initializer_list<uint16_t> aUnits) {
  string s;
  for (const uint16_t u : aUnits) s += Be16(u);
  return s;
}

string Utf16(const string& aAscii) {
  string s;
  for (const char c : aAscii) s += Be16(static_cast<uint8_t>(c));
  return s;
}

// A multi-localised element with one record per (language, text); aOffsetShift
// moves every stored string offset, aLengthShift every stored length.
string Mluc(const std::vector<std::pair<string, string>>& aRecords, int64_t aOffsetShift = 0,
            int64_t aLengthShift = 0) {
  // A 16-byte head: signature, reserved word, record count and the record size of 12.
  string head = "mluc" + Be32(0) + Be32(static_cast<uint32_t>(aRecords.size())) + Be32(12);
  string strings;
  // Taken before the loop, because head grows in it. Strings start after all the records: at 28
  // for one record, at 40 for two. This holds only if each language is exactly four bytes long.
  const size_t base = head.size() + 12 * aRecords.size();
  for (const auto& [language, text] : aRecords) {
    head += language + Be32(static_cast<uint32_t>(static_cast<int64_t>(text.size()) + aLengthShift)) +
            Be32(static_cast<uint32_t>(static_cast<int64_t>(base + strings.size()) + aOffsetShift));
    strings += text;
  }
  return head + strings;
}
}  // namespace

// Version 4 profiles keep their description and copyright per language; the
// first record's text is shown.
TEST_F(IccRoutines, MultiLocalisedTextsShowTheirFirstRecord) {
  struct Case {
    const char* Label;
    tTransProc Proc;
    string Raw;
    string Text;
  };
  // Text beyond Windows-1252 becomes a question mark per character, so 0x010D and the surrogate
  // pair give two, not three. In the last case 22 bytes end two bytes into the record's length
  // field.
  const Case cases[] = {
      {"description", TranslateIccText,
       Mluc({{"enUS", Utf16("Generic RGB Profile")}, {"deDE", Utf16("Allgemeines RGB-Profil")}}),
       "mluc : Generic RGB Profile"},
      {"copyright with a Windows-1252 letter", TranslateIccString,
       Mluc({{"enUS", Utf16("Copyright ") + Units({0x00A9, 0x20AC}) + Utf16(" 2009")}}),
       "mluc : Copyright \xA9\x80 2009"},
      {"characters without a byte of their own", TranslateIccText,
       Mluc({{"csCZ", Units({'R', 0x010D, 0xD83D, 0xDE00, 'x'})}}), "mluc : R??x"},
      {"no records", TranslateIccText, "mluc" + Be32(0) + Be32(0) + Be32(12), "mluc : "},
      {"an offset past the element", TranslateIccText, Mluc({{"enUS", Utf16("Lost")}}, 1000),
       "mluc : "},
      {"a length past the element", TranslateIccText, Mluc({{"enUS", Utf16("Cut")}}, 0, 1000),
       "mluc : Cut"},
      {"a lone unit at the end", TranslateIccText, Mluc({{"enUS", Utf16("Odd") + string(1, '\0')}}),
       "mluc : Odd?"},
      {"cut inside its first record", TranslateIccString, Mluc({{"enUS", Utf16("Gone")}}).substr(0, 22),
       "mluc : "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    IccSegment icc;
    EXPECT_EQ(icc.Call(c.Proc, c.Raw), c.Text);
  }
  // The record and its string are marked where they stand.
  IccSegment icc;
  // With one record the language is at 116, its length at 120, its offset at 124 and the string at
  // 128.
  icc.Call(TranslateIccText, Mluc({{"enUS", Utf16("Hi")}}));
  EXPECT_EQ(icc.Map().NamesAt(108), "Records ");
  EXPECT_EQ(icc.Map().NamesAt(116), "Language ");
  EXPECT_EQ(icc.Map().NamesAt(128), "String ");
  EXPECT_EQ(icc.TagAt(128), 255);
}
