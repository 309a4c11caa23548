// The end of a period, when a step has used up the period's clock.
#pragma once

struct Program;

namespace booking {

// The period ends: the choices that last a period (pace, last shot, the special strategies, the
// timeout clock) are cleared and the horn is told. Unless free throws are still to come or the game is
// over, the play's call becomes the period's end, short injuries heal, every player of a two-half game
// starts the second half rested, the timeouts carry into the last period or overtime, and the end of
// the period is told.
void EndPeriod(Program& p);

}  // namespace booking
