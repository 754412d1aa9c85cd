// APP0: JFIF headers, unknown identifiers and camera-image-file heaps.
#include <gtest/gtest.h>

#include "core/e_errors.h"
#include "core/e_options.h"
#include "segments/App00_JFIF.h"
#include "test_seg_b_fixture.h"

namespace {
// Builds a 14-byte JFIF payload plus aThumb, so with the two length bytes a segment without a
// thumbnail stores 16. The explicit string lengths 7 and 6 keep the embedded zero bytes, which
// would otherwise end the literals early. Both densities are 00 48, that is 72.
std::string Jfif(int aUnits, const std::string& aThumb = "") {
  return Segment(0xE0, std::string("JFIF\0\x01\x02", 7) + static_cast<char>(aUnits) +
                           std::string("\x00\x48\x00\x48\x00\x00", 6) + aThumb);
}

// Writes the low byte first whatever the host's order. Heap also takes the first two bytes of the
// result as a little-endian 16-bit value.
std::string LE32(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
          static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

// One record of a heap: its tag word and either heap data or eight value bytes.
struct tRecord {
  // The top two bits (0xC000) choose the storage: if either is set, Heap writes Inline8 and
  // ignores Data, Size and Offset. Inline8 must then be exactly eight bytes, or the records after
  // it shift.
  uint16_t Word;
  std::string Data;     // stored in the heap (storage bits 0)
  std::string Inline8;  // the value itself (storage bits set)
  // Overrides of the stored size and offset, for hostile records.
  int64_t Size = -1, Offset = -1;
};

// A heap: the records' data, the record table, then the table's offset.
std::string Heap(bool aBig, const std::vector<tRecord>& aRecords, int64_t aCount = -1) {
  auto u16 = [&](uint32_t v) { return aBig ? BE16(v) : LE32(v).substr(0, 2); };
  auto u32 = [&](uint32_t v) { return aBig ? BE32(v) : LE32(v); };
  std::string data, table;
  // A negative aCount means the true number of records; zero or more is written as given, even if
  // the table holds a different number.
  table += u16(static_cast<uint32_t>(aCount >= 0 ? aCount : int64_t(aRecords.size())));
  for (const tRecord& r : aRecords) {
    table += u16(r.Word);
    if ((r.Word & 0xC000) != 0) {
      table += r.Inline8;
      continue;
    }
    // Sizes and offsets are little-endian whatever the heap's order.
    table += LE32(static_cast<uint32_t>(r.Size >= 0 ? r.Size : int64_t(r.Data.size())));
    // The offset is taken before this record's data is appended, so it counts from the start of
    // the heap. A finished heap can therefore be used as another record's Data without adjusting
    // anything in it.
    table += LE32(static_cast<uint32_t>(r.Offset >= 0 ? r.Offset : int64_t(data.size())));
    data += r.Data;
  }
  // The table directly follows the data, so the data's size is also the table's offset. One record
  // with 20 data bytes gives 20 + 2 + 10 + 4 = 36 bytes, the last four holding 20. Unlike the
  // record fields, this offset follows the heap's byte order.
  return data + table + u32(static_cast<uint32_t>(data.size()));
}

// The header is 2 + 4 + 8 + 12 = 26 bytes, the number written in its length field, so the heap
// starts right behind it.
std::string CiffSegment(bool aBig, const std::string& aHeap) {
  std::string header = aBig ? "MM" : "II";
  header += aBig ? BE32(26) : LE32(26);
  header += "HEAPJPGM";
  header += std::string(12, '\0');
  return Segment(0xE0, header + aHeap);
}
}  // namespace

using App00Test = SegBTest;

TEST_F(App00Test, JfifHeaderOfSixteenBytes) {
  Process(Jpeg(Jfif(1)));
  const std::vector<std::string> b = Block("-- APP00: JFIF Segment Data -");
  const std::vector<std::string> want = {
      "Length                       :       16=16 bytes",
      "Identifier                   :     JFIF",
      "Version                      :     0102=1.02",
      "Density Units                :        1=Dots per Inch",
      "X Density                    :       72",
      "Y Density                    :       72",
      "X Thumbnail                  :        0",
      "Y Thumbnail                  :        0",
  };
  EXPECT_EQ(b, want);
  const tApp00obj& obj = *ImgData->App00obj;
  EXPECT_EQ(obj.Tags[0].Tag, TagDirectory);
  EXPECT_EQ(obj.Tags[2].sGroup, "APP00-JFIF");
  EXPECT_EQ(obj.Tags[2].SectionCode, scApp00);
  // Marker offsets include the two length bytes: 2 + 5 for "JFIF" and its zero byte puts the
  // version at 7.
  EXPECT_EQ(obj.SectionMarker->NamesAt(7), "Version");
}

TEST_F(App00Test, UnknownDensityUnitAndThumbnailBytes) {
  Process(Jpeg(Jfif(3, "abcdef")));
  const std::vector<std::string> b = Block("-- APP00: JFIF Segment Data -");
  // The eight lines of a plain header plus one for the thumbnail bytes. The ASSERT stops the test
  // before b[8] is read from a shorter block.
  ASSERT_EQ(b.size(), 9u);
  EXPECT_EQ(b[3], "Density Units                :        3=    3 ???");
  EXPECT_EQ(b[8], "Thumbnail Bytes              :        6=6 bytes");
  EXPECT_NE(ImgData->sErrorText.find("Error: Density Units: Unknown (3)"), std::string::npos);
}

TEST_F(App00Test, UnknownIdentifierGetsAHexLine) {
  Process(Jpeg(Segment(0xE0, std::string("JFXX\0\x10\xFF\xD8", 8) + std::string(20, '\x01'))));
  const std::vector<std::string> b = Block("-- APP00: JFIF Segment Data -");
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[1], "Identifier                   :     JFXX");
  // The identifier and its zero byte are left out. Of the 23 bytes that follow, the line shows 16
  // and marks the rest with "..".
  EXPECT_EQ(b[2], "10 ff d8 01 01 01 01 01 01 01 01 01 01 01 01 01 ..");
  EXPECT_EQ(ImgData->App00obj->Tags[1].Tag, TagEndOfTable);
}

