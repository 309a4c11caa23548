#include "league/draft/draft_picks.h"

#include <gtest/gtest.h>

#include "base/rollback_journal.h"
#include "draft_league.h"
#include "league/draft/placement.h"
#include "storage/draft_files.h"
#include "storage/league_journal.h"

namespace {

using ZQDRAFTFORM::ContinueCommand;
using ZQDRAFTFORM::DraftCommand;
using ZQDRAFTFORM::PickRun;
using ZQDRAFTFORM::PutPlayerOnTeam;
using ZQDRAFTFORM::RosterSpotFree;

class DraftPicksTest : public draft_league::DraftLeagueTest {
 protected:
  // Round-by-round over `rounds` rounds, team t holding pick t of each round, general managers as given.
  void roundByRound(int rounds, std::initializer_list<int> computerTeams) {
    settings().DraftMode = 2;
    settings().Rounds = static_cast<std::uint8_t>(rounds);
    for (int r = 1; r <= rounds; ++r)
      for (int t = 1; t <= fixture_league::kTeams; ++t) round(r).PickTeams[t] = static_cast<std::int16_t>(t);
    for (int t : computerTeams) settings().GeneralManagers(t, 0) = 1;
  }
  int rosterCount(int team) const {
    const TeamRecord t = filedTeam(team);
    int n = 0;
    for (int place = 1; place <= 30; ++place) n += t.Roster[place] != 0;
    return n;
  }
};

TEST_F(DraftPicksTest, PlayerTakesTheLowestFreeSpotAndIsFiledWithHisTeam) {
  const int agent = addFreeAgent(1, 1);
  loadPool();
  keepPlaces(1, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13});  // spots 5 and 12 empty
  PlayerRecord& pooled = p.league.AllPlayers[static_cast<std::size_t>(agent)];
  pooled.Rotation(1, 1) = 3;
  pooled.DepthRank[2] = 6;
  pooled.SpecialLineups[4] = 2;
  room.SelectedPlayer = agent;
  p.draft.DraftPickTeam = 1;
  ASSERT_TRUE(PutPlayerOnTeam(p, room));
  EXPECT_EQ(+filedTeam(1).Roster[5], agent);
  EXPECT_EQ(+filedTeam(1).Roster[12], 0);
  const PlayerRecord filed = filedPlayer(agent);
  EXPECT_EQ(+filed.TeamNumber, 1);
  EXPECT_EQ(filed.Rotation(1, 1), 0);
  EXPECT_EQ(filed.DepthRank[2], 0);
  EXPECT_EQ(filed.SpecialLineups[4], 0);
}

TEST_F(DraftPicksTest, APlayerOfAnotherTeamIsNotFiledOnASecondRoster) {
  loadPool();
  keepPlaces(1, {1, 2, 3});
  const int rostered = fixture_league::PlayerId(2, 1);
  room.SelectedPlayer = rostered;
  p.draft.DraftPickTeam = 1;
  EXPECT_FALSE(PutPlayerOnTeam(p, room));
  EXPECT_EQ(messages(), std::vector<std::string>{"No Player Selected!"});
  EXPECT_EQ(+filedPlayer(rostered).TeamNumber, 2);
  EXPECT_EQ(+filedTeam(1).Roster[4], 0);
  EXPECT_EQ(+filedTeam(2).Roster[1], rostered);
}

TEST_F(DraftPicksTest, PlacementStoppedAfterTheTeamWriteIsPutBackWhole) {
  const int agent = addFreeAgent(1, 1);
  loadPool();
  keepPlaces(1, {1, 2, 3});
  const TeamRecord before = filedTeam(1);
  room.SelectedPlayer = agent;
  p.draft.DraftPickTeam = 1;
  p.journal.StopAfterWrites = 1;
  EXPECT_THROW(PutPlayerOnTeam(p, room), base::JournalStopped);
  p.journal.StopAfterWrites = 0;
  ASSERT_TRUE(storage::RecoverLeagueJournal(p.folders.LeagueFolder, p.folders.DataRoot));
  EXPECT_EQ(+filedTeam(1).Roster[4], +before.Roster[4]);
  EXPECT_EQ(+filedPlayer(agent).TeamNumber, kFreeAgentTeam);
}

