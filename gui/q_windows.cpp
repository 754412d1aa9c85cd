#include "gui/q_windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QKeyEvent>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/e_main.h"
#include "app/e_options_dialog.h"
#include "app/e_small_windows.h"
#include "core/e_revazezo.h"
#include "gui/q_text.h"

void tFormView::Sync() {
  fBindings.Sync();
  QWidget* w = Widget();
  const QString title = ToQt(Form().Caption);
  if (w->windowTitle() != title) w->setWindowTitle(title);
}

QIcon ProgramIcon() {
  // A lens in a dark square, drawn rather than shipped as a file.
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1F, 0x3A, 0x5F));
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  p.setBrush(QColor(0xB8, 0xC4, 0xD0));
  p.drawEllipse(QPointF(32, 32), 23, 23);
  QRadialGradient glass(QPointF(26, 26), 20);
  glass.setColorAt(0, QColor(0x6F, 0xB6, 0xFF));
  glass.setColorAt(1, QColor(0x10, 0x30, 0x70));
  p.setBrush(glass);
  p.drawEllipse(QPointF(32, 32), 17, 17);
  p.setBrush(QColor(255, 255, 255, 190));
  p.drawEllipse(QPointF(25, 25), 5, 4);
  p.end();
  return QIcon(pixmap);
}

namespace {
// Moves a window that reaches past its screen's free area back into it, so
// that a dialog which grew (the options with their advanced group) keeps its
// OK button in sight.
void KeepOnScreen(QWidget* aWindow) {
  const QScreen* screen = aWindow->screen();
  if (screen == nullptr) return;
  const QRect free = screen->availableGeometry();
  const QRect frame = aWindow->frameGeometry();
  QPoint at = frame.topLeft();
  if (frame.right() > free.right()) at.setX(free.right() - frame.width() + 1);
  if (frame.bottom() > free.bottom()) at.setY(free.bottom() - frame.height() + 1);
  at.setX(std::max(at.x(), free.left()));
  at.setY(std::max(at.y(), free.top()));
  if (at != frame.topLeft()) aWindow->move(aWindow->pos() + (at - frame.topLeft()));
}

void CentreOnScreen(QWidget* aWindow) {
  const QScreen* screen = aWindow->screen();
  if (screen == nullptr) return;
  QRect frame = aWindow->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  aWindow->move(frame.topLeft());
  KeepOnScreen(aWindow);
}

// The Reva Zezo list measures its column texts with the grid's font while the
// main window is drawn. Texts are short and repeat (section names, tag names),
// so each short one is measured once.
// The measured texts are looked up by view: a look-up copies no text.
struct tTextHash {
  using is_transparent = void;
  size_t operator()(std::string_view aText) const { return std::hash<std::string_view>{}(aText); }
};
const QFontMetrics* gGridMetrics = nullptr;
std::unordered_map<std::string, int32_t, tTextHash, std::equal_to<>> gMeasured;
// The two texts met last with a width of each: its measure where it was
// measured, else its bound below. Each row of a section carries the section's
// name, and a makernote's group name can be wider than its bound though no
// wider than its column, so that each of its rows asks for the measure: both
// are answered here without a sum or a look-up. A new text takes the place of
// the one not met last, so that a section name asked for after each row's tag
// name stays.
struct tKnownWidth {
  std::string Text;
  int32_t Width = 0;
  bool Used = false;
  bool Measured = false;
};
std::array<tKnownWidth, 2> gKnown;
size_t gLastKnown = 0;

void ForgetMeasures() {
  gMeasured.clear();
  gKnown = {};
  gLastKnown = 0;
}

// The known width of aText, or nullptr; one found is the one met last.
tKnownWidth* FindKnown(std::string_view aText) {
  for (size_t i = 0; i < gKnown.size(); ++i) {
    tKnownWidth& k = gKnown[i];
    if (k.Used && k.Text.size() == aText.size() && std::string_view(k.Text) == aText) {
      gLastKnown = i;
      return &k;
    }
  }
  return nullptr;
}

tKnownWidth& AddKnown(std::string_view aText, int32_t aWidth, bool aMeasured) {
  gLastKnown = 1 - gLastKnown;
  tKnownWidth& k = gKnown[gLastKnown];
  k.Text.assign(aText);
  k.Width = aWidth;
  k.Used = true;
  k.Measured = aMeasured;
  return k;
}

int32_t GridTextWidth(std::string_view aText) {
  if (gGridMetrics == nullptr) return static_cast<int32_t>(aText.size()) * 7;
  // A column never grows past 250 pixels, and the grid shows at most 256
  // bytes of a value: a longer text need not be measured whole.
  aText = aText.substr(0, 256);
  tKnownWidth* known = FindKnown(aText);
  if (known != nullptr && known->Measured) return known->Width;
  auto& measured = gMeasured;
  const bool keep = aText.size() <= 64;
  int32_t width = 0;
  const auto it = keep ? measured.find(aText) : measured.end();
  if (it != measured.end()) {
    width = it->second;
  } else {
    width = gGridMetrics->horizontalAdvance(ToQt(aText));
    if (keep) {
      if (measured.size() >= 4096) measured.clear();
      measured.emplace(std::string(aText), width);
    }
  }
  if (known != nullptr) {
    known->Width = width;
    known->Measured = true;
  } else {
    AddKnown(aText, width, true);
  }
  return width;
}

// An upper bound of GridTextWidth: a known text's width; any other text of
// printable ASCII the sum of its characters' own advances, plus a pixel a
// character for the rounding of each advance and the kerning of a pair; no
// bound below the measure itself for any other text.
//
// The sum is taken from one table of every byte, in which a byte outside
// printable ASCII counts so much that the sum of 256 ordinary characters never
// reaches it: the loop has no test but its end.
constexpr int32_t kNotAscii = 1 << 20;
std::array<int32_t, 256> gByteAdvance{};
int32_t GridTextWidthBound(std::string_view aText) {
  if (gGridMetrics == nullptr) return INT32_MAX;
  aText = aText.substr(0, 256);
  if (const tKnownWidth* known = FindKnown(aText)) return known->Width;
  int32_t sum = 0;
  for (const char c : aText) sum += gByteAdvance[static_cast<unsigned char>(c)];
  const int32_t bound = sum >= kNotAscii ? INT32_MAX : sum;
  AddKnown(aText, bound, false);
  return bound;
}

// A top-level window that hands its close to the form's close handler.
template <class TBase>
class tClosingWindow : public TBase {
 public:
  explicit tClosingWindow(TForm& aForm) : fForm(aForm) {}

