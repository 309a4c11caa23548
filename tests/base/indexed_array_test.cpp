#include "base/indexed_array.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <type_traits>

namespace {

using Sides = IndexedArray<int, 1, 2>;
using Places = IndexedArray<int, 0, 31>;
using SidePlaces = IndexedArray<IndexedArray<short, 0, 31>, 1, 2>;

// The table holds its elements and nothing else, so a copy of the game's tables copies only them.
static_assert(sizeof(Sides) == 2 * sizeof(int));
static_assert(sizeof(SidePlaces) == 2 * 32 * sizeof(short));
static_assert(std::is_trivially_copyable_v<SidePlaces>);

template <class Table>
void ExpectBounds(int lo, int hi) {
  Table t{};
  t[lo] = 7;
  t[hi] = 9;
  EXPECT_EQ(*t.begin(), 7);
  EXPECT_EQ(*(t.end() - 1), 9);
  EXPECT_EQ(t.end() - t.begin(), hi - lo + 1);
  for (const int outside : {lo - 1, hi + 1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(outside);
    EXPECT_THROW(t[outside], std::out_of_range);
    EXPECT_THROW(static_cast<const Table&>(t)[outside], std::out_of_range);
  }
}

TEST(IndexedArray, ReachesItsFirstAndLastIndexAndThrowsOneOutsideEachEnd) {
  ExpectBounds<Sides>(1, 2);
  ExpectBounds<Places>(0, 31);
  ExpectBounds<IndexedArray<int, 1, 5>>(1, 5);
  ExpectBounds<IndexedArray<int, -3, 3>>(-3, 3);
}

TEST(IndexedArray, NestedTablesCheckEachIndexAgainstItsOwnBounds) {
  SidePlaces t{};
  t[2][31] = 5;
  t[1][0] = 3;
  EXPECT_EQ(t[2][31], 5);
  EXPECT_EQ(t[1][0], 3);
  EXPECT_THROW(t[0][5], std::out_of_range);
  EXPECT_THROW(t[3][5], std::out_of_range);
  EXPECT_THROW(t[1][32], std::out_of_range);
  EXPECT_THROW(t[2][-1], std::out_of_range);
}

TEST(IndexedArray, BracesFillFromTheLowerBoundAndFillAndEqualityCoverEveryElement) {
  const Sides listed{4, 5};
  EXPECT_EQ(listed[1], 4);
  EXPECT_EQ(listed[2], 5);

  Sides filled{};
  EXPECT_NE(filled, listed);
  filled.fill(4);
  EXPECT_NE(filled, listed);  // entry 2 differs
  filled[2] = 5;
  EXPECT_EQ(filled, listed);

  SidePlaces a{}, b{};
  b[2][17] = 1;
  EXPECT_NE(a, b);
  a = b;
  EXPECT_EQ(a, b);
  a = {};
  EXPECT_EQ(a[2][17], 0);
}

template <class Table>
concept TakesNumberIndex = requires(Table table) { table[2]; };

TEST(IndexedArray, AnEnumerationIndexReachesTheElementOfItsValue) {
  enum class Shade { Light = 2, Dark = 3 };
  IndexedArray<int, 2, 3, Shade> t{};
  t[Shade::Dark] = 8;
  t.At(2) = 6;
  EXPECT_EQ(t.At(3), 8);
  EXPECT_EQ(static_cast<const decltype(t)&>(t)[Shade::Light], 6);
  EXPECT_THROW(t[static_cast<Shade>(4)], std::out_of_range);
  static_assert(sizeof(t) == 2 * sizeof(int));
  // A table of an enumeration takes no number through [], and a table of numbers does.
  static_assert(!TakesNumberIndex<IndexedArray<int, 2, 3, Shade>>);
  static_assert(TakesNumberIndex<IndexedArray<int, 2, 3>>);
}

}  // namespace
