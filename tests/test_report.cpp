#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "app/e_main.h"
#include "core/e_files.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imgdata.h"
#include "reader/e_listing.h"

namespace {
// The local modification date of a file as the long summary shows it.
std::string FileDate(const std::string& aPath) {
  struct stat st {};
  if (stat(aPath.c_str(), &st) != 0) return "?";
  std::tm t{};
  localtime_r(&st.st_mtime, &t);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &t);
  return text;
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetOptionsToDefaults(); }
  void TearDown() override {
    delete ImgData;
    ImgData = nullptr;
    ResetOptionsToDefaults();
  }
  std::vector<std::string> Process(const std::string& aName, const std::string& aBytes) {
    form.ProcessFile(dir.Write(aName, aBytes), true);
    return form.MemoReport.Lines.Lines();
  }
  tTempDir dir;
  TFormMain form;
};
}  // namespace

// The report of the minimal EXIF file, line by line: headers padded to 40 with
// "-", each block after a " " line, the byte order line, the entries of every
// directory in walk order, IFD1 in the thumbnail block.
TEST_F(ReportTest, GoldenReportOfTheMinimalFile) {
  const std::vector<std::string> got = Process("min.jpg", MinimalExifJpeg(false));
  const std::vector<std::string> want = {
      " ",
      "-- EXIF-Info ---------------------------",
      "Intel Byte Order",
      " ",
      "-- EXIF-Data ---------------------------",
      "Exif                         :        5=Directory 5 entries",
      "Make                         :    Quarz",
      "Model                        : Lens One",
      "Date Time                    : 2024:05:06 07:08:09",
      "Exif Offset                  :      110",
      "GPS Offset                   :      226",
      "Next IFD                     :      274",
      "Exif Offset                  :        5=Directory 5 entries",
      "Exposure Time                :    1/250=1/250 sec [1/250.00]",
      "Date Time Original           : 2024:05:01 10:11:12",
      "Focal Length                 :    74/10=7.40 mm",
      "User Comment                 : ASCII...Hello=ASCII...:Hello",
      "Interoperability Offset      :      256=Offset: 256",
      "Next IFD                     :        0=no next",
      "GPS Offset                   :        2=Directory 2 entries",
      "GPS Version                  : 2, 2, 0, 0=2.2.0.0",
      "GPS Latitude Reference       :        N=North",
      "Next IFD                     :        0=no next",
      "Interoperability Offset      :        1=Directory 1 entries",
      "Interoperability Index       :      R98",
      "Next IFD                     :        0=no next",
      " ",
      "-- Thumbnail Data ----------------------",
      "Thumbnail                    :        3=Directory 3 entries",
      "Compression                  :        6=Jpeg        ",
      "Thumbnail Offset             :      316",
      "Thumbnail Length             :      344",
      "Next IFD                     :        0=no next",
      " ",
      "-- EXIF Summary -(short) ---------------",
      "",
      "min.jpg" + std::string(43, ' ') + " " + "     0k  " + "2024:05:01  " + "0w 0h       " +
          std::string(18, ' '),
      " ",
      "-- EXIF Summary -(long) ----------------",
      "",
      "File Name           : min.jpg",
      "File Size           : 0k",
      "File Date           : " + FileDate(dir.Path() + "/min.jpg"),
      "Photo Date          : 2024:05:01 10:11:12",
      "Make (Model)        : Quarz (Lens One)",
      "Dimensions          : 0 x 0",
      "Exposure Time       : 1/250 sec [1/250.00]",
      "Focal Length        : 7.40 mm",
      "Flash               : No",
      "",
      " ",
      "-- Show specific items found in image --",
  };
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got[0], "File = " + dir.Path() + "/min.jpg");
  const std::vector<std::string> rest(got.begin() + 1, got.end());
  ASSERT_EQ(rest.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(rest[i], want[i]) << "line " << i + 2;
}

TEST_F(ReportTest, FileWithoutExif) {
  std::string jpeg = "\xFF\xD8";
  jpeg += Segment(0xFE, "hello") + Segment(0xDA, "x") + "\xFF\xD9";
  const std::vector<std::string> got = Process("plain.jpg", jpeg);
  const std::vector<std::string> want = {
      " ", "-- No EXIF -----------------------------", " ",
      "-- No Thumbnail ------------------------", " ",
      "-- APP15: Comment Segment Data ---------", "  Comment =hello"};
  ASSERT_EQ(got.size(), want.size() + 1);
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i + 1], want[i]);
}

