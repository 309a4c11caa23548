// The random draws of the fictional player generator: whole numbers, fractions and triangular spreads,
// all from the program's one generator.
#pragma once

#include <algorithm>
#include <cstdint>

#include "storage/random_number.h"

namespace ZqFictionTools {

// A whole number from 1 to n (n = 0 gives 1).
inline int Draw(Program& p, int n) {
  return ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(std::clamp(n, -32768, 32767)));
}

// A fresh uniform fraction in [0, 1).
using draws::Fraction;

// s times the difference of two fresh fractions: a symmetric triangular spread over (-s, s).
inline double Spread(Program& p, double s) {
  const double a = Fraction(p);
  const double b = Fraction(p);
  return s * (a - b);
}

}  // namespace ZqFictionTools
