// A grid of text cells with fixed heading rows and columns, addressed by (row, column) from 0 with the
// fixed ones included, as the program's grids are laid out.
#pragma once

#include <QColor>
#include <QTableWidget>
#include <string>
#include <vector>

namespace platform {

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  void SetRows(int rows) { setRowCount(rows); }
  void SetCols(int cols) { setColumnCount(cols); }
  int Rows() const { return rowCount(); }
  int Cols() const { return columnCount(); }
  // Heading rows at the top and heading columns at the left: grey, never the current cell.
  void SetFixedRows(int n);
  void SetFixedCols(int n);
  // The heading cells' colours in place of the grey; an invalid colour puts the grey back.
  void SetFixedColors(const QColor& back, const QColor& fore);

  void SetTextMatrix(int row, int col, const std::string& text);
  std::string TextMatrix(int row, int col) const;
  // Empties every cell's text.
  void ClearTexts();
  // Fills the cells from a table of texts [row][column]; cells outside it keep their text.
  void SetTexts(const std::vector<std::vector<std::string>>& texts);

  // Widths in twips (15 to a pixel on a 96-dpi screen).
  void SetColWidthTwips(int col, int twips);
  int WidthTwips() const;

  // The current cell (the last one pressed); -1 before any.
  int Row() const { return currentRow(); }
  int Col() const { return currentColumn(); }

 signals:
  // A mouse press with any button, after it made the cell current.
  void CellPressed(int row, int col);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void PaintFixed();
  int fixedRows_ = 0;
  int fixedCols_ = 0;
  QColor fixedBack_;
  QColor fixedFore_;
  bool fixedColorsSet_ = false;
};

}  // namespace platform
