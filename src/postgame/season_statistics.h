// The season statistics of a league game: every player who played gets the game added to his season,
// home or road, highs, double-digit, by-period and by-position figures (and in a playoff game to his
// playoff-series line); each club gets its team rebounds and its points by period. In memory only: the
// clubs' save writes them. Sums are kept within their fields' widths.
#pragma once

#include "program/side.h"

struct Program;
struct PlayerRecord;
struct StatLine;

namespace ZQGAMEDONEMODULE {

// Game minutes of a playing time in tenths of a second: a half minute rounds up.
int GameMinutes(int tenths);

// The steps that book one player's game line `game` into his records, each sum kept within its field:
// the thirteen counting items of the line (field goals to personal fouls) added to `to`;
void AddCountingItems(StatLine& to, const StatLine& game);
// his replay-season single-game highs raised (minutes to turnovers, and points), and a double-, triple-
// or quadruple-double counted for two, three or four of points, rebounds, assists, steals and blocks
// at 10 or more;
void BookGameHighs(PlayerRecord& pl, const StatLine& game);
// the visitor's road lines or the home side's home lines: the last game's line takes the game's
// fifteen figures (minutes to personal fouls, disqualifications among them), and the season line the
// game, a start, a disqualification when he fouled out, and the fifteen figures;
void BookHomeOrRoadLine(PlayerRecord& pl, Side side, const StatLine& game, bool fouledOut);
// his playoff-series line: the game, `minutes`, the thirteen counting items and a disqualification when
// he fouled out (games started are not counted).
void AddToSeriesLine(PlayerRecord& pl, const StatLine& game, int minutes, bool fouledOut);

// At the first game of a playoff series (neither team has a win in it yet), clears the playoff-series
// lines of places 1..30 of both sides. Only in playoff mode with a series 1..15 of bracket 1..5.
void ResetPlayoffSeriesLines(Program& p);

// Books the game into both sides' players and clubs (see above). The game line's minutes become the
// rounded game minutes.
void BookSeasonStatistics(Program& p);

}  // namespace ZQGAMEDONEMODULE
