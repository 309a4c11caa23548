// The texts, widths and current cell of one of the team reports window's grids, as the window's logic
// fills and sorts them; the window draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZQTEAMREPORTS {

struct GridModel {
  // The width of a column no layout sets, in twips.
  static constexpr int kDefaultWidth = 960;

  std::vector<std::vector<std::string>> cells;  // [row][column]; row 0 is the header row
  std::vector<int> widths;                      // twips by column
  // The current cell: a grid starts on the first row below its header row.
  int Row = 1;
  int Col = 0;
  // The header cells' text and background colours (red + 256 green + 65536 blue).
  std::int32_t FixedFore = 0;
  std::int32_t FixedBack = 0xC0C0C0;
  // The background of the area outside the cells.
  std::int32_t OutsideBack = 0x808080;

  int Rows() const { return static_cast<int>(cells.size()); }
  int Cols() const { return static_cast<int>(widths.size()); }
  // Rows below the new count go, new rows come empty; the current row stays within the grid.
  void SetRows(int n);
  // New columns come empty at the default width.
  void SetCols(int n);
  // Every text emptied; the rows, columns and widths stay.
  void ClearTexts();
  // Cell (r, c); a cell outside the grid reads as empty, and writing it grows nothing (ignored).
  const std::string& At(int r, int c) const;
  void Set(int r, int c, std::string text);
  int Width(int c) const { return c >= 0 && c < Cols() ? widths[static_cast<std::size_t>(c)] : 0; }
  void SetWidth(int c, int twips);
  // The rows below the header row ordered by column `col`: cells that read as numbers by value,
  // others as text. A column outside the grid sorts nothing.
  void Sort(int col, bool descending);
};

}  // namespace ZQTEAMREPORTS
