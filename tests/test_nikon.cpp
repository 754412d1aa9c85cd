// Nikon makernote: the value routines, the records, the preview IFD and the
// corpus files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/e_options.h"
#include "maker_corpus.h"
#include "makernote_fixture.h"
#include "makernotes/e_makernote_job.h"
#include "makers/mNikon.h"
#include "reader/e_imgdata.h"

using namespace mntest;
using namespace std::string_literals;

namespace {

// One call of a value routine and the text it has to give. Value is handed over both as the plain
// and as the raw text, and Tag can be left out for routines that do not need it.
struct tValueCase {
  tTransProc Proc;
  std::string Value;
  std::string Expected;
  uint16_t Tag = 0;
};

// Some of the sums: "-6, 1, 6, 0" is -6 * 1 / 6 = -1.00. Picture control levels are stored with
// 128 added, so 130 is 2 and 125 is -3, while 0, 128 and 255 have words of their own. In the ISO
// code twelve steps double the speed, from 60 for 100 to 72 for 200.
TEST(NikonValues, TranslateAsTheirRowsSay) {
  const std::vector<tValueCase> cases = {
      {TranslateNikonFractionToEv, "-6, 1, 6, 0", "-1.00 EV"},
      {TranslateNikonFractionToEv, "0, 0, 0, 0", "n/a"},
      {TranslateNikonFractionToEv, "0, 1, 6, 0", "0.00 EV"},
      {TranslateNikonFractionToEv, "", "???"},
      {TranslateNikonFractionToEv, "5, 1, 0, 0", "n/a"},  // a zero divisor from the file
      {TranslateNikonColorMode, "MODE2   ", "Mode 2 (Adobe RGB)"},
      {TranslateNikonColorMode, "MODE1", "Mode 1 (sRGB)"},
      {TranslateNikonColorMode, "MODE3", "Mode 3 (sRGB): higher saturation"},
      {TranslateNikonColorMode, "COLOR", "COLOR"},
      {TranslateNikonVersion, "\x00\x02\x01\x00"s, "0210"},
      {TranslateNikonVersion, "0210", "0210"},
      {TranslateNikonLensInfo, "180/10, 700/10, 35/10, 45/10", "18.0-70.0(mm)  F3.5-F4.5"},
      {TranslateNikonPictureControlLevel, "", "???"},
      {TranslateNikonPictureControlLevel, "255", "n/a"},
      {TranslateNikonPictureControlLevel, "128", "Normal/None"},
      {TranslateNikonPictureControlLevel, "0", "Auto"},
      {TranslateNikonPictureControlLevel, "130", "2"},
      {TranslateNikonPictureControlLevel, "125", "-3"},
      {TranslateNikonIsoCode, "60", "100"},
      {TranslateNikonIsoCode, "72", "200"},
      {TranslateNikonCaptureOffset, "", "???"},
      {TranslateNikonCaptureOffset, "0, 0, 0", "n/a"},
      {TranslateNikonCaptureOffset, "1, 2048, 160", "IFD0_Offset: 2048 (160)"},
      {TranslateNikonCaptureOffset, "2, 10, 20", "PreviewIFD_Offset: 10 (20)"},
      {TranslateNikonCaptureOffset, "3, 10, 20", "SubIFD_Offset: 10 (20)"},
      {TranslateNikonCaptureOffset, "7, 10, 20", "7=???  (20)"},
      {TranslateNikonLensData, "0100\x00\x00\x02\x42\x44\x5C\x2A\x34\x02\x00"s,
       "Nikon    AF Zoom-Nikkor 35-70mm f/3.3-4.5"},
      {TranslateNikonLensData, "0100\x00\x00\x01\x58\x50\x50\x14\x14\x02\x00"s,
       "Nikon    AF Nikkor 50mm f/1.8"},
      {TranslateNikonLensData, "0101\x17\x35\x0E\x00\x21\x48\x54\x7F\x40\x2D\x5C\x2C\x34\x84\x34"s,
       "Nikon    AF-S DX Zoom-Nikkor 18-70mm f/3.5-4.5G IF-ED"},
      // Enciphered from version 0201 on: the version and the stored bytes in hex.
      {TranslateNikonLensData, "0204\x01\x2A\xBD\x00"s, "0204 012abd00"},
      {TranslateNikonLensData, "0201\x17\x35\x0E\x00\x21\x48\x54\x7F\x40\x2D\x5C\x2C\x34\x84\x34"s,
       "0201 17350e002148547f402d5c2c348434"},
      {TranslateNikonLensData, "0100\x00\x00\x02\x42"s, "0100\x00\x00\x02\x42"s},  // too short
      // Seven characters get a "-" before the fourth and so name no version.
      {TranslateNikonLensData, "0100\x00\x00\x02"s, "010-0..."},
  };
  for (const tValueCase& c : cases) {
    SCOPED_TRACE(c.Value + " -> " + c.Expected);
    // A fresh context and result for each case, so no text from the case before can pass for the
    // answer. The context is left as constructed: these routines work from the value alone.
    tRoutineContext ctx;
    std::string result;
    c.Proc(ctx, c.Value, c.Value, 0, c.Tag, 0, result);
    EXPECT_EQ(result, c.Expected);
  }
}

TEST(NikonValues, BadNumbersRaiseForTheWalkerToReport) {
  tRoutineContext ctx;
  std::string result;
  EXPECT_ANY_THROW(TranslateNikonFractionToEv(ctx, "1, x", "", 0, 0, 0, result));
  EXPECT_ANY_THROW(TranslateNikonFractionToEv(ctx, "1, 2", "", 0, 0, 0, result));
  EXPECT_ANY_THROW(TranslateNikonIsoCode(ctx, "abc", "", 0, 0, 0, result));
}

TEST(NikonValues, LensIdentifiersAreFoundWhateverTheirLetterCase) {
  // The seven identifier bytes of the first lens record above, 02 42 44 5C 2A 34 02, written as
  // lower-case hex.
  const tNikonLens* lens = FindNikonLens("0242445c2a3402");
  ASSERT_NE(lens, nullptr);
  EXPECT_STREQ(lens->Name, "AF Zoom-Nikkor 35-70mm f/3.3-4.5");
  // An unknown identifier gives null, so callers have to check before they read the name.
  EXPECT_EQ(FindNikonLens("FFFFFFFFFFFFFF"), nullptr);
}

// A Nikon-3 makernote: "Nikon" header, then an inner TIFF header at
// makernote byte 10 from which every stored offset counts.
class NikonMakernote : public MakernoteFixture {
 protected:
  // The first string is exactly 10 bytes, which puts the inner TIFF header at byte 10. Its
  // directory begins 8 bytes further on, so the tail starts at inner offset 8 + 2 + 12 * fields +
  // 4. Offsets stored in aFields have to be worked out from that, and adding a field moves them
  // all by 12.
  std::string Note(const std::vector<tIfdField>& aFields, const std::string& aTail) {
    return "Nikon\x00\x02\x10\x00\x00"s + "II*\x00"s + Le32(8) + Ifd(aFields, 0, aTail);
  }
  // Names the absent key in the returned text, so a failed comparison says which entry was not
  // listed and no null pointer is read.
  std::string Decoded(const std::string& aKey) const {
    const tTagEntry* e = Find(aKey);
    return e == nullptr ? "<missing " + aKey + ">" : e->Decoded();
  }
};

TEST_F(NikonMakernote, TypeThreeWalksItsInnerTiffHeaderAndTakesThePreview) {
  Camera("NIKON CORPORATION", "NIKON D70");
  // Layout (offsets from the inner TIFF header): IFD at 8 with 4 entries ->
  // 8 + 2 + 48 + 4 = 62: the preview IFD (2 entries, 30 bytes) at 62, the
  // preview itself at 92.
  const std::string jpeg = "\xFF\xD8\xFF\xDB"s + std::string(150, 'j') + "\xFF\xD9"s;
  // The two entries give the offset and the length of the preview. The offset counts from the
  // inner TIFF header, like those in the main directory.
  const std::string previewIfd =
      Ifd({{0x0201, 4, 1, Le32(92)}, {0x0202, 4, 1, Le32(static_cast<uint32_t>(jpeg.size()))}},
          0);
  const std::string lens = "0100\x00\x00\x02\x42\x44\x5C\x2A\x34\x02\x00"s;
  std::string tail = previewIfd;  // at 62
  // Checks the layout before it is used: 2 + 2 * 12 + 4 = 30 bytes from 62 on, so the preview
  // really begins at the 92 written into the directory.
  ASSERT_EQ(62 + tail.size(), 92u);
  tail += jpeg;
  // 62 + 30 + 156 = 248. The lens record has 14 bytes, too many for the four-byte value field, so
  // its entry stores this offset, whereas the version and the program shift stand in their fields
  // directly.
  const uint32_t lensAt = static_cast<uint32_t>(62 + tail.size());
  tail += lens;
  const std::string note =
      Note({{0x0001, 7, 4, "\x00\x02\x01\x00"s},
            {0x000d, 7, 4, "\xFA\x01\x06\x00"s},
            {0x0011, 4, 1, Le32(62)},
            {0x0098, 7, static_cast<uint32_t>(lens.size()), Le32(lensAt)}},
           tail);
  Place(note);
  ASSERT_TRUE(RunMakernoteJob(*Info));
  EXPECT_EQ(Info->sMakernoteType, "Nikon-3");
  EXPECT_EQ(Decoded("Makernote Version"), "0210");
  EXPECT_EQ(Decoded("Program Shift"), "-1.00 EV");
  EXPECT_EQ(Decoded("Lens Data"), "Nikon    AF Zoom-Nikkor 35-70mm f/3.3-4.5");
  EXPECT_EQ(Decoded("Preview Image Length"), "Binary data 156 bytes");
  // The preview: copied from the makernote, beginning the copy.
  EXPECT_EQ(Info->MakernoteThumbStart, 0);
  EXPECT_EQ(Info->MakernoteThumbLength, 156);
  // Has to stop the test when the copy is too short, since the next line compares its beginning
  // with the whole preview.
  ASSERT_GE(Info->sMakernoteThumb.size(), jpeg.size());
  EXPECT_EQ(Info->sMakernoteThumb.substr(0, jpeg.size()), jpeg);
  // The position in the file: the makernote's own place, its 10-byte header, and the offset 92
  // inside the inner TIFF data.
  EXPECT_EQ(Info->MakernoteThumbOffset, kMnOffset + 10 + 92);
}

TEST_F(NikonMakernote, APreviewPastTheMakernoteIsNotTaken) {
  Camera("NIKON CORPORATION", "NIKON D70");
  const std::string previewIfd =
      Ifd({{0x0201, 4, 1, Le32(40)}, {0x0202, 4, 1, Le32(0x7FFFFFF0)}}, 0);
  // With one field the tail begins at 8 + 2 + 12 + 4 = 26, the offset given for the preview
  // directory. The length stored there reaches far beyond the makernote; the job still succeeds
  // and just takes no preview.
  Place(Note({{0x0011, 4, 1, Le32(26)}}, previewIfd));
  ASSERT_TRUE(RunMakernoteJob(*Info));
  EXPECT_TRUE(Info->sMakernoteThumb.empty());
}

TEST_F(NikonMakernote, RecordsAreByteKeyedInTheirOwnByteOrder) {
  Camera("NIKON CORPORATION", "NIKON D300");
  // World time (big-endian): -120 minutes, daylight saving on, M/D/Y.
  const std::string worldTime = "\xFF\x88\x01\x01"s;
  // Picture control in tag 0x00bd lists under 0x0023.
  std::string picture = "0100"s + "STANDARD"s + std::string(12, '\0') + "STANDARD"s +
                        std::string(12, '\0') + std::string(4, '\0') + "\x01\x82\x80\x00"s +
                        std::string(6, '\xFF');
  // Two fields this time: 8 + 2 + 24 + 4 = 38.
  const uint32_t pictureAt = 8 + 2 + 24 + 4;
  const std::string note = Note({{0x0024, 7, 4, worldTime},
                                 {0x00bd, 7, static_cast<uint32_t>(picture.size()),
                                  Le32(pictureAt)}},
                                picture);
  Place(note);
  ASSERT_TRUE(RunMakernoteJob(*Info));
  // FF 88 read high byte first is -120, in minutes, although the directory around it is
  // little-endian; divided by 60 it gives -2.0 hours.
  EXPECT_EQ(Decoded("Timezone"), "-2.0 hour");
  EXPECT_EQ(Decoded("Daylight Savings"), "Yes");
  EXPECT_EQ(Decoded("Date Display Format"), "M/D/Y");
  // The byte 0x82 is 130, less 128 gives 2. The two bytes after it, 0x80 and 0x00, are the normal
  // level and the automatic one checked next.
  EXPECT_EQ(Decoded("Picture Control Quick Adjust"), "2");
  EXPECT_EQ(Decoded("Sharpness"), "Normal/None");
  EXPECT_EQ(Decoded("Contrast"), "Auto");
  const tTagEntry* version = Find("Picture Control Version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->Tag, 0x0023);
}

TEST_F(NikonMakernote, AShortRecordGivesTheItemsItHolds) {
  Camera("NIKON CORPORATION", "NIKON D300");
  // 0x48 is 72, the code for ISO 200. The record ends there, so the items that would follow are
  // left out and not listed with made-up values.
  Place(Note({{0x0025, 7, 1, "\x48"s}}, ""));  // ISO info of one byte
  ASSERT_TRUE(RunMakernoteJob(*Info));
  EXPECT_EQ(Decoded("ISO"), "200");
  EXPECT_EQ(Find("ISO Expansion"), nullptr);
}

// The corpus files of the maker read whole: a makernote found, no error
// line inside it.
TEST(NikonCorpus, FilesReadWhole) {
  QL_SKIP_WITHOUT_CORPUS("camera/t_Nikon.jpg");
  makercorpus::ReadEach({"camera/t_Nikon.jpg", "camera/t_NikonD70.jpg", "camera/t_NikonD2Hs.jpg",
                         "camera/DSCN0010.jpg", "camera/exif-org_nikon-e950.jpg", "tiff/Nikon.nef"},
                        makercorpus::MakernoteReadsClean);
}

}  // namespace
