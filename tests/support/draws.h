// Scripted draws: the fraction that makes ZQLOAD::RandomNumber(n) return k.
#pragma once

#include "program/program.h"

namespace testing_draws {

inline float Roll(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

// Queues RandomNumber results: Script(p, {{k1, n1}, {k2, n2}}).
inline void Script(Program& p, std::initializer_list<std::pair<int, int>> rolls) {
  for (auto [k, n] : rolls) p.rng.script(Roll(k, n));
}

}  // namespace testing_draws
