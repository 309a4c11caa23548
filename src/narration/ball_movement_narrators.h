// The narrators of how the ball moves between players: the passes that bring it to the shooter of an
// assisted shot, the rebound of a miss or a loose ball, and the steal. Each writes into the play-by-play
// buffer from the current line.
#pragma once

#include "narration/narration_facts.h"

struct Program;

namespace ZQDESCRIPTIONS {

// The passes to the shooter of an assisted shot, from the half-court set-up or down court on a fast
// break. The passer (Assister, his court slot and name) is chosen before the call. Returns the ball
// defender the on-ball defense settled and the name it told.
[[nodiscard]] BallDefenderFacts NarratePassToShooter(Program& p);
// The rebound of a missed shot or free throw, and the loose-ball results; an air ball out of bounds
// gives the ball to the defense (ReboundSide).
ReboundFacts NarrateRebound(Program& p);
// A steal: a pass picked off or the ball taken from the ball handler.
StealFacts NarrateSteal(Program& p);

}  // namespace ZQDESCRIPTIONS
