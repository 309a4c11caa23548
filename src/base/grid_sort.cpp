#include "base/grid_sort.h"

#include <cstdlib>
#include <utility>

namespace base {

std::optional<double> GridCellNumber(std::string_view cell) {
  std::size_t b = cell.find_first_not_of(' ');
  if (b == std::string_view::npos) return std::nullopt;
  const std::size_t e = cell.find_last_not_of(' ');
  const std::string_view t = cell.substr(b, e - b + 1);
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  int digits = 0;
  int points = 0;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      ++digits;
    } else if (t[i] == '.' && points == 0) {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  return std::strtod(std::string(t).c_str(), nullptr);
}

int CompareGridCells(std::string_view a, std::string_view b) {
  const auto na = GridCellNumber(a);
  const auto nb = GridCellNumber(b);
  if (na && nb) return *na < *nb ? -1 : *na > *nb ? 1 : 0;
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void SortGridRows(std::vector<std::vector<std::string>>& rows, std::size_t first, std::size_t col,
                  bool descending) {
  const auto cell = [col](const std::vector<std::string>& row) -> std::string_view {
    return col < row.size() ? std::string_view(row[col]) : std::string_view();
  };
  // Whether row x belongs strictly before row y.
  const auto before = [&](const std::vector<std::string>& x, const std::vector<std::string>& y) {
    const int c = CompareGridCells(cell(x), cell(y));
    return descending ? c > 0 : c < 0;
  };
  for (std::size_t i = first + 1; i < rows.size(); ++i) {
    std::size_t j = i;
    while (j > first && before(rows[i], rows[j - 1])) --j;
    if (j == i) continue;
    std::vector<std::string> moved = std::move(rows[i]);
    for (std::size_t k = i; k > j; --k) rows[k] = std::move(rows[k - 1]);
    rows[j] = std::move(moved);
  }
}

}  // namespace base
