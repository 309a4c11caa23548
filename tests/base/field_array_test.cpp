#include "base/field_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

#pragma pack(push, 1)
struct Packed {
  uint8_t Lead;  // puts every array below on an odd address
  FieldArray<int16_t, 2, 3> BySet;
  FieldArray2<int16_t, 1, 5, 1, 3> ByPeriodAndSet;
  FieldArray<uint8_t, 1, 5> Bytes;
};
#pragma pack(pop)
static_assert(sizeof(Packed) == 1 + 4 + 30 + 5);

TEST(FieldArray, ElementsLieFromTheLowerBoundWithTheFirstIndexFastest) {
  Packed rec;
  std::memset(&rec, 0, sizeof rec);
  rec.BySet[2] = 0x0102;
  rec.BySet[3] = -2;
  rec.ByPeriodAndSet(2, 3) = 7;  // (2 - 1) + (3 - 1) * 5 = element 11
  rec.Bytes[5] = 9;

  unsigned char bytes[sizeof rec];
  std::memcpy(bytes, &rec, sizeof rec);
  EXPECT_EQ(bytes[1], 0x02);
  EXPECT_EQ(bytes[2], 0x01);
  EXPECT_EQ(bytes[3], 0xFE);
  EXPECT_EQ(bytes[4], 0xFF);
  EXPECT_EQ(bytes[5 + 11 * 2], 7);
  EXPECT_EQ(bytes[35 + 4], 9);
  EXPECT_EQ(rec.BySet[3], -2);
}

TEST(FieldArray, CompoundAssignmentStoresInTheFieldType) {
  Packed rec{};
  rec.BySet[2] = 32767;
  rec.BySet[2] += 1;  // wraps as a store into a 16-bit field does
  EXPECT_EQ(rec.BySet.get(2), -32768);
  rec.ByPeriodAndSet(5, 1) = 3;
  ++rec.ByPeriodAndSet(5, 1);
  EXPECT_EQ(rec.ByPeriodAndSet(5, 1) * 2, 8);
  rec.ByPeriodAndSet.fill(4);
  EXPECT_EQ(rec.ByPeriodAndSet.get(1, 1), 4);
  EXPECT_EQ(rec.ByPeriodAndSet.get(5, 3), 4);
}

TEST(FieldArray, ThreeIndexesLieWithTheFirstFastestAndTheLastSlowest) {
#pragma pack(push, 1)
  struct Cube {
    uint8_t Lead;
    FieldArray3<int16_t, 1, 5, 0, 15, 1, 2> Scores;
  };
#pragma pack(pop)
  static_assert(sizeof(Cube) == 1 + 2 * 5 * 16 * 2);
  Cube rec{};
  rec.Scores(2, 3, 2) = 0x0304;  // (2 - 1) + 5 * (3 + 16 * (2 - 1)) = element 96
  rec.Scores(5, 15, 1) += 7;     // 4 + 5 * 15 = element 79
  rec.Scores(5, 15, 1) *= 3;

  unsigned char bytes[sizeof rec];
  std::memcpy(bytes, &rec, sizeof rec);
  EXPECT_EQ(bytes[1 + 96 * 2], 0x04);
  EXPECT_EQ(bytes[1 + 96 * 2 + 1], 0x03);
  EXPECT_EQ(bytes[1 + 79 * 2], 21);
  EXPECT_EQ(rec.Scores.get(2, 3, 2), 0x0304);
  EXPECT_THROW(rec.Scores(1, 16, 1), std::out_of_range);
  EXPECT_THROW(rec.Scores(1, 0, 0), std::out_of_range);
  EXPECT_THROW(rec.Scores(6, 0, 1), std::out_of_range);
}

TEST(FieldArray, IndexOutsideTheBoundsThrowsInEveryBuild) {
  Packed rec{};
  EXPECT_THROW(rec.BySet[1], std::out_of_range);
  EXPECT_THROW(rec.BySet[4], std::out_of_range);
  EXPECT_THROW(rec.ByPeriodAndSet(0, 1), std::out_of_range);
  EXPECT_THROW(rec.ByPeriodAndSet(1, 4), std::out_of_range);
  EXPECT_THROW(rec.Bytes[0], std::out_of_range);
}

}  // namespace
