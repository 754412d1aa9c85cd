// The window on a laptop's screen of 1366 x 768: it fits with its frame, its
// report and grids scroll, a file opened comes up on the Report tab, the file
// named at start is the last file, the status bar says what is now, a stopped
// walk says how far it got, the tag grids' columns show their texts, an empty
// dump view says why, and the image window takes its picture's size and
// closes with Escape. The screenshots are saved.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/e_main.h"
#include "app/e_program.h"
#include "app/e_small_windows.h"
#include "core/e_options.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/temp_home.h"
#include "fixtures/tiff_builder.h"
#include "gui/q_platform.h"
#include "gui/q_text.h"
#include "gui/q_windows.h"
#include "gui_steps.h"

namespace {
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
// What a desktop's title bar and frame take at most, beside the window itself.
constexpr int kTitleBarAndFrame = 40;

// The offscreen platform given one screen of 1366 x 768 while the object
// lives; a test run on a real display keeps its screen.
class tLaptopScreen {
 public:
  explicit tLaptopScreen(const tTempDir& aDir) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr) fSaved = platform;
    if (platform != nullptr && std::string(platform) != "offscreen") return;
    const std::string config = aDir.Path() + "/screen.json";
    std::ofstream(config) << R"({"screens":[{"name":"laptop","x":0,"y":0,"width":1366,"height":768,)"
                             R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
  }
  ~tLaptopScreen() {
    if (fSaved.empty()) unsetenv("QT_QPA_PLATFORM");
    else setenv("QT_QPA_PLATFORM", fSaved.c_str(), 1);
  }

 private:
  std::string fSaved;
};

// The dialogs answered by the test; what the open dialog and the modal
// windows met is kept.
class tLaptopPlatform : public tQtPlatform {
 public:
  bool OpenFile(TOpenDialog& aDialog) override {
    OpenedIn = aDialog.InitialDir;
    aDialog.FileName = File;
    return !File.empty();
  }
  std::string SelectFolder(std::string_view, std::string_view) override { return Folder; }
  void MessageBox(std::string_view aText, std::string_view, TMsgDlgType) override {
    Boxes.emplace_back(aText);
  }
  // A modal window is closed at once; the status bar it was shown with is kept.
  TModalResult ShowModal(TForm&) override {
    SyncAll();
    StatusWhileModal = StatusText();
    return TModalResult::mrOk;
  }
  void ProcessMessages() override {
    tQtPlatform::ProcessMessages();
    if (WhilePumping) WhilePumping();
  }
  // The status bar's panels as drawn, left to right.
  QString StatusText() const {
    QStringList texts;
    for (QLabel* l : Window->findChild<QStatusBar*>()->findChildren<QLabel*>()) texts << l->text();
    return texts.join(" | ");
  }
  QWidget* Window = nullptr;
  std::string File, Folder, OpenedIn;
  QString StatusWhileModal;
  std::function<void()> WhilePumping;
  std::vector<std::string> Boxes;
};

// A JPEG whose IFD1 thumbnail is an image of aWidth x aHeight.
std::string JpegWithThumbnail(int aWidth, int aHeight) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Quarz");
  const int ifd1 = b.AddIfd();
  b.SetNext(0, ifd1);
  b.AddShort(ifd1, 0x0103, 6);  // JPEG compression
  b.SetThumbnail(ifd1, MakeTinyJpeg(aWidth, aHeight));
  return MakeExifJpeg(b.Build());
}

bool Save(QWidget* aWidget, const char* aName) {
  return aWidget->grab()
      .toImage()
      .convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither)
      .save(QString(QL_SCREENSHOT_DIR "/") + aName, "PNG", 0);
}
// The program's home and the laptop's screen, the Qt application and the
// platform of the test, for the length of one test.
class WindowLoadsOnALaptop : public ::testing::Test {
 protected:
  void SetUp() override { InstallPlatform(&platform); }
  void TearDown() override {
    InstallPlatform(nullptr);
    ResetOptionsToDefaults();
  }

  tTempDir home;
  const tScopedEnv homeEnv{"QUARZLENS_HOME", home.Path()};
  const tLaptopScreen laptop{home};
  int argc = 1;
  char name[20] = "quarzlens_gui_tests";
  char* argv[2] = {name, nullptr};
  tQtApplication app{argc, argv};
  tLaptopPlatform platform;
};
}  // namespace

