#include "reports/league/leader_boards_load.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/record_file.h"
#include "program/program.h"
#include "storage/team_file.h"
#include "support/temp_folder.h"

namespace {

// A league of team 1 ("AAA", pro) with played games and team 2 ("CCC", college); the 2016 season has 82
// games, 2009 has 80, 1946 has 60.
class LeaderBoardsLoadTest : public ::testing::Test {
 protected:
  LeaderBoardsLoadTest() {
    p.folders.LeagueFolder = folder.path();
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.LeagueRules.MinutesPerPeriod = 12;
    p.era.EraPro.at(2016).GamesPerTeam = 82;
    p.era.EraPro.at(2009).GamesPerTeam = 80;
    p.era.EraPro.at(1946).GamesPerTeam = 60;
    p.era.EraPro.at(2000).GamesPerTeam = 30;
    TeamRecord pro{};
    pro.InUse = 1;
    pro.Abbreviation = "AAA";
    pro.TeamType = "P";
    pro.Wins = 6, pro.Losses = 4;
    TeamRecord college = pro;
    college.Abbreviation = "CCC";
    college.TeamType = "C";
    base::RecordFile teams(folder.file("ZQTEAMS"), kTeamRecordLength);
    teams.writeRecord(1, pro);
    teams.writeRecord(2, college);
  }
  // Writes player record `record` of team `team`, changed by `edit`.
  void Write(int record, int team, const std::function<void(PlayerRecord&)>& edit = {}) {
    PlayerRecord r{};
    r.LastName = "Longlastname" + std::to_string(record);
    r.TeamNumber = static_cast<std::int16_t>(team);
    r.BaseYear = 2016;
    if (edit) edit(r);
    base::RecordFile(folder.file("ZQPLAYER"), kPlayerRecordLength).writeRecord(record, r);
  }
  testsupport::TempFolder folder;
  Program p;
};

TEST_F(LeaderBoardsLoadTest, AcceptsLeagueTeamsAndFreeAgentsWithoutGaps) {
  Write(1, 1);
  Write(2, 0);
  Write(3, 1001);
  Write(4, 1, [](PlayerRecord& r) { r.Stats[kRealSet].Games = 250; });
  Write(5, 1, [](PlayerRecord& r) { r.Stats[kRealSet].FieldGoalsMade = -5; });
  Write(6, 999);
  p.league.AllPlayers.resize(5);
  p.league.AllPlayersCount = 4;
  ZQMAINMENU::PrepareLeaderBoards(p);
  const LeaderBoardsState& b = p.leaderBoards;
  // The league-wide player table holds the accepted players alone.
  ASSERT_EQ(p.league.AllPlayersCount, 2);
  EXPECT_EQ(p.league.AllPlayers.size(), 3u);
  EXPECT_EQ(+p.league.AllPlayers[2].TeamNumber, 999);
  EXPECT_EQ(b.LeaderRecordNumber[1], 1);
  EXPECT_EQ(b.LeaderRecordNumber[2], 6);
  EXPECT_EQ(b.LeaderNameText[1], "Longlastname AAA");
  EXPECT_EQ(b.LeaderNameText[2], "Longlastname FA ");
  EXPECT_TRUE(p.dashboard.NewsRefresh);
  // No replay games: every replay flag 0 and no full games.
  EXPECT_EQ(b.QualifiesGames[1][2], 0);
  EXPECT_EQ(b.QualifiesMinutes[1][2], 0);
  EXPECT_EQ(b.FullGamesPlayed[1][2], 9999.0);
  ZQMAINMENU::EndLeaderBoards(p);
  EXPECT_EQ(p.league.AllPlayersCount, 0);
  EXPECT_EQ(p.leaderBoards.LeaderRecordNumber[2], 6);
}

TEST_F(LeaderBoardsLoadTest, QualificationMinimums) {
  const auto real = [](int games, int minutes) {
    return [=](PlayerRecord& r) {
      r.Stats[kRealSet].Games = static_cast<std::int16_t>(games);
      r.Stats[kRealSet].Minutes = static_cast<std::int16_t>(minutes);
    };
  };
  Write(1, 1, real(70, 3000));
  Write(2, 1, real(57, 3000));
  Write(3, 1, real(20, 300));
  Write(4, 1, real(20, 301));
  // A replay season of a team that played 10 games: 7 games, 37, 16 and 10 made qualify; one fewer not.
  for (int k = 0; k < 2; ++k) {
    Write(5 + k, 1, [k](PlayerRecord& r) {
      StatLine& l = r.Stats[kReplaySet];
      l.Games = static_cast<std::int16_t>(7 - k);
      l.FieldGoalsMade = static_cast<std::int16_t>(37 - k);
      l.FreeThrowsMade = static_cast<std::int16_t>(16 - k);
      l.ThreesMade = static_cast<std::int16_t>(10 - k);
      l.Minutes = 200;
    });
  }
  // College players in a season of 30 games: 54.9 field goals needed.
  for (int k = 0; k < 2; ++k) {
    Write(7 + k, 2, [k](PlayerRecord& r) {
      r.BaseYear = 2000;
      r.Stats[kRealSet].FieldGoalsMade = static_cast<std::int16_t>(55 - k);
      r.Stats[kRealSet].Games = 9;
    });
  }
  Write(9, 1, [](PlayerRecord& r) {
    r.BaseYear = 2077;
    r.Stats[kRealSet].ThreesMade = 80;
  });
  Write(10, 1, [](PlayerRecord& r) {
    r.BaseYear = 1935;
    r.Stats[kRealSet].ThreesMade = 60;
  });
  ZQMAINMENU::PrepareLeaderBoards(p);
  const LeaderBoardsState& b = p.leaderBoards;
  ASSERT_EQ(p.league.AllPlayersCount, 10);
  EXPECT_EQ(b.QualifiesGames[1][1], 1);
  EXPECT_EQ(b.QualifiesGames[2][1], 0);
  EXPECT_EQ(b.QualifiesMinutes[3][1], 0);
  EXPECT_EQ(b.QualifiesMinutes[4][1], 1);
  EXPECT_DOUBLE_EQ(b.FullGamesPlayed[1][1], 3000 / 48.0);
  for (int flag : {b.QualifiesGames[5][2], b.QualifiesFieldGoals[5][2], b.QualifiesFreeThrows[5][2],
                   b.QualifiesThrees[5][2]})
    EXPECT_EQ(flag, 1);
  for (int flag : {b.QualifiesGames[6][2], b.QualifiesFieldGoals[6][2], b.QualifiesFreeThrows[6][2],
                   b.QualifiesThrees[6][2]})
    EXPECT_EQ(flag, 0);
  EXPECT_EQ(b.QualifiesFieldGoals[7][1], 1);
  EXPECT_EQ(b.QualifiesFieldGoals[8][1], 0);
  EXPECT_EQ(b.QualifiesGames[7][1], 1);    // 9 games of 30: more than 0.3 of them
  EXPECT_EQ(b.QualifiesThrees[9][1], 1);   // 2077 reads 2009's 80 games
  EXPECT_EQ(b.QualifiesThrees[10][1], 1);  // 1935 reads 1946's 60 games
}

TEST_F(LeaderBoardsLoadTest, ARecordPastThe16BitRangeKeepsItsNumber) {
  Write(40000, 1);
  ZQMAINMENU::PrepareLeaderBoards(p);
  ASSERT_EQ(p.league.AllPlayersCount, 1);
  EXPECT_EQ(p.leaderBoards.LeaderRecordNumber[1], 40000);
}

TEST_F(LeaderBoardsLoadTest, AGameOfNoLengthGivesNoFullGames) {
  p.league.LeagueRules.MinutesPerPeriod = 0;
  Write(1, 1, [](PlayerRecord& r) {
    r.Stats[kRealSet].Games = 10;
    r.Stats[kRealSet].Minutes = 300;
  });
  ZQMAINMENU::PrepareLeaderBoards(p);
  EXPECT_EQ(p.leaderBoards.FullGamesPlayed[1][1], 9999.0);
}

}  // namespace
