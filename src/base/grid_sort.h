// The grids' sort of their body rows by one column: two cells that both read as numbers compare as
// numbers, any other pair compares as text (byte codes). Rows that compare equal keep their order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The number a cell reads as: blanks around an optional sign, digits and at most one decimal point,
// with at least one digit (" 2012 ", ".457", "-3"); nothing for any other text, the empty one included.
std::optional<double> GridCellNumber(std::string_view cell);

// Below 0 when a sorts before b, 0 when they sort alike, above 0 when a sorts after b.
int CompareGridCells(std::string_view a, std::string_view b);

// Rows first.. of `rows` ordered by column `col` (a row without that column reads as empty), ascending
// or descending. An insertion sort: stable, and sound when numbers and texts mixed in the column make
// the order go round in a circle ("9" < "10" < "1a" < "9").
void SortGridRows(std::vector<std::vector<std::string>>& rows, std::size_t first, std::size_t col,
                  bool descending);

}  // namespace base
