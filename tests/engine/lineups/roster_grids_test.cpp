#include "engine/lineups/roster_grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "league/roster/roster_window.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

class RosterGridsTest : public FixtureLeagueTest {
 protected:
  void SetUp() override {
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.CurrentTeam = p.teamSlots.SlotTeam[TeamSlot{1}];
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& rec = player(Side::Visitor, place);
      rec.Rotation.fill(0);
      rec.DepthRank.fill(0);
      rec.SpecialLineups.fill(0);
      rec.Availability = 0;
      p.teamSlots.PlayerInactive[TeamSlot{1}][static_cast<std::size_t>(place)] = 0;
    }
    player(Side::Visitor, 1).ShortName = "Abel";
    player(Side::Visitor, 2).ShortName = "Baker";
    player(Side::Visitor, 3).ShortName = "Cole";
    p.roster.ShownPeriod = 2;
    p.roster.CycleIndex = 5;  // "6"
  }
  int team() const { return p.teamSlots.SlotTeam[TeamSlot{1}]; }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  const std::string& rot(int r, int c) { return p.roster.RotationTexts[r][c]; }
};

TEST_F(RosterGridsTest, ARotationClickFillsTheMinuteCycleAndBenchesWhoeverHeldThePosition) {
  player(Side::Visitor, 2).Rotation(2, 5) = 3;
  for (int r = 17; r <= 20; ++r) player(Side::Visitor, 2).Rotation(2, r) = 3;
  player(Side::Visitor, 1).Rotation(2, 19) = 1;  // the selected player moves from position 1 to 3 in row 19
  player(Side::Visitor, 3).TeamNumber = 999;     // another team's player: never painted, still benched
  player(Side::Visitor, 3).Rotation(2, 20) = 3;
  p.roster.SelectedPlayer = 1;
  ZQROSTER::ROTgrid_MouseDown(p, TeamSlot{1}, team(), 18, 3);
  for (int r = 18; r <= 20; ++r) EXPECT_EQ(player(Side::Visitor, 1).Rotation(2, r), 3) << r;
  EXPECT_EQ(player(Side::Visitor, 1).Rotation(2, 17), 0);
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 17), 3);  // outside the cycle he keeps his place
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 5), 3);
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 18), 0);
  EXPECT_EQ(player(Side::Visitor, 3).Rotation(2, 20), 0);
  EXPECT_EQ(rot(19, 3), "Abel");
  EXPECT_EQ(rot(19, 1), "");
  EXPECT_TRUE(prompts().shown.empty());  // no game in progress

  p.roster.CycleIndex = 0;  // "1": exactly the clicked row
  p.roster.SelectedPlayer = 2;
  p.session.flags.GameInProgress = true;
  ZQROSTER::ROTgrid_MouseDown(p, TeamSlot{1}, team(), 10, 4);
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 10), 4);
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 11), 0);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text, "Rotation changes made during a game are not saved.");

  p.roster.CycleIndex = -1;  // nothing chosen: no row changes, the message still comes
  ZQROSTER::ROTgrid_MouseDown(p, TeamSlot{1}, team(), 12, 4);
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 12), 0);
  EXPECT_EQ(prompts().shown.size(), 2u);

  p.roster.SelectedPlayer = 0;  // nobody picked: nothing at all
  ZQROSTER::ROTgrid_MouseDown(p, TeamSlot{1}, team(), 12, 4);
  EXPECT_EQ(prompts().shown.size(), 2u);
}

TEST_F(RosterGridsTest, TheRotationGridShowsTheShownPeriodWithInactivePlayersMarked) {
  p.roster.ShownPeriod = 0;  // below 1 counts as 1
  player(Side::Visitor, 1).Rotation(1, 1) = 2;
  player(Side::Visitor, 2).Rotation(1, 1) = 2;  // the higher roster place is shown
  player(Side::Visitor, 3).Rotation(1, 4) = 5;
  p.teamSlots.PlayerInactive[TeamSlot{1}][3] = 1;
  ZQROSTER::DisplayRotation(p, TeamSlot{1}, team());
  EXPECT_EQ(p.roster.ShownPeriod, 1);
  EXPECT_EQ(p.roster.RotationTexts[0],
            (std::vector<std::string>{" M", "  PG", "   G", "   F", "  PF", "   C"}));
  EXPECT_EQ(rot(20, 0), "20");
  EXPECT_EQ(rot(1, 2), "Baker");
  EXPECT_EQ(rot(4, 5), "NA-Cole");
}

