// The statistics grid of the team reports window on each tab, and the four small grids, filled for a
// team of the fixture league chosen in the window's list.
#include "reports/team/team_stat_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numtext.h"
#include "reports/team/shown_team_slot.h"
#include "reports/team/team_reports_fixture.h"
#include "teams/default_salary.h"

namespace team_reports_test {
namespace {

using ZQTEAMREPORTS::TabKind;

enum Tab { kRoster, kStats, kPer48, kGameAvg, kRatings, kStatus, kShooting, kTeamShooting };

class TeamStatGridTest : public TeamReportsFixture {
 protected:
  // Player 1 of team 1 with a statistics line of his own on line `line`.
  void OneLine(int line, const std::function<void(StatLine&)>& edit) {
    EditPlayer(1, 1, [&](PlayerRecord& pl) {
      StatLine s{};
      s.Games = 1;
      edit(s);
      pl.Stats[line] = s;
    });
  }
};

TEST_F(TeamStatGridTest, TheStatsTabTotalsPointsAndAveragesThem) {
  const struct {
    int games, fgm, threes, ftm;
    const char* points;
    const char* average;
  } cases[] = {{1, 7, 0, 3, "17", "17.0"}, {3, 5, 2, 0, "12", "4.0"}, {1, 5, 2, 3, "15", "15.0"}};
  for (const auto& c : cases) {
    OneLine(1, [&](StatLine& s) {
      s.Games = static_cast<std::int16_t>(c.games);
      s.FieldGoalsMade = static_cast<std::int16_t>(c.fgm);
      s.FieldGoalsAttempted = 20;
      s.ThreesMade = static_cast<std::int16_t>(c.threes);
      s.FreeThrowsMade = static_cast<std::int16_t>(c.ftm);
    });
    Open();
    Show(1, kStats);
    ASSERT_EQ(grid().Cols(), 23);
    EXPECT_EQ(grid().At(0, 21), "    Pts");
    EXPECT_EQ(Cell(1, 21), c.points);
    EXPECT_EQ(Cell(1, 22), c.average);
    EXPECT_EQ(Cell(1, 9), ".000");  // no three-point attempts
    EXPECT_EQ(grid().Width(2), 300);
    EXPECT_EQ(grid().At(0, 0), "STATS");
  }
}

TEST_F(TeamStatGridTest, ThePer48TabRatesOn48MinutesAndACollegeTeamOn40) {
  OneLine(1, [](StatLine& s) {
    s.Minutes = 240;
    s.FieldGoalsMade = 50;
    s.FieldGoalsAttempted = 110;
  });
  for (const bool college : {false, true}) {
    EditTeam(1, [&](TeamRecord& t) { t.TeamType = college ? "C" : "P"; });
    Open();
    Show(1, kPer48);
    ASSERT_EQ(grid().Cols(), 19);
    EXPECT_EQ(Cell(1, 2), college ? "8.3" : "10.0");
    EXPECT_EQ(Cell(1, 3), college ? "18.3" : "22.0");
    EXPECT_EQ(Cell(1, 4), ".455");
  }
}

TEST_F(TeamStatGridTest, TheGameAveragesDivideByTheGames) {
  OneLine(1, [](StatLine& s) {
    s.Games = 2;
    s.FieldGoalsMade = 3;
    s.FieldGoalsAttempted = 7;
  });
  Open();
  Show(1, kGameAvg);
  ASSERT_EQ(grid().Cols(), 21);
  EXPECT_EQ(Cell(1, 4), "1.5");
  EXPECT_EQ(Cell(1, 5), "3.5");
  EXPECT_EQ(Cell(1, 6), ".429");
  EXPECT_EQ(Cell(1, 12), ".000");
  EXPECT_EQ(Cell(1, 20), "3.0");
}

TEST_F(TeamStatGridTest, TheRatingsTabCapsItsRatingsAndShowsTheOverallValue) {
  EditPlayer(1, 1, [](PlayerRecord& pl) {
    pl.OffenseRating = 75;
    pl.PassingRating = 14;
    pl.PrimaryPosition = 3;
  });
  EditPlayer(1, 2, [](PlayerRecord& pl) { pl.OffenseRating = 74; });
  Open();
  Show(1, kRatings);
  ASSERT_EQ(grid().Cols(), 21);
  EXPECT_EQ(Cell(1, 2), "SF");
  EXPECT_EQ(Cell(1, 3), "8");
  EXPECT_EQ(Cell(2, 3), "7");
  EXPECT_EQ(Cell(1, 9), "10");
  // The overall value of the ratings library, 0 to 10, one decimal.
  p.teamSlots.SlotIndex = ZQTEAMREPORTS::kShownTeamSlot;
  EXPECT_EQ(Cell(1, 20),
            numtext::Format(zqratings::DefaultSALARY(p, TeamSlot{1}, RosterPlace{1}, false), "##.0"));
  for (const auto& [value, text] :
       std::vector<std::pair<double, std::string>>{{0, ".0"}, {6.84, "6.8"}, {10, "10.0"}})
    EXPECT_EQ(numtext::Format(value, "##.0"), text);

  // A league that hides its real statistics shows the position only, on the replay line.
  EditPlayer(1, 1, [](PlayerRecord& pl) { pl.Stats[kReplaySet].Games = 3; });
  p.league.LeagueRules.HideRealStats = 1;
  Open();
  Show(1, kRatings);
  EXPECT_FALSE(w.view().RealOption);
  EXPECT_EQ(w.StatLine(), 2);
  EXPECT_EQ(Cell(1, 2), "SF");
  EXPECT_EQ(Cell(1, 3), "");
}

TEST_F(TeamStatGridTest, TheStatusTabShowsDatesAndTheGameValuesDuringAGame) {
  EditPlayer(1, 1, [](PlayerRecord& pl) {
    pl.AvailableStartMonth = 3;
    pl.AvailableStartDay = 3;
    pl.InjuryReturnMonth = 6;
    pl.InjuryReturnDay = 21;
  });
  Open();
  Show(1, kStatus);
  ASSERT_EQ(grid().Cols(), 6);
  EXPECT_EQ(Cell(1, 3), "November 3");
  EXPECT_EQ(Cell(1, 4), " 0");
  EXPECT_EQ(Cell(1, 5), "February 21");
  EXPECT_EQ(Cell(2, 5), "");

  p.session.flags.GameInProgress = true;
  w.SSTab1_Click(kStatus);
  p.teamSlots.MinutesTarget[ZQTEAMREPORTS::kShownTeamSlot][1] = 150;
  p.session.game.Energy[Side::Visitor][1] = 87;
  w.SSTab1_Click(kStatus);
  ASSERT_EQ(grid().Cols(), 9);
  EXPECT_EQ(grid().At(0, 6), "Play");
  EXPECT_EQ(Cell(1, 6), "2.5");
  EXPECT_EQ(Cell(1, 8), "87");
}

TEST_F(TeamStatGridTest, TheShootingTabsShowShotsByKindOfPlayersAndOpponents) {
  EditPlayer(1, 1, [](PlayerRecord& pl) {
    pl.DriveMade[kReplaySet] = 3;
    pl.DriveAttempts[kReplaySet] = 7;
    pl.PutbackMade[kReplaySet] = 4;
    pl.PutbackAttempts[kReplaySet] = 4;
    pl.PlayThreeMade[kReplaySet] = 2;
    pl.PlayThreeAttempts[kReplaySet] = 5;
    pl.Stats[kReplaySet].Games = 1;
  });
  EditTeam(1, [](TeamRecord& t) {
    t.Wins = 1;
    t.ShotTypeMarker = 99;
    t.ShotsMade[3] = 9;  // a kind the tab does not show
    t.ShotAttempts[3] = 9;
    t.ShotsMade[9] = 12;
    t.ShotAttempts[9] = 30;
  });
  Open();
  Show(1, kShooting);
  ASSERT_EQ(grid().Cols(), 26);
  EXPECT_EQ(grid().Width(1), 1000);
  EXPECT_EQ(grid().At(0, 14), " 3-Ply");
  EXPECT_EQ(grid().Width(6), 340);
  EXPECT_EQ((std::vector<std::string>{Cell(1, 17), Cell(1, 18), Cell(1, 19)}),
            (std::vector<std::string>{"3", "7", ".429"}));
  EXPECT_EQ((std::vector<std::string>{Cell(1, 2), Cell(1, 3), Cell(1, 4)}),
            (std::vector<std::string>{"4", "4", "1.000"}));
  EXPECT_EQ(Cell(1, 10), ".000");

  w.SSTab1_Click(kTeamShooting);
  ASSERT_EQ(grid().Rows(), 3);
  EXPECT_EQ(grid().At(0, 1), "Shooting");
  EXPECT_EQ(grid().At(2, 1), "Opponent");
  EXPECT_EQ(grid().At(1, 14), "2");  // the team's called threes
  EXPECT_EQ((std::vector<std::string>{grid().At(2, 14), grid().At(2, 15), grid().At(2, 16)}),
            (std::vector<std::string>{"12", "30", ".400"}));
}

TEST_F(TeamStatGridTest, TheRosterTabShowsPositionsAndHeights) {
  EditPlayer(1, 1, [](PlayerRecord& pl) {
    pl.PrimaryPosition = 1;
    pl.SecondaryPosition = 2;
    pl.SpotPosition = 3;
    pl.HeightFeet = 7;
    pl.HeightInches = 0;
  });
  EditPlayer(1, 2, [](PlayerRecord& pl) {
    pl.PrimaryPosition = 2;
    pl.SecondaryPosition = 0;
    pl.SpotPosition = 4;
  });
  Open();
  Show(1, kRoster);
  ASSERT_EQ(grid().Cols(), 7);
  EXPECT_EQ(Cell(1, 2), "PG-SG-SF");
  EXPECT_EQ(Cell(2, 2), "SG-PF");
  EXPECT_EQ(Cell(1, 3), "7-0");
  EXPECT_EQ(Cell(1, 6), "84");
  EXPECT_EQ(grid().Width(6), 0);
  p.league.LeagueRules.TraditionalPositions = 1;
  w.SSTab1_Click(kRoster);
  EXPECT_EQ(Cell(1, 2), "G F");
}

TEST_F(TeamStatGridTest, ALeagueWithoutAThreePointLineHidesItsThreePointColumns) {
  p.league.LeagueRules.ThreePointShot = 0;
  Open();
  const struct {
    int tab;
    std::vector<int> hidden;
  } cases[] = {
      {kStats, {7, 8, 9}}, {kPer48, {5, 6, 7}}, {kRatings, {6}}, {kGameAvg, {7, 8, 9}}, {kShooting, {}}};
  for (const auto& c : cases) {
    Show(1, c.tab);
    for (int col = 1; col < grid().Cols(); ++col) {
      const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), col) != c.hidden.end();
      EXPECT_EQ(grid().Width(col) == 0, hidden) << c.tab << " " << col;
    }
  }
}

