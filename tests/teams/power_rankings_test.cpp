#include "teams/power_rankings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "program/program.h"
#include "teams/team_loader.h"

namespace {

class PowerRankings : public ::testing::Test {
 protected:
  // Team t in use with its record and points scored and allowed (free throws only).
  TeamRecord& Team(int t, int wins, int losses, int homeGames, int scored, int allowed,
                   const char* type = "P", int strength = 0) {
    TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
    team.InUse = 1;
    team.Wins = static_cast<std::int16_t>(wins);
    team.Losses = static_cast<std::int16_t>(losses);
    team.HomeWins = static_cast<std::uint8_t>(homeGames);
    team.HomeLosses = 0;
    team.SeasonTotals[1].FreeThrowsMade = static_cast<std::int16_t>(scored);
    team.SeasonTotals[2].FreeThrowsMade = static_cast<std::int16_t>(allowed);
    team.TeamType.set(type);
    team.ScheduleStrength = static_cast<std::uint8_t>(strength);
    return team;
  }

  void Result(int visitor, int home, int visitorScore, int homeScore) {
    ScheduleGameRecord& g = p.league.Results[static_cast<std::size_t>(++p.league.ResultCount)];
    g.Teams[1] = static_cast<std::int16_t>(visitor);
    g.Teams[2] = static_cast<std::int16_t>(home);
    g.Scores[1] = static_cast<std::int16_t>(visitorScore);
    g.Scores[2] = static_cast<std::int16_t>(homeScore);
  }

  double PowerOf(int team) {
    ZQLOADTEAM::CalculatePowerRankings(p, team, totals);
    return p.league.Teams[static_cast<std::size_t>(team)].PowerValue;
  }