TEST_F(App00Test, HeapWithMakeModelInBothByteOrders) {
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "MM" : "II");
    // "Canon" and its zero byte take 6 bytes and the model with its own takes 14, hence 20. The
    // report prints both zero bytes as dots.
    const std::string makeModel("Canon\0Canon EOS D60\0", 20);
    const std::string heap = Heap(big, {
        {0x080A, makeModel, ""},
        // Storage bits set: the eight bytes are the value.
        {0x501C | 0x4000, "", std::string("\x64\x00\x00\x00\x00\x00\x00\x00", 8)},
    });
    Process(Jpeg(CiffSegment(big, heap)));
    EXPECT_EQ(ImgData->sCiffMake, "Canon");
    EXPECT_EQ(ImgData->sCiffModel, "Canon EOS D60");
    const std::vector<std::string> b = Block("-- APP00: JFIF Segment Data -");
    EXPECT_TRUE(Contains(b, "Type                         :     HEAP"));
    EXPECT_TRUE(Contains(b, "Count                        :        2"));
    EXPECT_TRUE(Contains(b, "=Canon.Canon EOS D60."));
    EXPECT_TRUE(Contains(b, "Base ISO"));
    const tApp00obj& obj = *ImgData->App00obj;
    const int32_t i = obj.IndexOfName("CanonRawMakeModel");
    ASSERT_GE(i, 0);
    EXPECT_EQ(obj.Tags[static_cast<size_t>(i)].sGroup, "APP00-CIF");
  }
}

TEST_F(App00Test, HeapListsAtMost101Records) {
  // The word 0x4001 has a storage bit set, so each record is ten table bytes and needs no heap
  // data. That leaves the record limit as the only thing that can shorten the list.
  std::vector<tRecord> records(150, tRecord{0x4001, "", std::string(8, '\0')});
  Process(Jpeg(CiffSegment(false, Heap(false, records))));
  EXPECT_EQ(CountLines("Free Bytes"), 101);
}

TEST_F(App00Test, SubHeapsAndRecordDirectories) {
  const std::string inner = Heap(false, {{0x0810, std::string("Quarz Owner\0", 12), ""}});
  // Twelve bytes, read as the three 32-bit entries expected below.
  std::string stamp = LE32(972687386) + LE32(0) + LE32(0);
  const std::string heap = Heap(false, {{0x2807, inner, ""}, {0x180E, stamp, ""}});
  Process(Jpeg(CiffSegment(false, heap)));
  const std::vector<std::string> b = Block("-- APP00: JFIF Segment Data -");
  // The sub-heap's lines follow its record's line.
  EXPECT_TRUE(Contains(b, "=Quarz Owner."));
  EXPECT_TRUE(Contains(b, "Directory 3 entries (uLong_32)"));
  EXPECT_TRUE(Contains(b, "Time Zone Code"));
  EXPECT_EQ(ImgData->sErrorText, "<none>");
}