TEST_F(RosterGridsTest, GridOptionsCopyAndClearPeriodsAndPositions) {
  player(Side::Visitor, 1).Rotation(5, 3) = 4;
  player(Side::Visitor, 2).Rotation(2, 3) = 3;
  player(Side::Visitor, 2).Rotation(2, 4) = 1;
  player(Side::Visitor, 2).Rotation(1, 4) = 3;
  ZQROSTER::OptionList_Click(p, TeamSlot{1}, team(), 2,
                             0);  // "Copy 2nd Period" onto the shown 2nd: no change
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 3), 3);
  p.roster.ShownPeriod = 1;
  ZQROSTER::OptionList_Click(p, TeamSlot{1}, team(), 5,
                             0);  // "Copy OT Period" into the 1st, benched rows included
  EXPECT_EQ(player(Side::Visitor, 1).Rotation(1, 3), 4);
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(1, 4), 0);

  p.roster.ShownPeriod = 2;
  ZQROSTER::OptionList_Click(p, TeamSlot{1}, team(), 6, 0);  // "Clear Position" needs a position column
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text, "You must highlight a specific position!");
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 3), 3);
  ZQROSTER::OptionList_Click(p, TeamSlot{1}, team(), 6, 3);  // only position 3 of the shown period
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 3), 0);
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 4), 1);
  ZQROSTER::OptionList_Click(p, TeamSlot{1}, team(), 7, 0);  // "Clear Period"
  EXPECT_EQ(player(Side::Visitor, 2).Rotation(2, 4), 0);
  EXPECT_EQ(player(Side::Visitor, 1).Rotation(5, 3), 4);

  GamePlanRecord& plan = p.teamSlots.GamePlans[static_cast<std::size_t>(p.teamSlots.CurrentTeam)];
  plan.RotationByPosition(1, 1, 1) = 7;
  player(Side::Visitor, 1).DepthRank[1] = 6;
  ZQROSTER::OptionList_Click(p, TeamSlot{1}, team(), 0,
                             0);  // "Clear Rotation Grid": all periods, the plan's copy, both grids
  EXPECT_EQ(player(Side::Visitor, 1).Rotation(5, 3), 0);
  EXPECT_EQ(plan.RotationByPosition(1, 1, 1), 0);
  EXPECT_EQ(p.roster.DepthTexts[1][1].substr(0, 4), "Abel");
}

TEST_F(RosterGridsTest, TheLineupGridsShowRanksAndSituationsAndTheDepthCellsEdit) {
  player(Side::Visitor, 1).DepthRank[1] = 6;
  player(Side::Visitor, 1).DepthRank[2] = 3;
  player(Side::Visitor, 2).DepthRank[1] = 1;
  player(Side::Visitor, 2).Availability = 99;
  p.teamSlots.PlayerInactive[TeamSlot{1}][2] = 1;
  player(Side::Visitor, 3).SpecialLineups[7] = 5;
  p.teamSlots.PlayerInactive[TeamSlot{1}][3] = 1;
  ZQROSTER::DisplaySubGrid(p, TeamSlot{1}, team());
  const auto& depth = p.roster.DepthTexts;
  EXPECT_EQ(depth[0],
            (std::vector<std::string>{"", "Starters", "Sub-1", "Sub-2", "Sub-3", "Sub-4", "Sub-5"}));
  EXPECT_EQ(depth[5][0], "Center");
  EXPECT_EQ(depth[1][1], "Abel           ");  // the 15-character field, trailing blanks kept
  EXPECT_EQ(depth[1][6], "IA-Baker          ");
  EXPECT_EQ(depth[2][4], "Abel           ");
  EXPECT_EQ(p.roster.SpecialTexts[0][7], "Press");
  EXPECT_EQ(p.roster.SpecialTexts[5][7], "NA-Cole           ");

  ZQROSTER::SubGrid_Click(p, TeamSlot{1}, team(), 3, 2);  // an empty cell: nothing changes
  EXPECT_EQ(player(Side::Visitor, 1).DepthRank[1], 6);
  p.roster.SelectedPlayer = 3;
  ZQROSTER::SubGrid_DblClick(p, TeamSlot{1}, team(), 1, 1);  // Cole replaces Abel as starting point guard
  EXPECT_EQ(player(Side::Visitor, 3).DepthRank[1], 6);
  EXPECT_EQ(player(Side::Visitor, 1).DepthRank[1], 0);
  EXPECT_EQ(player(Side::Visitor, 1).DepthRank[2], 3);  // his other position stays
  EXPECT_EQ(depth[1][1], "NA-Cole           ");
  ZQROSTER::SubGrid_Click(p, TeamSlot{1}, team(), 1, 6);
  EXPECT_EQ(player(Side::Visitor, 2).DepthRank[1], 0);
}

