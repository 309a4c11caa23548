// Which game the program is playing or showing: the schedule game, the playoff series and its game,
// the box file and the score the box shows, as the league's and the reports' procedures choose them.
#pragma once

#include <string>

#include "program/side.h"

struct Program;

namespace setup {

// The schedule game (its index in Schedule, 0 = none) that is played or looked at.
void ChooseScheduleGame(Program& p, int game);
// The box file that the box score is read from or saved to.
void NameBoxFile(Program& p, const std::string& boxFile);
// A game's box to be read: the game (its index in Schedule or Results) and its box file.
void ChooseGameBox(Program& p, int game, const std::string& boxFile);
// The points of a side (1 visitor, 2 home).
void SetScore(Program& p, Side side, int points);
// The playoff series 1..15 being played or looked at.
void SetPlayoffSeries(Program& p, int series);
// The round 1..4 of the playoff series.
void SetPlayoffRound(Program& p, int round);
// The playoff series and its round.
void ChoosePlayoffSeries(Program& p, int series, int round);
// The game of the playoff series that is played next.
void SetSeriesGameNumber(Program& p, int game);

}  // namespace setup