 protected:
  void closeEvent(QCloseEvent* aEvent) override {
    if (fForm.Visible) RunUserCommand([this] { fForm.Close(); });
    aEvent->accept();
  }

 private:
  TForm& fForm;
};

// The status bar's panels and the progress bar.
class tStatusBinding : public tBinding {
 public:
  tStatusBinding(TFormMain& aForm, QStatusBar* aBar) : fForm(aForm) {
    for (int i = 0; i < 2; ++i) {
      fPanels[i] = new QLabel(aBar);
      fPanels[i]->setMinimumWidth(i == 0 ? 300 : 200);
      aBar->addWidget(fPanels[i], i);
    }
    // A message longer than its panel (a damaged options file, named with its
    // copy) goes on in further lines instead of being cut, and its hint holds
    // it whole too.
    fPanels[1]->setWordWrap(true);
    fProgress = new QProgressBar(aBar);
    fProgress->setMaximumWidth(200);
    fProgress->setTextVisible(false);
    aBar->addPermanentWidget(fProgress);
  }
  void Sync() override {
    for (size_t i = 0; i < 2 && i < fForm.StatusBar.Panels.size(); ++i) {
      const QString text = ToQt(fForm.StatusBar.Panels[i].Text);
      if (fPanels[i]->text() == text) continue;
      fPanels[i]->setText(text);
      fPanels[i]->setToolTip(text);
    }
    // A progress bar repaints itself at once when its value moves; it is drawn
    // with the rest of the status bar instead, when the window is drawn next
    // (in a walk right after this showing), not twice.
    const TProgressBar& p = fForm.PBar;
    const int top = std::max(p.Min, p.Max);
    const int value = std::clamp(p.Position, p.Min, top);
    if (fProgress->minimum() == p.Min && fProgress->maximum() == top && fProgress->value() == value)
      return;
    fProgress->setUpdatesEnabled(false);
    fProgress->setRange(p.Min, top);
    fProgress->setValue(value);
    fProgress->setUpdatesEnabled(true);
  }

