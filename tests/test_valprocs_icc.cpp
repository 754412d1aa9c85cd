#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "clean_options_fixture.h"
#include "core/e_result.h"
#include "reader/e_valprocs.h"

namespace {
using std::string;

// The APP2 object being decoded, with its own coverage map.
struct IccSegment {
  tAppSectionBaseClass Segment;
  tRoutineContext Ctx{nullptr, nullptr, &Segment};

  IccSegment() { Segment.SectionMarker = std::make_unique<tBufferMarker>(200, "App02"); }
  string Call(tTransProc aProc, const string& aRaw, int32_t aPos = 100, uint16_t aTag = 3) {
    string r;
    aProc(Ctx, "", aRaw, aPos, aTag, 0, r);
    return r;
  }
  const tBufferMarker& Map() const { return *Segment.SectionMarker; }
  // The tag index of the item that starts at aPos; 255 for none.
  int TagAt(int32_t aPos) const { return static_cast<uint8_t>(Map().sMarkTag[aPos]); }
};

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
  EXPECT_EQ(icc.Map().sMarkX.substr(112, 6), "x++++ ");

  // A stored length beyond the element is cut to the bytes that are there.
  IccSegment hostile;
  EXPECT_EQ(hostile.Call(TranslateIccText, "desc" + Be32(0) + Be32(0xFFFFFFFF) + "Hi"),
            "desc : Hi");
  EXPECT_EQ(hostile.Map().sMarkX.substr(112, 3), "x+ ");
  EXPECT_EQ(hostile.Call(TranslateIccText, "de"), "de : ");
}

TEST_F(IccRoutines, CurveListsUpToSixteenEntries) {
  IccSegment icc;
  EXPECT_EQ(icc.Call(TranslateIccCurve, "curv" + Be32(0) + Be32(3) + string("\x01\0\x02\0\xFF\xFF", 6)),
            "curv : 0x0100-0x0200-0xFFFF");
  EXPECT_EQ(icc.Map().NamesAt(112), "Curv-Data ");
  EXPECT_EQ(icc.Map().sMarkX.substr(112, 7), "x+++++ ");

  string many = "curv" + Be32(0) + Be32(20);
  for (int i = 0; i < 20; ++i) many += string("\0", 1) + static_cast<char>(i);
  string want = "curv : ";
  for (int i = 0; i < 16; ++i) want += (i ? "-0x000" : "0x000") + string(1, "0123456789ABCDEF"[i]);
  EXPECT_EQ(IccSegment().Call(TranslateIccCurve, many), want + " ...");
  // A count beyond the element shows only the entries that are there.
  EXPECT_EQ(IccSegment().Call(TranslateIccCurve, "curv" + Be32(0) + Be32(1000) + string("\0\x07\0", 3)),
            "curv : 0x0007");
  EXPECT_EQ(IccSegment().Call(TranslateIccCurve, "curv\0\0", 6), "curv : ");
}

TEST_F(IccRoutines, XyzShowsTheWordsThatAreThere) {
  IccSegment icc;
  const string xyz = "XYZ " + Be32(0) + Be32(0xF6D6) + Be32(0x10000) + Be32(0xD32D);
  EXPECT_EQ(icc.Call(TranslateIccXyz, xyz), "XYZ  : 00000000, X:0000F6D6, Y:00010000, Z:0000D32D");
  EXPECT_EQ(icc.Map().NamesAt(112), "Y-val ");
  EXPECT_EQ(icc.Map().NamesAt(116), "Z-val ");
  IccSegment shortOne;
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
