/*
 * Pins the text that the exposure value routines produce and, for the table rows, the error line
 * they add. Table rows go through CheckCases, which passes the value text alone; the bit routines
 * also need raw bytes, whose count sets the width. Routines that depend on the camera run on a
 * CameraCase, whose image object carries the model, the byte order and earlier results. Call order
 * matters for the makernote preview: one call stores the offset in the image object, and a later
 * call with the length fetches the bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_options.h"
#include "core/e_tags.h"
#include "fixtures/temp_dir.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_valprocs.h"
#include "valproc_call.h"

namespace {
class ExposureRoutines : public CleanOptionsTest {};

struct Case {
  const char* value;
  const char* want;
  const char* error;  // the error line the call adds, "" for none
};

// FallbackErrorText gathers lines across calls, so it is emptied before each row; otherwise the
// exact comparison would also see errors of earlier rows. An empty error field therefore demands
// that the call adds no line at all.
void CheckCases(tTransProc aProc, std::initializer_list<Case> aCases) {
  for (const Case& c : aCases) {
    FallbackErrorText.clear();
    EXPECT_EQ(CallValueRoutine(aProc, c.value), c.want) << c.value;
    const std::string error = *c.error ? std::string(c.error) + "\r\n" : "";
    EXPECT_EQ(FallbackErrorText, error) << c.value;
  }
}
}  // namespace

TEST_F(ExposureRoutines, ApexAperture) {
  // The f-number is 2 to the power of half the value: 5 gives 2 ^ 2.5 = 5.66, shown as 5.7. 1024
  // and 2047.96875 give n/a without an error line although they exceed 31, while 1/0 and an empty
  // text are reported under that limit.
  CheckCases(TranslateApexAperture,
             {{"3", "2.8", ""},
              {"5/1", "5.7", ""},
              {"-1", "0.7", ""},
              {"1024", "n/a", ""},
              {"2047.96875", "n/a", ""},
              {"32", "# Erronous value", "# Erronous value: Value>31 [32]"},
              {"1/0", "# Erronous value", "# Erronous value: Value>31 [1/0]"},
              {"", "# Erronous value", "# Erronous value: Value>31 []"}});
}

TEST_F(ExposureRoutines, ExpoTimeFraction) {
  // Short times snap to a nominal denominator, with the exact one in brackets. Around 800 the step
  // is 25, so the border lies at 812.5: 1/812 goes to 1/800 and 1/813 to 1/825. Text that is no
  // number is refused under the same lower limit as 0/1.
  CheckCases(TranslateExpoTimeFraction,
             {{"1/250", "1/250 sec [1/250.00]", ""},
              {"1/248", "1/250 sec [1/248.00]", ""},
              {"1/64", "1/65 sec [1/64.00]", ""},
              {"1/66", "1/65 sec [1/66.00]", ""},
              {"1/800", "1/800 sec [1/800.00]", ""},
              {"1/812", "1/800 sec [1/812.00]", ""},
              {"1/813", "1/825 sec [1/813.00]", ""},
              {"1/750", "1/750 sec [1/750.00]", ""},
              {"1/8", "1/8 sec [1/8.00]", ""},
              {"1/2", "0.50 sec [0.50]", ""},
              {"13/1", "10 sec", ""},
              {"15/1", "15 sec", ""},
              {"17/1", "20 sec", ""},
              {"25/10", "2.5 sec [2.50]", ""},
              {"65535/1", "65535 sec", ""},
              {"0/1", "# Erronous data", "# Erronous value: Value<1e-10 [0/1]"},
              {"-1/60", "# Erronous data", "# Erronous value: Value<1e-10 [-1/60]"},
              {"abc", "# Erronous data", "# Erronous value: Value<1e-10 [abc]"},
              {"70000/1", "Error: Expotime > 65535", "Error: Expotime > 65535"}});
}

TEST_F(ExposureRoutines, Flash) {
  // The value is a sum of bits: 89 is 64 + 16 + 8 + 1, giving red-eye reduction (64), auto (16 +
  // 8) and fired (1). 8 and 16 must be read together, as 8 alone means forced and 16 alone
  // suppressed. Likewise 2 needs 4 beside it; without it, as in 3, the return state is unknown.
  CheckCases(TranslateFlash, {{"0", "Off", ""},
                              {"16", "Off, Surpressed", ""},
                              {"25", "Fired, Auto", ""},
                              {"89", "Fired, Auto, Red-eye Reduction", ""},
                              {"7", "Fired, Strobe Return", ""},
                              {"3", "Fired, UNKNOWN", ""},
                              {"9", "Fired, Forced", ""},
                              {"32", "Off, No Flash Function", ""},
                              {"1, 0", "Unknown (1, 0)", ""}});
  // A list such as "1, 0" is shown as unknown, but text that is no number throws.
  EXPECT_THROW(CallValueRoutine(TranslateFlash, "x"), EConvertError);
}

TEST_F(ExposureRoutines, EvSteps) {
  CheckCases(TranslateEvSteps, {{"0", "+0 EV", ""},
                                {"12", "+ 1/3 EV", ""},
                                {"16", "+ 1/2 EV", ""},
                                {"44", "+1 1/3 EV", ""},
                                {"64", "+2 EV", ""},
                                {"-32", "-1 EV", ""},
                                {"65516", "- 2/3 EV", ""},
                                {"65512", "- 3/4 EV", ""},
                                {"2", "+0 ??? EV (2/32)", ""},
                                {"30", "+1 ??? EV (30/32)", ""},
                                {"32768", "-1024 EV", ""},
                                {"abc", "+0 EV", ""}});
}

TEST_F(ExposureRoutines, IsoAndStopCodes) {
  // Eight steps double the speed and 72 stands for 100, so 80 gives 200. The lowest 32-bit number
  // gives 0 and no error.
  CheckCases(TranslateIsoCode, {{"72", "100", ""},
                                {"80", "200", ""},
                                {"0", " 0", ""},
                                {"-2147483648", " 0", ""},
                                {"301", "# Erronous value", "# Erronous value: Value>300 [301]"},
                                {"x", "# Erronous value", "# Erronous value: Value>300 [x]"}});
  // The results follow 2 ^ ((value - 8) / 16): 56 gives 2 ^ 3 = 8.0 and 0 gives 2 ^ -0.5 = 0.71.
  CheckCases(TranslateStopCodeA, {{"8", "1.00", ""},
                                  {"56", "8.0", ""},
                                  {"104", "64", ""},
                                  {"0", "0.71", ""},
                                  {"-2147483648", "# Erronous value", ""}});
  // The results follow 125 / 2 ^ (value / 8): 40 gives 125 / 32 = 3.9, and 80 gives 125 / 1024,
  // shown as 1/8.2. As with the routine above, a far negative value yields the error text but adds
  // no error line.
  CheckCases(TranslateStopCodeB, {{"40", "3.9", ""},
                                  {"80", "1/8.2", ""},
                                  {"56", "0.98", ""},
                                  {"0", "125", ""},
                                  {"96", "1/32.8", ""},
                                  {"112", "1/131", ""},
                                  {"-300000", "# Erronous value", ""}});
  // The results follow 2 ^ ((56 - value) / 8): 24 gives 2 ^ 4 = 16 and 72 gives 2 ^ -2, shown as
  // 1/4.0.
  CheckCases(TranslateStopCodeC, {{"24", "16", ""},
                                  {"40", "4.0", ""},
                                  {"56", "1.00", ""},
                                  {"72", "1/4.0", ""},
                                  {"88", "1/16", ""}});
}

TEST_F(ExposureRoutines, FixedPointNumbers) {
  // The number is divided by 256 and a unit behind it is kept. 2550 and 2551 sit on either side of
  // the border where the decimal is dropped: 9.961 is shown as 10.0, 9.965 as 10.
  CheckCases(TranslateFixed8, {{"0", "0.000", ""},
                               {"10", "0.039", ""},
                               {"128", "0.50", ""},
                               {"640 mm", "2.5 mm", ""},
                               {"6400 mm", "25 mm", ""},
                               {"25600", "100", ""},
                               {"2550", "10.0", ""},
                               {"2551", "10", ""},
                               {"-256", "-1", ""}});
  CheckCases(TranslateThousandths, {{"5", "0.005", ""},
                                    {"250", "0.25", ""},
                                    {"1500 m", "1.5 m", ""},
                                    {"12345", "12", ""},
                                    {"-1000", "-1", ""}});
  EXPECT_THROW(CallValueRoutine(TranslateFixed8, "inf"), EConvertError);
  // A unit may follow the number, but not even a blank may stand before it.
  EXPECT_THROW(CallValueRoutine(TranslateThousandths, " 12"), EConvertError);
}

TEST_F(ExposureRoutines, AfPointBitFlags) {
  using std::string;
  // The first byte picks the point named before the brackets, and later bytes are flags for the
  // list inside. In the second byte 0x04 is A1; 0x05 sets one more bit that has no name, which
  // leaves the comma in "(,A1)". Seven bytes are too few and give Unknown.
  const struct {
    // Built with an explicit length, since the bytes contain zeros that would otherwise end the
    // text.
    string raw;
    const char* want;
  } cases[] = {
      {string("\xFF\0\0\0\0\0\0\0", 8), "Auto ()"},
      {string("\x04\x04\0\0\0\0\0\0", 8), "A1 (A1)"},
      {string("\x40\x05\0\0\0\0\0\0", 8), "C1 (,A1)"},
      {string("\x21\0\0\x0C\0\0\0\0", 8), "B1 (B8,B9)"},
      {string("\x90\0\0\0\0\0\0\x80", 8), "E7 ()"},
      {string("\x05\0\0\0\0\0\0\0", 8), "Unknown (0x05) ()"},
      {string("\x04\0\0\0\0\0\0", 7), "Unknown"},
      {string(), "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(CallValueRoutine(TranslateBitFlags, "", c.raw), c.want);
}

TEST_F(ExposureRoutines, BitStringsAndBitLists) {
  // These strings only supply the width. The digits come from the value text: 165 is shown in full
  // although the raw byte is 1.
  const std::string one(1, '\x01'), two(2, '\x01'), nine(9, '\x01');
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "165", one, ftByte), "0b1010-0101");
  // The first number is the lowest byte, so the bits of 2 are printed before those of 1.
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "1, 2", two, ftByte), "0b0000-0010-0000-0001");
  // A single number fills the whole width: 300 is 0x012C, spread over two bytes.
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "300", two, ftByte), "0b0000-0001-0010-1100");
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "5", two, ftShort), "0b0000-0000-0000-0101");
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "5", "", ftByte), "Unknown");
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "5", nine, ftByte), "Unknown");
  // Lists start at the lowest bit, the reverse of the bit string: 9 = 8 + 1 sets the first and
  // fourth places.
  EXPECT_EQ(CallValueRoutine(TranslateBitList, "9", one, ftByte), "1, 0, 0, 1, 0, 0, 0, 0");
  EXPECT_EQ(CallValueRoutine(TranslateBitList, "1, 2", two, ftByte),
            "1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0");
  // A field type of 200 still yields eight places for one raw byte.
  EXPECT_EQ(CallValueRoutine(TranslateBitList, "1", one, 200), "1, 0, 0, 0, 0, 0, 0, 0");
  EXPECT_EQ(CallValueRoutine(TranslateBitList, "1", nine, ftByte), "Unknown");
  EXPECT_THROW(CallValueRoutine(TranslateBitList, "1, x", two, ftByte), EConvertError);
}

namespace {
// An EXIF object of a camera, with the results a makernote walk left in it.
struct CameraCase {
  tImageInfo Info{nullptr};
  // Both pointers lead to this object's own Info, so a copy would go on using the Info of its
  // source. ImgData stays null until a test sets it.
  tRoutineContext Ctx{nullptr, &Info, &Info};

  explicit CameraCase(const char* aModel, bool aBigEndian = false) {
    Info.sModel = aModel;
    Info.BigEndian = aBigEndian ? 1 : 0;
  }
  // The stored value and the shown text alike, as an untranslated item has them.
  void AddResult(const char* aName, const char* aData) {
    tTagEntry e = DefaultTagEntry();
    e.sName = aName;
    e.SetValue(aData);
    e.SetData(e.Value());
    Info.AddTag(e);
  }
  // Calls on one object share Info, so a later call sees what an earlier one stored there.
  std::string Call(tTransProc aProc, const std::string& aValue, uint16_t aTag = 0) {
    std::string result;
    aProc(Ctx, aValue, "", 0, aTag, 0, result);
    return result;
  }
};
}  // namespace

TEST_F(ExposureRoutines, LensFocalRangeFromTheCameraSettings) {
  CameraCase cam("Canon EOS 20D");
  // With no focal results stored yet, both ends of the range count as zero.
  EXPECT_EQ(cam.Call(TranslateLensFocalRange, "1"), "0.0-0.0 mm lens");
  cam.AddResult("shortfocal", "18");
  cam.AddResult("LongFocal", "55");
  EXPECT_EQ(cam.Call(TranslateLensFocalRange, "1"), "18.0-55.0 mm lens");
  // The value is the number of units per millimetre: 18 / 10 = 1.8 and 55 / 10 = 5.5. Text that is
  // no number acts as 1, while 0 gives n/a instead of a division by zero.
  EXPECT_EQ(cam.Call(TranslateLensFocalRange, "10"), "1.8-5.5 mm lens");
  EXPECT_EQ(cam.Call(TranslateLensFocalRange, "x"), "18.0-55.0 mm lens");
  EXPECT_EQ(cam.Call(TranslateLensFocalRange, "0"), "n/a");
  EXPECT_EQ(CallValueRoutine(TranslateLensFocalRange, "1"), "0.0-0.0 mm lens");
}

TEST_F(ExposureRoutines, FileNumberByModel) {
  // 2199629 is 0x21904D. Bits 10 to 19 hold the folder, 100; the low byte 0x4D followed by the top
  // digit 2 makes 0x4D2, which is file 1234.
  EXPECT_EQ(CameraCase("Canon EOS 30D").Call(TranslateFileNumber, "2199629"), "100-1234");
  // Here the folder bits hold only 40, and 64 is added to reach 104.
  EXPECT_EQ(CameraCase("Canon EOS 30D").Call(TranslateFileNumber, "2138189"), "104-1234");
  // This model packs the number differently: in 0xD71ED1, bits 6 to 15 hold 123, and the low six
  // bits, 17, give 17 * 256 + 0xD7 = 4567.
  EXPECT_EQ(CameraCase("Canon EOS 20D").Call(TranslateFileNumber, "14098129"), "123-4567");
  // Whole count, stored with its 16-bit halves high first in little-endian files.
  EXPECT_EQ(CameraCase("Canon EOS 5D", true).Call(TranslateFileNumber, "65538"), "65538");
  // 65538 is 0x00010002; with its halves exchanged it is 0x00020001, or 131073.
  EXPECT_EQ(CameraCase("Canon EOS 5D").Call(TranslateFileNumber, "65538"), "131073");
  // A low half of 0x8000 or more stays positive.
  EXPECT_EQ(CameraCase("Canon EOS 5D", true).Call(TranslateFileNumber, "49152"), "49152");
  EXPECT_EQ(CameraCase("Canon EOS 5D").Call(TranslateFileNumber, "49152"), "3221225472");
  EXPECT_EQ(CameraCase("Canon EOS 5D").Call(TranslateFileNumber, "-1"), "4294967295");
  // Other models, and models compared as whole texts
  EXPECT_EQ(CameraCase("Canon EOS 5D Mark II").Call(TranslateFileNumber, "65538"), "65538");
  // A model that does not match exactly gets its value back unparsed, so even "x" passes here,
  // whereas the exact name below throws.
  EXPECT_EQ(CameraCase("canon eos 5d").Call(TranslateFileNumber, "x"), "x");
  EXPECT_EQ(CallValueRoutine(TranslateFileNumber, "123"), "123");
  EXPECT_THROW(CameraCase("Canon EOS 5D").Call(TranslateFileNumber, "x"), EConvertError);
}

TEST_F(ExposureRoutines, BinaryDataFetchesTheMakernotePreview) {
  using std::string;
  const string jpeg = string("\xFF\xD8\xFF\xDB", 4) + string(26, 'j');
  CameraCase cam("SAMSUNG");
  cam.Info.TiffOffset = 8;
  // The preview starts at byte 28, which is TiffOffset 8 plus the offset 20 recorded below, and it
  // is 4 + 26 = 30 bytes long.
  cam.Info.sSectionData = string(28, 'h') + jpeg + string(50, 't');

  // The offset row only records the offset.
  EXPECT_EQ(cam.Call(TranslateBinaryData, "20", 0x88), "");
  EXPECT_EQ(cam.Info.MakernoteThumbOffset, 20);
  EXPECT_EQ(cam.Info.MakernoteThumbStart, 8);
  EXPECT_TRUE(cam.Info.sMakernoteThumb.empty());
  // The length row fetches the bytes: from the segment when the makernote is too short.
  EXPECT_EQ(cam.Call(TranslateBinaryData, "30", 0x89), "Binary data 30 bytes");
  EXPECT_EQ(cam.Info.MakernoteThumbLength, 30);
  // The start drops to 0 because the fetched bytes begin with the preview itself.
  EXPECT_EQ(cam.Info.MakernoteThumbStart, 0);
  EXPECT_EQ(cam.Info.sMakernoteThumb, jpeg);

  // A stream that lost its FF keeps its length and gets it back.
  cam.Info.sSectionData[28] = '\x00';
  cam.Call(TranslateBinaryData, "30", 0x89);
  EXPECT_EQ(cam.Info.sMakernoteThumb, jpeg);

  // A makernote that holds the range is taken whole.
  cam.Info.sMakernote = string(60, 'm');
  // The range ends at 20 + 30 = 50, within the 60 bytes of the makernote. The start returns to 8,
  // as the preview is not cut out here.
  cam.Call(TranslateBinaryData, "30", 0x89);
  EXPECT_EQ(cam.Info.sMakernoteThumb, cam.Info.sMakernote);
  EXPECT_EQ(cam.Info.MakernoteThumbStart, 8);

  // Other tags and hostile values change nothing unsafe.
  EXPECT_EQ(cam.Call(TranslateBinaryData, "30", 0x90), "");
  // Without this the makernote would still be there to serve the calls that follow.
  cam.Info.sMakernote.clear();
  EXPECT_EQ(cam.Call(TranslateBinaryData, "-5", 0x88), "");
  cam.Call(TranslateBinaryData, "2147483647", 0x89);  // beyond the segment, no file to read
  // The 60 bytes fetched earlier must be gone, so a failed fetch leaves no old preview behind.
  EXPECT_TRUE(cam.Info.sMakernoteThumb.empty());
}

TEST_F(ExposureRoutines, BinaryDataReadsAPreviewBeyondTheSegmentFromTheFile) {
  tTempDir dir;
  std::string file(100, 'f');
  file.replace(40, 4, "\xFF\xD8\xFF\xDB");
  tImgData img;
  img.sFileName = dir.Write("image.jpg", file);
  CameraCase cam("SAMSUNG");
  cam.Ctx.ImgData = &img;
  cam.Info.TiffOffset = 8;
  // The wanted range starts at 8 + 30 = 38, past these 20 bytes, and there is no makernote, which
  // leaves only the file as a source.
  cam.Info.sSectionData = std::string(20, 's');
  cam.Call(TranslateBinaryData, "30", 0x88);
  cam.Call(TranslateBinaryData, "20", 0x89);
  // The bytes taken begin four before position 38 and run four longer than the 20 asked for, so
  // the JPEG start at 40 lies inside them.
  EXPECT_EQ(cam.Info.sMakernoteThumb, file.substr(34, 24));
  EXPECT_EQ(cam.Info.MakernoteThumbStart, 8);
}
