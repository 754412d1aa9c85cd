/*
 * A makernote is taken from the image's make, model and bytes to a finished decode, and each stage
 * is checked. The first tests place a note in a prepared image and compare the request built from
 * the identification, then run the job for forced byte order, notes not found and notes left
 * undecoded. The later ones write a JPEG, read it back and so pass through the EXIF walk too.
 * Make, model and note must all be in the image before identification or the job runs, since both
 * read them from there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <memory>
#include <string>

#include "core/e_options.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "makernote_fixture.h"
#include "makernotes/e_makernote_job.h"
#include "makernotes/e_registry.h"

using namespace mntest;
using namespace std::string_literals;

namespace {

class MakernoteDispatch : public MakernoteFixture {};

// What the dispatch hands to the decoder, for a few types of each kind.
TEST_F(MakernoteDispatch, HandsEachTypeItsTableHeaderAndBase) {
  struct Case {
    std::string make, model, mn;
    std::string type;
    tMnDecoderKind kind;
    std::string table;
    int32_t last, header;
    // For Nikon-3 the base lies inside the note: 10 bytes of maker header come first, then an
    // 8-byte TIFF header from which offsets count. That gives a base of kMnOffset + 10 and a
    // header length of 18.
    int64_t base;
    bool bigEndian;
    bool forceIntel;
  } cases[] = {
      {"NIKON", "E5400", "Nikon\0\x02\x00\x00\x00"s, "Nikon-3", tMnDecoderKind::IfdWalk,
       "Nikon-2", 127, 18, kMnOffset + 10, false, false},
      {"OLYMPUS OPTICAL CO.,LTD", "C960Z", "OLYMP\0\x01\x00"s, "Olympus-1",
       tMnDecoderKind::IfdWalk, "Olympus-1", 180, 8, 0, false, false},
      {"FUJIFILM", "FinePix", "FUJIFILM\x0c\0\0\0"s, "Fuji-1", tMnDecoderKind::IfdWalk,
       "Fujifilm-1", 102, 12, kMnOffset, false, true},
      {"Canon", "Canon PowerShot S330", std::string(8, '\0'), "Canon", tMnDecoderKind::IfdWalk,
       "Canon-1", 123, 0, 0, false, true},
      {"Canon", "Canon EOS 40D", std::string(8, '\0'), "Canon", tMnDecoderKind::IfdWalk,
       "Canon-1", 123, 0, 0, false, false},
      {"JVC", "GC-X1", "VER:0100QTY:FINE", "Jvc-1", tMnDecoderKind::JvcText, "Jvc-1", 3, 0, 0,
       true, false},
      {"KYOCERA", "Finecam", "BK1234", "Kyocera-3", tMnDecoderKind::UnknownDump, "Unknown-1", 0,
       2, 0, true, false},
      {"Acme", "Whatever", "ISLMAKERNOTE000" + std::string(20, '\0'), "ISL-makernote",
       tMnDecoderKind::IfdWalk, "Unknown-1", 0, 24, 0, false, false},
      {"Acme", "Whatever", "xyz", "Unknown-99", tMnDecoderKind::ValueArray, "Unknown-1", 0, 0, 0,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " " + c.model);
    Place(c.mn);
    Camera(c.make, c.model);
    const tMakernoteId id = IdentifyMakernote(MakernoteIdInputOf(*Info, false));
    const tMakernoteCall call = MakernoteCallFor(*Info, id);
    EXPECT_EQ(id.TypeName, c.type);
    EXPECT_EQ(call.Kind, c.kind);
    const tTagTable* table = FindMakernoteTable(c.table);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(call.Request.Table, table);
    EXPECT_EQ(call.Request.Label, c.type);
    EXPECT_EQ(call.Request.Data, c.mn);
    // The decoder reads the table up to its own last row, never past the
    // complete table's.
    EXPECT_EQ(RequestTable(call.Request).LastIndex, std::min(c.last, table->LastIndex));
    EXPECT_EQ(call.Request.HeaderLength, c.header);
    EXPECT_EQ(call.Request.BaseOffset, kMnOffset);
    // Only the rows of directory walks state a base. The 0 in the text, dump and array rows is not
    // compared.
    if (c.kind == tMnDecoderKind::IfdWalk) {
      EXPECT_EQ(call.Request.OffsetBase, c.base);
    }
    EXPECT_EQ(call.Request.BigEndian, c.bigEndian);
    EXPECT_EQ(call.ForceIntel, c.forceIntel);
    EXPECT_EQ(call.Request.ParentTag, TagNone);
  }
}

TEST_F(MakernoteDispatch, CanonS330WalksIntelAndRestoresTheImageByteOrder) {
  Camera("Canon", "Canon PowerShot S330");
  Place(Ifd({{0x0017, 3, 1, Le16(0x1234)}}, 0), std::string(64, '\0'), 1);
  EXPECT_TRUE(RunMakernoteJob(*Info));
  EXPECT_EQ(Info->BigEndian, 1);
  ASSERT_EQ(Info->Count(), 1);
  EXPECT_EQ(Info->Tags[0].Tag, 0x0017);  // read in Intel order, no count-driven flip
  // The entry count is stored as 01 00. Read in Motorola order it would be 256, a count that
  // invites the walker's byte order correction, so the absent message shows that Intel order was
  // set before the walk began.
  EXPECT_EQ(Errors().find("changing byte order"), std::string::npos);
  EXPECT_EQ(Info->Tags[0].sGroup, "Canon Makernote");
  EXPECT_EQ(Info->sMakernoteReport.substr(0, 40), "-- Maker Specific Data: Canon ----------");
}

TEST_F(MakernoteDispatch, FujiWalksIntelEvenInAMotorolaImage) {
  Camera("FUJIFILM", "FinePix E500");
  Place("FUJIFILM" + Le32(12) + Ifd({{0x0099, 3, 1, Le16(7)}}, 0), std::string(64, '\0'), 1);
  EXPECT_TRUE(RunMakernoteJob(*Info));
  EXPECT_EQ(Info->BigEndian, 1);
  ASSERT_EQ(Info->Count(), 1);
  EXPECT_EQ(Info->Tags[0].Tag, 0x0099);
  EXPECT_EQ(Errors().find("changing byte order"), std::string::npos);
}

TEST_F(MakernoteDispatch, ShortZeroNoteOfAnUnknownMakeIsNotFound) {
  Camera("Acme", "X");
  Place(std::string(20, '\0'));
  EXPECT_FALSE(RunMakernoteJob(*Info));
  // The limit is exact: 20 zero bytes are not taken for a makernote, 21 are.
  Place(std::string(21, '\0'));
  EXPECT_TRUE(RunMakernoteJob(*Info));
}

TEST_F(MakernoteDispatch, LeicaMakeWithoutALayoutDecodesNothing) {
  Camera("Leica", "X");
  Place(std::string(30, 'a'));
  // True means that a makernote was found, not that it was decoded; type and report stay empty
  // here.
  EXPECT_TRUE(RunMakernoteJob(*Info));
  EXPECT_TRUE(Info->sMakernoteType.empty());
  EXPECT_TRUE(Info->sMakernoteReport.empty());
}

}  // namespace

namespace {

// The whole road: the EXIF walk queues the MakerNote entry and the job
// identifies and walks it; in debug mode with the makernote option the map is
// written beside the image.
class MakernoteRoad : public CleanOptionsTest {
 protected:
  std::string CanonJpeg() {
    tTiffBuilder b(false);
    const int exif = b.AddIfd();
    b.AddAscii(0, 0x010F, "Canon");
    b.AddAscii(0, 0x0110, "Canon EOS 40D");
    b.AddPointer(0, 0x8769, exif);
    // One LONG fits in the entry's own four value bytes, so the directory holds no offset and
    // stays valid wherever the builder puts it. Its Intel bytes must match the byte order of the
    // TIFF around it, because this model follows the image.
    b.AddUndefined(exif, 0x927C, Ifd({{0x0010, 4, 1, Le32(0x80000001)}}, 0));
    return MakeExifJpeg(b.Build());
  }
  // Each test gets a fixture object of its own, so a map written by one test is not found by the
  // other.
  tTempDir dir;
};

TEST_F(MakernoteRoad, ExifWalkRunsTheMakernoteJobAndWritesTheMapInDebugMode) {
  auto img = std::make_unique<tImgData>();
  const std::string path = dir.Write("canon.jpg", CanonJpeg());
  DebugMode = true;
  FileOutputApp01Maker = true;
  ASSERT_TRUE(img->ReadImageFile(path));
  tImageInfo& info = *img->ExifObj;
  EXPECT_EQ(info.MakernoteFound, 1);
  EXPECT_EQ(info.sMakernoteType, "Canon");
  EXPECT_EQ(info.sMakernoteReport.substr(0, 40), "-- Maker Specific Data: Canon ----------");
  const tTagEntry* entry = nullptr;
  // The section is compared as well, because tag numbers repeat between directories and 0x0010
  // alone could name an entry outside the makernote.
  for (const tTagEntry& e : info.Tags)
    if (e.SectionCode == scMakernote && e.Tag == 0x0010) entry = &e;
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->sGroup, "Canon Makernote");
  EXPECT_EQ(entry->sRaw, Le32(0x80000001));
  const std::string dump = tTempDir::ReadFile(dir.Path() + "/canon.rMaker");
  EXPECT_EQ(dump.substr(0, 30), "Dump string and Done string.\r\n");
}

TEST_F(MakernoteRoad, NoMakernoteDumpOutsideDebugMode) {
  auto img = std::make_unique<tImgData>();
  // The option is set without DebugMode: it must not be enough by itself to write the map.
  FileOutputApp01Maker = true;
  ASSERT_TRUE(img->ReadImageFile(dir.Write("canon.jpg", CanonJpeg())));
  EXPECT_EQ(img->ExifObj->sMakernoteType, "Canon");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/canon.rMaker"));
}

}  // namespace