TEST_F(WindowLoadsOnALaptop, EachLoadShowsItsReportAndTheStatusSaysWhatIsNow) {
  tTempDir files;
  mkdir((files / "start").c_str(), 0755);
  const std::string atStart = files.Write("start/first.jpg", MinimalExifJpeg(false));
  const std::string good = files.Write("good.jpg", MinimalExifJpeg(true));
  mkdir((files / "walk").c_str(), 0755);
  files.Write("walk/a.jpg", MinimalExifJpeg(false));
  files.Write("walk/b.jpg", MinimalExifJpeg(true));
  files.Write("walk/c.jpg", MinimalExifJpeg(false));
  {
    // A file named at start.
    tProgramWindows parts({atStart});
    TFormMain& form = *parts.Main;
    auto* view = dynamic_cast<tMainWindowView*>(platform.ViewOf(form));
    ASSERT_NE(view, nullptr);
    QWidget* window = view->Widget();
    platform.Window = window;
    QTabWidget* pages = view->Pages();
    const int optionsTab = 0, reportTab = 1;
    ASSERT_EQ(pages->tabText(reportTab), "Report");
    platform.ShowForm(form);
    Settle();
    const QScreen* screen = window->screen();
    ASSERT_NE(screen, nullptr);
    const bool laptopScreen = screen->geometry().size() == QSize(kScreenWidth, kScreenHeight);

    // 1. The window opens within the screen, and it can be made as low as a
    // laptop's screen with a title bar leaves it: the report and the grids
    // scroll instead, the thumbnail columns too.
    EXPECT_LE(window->minimumSizeHint().height() + kTitleBarAndFrame, kScreenHeight)
        << window->minimumSizeHint().height();
    EXPECT_LE(window->minimumSizeHint().width(), kScreenWidth);
    if (laptopScreen) {
      EXPECT_LE(window->height() + kTitleBarAndFrame, screen->availableGeometry().height())
          << window->height();
      EXPECT_LE(window->width(), kScreenWidth);
    }
    std::fprintf(stderr, "main window: %d x %d, at least %d x %d\n", window->width(), window->height(),
                 window->minimumSizeHint().width(), window->minimumSizeHint().height());
    const int lowest = kScreenHeight - kTitleBarAndFrame;
    window->resize(window->width(), lowest);
    Settle();
    EXPECT_EQ(window->height(), lowest);
    QStatusBar* bar = window->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().bottom(), window->height() - 1) << "the status bar is the window's last row";
    // The pages end above the bar: no part of them is drawn below or over it.
    EXPECT_LT(pages->geometry().bottom(), bar->geometry().top());
    // 3 thumbnails of 160 pixels are more than the column's height: it scrolls.
    const QList<QScrollArea*> columns = window->findChildren<QScrollArea*>("ScrollingColumn");
    ASSERT_EQ(columns.size(), 2);
    for (QScrollArea* column : columns)
      EXPECT_LE(column->minimumSizeHint().height(), TFormMain::kThumbnailSize * 2);

    // 3. The file named at start is shown on the Report tab, is the last file,
    // and its folder is the open dialog's.
    EXPECT_EQ(pages->currentIndex(), reportTab);
    EXPECT_EQ(window->windowTitle(), "Quarzlens - [first.jpg]");
    EXPECT_EQ(LastFile, atStart);
    EXPECT_EQ(LastDirName, files / "start/");
    // The report is longer than its view: it scrolls.
    EXPECT_GT(view->ReportView()->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(Save(window, "window-laptop-start.png"));
    // On the Reva Zezo tab the column of thumbnails, date and comment scrolls
    // beside the grid.
    form.PageControlMain.SetActivePage(form.TabSheetZQexifView);
    platform.SyncAll();
    Settle();
    QScrollArea* shownColumn = nullptr;
    for (QScrollArea* column : columns)
      if (column->isVisible()) shownColumn = column;
    ASSERT_NE(shownColumn, nullptr);
    EXPECT_GT(shownColumn->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(Save(window, "window-laptop-revazezo.png"));
    form.PageControlMain.SetActivePage(form.TabSheetReport);
    platform.SyncAll();
    Settle();

    // 2. A load while the Options tab is up brings the Report tab forward:
    // Last File (the file of the start, not "No last file yet"), New File
    // (whose dialog starts in the folder of the start).
    pages->setCurrentIndex(optionsTab);
    Settle();
    ASSERT_EQ(form.PageControlMain.ActivePage, &form.TabSheetOptions);
    MenuAction(window, "&Last File")->trigger();
    Settle();
    EXPECT_EQ(pages->currentIndex(), reportTab);
    EXPECT_FALSE(platform.StatusText().contains("No last file yet")) << platform.StatusText().toStdString();
    EXPECT_EQ(platform.StatusText(), "Status | File: first.jpg");
    pages->setCurrentIndex(optionsTab);
    Settle();
    platform.File = good;
    MenuAction(window, "&New File")->trigger();
    Settle();
    EXPECT_EQ(platform.OpenedIn, files / "start/");
    EXPECT_EQ(pages->currentIndex(), reportTab);
    EXPECT_EQ(window->windowTitle(), "Quarzlens - [good.jpg]");

    // 5. The status bar: a dialog's name while it is up, the file shown once
    // it closed.
    MenuAction(window, "Options")->trigger();
    EXPECT_EQ(platform.StatusWhileModal, "Status | Options");
    Settle();
    EXPECT_EQ(platform.StatusText(), "Status | File: good.jpg");
    MenuAction(window, "&About")->trigger();
    EXPECT_EQ(platform.StatusWhileModal, "Status | About");
    Settle();
    EXPECT_EQ(platform.StatusText(), "Status | File: good.jpg");

    // 4. A walk stopped after its first file says how far it got; a walk
    // does not change the tab.
    pages->setCurrentIndex(optionsTab);
    Settle();
    platform.Folder = files / "walk";
    platform.WhilePumping = [&] {
      if (form.Running && form.DoneCount == 1) form.ButtonStopDir.Click();
    };
    MenuAction(window, "&Directory")->trigger();
    platform.WhilePumping = nullptr;
    Settle();
    EXPECT_EQ(form.DoneCount, 1);
    EXPECT_TRUE(platform.StatusText().contains(
        QRegularExpression(R"(^Elapsed time \(1 of 3 jpegs\): \d+\.\d\d sec, walk stopped \| File: a.jpg$)")))
        << platform.StatusText().toStdString();
    EXPECT_EQ(pages->currentIndex(), optionsTab);
    EXPECT_TRUE(Save(window, "window-laptop-walk.png"));
    // The next file read alone ends the walk's news.
    MenuAction(window, "&Last File")->trigger();
    Settle();
    EXPECT_EQ(platform.StatusText(), "Status | File: good.jpg");
    EXPECT_EQ(pages->currentIndex(), reportTab);
    EXPECT_TRUE(Save(window, "window-laptop-report.png"));
    EXPECT_TRUE(platform.Boxes.empty());
  }
}

TEST_F(WindowLoadsOnALaptop, DebugTabsShowTheirTextsAndTheImageWindowTakesThePicturesSize) {
  tTempDir files;
  const std::string small = files.Write("small.jpg", JpegWithThumbnail(68, 46));
  const std::string wide = files.Write("wide.jpg", JpegWithThumbnail(1600, 300));
  const std::string exif = files.Write("exif.jpg", MinimalExifJpeg(false));
  {
    tProgramWindows parts({});
    TFormMain& form = *parts.Main;
    auto* view = dynamic_cast<tMainWindowView*>(platform.ViewOf(form));
    ASSERT_NE(view, nullptr);
    QWidget* window = view->Widget();
    platform.Window = window;
    platform.ShowForm(form);
    Settle();
    const bool laptopScreen = window->screen()->geometry().size() == QSize(kScreenWidth, kScreenHeight);
    DebugMode = true;
    FileOutputApp01 = false;  // no EXIF dump: its view says why it is empty

    platform.File = exif;
    MenuAction(window, "&New File")->trigger();
    Settle();
    // The user goes to a sheet of a tab of the APP01 EXIF tab.
    auto showExifSheet = [&](TTabSheet& aSheet, TPageControl& aInner, TTabSheet& aInnerSheet) {
      form.PageControlMain.SetActivePage(form.TabSheetApp01EXIF);
      form.PagesApp01EXIF.Pages.SetActivePage(aSheet);
      aInner.SetActivePage(aInnerSheet);
      platform.SyncAll();
      Settle();
    };
    showExifSheet(form.PagesApp01EXIF.Table, form.PageControlExifTable, form.TabSheetIFD0);

    // 6. The Segment table's columns show their whole texts ("3=Unsigned short").
    QTableView* ifd0 = nullptr;
    for (QTableView* t : window->findChildren<QTableView*>())
      if (t->isVisible() && t->model()->columnCount() == 10) ifd0 = t;
    ASSERT_NE(ifd0, nullptr);
    ASSERT_GT(ifd0->model()->rowCount(), 1);
    const QFontMetrics metrics(ifd0->font());
    bool formatSeen = false;
    for (int row = 0; row < ifd0->model()->rowCount(); ++row) {
      for (int col = 0; col < 10; ++col) {
        const QString text = ifd0->model()->index(row, col).data().toString();
        formatSeen |= text.contains("Unsigned short");
        EXPECT_GE(ifd0->horizontalHeader()->sectionSize(col), metrics.horizontalAdvance(text) + 2)
            << "row " << row << " column " << col << ": " << text.toStdString();
      }
    }
    EXPECT_TRUE(formatSeen);
    EXPECT_TRUE(Save(window, "window-laptop-segment-table.png"));

    // "Segment debug > EXIF all" without its dump says which box writes it.
    showExifSheet(form.PagesApp01EXIF.Debug, form.PageControlExifDebug, form.TabSheetExifAll);
    QPlainTextEdit* all = nullptr;
    for (QPlainTextEdit* t : window->findChildren<QPlainTextEdit*>())
      if (t->isVisible() && t->placeholderText() == kExifDumpHint) all = t;
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->toPlainText().isEmpty());
    EXPECT_TRUE(QString(kExifDumpHint).contains("\"Create *.rApp01\""));
    EXPECT_TRUE(Save(window, "window-laptop-exif-all.png"));
    DebugMode = false;

    // 6. The image window takes its picture's size and opens in the middle of
    // the screen; Escape closes it.
    QWidget* image = platform.ViewOf(*parts.Image)->Widget();
    // The user opens aFile and clicks its first thumbnail.
    auto showThumbnail = [&](const std::string& aFile) {
      platform.File = aFile;
      MenuAction(window, "&New File")->trigger();
      Settle();
      form.ImageReport1.Click();
      platform.SyncAll();
      Settle();
    };
    showThumbnail(small);
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(image->size(), QSize(68, 46));
    EXPECT_EQ(image->windowTitle(), "Quarzlens image: 68 x 46");
    const QPoint offCentre =
        image->frameGeometry().center() - image->screen()->availableGeometry().center();
    EXPECT_LE(std::abs(offCentre.x()), 10) << offCentre.x();
    EXPECT_LE(std::abs(offCentre.y()), 10) << offCentre.y();
    QLabel* picture = image->findChild<QLabel*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 68, 46));
    EXPECT_TRUE(image->grab().save(QL_SCREENSHOT_DIR "/window-laptop-image.png"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(image, &escape);
    Settle();
    EXPECT_FALSE(parts.Image->Visible);
    EXPECT_FALSE(image->isVisible());

    // A picture wider than the screen: the window as wide as the screen lets it.
    showThumbnail(wide);
    EXPECT_TRUE(image->isVisible());
    if (laptopScreen) {
      EXPECT_EQ(image->height(), 300);
      EXPECT_LT(image->width(), kScreenWidth);
      EXPECT_GT(image->width(), kScreenWidth - 40);
      EXPECT_GE(image->frameGeometry().left(), 0);
    }
    EXPECT_TRUE(platform.Boxes.empty());
  }
}

