#include "league/draft/draft_order.h"

#include <gtest/gtest.h>

#include <set>

#include "draft_league.h"
#include "league/draft/placement.h"
#include "storage/draft_files.h"
#include "support/draws.h"

namespace {

using ZQDRAFTORDER::Activate;
using ZQDRAFTORDER::ClearDraftGrid;
using ZQDRAFTORDER::ClickCell;
using ZQDRAFTORDER::DraftOrder;
using ZQDRAFTORDER::GridTexts;
using ZQDRAFTORDER::RandomDraftOrder;

class DraftOrderTest : public draft_league::DraftLeagueTest {
 protected:
  // `n` teams in use: the fixture's four and copies of team 1 up to n.
  void teams(int n) {
    for (int t = fixture_league::kTeams + 1; t <= n; ++t) {
      TeamRecord team = fixture_league::MakeTeam(1);
      team.City = "Town " + std::to_string(t);
      for (int place = 1; place <= 30; ++place) team.Roster[place] = 0;
      p.league.Teams[static_cast<std::size_t>(t)] = team;
    }
    ZQLOAD::SaveAllTeams(p);
  }
  DraftOrder order;
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
};

TEST_F(DraftOrderTest, RoundOneFillsEveryRoundMirroredUnderLoop) {
  teams(8);
  Activate(p, order);
  ASSERT_EQ(order.OrderTeams.size(), 8u);
  settings().Rounds = 4;
  settings().DraftStyle = 1;
  order.EnteringTeam = 5;
  prompts().yesNo = {true};
  ClickCell(p, order, 3, 1);
  EXPECT_EQ(+round(1).PickTeams[3], 5);
  EXPECT_EQ(+round(2).PickTeams[6], 5);
  EXPECT_EQ(+round(3).PickTeams[3], 5);
  EXPECT_EQ(+round(4).PickTeams[6], 5);
  settings().DraftStyle = 2;
  order.EnteringTeam = 6;
  prompts().yesNo = {true};
  ClickCell(p, order, 4, 1);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(+round(r).PickTeams[4], 6) << r;
  EXPECT_EQ(GridTexts(p, order)[6][2], "Town 5");
  EXPECT_EQ(GridTexts(p, order)[0][1], "Round 1");
  EXPECT_EQ(GridTexts(p, order)[8][0], "Pick 8");
}

TEST_F(DraftOrderTest, OpenPickNeedsATeamAndHeadingsDoNothing) {
  Activate(p, order);
  settings().Rounds = 2;
  ClickCell(p, order, 0, 1);
  ClickCell(p, order, 1, 0);
  EXPECT_TRUE(prompts().shown.empty());
  ClickCell(p, order, 2, 2);
  EXPECT_EQ(messages(), std::vector<std::string>{"You must select a team to enter."});
}

TEST_F(DraftOrderTest, RandomOrderUsesEveryTeamOncePerRoundInEveryRound) {
  Activate(p, order);
  settings().Rounds = 1;
  settings().DraftStyle = 1;
  prompts().yesNo = {true};
  // Team order by name: Atlanta 1, Boston 2, Chicago 3, Denver 4. Draws 3, 3 (used again), 1, 4, 2.
  testing_draws::Script(p, {{3, 4}, {3, 4}, {1, 4}, {4, 4}, {2, 4}});
  RandomDraftOrder(p, order);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  const int expected[] = {3, 1, 4, 2};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(+round(1).PickTeams[i], expected[i - 1]);
    EXPECT_EQ(+round(15).PickTeams[i], expected[i - 1]);
    EXPECT_EQ(+round(2).PickTeams[5 - i], expected[i - 1]);
  }
  EXPECT_EQ(order.EnteringTeam, 2);
  round(1).PickPlayers[2] = 7;
  RandomDraftOrder(p, order);
  EXPECT_EQ(messages().back(), "The draft has already begun!");
}

TEST_F(DraftOrderTest, ClearingKeepsMadePicks) {
  Activate(p, order);
  settings().Rounds = 2;
  for (int i = 1; i <= 4; ++i) round(1).PickTeams[i] = round(2).PickTeams[i] = static_cast<std::int16_t>(i);
  round(2).PickPlayers[3] = 9;
  prompts().yesNo = {true};
  ClearDraftGrid(p, order);
  EXPECT_EQ(+round(1).PickTeams[1], 0);
  EXPECT_EQ(+round(2).PickTeams[3], 3);
  EXPECT_EQ(+round(2).PickTeams[4], 0);
}

TEST_F(DraftOrderTest, TakingBackAPickWritesThePoolsPlayerAsAFreeAgentAndSavesHisTeam) {
  const int agent = addFreeAgent(1, 1);
  loadPool();
  Activate(p, order);
  settings().Rounds = 1;
  round(1).PickTeams[1] = 2;
  room.SelectedPlayer = agent;
  p.draft.DraftPickTeam = 2;
  ASSERT_TRUE(ZQDRAFTFORM::PutPlayerOnTeam(p, room));
  round(1).PickPlayers[1] = static_cast<std::int16_t>(agent);
  EXPECT_EQ(GridTexts(p, order)[1][1], "BOS - " + filedPlayer(agent).ShortName.rtrimmed() + "(PG) ");
  PlayerRecord& pooled = p.league.AllPlayers[static_cast<std::size_t>(agent)];
  pooled.Salary = 777;  // held in the pool only
  prompts().yesNo = {true};
  ClickCell(p, order, 1, 1);
  EXPECT_EQ(prompts().shown.back().title, filedPlayer(agent).ShortName.rtrimmed() + " was selected here!");
  EXPECT_EQ(+filedPlayer(agent).TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+filedPlayer(agent).Salary, 777);
  for (int spot = 1; spot <= 30; ++spot) EXPECT_NE(+filedTeam(2).Roster[spot], agent);
  EXPECT_EQ(+p.teamSlots.SlotTeam[TeamSlot{1}], 2);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 2);
  EXPECT_EQ(+round(1).PickPlayers[1], 0);
  EXPECT_EQ(+round(1).PickTeams[1], 2);
  EXPECT_EQ(+pooled.TeamNumber, kFreeAgentTeam);

  // The pick made again with the player's record filed as `filed`, then taken back.
  const auto takeBackFiled = [&](const PlayerRecord& filed) {
    base::RecordFile(path(kPlayerFileName), kPlayerRecordLength).writeRecord(agent, filed);
    round(1).PickPlayers[1] = static_cast<std::int16_t>(agent);
    prompts().yesNo = {true};
    ClickCell(p, order, 1, 1);
  };
  // A pick whose player was since deleted (team 0 in the pool and the file) makes him a free agent again.
  pooled.TeamNumber = 0;
  takeBackFiled(pooled);
  EXPECT_EQ(+filedPlayer(agent).TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 0);
  EXPECT_EQ(+p.teamSlots.SlotTeam[TeamSlot{1}], 0);
  EXPECT_EQ(+round(1).PickPlayers[1], 0);

  // Without the pool loaded the league-wide table's entry is another player's: the filed record is the
  // one written back.
  p.draft.DraftPoolLoaded = false;
  PlayerRecord other = filedPlayer(1);
  pooled = other;
  PlayerRecord onTeam = filedPlayer(agent);
  onTeam.TeamNumber = 2;
  takeBackFiled(onTeam);
  EXPECT_EQ(+filedPlayer(agent).PlayerId, agent);
  EXPECT_EQ(filedPlayer(agent).FirstName.str(), onTeam.FirstName.str());
  EXPECT_EQ(+filedPlayer(agent).TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+filedPlayer(1).TeamNumber, +other.TeamNumber);
}

}  // namespace
