#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/e_errors.h"
#include "core/e_options.h"
#include "maker_corpus.h"
#include "makernote_fixture.h"
#include "makernotes/e_makernote_job.h"
#include "makers/mSony.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_thumbs.h"

namespace {
using namespace std::string_literals;
using namespace mntest;

// A small JPEG stream: start of image, a quantization table, the end.
std::string Jpeg(size_t aBody = 150) {
  return "\xFF\xD8\xFF\xDB"s + std::string(aBody, 'j') + "\xFF\xD9"s;
}

// A Sony-1 makernote: "SONY DSC" header of 12 bytes, then the directory;
// value offsets count from the TIFF header.
class SonyMakernote : public MakernoteFixture {
 protected:
  // The makernote with aFields and aTail after a directory of aFields.size()
  // entries; Offset(n) is the TIFF-relative offset of tail byte n.
  static uint32_t Offset(size_t aFields, size_t aTailByte) {
    return static_cast<uint32_t>(kMnOffset + 12 + 2 + 12 * aFields + 4 + aTailByte);
  }
  void PlaceSony1(const std::vector<tIfdField>& aFields, const std::string& aTail) {
    Place("SONY DSC \x00\x00\x00"s + Ifd(aFields, 0, aTail));
  }
  const tTagEntry* Item(int32_t aTag, int32_t aSubTag) const {
    for (const tTagEntry& e : Info->Tags)
      if (e.Tag == aTag && e.SubTag == aSubTag) return &e;
    return nullptr;
  }
};

TEST_F(SonyMakernote, EmbeddedMinoltaMakernoteIsWalkedWithItsRecords) {
  Camera("SONY", "DSLR-A100");
  // The Minolta directory in 0xB028 (2000 bytes): SceneMode, the A100
  // settings in 0x0114 and the 7D-style settings in 0x0004, both records
  // behind the inner directory; their offsets count from the TIFF header.
  const uint32_t minoltaAt = Offset(1, 0);
  const uint32_t innerRecords = minoltaAt + 2 + 12 * 3 + 4;
  std::string a100;
  for (uint32_t i = 0; i < 0x20; ++i) a100 += Le16(i == 0x13 ? 0x30 : i == 0x16 ? 1 : 0);
  std::string r0004;
  for (uint32_t i = 0; i < 0x30; ++i) r0004 += Le16(i == 0x2C ? 40 : 0);
  std::string minolta = Ifd({{0x0004, 3, static_cast<uint32_t>(r0004.size() / 2),
                              Le32(innerRecords + static_cast<uint32_t>(a100.size()))},
                             {0x0100, 4, 1, Le32(1)},
                             {0x0114, 7, static_cast<uint32_t>(a100.size()), Le32(innerRecords)}},
                            0, a100 + r0004);
  minolta.resize(2000, '\0');
  PlaceSony1({{0xB028, 7, 2000, Le32(minoltaAt)}}, minolta);
  ASSERT_TRUE(RunMakernoteJob(*Info));
  EXPECT_EQ(Info->sMakernoteType, "Sony-1");
  const tTagEntry* scene = Item(0xB028, 0x0100);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Decoded(), "Portrait");
  EXPECT_EQ(scene->sGroup, "Sony-1 Makernote");
  // The DSLR-A100 row comes first for 0x0114: the Sony record.
  const tTagEntry* iso = Item(0x0114, 0x0013);
  ASSERT_NE(iso, nullptr);
  EXPECT_EQ(iso->Decoded(), "ISO 100");
  EXPECT_EQ(Item(0x0114, 0x0016)->Decoded(), "Vivid");
  // The Minolta settings follow the image's byte order inside a Sony makernote.
  EXPECT_EQ(Item(0x0004, 0x2C)->Decoded(), "F4.0");
  EXPECT_EQ(Info->sMakernoteReport.find("Error"), std::string::npos) << Info->sMakernoteReport;
}

// An image whose EXIF object holds a makernote, for the preview routines.
struct SonyImage {
  explicit SonyImage(const std::string& aMakernote) {
    Img.ExifObj = std::make_unique<tImageInfo>(&Img);
    Info().sMakernote = aMakernote;
    Info().MakernoteOffset = 100;
  }
  tImageInfo& Info() { return *Img.ExifObj; }
  std::string Preview(const std::string& aRaw, int32_t aPos) {
    tRoutineContext ctx{&Img, &Info(), &Info()};
    std::string result;
    TranslateMinoltaPreviewImage(ctx, "", aRaw, aPos, 0x2001, ftUndefined, result);
    return result;
  }
  tImgData Img;
};

TEST(SonyPreview, StartsAtItsStartOfImageAndIsCutWithoutRepairLines) {
  struct tCase {
    const char* Name;
    std::string Block;
    std::string Want;  // the preview kept; empty: none
  } cases[] = {
      {"start of image whose FF was lost", "\x00\xD8"s + Jpeg().substr(2), Jpeg()},
      {"intact", Jpeg(), Jpeg()},
      // The lost-FF pattern inside the block is image data: left alone.
      {"pattern inside", "ab"s + Jpeg() + "\x00\xD8\xFF\xDB"s, Jpeg() + "\x00\xD8\xFF\xDB"s},
      {"no start of image", std::string(200, 'x'), ""},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SonyImage x("SONY DSC \x00\x00\x00"s + std::string(30, '\0') + c.Block);
    EXPECT_EQ(x.Preview(c.Block, 42), "Binary data " + std::to_string(c.Block.size()) + " bytes");
    EXPECT_EQ(x.Info().sMakernoteThumb, c.Want);
    if (c.Want.empty()) continue;
    EXPECT_EQ(x.Info().MakernoteThumbStart, 0);
    EXPECT_EQ(x.Info().MakernoteThumbLength, static_cast<int32_t>(c.Want.size()));
    EXPECT_EQ(x.Info().MakernoteThumbOffset, 100 + 42 + (c.Block[0] == 'a' ? 2 : 0));
    EXPECT_EQ(ExtractMakernoteThumbnail(x.Img, 1), Jpeg());
    EXPECT_EQ(x.Img.sErrorText.find("Thumb missing"), std::string::npos) << x.Img.sErrorText;
  }
}

