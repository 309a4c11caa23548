// The narrators of the flow of a possession: turnovers and travelling, the drive, the offense holding
// the ball late, the running game-flow commentary and the defense on the ball. Each writes into the
// play-by-play buffer as its comment says.
#pragma once

#include "narration/narration_facts.h"
#include "program/offense_call.h"

struct Program;

namespace ZQDESCRIPTIONS {

// A turnover ("TO"): what kind, the possession line, the inbound spot of the next possession, a
// pressure comment and the reaction to the call.
TurnoverFacts NarrateTurnover(Program& p);
// A travelling violation, from the line after the last one written.
void NarrateTravelling(Program& p);
// The drive to the basket: a pick and roll, the drive line, contact with the defender, his fall.
void NarrateDrive(Program& p);

// The ball handler (or his club) running out the clock, written over the current line.
void NarrateKillingClock(Program& p);
// The defense unable to foul, written over the current line; told once in the last period and
// overtime of a game.
void NarrateCannotFoul(Program& p);

// A broadcaster's commentary between plays: a run, the lead or the score, lead changes, the defense in
// use, a scoring drought. Adds at most four lines.
GameFlowFacts NarrateGameFlow(Program& p);

// How the ball handler is defended; settles his defender (returned) and the coverage word the shot
// narrators read.
[[nodiscard]] BallDefenderFacts NarrateOnBallDefense(Program& p);
// The same for another player told with the ball as if he had it for a shot of kind `call` (the pass
// narration's passer).
[[nodiscard]] BallDefenderFacts NarrateOnBallDefense(Program& p, int handler, OffenseCall call);

}  // namespace ZQDESCRIPTIONS
