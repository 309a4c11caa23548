// The game plan window of one team: its eleven plans, each plan's opponent grid of coverage, double
// teams and usage, the default usage, "Clear Player Defense" and Ok. Plans are edited in memory; the
// roster screen writes the record when the window closes.
#pragma once

#include <string>
#include <vector>

#include "gamescreen/strategy/coverage_grid.h"

struct Program;

namespace ZQGAMEPLAN {

inline constexpr const char* kGeneralPlanMessage = "You can't change the team for this gameplan!";

// The plan's opponent as a team number 1..720, 0 when the plan names none or the stored number is no
// team.
int PlanOpponentOf(const Program& p, int team, int plan);

// At every showing: the plan team PlanTeam and its slot PlanSlot (the window is shown for team
// CurrentTeam in slot SlotIndex), the opponent slot (2, or in a game the side other than PlanSlot) and
// the plan list: " General Game Plan", then " #1 vs Boston" .. "#10 vs " for plans 1..10. The window's
// other calls, and the opponent chooser it opens, work on PlanTeam and PlanSlot.
std::vector<std::string> Activate(Program& p);

// "Game Plan vs Boston", or "Game Plan vs All Opponents" for a plan without opponent. Sets
// ShownOpponent to the plan's opponent.
std::string DisplayGamePlan(Program& p);

// A click on plan `position` of the list: shows it, loading its opponent into the opponent slot.
std::string ChoosePlan(Program& p, int position);

// A double-click: false (with the message) for the general plan, true when the opponent chooser opens.
bool ChangeOpponentAllowed(Program& p, int position);

// The opponent's players listed in roster order with the shown plan's choices; no rows while the plan
// has no opponent. A stored usage above 3 becomes 0.
ZQDEFENSE::StrategyGrid DisplayGrid(Program& p);
// A click: columns 7..9 step the coverage, 10..12 toggle the double team, 13 steps the usage.
void GridClick(Program& p, const ZQDEFENSE::StrategyGrid& grid, int row, int column);

// The default usage list's choice (0..3) for every roster position of the shown plan.
void SetDefaultUsage(Program& p, int item);
// "Clear Player Defense": normal coverage, no double teams and full usage on the shown plan.
void ClearPlayerDefense(Program& p);
// The seventeen adjustment bars 0..16 ("Fastbreak" .. the defense's "Crash Boards"), 0..4 each, of
// the shown plan. A stored byte beyond 4 is shown at 4 and kept until the bar moves.
inline constexpr int kAdjustmentBars = 17;
int AdjustmentBar(const Program& p, int bar);
void SetAdjustmentBar(Program& p, int bar, int value);
// The overall pace list's row (-1 for a stored value beyond its five items) and the computer matchups
// box (ticked for 1).
int OverallPaceRow(const Program& p);
int ComputerMatchupsChecked(const Program& p);
// The box's click: the team's ComputerMatchups at once.
void ComputerMatchupsClick(Program& p, int checked);
// Ok: the overall pace (-1, no row chosen, keeps the stored one) and computer matchups of PlanTeam, and
// the set-up marker 20.
void Ok(Program& p, int overallPace, int computerMatchups);

}  // namespace ZQGAMEPLAN
