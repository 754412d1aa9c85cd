// Segments of a kind stored more than once: each gets its decoder and its
// block, in file order, and none hides another or counts as an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>

#include "core/e_options.h"
#include "core/e_strings.h"
#include "fixtures/driver_run.h"
#include "fixtures/jpeg_fixtures.h"
#include "fixtures/temp_dir.h"
#include "reader/e_imageinfo.h"
#include "reader/e_writer.h"
#include "segments/App03_Kodak.h"
#include "segments/IPTC.h"
#include "segments/App00_JFIF.h"
#include "segments/App01_XMP.h"
#include "test_seg_b_fixture.h"

using namespace std::string_literals;

namespace {
std::string LE32(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
          static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

std::string Xmp(const std::string& aPacket) {
  return Segment(0xE1, "http://ns.adobe.com/xap/1.0/\0"s + aPacket);
}

// A META block whose owner text is aOwner.
std::string Meta(const std::string& aOwner) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0xC353, aOwner);
  return Segment(0xE3, "META\0\0"s + b.Build());
}

// An APP13 segment whose IPTC block holds aCaption.
std::string IptcCaption(const std::string& aCaption) {
  const std::string datasets = "\x1C\x02\x78"s + BE16(static_cast<uint32_t>(aCaption.size())) + aCaption;
  std::string resource = "8BIM\x04\x04\0\0"s + BE32(static_cast<uint32_t>(datasets.size())) + datasets;
  if (datasets.size() % 2 == 1) resource += '\0';
  return Segment(0xED, "Photoshop 3.0\0"s + resource);
}

// A little-endian camera-image-file heap in an APP0 segment holding the
// camera's make and model.
std::string CiffMakeModel(const std::string& aMake, const std::string& aModel) {
  const std::string data = aMake + '\0' + aModel + '\0';
  std::string table = "\x01\x00"s + "\x0A\x08"s + LE32(static_cast<uint32_t>(data.size())) + LE32(0);
  const std::string heap = data + table + LE32(static_cast<uint32_t>(data.size()));
  return Segment(0xE0, "II"s + LE32(26) + "HEAPJPGM" + std::string(12, '\0') + heap);
}
// A camera-image-file APP0 whose heap holds two sub-heaps of tag 0x2804,
// each with one text record (aFirst, aSecond).
std::string CiffTwinSubHeaps(const std::string& aFirst, const std::string& aSecond) {
  auto heap = [](const std::string& aData, const std::string& aRecords, uint32_t aCount) {
    return aData + static_cast<char>(aCount) + '\0' + aRecords + LE32(static_cast<uint32_t>(aData.size()));
  };
  auto record = [](uint16_t aTag, size_t aSize, size_t aOffset) {
    return std::string{static_cast<char>(aTag & 0xFF), static_cast<char>(aTag >> 8)} +
           LE32(static_cast<uint32_t>(aSize)) + LE32(static_cast<uint32_t>(aOffset));
  };
  auto textHeap = [&](const std::string& aText) {
    return heap(aText + '\0', record(0x0805, aText.size() + 1, 0), 1);
  };
  const std::string first = textHeap(aFirst), second = textHeap(aSecond);
  const std::string root = heap(first + second,
                                record(0x2804, first.size(), 0) +
                                    record(0x2804, second.size(), first.size()),
                                2);
  return Segment(0xE0, "II"s + LE32(26) + "HEAPJPGM" + std::string(12, '\0') + root);
}

// An APP3 META block with a 0xC69B record (a directory of one entry) whose
// other bytes are aFill.
std::string MetaDataDump(char aFill) {
  std::string record = "\x01\x00\x03\x00\x03\x00\x01\x00\x00\x00\x05\x00\x00\x00"s + std::string(4, '\0');
  record.resize(268, aFill);
  tTiffBuilder b(false);
  b.AddUndefined(0, 0xC69B, record);
  return Segment(0xE3, "META\0\0"s + b.Build());
}
}  // namespace

using SegmentRepeats = SegBTest;