 private:
  TFormMain& fForm;
  QLabel* fPanels[2] = {};
  QProgressBar* fProgress = nullptr;
};

// The height of the thumbnail columns' part that stays in sight however low
// the window is: one thumbnail and a half.
constexpr int kThumbnailsShownAtLeast = TFormMain::kThumbnailSize * 3 / 2;

// The size the main window opens with, where the screen has room for it.
constexpr QSize kMainWindowSize(1100, 720);
// What a window manager's frame may add to a window: borders and a title bar.
constexpr QSize kFrameAllowance(16, 40);

// The builder of the main window's pages: each control gets its widget and
// its binding.
class tMainBuilder {
 public:
  tMainBuilder(TFormMain& aForm, tBindings& aBindings) : f(aForm), b(aBindings) {}

  QPlainTextEdit* Text(TMemo& aMemo, QWidget* aParent) {
    QPlainTextEdit* v = NewTextView(aParent);
    b.Memo(aMemo, v);
    return v;
  }
  QTableView* Grid(TStringGrid& aGrid, QWidget* aParent) {
    auto* v = new QTableView(aParent);
    b.Grid(aGrid, v);
    return v;
  }
  QPushButton* Button(TButton& aButton, QWidget* aParent) {
    auto* v = new QPushButton(aParent);
    b.Button(aButton, v);
    return v;
  }
  tClickLabel* Thumbnail(TImage& aImage, QWidget* aParent) {
    auto* v = new tClickLabel(aParent);
    v->setFixedSize(TFormMain::kThumbnailSize, TFormMain::kThumbnailSize);
    v->setAlignment(Qt::AlignCenter);
    v->setFrameShape(QFrame::StyledPanel);
    b.Image(aImage, v, true);
    return v;
  }
  // A page holding one widget.
  QWidget* Page(QWidget* aContent) {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(2, 2, 2, 2);
    aContent->setParent(page);
    l->addWidget(aContent);
    return page;
  }
  // A tab widget over the pages of a page control, in its order.
  QTabWidget* Tabs(TPageControl& aPages, const std::vector<QWidget*>& aContents, QWidget* aParent) {
    auto* tabs = new QTabWidget(aParent);
    for (size_t i = 0; i < aContents.size() && i < aPages.Pages.size(); ++i)
      tabs->addTab(Page(aContents[i]), ToQt(aPages.Pages[i]->Caption));
    b.Pages(aPages, tabs);
    return tabs;
  }
  // A result tab with its three sheets.
  QTabWidget* Result(tResultPages& aPages, QWidget* aDebug, QWidget* aTable, QWidget* aText) {
    return Tabs(aPages.Pages, {aDebug, aTable, aText}, nullptr);
  }

  QWidget* OptionsPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    TButton* buttons[] = {&f.btnCmt, &f.btnWrite, &f.ButtonCreateHtmlPage, &f.ButtonHtmlDbMakernotes,
                          &f.ButtonStopDir, &f.ButtonDownLoadCheck, &f.ButtonDownLoadDir};
    int row = 0;
    for (TButton* button : buttons) grid->addWidget(Button(*button, page), row++, 0);
    auto* count = new QLineEdit(page);
    count->setMaximumWidth(80);
    b.Edit(f.EditDownloadCount, count);
    auto* folder = new QLineEdit(page);
    b.Edit(f.EditLastDownloadDir, folder, true);
    folder->setObjectName("EditLastDownloadDir");
    grid->addWidget(count, 5, 1);
    grid->addWidget(folder, 6, 1);
    // The boxes take the page's free width: a folder's path is long.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return page;
  }

  QWidget* Thumbnails(TImage& a1, TImage& a2, TImage& a3, QWidget* aParent) {
    auto* column = new QWidget(aParent);
    auto* l = new QVBoxLayout(column);
    l->setContentsMargins(0, 0, 0, 0);
    for (TImage* i : {&a1, &a2, &a3}) l->addWidget(Thumbnail(*i, column));
    l->addStretch(1);
    return column;
  }

