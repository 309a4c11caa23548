// The dashboard view "The Best": the league's best single games of players (from the top-40 lists) and
// of teams (found in the results), each row opening the game's box score, then the first three
// all-star teams and the MVP standings' first fifteen, a row opening the player's card.
#pragma once

#include <vector>

#include "dashboard/views/view_cells.h"
#include "program/side.h"

struct Program;

namespace ZQMAINMENU {

// The page from label 1 on; "No Games Played" alone while the results file holds less than 10 bytes.
void DisplayOpeningBest(Program& p, const ViewArea& area);

// The team blocks' search: the rows of one block, best first, as (value, side, result index). A game
// gives a row for each side whose total equals the value swept down from `start` to 1 (the visitor's
// when both equal it), in the order of the results; at most `limit` rows.
struct TeamHigh {
  int Value = 0;
  ::Side Side = ::Side::Visitor;
  int Result = 0;
};
std::vector<TeamHigh> TeamHighs(const Program& p, int stat, int start, int limit);

}  // namespace ZQMAINMENU
