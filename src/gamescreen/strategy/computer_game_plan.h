// The game plan window's "Computer Game Plan": the computer coach's adjustments for all eleven plans,
// then, when the shown plan names an opponent, drawn coverage, double teams and usage against each of
// that opponent's roster positions.
#pragma once

struct Program;

namespace ZQGAMEPLAN {

// Draws made for each roster position of the opponent: 6 for the double teams, 13 and 13 for the close
// and loose coverage, 6 for the usage.
inline constexpr int kDrawsPerRosterPosition = 38;

// For the window's team PlanTeam (its players in slot PlanSlot) and the shown plan CurrentPlan against
// ShownOpponent (players in OpponentSlot), with the default usage chosen in the window. Memory only.
void ComputerGamePlan(Program& p);

}  // namespace ZQGAMEPLAN
