#include "gamescreen/strategy/game_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"

namespace {

constexpr int kTeam = 6, kOpponent = 11;

// Team 6's plans; the opponent's players stand in team slot 2.
struct Fixture {
  Program p;
  Fixture() {
    p.teamSlots.CurrentTeam = kTeam;
    p.league.Teams[kTeam].City.set("Chicago");
    p.league.Teams[kOpponent].City.set("Boston");
    ZQGAMEPLAN::Activate(p);
  }
  GamePlanRecord& Plan() { return p.teamSlots.GamePlans[kTeam]; }
  void OpponentPlayer(int r, const char* name, int team = kOpponent) {
    PlayerRecord& pl = p.teamSlots.Player(Side::Home, r);
    pl.TeamNumber = static_cast<std::int16_t>(team);
    pl.ShortName.set(name);
  }
  // Shows plan `plan` against the opponent already in slot 2.
  void Show(int plan) {
    p.strategy.CurrentPlan = plan;
    ZQGAMEPLAN::DisplayGamePlan(p);
  }
};

}  // namespace

TEST(GamePlanWindow, ListsThePlansWithTheirOpponents) {
  Fixture f;
  f.Plan().PlanOpponents[1] = kOpponent;
  f.Plan().PlanOpponents[10] = kOpponent;
  f.Plan().PlanOpponents[4] = 5000;  // no team: the plan reads as aimed at nobody
  const std::vector<std::string> items = ZQGAMEPLAN::Activate(f.p);
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[0], " General Game Plan");
  EXPECT_EQ(items[1], " #1 vs Boston");
  EXPECT_EQ(items[4], " #4 vs ");
  EXPECT_EQ(items[10], "#10 vs Boston");
  f.p.strategy.CurrentPlan = 4;
  EXPECT_EQ(ZQGAMEPLAN::DisplayGamePlan(f.p), "Game Plan vs All Opponents");
  EXPECT_EQ(ZQGAMEPLAN::DisplayGrid(f.p).Cells.size(), 1u);
  f.p.strategy.CurrentPlan = 1;
  EXPECT_EQ(ZQGAMEPLAN::DisplayGamePlan(f.p), "Game Plan vs Boston");
  EXPECT_EQ(f.p.strategy.ShownOpponent, kOpponent);
  EXPECT_EQ(f.p.strategy.PlanTeam, kTeam);
}

TEST(GamePlanWindow, OpponentSlotIsTheOtherSideDuringAGame) {
  Fixture f;
  EXPECT_EQ(f.p.strategy.OpponentSlot.Number(), 2);
  f.p.session.flags.GameInProgress = true;
  f.p.teamSlots.SlotIndex = Side::Home;
  ZQGAMEPLAN::Activate(f.p);
  EXPECT_EQ(f.p.strategy.OpponentSlot.Number(), 1);
}

TEST(GamePlanWindow, GridListsTheOpponentsPlayersWithThePlansChoices) {
  Fixture f;
  f.Plan().PlanOpponents[2] = kOpponent;
  f.OpponentPlayer(1, "Ames");
  f.OpponentPlayer(2, "Other", 3);  // another team's player in the slot: not listed
  f.OpponentPlayer(4, "Bell");
  GamePlanRecord& g = f.Plan();
  g.CoverInside(2, 4) = 3;
  g.CoverOutside(2, 4) = 5;
  g.DoubleThree(2, 4) = 1;
  g.DefenseUsage(2, 4) = 5;  // beyond the list: shown and stored as 25%
  g.DefenseUsage(2, 1) = 2;
  f.Show(2);
  const ZQDEFENSE::StrategyGrid grid = ZQGAMEPLAN::DisplayGrid(f.p);
  ASSERT_EQ(grid.Cells.size(), 3u);
  EXPECT_EQ(grid.Cells[1][1], "Ames");
  EXPECT_EQ(grid.Cells[1][13], "75%");
  EXPECT_EQ(grid.Cells[2][1], "Bell");
  EXPECT_EQ(grid.Cells[2][7], "");  // "Normal" shows empty
  EXPECT_EQ(grid.Cells[2][8], "Deny");
  EXPECT_EQ(grid.Cells[2][12], "Yes");
  EXPECT_EQ(grid.Cells[2][13], "25%");
  EXPECT_EQ(g.DefenseUsage(2, 4), 0);
  EXPECT_EQ(grid.RowPlayer[2], 4);
}

