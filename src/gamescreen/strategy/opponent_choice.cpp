#include "gamescreen/strategy/opponent_choice.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/index.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace ZqGamePlanTeamChoose {

namespace {

using base::Ix;

// The stored name bytes compare greater, character by character by code.
bool NameAfter(const FixedText<20>& a, const FixedText<20>& b) {
  return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) > 0;
}

}  // namespace

TeamChoice BuildChoice(const Program& p) {
  TeamChoice c;
  c.Caption = "Choose Opponent For Game Plan Number " + std::to_string(p.strategy.CurrentPlan);
  const auto& teams = p.league.Teams;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (teams[Ix(t)].InUse == 1) c.TeamOrder.push_back(t);
  }
  const std::size_t n = c.TeamOrder.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i; j < n; ++j) {
      if (NameAfter(teams[Ix(c.TeamOrder[i])].City, teams[Ix(c.TeamOrder[j])].City))
        std::swap(c.TeamOrder[i], c.TeamOrder[j]);
    }
  }
  c.Items.push_back("No specific team");
  for (int t : c.TeamOrder) c.Items.push_back(teams[Ix(t)].City.str());
  return c;
}

bool Choose(Program& p, const TeamChoice& choice, int position) {
  TeamSlots& ts = p.teamSlots;
  const int team = p.strategy.PlanTeam, plan = p.strategy.CurrentPlan;
  // Nothing chosen, or no plan of a known team to change: the window stays as it is.
  if (position < 0 || position > static_cast<int>(choice.TeamOrder.size())) return false;
  if (team < 0 || team >= static_cast<int>(ts.GamePlans.size()) || plan < 1 || plan >= kPlanCount)
    return false;
  int opponent = 0;
  if (position > 0) {
    opponent = choice.TeamOrder[Ix(position - 1)];
    if (opponent == team) {
      p.prompts->Message(kSameTeamMessage, kSameTeamMessage);
      return false;
    }
  }
  GamePlanRecord& g = ts.GamePlans[Ix(team)];
  g.PlanOpponents[plan] = static_cast<std::int16_t>(opponent);
  const auto usage = static_cast<std::uint8_t>(std::clamp(p.strategy.DefaultUsage, 0, 3));
  for (int r = 1; r <= kRosterPlaces; ++r) {
    g.CoverInside(plan, r) = 3;
    g.CoverOutside(plan, r) = 3;
    g.CoverThree(plan, r) = 3;
    g.DoubleInside(plan, r) = 0;
    g.DoubleOutside(plan, r) = 0;
    g.DoubleThree(plan, r) = 0;
    g.DefenseUsage(plan, r) = usage;
  }
  return true;
}

}  // namespace ZqGamePlanTeamChoose
