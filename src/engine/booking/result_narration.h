// The booking's side of the narration: the game facts a narrator returns, applied to the game.
#pragma once

#include "narration/narration_facts.h"

struct Program;

namespace booking {

// The side the out-of-bounds narration chose takes the ball in; when the ball changed sides, the side
// that lost it is charged the turnover and the shot clock is full again.
void ApplyOutOfBounds(Program& p, const ZQDESCRIPTIONS::OutOfBoundsFacts& facts);
// The ball handler's defender a narrator settled, and the name it told him by.
void ApplyBallDefender(Program& p, const ZQDESCRIPTIONS::BallDefenderFacts& facts);
// What a shot's narration decided: the dunk the booking counts, the rest of every player after a
// shattered backboard, the shot clock filled again after basket interference, and the defender the
// shooting foul settled.
void ApplyShotFacts(Program& p, const ZQDESCRIPTIONS::ShotFacts& facts);

// The offensive rebounder passed the ball back out: the possession goes on in the half court as an
// offensive rebound.
void ApplyKickOutPass(Program& p);
// The jumpers of a tie-up and the pass receiver who has the ball.
void ApplyTieUp(Program& p, const ZQDESCRIPTIONS::TieUpFacts& facts);

// A delay of play rests every player of both sides for `rest` tenths: off his court stint first, the
// rest on the bench.
void ApplyDelayRest(Program& p, int rest);

// The fouls of a double foul: one more personal foul for each of the two players and his side.
void ChargeDoubleFoul(Program& p);

// The lead the game-flow commentary weighed is the coach's margin last looked at.
void ApplyGameFlow(Program& p, const ZQDESCRIPTIONS::GameFlowFacts& facts);

// A throw-in told: the inbounder has the ball, a steal's stealer is found when the narration comes to
// it, and the throw-in uses up its spot.
void TellInbound(Program& p);
// The ball brought up, with the stealer found when the narration comes to a steal.
void TellMoveUp(Program& p);

// The inbound spot after a turnover, and no assist on a turnover that was the ball handler's own.
void ApplyTurnover(Program& p, const ZQDESCRIPTIONS::TurnoverFacts& facts);

// After an illegal screen away from the ball the screener is the ball handler charged with the foul,
// and the play's ball handler is kept as the one who had the ball.
void ApplyOffensiveFoul(Program& p, const ZQDESCRIPTIONS::OffensiveFoulFacts& facts);

// The defender the steal's narration matched to the ball handler is the coach's ball defender slot.
void ApplySteal(Program& p, const ZQDESCRIPTIONS::StealFacts& facts);

// The side that has the ball after the rebound's narration, and the rebounder's name as told.
void ApplyRebound(Program& p, ZQDESCRIPTIONS::ReboundFacts facts);

}  // namespace booking