  // A column beside a report or grid that scrolls when the window is lower
  // than the column: three thumbnails of 160 pixels and the boxes below them
  // are higher than a laptop's screen leaves the window.
  static QScrollArea* ScrollingColumn(QWidget* aColumn, QWidget* aParent) {
    auto* area = new QScrollArea(aParent);
    area->setObjectName("ScrollingColumn");
    area->setWidget(aColumn);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // As wide as the column with its scroll bar, so that neither hides a
    // thumbnail's edge.
    area->setFixedWidth(aColumn->sizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    area->setMinimumHeight(kThumbnailsShownAtLeast);
    return area;
  }

  QWidget* ReportPage(QPlainTextEdit*& aReport) {
    auto* page = new QWidget;
    auto* l = new QHBoxLayout(page);
    l->addWidget(
        ScrollingColumn(Thumbnails(f.ImageReport1, f.ImageReport2, f.ImageReport3, nullptr), page));
    aReport = Text(f.MemoReport, page);
    l->addWidget(aReport, 1);
    return page;
  }

  QWidget* ExifViewPage(QTableView*& aGrid) {
    auto* page = new QWidget;
    auto* l = new QHBoxLayout(page);
    auto* left = new QWidget(page);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(Thumbnails(f.ImageExifView1, f.ImageExifView2, f.ImageExifView3, left));
    auto* dateBox = new QGroupBox(ToQt(f.GroupBoxOriginalDate.Caption), left);
    auto* dl = new QVBoxLayout(dateBox);
    auto* date = new QLineEdit(dateBox);
    b.Edit(f.EditOriginalDate, date);
    dl->addWidget(date);
    ll->addWidget(dateBox);
    auto* commentBox = new QGroupBox(ToQt(f.GroupBoxComment.Caption), left);
    auto* cl = new QVBoxLayout(commentBox);
    QPlainTextEdit* comment = Text(f.MemoComment, commentBox);
    // A comment is prose: it wraps in the box's width, in the window's font.
    comment->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    comment->setFont(QFont());
    comment->setMaximumHeight(80);
    cl->addWidget(comment);
    ll->addWidget(commentBox);
    ll->addWidget(Button(f.ButtonSave, left));
    ll->addStretch(1);
    left->setFixedWidth(TFormMain::kThumbnailSize + 20);
    l->addWidget(ScrollingColumn(left, page));
    aGrid = Grid(f.StringGridExifView, page);
    l->addWidget(aGrid, 1);
    return page;
  }

  QWidget* SegmentsPage() {
    std::vector<QWidget*> pages;
    for (tSegmentTab* t : f.SegmentTabs()) {
      auto* page = new QWidget;
      auto* g = new QGridLayout(page);
      auto* length = new QLabel(page);
      auto* desc = new QLabel(page);
      b.Label(t->LengthLabel, length);
      b.Label(t->DescLabel, desc);
      g->addWidget(new QLabel("Length:", page), 0, 0);
      g->addWidget(length, 0, 1);
      g->addWidget(new QLabel("Description:", page), 1, 0);
      g->addWidget(desc, 1, 1);
      g->setColumnStretch(1, 1);
      g->addWidget(Text(t->View, page), 2, 0, 1, 2);
      pages.push_back(page);
    }
    return Tabs(f.PageControlSegments, pages, nullptr);
  }

  QWidget* ExifPage() {
    // The two dump views are filled from dump files that only their boxes of
    // the options dialog write: an empty view says which box that is.
    QPlainTextEdit* all = Text(f.RichEditApp01EXIFdebugAll, nullptr);
    all->setPlaceholderText(kExifDumpHint);
    QPlainTextEdit* makernotes = Text(f.RichEditApp01EXIFdebugMakernotes, nullptr);
    makernotes->setPlaceholderText(kMakernoteDumpHint);
    QWidget* debug = Tabs(f.PageControlExifDebug,
                          {all, makernotes, Text(f.RichEditApp01EXIFdebugIptc, nullptr)}, nullptr);
    QWidget* table = Tabs(f.PageControlExifTable,
                          {Grid(f.StringGridApp01ExifIFD0, nullptr),
                           Grid(f.StringGridApp01ExifSubIFD, nullptr),
                           Grid(f.StringGridApp01ExifMakerNote, nullptr),
                           Grid(f.StringGridApp01ExifInterop, nullptr),
                           Grid(f.StringGridApp01ExifIFD1, nullptr),
                           Grid(f.StringGridApp01ExifGPS, nullptr),
                           Grid(f.StringGridApp01ExifIptc, nullptr)},
                          nullptr);
    return Result(f.PagesApp01EXIF, debug, table, Text(f.RichEditApp01EXIFtext, nullptr));
  }

  // Every page of the main page control, in its order.
  std::vector<QWidget*> MainPages(QPlainTextEdit*& aReport, QTableView*& aGrid) {
    auto tri = [this](tResultPages& p, TRichEdit& d, TStringGrid& g, TRichEdit& t) -> QWidget* {
      return Result(p, Text(d, nullptr), Grid(g, nullptr), Text(t, nullptr));
    };
    return {OptionsPage(),
            ReportPage(aReport),
            ExifViewPage(aGrid),
            Text(f.RichEditTR6, nullptr),
            SegmentsPage(),
            tri(f.PagesApp00, f.RichEditApp00JFIFdebug, f.StringGridApp00JFIFtable,
                f.RichEditApp00JFIFtext),
            ExifPage(),
            tri(f.PagesApp01XMP, f.RichEditApp01_XMPdebug, f.StringGridApp01XMP_table,
                f.RichEditApp01XMP_text),
            Text(f.RichEditApp02info, nullptr),
            Grid(f.StringGridApp03, nullptr),
            Text(f.RichEditApp10UnicodeComment, nullptr),
            tri(f.PagesApp12, f.RichEditApp12_debug, f.StringGridApp12table, f.RichEditApp12_text),
            tri(f.PagesApp13IPTC, f.RichEditApp13IPTCdebug, f.StringGridApp13IPTCtable,
                f.RichEditApp13IPTCtext),
            tri(f.PagesApp14, f.RichEditApp14debug, f.StringGridApp14table, f.RichEditApp14text),
            tri(f.PagesApp15Graph, f.RichEditApp15GraphDebug, f.StringGridAPP15GraphTable,
                f.RichEditAPP15GraphText),
            Text(f.RichEditApp15CommentText, nullptr)};
  }

 private:
  TFormMain& f;
  tBindings& b;
};
}  // namespace

