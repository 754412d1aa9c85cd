// The small windows as a user meets them on a 1280 x 1024 screen: the about
// box with the program's icon and no empty link labels, the options dialog
// with its advanced group whole on the screen, the image window in the
// middle; and the Reva Zezo columns measured with the grid's font.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/e_main.h"
#include "app/e_options_dialog.h"
#include "app/e_program.h"
#include "app/e_small_windows.h"
#include "core/e_revazezo.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/temp_home.h"
#include "gui/q_platform.h"
#include "gui/q_text.h"
#include "gui/q_windows.h"
#include "ui/e_application.h"
#include "gui_steps.h"

namespace {
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// The offscreen platform is given a screen of 1280 x 1024; a real display
// (a test run under a desktop) is left as it is.
void UseScreenOf1280x1024(const tTempDir& aDir) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && std::string(platform) != "offscreen") return;
  const std::string config = aDir.Path() + "/screen.json";
  std::ofstream(config) << R"({"screens":[{"name":"test","x":0,"y":0,"width":1280,"height":1024,)"
                           R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
}

class tFileAnswer : public tQtPlatform {
 public:
  bool OpenFile(TOpenDialog& aDialog) override {
    aDialog.FileName = Answer;
    return !Answer.empty();
  }
  std::string Answer;
};

// Whether aWidget lies whole inside the screen's free area, as the user sees it.
bool WholeOnScreen(const QWidget* aWidget) {
  const QRect free = aWidget->screen()->availableGeometry();
  const QRect shown(aWidget->mapToGlobal(QPoint(0, 0)), aWidget->size());
  return free.contains(shown);
}
}  // namespace

