// APP3: META directories and the JPEG preview that begins in the segment.
#include <gtest/gtest.h>

#include "core/e_options.h"
#include "segments/App03_Kodak.h"
#include "segments/App04.h"
#include "test_seg_b_fixture.h"

namespace {
// A META block: main directory with an owner text, a print quality, an
// unknown tag and a pointer to a special-effects directory.
std::string Meta(bool aBig, const std::string& aMagic = "META") {
  tTiffBuilder b(aBig);
  const int spec = b.AddIfd();
  b.AddAscii(0, 0xC353, "Quarz Owner");
  b.AddShort(0, 0xC46C, 3);
  b.AddShort(0, 0xC46D, 9);
  b.AddPointer(0, 0xC36E, spec);
  b.AddAscii(spec, 0x0001, "Sepia");
  return Segment(0xE3, aMagic + std::string("\0\0", 2) + b.Build());
}
}  // namespace

using App03Test = SegBTest;

TEST_F(App03Test, MetaDirectoriesAreWalkedInEitherByteOrderAndCase) {
  for (const bool big : {false, true}) {
    for (const char* magic : {"META", "meta"}) {
      SCOPED_TRACE(std::string(magic) + (big ? " MM" : " II"));
      Process(Jpeg(Meta(big, magic)));
      EXPECT_EQ(ImgData->sErrorText, "<none>");
      const std::vector<std::string> b = Block("-- APP3 Segment Data -");
      EXPECT_TRUE(Contains(b, "Camara Owner                 : Quarz Owner"));
      // Found although its row stands after 0xC46D's.
      EXPECT_TRUE(Contains(b, "Print Quality                :        3"));
      EXPECT_TRUE(Contains(b, "App03-0xc46d                 :        9"));
      EXPECT_TRUE(Contains(b, "Digital Effects Name         :    Sepia"));
      const tApp03obj& obj = *ImgData->App03obj;
      EXPECT_EQ(obj.BigEndian, big ? 1 : 0);
      const int32_t i = obj.IndexOfName("PrintQuality");
      ASSERT_GE(i, 0);
      EXPECT_EQ(obj.Tags[static_cast<size_t>(i)].SectionCode, scApp03);
      EXPECT_EQ(obj.Tags[static_cast<size_t>(i)].sGroup, "APP03");
    }
  }
}

TEST_F(App03Test, TheImageKeepsItsOwnBytesAndByteOrder) {
  // The EXIF data is little-endian, the META block big-endian.
  Process(Jpeg(Meta(true)));
  EXPECT_EQ(ImgData->BigEndian, 0);
  ASSERT_TRUE(ImgData->ExifObj);
  EXPECT_EQ(ImgData->sSectionData.substr(2, 4), "Exif");
  // The report's byte-order line was written before, and stays right.
  EXPECT_EQ(CountLines("Intel Byte Order"), 1);
}

TEST_F(App03Test, FirstDirectoryOffsetZeroMeansEight) {
  std::string seg = Meta(false);
  seg.replace(4 + 6 + 4, 4, std::string(4, '\0'));
  Process(Jpeg(seg));
  EXPECT_TRUE(Contains(Block("-- APP3 Segment Data -"), "Print Quality"));
}

TEST_F(App03Test, BadHeadersEndTheDecodingWithoutADump) {
  DebugMode = true;
  FileOutputApp03 = true;
  std::string seg = Meta(false);
  seg.replace(4 + 6, 2, "XX");
  Process(Jpeg(seg), "x.jpg");
  EXPECT_NE(ImgData->sErrorText.find("Invalid Exif alignment marker"), std::string::npos);
  EXPECT_TRUE(tTempDir::ReadFile(dir.Path() + "/x.rApp03").empty());

  Process(Jpeg(Segment(0xE3, "<dummy image>")), "y.jpg");
  EXPECT_NE(ImgData->sErrorText.find("Incorrect App03 header"), std::string::npos);
  EXPECT_TRUE(tTempDir::ReadFile(dir.Path() + "/y.rApp03").empty());

  Process(Jpeg(Meta(false)), "z.jpg");
  EXPECT_NE(tTempDir::ReadFile(dir.Path() + "/z.rApp03").find("0th IFD offset = 8"),
            std::string::npos);
}

TEST_F(App03Test, PreviewSpreadOverFullSegmentsIsJoined) {
  const std::string jpeg = MakeTinyJpeg(64, 48);
  const size_t dqt = jpeg.find("\xFF\xDB");
  // SOI, then the stream from its quantization table on, padded to fill the segment.
  std::string stream = "\xFF\xD8" + jpeg.substr(dqt);
  const size_t cut = 65533;
  stream.resize(cut + 10, '\x55');
  const std::string app3 = Segment(0xE3, stream.substr(0, cut));
  const std::string app4 = Segment(0xE4, stream.substr(cut));
  Process(Jpeg(app3 + app4));
  const tApp03obj& obj = *ImgData->App03obj;
  EXPECT_EQ(obj.sPreviewJpeg, stream);
  EXPECT_EQ(ImgData->sPreviewThumbLabel, "App03");
  const std::vector<std::string_view> streams = SegmentPreviewStreams(*ImgData);
  ASSERT_EQ(streams.size(), 1u);
  EXPECT_EQ(streams[0].size(), stream.size());
  EXPECT_EQ(obj.SectionMarker->NamesAt(4), "DQT - Define Quantization table");

  // A segment that does not fill its length ends the stream there.
  Process(Jpeg(Segment(0xE3, stream.substr(0, 1000)) + app4));
  EXPECT_EQ(ImgData->App03obj->sPreviewJpeg, stream.substr(0, 1000));
}

TEST_F(App03Test, DataDumpRecordIsWalkedAsADirectory) {
  tTiffBuilder b(false);
  // Entry count 1: tag 0x0003, SHORT, count 1, value 5; no next directory.
  std::string record = std::string("\x01\x00\x03\x00\x03\x00\x01\x00\x00\x00\x05\x00\x00\x00", 14) +
                       std::string(4, '\0');
  record.resize(268, '\0');
  b.AddUndefined(0, 0xC69B, record);
  Process(Jpeg(Segment(0xE3, std::string("META\0\0", 6) + b.Build())));
  const tApp03obj& obj = *ImgData->App03obj;
  const tTagEntry* inner = nullptr;
  for (const tTagEntry& e : obj.Tags)
    if (e.Tag == 0xC69B && e.SubTag == 0x0003) inner = &e;
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->sGroup, "APP03-0xc69b");
  EXPECT_EQ(inner->Value(), "5");
  EXPECT_TRUE(Contains(Block("-- APP3 Segment Data -"), "App03-0xc69b Data Dump"));
}
