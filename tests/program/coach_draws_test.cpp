#include "program/coach_draws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The whole-number roll gives what RandomNumber gives for the same fraction, for every bound in the
// 16-bit range (and bounds clamped into it), for generated fractions and for any scripted fraction.
TEST(CoachRollTest, SameValueAsRandomNumberForEveryBound) {
  Program p;
  const std::vector<float> scripted = {0.0f, 1e-30f, 1e-7f, 0.1f,  0.25f,     0.3333333f,
                                       0.5f, 0.75f,  0.9f,  0.99f, 0.999999f, std::nextafter(1.0f, 0.0f)};
  int checked = 0;
  // Generated fractions: two generators seeded alike.
  Program a, b;
  for (int n = -32768; n <= 32767; ++n) {
    const auto n16 = static_cast<std::int16_t>(n);
    for (float f : scripted) {
      p.rng.script(f);
      const float expected = ZQLOAD::RandomNumber(p, n16);
      p.rng.script(f);
      ASSERT_EQ(coach::Roll(p, n), static_cast<int>(expected)) << "n " << n << " f " << f;
      p.rng.script(f);
      // A fractional bound is cut toward zero.
      ASSERT_EQ(coach::Roll(p, n + (n < 0 ? -0.75 : 0.75)), static_cast<int>(expected)) << n;
      ++checked;
    }
    if (n % 257 == 0) {
      a.rng.seed(static_cast<std::uint32_t>(n + 40000));
      b.rng.seed(static_cast<std::uint32_t>(n + 40000));
      for (int k = 0; k < 200; ++k) {
        ASSERT_EQ(coach::Roll(b, n), static_cast<int>(ZQLOAD::RandomNumber(a, n16))) << n;
      }
    }
  }
  EXPECT_EQ(checked, 65536 * static_cast<int>(scripted.size()));

  // Bounds outside the 16-bit range draw at its ends, whatever their type.
  struct Case {
    double asDouble;
    long long asWhole;
    std::int16_t bound;
  };
  for (const Case c : {Case{1e9, 1000000000LL, 32767}, Case{-1e9, -1000000000LL, -32768},
                       Case{40000.5, 40000LL, 32767}, Case{-40000.5, -40000LL, -32768}}) {
    for (float f : scripted) {
      p.rng.script(f);
      const int expected = static_cast<int>(ZQLOAD::RandomNumber(p, c.bound));
      p.rng.script(f);
      EXPECT_EQ(coach::Roll(p, c.asDouble), expected);
      p.rng.script(f);
      EXPECT_EQ(coach::Roll(p, c.asWhole), expected);
      p.rng.script(f);
      EXPECT_EQ(coach::Roll(p, static_cast<int>(c.asWhole)), expected);
    }
  }
  p.rng.script(0.5f);
  EXPECT_EQ(coach::Roll(p, std::numeric_limits<std::uint64_t>::max()), 16384);
  p.rng.script(0.5f);
  EXPECT_EQ(coach::Roll(p, static_cast<std::int16_t>(10)), 6);
}

// The memo gives the bits std::pow gives for each base in turn: a base met again, a changed base, and
// the bases no comparison finds equal (NaN) or that compare equal with other bits (-0 and +0).
TEST(CoachMemoPowTest, EveryBaseGetsTheFreshPower) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  CoachState::PowerMemo memo;
  for (const double exponent : {1.3, 1.75}) {
    for (const double base : {0.42, 0.42, 1.0 / 3, 0.42, 0.0, -0.0, 0.0, nan, nan, 2.5, inf, 1e-310, 0.42}) {
      const double fresh = std::pow(base, exponent);
      const double memoized = coach::MemoPow(memo, base, exponent);
      EXPECT_EQ(std::memcmp(&fresh, &memoized, sizeof fresh), 0) << base << " ^ " << exponent;
    }
    memo = CoachState::PowerMemo{};  // one memo serves one exponent
  }
}

}  // namespace
