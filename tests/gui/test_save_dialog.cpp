// The Write Small dialog names its file types as the user writes them, not by
// the any-case patterns that let it show "IMG_1.JPG" too. Only the platform
// and the dialog settings here: the Qt application headers declare an X11
// type named like the reading layers' display function.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <string>

#include "fixtures/temp_dir.h"
#include "fixtures/temp_home.h"
#include "gui/q_platform.h"
#include "ui/e_application.h"

TEST(SaveDialog, TheFileTypesShowAsWrittenAndTakeTheirLettersInAnyCase) {
  tTempDir home;
  // The dialog keeps the folder it was in (QtProject.conf): here, not at home.
  const tScopedEnv config("XDG_CONFIG_HOME", home.Path());
  int argc = 1;
  char name[] = "quarzlens_gui_tests";
  char* argv[] = {name, nullptr};
  tQtApplication app(argc, argv);
  tQtPlatform platform;
  TSaveDialog save;
  save.Filter = "JPEG image (*.jpg)|*.jpg|Wrong Jpeg ext (*.jpe)|*.jpe";
  save.FileName = home.Path() + "/x_smaller.jpg";
  QStringList shown, filters;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      if (const auto* types = dialog->findChild<QComboBox*>("fileTypeCombo"))
        for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
      filters = dialog->nameFilters();
      dialog->reject();
    }
  });
  EXPECT_FALSE(platform.SaveFile(save));
  EXPECT_EQ(shown, QStringList({"JPEG image (*.jpg)", "Wrong Jpeg ext (*.jpe)"}));
  ASSERT_EQ(filters.size(), 2);
  EXPECT_TRUE(filters[0].endsWith("(*.[jJ][pP][gG])")) << filters[0].toStdString();
}
