/*
 * Feeds hand-made values and bytes to the Olympus decoding routines and compares the text they
 * return, the offsets and previews they leave in the image info, and the exceptions they raise.
 * Routines that need only a value are called without an image; the others share the Info of an
 * OlympusImage, where one call leaves state that the next one reads. Calls on one image therefore
 * depend on their order, and the tests build a new image wherever a case needs a clean start. One
 * test reads real camera files and checks report lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_tags.h"
#include "makers/mOlympus_f.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "valproc_call.h"
#include "maker_corpus.h"

namespace {
class OlympusRoutines : public CleanOptionsTest {};

// An EXIF object whose segment holds aSegment, as an APP1 segment would.
struct OlympusImage {
  // The order of these members matters: Info takes the address of Img, and Ctx takes the addresses
  // of both. As they point at each other, a copied object would still refer to the first one.
  tImgData Img;
  tImageInfo Info{&Img};
  tRoutineContext Ctx{&Img, &Info, &Info};

  OlympusImage(const char* aMake, const char* aModel) {
    Info.sMake = aMake;
    Info.sModel = aModel;
    // TIFF-relative offsets count from byte 8 of the segment, so offset 10 names byte 18 of
    // sSectionData.
    Info.TiffOffset = 8;
  }
  // The routine takes the raw bytes and position before the tag, while here they come last so that
  // most calls can leave them out. A routine that writes nothing gives back an empty text.
  std::string Call(tTransProc aProc, const std::string& aValue, uint16_t aTag,
                   const std::string& aRaw = "", int32_t aPos = 0) {
    std::string result;
    aProc(Ctx, aValue, aRaw, aPos, aTag, 0, result);
    return result;
  }
};
}  // namespace

TEST_F(OlympusRoutines, SpecModeNamesModeSequenceAndDirection) {
  struct tCase {
    const char* Value;
    const char* Want;
  } cases[] = {
      {"", "???"},
      {"0", "Normal ???"},
      {"2, 2, 0", "Fast, 2nd in a sequence, Non-panoramic"},
      {"3, 1, 1", "Panorama, 1st in a sequnce, Left to right"},
      {"0, 768, 256", "Normal, 3rd in a sequence, Left to right"},
      {"0, 12, 4", "Normal, 12th in sequence, Top to bottom"},
      {"1, 0, 2", "Unknown, No sequence number, Right to left"},
  };
  for (const tCase& c : cases)
    EXPECT_EQ(CallValueRoutine(TranslateOlympusSpecMode, c.Value), c.Want) << c.Value;
  // A sequence number that is no number is a conversion error for the walker.
  EXPECT_THROW(CallValueRoutine(TranslateOlympusSpecMode, "0, x, 0"), EConvertError);
}

TEST_F(OlympusRoutines, ThumbnailImageBecomesTheImageThumbnailOnce) {
  OlympusImage x("OLYMPUS OPTICAL CO.,LTD", "C960Z,D460Z");
  x.Info.MakernoteOffset = 500;
  const std::string raw = std::string("\xFF\xD8\xFF\xE0", 4) + "thumbnail bytes and more";
  // The returned text is a preview of the first 16 bytes, with the four unprintable ones as dots.
  // The stored offset is the makernote's 500 plus the value's position 40.
  EXPECT_EQ(x.Call(TranslateOlympusThumbnailImage, "", 0x0100, raw, 40),
            "....thumbnail by");
  EXPECT_EQ(x.Info.Ifd1ThumbOffset, 540);
  EXPECT_EQ(x.Info.Ifd1ThumbLength, static_cast<int32_t>(raw.size()));
  EXPECT_EQ(x.Info.Ifd1Compression, 6);
  // An IFD1 thumbnail already found is kept.
  x.Call(TranslateOlympusThumbnailImage, "", 0x0100, raw, 80);
  // A second store would have given 500 + 80 = 580.
  EXPECT_EQ(x.Info.Ifd1ThumbOffset, 540);
}

TEST_F(OlympusRoutines, PreviewIsCutWhenAllThreeEntriesAreKnown) {
  // 4 + 60 = 64 bytes, the length that the 0x1037 entry reports below.
  const std::string jpeg = std::string("\xFF\xD8\xFF\xDB", 4) + std::string(60, 'j');
  // Entries in the orders a makernote may hold them: the preview is cut on the last.
  struct tCase {
    uint16_t First, Second, Third;
  } orders[] = {{0x1035, 0x1036, 0x1037}, {0x1037, 0x1035, 0x1036}, {0x1036, 0x1037, 0x1035}};
  for (const tCase& o : orders) {
    OlympusImage x("OLYMPUS OPTICAL CO.,LTD", "C960Z,D460Z");
    // With a header of 8 the stored 100 needs no shift; adding the TIFF offset 8 leads to byte
    // 108, just behind the 'h' bytes. The different filler letters make a cut at a wrong place or
    // of a wrong length visible.
    x.Info.MakernoteHeaderLength = 8;
    x.Info.MakernoteOffset = 20;
    x.Info.sMakernote = std::string(200, 'm');
    x.Info.sSectionData = std::string(8 + 100, 'h') + jpeg + std::string(10, 't');
    // 0x1035 says that a preview exists, 0x1036 gives its start and 0x1037 its length.
    auto value = [](uint16_t aTag) { return aTag == 0x1035 ? "Yes" : aTag == 0x1036 ? "100" : "64"; };
    for (uint16_t tag : {o.First, o.Second}) {
      x.Call(TranslateOlympusPreviewImage, value(tag), tag);
      EXPECT_TRUE(x.Info.sMakernoteThumb.empty()) << tag;
    }
    x.Call(TranslateOlympusPreviewImage, value(o.Third), o.Third);
    EXPECT_EQ(x.Info.sMakernoteThumb, jpeg) << o.First;
    EXPECT_EQ(x.Info.MakernoteThumbStart, 0);
    // Without a new "Yes" later entries cut nothing more.
    x.Info.sMakernoteThumb.clear();
    // The cut uses up the "Yes", so a length arriving later is only shown as text, even though a
    // start was seen before.
    EXPECT_EQ(x.Call(TranslateOlympusPreviewImage, "32", 0x1037), "Binary data 32 bytes");
    EXPECT_TRUE(x.Info.sMakernoteThumb.empty());
  }
}

// The base result is the value plus the header length beyond 8: 1000 + 12 - 8 = 1004. For the
// listed models of the one make the makernote offset less 4 is added, giving 1300. Blanks after
// make or model don't hinder the match, but both have to fit.
TEST_F(OlympusRoutines, PreviewOffsetOfTheCameraSettingsDependsOnTheModel) {
  struct tCase {
    const char* Make;
    const char* Model;
    int32_t Want;
  } cases[] = {
      {"OLYMPUS IMAGING CORP.  ", "E-510 ", 1000 + 12 - 8 + 300 - 4},
      {"OLYMPUS IMAGING CORP.", "u550WP,S550WP", 1000 + 12 - 8 + 300 - 4},
      {"OLYMPUS IMAGING CORP.", "E-500", 1004},
      {"OLYMPUS CORPORATION", "E-510", 1004},
  };
  for (const tCase& c : cases) {
    OlympusImage x(c.Make, c.Model);
    x.Info.MakernoteHeaderLength = 12;
    x.Info.MakernoteOffset = 300;
    EXPECT_EQ(x.Call(TranslateOlympusPreviewImage, "1000", 0x0101), "");
    EXPECT_EQ(x.Info.MakernoteThumbOffset, c.Want) << c.Model;
  }
  OlympusImage x("OLYMPUS IMAGING CORP.", "E-510");
  x.Info.MakernoteHeaderLength = 12;
  EXPECT_EQ(x.Call(TranslateOlympusPreviewImage, "1", 0x0100), "1");
  EXPECT_THROW(x.Call(TranslateOlympusPreviewImage, "far", 0x0101), EConvertError);
  // The text itself still converts, being the largest 32-bit value; adding 12 - 8 is what
  // overflows.
  EXPECT_THROW(x.Call(TranslateOlympusPreviewImage, "2147483647", 0x1036), EIntOverflow);
}

TEST_F(OlympusRoutines, PreviewStartIsRepairedAndBoundedByTheData) {
  // The explicit lengths keep the leading zero byte in the string. The literals are split before
  // "abc" because those letters are hex digits and would otherwise be read as part of the \xDB
  // escape.
  struct tCase {
    std::string Bytes, Want;
  } cases[] = {
      {std::string("\x00\xD8\xFF\xDB" "abc", 7), std::string("\xFF\xD8\xFF\xDB" "abc", 7)},
      {std::string("\xD8\xFF\xDB" "abc", 6), std::string("\xD8\xFF\xDB" "abc", 6)},
      {"plain", "plain"},
  };
  // Not const, as the repair changes the string in place. Only a wrong first byte is replaced; a
  // start that lacks the byte altogether stays as it is.
  for (tCase& c : cases) {
    RepairPreviewStart(c.Bytes);
    EXPECT_EQ(c.Bytes, c.Want);
  }
  // A preview that would run past the segment and has no file behind it is empty.
  OlympusImage x("OLYMPUS OPTICAL CO.,LTD", "C960Z,D460Z");
  x.Info.sSectionData = std::string(40, 'h');
  EXPECT_EQ(ReadTiffRelativeBytes(x.Ctx, 10, 1000), "");
  EXPECT_EQ(ReadTiffRelativeBytes(x.Ctx, 10, 4), "hhhh");
  // Offset -1 would be byte 7 of the segment, which exists, but offsets before the TIFF start are
  // refused.
  EXPECT_EQ(ReadTiffRelativeBytes(x.Ctx, -1, 4), "");
}

TEST_F(OlympusRoutines, HostileSubDirectoryGivesAnErrorAndNoRead) {
  OlympusImage x("OLYMPUS IMAGING CORP.", "E-510");
  x.Info.sMakernoteType = "Olympus-1";
  x.Info.sSectionData = std::string(64, '\0');
  // An entry count far beyond the bytes, and a directory of no bytes at all.
  for (const std::string& raw : {std::string("\xFF\xFF\x01\x00", 4), std::string()}) {
    std::string result;
    CallSubRecordRoutine(DecodeOlympusEquipmentSubIfd, x.Ctx,
                         {.Name = "0x2010", .Raw = raw, .Pos = 20, .Tag = 0x2010,
                          .TypeCode = ftUndefined},
                         result);
    // The walk stops at the end of its bytes: a few lines, not 65535 entries.
    EXPECT_LT(result.size(), 4000u);
  }
  // The make of another decoder's focus information is left alone.
  OlympusImage t("TRAVELER", "SX");
  // Preset so that a routine which clears or appends to the result is noticed.
  std::string result = "kept";
  CallSubRecordRoutine(DecodeOlympusFocusInfoSubIfd, t.Ctx, {.Raw = "\x01\x00", .Tag = 0x2050},
                       result);
  EXPECT_EQ(result, "kept");
}

TEST_F(OlympusRoutines, CorpusFilesAreReadWithTheirMakernoteEntriesNamed) {
  struct tCase {
    const char* File;
    // Each row has to fill all three slots, since all three are passed on as texts to look for.
    const char* Lines[3];
  } cases[] = {
      {"exif-org_olympus-c960.jpg",
       {"Qualility                    :        2=HQ - High Quality",
        "Focal Plane Diagonal         :  664/100=6.64 mm", "Camera ID                    : OLYMPUS DIGITAL CAMERA"}},
      {"t_OlympusE1.jpg",
       {"Mode                         :  2, 2, 0=Fast, 2nd in a sequence, Non-panoramic",
        "Sharpness                    :        1=Hard", "Olympus-0x2010 Dump          :       21=Directory 21 entries"}},
  };
  for (const tCase& c : cases)
    makercorpus::ExpectMakernoteLines(c.File, {c.Lines[0], c.Lines[1], c.Lines[2]});
}

TEST_F(OlympusRoutines, SubDirectoryValueRoutines) {
  struct tCase {
    tTransProc Proc;
    const char* Value;
    const char* Want;
  } cases[] = {
      {TranslateOlympusLensInfo, "0, 0, 21, 0", "Olympus Zuiko Digital ED 7-14mm F4.0"},
      {TranslateOlympusLensInfo, "0, 0, 1, 16, 0, 0", "Olympus Zuiko Digital ED 14-42mm F3.5-5.6      "},
      {TranslateOlympusLensInfo, "0, 0, 99, 0", "0 0 99 0"},
      {TranslateOlympusLensInfo, "0, 0", "0 0  "},
      {TranslateOlympusSequence, "1, 12, 0", "Sequential shooting, 12th in sequence, Single-frame"},
      {TranslateOlympusSequence, "0, 1", "Single-frame, 1st in a sequnce"},
      {TranslateOlympusSequence, "", " ???,  ???"},
      {TranslateOlympusPanoramaMode, "2, 3", "Right to left, Shot 3"},
      {TranslateOlympusPanoramaMode, "0", "Off,  ???"},
      {TranslateOlympusFocusMode, "10", "Manual Focus"},
      {TranslateOlympusFocusMode, "0, 1", "Single AF,  S-AF"},
      {TranslateOlympusAfPoint, "70", "Center, horizontal, All Target"},
      {TranslateOlympusAfPoint, "130", "Top-center, horizontal, Dynamic Single Target"},
      {TranslateOlympusAsShotExpoTime, "256, 512", "0.5000 sec-0.2500 sec"},
      {TranslateOlympusAsShotIso, "512", "32"},
      {TranslateOlympusAsShotAperture, "1024", "4.0 F"},
  };
  for (const tCase& c : cases) EXPECT_EQ(CallValueRoutine(c.Proc, c.Value), c.Want) << c.Value;
  EXPECT_THROW(CallValueRoutine(TranslateOlympusAfPoint, "centre"), EConvertError);
}
