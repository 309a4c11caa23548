// Game set-up and per-step services of the game flow: the court ratings of the five on court, the
// point spread, the era calibration, the game preparation and start and the jump ball.
#pragma once

struct Program;

namespace ZQGAMETOOLS {

// Rates each side's five on court as a unit into the court totals.
void CalculateCourtRatings(Program& p);
// The season-usage level 0..3 of a player of a side.
int UsagePenaltyLevel(Program& p, int side, int player);
// The predicted margin of the coming game and its favourite.
void CalculatePointSpread(Program& p);
// Sets the era correction values of a league game from a sample of the league's replay statistics.
void CalibrateEra(Program& p);

}  // namespace ZQGAMETOOLS
