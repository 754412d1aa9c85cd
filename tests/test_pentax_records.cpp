// Pentax records: (record bytes, camera model) -> decoded entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "makernote_fixture.h"
#include "makers/mPentax.h"
#include "makers/mPentax0x02xx.h"
#include "reader/e_imageinfo.h"
#include "valproc_call.h"

using namespace mntest;
using namespace std::string_literals;

namespace {

class PentaxRecord : public MakernoteFixture {
 protected:
  void SetUp() override {
    MakernoteFixture::SetUp();
    Place(std::string(64, '\0'));
    Info->sMakernoteType = "Pentax-3";
  }
  // Runs aProc on aRaw as the makernote walker does for tag aTag of type aType.
  std::string Run(tSubDecodeProc aProc, uint16_t aTag, const std::string& aRaw,
                  FieldTypeCode aType = ftUndefined) {
    tRoutineContext ctx{Img.get(), Info.get(), Info.get()};
    std::string result;
    CallSubRecordRoutine(aProc, ctx,
                         {.Name = "Pentax-3-0x0000", .Value = "", .Raw = aRaw,
                          .Pos = 200, .Base = 0, .Tag = aTag,
                          .Count = static_cast<uint16_t>(aRaw.size()), .TypeCode = aType},
                         result);
    return result;
  }
  // The shown text of the first entry named aName.
  std::string Shown(const std::string& aName) const {
    for (const tTagEntry& e : Info->Tags)
      if (e.sName == aName) return e.Decoded().empty() ? e.Data() : e.Decoded();
    return "<missing>";
  }
  // Whether a record sub-section named aSubName was opened.
  static bool HasSubSection(const std::string& aSubName) {
    for (const std::string& row : ExifViewList.Items)
      if (row.find("Data Dump ") != std::string::npos && row.find(aSubName) != std::string::npos)
        return true;
    return false;
  }
};


std::string Bytes(size_t aCount, char aFill = '\x11') { return std::string(aCount, aFill); }
std::string With(std::string aRaw, size_t aAt, const std::string& aBytes) {
  aRaw.replace(aAt, aBytes.size(), aBytes);
  return aRaw;
}

TEST_F(PentaxRecord, LensLayoutFollowsModelAndBlankBytePairs) {
  struct tCase {
    const char* Model;
    std::string Raw;
    const char* SubName;
    const char* Directory;  // the table's directory row
  };
  const std::string plain = Bytes(40);
  const tCase cases[] = {
      {"PENTAX *ist D", plain, "0x0207-i1", "Pentax-3-0x0207-i-1 Directory"},
      {"PENTAX K100D", With(plain, 20, "\x00\x00"s), "0x0207-i1", "Pentax-3-0x0207-i-1 Directory"},
      {"PENTAX K100D", With(plain, 21, "\xFF\xFF"), "0x0207-i2", "Pentax-3-0x0207-i-2 Directory"},
      {"PENTAX K-r", With(plain, 21, "\xFF\xFF"), "0x0207-i2", "Pentax-3-0x0207-i-2 Directory"},
      {"PENTAX K-r", With(plain, 30, "\x00\x00"s), "0x0207-i4", "Pentax-3-0x0207-i-4 Directory"},
      {"PENTAX K-r", plain, "0x0207-i5", "Pentax-3-0x0207-i-4 Directory"},
      {"PENTAX 645D", With(plain, 30, "\xFF\xFF"), "0x0207-i3", "Pentax-3-0x0207-i-3 Directory"},
      {"SAMSUNG GX10", plain, "0x0207-i2", "Pentax-3-0x0207-i-2 Directory"},
      {"PENTAX K-3", With(plain, 30, "\x00\x00"s), "0x0207-i5", "Pentax-3-0x0207-i-4 Directory"},
      // Too short for the compared pair: no match.
      {"PENTAX K-5", Bytes(31, '\x00'), "0x0207-i5", "Pentax-3-0x0207-i-4 Directory"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(std::string(c.Model) + " " + c.SubName);
    ExifViewList.Clear();
    Info->ClearTags();
    Camera("PENTAX Corporation", c.Model);
    const std::string report = Run(DecodePentaxLensInfoRecord, 0x0207, c.Raw);
    EXPECT_TRUE(HasSubSection(c.SubName));
    EXPECT_NE(report.find(c.Directory), std::string::npos) << report;
  }
}

TEST_F(PentaxRecord, LensTypeAndLensDataOfAnUndefinedEntryReadAsNumbers) {
  // Layout i2: lens type 131, 0, 0, 17 (series 3, lens 17), then the lens data
  // whose first byte holds the aperture bits.
  Camera("PENTAX Corporation", "PENTAX K10D");
  const std::string raw = "\x83\x00\x00\x11\x07"s + Bytes(64, '\x00');
  Run(DecodePentaxLensInfoRecord, 0x0207, With(raw, 21, "\xFF\xFF"), ftUndefined);
  EXPECT_EQ(Shown("LensType2"), "Smc PENTAX-FA SOFT 85mm F2.8");
  EXPECT_EQ(Shown("AutoAperture"), "Off ");
  EXPECT_EQ(Shown("MinAperture"), "16 ");
  EXPECT_TRUE(HasSubSection("0x0207-d"));
}

TEST_F(PentaxRecord, LensFStopsAreStoredInverted) {
  // Bits 4 to 6 of the lens data's first byte: 7 minus the half stops
  // beyond five.
  const std::pair<char, const char*> cases[] = {
      {'\x00', "8.5"}, {'\x10', "8.0"}, {'\x56', "6.0"}, {'\x71', "5.0"}};
  for (const auto& [bits, stops] : cases) {
    SetUp();
    Camera("PENTAX Corporation", "PENTAX K10D");
    const std::string raw = "\x83\x00\x00\x11"s + bits + Bytes(64, '\x00');
    Run(DecodePentaxLensInfoRecord, 0x0207, With(raw, 21, "\xFF\xFF"), ftUndefined);
    EXPECT_EQ(Shown("LensFStops"), stops) << int{bits};
    TearDown();
  }
}

TEST_F(PentaxRecord, EmptyFilterBlocksShowNaAndOthersDecode) {
  // Two indexes, one unknown byte, twenty blocks of 17 bytes; the first block
  // is a colour filter set to blue.
  std::string raw = Bytes(5, '\x00') + Bytes(20 * 17, '\x00');
  raw = With(raw, 5, "\x04\x09\x03"s);
  const std::string report = Run(DecodePentaxFilterInfoRecord, 0x022a, raw, ftUndefined);
  EXPECT_EQ(Shown("DigitalFilter"), "Color Filter         ");
  EXPECT_EQ(Shown("DigitalFilterData-1"), "Color=Blue             ");
  // Only the first block is decoded as a record; the other nineteen show "n/a".
  EXPECT_EQ(CountOf(report, "Pentax-3-0x022a Data Director"), 1) << report;
  EXPECT_EQ(CountOf(report, "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0=n/a"), 19) << report;
  EXPECT_EQ(CountOf(Errors(), "Error"), 0) << Errors();
}

TEST_F(PentaxRecord, FaceLayoutFollowsTheRecordBytes) {
  const std::pair<std::string, const char*> cases[] = {
      {"\x00\x00"s, "0x2089-1"},
      {"\x00\x02\x80\x01\xE0"s, "0x2089-1"},
      {"\x01\x02\x03\x00\x40\x01\xF0\x00"s, "0x2089-2"},
      {"\x01\x02\x03\x40\x01\xF0\x00"s, "0x2089-3"},
      {"\x01\x02\x03\x40\x01\xF0"s, "0x2089-4"},  // one byte short of layout 3
      {""s, "0x2089-4"},
  };
  for (const auto& [raw, subName] : cases) {
    SCOPED_TRACE(subName);
    ExifViewList.Clear();
    Run(DecodePentaxFaceInformationRecord, 0x2089, raw, ftByte);
    EXPECT_TRUE(HasSubSection(subName));
  }
}

TEST_F(PentaxRecord, RecordsWithAFixedItemTypeIgnoreTheEntryType) {
  Run(DecodePentaxEvStepInfoRecord, 0x0224, "\x01\x00"s, ftShort);
  EXPECT_EQ(Shown("EVSteps"), "1/3 EV Steps ");
  EXPECT_EQ(Shown("SensitivitySteps"), "1 EV Steps  ");
  Run(DecodePentaxShotInfoRecord, 0x0226, "\x00\x10"s, ftShort);
  EXPECT_EQ(Shown("CameraOrientation"), "Horizontal (normal)");
}

TEST_F(PentaxRecord, CameraSettingsOfAnUndefinedEntry) {
  Camera("PENTAX Corporation", "PENTAX K10D");
  // Bytes of a K10D record: picture mode 5, the bit-field bytes 1 to 3, ...
  const std::string raw =
      "\x05\xA0\x50\x11\x00\x20\x20\x00\x03\x00\x00\x00\x00\x25\x01\x9C\x50\xE0\x81\x7F\x20\x3B\x00"s;
  Run(DecodePentaxCameraSettingsRecord, 0x0205, raw, ftUndefined);
  EXPECT_EQ(Shown("PictureMode2"), "Aperture Priority                   ");
  EXPECT_EQ(Shown("EVSteps"), "1/3 EV steps");
  EXPECT_EQ(Shown("FlashOptions"), "Wireless (Master)           ");
  EXPECT_EQ(Shown("Rotation"), "Rotate 270 CW      ");
  EXPECT_EQ(Shown("RawAndJpgRecording"), "RAW+JPEG (PEF, Better)");
  EXPECT_EQ(Shown("TvExposureTimeSetting"), "1/203 sec");
  EXPECT_EQ(Shown("BaseExposureCompensation"), "0.67");
}

TEST_F(PentaxRecord, ARecordEndingInsideAnItemAddsOneErrorLine) {
  Camera("PENTAX Corporation", "PENTAX K-3");
  // Layout i5: the lens type is four bytes from offset 1; two bytes give one.
  Run(DecodePentaxLensInfoRecord, 0x0207, "\x83\x00"s, ftUndefined);
  EXPECT_EQ(CountOf(Errors(), "record of 2 bytes ends inside LensType4"), 1) << Errors();
  // A record that ends between items is no error.
  Img->sErrorText.clear();
  Run(DecodePentaxEvStepInfoRecord, 0x0224, "\x01"s, ftUndefined);
  EXPECT_EQ(Errors(), "");
}

TEST_F(PentaxRecord, ShortAndHostileRecordsStayInTheirBytes) {
  Camera("PENTAX Corporation", "PENTAX K10D");
  // Three bytes of a 23-byte record: the items present, nothing read beyond.
  Run(DecodePentaxCameraSettingsRecord, 0x0205, "\x05\xA0\x50"s, ftUndefined);
  EXPECT_EQ(Shown("PictureMode2"), "Aperture Priority                   ");
  EXPECT_EQ(Shown("AFPointSelected2"), "<missing>");
  // A record that starts a filter block and ends inside it.
  Info->ClearTags();
  Run(DecodePentaxFilterInfoRecord, 0x022a, "\x00\x00\x00\x00\x00\x04\x09"s, ftUndefined);
  EXPECT_EQ(Shown("DigitalFilter"), "Color Filter         ");
  // Nothing at all, and a long run of 0xFF bytes.
  for (const std::string& raw : {""s, Bytes(4000, '\xFF')}) {
    for (tSubDecodeProc proc : {DecodePentaxLensInfoRecord, DecodePentaxAeInfoRecord,
                                DecodePentaxBatteryInfoRecord, DecodePentax0x0232Record,
                                DecodePentaxLensInfoQRecord, DecodePentaxFaceInformationRecord})
      Run(proc, 0x0200, raw, ftUndefined);
  }
  EXPECT_EQ(CountOf(Errors(), "Error Detected"), 0) << Errors();
}

TEST(PentaxTables, FormulasHaveBalancedParentheses) {
  for (const tTagTable* table : {&TagTable_Pentax_3, &TagTable_Pentax_3_0x0205,
                                 &TagTable_Pentax_3_0x0206, &TagTable_Pentax_3_0x0207_0x0000}) {
    for (int32_t i = 0; i <= table->LastIndex; ++i) {
      const std::string format = table->Rows[i].sFormat;
      SCOPED_TRACE(std::string(table->Name) + " " + std::string(table->Rows[i].sName));
      EXPECT_EQ(std::count(format.begin(), format.end(), '('),
                std::count(format.begin(), format.end(), ')'));
    }
  }
}

}  // namespace
