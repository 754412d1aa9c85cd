// A formula row shows its number or "n/a", never its own text or a number of
// hundreds of digits: in the report lines, the Reva Zezo grid and the
// summaries, for the values of real files and for built ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/e_options.h"
#include "core/e_strings.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "makers/mNikon.h"
#include "makers/mSanyo.h"
#include "reader/e_valprocs.h"
#include "valproc_call.h"
#include "window_fixture.h"

namespace {

struct tShownValue {
  const char* File;   // below the corpus, or the name of a built file
  const char* Key;    // the display name the line starts with
  const char* Value;  // the line's text after ": ", blanks trimmed
};

// The value of the first report line of aKey ("Key   :   value"), or "<none>".
std::string ValueOfKey(const std::vector<std::string>& aLines, const std::string& aKey) {
  for (const std::string& line : aLines) {
    const size_t colon = line.find(':');
    if (colon != std::string::npos && Trim(line.substr(0, colon)) == aKey)
      return Trim(line.substr(colon + 1));
  }
  return "<none>";
}

bool HasLine(const std::vector<std::string>& aLines, const std::string& aLine) {
  for (const std::string& line : aLines)
    if (line == aLine) return true;
  return false;
}

// Text that only a formula or a failed evaluation leaves: the calculator's
// functions, the exposure rule, or a run of 40 digits.
bool LooksLikeFormulaText(const std::string& aText) {
  size_t digitRun = 0;
  bool longRun = false;
  for (const char c : aText) {
    digitRun = c >= '0' && c <= '9' ? digitRun + 1 : 0;
    longRun = longRun || digitRun >= 40;
  }
  return aText.find("exp(") != std::string::npos || aText.find("ln(") != std::string::npos ||
         aText.find("|expotimeround") != std::string::npos || longRun;
}

class FormulaValues : public WindowTest {
 protected:
  std::vector<std::string> Read(const std::string& aPath) {
    Form.ProcessFile(aPath, true);
    return Report();
  }
  // The texts of the Reva Zezo grid's name and value cells.
  std::vector<std::string> GridTexts() const {
    std::vector<std::string> texts;
    const TStringGrid& grid = Form.StringGridExifView;
    for (int32_t r = 1; r < grid.RowCount(); ++r)
      for (int32_t c = 1; c <= 2; ++c) texts.push_back(grid.Cell(c, r));
    return texts;
  }
  tTempDir Dir;
};

// An EXIF file with only the APEX shutter speed aNumerator/aDenominator (signed
// rational) and a digital zoom ratio and GPS altitude of 0/0.
std::string ShutterSpeedJpeg(int32_t aNumerator, int32_t aDenominator) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Quarz");
  const int exif = b.AddIfd();
  const int gps = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddPointer(0, 0x8825, gps);
  b.Add(exif, 0x9201, 10, 1,
        b.U32(static_cast<uint32_t>(aNumerator)) + b.U32(static_cast<uint32_t>(aDenominator)));
  b.AddRational(exif, 0xA404, 0, 0);
  b.AddRational(gps, 0x0006, 0, 0);
  return MakeExifJpeg(b.Build());
}

}  // namespace

