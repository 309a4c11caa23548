// The engine's calibration counters that the calibration report divides by in its league lines.
#pragma once

struct Program;

namespace booking {

// Each of those divisors still at 0 becomes 1: the play-call foul, lead, coverage, turnover and
// fast-break counts, the shot-adjustment counts of play types 1..5 and the first offensive-rebound
// kind. The games played after count on from them.
void RaiseZeroReportDivisors(Program& p);

}  // namespace booking
