// The season statistics of a league game: every player who played gets the game added to his season,
// home or road, highs, double-digit, by-period and by-position figures (and in a playoff game to his
// playoff-series line); each club gets its team rebounds and its points by period. In memory only: the
// clubs' save writes them. Sums are kept within their fields' widths.
#pragma once

struct Program;

namespace ZQGAMEDONEMODULE {

// Game minutes of a playing time in tenths of a second: a half minute rounds up.
int GameMinutes(int tenths);

// At the first game of a playoff series (neither team has a win in it yet), clears the playoff-series
// lines of places 1..30 of both sides. Only in playoff mode with a series 1..15 of bracket 1..5.
void ResetPlayoffSeriesLines(Program& p);

// Books the game into both sides' players and clubs (see above). The game line's minutes become the
// rounded game minutes.
void BookSeasonStatistics(Program& p);

}  // namespace ZQGAMEDONEMODULE
