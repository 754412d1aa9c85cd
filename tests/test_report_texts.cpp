// How the report shows texts and the values that value routines explain: a
// long text whole, a padded text up to its NUL, the EXIF copyright's two
// parts, and a makernote sub-directory's stored number beside the routine's
// explanation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "window_fixture.h"

using namespace std::string_literals;

namespace {

// The image description of camera/long_description.jpg, 454 characters.
const std::string kLongDescription =
    "Operation Mountain Viper put the soldiers of A Company, 2nd Battalion 22nd Infantry "
    "Division, 10th Mountain in the Afghanistan province of Daychopan to search for Taliban "
    "and or weapon caches that could be used against U.S. and allied forces. Soldiers quickly "
    "walk to the ramp of the CH-47 Chinook cargo helicopter that will return them to Kandahar "
    "Army Air Field.  (U.S. Army photo by Staff Sgt. Kyle Davis) (Released)";

// The value columns of the report line of aKey (the text after "Key  : "),
// or "<no line>".
std::string LineValue(const std::string& aReport, const std::string& aKey) {
  std::string head = aKey;
  head.resize(29, ' ');
  head += ": ";
  for (size_t at = 0; at < aReport.size();) {
    const size_t end = std::min(aReport.find("\r\n", at), aReport.size());
    if (aReport.compare(at, head.size(), head) == 0)
      return aReport.substr(at + head.size(), end - at - head.size());
    at = end + 2;
  }
  return "<no line>";
}

struct tLineCase {
  std::string File;  // below the corpus, or empty for the fixture
  std::string Key;
  std::string Expected;
};

class ReportTexts : public WindowTest {
 protected:
  // The window's whole report of aPath, as the driver and the report file get it.
  std::string ReportOf(const std::string& aPath) {
    Form.ProcessFile(aPath, false);
    return Form.MemoReport.Lines.Text();
  }
};

}  // namespace

// IFD0 texts as cameras and programs write them: a long description, a
// copyright of photographer and editor, and fixed-size fields with padding.
TEST_F(ReportTexts, FixtureTextsAreWholeAndEndAtTheirNul) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010E, kLongDescription);
  const std::string model = "ION230\0F"s;  // a text, its NUL and a byte left behind
  b.Add(0, 0x0110, 2, static_cast<uint32_t>(model.size()), model);
  const std::string artist = "\0\0Kyle Davis\0\0\0\0"s;
  b.Add(0, 0x013B, 2, static_cast<uint32_t>(artist.size()), artist);
  const std::string copyright = "Kyle Davis\0U.S. Army\0"s;
  b.Add(0, 0x8298, 2, static_cast<uint32_t>(copyright.size()), copyright);
  tTempDir dir;
  const std::string report = ReportOf(dir.Write("texts.jpg", MakeExifJpeg(b.Build())));
  const std::vector<tLineCase> cases = {
      {"", "Image Description", kLongDescription},
      {"", "Model", "  ION230"},
      {"", "Artist", "Kyle Davis"},
      {"", "Copyright", "Kyle Davis (Photographer) - U.S. Army (Editor)"},
  };
  for (const tLineCase& c : cases) EXPECT_EQ(LineValue(report, c.Key), c.Expected) << c.Key;
}

// An IPTC caption in an APP13 block, longer than a line's cut of number lists.
TEST_F(ReportTexts, LongIptcCaptionIsWhole) {
  const std::string caption = kLongDescription + " " + kLongDescription;
  // aText's length in aBytes big-endian bytes, then aText.
  auto sized = [](const std::string& aText, int aBytes) {
    std::string s;
    for (int i = aBytes - 1; i >= 0; --i) s += static_cast<char>(aText.size() >> (8 * i));
    return s + aText;
  };
  const std::string dataset = "\x1C\x02\x78"s + sized(caption, 2);
  std::string resource = "8BIM\x04\x04\0\0"s + sized(dataset, 4);
  if (dataset.size() % 2 == 1) resource += '\0';
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Canon");
  tTempDir dir;
  const std::string jpeg = MakeExifJpeg(b.Build(), Segment(0xED, "Photoshop 3.0\0"s + resource));
  const std::string report = ReportOf(dir.Write("caption.jpg", jpeg));
  const std::string line = "\r\nCaption                      : " + caption + "\r\n";
  EXPECT_NE(report.find(line), std::string::npos);
}

TEST_F(ReportTexts, CorpusLines) {
  const std::vector<tLineCase> cases = {
      // Long texts whole: the EXIF description and the XMP line that repeats it.
      {"camera/long_description.jpg", "Image Description", kLongDescription},
      {"camera/long_description.jpg", "Line-63",
       "    <rdf:li xml:lang='x-default'>" + kLongDescription + "</rdf:li>"},
      // Padded texts: NULs in front skipped, junk after the NUL left out, and
      // a field of several texts explained with all of them.
      {"camera/Panasonic_DMC-FZ30.jpg", "Internal Production Number",
       "S010604030293=0x00005330313036303430333032393300"},
      {"camera/WWL_(Polaroid)_ION230.jpg", "Model", "  ION230"},
      {"camera/t_JVC.jpg", "CPU Version", "CPU1 2.00=CPU1 2.00, 0, CPU2 0496, 0"},
      {"camera/Panasonic_DMC-FZ30.jpg", "PrintIM Heading", " PrintIM=PrintIM, 0250"},
      // A sub-directory's preview: the stored offset, the routine's text beside the length.
      {"camera/t_NikonD70.jpg", "Preview Image Offset", "    1520"},
      {"camera/t_NikonD70.jpg", "Preview Image Length", "      26=Binary data 26 bytes"},
      {"camera/t_NikonD2Hs.jpg", "Preview Image Offset", "    2412"},
      {"camera/t_OlympusE1.jpg", "Preview Image Offset", "    2556"},
      {"camera/t_OlympusE1.jpg", "Lens Firmware Version", "    4352=1.100"},
  };
  for (const tLineCase& c : cases) {
    SCOPED_TRACE(c.File + " / " + c.Key);
    QL_SKIP_WITHOUT_CORPUS(c.File);
    EXPECT_EQ(LineValue(ReportOf(qlcorpus::Path(c.File)), c.Key), c.Expected);
  }
}
