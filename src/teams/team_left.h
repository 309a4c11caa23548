// The team and slot left current. Each window works on a team of its own; the team it leaves behind as
// the program's current team (held in a team slot) is read by the windows it opens that still take the
// team from there (the roster, the player editor, the player card, the player and team imports, the game
// screen's card and plan windows), by the main window's team logo, and by the next window opened, which
// starts on it. These are the team slots' own calls for that value.
#pragma once

#include <functional>

#include "program/team_slot.h"

struct Program;

namespace ZQLOADTEAM {

struct TeamLeft {
  TeamSlot Slot;
  int Team = 0;
};
// The team the last window left current and the slot holding it.
TeamLeft CurrentTeamLeft(const Program& p);
// Leaves team `team` current, in the slot current now, for the readers above.
void LeaveCurrentTeam(Program& p, int team);
// Leaves team `team` current in slot 1, for the readers above.
void LeaveCurrentTeamInSlotOne(Program& p, int team);
// Leaves slot `slot` as the slot current now (its team and the team current unchanged), for the
// readers above.
void LeaveSlotCurrent(Program& p, TeamSlot slot);
// Leaves team `team` current in slot 1, records it as slot 1's team and loads it there.
void LoadTeamCurrentInSlotOne(Program& p, int team);
// For each team in use, 1 to the last league team in turn: leaves it current in slot 1, records it as
// slot 1's team, loads it there and calls `each` with it. The last team in use stays current in slot 1.
void LoadEachTeamInUseInSlotOne(Program& p, const std::function<void(int team)>& each);

}  // namespace ZQLOADTEAM
