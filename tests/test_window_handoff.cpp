// The hand-offs from outside: the command line (a path in two arguments, the
// browser's download hand-off with its renaming) and the clipboard at each
// activation.
#include <sys/stat.h>

#include <filesystem>

#include "app/e_handoff.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/fake_clipboard.h"
#include "fixtures/tiff_builder.h"
#include "window_fixture.h"

namespace {
// Directory iteration has no fixed order, so the names are sorted to be compared with a literal
// list. Folders are listed too, as "x.d" below shows.
std::vector<std::string> Names(const std::string& aFolder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(aFolder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A JPEG whose camera is aMake and aModel.
std::string CameraJpeg(const std::string& aMake, const std::string& aModel) {
  tTiffBuilder b(false);
  // In TIFF, 0x010F is the Make tag and 0x0110 the Model tag; the renaming test expects both in
  // the new file names.
  b.AddAscii(0, 0x010F, aMake);
  b.AddAscii(0, 0x0110, aModel);
  return MakeExifJpeg(b.Build());
}

class HandoffTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Set before a test calls FormCreate, so that waiting for a missing file ends after a few
    // tries of 1 ms.
    Form.HandoffWait = {.Tries = 3, .IntervalMs = 1, .StableTries = 3};
  }
  tFakeClipboard Clip;
};
}  // namespace

// Blanks, underscores, "?" and "=" become "-", a run of them gives a single "-", and ".JPG"
// becomes ".jpg": "photo_1 (2).JPG?x=1" ends as "photo-1-(2).jpg-x-1". Of the dots in "a.b.jpg"
// only the last survives. Just the part after the last slash counts, so "../../etc/passwd" yields
// "passwd" and cannot lead out of the folder.
TEST(BrowserHandoffName, IsTheAddressLastComponentMadeReadable) {
  struct tCase {
    const char* Arg;
    const char* Name;
  } cases[] = {
      {"/d/x.jpg|http://h/p/photo_1 (2).JPG?x=1||0|Firefox", "photo-1-(2).jpg-x-1"},
      {"/d/x.jpg|http://h/a.b.jpg||0|Firefox", "a-b.jpg"},
      {"/d/x.jpg|http://h/a__b  c.jpg||0|Firefox", "a-b-c.jpg"},
      {"/d/x.jpg|http://h/../../etc/passwd||0|Firefox", "passwd"},
      {"/d/x.jpg|http://h/x.raw||0|Firefox", "x.raw"},
      // Without "||", or with nothing left of the address, the file keeps its name.
      {"/d/Download 1.JPG|http://h/a.jpg|Firefox", "Download 1.jpg"},
      {"/d/x.jpg|http://h/dir/||0|Firefox", "x.jpg"},
  };
  for (const tCase& c : cases) EXPECT_EQ(BrowserHandoffName(c.Arg), c.Name) << c.Arg;
}

// The last argument loses its extension and follows the camera after "_". Slashes, backslashes,
// colons and control bytes are replaced, while a dot inside the make stays. A name of dots alone
// would mean a folder, so ".." gives "Unknown".
TEST(BrowserHandoffName, TheNewNameStaysOneComponentOfTheFolder) {
  EXPECT_EQ(BrowserHandoffBaseName("NIKON", "D70", true, "photo.jpg"), "NIKON-D70_photo");
  EXPECT_EQ(BrowserHandoffBaseName("A/B", "C\\D:E", true, "p.jpg"), "A-B-C-D-E_p");
  EXPECT_EQ(BrowserHandoffBaseName("E.Corp", "X", true, "p"), "E.Corp-X_p");
  EXPECT_EQ(BrowserHandoffBaseName("", "", false, "p.jpg"), "p");
  EXPECT_EQ(BrowserHandoffBaseName("", "", false, ".."), "Unknown");
  // The literal is split because a hex escape takes every hex digit that follows, and "b" is one.
  EXPECT_EQ(BrowserHandoffBaseName("", "", false, "a\x01" "b.jpg"), "a_b");
  // Each file keeps its own extension; ".JPG" and none become ".jpg".
  const std::pair<const char*, const char*> exts[] = {
      {"x.jpg", ".jpg"}, {"x.JPG", ".jpg"}, {"x.nef", ".nef"}, {"x.NEF", ".NEF"}, {"x", ".jpg"}, {"x.tar.gz", ".gz"}};
  for (const auto& [entry, ext] : exts) EXPECT_EQ(BrowserHandoffExtension(entry), ext) << entry;
}

TEST_F(HandoffTest, APathInTwoArgumentsIsJoinedWithABlank) {
  tTempDir dir;
  mkdir((dir / "My Photos").c_str(), 0755);
  const std::string path = dir.Write("My Photos/a.jpg", MinimalExifJpeg(false));
  DebugMode = true;
  Form.FormCreate({dir / "My", "Photos/a.jpg"});
  EXPECT_EQ(Form.Caption, "Quarzlens - [a.jpg]");
  EXPECT_NE(Trace().find("===== Started with command prompt parameters: 2 - \"" + (dir / "My") +
                         "\" \"Photos/a.jpg\"\r\n"),
            std::string::npos);
}

