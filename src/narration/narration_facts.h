// The game facts a narrator decides while it tells a play. A narrator reads the game and writes only
// the narration's own state; what it decides of the game it returns, and its caller in the engine
// applies it as soon as the narrator returns, before anything else reads the game.
#pragma once

#include <optional>

#include "program/game_tables.h"

namespace ZQDESCRIPTIONS {

// What a shot's narration decided.
struct ShotFacts {
  std::optional<bool> dunk;      // the shot was told as a dunk or not (unset: the style told neither)
  bool backboardRest = false;    // a shattered backboard held play up: every player rests
  bool shotClockRefill = false;  // basket interference was called: the shot clock is full again

  // The facts of a shot told after this one in the same play: each decided fact stands.
  void Add(const ShotFacts& later) {
    if (later.dunk) dunk = later.dunk;
    backboardRest = backboardRest || later.backboardRest;
    shotClockRefill = shotClockRefill || later.shotClockRefill;
  }
};

// The side that inbounds after the ball went out of bounds, and where.
struct OutOfBoundsFacts {
  int offenseSide = 0;   // the side that inbounds; the other side defends
  bool changed = false;  // the ball went to the other side: the turnover is counted, the shot clock full
  int inboundSpot = 0;   // the inbound spot after the play
};

// Who jumps after a tie-up, and the ball handler when a pass went into the tie-up.
struct TieUpFacts {
  BySide<int> jumpers{};    // each side's jumper (0 = the lineup chooses)
  int ballHandler = 0;      // the pass receiver who now has the ball, 0 = the ball handler stays
  int ballHandlerSlot = 0;  // his court slot
};

}  // namespace ZQDESCRIPTIONS
