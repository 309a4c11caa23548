// The team the league's windows leave current. Each window works on a team of its own; the team it
// leaves behind as the program's current team (held in a team slot) is read by the windows it opens
// that still take the team from there (the roster, the player editor, the player card, the player and
// team imports), by the main window's team logo, and by the next window opened, which starts on it.
#pragma once

struct Program;

namespace ZqTransactions {

// The team the last window left current and the slot holding it.
struct TeamLeft {
  int Slot = 0;
  int Team = 0;
};
TeamLeft CurrentTeamLeft(const Program& p);

// Leaves team `team` current, in the slot current now, for the readers above.
void LeaveCurrentTeam(Program& p, int team);
// Leaves team `team` current in slot 1, for the readers above.
void LeaveCurrentTeamInSlotOne(Program& p, int team);

}  // namespace ZqTransactions
