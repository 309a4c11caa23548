// The draft room's own values, kept while the window lives: the pick on the clock, the player chosen,
// the pool's draft values, the team order of its lists and the state of its free-agent grid.
#pragma once

#include <cstdint>
#include <vector>

#include "program/league_limits.h"

namespace ZQDRAFTFORM {

struct DraftRoom {
  // The pick on the clock: set only by the round-by-round search, round 1..15 and pick 1..720 while a
  // pick is on the clock, 0 otherwise.
  int DraftRound = 0;
  int DraftPick = 0;
  // A human general manager's pick is on the clock: only then does round-by-round "&Draft" place.
  bool HumanPickOnClock = false;
  // The player chosen for the next pick, a player-file record number; 0 = none.
  int SelectedPlayer = 0;
  // By pool index 0..kMaxPlayerRecord: each valued free agent's draft value, 0 for everyone else.
  std::vector<double> DraftValues = std::vector<double>(kMaxPlayerRecord + 1, 0.0);
  // The primary position 0..5 of the player examined last, kept from one examination to the next.
  int CurrentPosition = 0;
  // The strength of roster players without a position 1..5, summed over every computer choice.
  double PositionStrength0 = 0;
  // The league's teams in name order (entry k of each team list is TeamOrder[k]).
  std::vector<int> TeamOrder;
  // The free-agent grid: its redraw is skipped while set; the heading column last clicked, the grid
  // column last sorted and the direction (1 ascending, 2 descending, 0 none yet).
  bool SkipAgentDisplay = false;
  int SortColumn = 0;
  int LastSortedColumn = 0;
  int SortDirection = 0;
};

}  // namespace ZQDRAFTFORM