TEST_F(SegmentRepeats, EachSegmentOfAKindGetsItsBlockInFileOrder) {
  const struct {
    const char* Kind;
    std::string First, Second;
    const char* Title;
    const char* FirstText;
    const char* SecondText;
  } cases[] = {
      {"APP0", Segment(0xE0, "AAAA\0\x01\x02"s), Segment(0xE0, "BBBB\0\x01\x02"s),
       "-- APP00: JFIF Segment Data -", "AAAA", "BBBB"},
      {"XMP", Xmp("<a/>"), Xmp("<b/>"), "-- APP01: XMP Segment Data -", "<a/>", "<b/>"},
      {"APP3", Meta("First Owner"), Meta("Second Owner"), "-- APP3 Segment Data -", "First Owner",
       "Second Owner"},
      {"APP12", Segment(0xEC, "Type=AAA\n"), Segment(0xEC, "Type=BBB\n"), "-- APP12: Segment Data -",
       "Type=AAA", "Type=BBB"},
      {"APP13", IptcCaption("First caption"), IptcCaption("Second caption"),
       "-- APP13: IPTC Segment Data -", "First caption", "Second caption"},
      {"APP14", Segment(0xEE, "Adobe\0\x64\0\0\0\0\x01"s), Segment(0xEE, "Adobe\0\x65\0\0\0\0\x02"s),
       "-- APP14 Segment Data -", "100", "101"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    Process(Jpeg(c.First + c.Second));
    EXPECT_EQ(CountLines(c.Title), 2);
    EXPECT_TRUE(Contains(Block(c.Title, 1), c.FirstText));
    EXPECT_FALSE(Contains(Block(c.Title, 1), c.SecondText));
    EXPECT_TRUE(Contains(Block(c.Title, 2), c.SecondText));
    EXPECT_EQ(ImgData->sErrorText.find("sections found"), std::string::npos) << ImgData->sErrorText;
  }
}

// An extended-XMP segment continues the packet: it is shown as such, with its
// GUID, full length and offset, after the packet, which keeps its own lines.
TEST_F(SegmentRepeats, ExtendedXmpIsShownAsTheExtensionAfterThePacket) {
  const std::string guid = "0123456789ABCDEF0123456789ABCDEF";
  const std::string extension = Segment(0xE1, "http://ns.adobe.com/xmp/extension/\0"s + guid +
                                                   BE32(300) + BE32(0) + "<rdf:more/>");
  Process(Jpeg(Xmp("<x:xmpmeta>main</x:xmpmeta>") + extension));
  EXPECT_TRUE(Contains(Block("-- APP01: XMP Segment Data -"), "<x:xmpmeta>main</x:xmpmeta>"));
  const std::vector<std::string> ext = Block("-- APP01: Extended XMP Segment Data -");
  EXPECT_TRUE(Contains(ext, "Extension GUID               : " + guid)) << ::testing::PrintToString(ext);
  EXPECT_TRUE(Contains(ext, "Extension Full Length        :      300"));
  EXPECT_TRUE(Contains(ext, "Extension Offset             :        0"));
  EXPECT_TRUE(Contains(ext, "<rdf:more/>"));
  EXPECT_TRUE(ImgData->App01_XMP_Later.front()->IsExtension());
  EXPECT_FALSE(ImgData->App01_XMP_obj->IsExtension());
}

// A camera-image-file heap in the second APP0 segment, behind a JFIF one, is
// decoded: its make and model are the file's camera.
TEST_F(SegmentRepeats, AHeapInTheSecondApp0GivesTheCamera) {
  const std::string file = "\xFF\xD8"s + Segment(0xE0, "JFIF\0\x01\x02\x01\x00\x48\x00\x48\x00\x00"s) +
                           CiffMakeModel("Canon", "Canon PowerShot A5") + Segment(0xFE, "a comment") +
                           "\xFF\xD9"s;
  Process(file);
  EXPECT_EQ(CountLines("-- APP00: JFIF Segment Data -"), 2);
  EXPECT_EQ(ImgData->sCiffMake, "Canon");
  EXPECT_EQ(ImgData->sCiffModel, "Canon PowerShot A5");
}

// The sort test files that image under its camera, not as one without a maker.
TEST(SegmentRepeatsSortTest, AHeapInTheSecondApp0FilesTheImageUnderItsCamera) {
  const tTempDir dir;
  const std::filesystem::path base = dir.Path();
  std::filesystem::create_directory(base / "D");
  dir.Write("D/x.jpg", "\xFF\xD8"s + Segment(0xE0, "JFIF\0\x01\x02\x01\x00\x48\x00\x48\x00\x00"s) +
                           CiffMakeModel("Canon", "Canon PowerShot A5") + Segment(0xFE, "a comment") +
                           "\xFF\xD9"s);
  const tDriverRun run = RunDriver({"--sort-test", "D"}, dir.Path());
  EXPECT_EQ(run.Status, 0) << run.Err;
  std::vector<std::string> moved;
  for (const auto& e : std::filesystem::recursive_directory_iterator(base / "D"))
    if (e.is_regular_file()) moved.push_back(std::filesystem::relative(e.path(), base / "D").string());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].find("_No-Exif"), std::string::npos) << moved[0];
  EXPECT_NE(moved[0].find("Canon"), std::string::npos) << moved[0];
}

