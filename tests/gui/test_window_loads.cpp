// The real window as a first run meets it: Last File with no last file, New
// File on a file and on a path that names none, a Directory walk; after each,
// the Options tab with Stop Directory is there, the progress bar is empty or
// full, and the title, status bar and report say what happened.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "app/e_main.h"
#include "app/e_program.h"
#include "core/e_options.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/temp_home.h"
#include "gui/q_platform.h"
#include "gui/q_windows.h"
#include "gui_steps.h"

namespace {
// The dialogs answered by the test.
class tAnsweringPlatform : public tQtPlatform {
 public:
  bool OpenFile(TOpenDialog& aDialog) override {
    aDialog.FileName = File;
    return !File.empty();
  }
  std::string SelectFolder(std::string_view, std::string_view) override { return Folder; }
  void MessageBox(std::string_view aText, std::string_view, TMsgDlgType) override {
    Boxes.emplace_back(aText);
  }
  void ProcessMessages() override {
    tQtPlatform::ProcessMessages();
    if (WhilePumping) WhilePumping();
  }
  std::string File, Folder;
  std::function<void()> WhilePumping;
  std::vector<std::string> Boxes;
};

QString StatusText(QWidget* aWindow) {
  QStringList texts;
  for (QLabel* l : aWindow->findChild<QStatusBar*>()->findChildren<QLabel*>()) texts << l->text();
  return texts.join(" | ");
}
}  // namespace

TEST(WindowLoads, StopStaysReachableAndEachLoadSaysWhatHappened) {
  tTempDir home;
  const tScopedEnv homeEnv("QUARZLENS_HOME", home.Path());
  // A first run's options, whatever an earlier test of this program left set
  // (a last file would make Last File read it).
  ResetOptionsToDefaults();
  int argc = 1;
  char name[] = "quarzlens_gui_tests";
  char* argv[] = {name, nullptr};
  tQtApplication app(argc, argv);
  tAnsweringPlatform platform;
  InstallPlatform(&platform);
  tTempDir files;
  const std::string good = files.Write("good.jpg", MinimalExifJpeg(false));
  mkdir((files / "walk").c_str(), 0755);
  files.Write("walk/a.jpg", MinimalExifJpeg(false));
  files.Write("walk/b.jpg", MinimalExifJpeg(true));
  {
    tProgramWindows parts({});
    TFormMain& form = *parts.Main;
    auto* view = dynamic_cast<tMainWindowView*>(platform.ViewOf(form));
    ASSERT_NE(view, nullptr);
    QWidget* window = view->Widget();
    window->resize(960, 600);
    window->show();
    Settle();
    QProgressBar* bar = window->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    const int optionsTab = 0;
    ASSERT_EQ(view->Pages()->tabText(optionsTab), "Options");
    auto loaded = [&](const char* aStep) {
      SCOPED_TRACE(aStep);
      Settle();
      EXPECT_TRUE(view->Pages()->isTabVisible(optionsTab));
      EXPECT_TRUE(bar->value() == bar->minimum() || bar->value() == bar->maximum())
          << bar->value() << " of " << bar->minimum() << ".." << bar->maximum();
    };

    // A first run has no last file: the status bar says so, the report stays.
    form.MemoReport.Lines.Add("the report before");
    platform.SyncAll();
    MenuAction(window, "&Last File")->trigger();
    loaded("Last File");
    EXPECT_TRUE(StatusText(window).contains("No last file yet")) << StatusText(window).toStdString();
    EXPECT_EQ(view->ReportView()->toPlainText(), "the report before");
    EXPECT_EQ(window->windowTitle(), "Quarzlens");

    platform.File = good;
    MenuAction(window, "&New File")->trigger();
    loaded("New File");
    EXPECT_EQ(window->windowTitle(), "Quarzlens - [good.jpg]");
    EXPECT_TRUE(view->ReportView()->toPlainText().startsWith("File = "));
    // The Reva Zezo grid's header row names its columns.
    QTableView* grid = view->ExifViewGrid();
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Value");
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), "Section");

    // A path that names no file: the title keeps the good file.
    platform.File = files / "gone.jpg";
    MenuAction(window, "&New File")->trigger();
    loaded("New File of a missing file");
    EXPECT_EQ(window->windowTitle(), "Quarzlens - [good.jpg]");
    EXPECT_TRUE(StatusText(window).contains("File not found: gone.jpg")) << StatusText(window).toStdString();
    EXPECT_TRUE(view->ReportView()->toPlainText().startsWith(
        QString::fromStdString("File not found: " + (files / "gone.jpg"))))
        << view->ReportView()->toPlainText().left(200).toStdString();
    EXPECT_TRUE(platform.Boxes.empty());

    // A walk reads each file; Stop Directory's tab is there during it and after.
    platform.Folder = files / "walk";
    int pumpsWhileWalking = 0, hiddenWhileWalking = 0;
    platform.WhilePumping = [&] {
      if (!form.Running) return;
      platform.SyncAll();
      ++pumpsWhileWalking;
      hiddenWhileWalking += !view->Pages()->isTabVisible(optionsTab);
    };
    MenuAction(window, "&Directory")->trigger();
    platform.WhilePumping = nullptr;
    loaded("Directory");
    EXPECT_GT(pumpsWhileWalking, 2);
    EXPECT_EQ(hiddenWhileWalking, 0);
    EXPECT_EQ(form.DoneCount, 2);

    // The Down Load Dir box shows the end of a long path, the whole as its tooltip.
    const std::string longPath = "/" + std::string(200, 'd') + "/downloads/end";
    form.EditLastDownloadDir.Text = longPath;
    platform.SyncAll();
    auto* folder = window->findChild<QLineEdit*>("EditLastDownloadDir");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->toolTip().toStdString(), longPath);
    EXPECT_EQ(folder->cursorPosition(), static_cast<int>(longPath.size()));
  }
  InstallPlatform(nullptr);
}
