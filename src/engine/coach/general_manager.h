// The computer general manager of a loaded team: the roster, active and payroll counts, and the choice
// of the active players of a computer-coached team before a game.
#pragma once

struct Program;

namespace ZqGeneralManager {

// Counts the players of slot SlotIndex (0 counts slot 1 and leaves SlotIndex 1), the active ones (not
// inactive, not injured) and the payroll by the rules' salary display.
void CountRosterAndPayroll(Program& p);
// Brings the active count of slot SlotIndex to the roster limit: regulars back to the active list,
// then players trimmed or filled one by one by score. Needs the count of the same slot just before.
void ChooseInactivePlayers(Program& p);

}  // namespace ZqGeneralManager
