// The clubs' power values after a league game: each moves by a small step that rewards beating the
// point spread and punishes falling short of it, smaller for clubs that have played many games.
#pragma once

struct Program;

namespace ZQGAMEDONEMODULE {

// The change before weighting for a result a against the spread s, both from the club's view: 0.3 above
// the spread, 0.2 more beyond each of s + 3, s + 6 and s + 9; on or below it the same, negative.
double PowerChange(double a, double s);
// The weight of a club's change by its games g played before this one: 1.0, 0.9, 0.8 or 0.7.
double PowerWeight(int g);

// Moves both clubs' power values by the result against p.session.flow.PointSpread. Leaves PointSpread negated
// (side 2's view) and side 2's club current (LeaveHomeClubCurrent).
void UpdatePowerValues(Program& p);

// The finished game's bookings (the power values, the season statistics, the game-over view) go over
// both sides and leave the home side's club (SlotTeam(2)) current, where the windows opened after the
// game find it.
void LeaveHomeClubCurrent(Program& p);

}  // namespace ZQGAMEDONEMODULE
