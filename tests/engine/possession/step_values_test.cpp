#include "engine/possession/step_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// The step's draw gives RandomNumber's number, drawn in the same order, for every n the step may pass;
// a bound beyond the 16-bit range is drawn at the range's nearer end.
TEST(StepDraw, GivesRandomNumbersWholeNumber) {
  Program a, b;
  a.rng.seed(2016);
  b.rng.seed(2016);
  for (int round = 0; round < 2000; ++round) {
    for (int n : {1, 2, 3, 5, 10, 100, 1000, 1200, 32767, 0, -1, -5, 40000, 70000, -40000}) {
      const int bound = std::clamp(n, -32768, 32767);
      ASSERT_EQ(possession::Roll(a, n),
                static_cast<int>(ZQLOAD::RandomNumber(b, static_cast<std::int16_t>(bound))))
          << n;
    }
  }
  EXPECT_EQ(a.rng.draws(), b.rng.draws());
}

// The rating powers are those std::pow gives, to the last bit.
TEST(RatingPower17, IsStdPowForEveryRatingByte) {
  for (int rating = 0; rating <= 255; ++rating) {
    volatile double base = rating;  // worked out at run time, as the step once did
    ASSERT_EQ(possession::RatingPower17(static_cast<std::uint8_t>(rating)), std::pow(base, 1.7)) << rating;
  }
}

}  // namespace
