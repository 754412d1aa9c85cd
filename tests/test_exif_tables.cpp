/*
 * Checks the built-in tag tables for EXIF, GPS and JPEG markers by reading their rows directly and
 * by asking FindTagIndex for them. Two tests walk every row of the tables listed in kShapes: one
 * proves the tag order, the other that a lookup, which relies on that order, reaches each row. The
 * remaining tests pick out single rows and check what decoding takes from them, such as type code,
 * directory kind, value list and handler. An edit that adds or moves a row usually has to satisfy
 * both walks and the index kept in kShapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/e_tags.h"
#include "reader/App01_EXIF_tables.h"
#include "reader/Gps.h"
#include "reader/e_markers.h"
#include "reader/e_valprocs.h"

namespace {

// LastIndex is the index of the end row, not a row count: 284 means 285 rows with the end row
// included.
struct TableShape {
  const tTagTable* Table;
  int32_t LastIndex;
  bool OpensWithDirectory;
  const char* EndName;
};

const TableShape kShapes[] = {
    {&ExifTable, 284, true, "EndOfTable"},
    {&GpsTable, 33, true, "EndOfTable"},
    {&JpegMarkerTable, 40, false, "???   "},
};

// Reads the first character of each list, so a row without a filter must hold empty strings, not
// null pointers.
bool HasFilter(const tTagRow& r) { return *r.sMakerList != '\0' || *r.sModelList != '\0'; }

}  // namespace

TEST(ExifTables, ShapeDirectoryRowOrderAndEndRow) {
  for (const TableShape& s : kShapes) {
    const tTagTable& t = *s.Table;
    SCOPED_TRACE(t.Name);
    ASSERT_EQ(t.LastIndex, s.LastIndex);
    const tTagRow& end = t.Row(t.LastIndex);
    EXPECT_EQ(end.Tag, TagEndOfTable);
    EXPECT_EQ(end.sName, s.EndName);
    int32_t first = 0;
    if (s.OpensWithDirectory) {
      EXPECT_EQ(t.Row(0).Tag, TagDirectory);
      EXPECT_STREQ(t.Row(0).sFormat, "Directory %.0f entries");
      first = 1;
    }
    // Starting at first + 1 keeps the directory row out of the comparison. Equal neighbours pass,
    // since a filtered row shares its tag with the plain one, and the end row must not be below
    // the last tag.
    for (int32_t i = first + 1; i <= t.LastIndex; ++i)
      EXPECT_LE(t.Row(i - 1).Tag, t.Row(i).Tag) << "row " << i << " " << t.Row(i).sName;
    for (int32_t i = first; i < t.LastIndex; ++i) {
      EXPECT_GE(t.Row(i).Tag, 0) << "row " << i;
      EXPECT_LT(t.Row(i).Tag, 0x10000) << "row " << i;
    }
  }
}

// Lookups stop at the first larger tag and take the first fitting row, so a
// filtered row must come right before the plain row of its tag, and a second
// plain row of a tag could never be found.
TEST(ExifTables, EveryRowIsReachableByLookup) {
  for (const TableShape& s : kShapes) {
    const tTagTable& t = *s.Table;
    SCOPED_TRACE(t.Name);
    for (int32_t i = 0; i <= t.LastIndex; ++i) {
      const tTagRow& r = t.Row(i);
      if (HasFilter(r)) {
        // Keeps the read of row i + 1 inside the table.
        ASSERT_LT(i, t.LastIndex);
        EXPECT_EQ(t.Row(i + 1).Tag, r.Tag) << "filtered row " << i << " has no plain row after it";
        EXPECT_FALSE(HasFilter(t.Row(i + 1)));
        continue;
      }
      // The invented maker and model should fit no filter, so the plain row itself must come back.
      // The directory and end rows are looked up by their own tags too.
      EXPECT_EQ(FindTagIndex(r.Tag, t, "NoSuchMaker", "NoSuchModel"), i)
          << "row " << i << " " << r.sName;
    }
  }
}

TEST(ExifTables, PhoneModelsGetUnicodeDates) {
  struct Case { const char* Model; bool Unicode; };
  const Case cases[] = {
      {"GD510", true},   {"LG KP570", true}, {"GT350", true},
      {"GD5100", true},  // an item without a closing "#" may sit anywhere in the model
      {"GD51", false},   {"", false},        {"Canon EOS 5D", false},
  };
  for (int32_t tag : {0x0132, 0x9003, 0x9004}) {
    for (const Case& c : cases) {
      const int32_t i = FindTagIndex(tag, ExifTable, "LG Electronics", c.Model);
      // A failed lookup gives -1, which must not reach Row.
      ASSERT_GE(i, 0);
      const tTagRow& r = ExifTable.Row(i);
      EXPECT_EQ(r.Tag, tag);
      EXPECT_EQ(r.TypeCode, c.Unicode ? ftUnicode : ftUnknown) << std::hex << tag << " " << c.Model;
    }
  }
  // The filtered DateTimeOriginal row has a name of its own; the plain one is the usual name.
  EXPECT_EQ(ExifTable.Row(FindTagIndex(0x9003, ExifTable, "", "KP500")).sName, "DateTimeOriginal1");
  EXPECT_EQ(ExifTable.Row(FindTagIndex(0x9003, ExifTable, "", "X")).sName, "DateTimeOriginal");
}

TEST(ExifTables, PointerRowsAndInteropRows) {
  struct Case { int32_t Tag; uint8_t Kind; };
  const Case cases[] = {{0x8769, dkExifOffset}, {0x8825, dkGpsTag}, {0xA005, dkInterop},
                        {0x014A, dkSubIFD},     {0x8290, dkSubIFD}, {0x927C, dkUndefined},
                        {0x83BB, dkUndefined}};
  for (const Case& c : cases) {
    const int32_t i = FindTagIndex(c.Tag, ExifTable, "", "");
    ASSERT_GE(i, 0) << std::hex << c.Tag;
    EXPECT_EQ(ExifTable.Row(i).SubDirKind, c.Kind) << std::hex << c.Tag;
  }
  // The Interoperability IFD has no table of its own.
  EXPECT_EQ(ExifTable.Row(FindTagIndex(0x0001, ExifTable, "", "")).sName, "InteroperabilityIndex");
  // A tag above every row but below the end row ends the search there.
  EXPECT_EQ(FindTagIndex(0xFFFF, ExifTable, "", ""), -1);
  EXPECT_EQ(FindTagIndex(0x0020, GpsTable, "", ""), -1);
}

TEST(ExifTables, ValueListsAreWellFormedWindows1252) {
  for (const tTagTable* t : {&ExifTable, &GpsTable}) {
    for (int32_t i = 0; i <= t->LastIndex; ++i) {
      const std::string_view list = t->Row(i).sTrans;
      if (list.empty()) continue;
      SCOPED_TRACE(std::string(t->Name) + " " + std::string(t->Row(i).sName));
      // The loop below depends on this: without a final "|" the last find gives npos, end + 1
      // wraps to 0 and the walk starts over forever.
      ASSERT_EQ(list.back(), '|');
      size_t begin = 0;
      while (begin < list.size()) {
        // For "0:No|1:Yes|" the items begin at 0 and 5, and begin = 11 equals the size and ends
        // the loop.
        const size_t end = list.find('|', begin);
        const std::string_view item = list.substr(begin, end - begin);
        EXPECT_NE(item.find(':'), std::string_view::npos) << item;
        // The start of the list decides for all its keys.
        if (list.starts_with("0x")) {
          // hex keys match only in lower case
          const std::string_view key = item.substr(0, item.find(':'));
          EXPECT_EQ(key.find_first_of("ABCDEF"), std::string_view::npos) << key;
        }
        begin = end + 1;
      }
    }
  }
  // The degree sign is one Windows-1252 byte, not UTF-8.
  const std::string_view orientation = ExifTable.Row(FindTagIndex(0x0112, ExifTable, "", "")).sTrans;
  EXPECT_NE(orientation.find("6:CounterClockwise 90\xB0  |"), std::string_view::npos);
  // In UTF-8 the degree sign would be C2 B0, so a C2 anywhere in the list betrays a wrongly saved
  // source.
  EXPECT_EQ(orientation.find('\xC2'), std::string_view::npos);
}

TEST(ExifTables, StopAtFirstNulOnMakeAndModel) {
  tRoutineContext ctx;
  for (int32_t tag : {0x010F, 0x0110})
    EXPECT_EQ(ExifTable.Row(FindTagIndex(tag, ExifTable, "", "")).TransProc, &StopAtFirstNul);

  // Raw is built with an explicit length, as a plain literal would end at its first NUL.
  // "NIKON\0X" shows that the cut is made in the raw bytes: Value has a dot there and would give
  // "NIKON.X".
  struct Case { std::string Raw; const char* Value; const char* Want; };
  const Case cases[] = {
      {std::string("Canon\0\0\0", 8), "Canon", "Canon"},
      {std::string("NIKON\0X", 7), "NIKON.X", "NIKON"},
      {std::string("\0\0", 2), "", ""},
      {"PENTAX Corporation", "PENTAX Corporation", "PENTAX Corporation"},
  };
  for (const Case& c : cases) {
    // The old text makes a handler that leaves the result untouched fail, also where an empty
    // string is wanted.
    std::string result = "stale";
    StopAtFirstNul(ctx, c.Value, c.Raw, 0, 0x010F, ftAscii, result);
    EXPECT_EQ(result, c.Want);
  }
}

TEST(JpegMarkers, DescriptionsAndShortNames) {
  EXPECT_EQ(JpegMarkerDescription(0xC0), "Baseline");
  EXPECT_EQ(JpegMarkerDescription(0xE1), "EXIF Data");
  EXPECT_EQ(JpegMarkerDescription(0xFE), "Comment");
  for (int32_t unlisted : {0xC8, 0xF0, 0x00, 0xD0}) {
    EXPECT_EQ(JpegMarkerDescription(unlisted), "Unknown");
    EXPECT_EQ(TagNameOf(unlisted, JpegMarkerTable), "");
  }
  EXPECT_EQ(TagNameOf(0xD8, JpegMarkerTable), "SOI   ");
  // Names are padded to six characters, the end row's included: "SOI" takes three spaces.
  for (int32_t i = 0; i <= JpegMarkerTable.LastIndex; ++i)
    EXPECT_EQ(JpegMarkerTable.Row(i).sName.size(), 6u) << i;
}