TEST_F(App00Test, HostileHeapsAreRefusedWithAnErrorLine) {
  // A record whose sub-heap is its whole parent heap (it would contain itself),
  // one reaching past the heap, one with a size of almost 4 GB, a directory
  // record whose data lies past the segment, and a table count far too large.
  tRecord self{0x2804, "", ""};
  self.Size = 0;  // patched below to the parent heap's size
  self.Offset = 0;
  tRecord past{0x2807, "abcd", ""};
  past.Size = 1000;
  tRecord huge{0x3004, "abcd", ""};
  // The override fields are 64-bit so that this value stays positive; as a 32-bit int it would be
  // negative and count as "not set". Size and offset together exceed 32 bits, so a bounds check
  // that adds them in 32 bits would wrap.
  huge.Size = 0xFFFFFFF0;
  huge.Offset = 0xFFFFFFF0;
  tRecord dir{0x1810, "", ""};
  dir.Size = 0x7FFFFFFF;
  dir.Offset = 60000;
  std::string heap = Heap(false, {self, past, huge, dir});
  // The first record's size: the whole heap.
  const std::string tableAt = heap.substr(heap.size() - 4);
  const uint32_t table = static_cast<uint8_t>(tableAt[0]) | static_cast<uint8_t>(tableAt[1]) << 8;
  // The size field lies four bytes into the table, after the 2-byte count and the first record's
  // 2-byte word. Here the data is 8 bytes and the table 42, so 54 is written at position 12. With
  // offset 0 the record then spans its whole parent.
  heap.replace(table + 4, 4, LE32(static_cast<uint32_t>(heap.size())));
  Process(Jpeg(CiffSegment(false, heap)));
  const std::string& errors = ImgData->sErrorText;
  EXPECT_NE(errors.find("Error: App00-CIF sub-heap 0x2804 not inside its parent heap, skipped"),
            std::string::npos) << errors;
  EXPECT_NE(errors.find("sub-heap 0x2807 not inside"), std::string::npos);
  EXPECT_NE(errors.find("sub-heap 0x3004 not inside"), std::string::npos);
  EXPECT_TRUE(Contains(Block("-- APP00: JFIF Segment Data -"), "Directory 0 entries"));

  // Nothing left to walk: a table offset past the end and a heap too short for one.
  Process(Jpeg(CiffSegment(false, LE32(0x7FFFFFF0))));
  EXPECT_NE(ImgData->sErrorText.find("Illegally address read"), std::string::npos);
  Process(Jpeg(CiffSegment(true, "ab")));
  EXPECT_NE(ImgData->sErrorText.find("too short"), std::string::npos);
}

TEST_F(App00Test, NestingIsCapped) {
  std::string heap = Heap(false, {{0x0001, "x", ""}});
  // Each pass wraps the previous heap as the only data of a new one, adding 16 bytes. Every
  // sub-heap lies properly inside its parent, so it is the depth limit that has to end the walk.
  for (int i = 0; i < tApp00obj::kMaxHeapDepth + 3; ++i) heap = Heap(false, {{0x2804, heap, ""}});
  Process(Jpeg(CiffSegment(false, heap)));
  EXPECT_NE(ImgData->sErrorText.find("nested too deep"), std::string::npos);
}

TEST_F(App00Test, AnExceptionInOneRecordLeavesTheOthers) {
  // The row belongs to the table shared by the whole test program, so the saved procedure is put
  // back right after Process. It is looked up as 0x0001 although the record's word is 0x4001,
  // because the storage bits are not part of the tag.
  tTagRow& row = TagTable_App00_CIF.MutableRow(FindTagIndex(0x0001, TagTable_App00_CIF));
  const tSubDecodeProc saved = row.SubDecodeProc;
  row.SubDecodeProc = [](const tSubRecordCall&, std::string&) { throw ERangeError(); };
  const std::string heap =
      Heap(false, {{0x4001, "", std::string(8, '\0')}, {0x0816, std::string("IMG_1.JPG"), ""}});
  Process(Jpeg(CiffSegment(false, heap)));
  row.SubDecodeProc = saved;
  EXPECT_NE(ImgData->sErrorText.find("Error Detected = Range check error"), std::string::npos);
  EXPECT_TRUE(Contains(Block("-- APP00: JFIF Segment Data -"), "=IMG_1.JPG"));
}

TEST_F(App00Test, DumpFilesOfSegmentHeapsAndDirectories) {
  DebugMode = true;
  FileOutputApp00 = FileOutputApp01Maker = true;
  const std::string inner = Heap(false, {{0x0810, std::string("Quarz\0", 6), ""}});
  const std::string heap = Heap(false, {{0x2807, inner, ""}, {0x1026, BE32(0x01020304), ""}});
  Process(Jpeg(CiffSegment(false, heap)), "c.jpg");
  // rfind with position 0 matches only at the start of the text, so a file that is empty or begins
  // differently fails for its extension.
  for (const char* ext : {".rApp00", ".rT-App00CIF", ".rT-2807", ".rD-0x0x1026"})
    EXPECT_EQ(tTempDir::ReadFile(dir.Path() + "/c" + ext).rfind("Dump string and Done string.", 0), 0u)
        << ext;
}

TEST_F(App00Test, FocalLengthRecordReadsLikeTheCanonMakernoteRecord) {
  // Stored in the record: four 16-bit items.
  const std::string heap =
      Heap(false, {{0x5029, "", std::string("\x01\x00\x23\x00\x40\x01\xF0\x00", 8)}});
  // The little-endian items are 1, 35, 320 and 240; the second, 0x0023, is the focal length
  // expected below.
  Process(Jpeg(CiffSegment(false, heap)));
  const std::vector<std::string> b = Block("-- APP00: JFIF Segment Data -");
  EXPECT_TRUE(Contains(b, "Directory 4 entries (uShort16)"));
  EXPECT_TRUE(Contains(b, "Focal Length                 :       35"));
}