tMainWindowView::tMainWindowView(TFormMain& aForm) : fForm(aForm) {
  auto* window = new tClosingWindow<QMainWindow>(aForm);
  fWindow.reset(window);
  tMainBuilder build(aForm, fBindings);
  for (TMenuItem* item : aForm.MainMenu.Items) {
    QAction* action = window->menuBar()->addAction(ToQt(item->Caption));
    fBindings.Menu(*item, action);
  }
  QTabWidget* pages = build.Tabs(aForm.PageControlMain, build.MainPages(fReport, fExifView), window);
  fPages = pages;
  window->setCentralWidget(pages);
  window->setStatusBar(new QStatusBar(window));
  // Within the screen's free area, its frame included, on a laptop too.
  QSize size = kMainWindowSize;
  if (const QScreen* screen = window->screen())
    size = size.boundedTo(screen->availableGeometry().size() - kFrameAllowance);
  window->resize(size.expandedTo(window->minimumSizeHint()));
  fStatus = std::make_unique<tStatusBinding>(aForm, window->statusBar());
  // From now on the Reva Zezo columns are as wide as their texts in the grid's font.
  fGridMetrics = std::make_unique<QFontMetrics>(fExifView->font());
  ForgetMeasures();
  gGridMetrics = fGridMetrics.get();
  gByteAdvance.fill(kNotAscii);
  for (int code = 0x20; code < 0x7F; ++code)
    gByteAdvance[static_cast<size_t>(code)] = gGridMetrics->horizontalAdvance(QChar(code)) + 1;
  fPreviousMeasure = tZQexifViewList::TextWidth;
  tZQexifViewList::TextWidth = GridTextWidth;
  tZQexifViewList::TextWidthBound = GridTextWidthBound;
}

tMainWindowView::~tMainWindowView() {
  if (gGridMetrics == fGridMetrics.get()) {
    tZQexifViewList::TextWidth = fPreviousMeasure;
    tZQexifViewList::TextWidthBound = nullptr;
    gGridMetrics = nullptr;
    ForgetMeasures();
  }
}
QWidget* tMainWindowView::Widget() { return fWindow.get(); }
TForm& tMainWindowView::Form() { return fForm; }

void tMainWindowView::Sync() {
  tFormView::Sync();
  fStatus->Sync();
}