// In debug mode each segment of a kind writes its own dump: the later ones are
// numbered and none is written over another.
TEST_F(SegmentRepeats, LaterSegmentsWriteNumberedDumps) {
  DebugMode = FileOutputApp00 = FileOutputApp12 = true;
  Process(Jpeg(Segment(0xE0, "AAAA\0\x01\x02"s) + Segment(0xE0, "BBBB\0\x01\x02"s) +
               Segment(0xEC, "Type=AAA\n") + Segment(0xEC, "Type=BBB\n")),
          "dumps.jpg");
  for (const char* name : {"dumps.rApp00", "dumps.rApp00-2", "dumps.rApp12", "dumps.rApp12-2"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir.Path()) / name)) << name;
  EXPECT_NE(tTempDir::ReadFile(std::filesystem::path(dir.Path()) / "dumps.rApp00-2").find("BBBB"),
            std::string::npos);
}

// The heap dumps of a later APP0 segment are numbered as its segment dump is:
// two camera-image-file heaps in one file write two heap dumps.
TEST_F(SegmentRepeats, HeapDumpsOfALaterApp0AreNumbered) {
  DebugMode = FileOutputApp00 = true;
  Process(Jpeg(CiffMakeModel("Canon", "Canon PowerShot A5") + CiffMakeModel("Canon", "Canon PowerShot A50")),
          "heaps.jpg");
  const std::filesystem::path first = std::filesystem::path(dir.Path()) / "heaps.rT-App00CIF";
  const std::filesystem::path second = std::filesystem::path(dir.Path()) / "heaps.rT-App00CIF-2";
  ASSERT_TRUE(std::filesystem::exists(first));
  ASSERT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ(tTempDir::ReadFile(first).find("A50"), std::string::npos);
  EXPECT_NE(tTempDir::ReadFile(second).find("A50"), std::string::npos);
}

// Parts of one name in one image each keep their dump, numbered after the
// first: two sub-heaps of one tag, the data-dump records of two APP3 segments.
TEST_F(SegmentRepeats, PartsOfOneNameWriteNumberedDumps) {
  DebugMode = FileOutputApp00 = FileOutputApp03 = true;
  const struct {
    const char* Kind;
    std::string Segments;
    const char* Extension;
  } cases[] = {
      {"sub-heaps", CiffTwinSubHeaps("AAAA", "BBBB"), ".rT-2804"},
      {"APP3 records", MetaDataDump('A') + MetaDataDump('B'), ".rM-0xc69b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    const tTempDir folder;
    form.MemoReport.Lines.Clear();
    form.ProcessFile(folder.Write("parts.jpg", Jpeg(c.Segments)), false);
    const std::string first = tTempDir::ReadFile(folder / ("parts"s + c.Extension));
    const std::string second = tTempDir::ReadFile(folder / ("parts"s + c.Extension + "-2"));
    EXPECT_NE(first.find("AAAA"), std::string::npos);
    EXPECT_EQ(first.find("BBBB"), std::string::npos);
    EXPECT_NE(second.find("BBBB"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / ("parts"s + c.Extension + "-3")));
  }
}

namespace {
// An APP1 EXIF segment whose IFD0 holds aMake.
std::string ExifSegment(const std::string& aMake) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, aMake);
  return Segment(0xE1, "Exif\0\0"s + b.Build());
}
}  // namespace