// "Clear Depth" empties the chart and the grid; the lineups grid has no highlighted player afterwards,
// while the depth grid still enters the player picked in the roster list.
TEST_F(RosterGridsTest, ClearDepthEmptiesTheChartAndLeavesNoPlayerHighlighted) {
  player(Side::Visitor, 1).DepthRank.fill(6);
  player(Side::Visitor, 2).DepthRank[4] = 2;
  ZQROSTER::DisplaySubGrid(p, TeamSlot{1}, team());
  p.roster.SelectedPlayer = 2;
  p.roster.HighlightedPlayer = 2;

  ZQROSTER::Command1_Click(p, TeamSlot{1}, team());

  EXPECT_EQ(player(Side::Visitor, 1).DepthRank[1], 0);
  EXPECT_EQ(player(Side::Visitor, 2).DepthRank[4], 0);
  EXPECT_EQ(p.roster.DepthTexts[1][1], "");
  EXPECT_EQ(p.roster.DepthTexts[4][5], "");
  EXPECT_EQ(p.roster.HighlightedPlayer, 31);
  EXPECT_EQ(p.roster.SelectedPlayer, 2);
  ZQROSTER::SubGrid_DblClick(p, TeamSlot{1}, team(), 4, 1);
  EXPECT_EQ(player(Side::Visitor, 2).DepthRank[4], 6);
}

TEST_F(RosterGridsTest, TheSituationalLineupCellsAndCommandsEditTheLineups) {
  player(Side::Visitor, 1).SpecialLineups[2] = 3;
  player(Side::Visitor, 2).SpecialLineups[2] = 1;
  player(Side::Visitor, 3).TeamNumber = 999;  // another team's player loses his entries as well
  player(Side::Visitor, 3).SpecialLineups[9] = 4;
  p.roster.RosterOrder[1] = 2;
  p.roster.RosterRowCount = 1;
  ZQROSTER::RosterGrid_Click(p, 0);  // the roster list's first row highlights Baker
  EXPECT_EQ(p.roster.HighlightedPlayer, 2);

  // A double click: its first press empties the cell, then the highlighted player moves into it.
  ZQROSTER::SpecialGrid_Click(p, TeamSlot{1}, team(), 3, 2);
  EXPECT_EQ(player(Side::Visitor, 1).SpecialLineups[2], 0);
  ZQROSTER::SpecialGrid_DblClick(p, TeamSlot{1}, team(), 3, 2);
  EXPECT_EQ(player(Side::Visitor, 2).SpecialLineups[2], 3);
  EXPECT_EQ(p.roster.SpecialTexts[3][2].substr(0, 5), "Baker");
  EXPECT_EQ(p.roster.SpecialTexts[1][2], "");
  EXPECT_TRUE(prompts().shown.empty());

  ZQROSTER::Command2_Click(p, TeamSlot{1}, team());  // "Clear Lineups"
  for (int place = 1; place <= 30; ++place) {
    for (int s = 1; s <= 10; ++s) ASSERT_EQ(player(Side::Visitor, place).SpecialLineups[s], 0) << place;
  }
  EXPECT_EQ(p.roster.SpecialTexts[3][2], "");
  EXPECT_EQ(p.roster.HighlightedPlayer, 2);

  ZQROSTER::Command3_Click(p, TeamSlot{1},
                           team());  // "Computer Lineups": the fixture's players have real games
  int entered = 0;
  for (int place = 1; place <= 30; ++place) entered += player(Side::Visitor, place).SpecialLineups[6] != 0;
  EXPECT_EQ(entered, 5);
  EXPECT_NE(p.roster.SpecialTexts[1][6], "");
  EXPECT_EQ(p.roster.HighlightedPlayer, 31);
  ZQROSTER::SpecialGrid_DblClick(p, TeamSlot{1}, team(), 1, 6);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text, "Please highlight a player to enter!");
  EXPECT_EQ(prompts().shown[0].title, "Please highlight a player to enter!");
  EXPECT_EQ(p.roster.SpecialTexts[1][6], "");  // the cell its first press emptied stays empty

  ZQROSTER::RosterGrid_Click(p, 0);
  ZQROSTER::ComputerCommand_Click(p, TeamSlot{1}, team());  // "Computer Depth"
  EXPECT_NE(p.roster.DepthTexts[1][1], "");
  EXPECT_EQ(p.roster.HighlightedPlayer, 31);
}