// Formula texts as the formatter hands them on, after the row's value went in.
TEST(FormulaTexts, EvaluateOrReadNotAvailable) {
  const struct {
    const char* Formula;
    const char* Want;
  } cases[] = {
      // a computing else-text without an output format shows the plain number
      {"112|if 255 then n/a else (100*exp((#f/8-9)*ln(2))) |", "3200"},
      {"255|if 255 then n/a else (100*exp((#f/8-9)*ln(2))) |", "n/a"},
      // a negative value behind the formula's own sign: APEX -5 is 32 seconds
      {"exp(--5/1*ln(2)) |expotimeround |", "  30 sec"},
      {"exp(-5/1*ln(2)) |expotimeround |", "1/30 sec"},
      // values that give no exposure time
      {"exp(--2147483648/1*ln(2)) |expotimeround |", "n/a"},
      {"exp(-(-32768.00/32)*ln(2))|expotimeround |", "n/a"},
      {"exp(-2147483647/1*ln(2)) |expotimeround |", "n/a"},
      {"0/0|expotime ", "n/a"},
      // an empty output format is the plain number format
      {"10^(PentaxEv(32-32)*log10(2))*100|", "100"},
      {"exp(PentaxEv(127-68)*ln(2)/2)|", "12.7"},
      {"exp((140-68)*ln(2)/16)|", "22.6"},
      {"100*exp((32-32)*ln(2)/8)|", "100"},
      {"15*exp((24/24)*ln(2)) |", "30.0"},
      // an else-text that only shows the number is not evaluated again
      {"1.0|if 0 then No zoom else #0.1fx |", "1.0x"},
      {"0.0|if 0 then No zoom else #0.1fx |", "No zoom"},
      {"5200|if 0 then auto else #0.0fK |", "5200K"},
      {"12|if 0 then n/a else #0.0f mm |", "12 mm"},
      // a divisor of zero, an infinity or a magnitude beyond 32 bits
      {"0/0|#0.2f EV", "n/a"},
      {"0/0", "n/a"},
      {"1e300|#0.2f", "n/a"},
      {"exp(1000)", "n/a"},
      {"-3000000000", "n/a"},
      {"0/0|if 0/0 then n/a else #0.2f |", "n/a"},
      {"3/0, 2|#0.1f", "n/a, 2.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CallValueRoutine(TranslateFormula, c.Formula), c.Want) << c.Formula;
}

// A divisor of zero in the file reads "n/a"; the others give their ratio.
TEST(FormulaTexts, ZeroDivisorsOfNikonAndSanyoReadNotAvailable) {
  EXPECT_EQ(CallValueRoutine(TranslateNikonFractionToEv, "1, 1, 0"), "n/a");
  EXPECT_EQ(CallValueRoutine(TranslateNikonFractionToEv, "0, 0, 0, 0"), "n/a");
  EXPECT_EQ(CallValueRoutine(TranslateNikonFractionToEv, "-1, 2, 6"), "-0.33 EV");
  EXPECT_EQ(CallValueRoutine(TranslateSanyoDigitalZoom, "", std::string("\x0A\x00\x00\x00", 4)),
            "n/a");
  EXPECT_EQ(CallValueRoutine(TranslateSanyoDigitalZoom, "", std::string("\x0F\x00\x0A\x00", 4)),
            "1.50x");
}

// The shutter speed of a built file in the report, the summaries and the grid.
TEST_F(FormulaValues, ABuiltFileShowsNumbersOrNotAvailable) {
  const struct {
    int32_t Numerator;
    const char* Line;         // the report line of the shutter speed
    const char* Summary;      // the long summary's exposure time
    const char* Response;     // the line of specific items
  } cases[] = {
      {-5, "Shutter Speed Value          :     -5/1=  30 sec", "30 sec", " ** Response Time is   30 sec"},
      {INT32_MIN, "Shutter Speed Value          : -2147483648/1=n/a", "n/a",
       " ** Response Time is n/a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Numerator);
    const std::vector<std::string> lines =
        Read(Dir.Write("speed.jpg", ShutterSpeedJpeg(c.Numerator, 1)));
    EXPECT_TRUE(HasLine(lines, c.Line));
    EXPECT_EQ(ValueOfKey(lines, "Exposure Time"), c.Summary);
    EXPECT_TRUE(HasLine(lines, c.Response));
    EXPECT_EQ(ValueOfKey(lines, "Digital Zoom Ratio"), "0/0=n/a");
    EXPECT_EQ(ValueOfKey(lines, "GPS Altitude"), "0/0=n/a");
    for (const std::string& text : GridTexts()) EXPECT_FALSE(LooksLikeFormulaText(text)) << text;
  }
}

// Undecoded, the summaries show the stored value, not the formula built from it.
TEST_F(FormulaValues, UndecodedSummariesShowTheStoredValue) {
  Decode = false;
  const std::vector<std::string> lines = Read(Dir.Write("speed.jpg", ShutterSpeedJpeg(-5, 1)));
  EXPECT_EQ(ValueOfKey(lines, "Exposure Time"), "-5/1");
  EXPECT_TRUE(HasLine(lines, " ** Response Time is -5/1"));
  for (const std::string& line : lines) EXPECT_FALSE(LooksLikeFormulaText(line)) << line;
}

// Values of the sample files, compared with the reference reader (which gives
// 23 for the AE minimum aperture of 22.6: it shows apertures from 10 on
// without a decimal).
TEST_F(FormulaValues, CorpusFilesShowTheComputedValues) {
  const tShownValue cases[] = {
      {"camera/t_Canon1DmkIII.jpg", "ISO", "112=3200"},
      {"camera/t_Canon.jpg", "Shutter Speed Value", "-2147483648/1=n/a"},
      {"camera/t_Canon.jpg", "Target Exposure Time", "-32768=n/a"},
      {"camera/t_Pentax.jpg", "ISO Floor", "32=100"},
      {"camera/t_Pentax.jpg", "Av Aperture Setting", "127=12.7"},
      {"camera/t_Pentax.jpg", "Sv ISO Setting", "32=100"},
      {"camera/t_Pentax.jpg", "AE Aperture", "127=12.9"},
      {"camera/t_Pentax.jpg", "AE ISO", "32=100"},
      {"camera/t_Pentax.jpg", "AE Max Aperture", "100=4.0"},
      {"camera/t_Pentax.jpg", "AE Min Aperture", "140=22.6"},
      {"camera/DSCN0010.jpg", "Digital Zoom", "1/1=1.0x"},
      {"camera/t_Nikon.jpg", "Digital Zoom", "100/100=1.0x"},
  };
  for (const tShownValue& c : cases) {
    SCOPED_TRACE(std::string(c.File) + " " + c.Key);
    QL_SKIP_WITHOUT_CORPUS(c.File);
    EXPECT_EQ(ValueOfKey(Read(qlcorpus::Path(c.File)), c.Key), c.Value);
  }
  QL_SKIP_WITHOUT_CORPUS("camera/t_Canon.jpg");
  EXPECT_TRUE(HasLine(Read(qlcorpus::Path("camera/t_Canon.jpg")), " ** Response Time is n/a"));
}

// No report line and no grid cell of any sample file holds formula text.
TEST_F(FormulaValues, NoCorpusFileShowsFormulaText) {
  QL_SKIP_WITHOUT_CORPUS("camera/t_Canon.jpg");
  int files = 0;
  for (const char* folder : {"camera", "tiff", "bad"}) {
    std::vector<std::filesystem::path> paths;
    for (const auto& e : std::filesystem::directory_iterator(qlcorpus::Dir() / folder))
      if (e.is_regular_file()) paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    for (const std::filesystem::path& p : paths) {
      SCOPED_TRACE(p.string());
      ++files;
      for (const std::string& line : Read(p.string()))
        EXPECT_FALSE(LooksLikeFormulaText(line)) << line;
      for (const std::string& text : GridTexts()) EXPECT_FALSE(LooksLikeFormulaText(text)) << text;
    }
  }
  EXPECT_GT(files, 0);
}