TEST(SonyPreview, IsNeverTakenFromPastTheMakernote) {
  // A block that runs past the makernote's end: only what it holds counts.
  SonyImage x("SONY DSC \x00\x00\x00"s + std::string(40, '\0') + "\xFF\xD8\xFF\xDB"s + "abc");
  const std::string raw = "\xFF\xD8\xFF\xDB"s + "abc" + Jpeg().substr(7);
  EXPECT_EQ(x.Preview(raw, 52), "Binary data " + std::to_string(raw.size()) + " bytes");
  EXPECT_EQ(x.Info().sMakernoteThumb, "\xFF\xD8\xFF\xDB"s + "abc");
  // A position outside the makernote gives no preview at all.
  for (int32_t pos : {-5, 59, 1 << 30}) {
    SonyImage y("SONY DSC \x00\x00\x00"s + Jpeg());
    y.Preview(raw, pos);
    EXPECT_EQ(y.Info().sMakernoteThumb, "");
  }
}

TEST_F(SonyMakernote, PreviewEntryOfTheWalkRecordsThePreview) {
  Camera("SONY", "DSC-R1");
  const std::string block = "\x00\xD8"s + Jpeg().substr(2);
  PlaceSony1({{0x2001, 7, static_cast<uint32_t>(block.size()), Le32(Offset(1, 0))}}, block);
  ASSERT_TRUE(RunMakernoteJob(*Info));
  const tTagEntry* preview = Item(0x2001, TagNone);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Decoded(), "Binary data 156 bytes");
  EXPECT_EQ(Info->sMakernoteThumb, Jpeg());
  EXPECT_EQ(Info->MakernoteThumbOffset, Offset(1, 0));
}

TEST_F(SonyMakernote, Sony6ThumbnailIsTakenOnceOffsetAndLengthAreKnown) {
  tRoutineContext ctx{Img.get(), Info.get(), Info.get()};
  Place("SEMC MS\x00\x00\x00\x00\x00"s + "MM\x00\x2A"s + Be32(8) + std::string(200, 'm'));
  Info->MakernoteHeaderLength = 20;
  auto call = [&](const std::string& aValue, uint16_t aTag) {
    std::string result = "<unset>";
    TranslateSonyThumbnail(ctx, aValue, "", 0, aTag, ftLong, result);
    return result;
  };
  // The length entry first: nothing is taken until the offset is known.
  EXPECT_EQ(call("150", 0x0202), "Binary data 150 bytes");
  EXPECT_TRUE(Info->sMakernoteThumb.empty());
  EXPECT_EQ(call("30", 0x0201), "");
  EXPECT_EQ(Info->MakernoteThumbStart, 42);
  EXPECT_EQ(Info->sMakernoteThumb, Info->sMakernote);
  EXPECT_EQ(Info->MakernoteThumbOffset, kMnOffset);
  EXPECT_THROW(call("x", 0x0201), EConvertError);
}

TEST_F(SonyMakernote, A100SettingsAreSixteenBitItemsWhateverTheFieldType) {
  Camera("SONY", "DSLR-A100");
  Place(std::string(64, '\0'));
  Info->sMakernoteType = "Sony-1";
  tRoutineContext ctx{Img.get(), Info.get(), Info.get()};
  const std::string raw = Le16(0x0001) + Le16(400) + Le16(0);
  for (FieldTypeCode type : {ftLong, ftByte, ftUndefined}) {
    Info->Tags.clear();
    std::string result;
    DecodeSonyA100CameraSettings({.Ctx = ctx, .Name = "x", .Value = "", .Raw = raw,
                                  .Pos = kMnOffset, .Tag = 0x0114, .TypeCode = type},
                                 result);
    EXPECT_EQ(Item(0x0114, 0x0000)->Decoded(), "Aperture Priority");
    EXPECT_EQ(Item(0x0114, 0x0001)->Decoded(), "1.00 EV");
    EXPECT_NE(Item(0x0114, 0x0002), nullptr);
    EXPECT_EQ(Item(0x0114, 0x0003), nullptr);
  }
}

TEST(SonyCorpus, FilesReadWhole) {
  QL_SKIP_WITHOUT_CORPUS("camera/t_Sony.jpg");
  // The other Sony files of the corpus carry no makernote.
  makercorpus::ReadEach({"camera/t_Sony.jpg"}, [](const tImageInfo& aInfo) {
    makercorpus::MakernoteReadsClean(aInfo);
    EXPECT_EQ(aInfo.sMakernoteType, "Sony-1");
    for (const tTagEntry& e : aInfo.Tags) {
      if (e.SectionCode == scMakernote && e.SubTag == TagNone) {
        EXPECT_GE(FindTagIndex(e.Tag, TagTable_Sony_1), 0) << e.sKey;
      }
    }
  });
}

}  // namespace
