// The booking of one possession step: the narration lines of the step, the result booked into the
// game statistics, the event log and the scoring plays, and the situation of the next step.
#pragma once

struct Program;

namespace ZQGAMETOOLS {

// Runs once per possession step, after the step's result and play time are drawn.
void BookPlayResult(Program& p);

}  // namespace ZQGAMETOOLS
