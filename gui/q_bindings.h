// The widgets that draw the controls of our own layer. Each binding ties one
// control to one widget: Sync() brings the widget up to the control (cheaply
// when nothing changed), and the widget's user events run the control's
// handlers through the application's command dispatch.
#pragma once
#include <QAbstractTableModel>
#include <QLabel>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/e_controls.h"

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;
class QAction;
class QGroupBox;
class QCheckBox;

class tBinding {
 public:
  virtual ~tBinding() = default;
  virtual void Sync() = 0;
};

// A label that reports a click.
class tClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* aEvent) override;
};

// Runs a user's command (the handler of a click) through the application's
// dispatch, so that an exception ends in the error box; then the windows are
// synced once.
void RunUserCommand(const std::function<void()>& aCommand);
// What runs after every user command (the platform syncs all windows).
void SetAfterUserCommand(std::function<void()> aAfter);

// The colour of a control-layer colour (system colours from the palette).
QColor ToQColor(TColor aColor, const QWidget* aWidget);

// A fixed-pitch, non-wrapping, read-only text view.
QPlainTextEdit* NewTextView(QWidget* aParent);

// A set of bindings synced together.
class tBindings {
 public:
  void Sync();
  void Memo(TMemo& aMemo, QPlainTextEdit* aView);
  void Label(TLabel& aLabel, QLabel* aView);
  // An edit; one that holds a path (aPath) shows the path's end, and the
  // whole path as its tooltip.
  void Edit(TEdit& aEdit, QLineEdit* aView, bool aPath = false);
  void Button(TButton& aButton, QPushButton* aView);
  void CheckBox(TCheckBox& aBox, QCheckBox* aView);
  void Menu(TMenuItem& aItem, QAction* aAction);
  void Image(TImage& aImage, tClickLabel* aView, bool aFixedSize);
  void Pages(TPageControl& aPages, QTabWidget* aView);
  void Grid(TStringGrid& aGrid, QTableView* aView);
  void Visible(TControl& aControl, QWidget* aView);

 private:
  std::vector<std::unique_ptr<tBinding>> fItems;
};

// A string grid as a table model: row 0 of the grid is the header, the other
// rows are the table's rows; colours come from the grid's cell painter.
class tGridModel : public QAbstractTableModel {
 public:
  explicit tGridModel(TStringGrid& aGrid, QObject* aParent) : QAbstractTableModel(aParent), fGrid(aGrid) {}
  int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& aParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& aIndex, int aRole) const override;
  QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole) const override;
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  TStringGrid& Grid() const { return fGrid; }

 private:
  TStringGrid& fGrid;
};

// Paints a cell as the grid's painter says: the rectangle in the background
// colour, the text at the painter's offset.
class tGridDelegate : public QStyledItemDelegate {
 public:
  tGridDelegate(tGridModel& aModel, QObject* aParent) : QStyledItemDelegate(aParent), fModel(aModel) {}
  void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
             const QModelIndex& aIndex) const override;

 private:
  tGridModel& fModel;
};
