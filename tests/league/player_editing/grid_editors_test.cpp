// The grid editors over the roster screen's players, the positions editor and the real team totals:
// the grids they build and what their saves store.
#include <gtest/gtest.h>

#include <string>

#include "base/scripted_prompts.h"
#include "league/player_editing/grid_cells.h"
#include "league/player_editing/real_team_grid.h"
#include "league/player_editing/roster_grids.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace {

using GridEditing::Cell;
using GridEditing::Grid;

// Slot 1 shows places 3 and 5 in that order on the roster screen.
class EditGridTest : public ::testing::Test {
 protected:
  EditGridTest() {
    p.settings.PositionNames = {"",      "Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                "Center"};
    p.roster.RosterRowCount = 2;
    p.roster.RosterOrder[1] = 3;
    p.roster.RosterOrder[2] = 5;
    first().ShortName.set("Jones");
    first().LastName.set("Jones");
    first().FirstName.set("Bob");
  }
  PlayerRecord& first() { return p.teamSlots.Player(TeamSlot{1}, 3); }
  PlayerRecord& second() { return p.teamSlots.Player(TeamSlot{1}, 5); }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  Program p;
};

TEST(GridCellEditor, EnterMovesRightThenToTheFirstColumnOfTheNextRowOrOfTheLastRowItself) {
  const Cell right = GridEditing::NextCell({1, 3}, 2, 10);
  EXPECT_EQ(+right.Row, 1);
  EXPECT_EQ(+right.Col, 4);
  const Cell next = GridEditing::NextCell({1, 10}, 2, 10);
  EXPECT_EQ(+next.Row, 2);
  EXPECT_EQ(+next.Col, 1);
  const Cell same = GridEditing::NextCell({2, 10}, 2, 10);
  EXPECT_EQ(+same.Row, 2);
  EXPECT_EQ(+same.Col, 1);
  EXPECT_EQ(GridEditing::CellText("  12  "), "12");
  EXPECT_EQ(GridEditing::CellNumber("12abc"), 12);
  EXPECT_EQ(GridEditing::CellNumber("abc"), 0);
}

TEST_F(EditGridTest, TheInformationGridShowsTheRosterRowsAndItsSaveKeepsEachFieldInItsRange) {
  first().Age = 0;
  first().Weight = -4;
  first().Salary = 900;
  p.league.LeagueRules.SalaryValue = 0;
  GridEditing::GridView v = ZQEDITROSTER::DisplayRoster(p, TeamSlot{1});
  ASSERT_EQ(v.Cells.size(), 3u);
  ASSERT_EQ(v.Cells[0].size(), 11u);
  EXPECT_EQ(v.Cells[0][7], "        Wt");
  EXPECT_EQ(v.Cells[0][8], "       $$$");
  EXPECT_EQ(v.ColWidths[4], 850);
  EXPECT_EQ(v.ColWidths[9], 1000);
  EXPECT_EQ(v.Cells[1][0], "Jones          ");
  EXPECT_EQ(v.Cells[1][2], "Jones");
  EXPECT_EQ(v.Cells[1][4], "");
  EXPECT_EQ(v.Cells[1][7], "");
  EXPECT_EQ(v.Cells[1][8], "900");

  struct Case {
    int col;
    const char* text;
    int stored;  // what the field holds afterwards, from 77
  };
  const Case cases[] = {{4, "12abc", 12}, {4, "255.4", 255}, {4, "255.5", 77},    {5, "4.5", 4},
                        {5, "8.5", 77},   {5, "", 77},       {6, "11.5", 77},     {6, "", 0},
                        {7, "500", 500},  {7, "501", 77},    {8, "32000", 32000}, {8, "32001", 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + " " + c.text);
    first().Age = 77;
    first().HeightFeet = 77;
    first().HeightInches = 77;
    first().Weight = 77;
    first().Salary = 77;
    Grid grid = ZQEDITROSTER::DisplayRoster(p, TeamSlot{1}).Cells;
    grid[1][static_cast<std::size_t>(c.col)] = c.text;
    ZQEDITROSTER::SAVECHANGES_Click(p, TeamSlot{1}, grid);
    const int fields[] = {
        0, 0, 0, 0, first().Age, first().HeightFeet, first().HeightInches, first().Weight, first().Salary};
    EXPECT_EQ(fields[c.col], c.stored);
  }

  // Names cut to their fields, a cleared short name from the last name, college year and uniform cut.
  Grid grid = ZQEDITROSTER::DisplayRoster(p, TeamSlot{1}).Cells;
  grid[1][1] = "Abcdefghijklmnopqrst";
  grid[1][2] = "Smith";
  grid[1][3] = "";
  grid[1][9] = "Sr.";
  grid[1][10] = "123";
  ZQEDITROSTER::SAVECHANGES_Click(p, TeamSlot{1}, grid);
  EXPECT_EQ(first().FirstName.str(), "Abcdefghijklmno");
  EXPECT_EQ(first().ShortName.trimmed(), "Smith");
  EXPECT_EQ(first().CollegeYear.str(), "Sr");
  EXPECT_EQ(first().UniformNumber.str(), "12");
}

TEST_F(EditGridTest, TheSalaryCellEditsTheSalaryTheRulesShow) {
  p.league.LeagueRules.SalaryValue = 1;
  first().Salary = 900;
  first().RealSalary = 1200;
  Grid grid = ZQEDITROSTER::DisplayRoster(p, TeamSlot{1}).Cells;
  EXPECT_EQ(grid[1][8], "1200");
  grid[1][8] = "1500";
  ZQEDITROSTER::SAVECHANGES_Click(p, TeamSlot{1}, grid);
  EXPECT_EQ(+first().RealSalary, 1500);
  EXPECT_EQ(+first().Salary, 900);
}

TEST_F(EditGridTest, TheStatisticsGridBoundsMadeShotsByTheirAttemptsAsJustStored) {
  first().Stats[kRealSet].FieldGoalsAttempted = 20;
  const GridEditing::GridView v = ZQEDITSTATS::DisplayRoster(p, TeamSlot{1}, kRealSet);
  ASSERT_EQ(v.Cells[0].size(), 18u);
  EXPECT_EQ(v.Cells[0][1], "   G");
  EXPECT_EQ(v.Cells[0][13], "  To");
  EXPECT_EQ(v.ColWidths[17], 385);
  EXPECT_EQ(v.Cells[1][4], "20");

  auto save = [&](auto fill) {
    Grid grid = ZQEDITSTATS::DisplayRoster(p, TeamSlot{1}, kRealSet).Cells;
    fill(grid[1]);
    ZQEDITSTATS::SaveCommand_Click(p, TeamSlot{1}, kRealSet, grid);
    return first().Stats[kRealSet];
  };
  StatLine s = save([](auto& row) {
    row[4] = "10";
    row[5] = "12";
    row[6] = "15";
    row[7] = "12";
    row[10] = "30";
    row[11] = "40";
    row[1] = "2.5";
    row[13] = "7";
  });
  EXPECT_EQ(+s.FieldGoalsMade, 10);
  EXPECT_EQ(+s.ThreesAttempted, 10);
  EXPECT_EQ(+s.ThreesMade, 10);
  EXPECT_EQ(+s.OffensiveRebounds, 9);
  EXPECT_EQ(+s.Games, 2);
  EXPECT_EQ(+s.Turnovers, 7);
  s = save([](auto& row) {
    row[1] = "3.5";
    row[4] = "6000";
    row[5] = "-3";
    row[3] = "5001";
    row[17] = "256";
  });
  EXPECT_EQ(+s.Games, 4);
  EXPECT_EQ(+s.FieldGoalsAttempted, 10);
  EXPECT_EQ(+s.FieldGoalsMade, -3);
  EXPECT_EQ(+s.Minutes, 0);
  EXPECT_EQ(+s.Disqualifications, 0);
  // A made count no 16-bit count holds leaves the count as it was.
  s = save([](auto& row) { row[5] = "-9E9"; });
  EXPECT_EQ(+s.FieldGoalsMade, -3);
}

TEST_F(EditGridTest, TheRatingsGridScalesOffenseAndRealInsideAlsoWhereTheirCellsAreUntouched) {
  first().OffenseRating = 75;
  first().RealInsidePct = 45;
  first().PassingRating = 0;
  first().ManDefense = 8;
  second().RealInsidePct = 44;
  second().DefenseMarker = 0;
  GridEditing::GridView v = ZQEDITRATINGS::DisplayRoster(p, TeamSlot{1});
  EXPECT_EQ(v.Cells[0][9], "Real In");
  EXPECT_EQ(v.Cells[1][1], "7");
  EXPECT_EQ(v.Cells[1][2], "");
  EXPECT_EQ(v.Cells[1][9], "45");
  EXPECT_EQ(v.Cells[1][10], "8");

  // Saved untouched, the scaled ratings are stored as the grid shows them; a row whose defence ratings
  // stay as they were keeps its defence marker.
  ZQEDITRATINGS::SAVECHANGES_Click(p, TeamSlot{1}, v.Cells);
  EXPECT_EQ(+first().OffenseRating, 70);
  EXPECT_EQ(+first().RealInsidePct, 50);
  EXPECT_EQ(+first().ManDefense, 8);
  EXPECT_EQ(+second().RealInsidePct, 40);
  EXPECT_EQ(+second().DefenseMarker, 0);

  struct Case {
    int col;
    const char* text;
    int stored;  // from 3 (offense 30)
  };
  const Case cases[] = {{1, "7.25", 72}, {1, "10", 100}, {1, "11", 30}, {9, "44", 40},
                        {9, "45", 50},   {9, "99", 100}, {9, "101", 3}, {2, "15", 15},
                        {2, "16", 3},    {3, "10", 10},  {3, "11", 3},  {17, "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + " " + c.text);
    first().OffenseRating = 30;
    first().RealInsidePct = 3;
    first().PassingRating = 3;
    first().InsideRating = 3;
    first().ClutchRating = 3;
    const Grid shown = ZQEDITRATINGS::DisplayRoster(p, TeamSlot{1}).Cells;
    Grid grid = shown;
    grid[1][static_cast<std::size_t>(c.col)] = c.text;
    ZQEDITRATINGS::SAVECHANGES_Click(p, TeamSlot{1}, grid);
    const int bytes[18] = {0,
                           first().OffenseRating,
                           first().PassingRating,
                           first().InsideRating,
                           0,
                           0,
                           0,
                           0,
                           0,
                           first().RealInsidePct,
                           0,
                           0,
                           0,
                           0,
                           0,
                           0,
                           0,
                           first().ClutchRating};
    EXPECT_EQ(bytes[c.col], c.stored);
  }
}

TEST_F(EditGridTest, PositionClicksStepThroughThePositionsAndTheNameColumnOnlyBeeps) {
  EXPECT_EQ(ZQPOSITIONS::DisplayGrid(p, TeamSlot{1}).ColWidths, (std::vector<int>{1500, 1500, 1500, 1500}));
  first().PrimaryPosition = 1;
  const char* expected[] = {"Shooting Guard", "Small Forward", "Power Forward", "Center", ""};
  for (const char* text : expected) {
    EXPECT_TRUE(ZQPOSITIONS::PlayerList_Click(p, TeamSlot{1}, 1, 1));
    EXPECT_EQ(ZQPOSITIONS::DisplayGrid(p, TeamSlot{1}).Cells[1][1], text);
  }
  EXPECT_FALSE(ZQPOSITIONS::PlayerList_Click(p, TeamSlot{1}, 1, 0));
  EXPECT_FALSE(ZQPOSITIONS::PlayerList_Click(p, TeamSlot{1}, 0, 2));
  EXPECT_EQ(prompts().beeps, 2);
  EXPECT_EQ(ZQPOSITIONS::DisplayGrid(p, TeamSlot{1}).Cells[1][0], "Jones,Bob");
  EXPECT_EQ(ZQPOSITIONS::DisplayGrid(p, TeamSlot{1}).Cells.size(), 3u);

  // Clear: No keeps them; Yes clears every place of the slot, shown or not.
  p.teamSlots.Player(TeamSlot{1}, 20).SpotPosition = 4;
  second().SecondaryPosition = 2;
  prompts().yesNo = {false, true};
  ZQPOSITIONS::Command1_Click(p, TeamSlot{1});
  EXPECT_EQ(+second().SecondaryPosition, 2);
  ZQPOSITIONS::Command1_Click(p, TeamSlot{1});
  EXPECT_EQ(+second().SecondaryPosition, 0);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 20).SpotPosition, 0);
  EXPECT_EQ(prompts().shown.back().text, "Clear all positions?");
}

