#include "base/grid_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

std::vector<std::string> SortedColumn(Rows rows, std::size_t col, bool descending, std::size_t first = 0) {
  base::SortGridRows(rows, first, col, descending);
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.back());
  return out;
}

TEST(GridSort, CellsReadAsNumbersOnlyWhenTheyAreNumbers) {
  EXPECT_EQ(base::GridCellNumber(" 2012 "), 2012.0);
  EXPECT_EQ(base::GridCellNumber(".457"), 0.457);
  EXPECT_EQ(base::GridCellNumber("-3"), -3.0);
  for (const char* text : {"", "   ", "10+", "Susp-3", "1.2.3", ".", "-", "inf", "0x1A", "12,345"}) {
    EXPECT_FALSE(base::GridCellNumber(text).has_value()) << text;
  }
}

TEST(GridSort, NumbersCompareAsNumbersOtherwiseAsText) {
  EXPECT_LT(base::CompareGridCells("9", "10"), 0);
  EXPECT_GT(base::CompareGridCells("9", "10a"), 0);  // text: '9' after '1'
  EXPECT_LT(base::CompareGridCells("IA", "NA"), 0);
  EXPECT_LT(base::CompareGridCells("", "Inj"), 0);
  EXPECT_EQ(base::CompareGridCells(" 6.0", "6"), 0);
}

TEST(GridSort, AscendingAndDescendingKeepTiesInOrder) {
  const Rows rows = {{"KEY", "h"}, {"9", "a"}, {"10", "b"}, {"-3", "c"}, {"10", "d"}};
  EXPECT_EQ(SortedColumn(rows, 0, false, 1), (std::vector<std::string>{"h", "c", "a", "b", "d"}));
  EXPECT_EQ(SortedColumn(rows, 0, true, 1), (std::vector<std::string>{"h", "b", "d", "a", "c"}));
}

TEST(GridSort, AMixedColumnWhoseOrderGoesRoundStillSortsEveryRow) {
  const Rows rows = {{"1a", "x"}, {"10", "y"}, {"9", "z"}, {"1a", "w"}};
  const auto out = SortedColumn(rows, 0, false);
  EXPECT_EQ(out.size(), 4u);
  for (const char* v : {"x", "y", "z", "w"}) EXPECT_NE(std::find(out.begin(), out.end(), v), out.end());
}

}  // namespace
