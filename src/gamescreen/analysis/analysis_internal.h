// Shared by the play analysis's source files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/index.h"
#include "program/program.h"
#include "program/side.h"

namespace ZqPlayAnalysis {

namespace detail {

using base::Ix;

inline bool IsSlot(int k) { return k >= 1 && k <= 5; }
inline int Position(int index) { return index < 0 ? 0 : index; }
// Player `place` (0..30) of game side `side`.
inline PlayerRecord& Player(Program& p, Side side, int place) {
  return p.teamSlots.Player(side, place >= 0 && place <= 30 ? place : 0);
}
void StraightMatchups(Program& p, Side side);

}  // namespace detail

}  // namespace ZqPlayAnalysis
