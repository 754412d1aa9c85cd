// The window's open dialog: where it starts and which files its filter takes.
#include <gtest/gtest.h>

#include "core/e_files.h"
#include "core/e_options.h"
#include "fixtures/exif_fixtures.h"
#include "window_fixture.h"

// Each test clicks through the open menu of a scripted GUI or reads the dialog's filter, and the
// first walks the remembered folder from unusable to freshly set.
TEST_F(WindowTest, TheOpenDialogStartsInTheLastFolderUsedElseTheHomeFolder) {
  tTempDir photos;
  const std::string photo = photos.Write("IMG_0001.JPG", MinimalExifJpeg(false));
  // A folder never set and one that no longer exists must both fall back.
  for (const std::string& remembered : {std::string(kNotFound), photos / "gone/"}) {
    SCOPED_TRACE(remembered);
    LastDirName = remembered;
    Gui.OpenAnswer.clear();
    Form.MenuItemNewFileClick();
    EXPECT_EQ(Gui.OpenStart, StartFolder());
  }
  {
    const tScopedEnv noOverride("QUARZLENS_HOME", "");
    EXPECT_EQ(StartFolder(), std::string(std::getenv("HOME")) + "/");
  }
  // Choosing a photo makes its folder the remembered one, so the next opening starts there.
  Gui.OpenAnswer = photo;
  Form.MenuItemNewFileClick();
  Gui.OpenAnswer.clear();
  Form.MenuItemNewFileClick();
  EXPECT_EQ(Gui.OpenStart, photos.Path() + "/");
}

TEST_F(WindowTest, TheOpenDialogsFilterNamesEveryImageKind) {
  // The separator keeps "*.tif;" from being satisfied by "*.tiff;" alone.
  for (const char* pattern : {"*.jpg;", "*.jpeg;", "*.tif;", "*.tiff;", "*.nef;", "*.orf|"})
    EXPECT_NE(Form.pdlg.Filter.find(pattern), std::string::npos) << pattern;
}