TEST(GamePlanWindow, ClicksCycleTheShownPlansEntries) {
  Fixture f;
  f.Plan().PlanOpponents[5] = kOpponent;
  f.OpponentPlayer(3, "Cobb");
  f.Show(5);
  const ZQDEFENSE::StrategyGrid grid = ZQGAMEPLAN::DisplayGrid(f.p);
  GamePlanRecord& g = f.Plan();
  for (int expected : {1, 2, 3, 4, 5, 6, 1}) {
    ZQGAMEPLAN::GridClick(f.p, grid, 1, 7);
    EXPECT_EQ(g.CoverInside(5, 3), expected);
  }
  ZQGAMEPLAN::GridClick(f.p, grid, 1, 11);
  EXPECT_EQ(g.DoubleOutside(5, 3), 1);
  ZQGAMEPLAN::GridClick(f.p, grid, 1, 11);
  EXPECT_EQ(g.DoubleOutside(5, 3), 0);
  g.DefenseUsage(5, 3) = 3;
  ZQGAMEPLAN::GridClick(f.p, grid, 1, 13);
  EXPECT_EQ(g.DefenseUsage(5, 3), 0);
  ZQGAMEPLAN::GridClick(f.p, grid, 1, 5);  // a rating: nothing
  ZQGAMEPLAN::GridClick(f.p, grid, 2, 7);  // no player: nothing
  EXPECT_EQ(g.CoverInside(5, 3), 1);
  EXPECT_EQ(g.CoverInside(4, 3), 0);
}

TEST(GamePlanWindow, DefaultUsageClearAndOkChangeTheShownPlanOrTheTeam) {
  Fixture f;
  f.Show(4);
  GamePlanRecord& g = f.Plan();
  ZQGAMEPLAN::SetDefaultUsage(f.p, 1);
  EXPECT_EQ(g.DefenseUsage(4, 30), 1);  // also positions without a player
  EXPECT_EQ(g.DefenseUsage(3, 30), 0);
  EXPECT_EQ(f.p.strategy.DefaultUsage, 1);
  g.CoverThree(4, 7) = 6;
  g.DoubleInside(4, 7) = 1;
  ZQGAMEPLAN::ClearPlayerDefense(f.p);
  EXPECT_EQ(g.CoverThree(4, 7), 3);
  EXPECT_EQ(g.DoubleInside(4, 7), 0);
  EXPECT_EQ(g.DefenseUsage(4, 7), 3);
  ZQGAMEPLAN::Ok(f.p, 4, 1);
  EXPECT_EQ(g.OverallPace, 4);
  EXPECT_EQ(g.ComputerMatchups, 1);
  EXPECT_EQ(g.PlanVersion, 20);
  g.OverallPace = 7;  // beyond the list: no row shows it, and Ok without a row keeps it
  EXPECT_EQ(ZQGAMEPLAN::OverallPaceRow(f.p), -1);
  ZQGAMEPLAN::Ok(f.p, -1, 0);
  EXPECT_EQ(g.OverallPace, 7);
}

TEST(GamePlanWindow, TheGeneralPlanKeepsItsOpponent) {
  Fixture f;
  EXPECT_FALSE(ZQGAMEPLAN::ChangeOpponentAllowed(f.p, 0));
  auto* prompts = static_cast<base::ScriptedPrompts*>(f.p.prompts.get());
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{ZQGAMEPLAN::kGeneralPlanMessage});
  EXPECT_TRUE(ZQGAMEPLAN::ChangeOpponentAllowed(f.p, 7));
  EXPECT_EQ(f.p.strategy.CurrentPlan, 7);
}

TEST(GamePlanWindow, BarsSetTheShownPlansAdjustmentsOnly) {
  Fixture f;
  f.Show(6);
  GamePlanRecord& g = f.Plan();
  ZQGAMEPLAN::SetAdjustmentBar(f.p, 14, 4);  // "Double"
  ZQGAMEPLAN::SetAdjustmentBar(f.p, 15, 1);  // the offense's "Crash Boards"
  ZQGAMEPLAN::SetAdjustmentBar(f.p, 16, 3);  // the defense's
  EXPECT_EQ(g.DoubleTeams[6], 4);
  EXPECT_EQ(g.DoubleTeams[5], 0);
  EXPECT_EQ(g.OffenseCrashBoards[6], 1);
  EXPECT_EQ(g.DefenseCrashBoards[6], 3);
  EXPECT_EQ(ZQGAMEPLAN::AdjustmentBar(f.p, 14), 4);
  g.FastbreakPlay[6] = 9;  // beyond the bar: shown at its end, kept
  EXPECT_EQ(ZQGAMEPLAN::AdjustmentBar(f.p, 0), 4);
  EXPECT_EQ(g.FastbreakPlay[6], 9);
  g.OverallPace = 7;
  EXPECT_EQ(ZQGAMEPLAN::OverallPaceRow(f.p), -1);
  ZQGAMEPLAN::ComputerMatchupsClick(f.p, 1);
  EXPECT_EQ(ZQGAMEPLAN::ComputerMatchupsChecked(f.p), 1);
}