// The rotation grid's paint and edits and the depth chart's clicks leave no player highlighted: the
// situational lineups grid's double click then asks for one. With no player picked, a rotation click
// and an option that finds no position change nothing and leave the highlighted player.
TEST_F(RosterGridsTest, RotationAndDepthEditsLeaveNoPlayerHighlighted) {
  p.roster.RosterOrder[1] = 2;
  p.roster.RosterRowCount = 1;
  const struct {
    const char* what;
    void (*edit)(Program&, int);
    int highlighted;
  } cases[] = {
      {"rotation paint", [](Program& p, int t) { ZQROSTER::DisplayRotation(p, TeamSlot{1}, t); }, 31},
      {"rotation click", [](Program& p, int t) { ZQROSTER::ROTgrid_MouseDown(p, TeamSlot{1}, t, 3, 2); }, 31},
      {"clear period", [](Program& p, int t) { ZQROSTER::OptionList_Click(p, TeamSlot{1}, t, 7, 1); }, 31},
      {"depth click", [](Program& p, int t) { ZQROSTER::SubGrid_Click(p, TeamSlot{1}, t, 1, 1); }, 31},
      {"depth double click", [](Program& p, int t) { ZQROSTER::SubGrid_DblClick(p, TeamSlot{1}, t, 1, 1); },
       31},
      {"clear position, no position",
       [](Program& p, int t) { ZQROSTER::OptionList_Click(p, TeamSlot{1}, t, 6, 0); }, 2},
      {"rotation click, no player",
       [](Program& p, int t) {
         p.roster.SelectedPlayer = 0;
         ZQROSTER::ROTgrid_MouseDown(p, TeamSlot{1}, t, 3, 2);
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZQROSTER::RosterGrid_Click(p, 0);  // Baker
    ASSERT_EQ(p.roster.HighlightedPlayer, 2);
    c.edit(p, team());
    EXPECT_EQ(p.roster.HighlightedPlayer, c.highlighted);
    prompts().shown.clear();
    ZQROSTER::SpecialGrid_DblClick(p, TeamSlot{1}, team(), 1, 2);
    if (c.highlighted == 31) {
      ASSERT_FALSE(prompts().shown.empty());
      EXPECT_EQ(prompts().shown.back().text, "Please highlight a player to enter!");
      EXPECT_EQ(player(Side::Visitor, 2).SpecialLineups[2], 0);
    } else {
      EXPECT_EQ(player(Side::Visitor, 2).SpecialLineups[2], 1);
    }
    player(Side::Visitor, 2).SpecialLineups[2] = 0;
  }
}

TEST_F(RosterGridsTest, DuringAGameTheRotationOpensOnTheGamesPeriodAndOvertimeOnTheLastTab) {
  p.session.flags.GameInProgress = true;
  p.session.game.Period = 6;  // second overtime
  ZQROSTER::ActivateRosterGrids(p, TeamSlot{1}, team());
  EXPECT_EQ(p.roster.ShownPeriod, 5);
  EXPECT_EQ(p.roster.CycleIndex, 5);
  p.session.game.Period = 3;
  ZQROSTER::ActivateRosterGrids(p, TeamSlot{1}, team());
  EXPECT_EQ(p.roster.ShownPeriod, 3);
}

TEST(RosterGridWidths, FirstColumnsAndSharesRoundToWholeTwips) {
  EXPECT_EQ(ZQROSTER::RotationColumnWidths(5280), (std::vector<int>{280, 1000, 1000, 1000, 1000, 1000}));
  EXPECT_EQ(ZQROSTER::LineupGridColumnWidths(10000, 8),
            (std::vector<int>{1500, 1214, 1214, 1214, 1214, 1214, 1214, 1214}));
}

}  // namespace
