// A month of a thirty-team league marked with "Play All Games" and played through the driver: the
// standings kept in the team file match the results file. (The whole season runs in `make bench`.)
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include "league/autoplay/autoplay_league.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"

namespace {

using autoplay_league::AutoPlayTest;
using autoplay_league::GameSpec;
using autoplay_league::kThirtyTeams;

constexpr int kRounds = 14;  // two weeks: every team plays once a day

TEST_F(AutoPlayTest, MarkedGamesOfAThirtyTeamLeagueArePlayedAndTheStandingsMatchTheResults) {
  autoplay_league::WriteThirtyTeamLeague(p.folders.LeagueFolder);
  ZQLOAD::LoadAllTeams(p);
  // The circle method: team 1 stays, the others turn; home and away change with the pairing.
  std::vector<GameSpec> games;
  for (int r = 0; r < kRounds; ++r) {
    auto at = [&](int i) { return i == 0 ? 1 : 2 + (i - 1 + r) % (kThirtyTeams - 1); };
    for (int i = 0; i < kThirtyTeams / 2; ++i) {
      const int a = at(i), b = at(kThirtyTeams - 1 - i);
      games.push_back(i % 2 == 0 ? GameSpec{a, b, 11, r + 1} : GameSpec{b, a, 11, r + 1});
    }
  }
  schedule(games);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 4);
  runOn();
  const int total = kRounds * kThirtyTeams / 2;
  EXPECT_EQ(p.autoplay.RunGamesPlayed, total);
  EXPECT_EQ(statusesOnDisk(), std::string(static_cast<std::size_t>(total), 'P'));
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));

  ZQLOAD::LoadAllTeams(p);
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, total);
  std::array<int, kThirtyTeams + 1> wins{}, losses{};
  for (int r = 1; r <= p.league.ResultCount; ++r) {
    const ScheduleGameRecord& row = p.league.Results[static_cast<std::size_t>(r)];
    const bool visitorWon = row.Scores[1] >= row.Scores[2];
    ++(visitorWon ? wins : losses)[static_cast<std::size_t>(row.Teams[1])];
    ++(visitorWon ? losses : wins)[static_cast<std::size_t>(row.Teams[2])];
  }
  for (int t = 1; t <= kThirtyTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    EXPECT_EQ(team.Wins, wins[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(team.Losses, losses[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(team.Wins + team.Losses, kRounds) << t;
  }
}

}  // namespace