// The new base name joins camera and address: "Maker/One" and "Model 2" give "Maker-One-Model 2",
// and "photo_1.jpg?s=2" gives "photo-1" once everything from the last dot is cut. Siblings are the
// entries whose names begin with "x.", so "xy.jpg" stays.
TEST_F(HandoffTest, TheDownloadedFileIsReadAndItsSiblingsRenamedInItsFolder) {
  tTempDir dir;
  const std::string folder = dir / "Down loads";
  mkdir(folder.c_str(), 0755);
  const std::string file = folder + "/x.jpg";
  WriteFileBytes(file, CameraJpeg("Maker/One", "Model 2"));
  WriteFileBytes(folder + "/x.nef", "raw");
  // The extension counts from the last dot, so this one becomes ".xmp" and the inner ".JPG"
  // disappears.
  WriteFileBytes(folder + "/x.JPG.xmp", "side");
  mkdir((folder + "/x.d").c_str(), 0755);  // a folder is not renamed
  WriteFileBytes(folder + "/x.txt", "x");
  WriteFileBytes(folder + "/Maker-One-Model 2_photo-1.txt", "there before");  // never replaced
  WriteFileBytes(folder + "/xy.jpg", "not a sibling");

  Form.FormCreate({file + "|https://host/path/photo_1.jpg?s=2||more|Firefox"});
  // The caption keeps the name from the argument, although the file has its new name by now.
  EXPECT_EQ(Form.Caption, "Quarzlens - [x.jpg]");
  // "x.txt" is still here because its target name was taken; the failed rename is traced and the
  // other siblings are renamed all the same.
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"Maker-One-Model 2_photo-1.jpg",
                                                      "Maker-One-Model 2_photo-1.nef",
                                                      "Maker-One-Model 2_photo-1.txt",
                                                      "Maker-One-Model 2_photo-1.xmp", "x.d", "x.txt",
                                                      "xy.jpg"}));
  EXPECT_EQ(ReadFileBytes(folder + "/Maker-One-Model 2_photo-1.txt"), "there before");
  EXPECT_EQ(ReadFileBytes(folder + "/Maker-One-Model 2_photo-1.xmp"), "side");
  const std::string trace = Trace();
  EXPECT_NE(trace.find("===== Error renaming file:\"" + folder + "/x.txt\" => \"" + folder +
                       "/Maker-One-Model 2_photo-1.txt\"\r\n"),
            std::string::npos)
      << trace;
  EXPECT_NE(trace.find("===== 40 \"" + folder + "/Maker-One-Model 2_photo-1.nef\"\r\n"), std::string::npos);
}

TEST_F(HandoffTest, AFileThatNeverComesEndsTheWaitWithATraceLine) {
  tTempDir dir;
  const std::string file = dir / "late.jpg";
  Form.FormCreate({file + "|http://h/a.jpg||x|Firefox"});
  EXPECT_NE(Trace().find("===== Started with command prompt parameters: File not exist: " + file + "\r\n"),
            std::string::npos);
  // Neither the wait nor the failed read leaves a file behind.
  EXPECT_TRUE(Names(dir.Path()).empty());
  EXPECT_NE(Trace().find("#### File does not exist: "), std::string::npos);  // the read found nothing
}

TEST_F(HandoffTest, ClipboardPathsAreReadAndOnlyThenTheReportReplacesTheText) {
  tTempDir dir;
  const std::string image = dir.Write("clip.jpg", MinimalExifJpeg(false));
  Form.FormCreate({});
  struct tCase {
    const char* Name;
    std::optional<std::string> Text;
    bool Read;
  } cases[] = {
      {"a picture", std::nullopt, false},
      {"an empty text", "", false},
      {"a text that is no path", "hello world", false},
      {"a relative path", "clip.jpg", false},
      {"the program's own report", "File = " + image, false},
      {"a path that does not exist", dir / "gone.jpg", false},
      {"two lines", image + "\n" + image, false},
      {"an existing file", image, true},
      {"an existing file with a line end", image + "\r\n", true},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Report and caption are cleared for each case, so that an earlier read cannot pass for a new
    // one.
    Form.MemoReport.Lines.Clear();
    Form.Caption.clear();
    Clip.Text = c.Text;
    Clip.Writes = 0;
    Form.AppOnActivate();
    if (c.Read) {
      EXPECT_EQ(Form.Caption, "Quarzlens - [clip.jpg]");
      EXPECT_EQ(Clip.Writes, 1);
      // The report now stands where the path was. A text beginning with "File = " is refused, as a
      // case above shows, so the next activation does not take it for a path.
      EXPECT_EQ(Clip.Text, Form.MemoReport.Lines.Text());
      EXPECT_EQ(Form.MemoReport.SelStart, 1);
    } else {
      EXPECT_EQ(Form.Caption, "");
      EXPECT_EQ(Clip.Writes, 0);  // the clipboard is left as it was
      EXPECT_EQ(Clip.Text, c.Text);
    }
  }
}

TEST_F(HandoffTest, TheActivationHookIsBoundLastAndStartsNothingWhileAFileIsRead) {
  tTempDir dir;
  const std::string image = dir.Write("clip.jpg", MinimalExifJpeg(false));
  // Cleared first, so that the assertion after FormCreate proves that FormCreate binds the hook.
  Application().OnActivate = nullptr;
  Form.FormCreate({});
  ASSERT_TRUE(Application().OnActivate);
  Clip.Text = image;
  // An activation while a file is read (its messages are pumped) does nothing.
  int inner = 0;
  // The counter rises before the nested call, so only the first pump activates and a pump inside
  // that activation cannot recurse.
  Gui.OnPump = [&](int) {
    if (inner++ == 0) Application().OnActivate();
  };
  LastFile = image;
  Form.MenuItemLastFile.Click();
  // The lambda refers to the local counter and must not outlive it.
  Gui.OnPump = nullptr;
  EXPECT_EQ(Clip.Writes, 0);
  // The same clipboard text is read once no file is being read, so the zero writes before came
  // from the read in progress and not from the text.
  Application().OnActivate();
  EXPECT_EQ(Clip.Writes, 1);
  Application().OnActivate = nullptr;
}
