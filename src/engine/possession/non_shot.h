// The outcomes of a possession that end without a shot attempt: the checks before the draw (a bad
// pass, a kick-out pass, the shot clock, the period running out, the ball out of bounds, a forced
// timeout, a held ball) and the draw's delay, double-foul, drawn-foul and turnover bands.
#pragma once

struct Program;

namespace ZQPLAYBYPLAY {

// The checks before the draw, in their order; true when one of them set PlayResult and the weighing
// ends.
bool CheckBeforeDraw(Program& p);

// The two players of a double foul: DoubleFoulPlayers.
void PickDoubleFoulPlayers(Program& p);

// A drawn foul: its kind ("MF", "M3F", "F0", "F1", "F1-1", "F2", "F3-2", "HOLD BALL"), away from the
// ball or in the backcourt, and the player fouled.
void DrawnFoul(Program& p);

// A turnover: "TO", a steal "ST" or an offensive foul "OF".
void Turnover(Program& p);

}  // namespace ZQPLAYBYPLAY
