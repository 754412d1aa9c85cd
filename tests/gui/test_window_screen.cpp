// The real window: the Qt front end on the offscreen platform opens a file
// through its New File command, and the grabbed window shows the file's report
// and its Reva Zezo rows in their colours. The screenshots are saved.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "fixtures/corpus.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/temp_home.h"
#include "gui/q_platform.h"
#include "gui/q_windows.h"
#include "ui/e_application.h"
#include "app/e_main.h"
#include "app/e_options_dialog.h"
#include "app/e_program.h"
#include "core/e_options.h"
#include "gui_steps.h"

namespace {
// The Qt platform with the file dialog answered by the test and boxes recorded.
class tTestPlatform : public tQtPlatform {
 public:
  bool OpenFile(TOpenDialog& aDialog) override {
    aDialog.FileName = Answer;
    return !Answer.empty();
  }
  void MessageBox(std::string_view aText, std::string_view, TMsgDlgType) override {
    Boxes.emplace_back(aText);
  }
  std::string Answer;
  std::vector<std::string> Boxes;
};

struct tCase {
  const char* Name;
  std::string File;
  std::string Expected;  // a line the report holds
  std::string Stem;      // of the screenshots' names
};
}  // namespace

TEST(WindowScreen, ReportAndColouredGridOfAFile) {
  tTempDir home;
  const tScopedEnv homeEnv("QUARZLENS_HOME", home.Path());
  int argc = 1;
  char name[] = "quarzlens_gui_tests";
  char* argv[] = {name, nullptr};
  tQtApplication app(argc, argv);
  tTestPlatform platform;
  InstallPlatform(&platform);

  tTempDir files;
  std::vector<tCase> cases = {
      {"fixture built in code", files.Write("fixture.jpg", MinimalExifJpeg(false)),
       "Make                         :    Quarz", "fixture"}};
  const struct {
    const char* Name;
    const char* File;
    const char* Expected;
    const char* Stem;
  } corpusCases[] = {
      {"corpus file with a makernote", "camera/exif-org_canon-ixus.jpg",
       "-- Maker Specific Data: Canon ----------", "corpus"},
      // A camera file with an original date and a comment.
      {"corpus file with a date and a comment", "camera/t_NikonD70.jpg",
       "-- Maker Specific Data: Nikon-3 --------", "dated"}};
  for (const auto& c : corpusCases) {
    if (qlcorpus::Has(c.File))
      cases.push_back({c.Name, qlcorpus::Path(c.File), c.Expected, c.Stem});
    else if (qlcorpus::Required())
      ADD_FAILURE() << "corpus file missing: " << c.File;
    else
      std::fprintf(stderr, "corpus file missing: %s is not shown\n", c.File);
  }

  {
    tProgramWindows parts({});
    auto* view = dynamic_cast<tMainWindowView*>(platform.ViewOf(*parts.Main));
    ASSERT_NE(view, nullptr);
    QWidget* window = view->Widget();
    window->resize(960, 600);
    window->show();
    Settle();
    for (const tCase& c : cases) {
      SCOPED_TRACE(c.Name);
      platform.Answer = c.File;
      QAction* open = MenuAction(window, "&New File");
      ASSERT_NE(open, nullptr);
      open->trigger();
      Settle();
      EXPECT_TRUE(platform.Boxes.empty());

      // The report view holds the file's report as the model has it.
      parts.Main->PageControlMain.SetActivePage(parts.Main->TabSheetReport);
      platform.SyncAll();
      Settle();
      const QString report = view->ReportView()->toPlainText();
      EXPECT_TRUE(report.startsWith("File = " + QString::fromStdString(c.File))) << report.left(80).toStdString();
      EXPECT_TRUE(report.contains(QString::fromStdString(c.Expected))) << c.Expected;
      EXPECT_EQ(report.count('\n') + 1, parts.Main->MemoReport.Lines.Count());
      EXPECT_EQ(view->Pages()->currentIndex(), 1);
      const QImage reportShot = window->grab().toImage();

      // The Reva Zezo page: the grid's rows in the colours of their kinds.
      parts.Main->PageControlMain.SetActivePage(parts.Main->TabSheetZQexifView);
      platform.SyncAll();
      Settle();
      QTableView* grid = view->ExifViewGrid();
      ASSERT_EQ(grid->model()->rowCount(), parts.Main->StringGridExifView.RowCount() - 1);
      const QImage shot = window->grab().toImage();
      // The first row is the selected one.
      const QRect first = grid->visualRect(grid->model()->index(0, 1));
      EXPECT_EQ(shot.pixelColor(grid->viewport()->mapTo(window, first.topLeft() + QPoint(1, 1))),
                ToQColor(clHighlight, grid));
      int checked = 0, subSections = 0, entries = 0;
      for (int row = 1; row < grid->model()->rowCount() && checked < 12; ++row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        if (!grid->viewport()->rect().contains(cell)) break;
        const QPoint at = grid->viewport()->mapTo(window, cell.topLeft() + QPoint(1, 1));
        const TCellPaint want = parts.Main->StringGridExifViewDrawCell(1, row + 1, {}, {});
        EXPECT_EQ(shot.pixelColor(at), ToQColor(want.Background, grid)) << "row " << row;
        subSections += want.Background == 0xBBDD80;
        entries += want.Background == 0xFFFFA0;
        ++checked;
      }
      EXPECT_GE(checked, 8);
      EXPECT_GE(subSections, 1);
      EXPECT_GE(entries, 1);
      EXPECT_EQ(grid->model()->index(0, 1).data().toString().toStdString(),
                parts.Main->StringGridExifView.Cell(1, 1));

      // The date and comment boxes beside the grid show the file's own.
      QLineEdit* date = nullptr;
      QPlainTextEdit* comment = nullptr;
      for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (box->title() == "Original Date") date = box->findChild<QLineEdit*>();
        if (box->title() == "Comment") comment = box->findChild<QPlainTextEdit*>();
      }
      ASSERT_NE(date, nullptr);
      ASSERT_NE(comment, nullptr);
      EXPECT_FALSE(parts.Main->EditOriginalDate.Text.empty());
      EXPECT_EQ(date->text().toStdString(), parts.Main->EditOriginalDate.Text);
      EXPECT_EQ(comment->toPlainText().toStdString(), parts.Main->MemoComment.Lines[0]);

      const std::string stem = std::string(QL_SCREENSHOT_DIR) + "/window-" + c.Stem;
      // Saved with a palette of 256 colours, which keeps the files small.
      auto save = [](const QImage& aImage, const std::string& aPath) {
        return aImage.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither)
            .save(QString::fromStdString(aPath), "PNG", 0);
      };
      EXPECT_TRUE(save(reportShot, stem + "-report.png"));
      EXPECT_TRUE(save(shot, stem + "-revazezo.png"));
    }

    // The options dialog: one box per flag, a click sets the flag at once.
    tFormView* options = platform.ViewOf(*parts.Options);
    ASSERT_NE(options, nullptr);
    const QList<QCheckBox*> boxes = options->Widget()->findChildren<QCheckBox*>();
    EXPECT_EQ(boxes.size(), 24);
    QCheckBox* decode = nullptr;
    for (QCheckBox* b : boxes)
      if (b->text() == "Decode") decode = b;
    ASSERT_NE(decode, nullptr);
    EXPECT_TRUE(decode->isChecked());
    decode->click();
    EXPECT_FALSE(Decode);
    EXPECT_FALSE(decode->isChecked());
    decode->click();
    EXPECT_TRUE(Decode);
  }
  InstallPlatform(nullptr);
}
