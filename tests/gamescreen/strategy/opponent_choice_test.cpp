#include "gamescreen/strategy/opponent_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/strategy/game_plan.h"
#include "program/program.h"

namespace {

constexpr int kTeam = 3, kPlan = 7;

Program League() {
  Program p;
  auto add = [&](int t, const char* name) {
    p.league.Teams[static_cast<std::size_t>(t)].InUse = 1;
    p.league.Teams[static_cast<std::size_t>(t)].City.set(name);
  };
  add(kTeam, "Denver");
  add(5, "boston");
  add(9, "Boston");
  add(12, "Bos");
  add(14, "Atlanta");
  p.league.Teams[20].City.set("Unused");  // not in use: not listed
  // The game plan window that opens the chooser is shown for team kTeam.
  p.teamSlots.CurrentTeam = kTeam;
  ZQGAMEPLAN::Activate(p);
  p.strategy.CurrentPlan = kPlan;
  return p;
}

std::string Padded(const std::string& name) { return name + std::string(20 - name.size(), ' '); }

}  // namespace

// Sorted by character code with trailing blanks: upper case first, a prefix before the longer name.
TEST(GamePlanOpponentChoice, ListsTeamsInUseSortedByName) {
  Program p = League();
  const ZqGamePlanTeamChoose::TeamChoice c = ZqGamePlanTeamChoose::BuildChoice(p);
  EXPECT_EQ(c.Caption, "Choose Opponent For Game Plan Number 7");
  EXPECT_EQ(c.TeamOrder, (std::vector<int>{14, 12, 9, kTeam, 5}));
  EXPECT_EQ(c.Items, (std::vector<std::string>{"No specific team", Padded("Atlanta"), Padded("Bos"),
                                               Padded("Boston"), Padded("Denver"), Padded("boston")}));
  p.strategy.CurrentPlan = 10;
  EXPECT_EQ(ZqGamePlanTeamChoose::BuildChoice(p).Caption, "Choose Opponent For Game Plan Number 10");
}

TEST(GamePlanOpponentChoice, ChoosingResetsThePlansPlayerEntries) {
  Program p = League();
  GamePlanRecord& g = p.teamSlots.GamePlans[kTeam];
  g.PlanOpponents[kPlan] = 9;
  g.CoverThree(kPlan, 30) = 6;
  g.DoubleInside(kPlan, 1) = 1;
  g.CoverInside(kPlan - 1, 1) = 5;  // another plan keeps its entries
  p.strategy.DefaultUsage = 1;
  const auto c = ZqGamePlanTeamChoose::BuildChoice(p);
  // The team the plan already names: still reset.
  ASSERT_TRUE(ZqGamePlanTeamChoose::Choose(p, c, 3));
  EXPECT_EQ(g.PlanOpponents[kPlan], 9);
  for (int r : {1, 30}) {
    EXPECT_EQ(g.CoverThree(kPlan, r), 3);
    EXPECT_EQ(g.DoubleInside(kPlan, r), 0);
    EXPECT_EQ(g.DefenseUsage(kPlan, r), 1);
  }
  EXPECT_EQ(g.CoverInside(kPlan - 1, 1), 5);
  // "No specific team".
  ASSERT_TRUE(ZqGamePlanTeamChoose::Choose(p, c, 0));
  EXPECT_EQ(g.PlanOpponents[kPlan], 0);
}

TEST(GamePlanOpponentChoice, RefusesThePlansOwnTeamAndEntriesOutsideTheList) {
  Program p = League();
  GamePlanRecord& g = p.teamSlots.GamePlans[kTeam];
  g.PlanOpponents[kPlan] = 14;
  g.CoverInside(kPlan, 2) = 6;
  const auto c = ZqGamePlanTeamChoose::BuildChoice(p);
  EXPECT_FALSE(ZqGamePlanTeamChoose::Choose(p, c, 4));  // Denver, the plan's own team
  auto* prompts = static_cast<base::ScriptedPrompts*>(p.prompts.get());
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{ZqGamePlanTeamChoose::kSameTeamMessage});
  EXPECT_FALSE(ZqGamePlanTeamChoose::Choose(p, c, -1));  // nothing selected
  EXPECT_FALSE(ZqGamePlanTeamChoose::Choose(p, c, 6));
  EXPECT_EQ(g.PlanOpponents[kPlan], 14);
  EXPECT_EQ(g.CoverInside(kPlan, 2), 6);
}

// The plan changed is that of the team the game plan window was shown for, whatever another window
// leaves in the team slots' working team meanwhile.
TEST(GamePlanOpponentChoice, AimsAPlanOfTheTeamTheGamePlanWindowIsShownFor) {
  Program p = League();
  p.teamSlots.CurrentTeam = 9;
  const auto c = ZqGamePlanTeamChoose::BuildChoice(p);
  ASSERT_TRUE(ZqGamePlanTeamChoose::Choose(p, c, 3));  // Boston, team 9
  EXPECT_EQ(p.teamSlots.GamePlans[kTeam].PlanOpponents[kPlan], 9);
  EXPECT_EQ(p.teamSlots.GamePlans[9].PlanOpponents[kPlan], 0);
}
