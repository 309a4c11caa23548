// Creating any number of fictional players and assigning them to the teams that need them, or to the
// team being edited, or to free agency.
#pragma once

#include "program/team_slot.h"

struct Program;

namespace ZqFictionTools {

// Counts the players of every league team in use and their real-statistics minutes at each position
// into p.fiction's team-needs tables, loading each team into slot 1. Leaves SlotIndex at 1 and slot 1
// and CurrentTeam at the last team in use.
void ComputeTeamNeeds(Program& p);

// The player whose card the caller shows after a run of one player: slot and place in the team slots.
struct CreatedCard {
  bool show = false;
  TeamSlot slot;
  int place = 0;
};

// Creates p.fiction.FictionQuantity players of the request in p.fiction. Each goes to the league team
// in use, below FictionRosterLimit players, with the fewest weighted minutes at his position (the lower
// player count, then the lower team number, among equals), or to free agency when none qualifies; the
// team chosen for each is left in CurrentTeam, for which the ratings rate him. A run of several players
// ends with a report of the counts; a run of one asks the caller to show the new player's card; a new
// league's run shows neither. A run stops when the generator refuses (too few last names, a full player
// file).
CreatedCard CreateFictionalPlayers(Program& p);
// The same with the team window open on team `team` held in slot `slot`: the players join the team in
// its empty roster places in ascending order, in memory (the window saves the team); a player past its
// empty places becomes a free agent. The team is left in CurrentTeam, for which the ratings rate them.
CreatedCard CreateFictionalPlayers(Program& p, TeamSlot slot, int team);

}  // namespace ZqFictionTools
