#include "platform/flex_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace platform {
namespace {

constexpr int kTwipsPerPixel = 15;

// The application's style with a cell's text one pixel in from each side of its cell, as the program's
// grids are laid out for: the style's own wider margin cuts headings and figures that fit their columns.
class CellMarginStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    // An item view's text lies one pixel inside this margin.
    if (metric == PM_FocusFrameHMargin) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// One style for every grid, made on first use and owned by the application.
QStyle* GridStyle() {
  static QPointer<QStyle> style;
  if (style == nullptr) {
    style = new CellMarginStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(QApplication::instance());
  }
  return style;
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  setStyle(GridStyle());
  // A text longer than its cell is cut at the cell's edge, on one line.
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
}

void FlexGrid::SetFixedRows(int n) {
  fixedRows_ = n;
  PaintFixed();
}

void FlexGrid::SetFixedCols(int n) {
  fixedCols_ = n;
  PaintFixed();
}

void FlexGrid::SetFixedColors(const QColor& back, const QColor& fore) {
  fixedBack_ = back;
  fixedFore_ = fore;
  fixedColorsSet_ = true;
  PaintFixed();
}

void FlexGrid::PaintFixed() {
  for (int r = 0; r < rowCount(); ++r) {
    for (int c = 0; c < columnCount(); ++c) {
      QTableWidgetItem* cell = item(r, c);
      if (!cell) {
        cell = new QTableWidgetItem;
        setItem(r, c, cell);
      }
      const bool fixed = r < fixedRows_ || c < fixedCols_;
      cell->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (fixed && fixedBack_.isValid()) {
        cell->setBackground(fixedBack_);
        cell->setForeground(fixedFore_);
      } else {
        cell->setBackground(fixed ? palette().button() : palette().base());
        // Headings once coloured take the palette's text back; other cells keep the colour set on them.
        if (fixed && fixedColorsSet_) cell->setForeground(palette().buttonText());
      }
    }
  }
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
  if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
  QTableWidgetItem* cell = item(row, col);
  if (!cell) {
    PaintFixed();
    cell = item(row, col);
  }
  cell->setText(QString::fromStdString(text));
}

std::string FlexGrid::TextMatrix(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  return cell ? cell->text().toStdString() : std::string();
}

void FlexGrid::ClearTexts() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (QTableWidgetItem* cell = item(r, c)) cell->setText(QString());
}

void FlexGrid::SetTexts(const std::vector<std::vector<std::string>>& texts) {
  for (std::size_t r = 0; r < texts.size(); ++r)
    for (std::size_t c = 0; c < texts[r].size(); ++c)
      SetTextMatrix(static_cast<int>(r), static_cast<int>(c), texts[r][c]);
}

void FlexGrid::SetColWidthTwips(int col, int twips) { setColumnWidth(col, twips / kTwipsPerPixel); }

int FlexGrid::WidthTwips() const { return width() * kTwipsPerPixel; }

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  QTableWidget::mousePressEvent(event);
  const QModelIndex at = indexAt(event->position().toPoint());
  if (!at.isValid()) return;
  setCurrentCell(at.row(), at.column(), QItemSelectionModel::NoUpdate);
  emit CellPressed(at.row(), at.column());
}

}  // namespace platform