class RealTeamTest : public ::testing::Test {
 protected:
  RealTeamTest() {
    const char* names[] = {"", "boston", "Zurich", "Atlanta"};
    for (int t = 1; t <= 3; ++t) {
      p.league.Teams[static_cast<std::size_t>(t)].InUse = 1;
      p.league.Teams[static_cast<std::size_t>(t)].City.set(names[t]);
    }
  }
  TeamRecord& team(int t) { return p.league.Teams[static_cast<std::size_t>(t)]; }
  Program p;
};

TEST_F(RealTeamTest, TeamsAreListedByCharacterCodeAndAMadeCountIsStoredOnlyBelowItsAttempts) {
  ZQREALTEAM::Window w(p);
  Grid grid = w.Form_Activate().Cells;
  EXPECT_EQ(w.RealTeamStatType(), "O");
  ASSERT_EQ(w.Teams(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(grid[0][3], "F3A");
  EXPECT_EQ(grid[2][0], "Zurich");

  struct Case {
    const char* fta;
    const char* ftm;
    int oldFtm;
    int stored;
  };
  const Case cases[] = {
      {"10", "9", 4, 9}, {"10", "10", 4, 4}, {"10", "11", 4, 4}, {"0", "0", 5, 5}, {"-5", "-6", 0, -6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fta) + "/" + c.ftm);
    team(3).RealTotals[1].FreeThrowsMade = static_cast<std::int16_t>(c.oldFtm);
    grid = w.Form_Activate().Cells;
    grid[1][5] = c.fta;
    grid[1][6] = c.ftm;
    w.SAVESTATS(grid);
    EXPECT_EQ(+team(3).RealTotals[1].FreeThrowsMade, c.stored);
  }

  // The line switched to defense keeps the offense typed; switching back shows it.
  grid = w.Form_Activate().Cells;
  grid[1][1] = "900";
  grid = w.Option_Click(true, grid).Cells;
  EXPECT_EQ(w.RealTeamStatType(), "D");
  EXPECT_EQ(grid[1][1], "");
  grid[1][1] = "850";
  grid = w.Option_Click(false, grid).Cells;
  EXPECT_EQ(grid[1][1], "900");
  EXPECT_EQ(+team(3).RealTotals[2].FieldGoalsAttempted, 850);
  w.Option_Click(true, grid);
  EXPECT_EQ(w.Form_Activate().Cells[1][1], "850");  // reopening shows the type last chosen
}

TEST_F(RealTeamTest, EveryTeamInUseIsListedBeyondSixHundred) {
  for (int t = 1; t <= 720; ++t) {
    team(t).InUse = 1;
    team(t).City.set("T" + std::to_string(1000 + t));
  }
  ZQREALTEAM::Window w(p);
  EXPECT_EQ(w.Form_Activate().Cells.size(), 721u);
  EXPECT_EQ(w.Teams().back(), 720);
}

}  // namespace