  Program p;
  PowerRankingsState totals;
};

TEST_F(PowerRankings, BaseStrengthFromPointsHomeGamesAndGamesPlayed) {
  const struct {
    const char* name;
    int wins, losses, home, scored, allowed;
    double want;
  } cases[] = {
      {"ten games, five at home", 6, 4, 5, 1050, 1000, 85.0},
      {"ten games, four at home", 6, 4, 4, 1050, 1000, 85.6},
      {"one game", 1, 0, 0, 110, 100, 86.5},                 // (10 + 3) x 0.5
      {"two games", 1, 1, 1, 220, 200, 85.55},               // 10 x 0.555
      {"nine games", 5, 4, 4, 990, 900, 89.71333333333333},  // (10 + 1/3) x 0.94
      {"no games", 0, 0, 0, 0, 0, 0.0},
      {"above the maximum", 10, 0, 5, 1000, 0, 160.0},
      {"below the minimum", 0, 10, 5, 0, 1000, 0.0},
  };
  for (const auto& c : cases) {
    Team(5, c.wins, c.losses, c.home, c.scored, c.allowed);
    EXPECT_NEAR(PowerOf(5), c.want, 1e-9) << c.name;
  }
  Team(5, 6, 4, 5, 1050, 1000).InUse = 0;
  EXPECT_EQ(PowerOf(5), 0.0) << "not in use";
}

TEST_F(PowerRankings, PointsOfTheSeasonLines) {
  TeamRecord& team = Team(5, 6, 4, 5, 0, 0);
  team.SeasonTotals[1].FieldGoalsMade = 400;  // 800
  team.SeasonTotals[1].ThreesMade = 50;       // + 50
  team.SeasonTotals[1].FreeThrowsMade = 200;  // + 200 = 1050
  team.SeasonTotals[2].FieldGoalsMade = 400;
  team.SeasonTotals[2].FreeThrowsMade = 200;  // 1000
  EXPECT_DOUBLE_EQ(PowerOf(5), 85.0);
}

TEST_F(PowerRankings, BlowoutsTakeBackPartOfTheMargin) {
  const struct {
    int margin;
    double correction;
  } cases[] = {{15, 0}, {-15, 0}, {16, 0.1}, {21, 0.7}, {-21, -0.8}, {30, 3.0}, {-30, -4.0}};
  for (const auto& c : cases) {
    p.league.ResultCount = 0;
    Team(5, 6, 4, 5, 1050, 1000);  // base strength 5
    Team(9, 0, 0, 0, 0, 0);        // no games: adds nothing
    Result(9, 5, 100, 100 + c.margin);
    EXPECT_NEAR(PowerOf(5), 85.0 - c.correction / 10, 1e-9) << c.margin;
  }
}

TEST_F(PowerRankings, OpponentsStrengthAndTotals) {
  Team(5, 6, 4, 5, 1050, 1000, "P", 4);
  // Five games, two at home, 50 points up: base strength (10 + 0.6) x F(5) = 7.632, counted again with
  // F(5) as an opponent.
  Team(9, 3, 2, 2, 550, 500, "P", 6);
  Team(11, 8, 2, 5, 0, 100, "P", 9);
  Result(9, 5, 90, 100);
  Result(11, 9, 80, 70);  // not a game of team 5
  Result(5, 11, 95, 95);
  Result(5, 999, 99, 1);  // a damaged entry: passed over
  Result(5, -3, 99, 1);
  // Team 11: base strength (-100 / 10) x 1 = -10.
  EXPECT_NEAR(PowerOf(5), 80 + 5 + (0.72 * 7.632 - 10) / 10, 1e-9);
  EXPECT_EQ(totals.OpponentWinsTotal[5], 3 + 8);
  EXPECT_EQ(totals.OpponentLossesTotal[5], 2 + 2);
  EXPECT_EQ(totals.OpponentStrengthTotal[5], 6 * 5 + 9 * 10);
  EXPECT_NEAR(ZQLOADTEAM::OpponentWinningPct(totals, 5), 11.0 / 15, 1e-12);
  EXPECT_NEAR(ZQLOADTEAM::OpponentAverageStrength(totals, 5), 120.0 / 15, 1e-12);

  // Rating team 9 changes only its own entries.
  PowerOf(9);
  EXPECT_EQ(totals.OpponentWinsTotal[5], 11);
  EXPECT_EQ(totals.OpponentWinsTotal[9], 6 + 8);
  EXPECT_EQ(totals.OpponentLossesTotal[9], 4 + 2);
  // A second call starts the team's totals again.
  PowerOf(5);
  EXPECT_EQ(totals.OpponentWinsTotal[5], 11);
  EXPECT_EQ(ZQLOADTEAM::OpponentWinningPct(totals, 12), 0.0);
  EXPECT_EQ(ZQLOADTEAM::OpponentAverageStrength(totals, 12), 0.0);
}

TEST_F(PowerRankings, CollegeScheduleStrengthAgainstCollegeOpponents) {
  const struct {
    const char* name;
    const char* opponentType;
    int strength;
    double want;
  } cases[] = {
      {"college rated 10", "C", 10, 85.9},
      {"college rated 0", "C", 0, 82.9},
      {"pro rated 10", "P", 10, 85.0},
  };
  for (const auto& c : cases) {
    p.league.ResultCount = 0;
    Team(5, 6, 4, 5, 1050, 1000, "C");
    Team(9, 0, 0, 0, 0, 0, c.opponentType, c.strength);  // P = 0, F(0) = 1
    Result(9, 5, 90, 100);
    EXPECT_NEAR(PowerOf(5), c.want, 1e-9) << c.name;
  }
}

// A team outside the league is valued as team 1; CurrentTeam is neither read nor moved.
TEST_F(PowerRankings, TeamOutsideTheLeagueIsTakenAsTeamOne) {
  Team(1, 6, 4, 5, 1050, 1000);
  for (int team : {0, -4, 721}) {
    p.league.Teams[1].PowerValue = 0;
    p.teamSlots.CurrentTeam = team;
    ZQLOADTEAM::CalculatePowerRankings(p, team, p.powerRankings);
    EXPECT_EQ(p.teamSlots.CurrentTeam, team);
    EXPECT_DOUBLE_EQ(p.league.Teams[1].PowerValue, 85.0);

    p.league.Teams[1].PowerValue = 0;
    p.teamSlots.CurrentTeam = 7;
    ZQLOADTEAM::CalculatePowerRankings(p, team, totals);
    EXPECT_EQ(p.teamSlots.CurrentTeam, 7);
    EXPECT_DOUBLE_EQ(p.league.Teams[1].PowerValue, 85.0);
  }
}

TEST_F(PowerRankings, WritesNoFile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rdd-power-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  p.folders.LeagueFolder = folder.string();
  Team(5, 6, 4, 5, 1050, 1000);
  Team(9, 3, 2, 2, 550, 500);
  Result(9, 5, 90, 100);
  PowerOf(5);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}

// A damaged opponent (strength 255, 65534 games) met 200 times would overflow the Long strength total.
TEST_F(PowerRankings, OpponentsTotalBeyondTheLongRangeIsHeld) {
  Team(5, 6, 4, 5, 1050, 1000);
  Team(6, 32767, 32767, 0, 0, 0, "P", 255);
  for (int g = 0; g < 200; ++g) Result(5, 6, 100, 90);
  PowerOf(5);
  EXPECT_EQ(totals.OpponentStrengthTotal[5], 2147483647);
  EXPECT_EQ(totals.OpponentWinsTotal[5], 200 * 32767);
}

TEST_F(PowerRankings, ResultCountBeyondTheTableIsHeld) {
  Team(5, 6, 4, 5, 1050, 1000);
  p.league.ResultCount = 50000;
  EXPECT_DOUBLE_EQ(PowerOf(5), 85.0);
}

}  // namespace
