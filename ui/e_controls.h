// Our own small control layer: plain models of the window controls the
// application code drives. No toolkit here; the Qt front end draws these and
// tests read them directly. A handler (OnClick and the like) is a plain
// function; Click() runs it the way a user's click would.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using TNotifyEvent = std::function<void()>;

// A list of text lines (memo, rich edit). Text with CR LF becomes several lines.
//
// All lines live in one buffer, each closed by CR LF, with the start of every
// line beside it: a line costs no allocation of its own, and the list's text
// is the buffer itself.
//
// The list counts its changes so a view can follow it cheaply: Changes() grows
// with every change, Rewrites() only with those that are not an append at the
// end. A view that saw n lines and the same Rewrites() adds lines n.. only.
class TStrings {
 public:
  void Clear();
  void Add(std::string_view aText);
  int32_t Count() const {
    IndexLines();
    return static_cast<int32_t>(fStarts.size());
  }
  // Line i without its CR LF; valid until the list next changes.
  std::string_view operator[](int32_t i) const {
    IndexLines();
    const size_t index = static_cast<size_t>(i);
    const size_t start = fStarts[index];
    const size_t end = index + 1 < fStarts.size() ? fStarts[index + 1] : fText.size();
    return std::string_view(fText).substr(start, end - start - 2);
  }
  // Replaces line i (a progress mark appended to a line); no line outside the list.
  void Set(int32_t i, std::string_view aText);
  // A copy of the lines, for whoever wants them as separate texts.
  std::vector<std::string> Lines() const;
  // All lines, each closed by CR LF.
  const std::string& Text() const { return fText; }
  void SetText(std::string_view aText);
  // Loads the file's bytes as lines; a missing file leaves the list empty.
  void LoadFromFile(const std::string& aFileName);
  // Writes the lines with CR LF ends, whole or not at all; false on failure.
  bool SaveToFile(const std::string& aFileName) const;

  // While the count is above 0 the view does not follow the list (no repainting).
  void BeginUpdate() { ++fUpdateCount; }
  void EndUpdate() {
    if (fUpdateCount > 0) --fUpdateCount;
  }
  bool Updating() const { return fUpdateCount > 0; }
  uint64_t Changes() const { return fChanges; }
  uint64_t Rewrites() const { return fRewrites; }

 private:
  void Rewritten() {
    ++fChanges;
    ++fRewrites;
  }
  // Notes the starts of the lines appended since the last call. A memo that
  // only collects a text to be written out (the driver's report) never asks
  // for its lines, so they are found when they are first asked for.
  void IndexLines() const {
    if (fIndexedTo != fText.size()) IndexNewLines();
  }
  void IndexNewLines() const;
  std::string fText;  // every line followed by CR LF
  mutable std::vector<size_t> fStarts;  // where each line begins in fText, up to fIndexedTo
  mutable size_t fIndexedTo = 0;
  int32_t fUpdateCount = 0;
  uint64_t fChanges = 0;
  uint64_t fRewrites = 0;
};

struct TControl {
  bool Visible = true;
  bool Enabled = true;
  std::string Hint;
};

// A memo or a rich edit; both hold plain text here.
struct TMemo : TControl {
  TStrings Lines;
  int32_t TopLine = 0;  // first visible line
  int32_t SelStart = 0;  // the caret: characters before it
};
using TRichEdit = TMemo;

struct TLabel : TControl {
  std::string Caption;
};

struct TEdit : TControl {
  std::string Text;
};

struct TButton : TControl {
  std::string Caption;
  TNotifyEvent OnClick;
  // Runs the handler when the button is enabled.
  void Click() {
    if (Enabled && OnClick) OnClick();
  }
};

struct TCheckBox : TControl {
  std::string Caption;
  bool Checked = false;
  TNotifyEvent OnClick;
  void Click() {
    if (!Enabled) return;
    Checked = !Checked;
    if (OnClick) OnClick();
  }
};

// A group box only frames its controls; it carries its caption.
struct TGroupBox : TControl {
  std::string Caption;
};

struct TMenuItem : TControl {
  std::string Caption;  // "&" marks the access key
  TNotifyEvent OnClick;
  void Click() {
    if (Enabled && OnClick) OnClick();
  }
};

// The flat main menu: one row of items without sub-menus.
struct TMainMenu {
  std::vector<TMenuItem*> Items;
};

// A picture held as JPEG bytes with its pixel size; empty when there is none.
//
// A picture may also be given as the way to make it (a thumbnail scaled down
// from a larger image): it is made when it is first read, by whoever shows it,
// so a picture that nothing shows or saves costs nothing. Copies of a picture
// share what was made; a maker that gives nothing leaves the picture empty.
class TPicture {
 public:
  using tMaker = std::function<void(std::string& aJpeg, int32_t& aWidth, int32_t& aHeight)>;