TEST(WindowSmall, SmallWindowsFitTheScreenAndTheGridMeasuresItsTexts) {
  tTempDir home;
  const tScopedEnv homeEnv("QUARZLENS_HOME", home.Path());
  const char* saved = std::getenv("QT_QPA_PLATFORM");
  const std::string savedPlatform = saved != nullptr ? saved : "";
  UseScreenOf1280x1024(home);
  int argc = 1;
  char name[] = "quarzlens_gui_tests";
  char* argv[] = {name, nullptr};
  {
    tQtApplication app(argc, argv);
    tFileAnswer platform;
    InstallPlatform(&platform);
    {
      tProgramWindows parts({});
      const QScreen* screen = platform.ViewOf(*parts.Main)->Widget()->screen();
      ASSERT_NE(screen, nullptr);
      const bool screenOfTheTest = screen->geometry().size() == QSize(kScreenWidth, kScreenHeight);

      // The about box: the icon, the name and version, no empty link labels.
      QWidget* about = platform.ViewOf(*parts.About)->Widget();
      parts.About->SetProductVersion("Quarzlens", "1.2.3.4");
      platform.SyncAll();
      about->show();
      Settle();
      const QLabel* icon = about->findChild<QLabel*>("ProgramIcon");
      ASSERT_NE(icon, nullptr);
      EXPECT_FALSE(icon->pixmap().isNull());
      EXPECT_TRUE(icon->isVisible());
      bool product = false;
      for (const QLabel* l : about->findChildren<QLabel*>()) {
        if (!l->isVisible()) continue;
        EXPECT_NE(l->text(), "Web Page: ");
        EXPECT_NE(l->text(), "E-Mail:");
        EXPECT_FALSE(l->text().isEmpty() && l != icon) << "an empty label shows";
        product |= l->text() == "Product:  Quarzlens";
      }
      EXPECT_TRUE(product);
      EXPECT_LE(about->frameGeometry().width(), kScreenWidth);
      EXPECT_LE(about->frameGeometry().height(), kScreenHeight);
      if (screenOfTheTest) {
        EXPECT_TRUE(WholeOnScreen(about));
      }
      EXPECT_TRUE(about->grab().save(QL_SCREENSHOT_DIR "/window-about.png"));
      about->hide();

      // The options dialog with "Advanced Options" ticked the first time it
      // is shown: all of it, its OK button included, on the screen.
      QWidget* options = platform.ViewOf(*parts.Options)->Widget();
      options->show();
      Settle();
      QCheckBox* advanced = nullptr;
      for (QCheckBox* b : options->findChildren<QCheckBox*>())
        if (b->text() == "Advanced Options") advanced = b;
      ASSERT_NE(advanced, nullptr);
      ASSERT_FALSE(advanced->isChecked());
      advanced->click();
      Settle();
      ASSERT_TRUE(parts.Options->GroupBoxAdvancedOptions.Visible);
      QPushButton* ok = options->findChild<QPushButton*>();
      ASSERT_NE(ok, nullptr);
      EXPECT_TRUE(ok->isVisible());
      std::fprintf(stderr, "options dialog with its advanced group: %d x %d\n",
                   options->frameGeometry().width(), options->frameGeometry().height());
      EXPECT_LE(options->frameGeometry().width(), kScreenWidth);
      EXPECT_LE(options->frameGeometry().height(), kScreenHeight);
      int shownBoxes = 0;
      for (const QCheckBox* b : options->findChildren<QCheckBox*>()) {
        shownBoxes += b->isVisible();
        if (screenOfTheTest) {
          EXPECT_TRUE(WholeOnScreen(b)) << b->text().toStdString();
        }
      }
      EXPECT_EQ(shownBoxes, 24);
      if (screenOfTheTest) {
        EXPECT_TRUE(WholeOnScreen(options));
        EXPECT_TRUE(WholeOnScreen(ok));
      }
      EXPECT_TRUE(options->grab().save(QL_SCREENSHOT_DIR "/window-options.png"));
      options->hide();

      // The image window opens in the middle of the screen.
      QWidget* image = platform.ViewOf(*parts.Image)->Widget();
      const QPoint offCentre = image->frameGeometry().center() - screen->availableGeometry().center();
      // (Within the few pixels a window frame may add on one side.)
      EXPECT_LE(std::abs(offCentre.x()), 10) << offCentre.x();
      EXPECT_LE(std::abs(offCentre.y()), 10) << offCentre.y();

      // The Reva Zezo columns: as wide as their widest text in the grid's font.
      ExifViewList.SectionWidth = 50;  // the width a run starts with
      tTempDir files;
      platform.Answer = files.Write("measured.jpg", MinimalExifJpeg(false));
      auto* view = dynamic_cast<tMainWindowView*>(platform.ViewOf(*parts.Main));
      ASSERT_NE(view, nullptr);
      QAction* open = MenuAction(view->Widget(), "&New File");
      ASSERT_NE(open, nullptr);
      open->trigger();
      Settle();
      const QFontMetrics metrics(view->ExifViewGrid()->font());
      const TStringGrid& grid = parts.Main->StringGridExifView;
      ASSERT_GT(grid.RowCount(), 10);
      int widestSection = 50;  // where the kept width starts
      for (int32_t r = 1; r < grid.RowCount(); ++r)
        widestSection = std::max(widestSection, metrics.horizontalAdvance(ToQt(grid.Cell(3, r))));
      EXPECT_EQ(ExifViewList.SectionWidth, widestSection);
      EXPECT_EQ(grid.ColWidths[3], widestSection + 5);
      EXPECT_EQ(tZQexifViewList::TextWidth("Sub-Section"), metrics.horizontalAdvance("Sub-Section"));
      // The quick bound that spares most texts their measuring is never below
      // the measure: every pair of printable characters (kerning), and texts
      // the grid meets.
      ASSERT_NE(tZQexifViewList::TextWidthBound, nullptr);
      std::vector<std::string> texts = {"Focal Length in 35mm Film", "1/60 sec [1/60.00]",
                                        "WAVAWAVA To Tj", "ffi fl ff", "0123456789.,-"};
      for (char a = 0x20; a < 0x7F; ++a)
        for (char b = 0x20; b < 0x7F; ++b) texts.push_back({a, b});
      for (const std::string& t : texts)
        EXPECT_GE(tZQexifViewList::TextWidthBound(t), metrics.horizontalAdvance(ToQt(t))) << t;
      EXPECT_EQ(tZQexifViewList::TextWidthBound("45\xC2\xB0"), INT32_MAX);  // not ASCII: measured
      // A text just measured is bounded by its measure, and the texts met
      // last answer only for themselves: not for another text of their length.
      const int32_t degrees = tZQexifViewList::TextWidth("45\xC2\xB0");
      EXPECT_EQ(tZQexifViewList::TextWidthBound("45\xC2\xB0"), degrees);
      EXPECT_EQ(tZQexifViewList::TextWidth("WWWW"), metrics.horizontalAdvance("WWWW"));
      EXPECT_EQ(tZQexifViewList::TextWidthBound("iiii"), 4 * (metrics.horizontalAdvance(QChar('i')) + 1));
      EXPECT_EQ(tZQexifViewList::TextWidth("iiii"), metrics.horizontalAdvance("iiii"));
      EXPECT_EQ(tZQexifViewList::TextWidthBound("45\xC2\xB0"), INT32_MAX);  // forgotten by now
    }
    InstallPlatform(nullptr);
  }
  if (saved != nullptr) setenv("QT_QPA_PLATFORM", savedPlatform.c_str(), 1);
  else unsetenv("QT_QPA_PLATFORM");
}
