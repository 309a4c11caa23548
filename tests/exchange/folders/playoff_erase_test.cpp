// A playoff module created with the regular season's statistics erased.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "exchange/folders/folders_fixture.h"
#include "exchange/folders/playoff_folder.h"
#include "folders/active_season.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "support/fixture_league_files.h"

namespace {

class PlayoffEraseTest : public folders_test::FoldersTest {
 protected:
  PlayoffEraseTest() {
    std::filesystem::create_directories(league);
    fixture_league::WriteLeague(league);
    WriteSeason();
    ZQSETUPFORM::OpenLeagueFolder(p, league);
    regular = Read<TeamRecord>(league, kTeamFileName, kTeamRecordLength, 1);
  }
  // Player 1 and team 1 with replay statistics, and two played games, the first with its box file.
  void WriteSeason() {
    base::RecordFile players(base::JoinPath(league, kPlayerFileName), kPlayerRecordLength);
    PlayerRecord player{};
    players.readRecord(1, player);
    player.Stats[2].Games = 10;
    player.Stats[2].Minutes = 300;
    players.writeRecord(1, player);
    base::RecordFile teams(base::JoinPath(league, kTeamFileName), kTeamRecordLength);
    TeamRecord team{};
    teams.readRecord(1, team);
    team.Wins = 30;
    team.Losses = 12;
    team.SeasonTotals[1].FieldGoalsAttempted = 3500;
    teams.writeRecord(1, team);
    RulesRecord rules{};
    rules.LeagueName.set("League");
    base::RecordFile(base::JoinPath(league, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
    base::RecordFile schedule(base::JoinPath(league, kDefaultScheduleFileName), kScheduleRecordLength);
    base::RecordFile scores(base::JoinPath(league, kResultsFileName), kScheduleRecordLength);
    for (int g = 1; g <= 2; ++g) {
      ScheduleGameRecord game{};
      game.Teams[1] = 1;
      game.Teams[2] = 2;
      game.Month = 11;
      game.Day = static_cast<std::uint8_t>(g);
      game.SeasonYear = 2016;
      game.Status.set("P");
      game.Scores[1] = 99;
      game.Scores[2] = 101;
      game.Records[1].set("0-1");
      schedule.writeRecord(g, game);
      if (g == 1) game.BoxFile.set("BOX1");
      scores.writeRecord(g, game);
    }
    WriteFile(base::JoinPath(league, "BOX1"), "box");
  }
  template <class R>
  static R Read(const std::string& folder, const char* name, std::size_t length, int n) {
    R r{};
    base::RecordFile(base::JoinPath(folder, name), length).readRecord(n, r);
    return r;
  }
  std::string league = season("League");
  std::string module = season("League-Playoffs");
  TeamRecord regular{};
};

TEST_F(PlayoffEraseTest, TheModuleStartsWithZeroedStatisticsAnUnplayedScheduleAndNoResults) {
  prompts->yesNo = {true, true};  // create it, and erase the statistics
  ZQMAINMENU::SwitchSeasonMode(p);
  ASSERT_EQ(p.folders.LeagueFolder, module);

  const auto player = Read<PlayerRecord>(module, kPlayerFileName, kPlayerRecordLength, 1);
  EXPECT_EQ(+player.Stats[2].Games, 0);
  EXPECT_EQ(+player.Stats[2].Minutes, 0);
  EXPECT_GT(+player.Stats[1].Games, 0);  // the real-life line stays
  const auto team = Read<TeamRecord>(module, kTeamFileName, kTeamRecordLength, 1);
  EXPECT_EQ(+team.Wins, 0);
  EXPECT_EQ(+team.Losses, 0);
  EXPECT_EQ(+team.SeasonTotals[1].FieldGoalsAttempted, 0);
  ASSERT_GT(+regular.Losses, 0);
  EXPECT_EQ(+team.SavedWins, +regular.Wins);  // the regular season's record, for the seeding
  EXPECT_EQ(+team.SavedLosses, +regular.Losses);
  EXPECT_EQ(+p.league.Teams[1].Wins, 0);

  EXPECT_EQ(base::FileLength(base::JoinPath(module, kResultsFileName)), 0u);
  EXPECT_FALSE(base::PathExists(base::JoinPath(module, "BOX1")));
  // The schedule starts empty for the playoff games, and its copy does not bring the season back.
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 0);
  EXPECT_EQ(base::FileLength(base::JoinPath(module, kScheduleCopyFileName)), 0u);

  // The regular season keeps its statistics, results and box file.
  EXPECT_EQ(+Read<PlayerRecord>(league, kPlayerFileName, kPlayerRecordLength, 1).Stats[2].Games, 10);
  EXPECT_EQ(+Read<TeamRecord>(league, kTeamFileName, kTeamRecordLength, 1).Losses, +regular.Losses);
  EXPECT_EQ(
      +Read<TeamRecord>(league, kTeamFileName, kTeamRecordLength, 1).SeasonTotals[1].FieldGoalsAttempted,
      3500);
  EXPECT_EQ(base::FileLength(base::JoinPath(league, kResultsFileName)), 2 * kScheduleRecordLength - 2);
  EXPECT_TRUE(base::PathExists(base::JoinPath(league, "BOX1")));
  EXPECT_EQ(Read<ScheduleGameRecord>(league, kDefaultScheduleFileName, kScheduleRecordLength, 1).Status.str(),
            "P");
}

TEST_F(PlayoffEraseTest, WithoutErasingTheModuleKeepsTheStatistics) {
  prompts->yesNo = {true, false};
  ZQMAINMENU::SwitchSeasonMode(p);
  ASSERT_EQ(p.folders.LeagueFolder, module);
  EXPECT_EQ(+Read<PlayerRecord>(module, kPlayerFileName, kPlayerRecordLength, 1).Stats[2].Games, 10);
  EXPECT_EQ(+Read<TeamRecord>(module, kTeamFileName, kTeamRecordLength, 1).Losses, +regular.Losses);
  EXPECT_TRUE(base::PathExists(base::JoinPath(module, "BOX1")));
}

}  // namespace