// EXIF is the one kind whose later segments are not decoded: the first is the
// image's, each later one before the image data is an error line, and each
// has a numbered dump of the header its bytes show, beside the first's own.
TEST_F(SegmentRepeats, LaterExifSegmentsAreAnErrorAndANumberedDumpEach) {
  DebugMode = FileOutputApp01 = true;
  const std::vector<std::string> alone = Process(Jpeg(""), "alone.jpg");
  const std::vector<std::string> lines = Process(Jpeg(ExifSegment("Second") + ExifSegment("Third")), "two.jpg");
  EXPECT_EQ(ImgData->sErrorText, "2 App01 EXIF sections found\r\n2 App01 EXIF sections found");
  EXPECT_EQ(ImgData->ExifObj->sMake, "Quarz");
  EXPECT_TRUE(Contains(Block("-- EXIF-Info -"), "2 App01 EXIF sections found"));
  EXPECT_FALSE(Contains(lines, "Second"));
  EXPECT_FALSE(Contains(lines, "Third"));
  const std::filesystem::path folder(dir.Path());
  // The first segment's dump is the one the file would have without the others.
  EXPECT_EQ(tTempDir::ReadFile(folder / "two.rApp01"), tTempDir::ReadFile(folder / "alone.rApp01"));
  for (const char* name : {"two.rApp01-2", "two.rApp01-3"}) {
    SCOPED_TRACE(name);
    const std::string dump = tTempDir::ReadFile(folder / name);
    EXPECT_NE(dump.find("Intel/Motorola"), std::string::npos) << dump;
    EXPECT_NE(dump.find("0th IFD offset = 8"), std::string::npos);
    EXPECT_EQ(dump.find("field count"), std::string::npos);  // no directory was walked
  }
  EXPECT_NE(tTempDir::ReadFile(folder / "two.rApp01-2").find("Second"), std::string::npos);
  EXPECT_NE(tTempDir::ReadFile(folder / "two.rApp01-3").find("Third"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "two.rApp01-4"));
}

