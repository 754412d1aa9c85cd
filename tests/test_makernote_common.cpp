#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_result.h"
#include "makernotes/m_common.h"
#include "reader/e_imageinfo.h"

using namespace std::string_literals;

namespace {

TEST(MakernoteSlice, ClampsEveryPositionFromTheFile) {
  const std::string d = "abcdef";
  struct Case {
    int64_t pos, count;
    std::string want;
  } cases[] = {
      {0, 3, "abc"},
      {4, 10, "ef"},                                        // shorter at the end
      {6, 1, ""},                                           // at the end
      {-1, 3, ""},                                          // negative position
      {2, -5, ""},                                          // negative count
      {2, std::numeric_limits<int64_t>::max(), "cdef"},     // no overflow of pos + count
      {std::numeric_limits<int64_t>::max(), 4, ""},
      {std::numeric_limits<int64_t>::min(), 4, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SliceAt(d, c.pos, c.count), c.want) << c.pos;
    // Written into a string that holds other bytes, the slice replaces them all.
    std::string into = "old bytes longer than the string's own buffer";
    AssignSliceAt(into, d, c.pos, c.count);
    EXPECT_EQ(into, c.want) << c.pos;
  }
}

TEST(SectionScopeNesting, RestoresBytesOrderAndMapAndKeepsTheSegment) {
  tAppSectionBaseClass s;
  s.sSectionData = "segment";
  s.BigEndian = 1;
  tBufferMarker outerMap(4, "outer");
  s.ArrayMarker = &outerMap;
  EXPECT_EQ(&s.SegmentData(), &s.sSectionData);
  {
    tBufferMarker map1(4, "one");
    tSectionScope one(s, "makernote", 0, &map1);
    EXPECT_EQ(s.sSectionData, "makernote");
    EXPECT_EQ(s.SegmentData(), "segment");
    EXPECT_EQ(s.ArrayMarker, &map1);
    try {
      tSectionScope two(s, "record", 1);
      EXPECT_EQ(s.ArrayMarker, &map1);  // the three-argument form keeps the map
      EXPECT_EQ(s.SegmentData(), "segment");
      s.BigEndian = 0;  // a walk that flips the order for its own reads
      throw ERangeError();
    } catch (const ERangeError&) {
    }
    EXPECT_EQ(s.sSectionData, "makernote");
    EXPECT_EQ(s.BigEndian, 0);
  }
  EXPECT_EQ(s.sSectionData, "segment");
  EXPECT_EQ(s.BigEndian, 1);
  EXPECT_EQ(s.ArrayMarker, &outerMap);
  EXPECT_EQ(s.pSegmentData, nullptr);
}

class MakernoteCommon : public CleanOptionsTest {};

TEST_F(MakernoteCommon, MarkRegionMarksThreeMapsAtTheirOwnPositions) {
  tImageInfo info(nullptr);
  info.TiffOffset = 8;
  info.MakernoteOffset = 100;
  info.SectionMarker = std::make_unique<tBufferMarker>(300, "ExifObj");
  EnsureMakernoteMarker(info, 50);
  tBufferMarker sub(20, "sub");
  // Bytes at data position 4 of a record that starts 10 bytes into the makernote.
  MarkRegion(info, &sub, 110, 3, 2, 4, '-', "Item");
  EXPECT_EQ(sub.NamesAt(4), "Item");
  EXPECT_EQ(info.MakernoteMarker->NamesAt(14), "Item");
  EXPECT_EQ(info.SectionMarker->NamesAt(122), "Item");
  // A position before the makernote marks nothing there, and nothing fails.
  MarkRegion(info, nullptr, 0, 0, 4, 0, '-', "Before");
  EXPECT_EQ(info.SectionMarker->NamesAt(8), "Before");
  MarkRegion(info, &sub, std::numeric_limits<int32_t>::max(), 0, 1 << 30, 1 << 30, '-', "Far");
}

void ThrowingValue(tRoutineContext&, const std::string&, const std::string&, int32_t, uint16_t,
                   uint8_t, std::string& aResult) {
  aResult = "partial";
  throw EConvertError("bad value");
}

TEST_F(MakernoteCommon, RoutineExceptionsAreCaughtPerEntryButWordRangesAreNot) {
  tImageInfo info(nullptr);
  tTagEntry e = DefaultTagEntry();
  e.TransProc = ThrowingValue;
  std::string result = "plain";
  EXPECT_FALSE(RunValueRoutine(info, e, "v", 0, 1, result));
  EXPECT_EQ(result, "plain");  // the entry keeps its plain value
  EXPECT_NE(FallbackErrorText.find("Error Detected = bad value"), std::string::npos);
  EXPECT_THROW(RunValueRoutine(info, e, "v", 0, 65536, result), ERangeError);
}

}  // namespace
