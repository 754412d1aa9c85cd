// Structures that share their parts: every walker that follows an offset walks
// a part once and says so for every later pointer to it.
#include <gtest/gtest.h>

#include <functional>

#include "core/e_image_state.h"
#include "fixtures/shared_structures.h"
#include "reader/e_imageinfo.h"
#include "segments/App02_ICC.h"
#include "test_seg_b_fixture.h"

namespace {
std::string LE16(uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string LE32(uint32_t v) { return LE16(v & 0xFFFF) + LE16(v >> 16); }

// A little-endian camera-image-file APP0 around aHeap.
std::string CiffSegment(const std::string& aHeap) {
  return Segment(0xE0, "II" + LE32(26) + "HEAPJPGM" + std::string(12, '\0') + aHeap);
}

// A heap of aData followed by the table of aRecords (tag word, size, offset
// into aData) and the table's offset.
struct tHeapRecord {
  uint16_t Word;
  uint32_t Size, Offset;
};
std::string Heap(const std::string& aData, const std::vector<tHeapRecord>& aRecords) {
  std::string table = LE16(static_cast<uint32_t>(aRecords.size()));
  for (const tHeapRecord& r : aRecords) table += LE16(r.Word) + LE32(r.Size) + LE32(r.Offset);
  return aData + table + LE32(static_cast<uint32_t>(aData.size()));
}

// An ICC profile whose aEntries tags all point at one "desc" element.
std::string SharedDescProfile(int aEntries) {
  const std::string element("desc\0\0\0\0\0\0\0\x05sRGB\0", 17);
  std::string p = BE32(0) + "Lino" + std::string("\x02\x10\x00\x00", 4) + "mntrRGB XYZ ";
  p += std::string(12, '\0') + "acspMSFT";
  p += std::string(128 - p.size(), '\0');
  p += BE32(static_cast<uint32_t>(aEntries));
  const uint32_t at = 132 + 12 * static_cast<uint32_t>(aEntries);
  for (int i = 0; i < aEntries; ++i) p += "desc" + BE32(at) + BE32(17);
  p += element;
  p.replace(0, 4, BE32(static_cast<uint32_t>(p.size())));
  return Segment(0xE2, std::string("ICC_PROFILE\0\x01\x01", 14) + p);
}

// A Nikon makernote (its own TIFF header, offsets counted from it) whose
// directory has three preview entries that point at one preview directory.
std::string SharedNikonPreviewJpeg() {
  tTiffBuilder mn(false);
  const int preview = mn.AddIfd();
  mn.AddShort(preview, 0x0103, 6);
  mn.AddLong(preview, 0x0201, 0);
  for (int i = 0; i < 3; ++i) mn.AddPointer(0, 0x0011, preview);
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddAscii(0, 0x010F, "NIKON");
  b.AddAscii(0, 0x0110, "E5400");
  b.AddPointer(0, 0x8769, exif);
  b.AddUndefined(exif, 0x927C, std::string("Nikon\0\x02\x10\0\0", 10) + mn.Build());
  return MakeExifJpeg(b.Build());
}

// An EXIF file whose Exif directory names IFD0, its parent, as its
// Interoperability directory.
std::string ExifChildNamingItsParentJpeg() {
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddAscii(0, 0x010E, "Parent directory");
  b.AddPointer(0, 0x8769, exif);
  b.AddAscii(exif, 0x9003, "2024:01:02 03:04:05");
  b.AddPointer(exif, 0xA005, 0);
  return MakeExifJpeg(b.Build());
}

struct tSharedCase {
  const char* Name;
  std::function<std::string()> File;  // the whole file, or the segments after an EXIF block
  bool WholeFile;
  const char* Walked;  // a text that each walk of the shared part shows once
  int Walks;
  const char* Repeat;  // the line that a later pointer shows
  int Repeats;
};

const tSharedCase kCases[] = {
    {"an EXIF directory naming its parent",
     [] { return ExifChildNamingItsParentJpeg(); },
     true, "Parent directory", 1, "already processed directory", 1},
    {"sibling records naming one sub-heap",
     [] {
       const std::string inner = Heap(std::string("Quarz Owner\0", 12), {{0x0810, 12, 0}});
       const auto size = static_cast<uint32_t>(inner.size());
       return CiffSegment(Heap(inner, {{0x2807, size, 0}, {0x2804, size, 0}}));
     },
     false, "=Quarz Owner.", 1, "already processed heap", 1},
    {"sub-heaps that re-list their parent's table",
     [] { return SharedCiffHeapJpeg(4); },
     true, "Count  ", 5, "already processed heap", 6},
    {"records pointing at one directory",
     [] {
       const std::string info = LE32(640) + LE32(480) + std::string(20, '\0');
       return CiffSegment(Heap(info, {{0x1810, 28, 0}, {0x1810, 28, 0}, {0x1810, 28, 0}}));
     },
     false, "Directory 7 entries (uLong_32)", 1, "already processed record", 2},
    {"records pointing at one text",
     [] {
       return CiffSegment(Heap(std::string("Quarz Owner\0", 12), {{0x0810, 12, 0}, {0x0805, 12, 0}}));
     },
     false, "=Quarz Owner.", 1, "already processed record", 1},
    {"makernote entries pointing at one sub-directory",
     [] { return SharedNikonPreviewJpeg(); },
     true, "Compression", 1, "already processed record", 2},
    {"colour profile tags sharing one element",
     [] { return SharedDescProfile(3); },
     false, "desc : sRGB", 1, "already processed element", 2},
};

// The work bound of a file (core/e_image_state.h), which also bounds its report.
int64_t WorkBound(const std::string& aFile) {
  return kWorkPerFileByte * static_cast<int64_t>(aFile.size()) + kWorkPerFile;
}

class SharedStructures : public SegBTest, public ::testing::WithParamInterface<tSharedCase> {
 protected:
  int64_t ReportSize() const {
    int64_t n = 0;
    for (const std::string& l : form.MemoReport.Lines.Lines()) n += static_cast<int64_t>(l.size()) + 2;
    return n;
  }
  int LinesWith(const std::string& aText) const {
    int n = 0;
    for (const std::string& l : form.MemoReport.Lines.Lines()) n += l.find(aText) != std::string::npos;
    return n;
  }
};

TEST_P(SharedStructures, ASharedPartIsWalkedOnceAndEveryLaterPointerSaysSo) {
  const tSharedCase& c = GetParam();
  const std::string file = c.WholeFile ? c.File() : Jpeg(c.File());
  Process(file);
  EXPECT_EQ(LinesWith(c.Walked), c.Walks);
  EXPECT_EQ(LinesWith(std::string("Warning : pointer references an ") + c.Repeat), c.Repeats);
  EXPECT_LE(ReportSize(), WorkBound(file));
  // A second read of the same file gives the same report.
  const std::vector<std::string> first = form.MemoReport.Lines.Lines();
  Process(file);
  EXPECT_EQ(form.MemoReport.Lines.Lines(), first);
}

INSTANTIATE_TEST_SUITE_P(Walkers, SharedStructures, ::testing::ValuesIn(kCases),
                         [](const auto& aInfo) {
                           std::string name;
                           for (const char* p = aInfo.param.Name; *p != '\0'; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

using WorkBoundTest = SharedStructures;

TEST_F(WorkBoundTest, AFileWhoseWorkPassesItsBoundIsCutWithOneLineAndTheNextReadsAsUsual) {
  // Tags whose elements overlap are no repeats: each copies its own element,
  // 1,000 times some 50 KB from a file of 64 KB.
  const std::string hostile = OverlappingIccElementsJpeg();
  Process(hostile);
  const std::string line = "Error: the file's entries and report reached their bound";
  EXPECT_TRUE(Contains(Block("-- Segment Errors -"), line));
  EXPECT_EQ(ImgData->sErrorText.find(line), ImgData->sErrorText.rfind(line));
  ASSERT_TRUE(ImgData->App02obj[1]);
  EXPECT_LT(ImgData->App02obj[1]->Count(), 1000);
  EXPECT_LE(ReportSize(), WorkBound(hostile));

  const std::string plain = Jpeg(SharedDescProfile(1));
  Process(plain);
  EXPECT_EQ(LinesWith("reached their bound"), 0);
  EXPECT_EQ(LinesWith("desc : sRGB"), 1);
}

// The TIFF reader reads a file's first 256,000 bytes: the zeros after them
// add nothing to the bound, whether the file is read from disk or from memory,
// and the entries that share one text of 64 KB are cut at it with the line
// that states the whole bound.
TEST_F(WorkBoundTest, ATiffHeadPaddedWithZerosHasTheBoundOfTheHeadAlone) {
  const std::string head = SharedValueTiffHead();
  const int64_t headBound = kWorkPerFileByte * 256000 + kWorkPerFile;
  const std::string line =
      "Error: the file's entries and report reached their bound of " + std::to_string(headBound) +
      " bytes (16 for each of the 256000 bytes read, plus 16777216), rest of the walk skipped and "
      "the report cut";
  int32_t headLines = 0;
  for (const int64_t zeros : {int64_t{0}, int64_t{4} << 20}) {
    SCOPED_TRACE(zeros);
    const std::string file = head + std::string(static_cast<size_t>(zeros), '\0');
    Process(file, "value.tif");
    const tImageState& state = ImgData->State;
    EXPECT_EQ(state.BytesHeld, 256000);
    EXPECT_EQ(state.WorkBound, headBound);
    ASSERT_NE(ImgData->sErrorText.find(line), std::string::npos);
    EXPECT_EQ(ImgData->sErrorText.find(line), ImgData->sErrorText.rfind(line));
    if (zeros == 0) headLines = form.MemoReport.Lines.Count();
    else EXPECT_EQ(form.MemoReport.Lines.Count(), headLines);
    // What was charged covers what the file made: the entries' raw bytes and
    // the report, held twice.
    ASSERT_TRUE(ImgData->ExifObj);
    int64_t raw = 0;
    for (const tTagEntry& e : ImgData->ExifObj->Tags) raw += static_cast<int64_t>(e.sRaw.size());
    EXPECT_GT(raw, 0);
    EXPECT_LE(raw + kReportCopies * ReportSize(), state.WorkUsed);

    tImgData fromMemory;
    EXPECT_TRUE(fromMemory.ReadTiff(file));
    EXPECT_EQ(fromMemory.State.BytesHeld, 256000);
    EXPECT_EQ(fromMemory.State.WorkBound, headBound);
  }
}

// A JPEG's walk holds its segments and skips the image data: a longer scan
// leaves the bound as it is.
TEST_F(WorkBoundTest, AJpegsBoundFollowsItsSegmentsNotItsImageData) {
  int64_t bound = 0;
  for (const size_t scan : {size_t{16}, size_t{3} << 20}) {
    SCOPED_TRACE(scan);
    std::string file = Jpeg("");
    file.insert(file.size() - 2, std::string(scan, '\x55'));  // more image data
    Process(file);
    const tImageState& state = ImgData->State;
    EXPECT_LT(state.BytesHeld, 1000);
    EXPECT_EQ(state.WorkBound, kWorkPerFileByte * state.BytesHeld + kWorkPerFile);
    if (bound == 0) bound = state.WorkBound;
    else EXPECT_EQ(state.WorkBound, bound);
  }
}

// A tag that repeats an earlier tag's element shows that element's first
// bytes, as the earlier tag does, and none of the element after it.
TEST_F(SharedStructures, ARepeatedElementShowsTheRawBytesOfItsOwnElement) {
  for (const uint32_t size : {12u, 40u}) {
    SCOPED_TRACE(size);
    const std::string shared = "curv" + std::string(size - 4, '\0');
    const std::string after = "XYZ " + std::string(16, '\xAB');
    std::string p = BE32(0) + "Lino" + std::string("\x02\x10\x00\x00", 4) + "mntrRGB XYZ ";
    p += std::string(12, '\0') + "acspMSFT";
    p += std::string(128 - p.size(), '\0');
    p += BE32(3);
    const uint32_t at = 132 + 12 * 3;
    p += "rTRC" + BE32(at) + BE32(size);
    p += "gTRC" + BE32(at) + BE32(size);
    p += "bkpt" + BE32(at + size) + BE32(static_cast<uint32_t>(after.size()));
    p += shared + after;
    p.replace(0, 4, BE32(static_cast<uint32_t>(p.size())));
    Process(Jpeg(Segment(0xE2, std::string("ICC_PROFILE\0\x01\x01", 14) + p)));
    ASSERT_TRUE(ImgData->App02obj[1]);
    std::vector<const tTagEntry*> atShared;
    for (const tTagEntry& e : ImgData->App02obj[1]->Tags)
      if (e.Start == static_cast<int32_t>(at)) atShared.push_back(&e);
    ASSERT_EQ(atShared.size(), 2u);
    EXPECT_EQ(atShared[1]->sRawHex.Text(), atShared[0]->sRawHex.Text());
  }
}
}  // namespace