// A first EXIF segment that does not decode, before one that does, keeps its
// error line in the report and has a dump of its own, numbered as a later
// segment's; the decoded one's values and dump are those of the image.
TEST_F(SegmentRepeats, ABrokenFirstExifSegmentIsAnErrorAndANumberedDump) {
  DebugMode = FileOutputApp01 = true;
  const std::string broken = Segment(0xE1, "Exif\0\0XX\x2A\0\x08\0\0\0"s);
  Process(Jpeg("").insert(2, broken), "broken.jpg");
  EXPECT_EQ(ImgData->sErrorText, "Invalid Exif alignment marker\r\n2 App01 EXIF sections found");
  EXPECT_TRUE(Contains(Block("-- EXIF-Info -"), "Invalid Exif alignment marker"));
  EXPECT_EQ(ImgData->ExifObj->sMake, "Quarz");
  const std::filesystem::path folder(dir.Path());
  EXPECT_NE(tTempDir::ReadFile(folder / "broken.rApp01").find("field count"), std::string::npos);
  const std::string dump = tTempDir::ReadFile(folder / "broken.rApp01-2");
  EXPECT_NE(dump.find("Exif"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Intel/Motorola"), std::string::npos);  // no order mark to name
  EXPECT_EQ(dump.find("field count"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "broken.rApp01-3"));
}

namespace {
// A decodable EXIF JPEG (make "Quarz") with aSegments behind its EXIF segment.
std::string DecodableJpeg(const std::string& aSegments) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Quarz");
  std::string jpeg = MakeDecodableExifJpeg(b.Build(), 32, 24);
  const size_t afterExif = 4 + static_cast<uint8_t>(jpeg[4]) * 256u + static_cast<uint8_t>(jpeg[5]);
  return jpeg.insert(afterExif, aSegments);
}

// An APP13 segment whose IPTC block holds aCaption, and whose thumbnail
// resource holds aThumb.
std::string IptcCaptionAndThumbnail(const std::string& aCaption, const std::string& aThumb) {
  const std::string datasets = "\x1C\x02\x78"s + BE16(static_cast<uint32_t>(aCaption.size())) + aCaption;
  const auto resource = [](uint16_t aId, const std::string& aData) {
    std::string r = "8BIM"s + BE16(aId) + "\0\0"s + BE32(static_cast<uint32_t>(aData.size())) + aData;
    return aData.size() % 2 == 1 ? r + '\0' : r;
  };
  return Segment(0xED, "Photoshop 3.0\0"s + resource(0x0404, datasets) +
                           resource(0x040C, std::string(28, '\x01') + aThumb));
}

// The data of the segments of marker aMarker in a JPEG's head, in file order.
std::vector<std::string> SegmentsOf(const std::string& aJpeg, uint8_t aMarker) {
  std::vector<std::string> out;
  for (const tSegmentInfo& s : ListSegments(aJpeg))
    if (s.Marker == aMarker) out.push_back(s.Data);
  return out;
}
}  // namespace

// Of the APP13 and APP3 segments the first that holds something readable is
// the image's, of the COM and APP10 segments the last: one that is empty or
// of another identifier is passed over, with its reason said, and hides none
// from the report, the thumbnails or the segment tab. The copy keeps every
// one of them, in file order.
TEST_F(SegmentRepeats, ASegmentThatHoldsNothingReadableHidesNoGoodOneOfItsKind) {
  DebugMode = true;
  std::string thumb = MakeTinyJpeg(40, 20);
  thumb.erase(2, 18);  // its APP0: the stream goes on FF DB, as a preview in an APP3 segment begins
  const std::string preview = Segment(0xE3, thumb);
  const std::string goodIptc = IptcCaptionAndThumbnail("Good caption", thumb);
  const std::string goodMeta = Meta("Good Owner");
  const std::string goodCom = Segment(0xFE, "comment in GIMP 2.4.5");
  const std::string goodApp10 = Segment(0xEA, "UNICODE\0h\0i\0"s);
  const std::string junkApp3 = Segment(0xE3, "Junkshop 9.9\0"s + std::string(40, 'j'));
  const struct {
    const char* Name;
    std::string Segments;
    uint8_t Marker;
    std::string Good;
    std::string Title;  // of the report block that shows the segment taken first
    std::string Shown;  // in it
    std::string Reason;
    int ThumbWidth;  // of the IPTC thumbnail or the preview it gives; 0 for none
  } cases[] = {
      {"APP13 junk first", Segment(0xED, "Junkshop 9.9\0"s + std::string(40, 'j')) + goodIptc, 0xED, goodIptc,
       "-- APP13: IPTC Segment Data -", "Good caption",
       "no Photoshop resource follows its identifier \"Junkshop 9.9\"", 40},
      {"APP13 with a resource passing its end first",
       Segment(0xED, "Photoshop 3.0\0" "8BIM\x04\x04\0\0\0\0\x10\0"s) + goodIptc, 0xED, goodIptc,
       "-- APP13: IPTC Segment Data -", "Good caption", "its first resource passes the segment's end", 40},
      {"APP3 junk first", junkApp3 + goodMeta, 0xE3, goodMeta, "-- APP3 Segment Data -", "Good Owner",
       "it holds neither a META block nor the start of a JPEG preview", 0},
      {"APP3 META of no entries first", Segment(0xE3, "META\0\0II\x2A\0\x08\0\0\0\0\0\0\0\0\0"s) + goodMeta,
       0xE3, goodMeta, "-- APP3 Segment Data -", "Good Owner", "its META directory holds no entries", 0},
      {"APP3 junk before a preview", junkApp3 + preview, 0xE3, preview, "", "",
       "it holds neither a META block nor the start of a JPEG preview", 40},
      {"COM of NULs last", goodCom + Segment(0xFE, std::string(4, '\0')), 0xFE, goodCom,
       "-- APP15: Comment Segment Data -", "  Comment =comment in GIMP 2.4.5", "it holds no text", 0},
      {"APP10 of another identifier last", goodApp10 + Segment(0xEA, "JUNK\0x\0"s), 0xEA, goodApp10,
       "-- APP10: Unicode Comment Segment Data -", "UNICODE hi", "its identifier \"JUNK\" is not UNICODE", 0},
      {"APP10 of no text last", goodApp10 + Segment(0xEA, "UNICODE\0\0\0"s), 0xEA, goodApp10,
       "-- APP10: Unicode Comment Segment Data -", "UNICODE hi", "it holds no text", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = DecodableJpeg(c.Segments);
    Process(file, "junk.jpg");
    const tImgData& img = *ImgData;
    const rSection* taken = c.Marker == 0xED   ? img.App13Section
                            : c.Marker == 0xE3 ? img.App03obj->pSection
                            : c.Marker == 0xFE ? img.ComSection
                                               : img.App10Section;
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->sData, c.Good.substr(2));
    if (c.Marker == 0xED) {
      EXPECT_EQ(img.IPTCobj->pSection, taken);
    }
    const std::string kind = Trim(taken->sName);
    EXPECT_TRUE(Contains(Block("-- Segment Errors -"), "Error: " + kind + " segment at offset "))
        << ::testing::PrintToString(Block("-- Segment Errors -"));
    EXPECT_TRUE(Contains(Block("-- Segment Errors -"), " passed over: " + c.Reason));
    if (!c.Title.empty()) {
      EXPECT_TRUE(Contains(Block(c.Title), c.Shown)) << ::testing::PrintToString(Block(c.Title));
    }
    // The segment tab shows the one taken.
    tSegmentTab& tab = c.Marker == 0xED   ? form.SegmentApp13
                       : c.Marker == 0xE3 ? form.SegmentApp03
                       : c.Marker == 0xFE ? form.SegmentCOM
                                          : form.SegmentApp10;
    EXPECT_EQ(tab.LengthLabel.Caption, std::to_string(c.Good.size() - 2));
    const tJpegImage* shownThumb = c.Marker == 0xED ? img.IPTCobj->ThumbImage.get() : img.PreviewThumbImage.get();
    if (c.ThumbWidth > 0) {
      ASSERT_NE(shownThumb, nullptr);
      EXPECT_EQ(shownThumb->Width, c.ThumbWidth);
    }

    // The copy keeps both segments in file order; read back, it shows the good one.
    const std::string copyName = dir.Path() + "/junk_smaller.jpg";
    WriteSmallCopy(*ImgData, copyName);
    EXPECT_EQ(SegmentsOf(tTempDir::ReadFile(copyName), c.Marker), SegmentsOf(file, c.Marker));
    Process(tTempDir::ReadFile(copyName), "copy.jpg");
    if (!c.Title.empty()) {
      EXPECT_TRUE(Contains(Block(c.Title), c.Shown));
    }
    std::filesystem::remove(copyName);
  }
}

// A segment behind the image data is not the image's: with one of its kind
// before the image data that one is taken and shown in the tab, without one
// the image has none of that kind, and its tab stays empty and hidden.
TEST_F(SegmentRepeats, ASegmentBehindTheImageDataIsNeverTheOneTaken) {
  DebugMode = true;
  const std::string ownCom = Segment(0xFE, "own note");
  const std::string behind = Segment(0xFE, "a longer note behind") + IptcCaption("Caption behind");
  const struct {
    const char* Name;
    std::string Own;         // the COM segments before the image data
    std::string ComLength;   // shown in the COM tab ("-" for none)
  } cases[] = {
      {"one of its kind before the image data", ownCom, std::to_string(ownCom.size() - 2)},
      {"none before the image data", "", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // (The walk skips a third of what follows the scan's start.)
    const std::string file = DecodableJpeg(c.Own) + std::string(3000, '\0') + "\xFF\xD8" + behind + "\xFF\xD9";
    Process(file, "behind.jpg", true);
    const tImgData& img = *ImgData;
    EXPECT_EQ(img.ComSection != nullptr, !c.Own.empty());
    EXPECT_EQ(img.App13Section, nullptr);
    EXPECT_FALSE(img.IPTCobj);
    EXPECT_EQ(form.SegmentCOM.LengthLabel.Caption, c.ComLength);
    EXPECT_EQ(form.SegmentApp13.LengthLabel.Caption, "-");
    EXPECT_FALSE(form.TabSheetApp13IPTC.Visible);
    EXPECT_EQ(form.TabSheetApp15Comment.Visible, !c.Own.empty());
    EXPECT_EQ(CountLines("-- APP13"), 0);
    EXPECT_EQ(CountLines("  Comment =own note"), c.Own.empty() ? 0 : 1);
    EXPECT_EQ(CountLines("  Comment ="), c.Own.empty() ? 0 : 1);
  }
}
