#include "reports/team/team_grid_model.h"

#include <algorithm>
#include <utility>

#include "base/grid_sort.h"
#include "base/index.h"

namespace ZQTEAMREPORTS {

using base::Ix;

void GridModel::SetRows(int n) {
  n = std::max(n, 0);
  cells.resize(Ix(n), std::vector<std::string>(widths.size()));
  if (Row >= n) Row = std::max(n - 1, 0);
}

void GridModel::SetCols(int n) {
  n = std::max(n, 0);
  widths.resize(Ix(n), kDefaultWidth);
  for (auto& row : cells) row.resize(Ix(n));
  if (Col >= n) Col = std::max(n - 1, 0);
}

void GridModel::ClearTexts() {
  for (auto& row : cells)
    for (std::string& cell : row) cell.clear();
}

const std::string& GridModel::At(int r, int c) const {
  static const std::string kEmpty;
  if (r < 0 || r >= Rows() || c < 0 || c >= Cols()) return kEmpty;
  return cells[Ix(r)][Ix(c)];
}

void GridModel::Set(int r, int c, std::string text) {
  if (r < 0 || r >= Rows() || c < 0 || c >= Cols()) return;
  cells[Ix(r)][Ix(c)] = std::move(text);
}

void GridModel::SetWidth(int c, int twips) {
  if (c >= 0 && c < Cols()) widths[Ix(c)] = twips;
}

void GridModel::Sort(int col, bool descending) {
  if (col < 0 || col >= Cols() || Rows() < 2) return;
  base::SortGridRows(cells, 1, Ix(col), descending);
}

}  // namespace ZQTEAMREPORTS
