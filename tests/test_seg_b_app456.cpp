// APP4, APP5 and APP6: generic dumps and the APP6 JPEG preview.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <csetjmp>

#include "core/e_options.h"
#include "segments/App04.h"
#include "test_seg_b_fixture.h"

namespace {
// Whether libjpeg reads the stream's header and first scan line.
bool DecodesAsJpeg(const std::string& aStream) {
  // Mgr must stay the first member: libjpeg hands back only a pointer to it, and the error handler
  // casts that pointer to tErr to reach Jump.
  struct tErr {
    jpeg_error_mgr Mgr;
    std::jmp_buf Jump;
  } err{};
  jpeg_decompress_struct d{};
  d.err = jpeg_std_error(&err.Mgr);
  // libjpeg requires that error_exit does not return, and its default one ends the process.
  // Jumping back to the setjmp below turns a decoding error into a false result instead.
  err.Mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<tErr*>(c->err)->Jump, 1); };
  // Keeps libjpeg's messages off the test output. Mere warnings do not make the result false.
  err.Mgr.output_message = [](j_common_ptr) {};
  // setjmp gives 0 when first called and 1 when the error handler jumps back here. It has to run
  // before the first libjpeg call that can fail.
  if (setjmp(err.Jump) != 0) {
    jpeg_destroy_decompress(&d);
    return false;
  }
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(aStream.data()),
               static_cast<unsigned long>(aStream.size()));
  jpeg_read_header(&d, TRUE);
  jpeg_start_decompress(&d);
  // The output size is known only after jpeg_start_decompress, so the row cannot be allocated
  // earlier.
  std::vector<unsigned char> row(d.output_width * static_cast<size_t>(d.output_components));
  JSAMPROW rows[1] = {row.data()};
  jpeg_read_scanlines(&d, rows, 1);
  // Only one line was read; jpeg_finish_decompress would raise an error while lines remain, so the
  // decoding is aborted instead.
  jpeg_abort_decompress(&d);
  jpeg_destroy_decompress(&d);
  return true;
}

// An APP6 payload as such cameras store it: 00 02 where the SOI belongs, then
// the stream from its quantization table on.
std::string App06JpegPayload(const std::string& aJpeg) {
  // Everything before the first quantization table is dropped, the SOI included.
  const size_t dqt = aJpeg.find("\xFF\xDB");
  return std::string("\x00\x02", 2) + aJpeg.substr(dqt);
}
}  // namespace

using App456Test = SegBTest;

TEST_F(App456Test, GenericSegmentsShowLengthIdentifierAndDataDump) {
  // The 10-byte identifier and 18 data bytes give a stored length of 30 with the length field. The
  // dump therefore starts at 2 + 10 = 12, as checked below.
  const std::string app5 = std::string("RMETA\0\0\0\0\0", 10) + std::string(18, 'z');
  Process(Jpeg(Segment(0xE5, app5) + Segment(0xE4, "ABCD") + Segment(0xE6, std::string("EPPIM\0xy", 8))));
  const std::vector<std::string> five = Block("-- APP05 Segment Data -");
  ASSERT_EQ(five.size(), 3u);
  EXPECT_EQ(five[0], "Length                       :       30=30 bytes");
  EXPECT_EQ(five[1], "Identifier                   : RMETA.....");
  EXPECT_EQ(five[2].substr(0, 31), "DataDump                     : ");
  EXPECT_NE(five[2].find("7a 7a 7a"), std::string::npos);
  EXPECT_EQ(five[2].substr(five[2].size() - 9), "=18 bytes");
  // The objects of a kind are numbered from 1, so the first APP5 segment is at index 1.
  const tApp05obj& obj = *ImgData->App05obj[1];
  const tTagEntry& dump = obj.Tags[2];
  EXPECT_EQ(dump.FieldType, 0);
  EXPECT_EQ(dump.TypeCode, 0);
  EXPECT_EQ(dump.Start, 12);
  EXPECT_EQ(dump.ByteSize, 18);
  EXPECT_EQ(dump.sGroup, "APP05");
  EXPECT_EQ(dump.SectionCode, scApp05);

  // Exactly six bytes: the length and the identifier only.
  const std::vector<std::string> four = Block("-- APP04 Segment Data -");
  ASSERT_EQ(four.size(), 2u);
  EXPECT_EQ(four[1], "Identifier                   :     ABCD");

  const std::vector<std::string> six = Block("-- APP06 Segment Data -");
  ASSERT_EQ(six.size(), 3u);
  EXPECT_EQ(six[1], "Identifier                   :     EPPI");
  // Only four bytes count as the identifier here, so the dump begins with the "M" (4d) of "EPPIM".
  EXPECT_EQ(six[2], "DataDump                     : 4d 00 78 79=4 bytes");
}

