#include "gui/q_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMimeData>
#include <QMessageBox>
#include <QScreen>
#include <QThreadPool>
#include <QTreeView>
#include <QUrl>

// No header of the window model here: the Qt application headers declare an
// X11 type named like the reading layers' display function.
#include "gui/q_text.h"
#include "ui/e_clipboard.h"

namespace {
// A pattern that takes its letters in any case ("*.jpg" as "*.[jJ][pP][gG]"):
// the file system's names are case-sensitive, and cameras write "IMG_1.JPG".
QString AnyCasePattern(const QString& aPattern) {
  QString out;
  for (const QChar c : aPattern) {
    if (c.isLetter() && c.toLower() != c.toUpper())
      out += QString("[%1%2]").arg(c.toLower()).arg(c.toUpper());
    else
      out += c;
  }
  return out;
}

// "Name|*.a;*.b|Other|*.c" as Qt's filter list "Name (*.a *.b);;Other (*.c)",
// each pattern as written and, where its letters have cases, in any case
// too. The pattern as written comes first: a save dialog gives the proposed
// name the extension of its type's first pattern (when the type is chosen,
// also as the dialog opens), and "x.[jJ][pP][gG]" is no name to write. A name
// that shows its own patterns ("JPEG image (*.jpg)") keeps them with
// aKeepShownPatterns: a dialog that hides the filters' details then shows
// them as the user writes them, not as the any-case patterns.
QString QtFilter(const std::string& aFilter, bool aKeepShownPatterns = false) {
  const QStringList parts = ToQt(aFilter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    QStringList matched;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      matched << p;
      if (const QString anyCase = AnyCasePattern(p); anyCase != p) matched << anyCase;
    }
    const QString patterns = matched.join(' ');
    const qsizetype paren = name.indexOf('(');
    if (paren >= 0 && !aKeepShownPatterns) name = name.left(paren).trimmed();
    filters << name + " (" + patterns + ")";
  }
  return filters.join(";;");
}
// The desktop's clipboard: a path is read as the file system names it, the
// program's texts go on it as Unicode.
class tQtClipboard : public tClipboard {
 public:
  bool HasText() override {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
  }
  std::string PathText() override { return PathFromQt(QGuiApplication::clipboard()->text()); }
  void SetText(std::string_view aText) override { QGuiApplication::clipboard()->setText(ToQt(aText)); }
};
}  // namespace

tQtApplication::tQtApplication(int& aArgc, char** aArgv)
    : fApp(std::make_unique<QApplication>(aArgc, aArgv)) {}
tQtApplication::~tQtApplication() = default;
void tQtApplication::ProcessEvents() { QCoreApplication::processEvents(); }

tQtPlatform::tQtPlatform() {
  // Qt's raster engine hands the spans of a fill to the threads of the global
  // pool, one part each. The window's drawings are small (labels, the progress
  // bar, the lines of a report, thumbnails), and waking the threads for each
  // fill costs several times the drawing itself: during a walk the window's
  // showing took about twice the processor time it takes with one helper
  // thread. The fills go to a single thread, which draws the same pixels.
  fPreviousPoolThreads = QThreadPool::globalInstance()->maxThreadCount();
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  SetAfterUserCommand([this] { SyncAll(); });
  static tQtClipboard clipboard;
  InstallClipboard(&clipboard);
  if (qApp != nullptr) QApplication::setWindowIcon(ProgramIcon());
  // The program's activation event: the user switched to one of its windows.
  if (qApp != nullptr)
    fActivation = QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                                   [](Qt::ApplicationState aState) {
                                     if (aState == Qt::ApplicationActive && Application().OnActivate)
                                       RunUserCommand(Application().OnActivate);
                                   });
}

tQtPlatform::~tQtPlatform() {
  QThreadPool::globalInstance()->setMaxThreadCount(fPreviousPoolThreads);
  QObject::disconnect(fActivation);
  InstallClipboard(nullptr);
  SetAfterUserCommand(nullptr);
  fViews.clear();
}

void tQtPlatform::FormCreated(TForm& aForm) {
  std::unique_ptr<tFormView> view = MakeFormView(aForm);
  if (!view) return;
  view->Sync();
  fViews[&aForm] = std::move(view);
}

void tQtPlatform::FormDestroying(TForm& aForm) { fViews.erase(&aForm); }

tFormView* tQtPlatform::ViewOf(const TForm& aForm) const {
  const auto it = fViews.find(&aForm);
  return it == fViews.end() ? nullptr : it->second.get();
}

void tQtPlatform::SyncAll() {
  for (auto& [form, view] : fViews) view->Sync();
}

void tQtPlatform::ShowForm(TForm& aForm) {
  if (tFormView* v = ViewOf(aForm)) {
    v->Sync();
    v->Widget()->show();
    v->Widget()->raise();
  }
}

void tQtPlatform::HideForm(TForm& aForm) {
  if (tFormView* v = ViewOf(aForm)) v->Widget()->hide();
}