TEST_F(DraftPicksTest, ReleasedOrFreePlayersWithoutGamesLeaveTheirSpot) {
  const int agent = addFreeAgent(1, 1);
  loadPool();
  p.league.AllPlayers[1].TeamNumber = 1001;  // released by team 1, no replay games
  EXPECT_TRUE(RosterSpotFree(p, 1, 1));
  p.league.AllPlayers[1].Stats[kReplaySet].Games = 3;
  EXPECT_FALSE(RosterSpotFree(p, 1, 1));
  p.league.AllPlayers[2].TeamNumber = 0;
  EXPECT_TRUE(RosterSpotFree(p, 1, 2));
  p.league.Teams[1].Roster[3] = static_cast<std::int16_t>(agent + 500);  // outside the pool
  EXPECT_FALSE(RosterSpotFree(p, 1, 3));
}

TEST_F(DraftPicksTest, AFullTeamIsToldAndTakesNoPlayer) {
  const int agent = addFreeAgent(1, 1);
  loadPool();
  for (int place = 1; place <= 30; ++place)
    p.league.Teams[1].Roster[place] = static_cast<std::int16_t>(place);
  ZQLOAD::SaveAllTeams(p);
  const TeamRecord before = filedTeam(1);
  room.SelectedPlayer = agent;
  p.draft.DraftPickTeam = 1;
  EXPECT_FALSE(PutPlayerOnTeam(p, room));
  EXPECT_EQ(messages(), std::vector<std::string>{"This team is full!"});
  EXPECT_EQ(+filedPlayer(agent).TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+filedTeam(1).Roster[30], before.Roster[30]);
  // The manual draft logs the pick all the same; the player stays in the pool.
  settings().DraftMode = 1;
  room.SelectedPlayer = agent;
  DraftCommand(p, room);
  EXPECT_EQ(+p.sideFiles.DraftPicksLog[1].Teams[1], 1);
  EXPECT_EQ(+p.sideFiles.DraftPicksLog[1].Players[1], agent);
  EXPECT_EQ(+filedPlayer(agent).TeamNumber, kFreeAgentTeam);
}

TEST_F(DraftPicksTest, ManualDraftLogsItsPickAndSavesTheDraftFiles) {
  const int agent = addFreeAgent(1, 1);
  loadPool();
  settings().DraftMode = 1;
  p.sideFiles.DraftPicksLog[1].Teams[1] = 4;
  p.sideFiles.DraftPicksLog[1].Players[1] = 9;
  p.draft.DraftPickTeam = 2;
  room.SelectedPlayer = agent;
  EXPECT_TRUE(DraftCommand(p, room).ran);
  EXPECT_EQ(room.SelectedPlayer, 0);
  ZQLOAD::LoadDraftFiles(p);
  EXPECT_EQ(+p.sideFiles.DraftPicksLog[1].Teams[2], 2);
  EXPECT_EQ(+p.sideFiles.DraftPicksLog[1].Players[2], agent);
  EXPECT_EQ(+filedPlayer(agent).TeamNumber, 2);
}

TEST_F(DraftPicksTest, NoRoundsMeansTheDraftIsComplete) {
  loadPool();
  roundByRound(0, {});
  room.DraftPick = 7;
  ContinueCommand(p, room);
  EXPECT_EQ(room.DraftRound, 1);
  EXPECT_EQ(room.DraftPick, 7);
  EXPECT_EQ(messages(), std::vector<std::string>{"Round-By-Round Draft Is Complete!"});
  EXPECT_EQ(+p.draft.DraftPickTeam, 0);
}

TEST_F(DraftPicksTest, ComputerManagersFillEveryPickInOrder) {
  for (int k = 1; k <= 10; ++k) addFreeAgent(k, (k - 1) % 5 + 1);
  loadPool();
  for (int t = 1; t <= fixture_league::kTeams; ++t) keepPlaces(t, {});
  roundByRound(2, {1, 2, 3, 4});
  ContinueCommand(p, room);
  EXPECT_EQ(messages(), std::vector<std::string>{"Round-By-Round Draft Is Complete!"});
  EXPECT_EQ(room.DraftRound, 3);
  EXPECT_EQ(room.DraftPick, 721);
  for (int t = 1; t <= fixture_league::kTeams; ++t) EXPECT_EQ(rosterCount(t), 2) << t;
  ZQLOAD::LoadDraftFiles(p);
  for (int r = 1; r <= 2; ++r)
    for (int t = 1; t <= fixture_league::kTeams; ++t) {
      const int id = round(r).PickPlayers[t];
      EXPECT_EQ(+filedPlayer(id).TeamNumber, t);
    }
}

