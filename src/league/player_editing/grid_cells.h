// What the four grid editors (roster information, statistics, ratings, real team totals) share: the
// grid of cell texts, the rows of the roster screen's players, the cell editor's move on Enter, and the
// reading of a cell's number for the save rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/team_slot.h"

struct Program;
struct PlayerRecord;
struct StatLine;

namespace GridEditing {

// The texts of a grid by [row][column]; row 0 holds the titles, column 0 the row titles.
using Grid = std::vector<std::vector<std::string>>;

// What a grid editor shows: its cells and the width of each column in twips.
struct GridView {
  Grid Cells;
  std::vector<int> ColWidths;
};

struct Cell {
  int Row = 0;
  int Col = 0;
};

// Enter in the cell editor: one column to the right, or column 1 of the next row from the last column
// (of the same row from the last column of the last row).
Cell NextCell(Cell at, int lastRow, int lastCol);

// The cell's text after the cell editor's text changed to `boxText`: the text without its blanks.
std::string CellText(std::string_view boxText);

// A count as a cell shows it: its digits, empty when it is 0 or less.
std::string CountCell(int value);

// The number in a cell: its leading number, 0 when there is none ("12abc" reads 12).
double CellNumber(const std::string& cell);

// The number rounded to the nearest whole number (halves to the even neighbour) when the result fits a
// 16-bit count; nothing when it does not, so that the count keeps its value.
std::optional<std::int16_t> Fit16(double number);

// The 17 counts of a statistics line in the line's order (games .. disqualifications), copied out of
// and back into the stored line.
using LineCounts = std::array<std::int16_t, 17>;
LineCounts CountsOf(const StatLine& line);
void SetCounts(StatLine& line, const LineCounts& counts);
// The place in the line of the count that box k (column k + 1) of the editors shows: their order puts
// turnovers before steals and blocked shots.
inline constexpr std::array<int, 17> kBoxToLine = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12, 13, 15, 16};

// The number in a cell, rounded, when it lies in lo..hi as read; nothing otherwise.
std::optional<int> InRange(const std::string& cell, double lo, double hi);

// The number of player rows of the roster screen's order (p.roster.RosterRowCount, within its table).
int RosterRows(const Program& p);
// The player shown in roster row `row` (1..RosterRows) of slot `slot`: TeamPlayers(slot,
// RosterOrder(row)); nullptr when the order names no place of a slot.
PlayerRecord* RowPlayer(Program& p, TeamSlot slot, int row);
const PlayerRecord* RowPlayer(const Program& p, TeamSlot slot, int row);

// An empty grid of `rows` rows and `cols` columns.
Grid EmptyGrid(int rows, int cols);

// The text of cell (row, col), empty when the grid has no such cell.
const std::string& At(const Grid& grid, int row, int col);

}  // namespace GridEditing
