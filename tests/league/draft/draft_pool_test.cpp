#include "league/draft/draft_pool.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "draft_league.h"
#include "league/draft/pool_corrections.h"
#include "program/team_slot.h"
#include "teams/team_loader.h"

namespace {

using ZQDRAFTFORM::AgeFactor;
using ZQDRAFTFORM::AgentAverages;
using ZQDRAFTFORM::DraftValue;
using ZQDRAFTFORM::InPool;
using DraftPoolTest = draft_league::DraftLeagueTest;

TEST(DraftValueAge, FactorEntersSquared) {
  const struct {
    int age;
    double squared;
  } cases[] = {{19, 1.1927}, {22, 1.0930}, {26, 1.0}, {30, 0.9344}, {35, 0.8756}, {15, 1.0}, {0, 1.0}};
  for (const auto& c : cases) EXPECT_NEAR(AgeFactor(c.age) * AgeFactor(c.age), c.squared, 5e-5) << c.age;
}

TEST_F(DraftPoolTest, PoolHoldsEveryRecordByItsNumberAndValuesFreeAgentsOnly) {
  const int agent = addFreeAgent(1, 1);
  loadPool();
  EXPECT_TRUE(p.draft.DraftPoolLoaded);
  ASSERT_EQ(p.league.AllPlayersCount, fixturePlayers + 1);
  EXPECT_EQ(p.league.AllPlayers[static_cast<std::size_t>(agent)].FirstName.trimmed(),
            "Free" + std::to_string(agent));
  EXPECT_GT(room.DraftValues[static_cast<std::size_t>(agent)], 0.0);
  for (int i = 1; i <= fixturePlayers; ++i)
    EXPECT_EQ(room.DraftValues[static_cast<std::size_t>(i)], 0.0) << i;
  EXPECT_EQ(room.CurrentPosition, 1);
}

TEST_F(DraftPoolTest, FileOneByteShortOfWholeRecordsCountsThemAll) {
  const std::string file = path(kPlayerFileName);
  std::filesystem::resize_file(file, 10 * kPlayerRecordLength - 1);
  loadPool();
  EXPECT_EQ(p.league.AllPlayersCount, 10);
  std::filesystem::resize_file(file, 10 * kPlayerRecordLength);
  loadPool();
  EXPECT_EQ(p.league.AllPlayersCount, 10);
}

TEST_F(DraftPoolTest, RecordsPastThePlayerLimitStayOutOfThePool) {
  constexpr int past = kMaxPlayerRecord + 1;
  PlayerRecord agent = filedPlayer(1);
  agent.TeamNumber = kFreeAgentTeam;
  agent.PlayerId = static_cast<std::int16_t>(past);
  base::RecordFile(path(kPlayerFileName), kPlayerRecordLength).writeRecord(past, agent);
  loadPool();
  EXPECT_EQ(p.league.AllPlayersCount, kMaxPlayerRecord);
  // Drafted onto a roster, such a record would be taken off it again by the next team load.
  p.league.Teams[1].Roster[30] = static_cast<std::int16_t>(past);
  ZQLOAD::SaveAllTeams(p);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, 1);
  EXPECT_EQ(p.league.Teams[1].Roster[30], 0);
}

TEST_F(DraftPoolTest, ValueOfAnIdlePlayerAndTheYearsOutsideThePool) {
  PlayerRecord player{};
  player.TeamNumber = kFreeAgentTeam;
  player.BaseYear = 2016;
  player.Stats[kRealSet].Assists = 40;  // 1.25 x 40 = 50 points, under 48 minutes undivided
  player.Age = 26;
  // 0 games and 0 minutes: playing time 0.3 and season share 0.2.
  EXPECT_NEAR(DraftValue(p, player), 50 * 0.3 * 0.2, 1e-9);
  // A season of fewer than 12 games (none filled in) gives a negative share, raised to 0.2 as well.
  p.era.EraPro(2016).GamesPerTeam = 0;
  EXPECT_NEAR(DraftValue(p, player), 50 * 0.3 * 0.2, 1e-9);
  p.era.EraPro(2016).GamesPerTeam = 10;
  player.Stats[kRealSet].Games = 5;
  EXPECT_NEAR(DraftValue(p, player), 50 * 0.3 * 0.2, 1e-9);
  player.BaseYear = 1849;
  EXPECT_FALSE(InPool(player));
  player.BaseYear = 2051;
  EXPECT_FALSE(InPool(player));
  player.BaseYear = 2050;
  EXPECT_TRUE(InPool(player));
}