TEST_F(TeamStatGridTest, PlayersWhoLeftTheTeamAreRowsOnTheReplayLineOnly) {
  EditPlayer(1, 3, [](PlayerRecord& pl) {
    pl.TeamNumber = 1001;
    pl.Stats[kReplaySet].Games = 4;
  });
  EditPlayer(1, 4, [](PlayerRecord& pl) { pl.Stats[kReplaySet].Games = 2; });
  Open();
  Show(1, kStats);
  EXPECT_EQ(RowOf(3), -1);
  EXPECT_NE(RowOf(4), -1);
  w.ComputerOption_Click();
  EXPECT_EQ(grid().Rows(), 3);  // players 3 and 4, the only ones with replay games
  EXPECT_NE(RowOf(3), -1);
  EXPECT_NE(RowOf(4), -1);
  // The roster list holds the team's own players only.
  for (int r = 1; r < w.view().RosterGrid.Rows(); ++r) EXPECT_NE(w.view().RosterGrid.At(r, 3), "3");
}

TEST_F(TeamStatGridTest, TheRosterListNamesThePlayersBestScorerFirst) {
  const double averages[] = {12.5, 9.0, 21.3};
  for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
    EditPlayer(1, place, [&](PlayerRecord& pl) {
      StatLine s{};
      if (place <= 3) {
        s.Games = 10;
        s.FreeThrowsMade = static_cast<std::int16_t>(averages[place - 1] * 10);
      }
      pl.Stats[kRealSet] = s;
      if (place == 2) {
        pl.FirstName = "Al";
        pl.LastName = "Smith";
        pl.ShortName = "Smith";
      }
    });
  }
  Open();
  Show(1, kStats);
  const ZQTEAMREPORTS::GridModel& roster = w.view().RosterGrid;
  ASSERT_EQ(roster.Rows(), fixture_league::kPlayersPerTeam + 1);
  EXPECT_EQ((std::vector<std::string>{roster.At(1, 2), roster.At(2, 2), roster.At(3, 2), roster.At(4, 2)}),
            (std::vector<std::string>{"21.3", "12.5", "9.0", "0.0"}));
  EXPECT_EQ(roster.At(3, 1), "Smith, Al");
  EXPECT_EQ(roster.At(3, 3), "2");
  EXPECT_EQ(roster.Width(3), 0);
  EXPECT_EQ(roster.Width(1), 2790);  // 62 % of 4500 twips
}

