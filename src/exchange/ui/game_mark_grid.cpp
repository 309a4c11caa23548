#include "exchange/ui/game_mark_grid.h"

#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "platform/qt_conversions.h"

namespace ui {

QPushButton* ExchangeButton(QWidget* parent, const char* name, const QString& caption, QRect at) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(at);
  return b;
}

void SetGameGridText(QTableWidget& grid, int row, int column, const QString& text) {
  auto* item = grid.item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid.setItem(row, column, item);
  }
  item->setText(text);
}

std::vector<bool> ListGamesToMark(QTableWidget& grid, const std::vector<::ZQEXPORTGAMES::GameRow>& rows,
                                  const std::array<int, 5>& widths, const std::array<QString, 5>& headings,
                                  int gridRows) {
  const int total = std::max(gridRows, static_cast<int>(rows.size()) + 1);
  grid.clear();
  grid.setColumnCount(5);
  grid.setRowCount(total);
  for (int c = 0; c < 5; ++c) {
    grid.setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    if (!headings[static_cast<std::size_t>(c)].isEmpty())
      SetGameGridText(grid, 0, c, headings[static_cast<std::size_t>(c)]);
  }
  grid.setColumnHidden(0, true);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    SetGameGridText(grid, r, 0, QString::number(rows[i].ResultsRow));
    SetGameGridText(grid, r, 1, "");
    SetGameGridText(grid, r, 2, platform::Q(rows[i].Score));
    SetGameGridText(grid, r, 3, platform::Q(rows[i].Date));
    SetGameGridText(grid, r, 4, platform::Q(rows[i].Played));
  }
  for (int r = static_cast<int>(rows.size()) + 1; r < total; ++r)
    for (int c = 0; c < 5; ++c) SetGameGridText(grid, r, c, "");
  return std::vector<bool>(static_cast<std::size_t>(total), false);
}

void MarkListedGame(QTableWidget& grid, std::vector<bool>& marks, int row, bool marked) {
  if (row < 1 || static_cast<std::size_t>(row) >= marks.size() || grid.item(row, 0) == nullptr) return;
  marks[static_cast<std::size_t>(row)] = marked;
  SetGameGridText(grid, row, 1, marked ? "Yes" : "");
}

}  // namespace ui