TEST_F(ReportTest, ErrorLinesAndCount) {
  tTiffBuilder b(false);
  b.Add(0, 0x0000, 0, 0, b.U32(0));  // a corrupt tag 0
  b.Add(0, 0x010F, 2, 0, b.U32(0));  // zero components
  const std::vector<std::string> got = Process("err.jpg", MakeExifJpeg(b.Build()));
  const auto at = std::find(got.begin(), got.end(), "Error Count: 2 errors");
  ASSERT_NE(at, got.end());
  EXPECT_EQ(*(at + 1), "");  // the count line is followed by an empty line
  EXPECT_EQ(*(at - 2), "Error: Exif tag-0x0000 corrupt, skipped");
  EXPECT_EQ(*(at + 2), "Intel Byte Order");
}

TEST_F(ReportTest, EmptyPathChangesNothing) {
  form.MemoReport.Lines.Add("kept");
  form.ProcessFile("", true);
  EXPECT_EQ(form.MemoReport.Lines.Count(), 1);
  EXPECT_EQ(form.Caption, "Quarzlens");
}

TEST_F(ReportTest, ReportFileHoldsTheMemoLines) {
  FileOutputRPT = true;
  Process("saved.jpg", MinimalExifJpeg(true));
  const std::string rpt = tTempDir::ReadFile(dir.Path() + "/saved.rpt");
  EXPECT_EQ(rpt, form.MemoReport.Lines.Text());
  EXPECT_NE(rpt.find("Motorola Byte Order\r\n"), std::string::npos);
  EXPECT_EQ(tTempDir::ReadFile(dir.Path() + "/saved.jpg"), MinimalExifJpeg(true));
}

TEST_F(ReportTest, ExifSegmentDumpInDebugMode) {
  DebugMode = true;
  FileOutputApp01 = true;
  Process("dump.jpg", MinimalExifJpeg(false));
  const std::string dump = tTempDir::ReadFile(dir.Path() + "/dump.rApp01");
  ASSERT_EQ(dump.rfind("Dump string and Done string.\r\n", 0), 0u);
  EXPECT_NE(dump.find("Length"), std::string::npos);
  EXPECT_NE(dump.find("0th IFD offset = 8"), std::string::npos);
}

TEST_F(ReportTest, ObjectListingColumns) {
  DebugMode = true;
  tResultTagArray a;
  tTagEntry e = DefaultTagEntry();
  e.sGroup = "Exif IFD-0";
  e.Tag = 0x010F;
  e.SubTag = -1;
  e.sKey = "Make";
  e.TypeCode = ftAscii;
  e.FieldType = 2;
  e.Count = 6;
  e.sRaw = "Quarz";
  e.SetValue("Quarz");
  e.SectionCode = scIfd0;
  a.AddTag(e);
  e.sTagId = "0123456789abcdefghi";  // 19 characters widen the tag column
  a.AddTag(e);
  tZqs_File_Obj file(dir.Path() + "/list.rpas");
  ASSERT_TRUE(file.OpenWrite(true));
  WriteTagTable(a, file, 1);
  file.CloseFile();
  const std::string text = tTempDir::ReadFile(dir.Path() + "/list.rpas");
  std::vector<std::string> rows;
  for (size_t i = 0, j; (j = text.find("\r\n", i)) != std::string::npos; i = j + 2)
    rows.push_back(text.substr(i, j - i));
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1].substr(67, 6), ": Size");
  EXPECT_NE(rows[2].substr(67, 6), ": Size");
  EXPECT_EQ(rows[1].find(": Size"), 67u);
  // Without an EXIF object the camera column is blank.
  EXPECT_EQ(rows[1].substr(96, 68), std::string(68, ' '));
}

