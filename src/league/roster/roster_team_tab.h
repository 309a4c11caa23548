// The roster screen's Team tab: the team's recent results, its upcoming games with the point spread of
// each, and its league ranks read from the dashboard's team table. Texts by [row][column], row 0 the
// grid's header row.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

struct Program;

namespace ZQROSTER {

using GridTexts = std::vector<std::vector<std::string>>;

struct TeamGamesLists {
  GridTexts Recent;    // date, result; header "Recent Games"
  GridTexts Upcoming;  // date, opponent, line; header "Upcoming Games"
};

// The results re-read from SCORES, latest first in season order (April back to May, day 31 back to 1,
// file order within a day), and the unplayed ("U") games of the schedule in season order, each list of
// at most 100 games of `team`. A game's line is the favourite's abbreviation, " by " and the spread, or
// "NL" (even, or a team without a power value); the game's teams, neutral court and spread are given
// back their values afterwards. Records whose month, day or team numbers are out of range are left out
// (an unknown team number has no name). Errors of reading SCORES reach the caller.
TeamGamesLists DisplayTeamGames(Program& p, int team);

// The league rank grid of `team`: 17 rows of label, value, "    Rank" and an empty column, from
// p.dashboard.TeamGrid, which is left sorted by its last category (fouls, lowest first).
GridTexts DisplayRankGrid(Program& p, int team);

// Column widths as shares of a grid `width` twips wide, each rounded to the nearest twip.
std::vector<int> ShareWidths(int width, std::initializer_list<double> shares);

}  // namespace ZQROSTER