tImageWindowView::tImageWindowView(TFormShowImage& aForm) : fForm(aForm) {
  struct tImageWindow : tClosingWindow<QWidget> {
    tImageWindow(TFormShowImage& aForm) : tClosingWindow<QWidget>(aForm), Form(aForm) {}
    void resizeEvent(QResizeEvent*) override {
      Form.ClientWidth = width();
      Form.ClientHeight = height();
      Form.FormResize();
      if (OnResize) OnResize();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
      RunUserCommand([this] { Form.FormClick(); });
    }
    // Escape closes the window as a click on it does.
    void keyPressEvent(QKeyEvent* aEvent) override {
      if (aEvent->key() != Qt::Key_Escape) return tClosingWindow<QWidget>::keyPressEvent(aEvent);
      RunUserCommand([this] { Form.FormClick(); });
    }
    TFormShowImage& Form;
    std::function<void()> OnResize;
  };
  auto* window = new tImageWindow(aForm);
  fWindow.reset(window);
  window->setFocusPolicy(Qt::StrongFocus);
  auto* image = new tClickLabel(window);
  image->setScaledContents(true);
  fBindings.Image(aForm.ImageShowImage, image, false);
  window->OnResize = [this] { fBindings.Sync(); };
  window->resize(aForm.ClientWidth, aForm.ClientHeight);
  CentreOnScreen(window);
}

tImageWindowView::~tImageWindowView() = default;
QWidget* tImageWindowView::Widget() { return fWindow.get(); }
TForm& tImageWindowView::Form() { return fForm; }

void tImageWindowView::Sync() {
  // A new picture: the window takes its size, within the screen's free area
  // with the window's frame, and opens in the middle of the screen again.
  const TPicture& picture = fForm.ImageShowImage.Picture;
  const QSize size(picture.Width(), picture.Height());
  const std::string& jpeg = picture.Jpeg();
  const std::pair<const char*, QSize> shown{jpeg.data(), size};
  if (shown != fSizedFor && !size.isEmpty()) {
    fSizedFor = shown;
    QSize fits = size;
    if (const QScreen* screen = fWindow->screen())
      fits = fits.boundedTo(screen->availableGeometry().size() - kFrameAllowance);
    fWindow->resize(fits);
    CentreOnScreen(fWindow.get());
  }
  tFormView::Sync();
}

tAboutView::tAboutView(TAboutBox& aForm) : fForm(aForm) {
  auto* dialog = new tClosingWindow<QDialog>(aForm);
  fWindow.reset(dialog);
  auto* l = new QGridLayout(dialog);
  auto* icon = new QLabel(dialog);
  icon->setObjectName("ProgramIcon");
  icon->setPixmap(ProgramIcon().pixmap(64, 64));
  icon->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  l->addWidget(icon, 0, 0, 3, 1);
  auto label = [&](TLabel& aLabel, int aRow, int aCol, int aColumns) {
    auto* v = new QLabel(dialog);
    fBindings.Label(aLabel, v);
    l->addWidget(v, aRow, aCol, 1, aColumns);
    return v;
  };
  label(aForm.ProductName, 0, 1, 2);
  label(aForm.Version, 1, 1, 2);
  label(aForm.Comments, 2, 1, 2);
  label(aForm.WebPageCaption, 3, 1, 1);
  label(aForm.EMailCaption, 4, 1, 1);
  auto link = [&](TLabel& aLabel, int aRow, std::function<void()> aClick) {
    auto* v = new tClickLabel(dialog);
    v->setStyleSheet("color: blue; text-decoration: underline;");
    v->OnClick = [aClick = std::move(aClick)] { RunUserCommand(aClick); };
    fBindings.Label(aLabel, v);
    l->addWidget(v, aRow, 2);
  };
  link(aForm.Label3, 3, [this] { fForm.Label3Click(); });
  link(aForm.Label4, 4, [this] { fForm.Label4Click(); });
  auto* ok = new QPushButton(dialog);
  ok->setDefault(true);
  fBindings.Button(aForm.OKButton, ok);
  l->addWidget(ok, 5, 2, Qt::AlignRight);
  l->setColumnStretch(2, 1);
  l->setSizeConstraint(QLayout::SetFixedSize);  // as large as its texts, and no larger
  dialog->setModal(true);
}

tAboutView::~tAboutView() = default;
QWidget* tAboutView::Widget() { return fWindow.get(); }
TForm& tAboutView::Form() { return fForm; }

