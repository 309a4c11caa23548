// Scripted draws: the fraction that makes ZQLOAD::RandomNumber(n) return k, which only a draw of
// RandomNumber(n) may take (a draw of another bound fails the test with base::ScriptedDrawMismatch).
#pragma once

#include <initializer_list>
#include <utility>

#include "base/rng.h"
#include "program/program.h"

namespace testing_draws {

// RandomNumber(0) gives 1 whatever the fraction: Roll(1, 0).
inline base::ScriptedDraw Roll(int k, int n) {
  return {n == 0 ? 0.5f : (static_cast<float>(k) - 0.5f) / static_cast<float>(n), n};
}

// The fraction f, which only a draw of ZQLOAD::RandomFraction may take.
inline base::ScriptedDraw Fraction(float f) { return {f, base::ScriptedDraw::kFraction}; }

// Queues RandomNumber results: Script(p, {{k1, n1}, {k2, n2}}).
inline void Script(Program& p, std::initializer_list<std::pair<int, int>> rolls) {
  for (auto [k, n] : rolls) p.rng.script(Roll(k, n));
}

}  // namespace testing_draws
