// The "Leader Boards" command's load: which players are loaded, their labels and their qualification.
#include <gtest/gtest.h>

#include "reports/leaders/leaders_fixture.h"
#include "storage/era_lookup.h"

namespace {

using leaders_fixture::LeadersTest;
using leaders_fixture::Line;

class LeaderBoardsPlayersTest : public LeadersTest {};

TEST_F(LeaderBoardsPlayersTest, LoadsLeagueTeamsAndFreeAgentsWithPlausibleLinesInFileOrder) {
  PlayerRecord gone = Player(1, "Gone", 1, {});
  gone.TeamNumber = 0;
  PlayerRecord released = Player(1, "Released", 1, {});
  released.TeamNumber = 800;
  const LeaderBoardsState& t = Load({Player(1, "Aldous", 1, {.games = 10}), gone, released,
                                     Player(2, "Busy", 1, {.games = 250}), Player(2, "Minus", 1, {.fgm = -5}),
                                     Player(999, "Freeman", 1, {.games = 3}), Player(3, "Carlsson", 1, {})});
  ASSERT_EQ(p.league.AllPlayersCount, 3);
  EXPECT_EQ(t.LeaderRecordNumber[1], 1);
  EXPECT_EQ(t.LeaderRecordNumber[2], 6);
  EXPECT_EQ(t.LeaderRecordNumber[3], 7);
  EXPECT_EQ(t.LeaderNameText[1], "Aldous       " + abbreviation(1));
  EXPECT_EQ(t.LeaderNameText[2], "Freeman      FA ");
  ZQMAINMENU::EndLeaderBoards(p);
  EXPECT_EQ(p.league.AllPlayersCount, 0);
  EXPECT_EQ(p.leaderBoards.LeaderRecordNumber[3], 7);  // the hand-over tables stay
}

TEST_F(LeaderBoardsPlayersTest, QualifiesByGamesMinutesAndShotsOfTheSeason) {
  ASSERT_EQ(ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, 2016).GamesPerTeam, 82);
  ASSERT_EQ(ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, 2009).GamesPerTeam, 82);
  SetRecord(2, 6, 4);
  const LeaderBoardsState& t =
      Load({Player(1, "Enough", 1, {.games = 58, .minutes = 300}), Player(1, "Short", 1, {.games = 57}),
            Player(1, "Tired", 1, {.games = 20, .minutes = 300}),
            Player(1, "Fresh", 1, {.games = 20, .minutes = 301}),
            Player(2, "Replay", 2, {.games = 7, .fgm = 37, .tpm = 10, .ftm = 16}),
            Player(2, "Shy", 2, {.games = 7, .fgm = 36, .tpm = 9, .ftm = 15}),
            Player(3, "Future", 1, {.games = 58}, 2077)});
  EXPECT_EQ(t.QualifiesGames[1][1], 1);  // 0.7 x 82 = 57.4
  EXPECT_EQ(t.QualifiesGames[2][1], 0);
  EXPECT_EQ(t.QualifiesMinutes[3][1], 0);  // 300 / 20.000001 is just below 15
  EXPECT_EQ(t.QualifiesMinutes[4][1], 1);
  EXPECT_EQ(t.QualifiesGames[5][2], 1);  // 10 games played by the team
  EXPECT_EQ(t.QualifiesFieldGoals[5][2], 1);
  EXPECT_EQ(t.QualifiesFreeThrows[5][2], 1);
  EXPECT_EQ(t.QualifiesThrees[5][2], 1);
  EXPECT_EQ(t.QualifiesFieldGoals[6][2], 0);
  EXPECT_EQ(t.QualifiesFreeThrows[6][2], 0);
  EXPECT_EQ(t.QualifiesThrees[6][2], 0);
  EXPECT_EQ(t.QualifiesGames[7][1], 1);  // a season past the era table reads 2009's
  // No replay games: every replay flag 0 and no full games.
  EXPECT_EQ(t.QualifiesGames[1][2], 0);
  EXPECT_EQ(t.QualifiesMinutes[1][2], 0);
  EXPECT_EQ(t.FullGamesPlayed[1][2], 9999.0);
  EXPECT_DOUBLE_EQ(t.FullGamesPlayed[1][1], 300.0 / 48);
}

TEST_F(LeaderBoardsPlayersTest, ACollegeTeamNeedsThreeTenthsOfTheSeasonAndHalfTheShots) {
  TeamRecord college = TeamInFile(3);
  college.TeamType.set("C");
  PutTeam(3, college);
  ASSERT_EQ(ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, 2016).GamesPerTeam, 82);
  // 0.3 x 82 = 24.6 games and 0.5 x 3.66 x 82 = 150.06 field goals made.
  const LeaderBoardsState& t = Load(
      {Player(3, "Makes", 1, {.games = 25, .fgm = 151}), Player(3, "Misses", 1, {.games = 24, .fgm = 150})});
  EXPECT_EQ(t.QualifiesGames[1][1], 1);
  EXPECT_EQ(t.QualifiesFieldGoals[1][1], 1);
  EXPECT_EQ(t.QualifiesGames[2][1], 0);
  EXPECT_EQ(t.QualifiesFieldGoals[2][1], 0);
}

}  // namespace
