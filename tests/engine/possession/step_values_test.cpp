#include "engine/possession/step_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// The step's own rounding gives what the platform helpers give: halves to the even neighbour, 16-bit
// values held in range, NaN at the lowest value.
TEST(StepRounding, GivesThePlatformHelpersResults) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                1.5,
                                2.5,
                                -2.5,
                                0.49999999999999994,
                                32766.5,
                                32767.5,
                                -32768.5,
                                -32769.5,
                                39999.9,
                                40000.5,
                                65536.5,
                                1e9 + 0.5,
                                2147483646.5,
                                -2147483647.5,
                                std::nextafter(0.5, 1.0),
                                std::nextafter(-0.5, -1.0),
                                std::numeric_limits<double>::denorm_min()};
  for (double x = -70000; x <= 70000; x += 0.25) values.push_back(x);
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> wide(-1e6, 1e6), narrow(-2000, 2000);
  for (int i = 0; i < 100000; ++i) {
    values.push_back(wide(gen));
    values.push_back(narrow(gen));
  }
  for (double x : values) {
    ASSERT_EQ(possession::Nearest16(x), vb::ToInt16(x)) << x;
    ASSERT_EQ(possession::NearestLong(x), vb::CLng(x)) << x;
  }
  // Beyond the 32-bit range and NaN only the 16-bit value is defined.
  for (double x : {3e9, -3e9, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(possession::Nearest16(x), vb::ToInt16(x)) << x;
  }
}

// The step's draw gives RandomNumber's number, drawn in the same order, for every n the step may pass
// (a value beyond 16 bits wraps as RandomNumber's argument does).
TEST(StepDraw, GivesRandomNumbersWholeNumber) {
  Program a, b;
  a.rng.seed(2016);
  b.rng.seed(2016);
  for (int round = 0; round < 2000; ++round) {
    for (int n : {1, 2, 3, 5, 10, 100, 1000, 1200, 32767, 0, -1, -5, 40000, 70000}) {
      ASSERT_EQ(possession::Rnd(a, n),
                static_cast<int>(ZQLOAD::RandomNumber(b, static_cast<std::int16_t>(n))))
          << n;
    }
  }
  EXPECT_EQ(a.rng.draws(), b.rng.draws());
}

}  // namespace