TEST_F(DraftPicksTest, AFullTeamsPickIsBookedAndThePlayerStaysInThePool) {
  const int agent = addFreeAgent(1, 1);
  loadPool();
  for (int place = 1; place <= 30; ++place)
    p.league.Teams[1].Roster[place] = static_cast<std::int16_t>(place);
  ZQLOAD::SaveAllTeams(p);
  roundByRound(1, {1});
  round(1).PickTeams[2] = round(1).PickTeams[3] = round(1).PickTeams[4] = 0;
  ContinueCommand(p, room);
  EXPECT_EQ(messages(),
            (std::vector<std::string>{"This team is full!", "Round-By-Round Draft Is Complete!"}));
  ZQLOAD::LoadDraftFiles(p);
  EXPECT_EQ(+round(1).PickTeams[1], 1);
  EXPECT_EQ(+round(1).PickPlayers[1], agent);
  EXPECT_EQ(+filedPlayer(agent).TeamNumber, kFreeAgentTeam);
}

TEST_F(DraftPicksTest, RunStopsAtAHumanPickWhichDraftMakes) {
  const int first = addFreeAgent(1, 1);
  const int second = addFreeAgent(2, 2);
  const int third = addFreeAgent(3, 3);
  loadPool();
  roundByRound(1, {});
  round(1).PickTeams[3] = round(1).PickTeams[4] = 0;
  // Before any search "&Draft" places the player, then says the pick is not set; nothing is booked.
  p.draft.DraftPickTeam = 3;
  room.SelectedPlayer = third;
  EXPECT_FALSE(DraftCommand(p, room).ran);
  EXPECT_EQ(messages().back(),
            "You must specify the number of rounds and drafting order for a round by round draft.");
  EXPECT_EQ(+filedPlayer(third).TeamNumber, 3);
  EXPECT_EQ(room.SelectedPlayer, third);
  for (int t = 1; t <= fixture_league::kTeams; ++t) EXPECT_EQ(+round(1).PickPlayers[t], 0) << t;
  EXPECT_EQ(+p.sideFiles.DraftPicksLog.at(1).Teams[1], 0);

  const PickRun run = ContinueCommand(p, room);
  EXPECT_EQ(run.clockTeam, 1);
  EXPECT_EQ(run.draftEnabled, true);
  EXPECT_EQ(run.pickLabel, "Round:1");
  EXPECT_EQ(room.SelectedPlayer, 0);
  DraftCommand(p, room);
  EXPECT_EQ(messages().back(), "You must specify a player!");
  room.SelectedPlayer = first;
  const PickRun next = DraftCommand(p, room);
  EXPECT_EQ(next.clockTeam, 2);
  EXPECT_EQ(room.DraftRound, 1);
  EXPECT_EQ(room.DraftPick, 2);
  room.SelectedPlayer = second;
  DraftCommand(p, room);
  EXPECT_EQ(messages().back(), "Round-By-Round Draft Is Complete!");
  ZQLOAD::LoadDraftFiles(p);
  EXPECT_EQ(+round(1).PickPlayers[1], first);
  EXPECT_EQ(+round(1).PickPlayers[2], second);
  EXPECT_EQ(+filedPlayer(second).TeamNumber, 2);
}

TEST_F(DraftPicksTest, SearchPassesTeamsOutsideTheLeagueAndRoundsPastFifteen) {
  loadPool();
  roundByRound(1, {});
  settings().Rounds = 20;
  for (int t = 1; t <= fixture_league::kTeams; ++t) round(1).PickTeams[t] = 0;
  round(1).PickTeams[1] = 800;
  round(15).PickTeams[7] = 3;
  const PickRun run = ContinueCommand(p, room);
  EXPECT_EQ(run.clockTeam, 3);
  EXPECT_EQ(room.DraftRound, 15);
  EXPECT_EQ(room.DraftPick, 7);
}

TEST_F(DraftPicksTest, OtherManagerByteStopsSilentlyAndAnEmptyChoiceSaysDepleted) {
  loadPool();
  roundByRound(1, {});
  settings().GeneralManagers(1, 0) = 2;
  const PickRun run = ContinueCommand(p, room);
  EXPECT_EQ(run.clockTeam, 1);
  EXPECT_EQ(run.draftEnabled, false);
  EXPECT_TRUE(messages().empty());
  settings().GeneralManagers(1, 0) = 1;
  ContinueCommand(p, room);
  EXPECT_EQ(messages(), std::vector<std::string>{"Round-By-Round Draft Is Complete (Free agents depleted)."});
  EXPECT_EQ(+round(1).PickTeams[1], 1);
}

}  // namespace