TEST_F(ReportTest, WalkStoppedAtTheRecordLimitSaysHowMuchWasLeft) {
  const std::string sos = Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) + "\x12\x34\xFF\xD9";
  auto fill = [](int aCount) {
    std::string s;
    for (int i = 0; i < aCount; ++i) s += Segment(0xE9, "pad" + std::to_string(i));
    return s;
  };
  const std::string comment = Segment(0xFE, "words");
  struct {
    const char* Name;
    std::string File;
    bool Exif;
    int64_t Left;  // segments up to the scan that no record holds
  } cases[] = {
      // SOI, APP1 and 23 more before the scan: records 1 to 20, 5 and the SOS left.
      {"25 before the scan", MakeExifJpeg(MinimalExifTiff(false), fill(23)), true, 6},
      {"the scan as record 21", MakeExifJpeg(MinimalExifTiff(false), fill(18)), true, 1},
      {"the scan as record 20", MakeExifJpeg(MinimalExifTiff(false), fill(17)), true, 0},
      {"no EXIF, 25 before the scan", "\xFF\xD8" + comment + fill(23) + sos, false, 6},
      {"no scan at all", "\xFF\xD8" + comment + fill(30), false, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Process("many.jpg", c.File);
    const tImgData& read = *ImgData;
    EXPECT_EQ(read.SectionCount, 20);
    EXPECT_EQ(read.HasExif(), c.Exif);
    EXPECT_EQ(read.SegmentsLeftUnread, c.Left);
    const std::string line = "Segment limit of 20 reached: " + std::to_string(c.Left) +
                             (c.Left == 1 ? " segment" : " segments") +
                             " before the image data left unread";
    const std::string report = form.MemoReport.Lines.Text();
    if (c.Left > 0) {
      // One error line, right under the first block's header, with or without EXIF data.
      const size_t at = read.sErrorText.find(line);
      EXPECT_NE(at, std::string::npos) << read.sErrorText;
      EXPECT_EQ(read.sErrorText.find(line, at + 1), std::string::npos);
      const std::string header = c.Exif ? "-- EXIF-Info ---------------------------\r\n"
                                        : "-- No EXIF -----------------------------\r\n";
      EXPECT_NE(report.find(header + line + "\r\n"), std::string::npos) << report;
    } else {
      EXPECT_EQ(report.find("Segment limit"), std::string::npos);
    }
  }
}

// A walk that finds no metadata segment among its first seven records, and
// no APP or COM segment still to come before the image data, stops there (a
// file of tables and image data only); when segments before the image data
// are left unread, the report says why and how many, as the record limit's
// line does. A file with metadata, or with an APP or COM segment still to
// come, is read on.
TEST_F(ReportTest, WalkStoppedWithoutMetadataSaysWhy) {
  auto repeated = [](uint8_t aMarker, int aCount) {
    std::string s;
    for (int i = 0; i < aCount; ++i) s += Segment(aMarker, "table " + std::to_string(i));
    return s;
  };
  const std::string jfif = Segment(0xE0, std::string("JFIF\0\x01\x02\0\0\x01\0\x01\0\0", 14));
  const std::string xmp = Segment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0<x/>", 33));
  // Tables, frame, Huffman tables and the scan (4 segments), then the image data.
  const std::string frame = Segment(0xDB, std::string(65, 'q')) +
                            Segment(0xC0, std::string("\x08\x00\x08\x00\x08\x01\x01\x11\x00", 9)) +
                            Segment(0xC4, "h") + Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) +
                            "\x12\x34\xFF\xD9";
  struct {
    const char* Name;
    std::string File;
    int32_t Records;  // the end of the image counts too
    int64_t Left;     // segments up to the scan that were not handed on
  } cases[] = {
      // SOI, JFIF and 4 tables read; the fifth table is the seventh record.
      {"11 tables before the frame", "\xFF\xD8" + jfif + repeated(0xDB, 11) + frame, 7, 11},
      {"the frame's tables as the seventh record", "\xFF\xD8" + repeated(0xDB, 5) + frame, 7, 4},
      // The scan as the seventh record: nothing before the image data is left.
      {"the scan as the seventh record", "\xFF\xD8" + repeated(0xC4, 2) + frame, 7, 0},
      {"XMP among the first six records", "\xFF\xD8" + xmp + repeated(0xDB, 4) + frame, 11, 0},
      {"a comment after the seventh record",
       "\xFF\xD8" + jfif + repeated(0xDB, 6) + Segment(0xFE, "words") + frame, 14, 0},
      {"a JFIF header after the seventh record", "\xFF\xD8" + repeated(0xDB, 7) + jfif + frame, 14, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Process("early.jpg", c.File);
    const tImgData& read = *ImgData;
    EXPECT_EQ(read.SectionCount, c.Records);
    EXPECT_EQ(read.SegmentsLeftUnread, c.Left);
    const std::string report = form.MemoReport.Lines.Text();
    const std::string header = "-- No EXIF -----------------------------\r\n";
    const bool stopped = c.Records == 7;
    if (c.Left > 0) {
      const std::string line = "No Metadata found in first 7 sections: " + std::to_string(c.Left) +
                               " segments before the image data left unread";
      EXPECT_EQ(read.sWalkStopText, line);
      EXPECT_NE(report.find(header + line + "\r\n"), std::string::npos) << report;
    } else {
      EXPECT_EQ(read.sWalkStopText, "");
      EXPECT_EQ(report.find("No Metadata"), std::string::npos) << report;
      EXPECT_EQ(read.sErrorText.find("No Metadata found in first 7 sections") != std::string::npos,
                stopped)
          << read.sErrorText;
    }
  }
}
