// The computer general manager of a loaded team: the roster, active and payroll counts, and the choice
// of the active players of a computer-coached team before a game.
#pragma once

#include "program/team_slot.h"

struct Program;

namespace ZqGeneralManager {

// Counts the players of slot `slot` (0 counts slot 1), the active ones (not inactive, not injured) and
// the payroll by the rules' salary display.
void CountRosterAndPayroll(Program& p, TeamSlot slot);
// The same for slot SlotIndex, as the internet game's start counts each side it sets there: a
// SlotIndex of 0 is left at 1, the slot counted.
void CountRosterAndPayroll(Program& p);
// Brings the active count of slot `slot` to the roster limit: regulars back to the active list, then
// players trimmed or filled one by one by score. Needs the count of the same slot just before. A
// resumed game keeps its rosters.
void ChooseInactivePlayers(Program& p, TeamSlot slot);
// The same as the game's set-up chooses for each computer side: unless the game is resumed, CurrentTeam
// is left at the slot's team, the team the set-up goes on with.
void ChooseInactivePlayersAndLeaveTeam(Program& p, TeamSlot slot);

}  // namespace ZqGeneralManager