TModalResult tQtPlatform::ShowModal(TForm& aForm) {
  tFormView* v = ViewOf(aForm);
  if (v == nullptr) return TModalResult::mrCancel;
  v->Sync();
  QWidget* w = v->Widget();
  w->setWindowModality(Qt::ApplicationModal);
  w->show();
  // The form ends the loop by closing (its OK button, or the window's close).
  QEventLoop loop;
  while (!aForm.Closed && w->isVisible()) {
    loop.processEvents(QEventLoop::WaitForMoreEvents);
    v->Sync();
  }
  w->hide();
  return aForm.ModalResult == TModalResult::mrNone ? TModalResult::mrCancel : aForm.ModalResult;
}

void tQtPlatform::Repaint(TForm& aForm) {
  if (tFormView* v = ViewOf(aForm)) {
    v->Sync();
    v->Widget()->repaint();
  }
}

void tQtPlatform::ProcessMessages() {
  // The readers and the walk pump often (each segment, each file). Input at
  // 50 per second keeps the window responsive and the Stop button prompt; the
  // forms are shown anew 10 times a second, as often as a walk's passing
  // reports can be followed, so that the drawing costs a small part of the
  // reading.
  const auto now = std::chrono::steady_clock::now();
  if (now - fLastPump < std::chrono::milliseconds(20)) return;
  if (now - fLastSync >= std::chrono::milliseconds(100)) {
    SyncAll();
    fLastSync = std::chrono::steady_clock::now();
  }
  QCoreApplication::processEvents();
  fLastPump = std::chrono::steady_clock::now();
}

void tQtPlatform::Run(TForm& aMainForm) {
  tFormView* v = ViewOf(aMainForm);
  if (v == nullptr) return;
  aMainForm.Visible = true;
  SyncAll();
  v->Widget()->show();
  // The loop ends when the main window has closed (a walk that runs then
  // ends first, at its next file); the other windows go with it.
  while (!aMainForm.Closed) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    SyncAll();
  }
  for (auto& [form, view] : fViews) view->Widget()->hide();
}

void ShowFileColumnsWhole(QFileDialog& aDialog) {
  // Qt's own dialog opens small, with columns of fixed widths that cut a size,
  // a type or a date ("7.77 KiB" as "7...iB"). The size, type and date take
  // the width of their texts (measured on the first rows only, however large
  // the folder), and the name the rest. A dialog of the desktop's own has no
  // such list and keeps its ways.
  auto* list = aDialog.findChild<QTreeView*>("treeView");
  if (list == nullptr) return;
  QHeaderView* header = list->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  // Room for names beside them, within the screen.
  QSize size(900, 520);
  if (const QScreen* screen = aDialog.screen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 40));
  aDialog.resize(size.expandedTo(aDialog.minimumSizeHint()));
}

bool tQtPlatform::OpenFile(TOpenDialog& aDialog) {
  QFileDialog dialog(QApplication::activeWindow(), ToQt(aDialog.Title), PathToQt(aDialog.InitialDir),
                     QtFilter(aDialog.Filter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The filter's names alone: its any-case patterns are no reading matter.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  ShowFileColumnsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  aDialog.FileName = PathFromQt(dialog.selectedFiles().first());
  return true;
}

bool tQtPlatform::SaveFile(TSaveDialog& aDialog) {
  QFileDialog dialog(QApplication::activeWindow(), ToQt(aDialog.Title), PathToQt(aDialog.FileName),
                     QtFilter(aDialog.Filter, true));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The file type reads "JPEG image (*.jpg)", not its any-case patterns.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  ShowFileColumnsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  aDialog.FileName = PathFromQt(dialog.selectedFiles().first());
  return true;
}

std::string tQtPlatform::SelectFolder(std::string_view aTitle, std::string_view aStartFolder) {
  QFileDialog dialog(QApplication::activeWindow(), ToQt(aTitle), PathToQt(std::string(aStartFolder)));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  ShowFileColumnsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string();
  return PathFromQt(dialog.selectedFiles().first());
}

void tQtPlatform::MessageBox(std::string_view aText, std::string_view aCaption, TMsgDlgType aType) {
  const QString text = ToQt(aText).replace('\r', '\n');
  QWidget* parent = QApplication::activeWindow();
  switch (aType) {
    case TMsgDlgType::mtError: QMessageBox::critical(parent, ToQt(aCaption), text); break;
    case TMsgDlgType::mtWarning: QMessageBox::warning(parent, ToQt(aCaption), text); break;
    case TMsgDlgType::mtInformation: QMessageBox::information(parent, ToQt(aCaption), text); break;
  }
}

bool tQtPlatform::InputQuery(std::string_view aCaption, std::string_view aPrompt, std::string& aValue) {
  bool ok = false;
  const QString answer = QInputDialog::getText(QApplication::activeWindow(), ToQt(aCaption), ToQt(aPrompt),
                                               QLineEdit::Normal, ToQt(aValue), &ok);
  if (ok) aValue = FromQt(answer);
  return ok;
}

void tQtPlatform::SetCursor(TCursor aCursor) {
  const bool hourGlass = aCursor == TCursor::crHourGlass;
  if (hourGlass == fHourGlass) return;
  fHourGlass = hourGlass;
  if (hourGlass) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

bool tQtPlatform::OpenUrl(std::string_view aUrl) {
  return QDesktopServices::openUrl(QUrl(ToQt(aUrl)));
}
