// The strategy windows outside the game's own values: the game plan window's shown plan and opponent,
// its default usage, and the drag of the defensive matchup lists.
#pragma once

#include "program/team_slot.h"

struct StrategyState {
  // The game plan window.
  int CurrentPlan = 0;    // plan 0..10 shown and edited (0 = the general plan)
  int PlanTeam = 0;       // the team whose plans are shown
  TeamSlot PlanSlot;      // the team slot that holds the plan team's players
  TeamSlot OpponentSlot{2};  // the team slot that holds the shown plan's opponent
  int ShownOpponent = 0;  // opponent team number of the shown plan, 0 = none
  // Position 0..3 ("25%".."100%") chosen in the default usage list; the usage new per-player entries
  // receive. The window starts it at "100%".
  int DefaultUsage = 3;

  // The drag over the defensive matchup lists: the row 1..5 where it began (0 = no drag) and where it
  // ended. The game screen's own matchup list uses them too.
  int MatchupDragFrom = 0;
  int MatchupDragTo = 0;
};