  const std::string& Jpeg() const { return Made().Jpeg; }
  int32_t Width() const { return Made().Width; }
  int32_t Height() const { return Made().Height; }
  bool Empty() const { return Jpeg().empty(); }
  void Clear() { *this = TPicture(); }
  void Assign(std::string aJpeg, int32_t aWidth, int32_t aHeight) {
    fState = std::make_shared<tState>();
    fState->Jpeg = std::move(aJpeg);
    fState->Width = aWidth;
    fState->Height = aHeight;
  }
  void AssignDeferred(tMaker aMaker) {
    fState = std::make_shared<tState>();
    fState->Maker = std::move(aMaker);
  }
  // Whether the picture is there without making it: false while only its maker is.
  bool IsMade() const { return !fState || !fState->Maker; }

 private:
  struct tState {
    tMaker Maker;
    std::string Jpeg;
    int32_t Width = 0;
    int32_t Height = 0;
  };
  const tState& Made() const {
    static const tState kNone;
    if (!fState) return kNone;
    if (fState->Maker) {
      const tMaker maker = std::move(fState->Maker);
      fState->Maker = nullptr;
      maker(fState->Jpeg, fState->Width, fState->Height);
    }
    return *fState;
  }
  std::shared_ptr<tState> fState;
};

struct TImage : TControl {
  TPicture Picture;
  int32_t Left = 0;
  int32_t Top = 0;
  TNotifyEvent OnClick;
  void Click() {
    if (Enabled && OnClick) OnClick();
  }
};

// A page of a page control; Visible is whether its tab is shown.
struct TTabSheet : TControl {
  std::string Caption;
};

// Pages in tab order and the active one.
class TPageControl : public TControl {
 public:
  void AddPage(TTabSheet& aPage) { Pages.push_back(&aPage); }
  // Makes aPage the active page (it must be one of the pages).
  void SetActivePage(TTabSheet& aPage) { ActivePage = &aPage; }
  std::vector<TTabSheet*> Pages;
  TTabSheet* ActivePage = nullptr;
};

// Colours as 0xRRGGBB; the negative values are the system's colours, which the
// front end takes from its palette.
using TColor = int32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGray = 0xA0A0A0;
inline constexpr TColor clHighlight = -1;
inline constexpr TColor clHighlightText = -2;
inline constexpr TColor clBtnFace = -3;
inline constexpr TColor clWindowText = -4;

struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TGridDrawState {
  bool Selected = false;
  bool Fixed = false;
};

// How one cell is painted: the rectangle filled with Background, the text
// drawn in TextColor at (TextLeft, TextTop) from the cell's top-left corner.
struct TCellPaint {
  TColor Background = clWhite;
  TColor TextColor = clBlack;
  int32_t TextLeft = 2;
  int32_t TextTop = 2;
};

// A grid of text cells with fixed title rows and columns.
class TStringGrid : public TControl {
 public:
  TStringGrid();
  int32_t ColCount() const { return fColCount; }
  int32_t RowCount() const { return fRowCount; }
  // Both keep the cells that stay inside; new cells are empty.
  void SetColCount(int32_t aCount);
  void SetRowCount(int32_t aCount);
  // Cells outside the grid read as empty and are not written.
  const std::string& Cell(int32_t aCol, int32_t aRow) const;
  void SetCell(int32_t aCol, int32_t aRow, std::string_view aText);

  int32_t FixedCols = 1;
  int32_t FixedRows = 1;
  std::vector<int32_t> ColWidths;  // pixels, one per column
  int32_t DefaultColWidth = 64;
  int32_t DefaultRowHeight = 18;
  int32_t Width = 600;  // client width in pixels; the front end keeps it current
  int32_t SelectionTop = 1;  // top row of the selection
  bool RowSelect = false;
  bool GridLines = true;
  // The cell painter; without one the front end paints the cells plainly.
  std::function<TCellPaint(int32_t aCol, int32_t aRow, const TRect& aRect, TGridDrawState aState)>
      OnDrawCell;
  // Grows with every change of the cells or the size, so a view knows when to refill.
  uint64_t Changes() const { return fChanges; }

 private:
  int32_t fColCount = 5;
  int32_t fRowCount = 5;
  std::vector<std::string> fCells;  // row-major
  uint64_t fChanges = 0;
};

struct TStatusPanel {
  std::string Text;
  int32_t Width = 50;
};

struct TStatusBar : TControl {
  std::vector<TStatusPanel> Panels;
};

struct TProgressBar : TControl {
  int32_t Min = 0;
  int32_t Max = 100;
  int32_t Position = 0;
  int32_t Step = 1;
  // Moves by Step; past Max the bar starts again at Min.
  void StepIt() {
    Position += Step;
    if (Position > Max) Position = Min + (Position - Max);
  }
};