// What the status bar and the Options tab say can be read whole: the long
// message of a damaged options file (named with its kept copy, after the
// file named at start) goes on in further lines instead of being cut, and
// the greyed debug buttons' hints say what they need.
TEST_F(WindowLoadsOnALaptop, TheStatusBarShowsALongMessageWholeAndGreyedButtonsSayWhy) {
  tTempDir files;
  const std::string atStart = files.Write("first.jpg", MinimalExifJpeg(false));
  std::ofstream(home.Path() + "/Quarzlens.ini") << "[StandardOption]\r\nnot an option line\r\n";
  tProgramWindows parts({atStart});
  TFormMain& form = *parts.Main;
  auto* view = dynamic_cast<tMainWindowView*>(platform.ViewOf(form));
  ASSERT_NE(view, nullptr);
  QWidget* window = view->Widget();
  platform.Window = window;
  platform.ShowForm(form);
  Settle();
  const std::string& said = form.StatusBar.Panels[1].Text;
  ASSERT_EQ(said.rfind("Options file \"", 0), 0u) << said;
  QStatusBar* bar = window->findChild<QStatusBar*>();
  ASSERT_NE(bar, nullptr);
  const QList<QLabel*> panels = bar->findChildren<QLabel*>();
  ASSERT_EQ(panels.size(), 2);
  QLabel* message = panels[1];
  EXPECT_EQ(message->text(), ToQt(said));
  EXPECT_EQ(message->toolTip(), ToQt(said));
  // Every line of it has room: the panel is as high as its text needs at its
  // width, and it stays within the status bar, at the window's bottom.
  EXPECT_GT(message->fontMetrics().horizontalAdvance(message->text()), message->width());
  EXPECT_GE(message->height(), message->heightForWidth(message->width()));
  EXPECT_TRUE(bar->rect().contains(message->geometry())) << message->geometry().height();
  EXPECT_EQ(bar->geometry().bottom(), window->height() - 1);
  EXPECT_TRUE(Save(window, "window-laptop-damaged-options.png"));

  // Comment... and Write Small are greyed outside debug mode; their hints say why.
  int greyed = 0;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() != "Comment..." && button->text() != "Write Small") continue;
    ++greyed;
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->toolTip().contains("Needs Debug Mode (Options, Advanced Options)"))
        << button->toolTip().toStdString();
  }
  EXPECT_EQ(greyed, 2);
}
