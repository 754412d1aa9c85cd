/*
 * Ties controls of the program's own layer to Qt widgets in two directions. Sync() carries a
 * control's state to its widget, and several bindings remember what they gave last, so that a
 * repeated call does little work. Clicks go the other way: the widget's signal or callback enters
 * RunUserCommand(), which dispatches the control's handler and then runs the installed hook, while
 * typing, a change of tab, a selected row and a resized column are written straight into the
 * control. Bindings hold references and plain pointers, so controls and widgets must live as long
 * as the bindings are synced. Grids go through a model for their texts and a delegate for their
 * look, and both read the control directly.
 */
#include "gui/q_bindings.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>

#include "core/e_jpeg.h"
#include "gui/q_text.h"
#include "ui/e_application.h"

namespace {
// Empty until SetAfterUserCommand() fills it. The platform's hook captures the platform object, so
// it has to be cleared before that object goes.
std::function<void()> gAfterCommand;

// A carriage return in a hint stands for a line break: "a\rb" shows as two lines.
QString HintText(const std::string& aHint) {
  QString t = ToQt(aHint);
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

// Gives a widget the control's hint when it differs from the one it was given
// last (aShown): a widget sends a tool tip change through the event system at
// every setting, which the window's showing ten times a second would repeat
// for every label and picture.
void ShowHint(QWidget* aView, const std::string& aHint, std::string& aShown, bool& aSet) {
  // aSet tells "never given" from "given as empty": at first both strings may be empty, and the
  // widget still gets its first setting.
  if (aSet && aHint == aShown) return;
  aShown = aHint;
  aSet = true;
  aView->setToolTip(HintText(aHint));
}

// Gives a null pixmap for an empty picture and for data that does not decode; the decoder's error
// text is dropped, so the caller sees no difference between the two.
QPixmap ToPixmap(const TPicture& aPicture) {
  tBitmap bitmap;
  std::string error;
  if (aPicture.Empty() || !JpegDecode(aPicture.Jpeg(), bitmap, error)) return {};
  // The row length is passed because the pixels are packed, while QImage would otherwise expect
  // rows aligned to 4 bytes: a width of 5 gives rows of 15 bytes, not 16. The image only borrows
  // the bitmap's memory.
  const QImage image(bitmap.Pixels.data(), bitmap.Width, bitmap.Height, bitmap.Width * 3,
                     QImage::Format_RGB888);
  // The copy owns its pixels, so nothing refers to the local bitmap after the return.
  return QPixmap::fromImage(image.copy());
}

// Follows a memo by two counters: Changes() moving means there is something to show, and
// Rewrites() staying the same means that the lines already shown still stand, so that only the new
// ones need adding.
class tMemoBinding : public tBinding {
 public:
  tMemoBinding(TMemo& aMemo, QPlainTextEdit* aView) : fMemo(aMemo), fView(aView) {}
  void Sync() override {
    const TStrings& lines = fMemo.Lines;
    // During an update the counter is not stored, so the first Sync() after the update still finds
    // the difference and shows the result once.
    if (lines.Updating() || lines.Changes() == fChanges) return;
    const size_t count = static_cast<size_t>(lines.Count());
    // A memo emptied again while its view shows nothing (the makernote dump
    // of each file a walk reads) leaves the view as it is: setting an empty
    // text anew costs a relayout of the view for no change.
    if (count == 0 && fShown == 0 && fChanges != UINT64_MAX && fView->document()->isEmpty()) {
      fChanges = lines.Changes();
      fRewrites = lines.Rewrites();
      return;
    }
    const bool append = lines.Rewrites() == fRewrites && count >= fShown;
    QStringList parts;
    for (size_t i = append ? fShown : 0; i < count; ++i)
      parts << ToQt(lines[static_cast<int32_t>(i)]);
    const QString text = parts.join(QChar('\n'));
    if (append) {
      // appendPlainText() starts a new paragraph by itself, so the text needs no leading line
      // break. Calling it without new lines would add an empty one.
      if (count > fShown) fView->appendPlainText(text);
    } else {
      fView->setPlainText(text);
    }
    fShown = count;
    fChanges = lines.Changes();
    fRewrites = lines.Rewrites();
    // A TopLine of 0 brings the view back to its start after a change of text; with another value
    // the position is left to the widget.
    if (fMemo.TopLine == 0) {
      fView->moveCursor(QTextCursor::Start);
      if (fMemo.SelStart > 0) {
        QTextCursor caret = fView->textCursor();
        // Qt counts the closing paragraph mark as a character, so the last valid position is the
        // count less one: an empty document counts 1 and allows only position 0. A SelStart beyond
        // the text ends at its end.
        caret.setPosition(std::min(fMemo.SelStart, fView->document()->characterCount() - 1));
        fView->setTextCursor(caret);
      }
      fView->ensureCursorVisible();
    }
  }

 private:
  TMemo& fMemo;
  QPlainTextEdit* fView;
  uint64_t fChanges = UINT64_MAX;
  uint64_t fRewrites = UINT64_MAX;
  size_t fShown = 0;
};

class tLabelBinding : public tBinding {
 public:
  tLabelBinding(TLabel& aLabel, QLabel* aView) : fLabel(aLabel), fView(aView) {}
  void Sync() override {
    if (fLabel.Caption != fShown) {
      fShown = fLabel.Caption;
      fView->setText(ToQt(fShown));
    }
    ShowHint(fView, fLabel.Hint, fHint, fHintSet);
    // isHidden() tells the widget's own state, where isVisible() would also be false while the
    // window is hidden. The two flags have opposite senses, so being equal means that they
    // disagree.
    if (fView->isHidden() == fLabel.Visible) fView->setVisible(fLabel.Visible);
  }

 private:
  TLabel& fLabel;
  QLabel* fView;
  // Differs from an empty caption, so the first Sync() sets the text even when the caption is
  // empty.
  std::string fShown = "\x01";
  std::string fHint;
  bool fHintSet = false;
};

class tEditBinding : public tBinding {
 public:
  tEditBinding(TEdit& aEdit, QLineEdit* aView, bool aPath)
      : fEdit(aEdit), fView(aView), fPath(aPath) {
    // textEdited comes from the user's typing and not from setText(), so Sync() cannot set off
    // this handler. Storing the text in fShown as well keeps the next Sync() from setting it
    // again, which would move the cursor while the user types.
    QObject::connect(aView, &QLineEdit::textEdited, aView, [this](const QString& aText) {
      fEdit.Text = FromQt(aText);
      fShown = fEdit.Text;
    });
  }
  void Sync() override {
    // Stands before the early return, because the enabled state can change while the text stays.
    fView->setEnabled(fEdit.Enabled);
    if (fEdit.Text == fShown) return;
    fShown = fEdit.Text;
    const QString text = ToQt(fShown);
    fView->setText(text);
    if (!fPath) return;
    fView->setToolTip(text);
    fView->setCursorPosition(static_cast<int>(text.size()));
  }

 private:
  TEdit& fEdit;
  QLineEdit* fView;
  bool fPath;
  std::string fShown = "\x01";
};

class tButtonBinding : public tBinding {
 public:
  // The click only enters the control's Click(); changes the handler makes to caption or state
  // reach the button at the next Sync().
  tButtonBinding(TButton& aButton, QPushButton* aView) : fButton(aButton), fView(aView) {
    QObject::connect(aView, &QPushButton::clicked, aView,
                     [this] { RunUserCommand([this] { fButton.Click(); }); });
  }
  void Sync() override {
    fView->setText(ToQt(fButton.Caption));
    fView->setEnabled(fButton.Enabled);
    fView->setVisible(fButton.Visible);
    // A greyed button still shows its hint, which may say why it is greyed.
    ShowHint(fView, fButton.Hint, fHint, fHintSet);
  }

 private:
  TButton& fButton;
  QPushButton* fView;
  std::string fHint;
  bool fHintSet = false;
};

class tMenuBinding : public tBinding {
 public:
  // triggered is sent when the user activates the action, by menu or shortcut; the setters in
  // Sync() do not send it, so syncing runs no command.
  tMenuBinding(TMenuItem& aItem, QAction* aAction) : fItem(aItem), fAction(aAction) {
    QObject::connect(aAction, &QAction::triggered, aAction,
                     [this] { RunUserCommand([this] { fItem.Click(); }); });
  }
  void Sync() override {
    fAction->setText(ToQt(fItem.Caption));
    fAction->setEnabled(fItem.Enabled);
    fAction->setVisible(fItem.Visible);
  }

 private:
  TMenuItem& fItem;
  QAction* fAction;
};

class tImageBinding : public tBinding {
 public:
  tImageBinding(TImage& aImage, tClickLabel* aView, bool aFixedSize)
      : fImage(aImage), fView(aView), fFixedSize(aFixedSize) {
    aView->OnClick = [this] { RunUserCommand([this] { fImage.Click(); }); };
  }
  void Sync() override {
    // The JPEG data itself is the key, so a picture is decoded only when its bytes change. Data
    // that fails to decode is remembered too and is not tried again at every Sync().
    if (fImage.Picture.Jpeg() != fShown) {
      fShown = fImage.Picture.Jpeg();
      const QPixmap pixmap = ToPixmap(fImage.Picture);
      fView->setPixmap(pixmap);
      // A view of free size takes the picture's size, or 1 by 1 without a picture. With fFixedSize
      // set, size and position stay as the view's owner has them.
      if (!fFixedSize) fView->resize(pixmap.isNull() ? QSize(1, 1) : pixmap.size());
    }
    if (!fFixedSize) fView->move(fImage.Left, fImage.Top);
    ShowHint(fView, fImage.Hint, fHint, fHintSet);
  }

 private:
  TImage& fImage;
  tClickLabel* fView;
  bool fFixedSize;
  std::string fShown = "\x01";
  std::string fHint;
  bool fHintSet = false;
};

class tPagesBinding : public tBinding {
 public:
  tPagesBinding(TPageControl& aPages, QTabWidget* aView) : fPages(aPages), fView(aView) {
    QObject::connect(aView, &QTabWidget::currentChanged, aView, [this](int aIndex) {
      // Hiding a tab or setting the current one in Sync() can itself send currentChanged; fSyncing
      // keeps that from overwriting ActivePage as if the user had chosen. Qt sends -1 when no tab
      // is left.
      if (fSyncing || aIndex < 0 || aIndex >= static_cast<int>(fPages.Pages.size())) return;
      fPages.ActivePage = fPages.Pages[static_cast<size_t>(aIndex)];
      fActive = fPages.ActivePage;
    });
  }
  void Sync() override {
    fSyncing = true;
    for (size_t i = 0; i < fPages.Pages.size() && static_cast<int>(i) < fView->count(); ++i) {
      const TTabSheet& page = *fPages.Pages[i];
      const int index = static_cast<int>(i);
      if (fView->isTabVisible(index) != page.Visible) fView->setTabVisible(index, page.Visible);
      // A caption is converted for Qt only when it changed since it was last given.
      if (fCaptions.size() <= i) fCaptions.resize(i + 1, "\x01");
      if (fCaptions[i] != page.Caption) {
        fCaptions[i] = page.Caption;
        const QString caption = ToQt(page.Caption);
        if (fView->tabText(index) != caption) fView->setTabText(index, caption);
      }
    }
    if (fPages.ActivePage != fActive) {
      fActive = fPages.ActivePage;
      // An active page that is not in the list leaves the current tab as it is.
      for (size_t i = 0; i < fPages.Pages.size(); ++i)
        if (fPages.Pages[i] == fActive) fView->setCurrentIndex(static_cast<int>(i));
    }
    fSyncing = false;
  }

 private:
  TPageControl& fPages;
  QTabWidget* fView;
  std::vector<std::string> fCaptions;  // as last given to the tabs
  const TTabSheet* fActive = nullptr;
  bool fSyncing = false;
};

// Keeps column widths, selection and viewport width in step between grid and table. The grid's
// ColWidths are the master: Sync() applies them to the header, and the user's resizing is written
// back to them.
class tGridBinding : public tBinding {
 public:
  tGridBinding(TStringGrid& aGrid, QTableView* aView) : fGrid(aGrid), fView(aView) {
    // The view is the parent of the model and the delegate and deletes them; setModel() and
    // setItemDelegate() take no ownership.
    fModel = new tGridModel(aGrid, aView);
    aView->setModel(fModel);
    aView->setItemDelegate(new tGridDelegate(*fModel, aView));
    aView->verticalHeader()->hide();
    aView->verticalHeader()->setDefaultSectionSize(aGrid.DefaultRowHeight);
    aView->verticalHeader()->setMinimumSectionSize(8);
    aView->horizontalHeader()->setMinimumSectionSize(5);
    aView->setShowGrid(aGrid.GridLines);
    aView->setSelectionBehavior(aGrid.RowSelect ? QAbstractItemView::SelectRows
                                                : QAbstractItemView::SelectItems);
    aView->setSelectionMode(QAbstractItemView::SingleSelection);
    aView->horizontalHeader()->setSectionsMovable(true);
    aView->setWordWrap(false);
    aView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Must follow setModel(), which gives the view a new selection model. Table rows do not count
    // the fixed ones: table row 4 with one fixed row is grid row 5. The whole viewport is redrawn
    // because the delegate marks the selection by SelectionTop, so the old row must lose its
    // colour too.
    QObject::connect(aView->selectionModel(), &QItemSelectionModel::currentRowChanged, aView,
                     [this](const QModelIndex& aCurrent) {
                       fGrid.SelectionTop = aCurrent.row() + fGrid.FixedRows;
                       fView->viewport()->update();
                     });
    QObject::connect(aView->horizontalHeader(), &QHeaderView::sectionResized, aView,
                     [this](int aColumn, int, int aSize) {
                       // resizeSection() in Sync() sends this signal as well; fApplying lets only
                       // other resizing, such as the user's, through.
                       if (fApplying || aColumn < 0 ||
                           aColumn >= static_cast<int>(fGrid.ColWidths.size()))
                         return;
                       fGrid.ColWidths[static_cast<size_t>(aColumn)] = aSize;
                     });
  }
  void Sync() override {
    fView->setVisible(fGrid.Visible);
    // A reset makes the view read counts and texts anew and drops its current index, so it is done
    // only when the grid's counter has moved.
    if (fGrid.Changes() != fChanges) {
      fChanges = fGrid.Changes();
      fModel->Reset();
      if (!fGrid.OnDrawCell) WidenColumnsToTexts();
    }
    fGrid.Width = fView->viewport()->width();
    fApplying = true;
    QHeaderView* header = fView->horizontalHeader();
    for (size_t c = 0; c < fGrid.ColWidths.size() && static_cast<int>(c) < header->count(); ++c)
      if (header->sectionSize(static_cast<int>(c)) != fGrid.ColWidths[c])
        header->resizeSection(static_cast<int>(c), fGrid.ColWidths[c]);
    fApplying = false;
  }

 private:
  // A grid without a painter of its own (the tag grids) takes its widths as
  // the least it shows: a column widens to its widest text, so that no value
  // is cut while the grid has room; the user may narrow it again. (The Reva
  // Zezo grid's painter measures its own columns.)
  void WidenColumnsToTexts() {
    constexpr int32_t kRowsMeasured = 2000;  // a long table's first rows tell its texts
    constexpr int kPadding = 12;             // the cell's text offset and the header's margins
    constexpr int kWidest = 400;             // a long value is cut rather than the grid
    const QFontMetrics cells(fView->font());
    const QFontMetrics titles(fView->horizontalHeader()->font());
    // The fixed rows are among those measured, in the header's font, so a title can set the width
    // of its column.
    const int32_t rows = std::min(fGrid.RowCount(), kRowsMeasured);
    for (int32_t c = 0; c < fGrid.ColCount() && c < static_cast<int32_t>(fGrid.ColWidths.size()); ++c) {
      int widest = 0;
      for (int32_t r = 0; r < rows; ++r) {
        const std::string& text = fGrid.Cell(c, r);
        if (text.empty()) continue;
        widest = std::max(widest, (r < fGrid.FixedRows ? titles : cells).horizontalAdvance(ToQt(text)));
      }
      // A widest text of 70 pixels asks for 82, and one of 500 for 400. A column already wider
      // than that keeps its width, since widths only grow here.
      const int32_t wanted = std::min(widest + kPadding, kWidest);
      int32_t& width = fGrid.ColWidths[static_cast<size_t>(c)];
      if (wanted > width) width = wanted;
    }
  }

  TStringGrid& fGrid;
  QTableView* fView;
  tGridModel* fModel = nullptr;
  uint64_t fChanges = UINT64_MAX;
  bool fApplying = false;
};

// A click toggles the box's state in the control and runs its handler; the
// view then shows the control's state (a disabled box cannot be clicked).
class tCheckBoxBinding : public tBinding {
 public:
  // Qt has already flipped the box when clicked arrives. Sync() then sets it to the control's
  // Checked, so a handler that refuses the change turns the box back; setChecked() does not send
  // clicked, so this does not loop.
  tCheckBoxBinding(TCheckBox& aBox, QCheckBox* aView) : fBox(aBox), fView(aView) {
    QObject::connect(aView, &QCheckBox::clicked, aView,
                     [this] { RunUserCommand([this] { fBox.Click(); }); });
  }
  void Sync() override {
    if (fBox.Caption != fCaption) {
      fCaption = fBox.Caption;
      const QString caption = ToQt(fBox.Caption);
      if (fView->text() != caption) fView->setText(caption);
    }
    if (fView->isChecked() != fBox.Checked) fView->setChecked(fBox.Checked);
    fView->setEnabled(fBox.Enabled);
    fView->setVisible(fBox.Visible);
  }

 private:
  TCheckBox& fBox;
  QCheckBox* fView;
  std::string fCaption = "\x01";  // as last given to the box
};

// Serves widgets of which only visibility and enabled state follow a control; their content is
// left alone.
class tVisibleBinding : public tBinding {
 public:
  tVisibleBinding(TControl& aControl, QWidget* aView) : fControl(aControl), fView(aView) {}
  void Sync() override {
    fView->setVisible(fControl.Visible);
    fView->setEnabled(fControl.Enabled);
  }

 private:
  TControl& fControl;
  QWidget* fView;
};
}  // namespace

void RunUserCommand(const std::function<void()>& aCommand) {
  Application().Dispatch(aCommand);
  // Runs after the dispatch has returned, so the windows show what the handler left. The test is
  // needed because calling an empty std::function throws.
  if (gAfterCommand) gAfterCommand();
}

// Passing nullptr gives an empty function and so removes the hook.
void SetAfterUserCommand(std::function<void()> aAfter) { gAfterCommand = std::move(aAfter); }

// Acts at the release of the left button, after Qt's own handling; other buttons and an unset
// OnClick do nothing more.
void tClickLabel::mouseReleaseEvent(QMouseEvent* aEvent) {
  QLabel::mouseReleaseEvent(aEvent);
  if (aEvent->button() == Qt::LeftButton && OnClick) OnClick();
}

// A colour outside the named cases is read with red in the high byte: 0xFF8000 gives red 255,
// green 128 and blue 0. Bits above the lowest 24 are ignored.
QColor ToQColor(TColor aColor, const QWidget* aWidget) {
  const QPalette& p = aWidget->palette();
  switch (aColor) {
    case clHighlight: return p.color(QPalette::Highlight);
    case clHighlightText: return p.color(QPalette::HighlightedText);
    case clBtnFace: return p.color(QPalette::Button);
    case clWindowText: return p.color(QPalette::WindowText);
    default: return QColor((aColor >> 16) & 0xFF, (aColor >> 8) & 0xFF, aColor & 0xFF);
  }
}

// The parent owns the view; with a null parent the caller does.
QPlainTextEdit* NewTextView(QWidget* aParent) {
  auto* view = new QPlainTextEdit(aParent);
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return view;
}

// Bindings run in the order they were added.
void tBindings::Sync() {
  for (auto& b : fItems) b->Sync();
}

// This set owns the binding but neither the control nor the widget, and the same holds for the
// other kinds added below.
void tBindings::Memo(TMemo& aMemo, QPlainTextEdit* aView) {
  fItems.push_back(std::make_unique<tMemoBinding>(aMemo, aView));
}
void tBindings::Label(TLabel& aLabel, QLabel* aView) {
  fItems.push_back(std::make_unique<tLabelBinding>(aLabel, aView));
}
void tBindings::Edit(TEdit& aEdit, QLineEdit* aView, bool aPath) {
  fItems.push_back(std::make_unique<tEditBinding>(aEdit, aView, aPath));
}
void tBindings::Button(TButton& aButton, QPushButton* aView) {
  fItems.push_back(std::make_unique<tButtonBinding>(aButton, aView));
}
void tBindings::Menu(TMenuItem& aItem, QAction* aAction) {
  fItems.push_back(std::make_unique<tMenuBinding>(aItem, aAction));
}
void tBindings::Image(TImage& aImage, tClickLabel* aView, bool aFixedSize) {
  fItems.push_back(std::make_unique<tImageBinding>(aImage, aView, aFixedSize));
}
void tBindings::Pages(TPageControl& aPages, QTabWidget* aView) {
  fItems.push_back(std::make_unique<tPagesBinding>(aPages, aView));
}
void tBindings::Grid(TStringGrid& aGrid, QTableView* aView) {
  fItems.push_back(std::make_unique<tGridBinding>(aGrid, aView));
}
void tBindings::CheckBox(TCheckBox& aBox, QCheckBox* aView) {
  fItems.push_back(std::make_unique<tCheckBoxBinding>(aBox, aView));
}
void tBindings::Visible(TControl& aControl, QWidget* aView) {
  fItems.push_back(std::make_unique<tVisibleBinding>(aControl, aView));
}

int tGridModel::rowCount(const QModelIndex& aParent) const {
  // A table has no child rows, so a valid parent gives 0. With 5 rows and one fixed the table
  // shows 4; a grid with fewer rows than fixed ones gives 0, not a negative count.
  return aParent.isValid() ? 0 : std::max(0, fGrid.RowCount() - fGrid.FixedRows);
}

int tGridModel::columnCount(const QModelIndex& aParent) const {
  return aParent.isValid() ? 0 : fGrid.ColCount();
}

QVariant tGridModel::data(const QModelIndex& aIndex, int aRole) const {
  // Only the text is offered; colours and offsets are settled by the delegate, which asks for this
  // role when it draws.
  if (!aIndex.isValid() || aRole != Qt::DisplayRole) return {};
  return ToQt(fGrid.Cell(aIndex.column(), aIndex.row() + fGrid.FixedRows));
}

QVariant tGridModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const {
  // Titles come from grid row 0 only, and only when that row is fixed; otherwise it is an ordinary
  // table row and the header stays without texts.
  if (aOrientation != Qt::Horizontal || aRole != Qt::DisplayRole || fGrid.FixedRows < 1) return {};
  return ToQt(fGrid.Cell(aSection, 0));
}

void tGridDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
                          const QModelIndex& aIndex) const {
  TStringGrid& g = fModel.Grid();
  const int32_t col = aIndex.column();
  const int32_t row = aIndex.row() + g.FixedRows;
  const QRect r = aOption.rect;
  // QRect's right and bottom are the last pixels inside, while this rectangle ends one past them:
  // left 10 and width 20 give right() 29, passed as 30.
  const TRect rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  // Selection is taken from the grid's SelectionTop, not from Qt's option state, so every cell of
  // that row is marked.
  const TGridDrawState state{.Selected = row == g.SelectionTop, .Fixed = col < g.FixedCols};
  TCellPaint paint;
  auto* table = qobject_cast<QTableView*>(const_cast<QWidget*>(aOption.widget));
  if (g.OnDrawCell) {
    // Kept to see whether the painter changes a width. Only a real difference queues a resize, so
    // the repaint that follows it settles once the widths stay the same.
    const std::vector<int32_t> before = g.ColWidths;
    if (table != nullptr) g.Width = table->viewport()->width();
    paint = g.OnDrawCell(col, row, rect, state);
    // The painter may resize the last column to fill the grid.
    if (g.ColWidths != before && table != nullptr)
        QMetaObject::invokeMethod(
            table,
            [table, &g] {
              QHeaderView* h = table->horizontalHeader();
              for (size_t c = 0; c < g.ColWidths.size() && static_cast<int>(c) < h->count(); ++c)
                if (h->sectionSize(static_cast<int>(c)) != g.ColWidths[c])
                  h->resizeSection(static_cast<int>(c), g.ColWidths[c]);
            },
            Qt::QueuedConnection);
  } else if (state.Selected) {
    // Without a painter only the selected row gets its own colours; other cells keep the defaults
    // of TCellPaint.
    paint.Background = clHighlight;
    paint.TextColor = clHighlightText;
  }
  const QWidget* w = aOption.widget;
  // The painter is shared by the cells of the view, so pen, font and clip must be put back for the
  // next one.
  aPainter->save();
  aPainter->fillRect(r, ToQColor(paint.Background, w));
  aPainter->setPen(ToQColor(paint.TextColor, w));
  aPainter->setFont(aOption.font);
  const QRect textRect = r.adjusted(paint.TextLeft, paint.TextTop, 0, 0);
  // The text is drawn whole and not shortened, so without the clip a long value would run into the
  // next cell.
  aPainter->setClipRect(r);
  aPainter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     aIndex.data(Qt::DisplayRole).toString());
  aPainter->restore();
}
