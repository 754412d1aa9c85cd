// The EXIF and GPS rows hand their values to the value routines and the
// PrintIM row to its decoder, in files of either byte order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
using std::string;

// The literal is split because \0 followed by 03 would be read as the single octal escape \003.
// The explicit length of 14 keeps the zero bytes.
const string kPrintIm("PrintIM\0" "0300\0\0", 14);

// Builds a TIFF block with an Exif and a GPS directory below IFD0. The numbers are chosen so that
// the expected texts show a conversion or a rounding, and multi-byte ones go through the builder
// to follow the byte order.
string ExifWithRoutineRows(bool aBigEndian) {
  tTiffBuilder b(aBigEndian);
  const int exif = b.AddIfd();
  const int gps = b.AddIfd();
  auto rational = [&](uint32_t n, uint32_t d) { return b.U32(n) + b.U32(d); };
  b.AddAscii(0, 0x0110, "Lens One");
  b.AddPointer(0, 0x8769, exif);
  b.AddPointer(0, 0x8825, gps);
  // 28 bytes: the 14-byte heading, a two-byte entry count, then two entries of six bytes, each a
  // tag and a four-byte value. The first entry is at byte 16 and its value at byte 18.
  b.Add(0, 0xC4A5, 7, 28,
        kPrintIm + b.U16(2) + b.U16(0x0002) + b.U32(7) + b.U16(0x0005) + b.U32(9));
  b.AddRational(exif, 0x829A, 1, 250);
  b.Add(exif, 0x9000, 7, 4, "0230");
  b.Add(exif, 0x9101, 7, 4, string("\x01\x02\x03\x00", 4));
  // An exponent of two: 2 to the 8th is 256, which is shown as the usual 1/250. The aperture below
  // works alike, 2 to the power 3/2 giving 2.8.
  b.Add(exif, 0x9201, 10, 1, rational(8, 1));
  b.Add(exif, 0x9204, 10, 1, rational(static_cast<uint32_t>(-2), 3));
  b.AddRational(exif, 0x9205, 3, 1);
  // 89 is 1 + 24 + 64: fired, auto mode, red-eye reduction.
  b.AddShort(exif, 0x9209, 89);
  b.Add(gps, 0x0000, 1, 4, string("\x02\x02\x00\x00", 4));
  // 12.34 minutes carry their fraction into the seconds: 0.34 * 60 is 20.4, shown as 20.
  b.Add(gps, 0x0002, 5, 3, rational(52, 1) + rational(1234, 100) + rational(0, 1));
  b.Add(gps, 0x0006, 5, 1, rational(1234, 10));
  b.Add(gps, 0x0007, 5, 3, rational(14, 1) + rational(3, 1) + rational(578, 100));
  return b.Build();
}

class RoutineRows : public ::testing::Test {
 protected:
  // Options and ExifViewList are global, so they are reset before the image object is made and
  // again after it is gone; otherwise one test's rows and settings would reach the next.
  void SetUp() override {
    ResetOptionsToDefaults();
    ExifViewList.Clear();
    img = std::make_unique<tImgData>();
  }
  void TearDown() override {
    img.reset();
    ExifViewList.Clear();
    ResetOptionsToDefaults();
  }
  // Throws on a missing name, so the test fails with that name instead of indexing Tags with a
  // negative number. The reference points into Tags and must not be kept across another read.
  const tTagEntry& Entry(const char* aName) const {
    const int32_t i = img->ExifObj->IndexOfName(aName);
    if (i < 0) throw std::runtime_error(string("no entry ") + aName);
    return img->ExifObj->Tags[static_cast<size_t>(i)];
  }
  const tTagEntry& EntryByKey(const char* aKey) const {
    const int32_t i = img->ExifObj->IndexOfKey(aKey);
    if (i < 0) throw std::runtime_error(string("no entry ") + aKey);
    return img->ExifObj->Tags[static_cast<size_t>(i)];
  }
  tTempDir dir;
  std::unique_ptr<tImgData> img;
};
}  // namespace

TEST_F(RoutineRows, TranslatedValuesInBothByteOrders) {
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "MM" : "II");
    ASSERT_TRUE(img->ReadImageFile(dir.Write("rows.jpg", MakeExifJpeg(ExifWithRoutineRows(big)))));
    ASSERT_TRUE(img->ExifObj);
    EXPECT_EQ(Entry("ExposureTime").Decoded(), "1/250 sec [1/250.00]");
    EXPECT_EQ(Entry("ExifVersion").Decoded(), "0.2.3.0");
    EXPECT_EQ(Entry("ComponentsConfiguration").Decoded(), "YCbCr");
    EXPECT_EQ(Entry("ShutterSpeedValue").Decoded(), "1/250 sec");
    EXPECT_EQ(Entry("ExposureBiasValue").Decoded(), "-0.67 EV");
    EXPECT_EQ(Entry("MaxApertureValue").Decoded(), "2.8");
    EXPECT_EQ(Entry("Flash").Decoded(), "Fired, Auto, Red-eye Reduction");
    EXPECT_EQ(Entry("GPSVersion").Decoded(), "2.2.0.0");
    EXPECT_EQ(Entry("GPSLatitude").Decoded(), "52 Degrees 12 Minutes 20 Seconds");
    EXPECT_EQ(Entry("GPSAltitude").Decoded(), "123 meters");
    EXPECT_EQ(Entry("GPSTimeStamp").Decoded(), "14:03:06");
  }
}

TEST_F(RoutineRows, PrintImBlockOfIfd0) {
  for (const bool tiff : {false, true}) {
    SCOPED_TRACE(tiff ? "TIFF" : "JPEG");
    const string data = ExifWithRoutineRows(false);
    ASSERT_TRUE(img->ReadImageFile(
        dir.Write(tiff ? "rows.tif" : "rows.jpg", tiff ? data : MakeExifJpeg(data))));
    tImageInfo& x = *img->ExifObj;
    const tTagEntry& parent = Entry("PrintImageMatching");
    const tTagEntry& entry = EntryByKey("PrintIM-0x0002");
    EXPECT_EQ(entry.Data(), "7");
    EXPECT_EQ(entry.sGroup, "Exif IFD-0");
    // Start counts from the TIFF header, so TiffOffset has to be added before it can serve as a
    // position in the marker map, as is done below.
    EXPECT_EQ(entry.Start, parent.Start + 18);
    EXPECT_EQ(Entry("PrintIM-0x0005").sKey, "PrintIM-0xc4a5-0x0005");  // no row: named by its tag
    // The block's bytes are marked where they lie in the segment data.
    EXPECT_TRUE(EndsWith(x.SectionMarker->NamesAt(x.TiffOffset + parent.Start), " PIM-Heading"));
    EXPECT_EQ(x.SectionMarker->NamesAt(x.TiffOffset + parent.Start + 16), "PrintIM-0x0002");
    // The listing follows the parent's line in the report.
    const size_t at = x.sExifReport.find("Print Image Matching");
    ASSERT_NE(at, string::npos);
    EXPECT_NE(x.sExifReport.find("\r\nPrintIM Heading", at), string::npos);
    EXPECT_NE(x.sExifReport.find("\r\nPrintIM-0x0002", at), string::npos);
  }
}
