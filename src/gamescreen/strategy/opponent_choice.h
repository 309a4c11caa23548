// The choice of a game plan's opponent: the teams in use sorted by name, and what choosing one does to
// plan CurrentPlan of the game plan window's team PlanTeam.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZqGamePlanTeamChoose {

inline constexpr const char* kSameTeamMessage = "Please choose a different team!";

struct TeamChoice {
  std::string Caption;             // "Choose Opponent For Game Plan Number 7"
  std::vector<int> TeamOrder;      // the team number of list entry 1..n at index 0..n-1
  std::vector<std::string> Items;  // "No specific team", then the 20-character names in order
};

// The window's list at a showing: every team in use, sorted by its 20-character name by character code
// (trailing blanks count; equal names keep their order).
TeamChoice BuildChoice(const Program& p);

// A double-click on list entry `position`: 0 aims the plan at no team, 1..n at that team. The plan's
// per-player entries then start again (coverage "Normal", no double teams, the default usage). The
// plan's own team is refused with a message. True when the window hides.
bool Choose(Program& p, const TeamChoice& choice, int position);

}  // namespace ZqGamePlanTeamChoose
