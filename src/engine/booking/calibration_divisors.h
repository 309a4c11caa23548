// The engine's calibration counters that the calibration report divides by.
#pragma once

struct Program;

namespace booking {

// Each of those divisors still at 0 becomes 1: the play-call foul, lead, coverage, turnover and
// fast-break counts, the shot-adjustment counts of play types 1..5, the first offensive-rebound kind,
// the count of resolved shots and the play-step counts of court slots 1..5 by play types 1..5; each
// fast-break shot count of court slots 1..5 and each play-step count of play types 1..6 below 1
// becomes 1. The games played after count on from them.
void RaiseZeroReportDivisors(Program& p);

}  // namespace booking