TEST_F(DraftPoolTest, AveragesArePer48MinutesAndZeroWithoutMinutes) {
  PlayerRecord player{};
  StatLine& s = player.Stats[kRealSet];
  s.Games = 10, s.Minutes = 480, s.Rebounds = 50, s.FieldGoalsAttempted = 4, s.FieldGoalsMade = 2;
  const ZQFORMULAS::PlayerRates rates = AgentAverages(player, kRealSet);
  EXPECT_DOUBLE_EQ(rates.ReboundsPer48, 5.0);
  EXPECT_DOUBLE_EQ(rates.MinutesPerGame, 48.0);
  s.Minutes = 0;
  const ZQFORMULAS::PlayerRates idle = AgentAverages(player, kRealSet);
  EXPECT_DOUBLE_EQ(idle.ReboundsPer48, 0.0);
  EXPECT_DOUBLE_EQ(idle.FieldGoalPct, 0.5);
}

}  // namespace

namespace {

TEST(DraftPoolCorrections, KeysMatchTrimmedNamesAndRowsKeepTheirConditions) {
  ZQDRAFTFORM::PoolCorrectionKeys keys;
  keys.fullName[6] = "Sam Board";
  keys.firstName = "Jon";
  keys.newFirstName = "John";
  keys.newCollege = "State";
  keys.firstAndLast[10] = {"Ada", "Zero"};
  PlayerRecord board{};
  board.FirstName = " Sam";
  board.LastName = "Board ";
  board.BaseYear = 2018;
  board.Stats[kRealSet].Games = 50;
  ZQDRAFTFORM::ApplyPoolCorrections(board, keys);
  EXPECT_EQ(board.DefReboundRating, 12);                  // row 6 with 50 games ends at 12
  EXPECT_EQ(board.FirstName.str().substr(0, 4), " Sam");  // the stored names stay
  board.DefReboundRating = 0;
  board.BaseYear = 2017;
  ZQDRAFTFORM::ApplyPoolCorrections(board, keys);
  EXPECT_EQ(board.DefReboundRating, 0);  // another base year changes nothing
  PlayerRecord jon{};
  jon.FirstName = "Jon";
  ZQDRAFTFORM::ApplyPoolCorrections(jon, keys);
  EXPECT_EQ(jon.FirstName.trimmed(), "John");
  EXPECT_EQ(jon.College.trimmed(), "State");
  // The rows after the first-name row read the first name it gave.
  keys.firstAndLast[11] = {"John", "Smith"};
  PlayerRecord smith{};
  smith.FirstName = "Jon";
  smith.LastName = "Smith";
  ZQDRAFTFORM::ApplyPoolCorrections(smith, keys);
  EXPECT_EQ(smith.OffenseRating, 52);
  PlayerRecord ada{};
  ada.FirstName = "Ada";
  ada.LastName = "Zero";
  ada.BaseYear = 1990;
  ZQDRAFTFORM::ApplyPoolCorrections(ada, keys);
  EXPECT_EQ(ada.OffenseRating, 45);
  ada.OffenseRating = 7;
  ZQDRAFTFORM::ApplyPoolCorrections(ada, keys);
  EXPECT_EQ(ada.OffenseRating, 7);
  // The built-in keys are empty: a nameless player is not corrected.
  PlayerRecord nameless{};
  ZQDRAFTFORM::ApplyPoolCorrections(nameless, ZQDRAFTFORM::BuiltInPoolCorrections());
  EXPECT_EQ(nameless.OffenseRating, 0);
}

}  // namespace
