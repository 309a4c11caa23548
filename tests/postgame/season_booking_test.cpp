// A short season of the fixture league played game after game, each booked at its final buzzer: the
// league files add up afterwards.
#include <gtest/gtest.h>

#include <array>

#include "base/record_file.h"
#include "engine/flow/game_tools.h"
#include "postgame/box_tools.h"
#include "postgame/results_update.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;
using fixture_league::kTeams;

TEST_F(FixtureLeagueTest, AfterASeasonTheTeamFileMatchesTheResultsAndThePlayersAddUpToTheirTeam) {
  // Every pairing once: six games, each team playing three.
  const std::array<std::pair<int, int>, 6> games{{{1, 2}, {3, 4}, {2, 3}, {4, 1}, {1, 3}, {2, 4}}};
  p.league.ScheduleCount = static_cast<int>(games.size());
  for (std::size_t g = 0; g < games.size(); ++g) {
    ScheduleGameRecord& e = p.league.Schedule[g + 1];
    e.Teams[1] = static_cast<std::int16_t>(games[g].first);
    e.Teams[2] = static_cast<std::int16_t>(games[g].second);
    e.Month = 11;
    e.Day = static_cast<std::uint8_t>(g + 1);
    e.Status = "U";
  }
  p.rng.seed(99);
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    const ScheduleGameRecord e = p.league.Schedule[g];
    p.game.CurrentMonthOrder = 3;
    p.game.CurrentDay = e.Day;
    fixture_league::PlayScheduledComputerGame(p, g);
    ASSERT_TRUE(p.game.PostGameDone) << g;
  }

  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 6);
  std::array<int, kTeams + 1> wins{}, losses{};
  for (int r = 1; r <= p.league.ResultCount; ++r) {
    const ScheduleGameRecord& row = p.league.Results[r];
    const bool visitorWon = row.Scores[1] >= row.Scores[2];
    ++(visitorWon ? wins : losses)[static_cast<std::size_t>(row.Teams[1])];
    ++(visitorWon ? losses : wins)[static_cast<std::size_t>(row.Teams[2])];
  }
  base::RecordFile teams(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
  base::RecordFile players(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
  for (int t = 1; t <= kTeams; ++t) {
    TeamRecord team{};
    teams.readRecord(t, team);
    EXPECT_EQ(team.Wins, wins[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(team.Losses, losses[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(team.Wins + team.Losses, 3) << t;
    int fgm = 0, fga = 0, ftm = 0, reb = 0, ast = 0, games = 0;
    for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
      PlayerRecord player{};
      players.readRecord(fixture_league::PlayerId(t, place), player);
      const StatLine s = player.Stats[kReplaySet];
      fgm += s.FieldGoalsMade;
      fga += s.FieldGoalsAttempted;
      ftm += s.FreeThrowsMade;
      reb += s.Rebounds;
      ast += s.Assists;
      games = std::max<int>(games, s.Games);
    }
    const TeamStatLine own = team.SeasonTotals[1];
    EXPECT_EQ(own.FieldGoalsMade, fgm) << t;
    EXPECT_EQ(own.FieldGoalsAttempted, fga) << t;
    EXPECT_EQ(own.FreeThrowsMade, ftm) << t;
    EXPECT_EQ(own.Rebounds, reb) << t;
    EXPECT_EQ(own.Assists, ast) << t;
    EXPECT_EQ(games, 3) << t;
  }
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));
}

}  // namespace