// A team whose listed players all left it lists nobody: the roster list keeps the rows it had, emptied.
TEST_F(TeamStatGridTest, ARosterListOfNobodyKeepsItsRowsEmpty) {
  for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place)
    EditPlayer(2, place, [](PlayerRecord& pl) {
      pl.TeamNumber = 1002;
      pl.Stats[kReplaySet].Games = 3;
    });
  Open();
  Show(1, kStats);
  w.ComputerOption_Click();
  const ZQTEAMREPORTS::GridModel& roster = w.view().RosterGrid;
  const int rows = roster.Rows();
  ASSERT_EQ(rows, fixture_league::kPlayersPerTeam + 1);
  w.TeamList_Click(LineOf(2));
  ASSERT_NE(RowOf(1), -1);  // the statistics grid lists them on the replay line
  ASSERT_EQ(roster.Rows(), rows);
  EXPECT_EQ((std::vector<std::string>{roster.At(0, 0), roster.At(0, 1), roster.At(0, 2)}),
            (std::vector<std::string>{"Pos", "Player", "Avg"}));
  for (int r = 1; r < rows; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(roster.At(r, c), "") << r << "," << c;
}

TEST_F(TeamStatGridTest, TheTeamGridShowsGamesAndPerGameFiguresOfTheTeamAndItsOpponents) {
  EditTeam(1, [](TeamRecord& t) {
    t.AbbreviationMarker = 37;
    t.TeamCountsMarker = 99;
    t.HighsLowsMarker = 33;
    t.Wins = 41;
    t.Losses = 41;
    t.SeasonTotals[1].Rebounds = 3500;
    t.TeamRebounds[2] = 50;
    t.OpponentTeamRebounds = 0;
    t.SeasonTotals[2].Rebounds = 3500;
    t.SeasonTotals[1].Turnovers = 1100;
    t.TeamTurnovers[1] = 40;
    t.SeasonTotals[1].FieldGoalsMade = 3000;
    t.SeasonTotals[1].FreeThrowsMade = 1500;
    t.SeasonTotals[1].ThreesMade = 600;
    t.Highs.set(1, TeamHighLow{112, 130});
    t.Highs.set(11, TeamHighLow{9, 0});  // blocked shots in the highs
    t.Lows.set(11, TeamHighLow{8, 0});   // turnovers in the lows
  });
  Open();
  Show(1, kStats);
  const ZQTEAMREPORTS::GridModel& team = w.view().TeamGrid;
  ASSERT_EQ(team.Rows(), 12);
  EXPECT_EQ(team.At(0, 1), "   ATL");
  EXPECT_EQ(team.At(1, 1), "    82");
  EXPECT_EQ(team.At(1, 2), "    82");
  EXPECT_EQ(team.At(5, 1), "  43.3");
  EXPECT_EQ(team.At(5, 2), "  42.7");
  EXPECT_EQ(team.At(7, 1), "  13.9");
  EXPECT_EQ(team.At(11, 1), "  98.8");
  EXPECT_EQ(team.At(2, 2), "  .000");
  EXPECT_EQ(team.Width(0), 1498);  // 0.333 of 4500

  const ZQTEAMREPORTS::GridModel& highs = w.view().HighGrid;
  const ZQTEAMREPORTS::GridModel& lows = w.view().LowGrid;
  ASSERT_EQ(highs.Rows(), 14);
  EXPECT_EQ(highs.At(13, 0), "   Pts");
  EXPECT_EQ(highs.At(13, 1), "   112");
  EXPECT_EQ(highs.At(13, 2), "   130");
  EXPECT_EQ(highs.At(11, 1), "     9");  // "    Bk"
  EXPECT_EQ(lows.At(9, 1), "     8");    // "    To"
  EXPECT_EQ(lows.At(1, 1), "     0");

  // A team without games: labels only.
  EditTeam(1, [](TeamRecord& t) { t.Wins = t.Losses = 0; });
  w.TeamList_Click(LineOf(1));
  EXPECT_EQ(w.view().TeamGrid.At(1, 0), "     G");
  EXPECT_EQ(w.view().TeamGrid.At(1, 1), "");
  EXPECT_EQ(w.view().HighGrid.At(13, 1), "");
}

}  // namespace
}  // namespace team_reports_test