TEST_F(App456Test, App06JpegWithoutItsSoiBecomesADecodablePreview) {
  const std::string jpeg = MakeTinyJpeg(16, 8);
  const std::string payload = App06JpegPayload(jpeg);
  // Shows that the payload is unreadable as stored, so the later success is due to the decoder's
  // repair.
  ASSERT_FALSE(DecodesAsJpeg(payload));
  Process(Jpeg(Segment(0xE6, payload) + Segment(0xE6, App06JpegPayload(MakeTinyJpeg(8, 8)))));
  // The JPEG segments give no text, but keep their blocks.
  EXPECT_EQ(CountLines("-- APP06 Segment Data -"), 2);
  EXPECT_EQ(Block("-- APP06 Segment Data -"), std::vector<std::string>{""});
  const tApp06obj& first = *ImgData->App06obj[1];
  EXPECT_EQ(first.Count(), 0);
  // The two bytes 00 02 have become FF D8, directly followed by the quantization table's marker.
  EXPECT_EQ(first.sPreviewJpeg.substr(0, 4), "\xFF\xD8\xFF\xDB");
  EXPECT_TRUE(DecodesAsJpeg(first.sPreviewJpeg));
  EXPECT_EQ(first.SectionMarker->NamesAt(2), "SOI - Start Of Image");
  // The first segment's stream comes first: a later one does not replace it.
  const std::vector<std::string_view> streams = SegmentPreviewStreams(*ImgData);
  ASSERT_EQ(streams.size(), 2u);
  // Comparing addresses rather than contents shows that the view refers to the first object's own
  // string, so it is valid only while that string is neither changed nor destroyed.
  EXPECT_EQ(streams[0].data(), first.sPreviewJpeg.data());
}

TEST_F(App456Test, DumpFilesAreNumberedPerKind) {
  DebugMode = true;
  FileOutputApp04 = FileOutputApp05 = true;
  Process(Jpeg(Segment(0xE4, "ABCD1") + Segment(0xE4, "EFGH2") + Segment(0xE5, "0123456789ab")),
          "d.jpg");
  // The number counts segments of one kind: the second APP4 gets -2, while the APP5 after it
  // starts again at -1.
  EXPECT_NE(tTempDir::ReadFile(dir.Path() + "/d.rApp04-2").find("EFGH"), std::string::npos);
  EXPECT_NE(tTempDir::ReadFile(dir.Path() + "/d.rApp05-1").find("Identifier"), std::string::npos);
  EXPECT_TRUE(tTempDir::ReadFile(dir.Path() + "/d.rApp06-1").empty());
}

TEST_F(App456Test, ScaladoBlockListsItsHeadingAndNamedItems) {
  // An item is twelve bytes, an 8-byte key and a big-endian value. The five items make 60 bytes,
  // the number stored before them in the payload.
  auto item = [](const std::string& aKey, uint32_t aValue) { return aKey + BE32(aValue); };
  const std::string items = item(std::string("WDTH\0\0\0\0", 8), 640) +
                            item(std::string("HGHT\0\0\0\0", 8), 480) +
                            item(std::string("QUAL\0\0\0\0", 8), 85) +
                            item(std::string("ZZZZ\0\0\0\x05", 8), 7) +  // unknown, plain key
                            item(std::string("\x90\x91\x92\x93\x94\x95\x96\x97", 8), 1);
  const std::string payload = std::string("SCALADO\0\x00\x01\x02\x03", 12) +
                              BE32(static_cast<uint32_t>(items.size())) + items;
  Process(Jpeg(Segment(0xE4, payload)));
  const std::vector<std::string> b = Block("-- APP04 Segment Data -");
  EXPECT_TRUE(Contains(b, "App04 Identifier             :  SCALADO"));
  EXPECT_TRUE(Contains(b, "App04 Version                : 0, 1, 2, 3"));
  EXPECT_TRUE(Contains(b, "App04 Preview Image Width    :      640"));
  EXPECT_TRUE(Contains(b, "App04 Preview Image Height   :      480"));
  EXPECT_TRUE(Contains(b, "App04 Preview Quality        :       85"));
  EXPECT_TRUE(Contains(b, "ZZZZ...."));
  EXPECT_FALSE(Contains(b, "DataDump"));  // not the generic dump
  EXPECT_EQ(ImgData->App04Current, ImgData->App04obj[1].get());
  const tApp04obj& obj = *ImgData->App04obj[1];
  // The zero bytes are part of the stored name, so the search key needs its explicit length of 8.
  EXPECT_GE(obj.IndexOfName(std::string("WDTH\0\0\0\0", 8)), 0);
  EXPECT_EQ(obj.BigEndian, 0);  // the decoder's byte order is back afterwards
}