tMessageView::tMessageView(TFormMessage& aForm) : fForm(aForm) {
  auto* window = new tClosingWindow<QWidget>(aForm);
  fWindow.reset(window);
  auto* l = new QVBoxLayout(window);
  QPlainTextEdit* memo = NewTextView(window);
  fBindings.Memo(aForm.MemoMessage, memo);
  l->addWidget(memo);
  window->resize(600, 400);
}

tMessageView::~tMessageView() = default;
QWidget* tMessageView::Widget() { return fWindow.get(); }
TForm& tMessageView::Form() { return fForm; }

namespace {
// The options dialog stays on its screen as it grows with its advanced group.
class tOptionsDialog : public tClosingWindow<QDialog> {
 public:
  using tClosingWindow<QDialog>::tClosingWindow;

 protected:
  void resizeEvent(QResizeEvent* aEvent) override {
    tClosingWindow<QDialog>::resizeEvent(aEvent);
    if (isVisible()) KeepOnScreen(this);
  }
  void showEvent(QShowEvent* aEvent) override {
    tClosingWindow<QDialog>::showEvent(aEvent);
    KeepOnScreen(this);
  }
};
}  // namespace

tOptionsView::tOptionsView(TFormOptions& aForm) : fForm(aForm) {
  auto* dialog = new tOptionsDialog(aForm);
  fWindow.reset(dialog);
  // The standard groups and the "Advanced Options" box on the left, the
  // advanced group beside them in two columns, so that the dialog stays low
  // enough for any screen when the advanced group shows.
  auto* l = new QGridLayout(dialog);
  auto group = [&](TGroupBox& aGroup, const std::vector<TFormOptions::tFlagBox>& aBoxes,
                   int aColumns) {
    auto* box = new QGroupBox(ToQt(aGroup.Caption), dialog);
    auto* gl = new QGridLayout(box);
    const int rows = (static_cast<int>(aBoxes.size()) + aColumns - 1) / aColumns;
    for (int i = 0; i < static_cast<int>(aBoxes.size()); ++i) {
      auto* check = new QCheckBox(box);
      fBindings.CheckBox(*aBoxes[static_cast<size_t>(i)].Box, check);
      gl->addWidget(check, i % rows, i / rows);
    }
    fBindings.Visible(aGroup, box);
    return box;
  };
  l->addWidget(group(aForm.GroupBoxStandardOptions, aForm.StandardBoxes(), 1), 0, 0);
  l->addWidget(group(aForm.GroupBoxFileOutput, aForm.FileOutputBoxes(), 1), 1, 0);
  auto* advanced = new QCheckBox(dialog);
  fBindings.CheckBox(aForm.CheckBoxAdvancedOptions, advanced);
  l->addWidget(advanced, 2, 0);
  l->addWidget(group(aForm.GroupBoxAdvancedOptions, aForm.AdvancedBoxes(), 2), 0, 1, 3, 1,
               Qt::AlignTop);
  auto* ok = new QPushButton(dialog);
  ok->setDefault(true);
  fBindings.Button(aForm.ButtonOptionsOK, ok);
  l->addWidget(ok, 3, 0, 1, 2, Qt::AlignRight);
  l->setRowStretch(2, 1);
  l->setSizeConstraint(QLayout::SetFixedSize);  // the dialog follows the Advanced group
  dialog->setModal(true);
}

tOptionsView::~tOptionsView() = default;
QWidget* tOptionsView::Widget() { return fWindow.get(); }
TForm& tOptionsView::Form() { return fForm; }

std::unique_ptr<tFormView> MakeFormView(TForm& aForm) {
  if (auto* main = dynamic_cast<TFormMain*>(&aForm)) return std::make_unique<tMainWindowView>(*main);
  if (auto* image = dynamic_cast<TFormShowImage*>(&aForm)) return std::make_unique<tImageWindowView>(*image);
  if (auto* about = dynamic_cast<TAboutBox*>(&aForm)) return std::make_unique<tAboutView>(*about);
  if (auto* message = dynamic_cast<TFormMessage*>(&aForm)) return std::make_unique<tMessageView>(*message);
  if (auto* options = dynamic_cast<TFormOptions*>(&aForm)) return std::make_unique<tOptionsView>(*options);
  return nullptr;
}
