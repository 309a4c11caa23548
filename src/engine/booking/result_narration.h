// The booking's side of the narration: the game facts a narrator returns, applied to the game.
#pragma once

#include "narration/narration_facts.h"

struct Program;

namespace booking {

// The side the out-of-bounds narration chose takes the ball in; when the ball changed sides, the side
// that lost it is charged the turnover and the shot clock is full again.
void ApplyOutOfBounds(Program& p, const ZQDESCRIPTIONS::OutOfBoundsFacts& facts);
// What a shot's narration decided: the dunk the booking counts, the rest of every player after a
// shattered backboard, and the shot clock filled again after basket interference.
void ApplyShotFacts(Program& p, const ZQDESCRIPTIONS::ShotFacts& facts);

// The offensive rebounder passed the ball back out: the possession goes on in the half court as an
// offensive rebound.
void ApplyKickOutPass(Program& p);
// The jumpers of a tie-up and the pass receiver who has the ball.
void ApplyTieUp(Program& p, const ZQDESCRIPTIONS::TieUpFacts& facts);

// A delay of play rests every player of both sides for `rest` tenths: off his court stint first, the
// rest on the bench.
void ApplyDelayRest(Program& p, int rest);

}  // namespace booking
