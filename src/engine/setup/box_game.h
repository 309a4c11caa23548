// The calls through which a box record read back puts its game into the game state: the state of a
// game viewed or resumed from it, and each player's figures on the court.
#pragma once

#include "program/side.h"

struct Program;
struct BoxScoreRecord;

namespace setup {

// The game as `box` saved it: the court, the inbound and backcourt, the technical-foul notes, the
// date, the runs and ties, the jump ball, team fouls and substitution options, the period, clocks,
// situation, kind of game, sides, ball and results, the timeouts, fast-break points, leads, team
// turnovers and injuries, the matchups, the schedule entry and playoff series, and each side's
// halftime score, team rebounds, score, lineups, period scores and playing times. Values that index
// the game's tables are kept within them.
void RestoreGameFromBox(Program& p, const BoxScoreRecord& box);
// The plus-minus and on-court shot figures of `player` of `side` as `box` saved them.
void SetOnCourtFigures(Program& p, const BoxScoreRecord& box, Side side, int player);

}  // namespace setup
