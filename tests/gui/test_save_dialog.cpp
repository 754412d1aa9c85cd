// The Write Small dialog names its file types as the user writes them, not by
// the any-case patterns that let it show "IMG_1.JPG" too, and none of those
// patterns enters the name it saves under; the open dialog shows its columns
// whole. Only the platform
// and the dialog settings here: the Qt application headers declare an X11
// type named like the reading layers' display function.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "fixtures/temp_home.h"
#include "gui/q_platform.h"
#include "ui/e_application.h"

namespace {
// The dialogs keep the folder they were in (QtProject.conf) below
// XDG_CONFIG_HOME, which Qt reads once, at the first dialog, and writes every
// later dialog's history there: one folder for all dialog tests, not at
// home, removed when the last test has run.
class tDialogSettings : public ::testing::Environment {
 public:
  static const std::string& Folder() {
    if (!fFolder) fFolder.emplace();
    return fFolder->Path();
  }
  void TearDown() override { fFolder.reset(); }

 private:
  static inline std::optional<tTempDir> fFolder;
};
[[maybe_unused]] ::testing::Environment* const kDialogSettings =
    ::testing::AddGlobalTestEnvironment(new tDialogSettings);

// A Qt application for one dialog test, and a folder of its own for its files.
struct tDialogApp {
  tTempDir Home;
  tScopedEnv Config{"XDG_CONFIG_HOME", tDialogSettings::Folder()};
  int Argc = 1;
  char Name[20] = "quarzlens_gui_tests";
  char* Argv[2] = {Name, nullptr};
  tQtApplication App{Argc, Argv};
  tQtPlatform Platform;
};

// Runs aStep on the file dialog once it is up: the check runs again every
// few milliseconds until a dialog is shown.
void WhenFileDialogShown(const std::function<void(QFileDialog&)>& aStep) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    if (dialog != nullptr && dialog->isVisible()) {
      aStep(*dialog);
      return;
    }
  }
  QTimer::singleShot(10, [aStep] { WhenFileDialogShown(aStep); });
}

// The name the dialog shows in its name field.
std::string ShownName(const QFileDialog& aDialog) {
  const auto* edit = aDialog.findChild<QLineEdit*>("fileNameEdit");
  return edit != nullptr ? edit->text().toStdString() : std::string("<no name field>");
}
}  // namespace

TEST(SaveDialog, TheFileTypesShowAsWrittenAndTakeTheirLettersInAnyCase) {
  tDialogApp app;
  TSaveDialog save;
  save.Filter = "JPEG image (*.jpg)|*.jpg|Wrong Jpeg ext (*.jpe)|*.jpe";
  save.FileName = app.Home.Path() + "/x_smaller.jpg";
  QStringList shown, filters;
  WhenFileDialogShown([&](QFileDialog& aDialog) {
    if (const auto* types = aDialog.findChild<QComboBox*>("fileTypeCombo"))
      for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
    filters = aDialog.nameFilters();
    aDialog.reject();
  });
  EXPECT_FALSE(app.Platform.SaveFile(save));
  EXPECT_EQ(shown, QStringList({"JPEG image (*.jpg)", "Wrong Jpeg ext (*.jpe)"}));
  ASSERT_EQ(filters.size(), 2);
  EXPECT_TRUE(filters[0].endsWith("(*.jpg *.[jJ][pP][gG])")) << filters[0].toStdString();
}

// The dialog shows the proposed name as it is, a type chosen gives the name
// that type's extension as the user writes it, never the any-case pattern,
// and Save gives the name shown.
TEST(SaveDialog, ShowsTheProposedNameAndSavesUnderTheNameShown) {
  tDialogApp app;
  TSaveDialog save;
  save.Filter = "JPEG image (*.jpg)|*.jpg|Wrong Jpeg ext (*.jpe)|*.jpe";
  save.FileName = app.Home.Path() + "/Canon_40D_smaller.jpg";
  std::vector<std::string> shown;
  WhenFileDialogShown([&](QFileDialog& aDialog) {
    shown.push_back(ShownName(aDialog));
    auto* types = aDialog.findChild<QComboBox*>("fileTypeCombo");
    if (types != nullptr && types->count() == 2) {
      // As the user picks a type: the list's choice, then its signal.
      for (int type : {1, 0}) {
        types->setCurrentIndex(type);
        emit types->activated(type);
        shown.push_back(ShownName(aDialog));
      }
    }
    static_cast<QDialog&>(aDialog).accept();  // as the Save button does
  });
  ASSERT_TRUE(app.Platform.SaveFile(save));
  EXPECT_EQ(shown, (std::vector<std::string>{"Canon_40D_smaller.jpg", "Canon_40D_smaller.jpe",
                                             "Canon_40D_smaller.jpg"}));
  EXPECT_EQ(save.FileName, app.Home.Path() + "/Canon_40D_smaller.jpg");
}

// The size, type and date of a file are not cut ("566...KiB"): each column is
// as wide as its texts, and the dialog has room for the names beside them.
TEST(OpenDialog, ShowsTheSizeTypeAndDateOfAFileWhole) {
  tDialogApp app;
  app.Home.Write("IMG_0001.JPG", std::string(580000, 'x'));
  TOpenDialog open;
  open.InitialDir = app.Home.Path();
  open.Filter = "Images|*.jpg";
  std::vector<int> widths, needed;
  int dialogWidth = 0;
  QElapsedTimer waited;
  waited.start();
  std::function<void(QFileDialog&)> measure = [&](QFileDialog& aDialog) {
    widths.clear();
    needed.clear();
    if (const auto* list = aDialog.findChild<QTreeView*>("treeView")) {
      for (int c = 1; c < list->header()->count(); ++c) {
        widths.push_back(list->header()->sectionSize(c));
        const QModelIndex file = list->model()->index(0, c, list->rootIndex());
        needed.push_back(list->fontMetrics().horizontalAdvance(file.data().toString()));
      }
    }
    // The folder is read by a thread of its own, and the view sizes its
    // columns to their texts only once it has laid out the rows it got:
    // measure when every column holds a text and is wider than it, or give up
    // after a while and let the checks below say what was seen.
    const bool laidOut = widths.size() == 3 &&
                         std::all_of(needed.begin(), needed.end(), [](int n) { return n > 0; }) &&
                         std::equal(widths.begin(), widths.end(), needed.begin(), std::greater<int>());
    if (!laidOut && waited.elapsed() < 20000) {
      QTimer::singleShot(20, [&] { WhenFileDialogShown(measure); });
      return;
    }
    dialogWidth = aDialog.width();
    aDialog.grab().save(QL_SCREENSHOT_DIR "/open-dialog.png");
    aDialog.reject();
  };
  WhenFileDialogShown(measure);
  EXPECT_FALSE(app.Platform.OpenFile(open));
  ASSERT_EQ(widths.size(), 3u);
  for (size_t c = 0; c < widths.size(); ++c) {
    EXPECT_GT(needed[c], 0) << c;
    EXPECT_GT(widths[c], needed[c]) << c;
  }
  // As wide as the screen lets it, up to 900 pixels.
  const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
  EXPECT_GE(dialogWidth, std::min(900, screenWidth - 16)) << screenWidth;
}
