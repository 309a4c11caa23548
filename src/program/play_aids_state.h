// The game screen's play aids: the court player under the pointer, the players behind the rows of the
// box grids, and the court slot and open factor the last expected-result run worked out.
//
// Sides are 1 (visitor) and 2 (home); players are roster places 1..30 of a side; court slots 1..5. The
// bench card's player (BenchMouseOverShown) is BenchState::BenchHoverPlayer and BenchHoverSide.
#pragma once

#include <array>
#include <optional>

#include "program/side.h"

struct PlayAidsState {
  // The side and court slot of the court marker under the pointer: the mouse-over card shows him. The
  // side is none until the pointer is first over a marker.
  std::optional<Side> MouseOverSide;
  int MouseOverSlot = 0;
  // The player shown in each row 0..30 of a side's box grid, 0 = none; filled by the box grid display.
  std::array<std::array<int, 31>, 3> GameGridRowPlayer{};
  // The court slot whose expected-result line the last run wrote, and the open factor it used.
  int OddsSlot = 0;
  double OddsOpenFactor = 0;
};
