// The controls the exchange windows share, and the grid of the windows that mark league games for sending
// (export, zip): a hidden result number, the mark column ("Yes" or blank), then score, date and when it was
// played, below a heading row.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "exchange/mail/exchange_file.h"

class QPushButton;
class QRect;
class QTableWidget;
class QWidget;

namespace ui {

// A command button of the exchange windows, made with its object name, caption and place.
QPushButton* ExchangeButton(QWidget* parent, const char* name, const QString& caption, QRect at);

// Sets a cell's text, making the cell where it is missing.
void SetGameGridText(QTableWidget& grid, int row, int column, const QString& text);

// Lists `rows` below the heading row with the given column widths and headings (column 0 stays hidden)
// and gives the marks, all clear, indexed by grid row. With `gridRows` above the listed rows and the
// heading, the grid has that many rows, the ones below the listed games empty: they carry no game.
std::vector<bool> ListGamesToMark(QTableWidget& grid, const std::vector<::ZQEXPORTGAMES::GameRow>& rows,
                                  const std::array<int, 5>& widths, const std::array<QString, 5>& headings,
                                  int gridRows = 0);

// Marks or clears the game of a listed `row`; other rows are left alone.
void MarkListedGame(QTableWidget& grid, std::vector<bool>& marks, int row, bool marked);

}  // namespace ui
