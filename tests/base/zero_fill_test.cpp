#include "base/zero_fill.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// A table of N entries between two guards, all set, then zeroed: every entry reads 0, the last ones
// included, and the guards on either side are untouched.
template <class T, std::size_t N>
void ExpectZeroedWhole() {
  struct {
    std::array<T, 1> before;
    std::array<T, N> table;
    std::array<T, 1> after;
  } block;
  block.before.fill(T(-1));
  block.table.fill(T(-1));
  block.after.fill(T(-1));
  base::ZeroTable(block.table);
  for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(block.table[i], T(0)) << N << " entries, entry " << i;
  EXPECT_EQ(block.before[0], T(-1)) << N;
  EXPECT_EQ(block.after[0], T(-1)) << N;
}

}  // namespace

// Sizes below, at and around a 16-byte store, and of the per-step tables.
TEST(ZeroFill, TablesAreZeroToTheirLastEntryAndNoFurther) {
  ExpectZeroedWhole<std::int16_t, 3>();
  ExpectZeroedWhole<std::int16_t, 8>();
  ExpectZeroedWhole<std::int16_t, 9>();
  ExpectZeroedWhole<std::int16_t, 51>();
  ExpectZeroedWhole<std::int16_t, 52>();
  ExpectZeroedWhole<std::int16_t, 100>();
  ExpectZeroedWhole<std::int16_t, 101>();
  ExpectZeroedWhole<std::uint8_t, 15>();
  ExpectZeroedWhole<std::uint8_t, 17>();
  ExpectZeroedWhole<std::uint8_t, 200>();
  ExpectZeroedWhole<std::int32_t, 61>();
}
