#include "league/fiction/create_players.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/fiction/fictional_player.h"
#include "program/league_limits.h"
#include "storage/fiction_name_lists.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"
#include "teams/team_loader.h"

namespace {

using namespace ZqFictionTools;

class FictionLeagueTest : public fixture_league::FixtureLeagueTest {
 protected:
  FictionLeagueTest() {
    // The shipped name lists, read as the settings load reads them.
    LoadFictionNameLists(p);
    p.fiction.FictionYear = 2016;
    p.fiction.FictionQuality = 3;
    p.fiction.FictionPosition = 1;
  }

  std::string path(const char* name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  std::uint64_t playerFileLength() const { return base::FileLength(path(kPlayerFileName)); }
  PlayerRecord filedPlayer(int id) const {
    PlayerRecord r{};
    base::RecordFile(path(kPlayerFileName), kPlayerRecordLength).readRecord(id, r);
    return r;
  }
  TeamRecord filedTeam(int team) const {
    TeamRecord t{};
    base::RecordFile(path(kTeamFileName), kTeamRecordLength).readRecord(team, t);
    return t;
  }
  // Teams 1..count in use with empty rosters, in the file and in memory.
  void emptyTeams(int count) {
    for (int t = 1; t <= count; ++t) {
      TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
      if (t > fixture_league::kTeams) team = fixture_league::MakeTeam(1);
      team.InUse = 1;
      for (int place = 1; place <= 30; ++place) team.Roster[place] = 0;
    }
    ZQLOAD::SaveAllTeams(p);
  }
  std::vector<std::string> messages() const {
    return static_cast<base::ScriptedPrompts&>(*p.prompts).Messages();
  }
  const int fixturePlayers = fixture_league::kTeams * fixture_league::kPlayersPerTeam;
};

TEST_F(FictionLeagueTest, PlayerIsFiledAtTheEndAndBookedOnTheTeam) {
  emptyTeams(1);
  // The record is reset through the scratch file "Temp1500" of the program folder, left there empty.
  const std::string scratch = base::JoinPath(p.folders.ProgramFolder, "Temp1500");
  std::ofstream(scratch) << "left over";
  GenerateTarget target;
  target.team = 1;
  const GeneratedPlayer made = GenerateFictionalPlayer(p, target);
  ASSERT_EQ(made.outcome, GenerateOutcome::Created);
  ASSERT_TRUE(std::filesystem::is_regular_file(scratch));
  EXPECT_EQ(std::filesystem::file_size(scratch), 0u);
  EXPECT_EQ(made.playerId, fixturePlayers + 1);
  EXPECT_EQ(made.team, 1);
  EXPECT_EQ(made.slot, TeamSlot{1});
  EXPECT_EQ(made.place, 1);
  const PlayerRecord filed = filedPlayer(made.playerId);
  EXPECT_EQ(+filed.PlayerId, made.playerId);
  EXPECT_EQ(+filed.TeamNumber, 1);
  EXPECT_EQ(+filed.BaseYear, 2016);
  EXPECT_EQ(filed.PrimaryPosition, 1);
  EXPECT_EQ(filed.VersionMarker17, 155);
  EXPECT_EQ(filed.VersionMarker19, 33);
  EXPECT_EQ(filed.PlayerType.str(), "P");
  EXPECT_EQ(filed.Sex.str(), "M");
  EXPECT_FALSE(filed.LastName.isBlank());
  EXPECT_EQ(filed.ShortName.trimmed(), filed.LastName.trimmed());
  EXPECT_GE(+filed.Salary, 300);
  EXPECT_GT(+filed.Stats.get(kRealSet).Games, 0);
  EXPECT_EQ(
      std::memcmp(&p.league.AllPlayers.at(static_cast<std::size_t>(made.playerId)), &filed, sizeof filed), 0);
  EXPECT_EQ(p.league.AllPlayersCount, made.playerId);
  EXPECT_EQ(p.dashboard.PlayerFileCount, fixturePlayers);  // the records before this one
  EXPECT_EQ(+filedTeam(1).Roster[1], made.playerId);
  EXPECT_EQ(p.fiction.AssignedPlayerCount, 1);
  EXPECT_EQ(p.fiction.TeamPlayerCount[1], 1);
  EXPECT_GT(p.fiction.TeamPositionMinutes[1][1], 0);
  EXPECT_EQ(+p.league.Teams.at(kFreeAgentTeam).SeasonYear, 2016);

  // The team loader loads him as filed, his uniform number kept.
  ZQLOADTEAM::LoadTeam(p, TeamSlot{3}, 1);
  const PlayerRecord& loaded = p.teamSlots.Player(TeamSlot{3}, 1);
  EXPECT_EQ(+loaded.PlayerId, made.playerId);
  EXPECT_EQ(loaded.UniformNumber.trimmed(), filed.UniformNumber.trimmed());
  EXPECT_EQ(loaded.LastName.trimmed(), filed.LastName.trimmed());
}

// A team whose roster is full never loses a player: the new one becomes a free agent.
TEST_F(FictionLeagueTest, FullRosterSendsThePlayerToFreeAgency) {
  TeamRecord full = filedTeam(2);
  for (int place = 1; place <= 30; ++place)
    full.Roster[place] = static_cast<std::int16_t>(1 + (place - 1) % 13);
  base::RecordFile(path(kTeamFileName), kTeamRecordLength).writeRecord(2, full);
  GenerateTarget target;
  target.team = 2;
  const GeneratedPlayer made = GenerateFictionalPlayer(p, target);
  EXPECT_EQ(made.team, kFreeAgentTeam);
  EXPECT_EQ(+filedPlayer(made.playerId).TeamNumber, kFreeAgentTeam);
  const TeamRecord after = filedTeam(2);
  EXPECT_EQ(std::memcmp(&after, &full, sizeof full), 0);
  EXPECT_EQ(p.fiction.FreeAgentCount, 1);
  EXPECT_EQ(p.fiction.AssignedPlayerCount, 0);

  // The team window's full roster: its places stay as they are.
  const PlayerRecord before = p.teamSlots.Player(TeamSlot{1}, 1);
  target.team = 1;
  target.rosterMode = true;
  target.place = 1;  // holds a player
  const GeneratedPlayer second = GenerateFictionalPlayer(p, target);
  EXPECT_EQ(second.team, kFreeAgentTeam);
  EXPECT_EQ(second.slot, TeamSlot{0});
  EXPECT_EQ(std::memcmp(&p.teamSlots.Player(TeamSlot{1}, 1), &before, sizeof before), 0);
}

TEST_F(FictionLeagueTest, OtherTeamNumbersFileThePlayerUnbooked) {
  GenerateTarget target;
  target.team = 0;
  const GeneratedPlayer made = GenerateFictionalPlayer(p, target);
  EXPECT_EQ(made.outcome, GenerateOutcome::Created);
  EXPECT_EQ(+filedPlayer(made.playerId).TeamNumber, 0);
  EXPECT_EQ(p.fiction.AssignedPlayerCount + p.fiction.FreeAgentCount, 0);
}

// Fewer than 10 last names, or a full player file: the user is told and nothing is made.
TEST_F(FictionLeagueTest, RefusalsMakeNothing) {
  const std::uint64_t length = playerFileLength();
  testsupport::TempFolder program;
  std::string nine;
  for (int i = 1; i <= 9; ++i) nine += "Name" + std::to_string(i) + "\n";
  std::ofstream(program.file("VLT-Fiction-Last.txt")) << nine;
  p.fiction = FictionState{};
  p.folders.ProgramFolder = program.path();
  LoadFictionNameLists(p);
  p.fiction.FictionQuantity = 5;
  p.fiction.FictionRosterLimit = 12;
  CreateFictionalPlayers(p);
  EXPECT_EQ(messages(), std::vector<std::string>{"Missing VLT Fiction Data Files!"});
  const std::uint64_t drawsBefore = p.rng.draws();
  GenerateTarget target;
  target.team = kFreeAgentTeam;
  EXPECT_EQ(GenerateFictionalPlayer(p, target).outcome, GenerateOutcome::MissingNames);
  EXPECT_EQ(p.rng.draws(), drawsBefore);
  EXPECT_EQ(playerFileLength(), length);
  EXPECT_EQ(p.fiction.AssignedPlayerCount + p.fiction.FreeAgentCount, 0);
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "Temp1500")));
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.ProgramFolder, "Temp1500")));

  // A player file of kMaxPlayerRecord records takes no more.
  std::ofstream(program.file("VLT-Fiction-Last.txt"), std::ios::app) << "Tenth\n";
  p.fiction = FictionState{};
  LoadFictionNameLists(p);
  std::filesystem::resize_file(path(kPlayerFileName), std::uint64_t{kMaxPlayerRecord} * kPlayerRecordLength);
  EXPECT_EQ(GenerateFictionalPlayer(p, target).outcome, GenerateOutcome::PlayerFileFull);
  EXPECT_EQ(playerFileLength(), std::uint64_t{kMaxPlayerRecord} * kPlayerRecordLength);
  ASSERT_EQ(messages().size(), 3u);
  EXPECT_NE(messages()[2].find("32000"), std::string::npos);
}

// Four empty teams, a limit of 12, four players of one position: one each, teams 1, 2, 3 and 4 in turn.
TEST_F(FictionLeagueTest, PlayersOfOnePositionSpreadOverTheNeediestTeams) {
  emptyTeams(4);
  p.fiction.FictionQuantity = 4;
  p.fiction.FictionChosenPosition = p.fiction.FictionPosition = 3;
  p.fiction.FictionRosterLimit = 12;
  CreateFictionalPlayers(p);
  for (int t = 1; t <= 4; ++t) {
    const TeamRecord team = filedTeam(t);
    EXPECT_EQ(+team.Roster[1], fixturePlayers + t) << t;
    EXPECT_EQ(+team.Roster[2], 0) << t;
  }
  EXPECT_EQ(messages(),
            std::vector<std::string>{"4 Players Created:\r\rAssigned To Teams: 4\rFree Agents: 0"});
  EXPECT_EQ(static_cast<base::ScriptedPrompts&>(*p.prompts).shown[0].title, "4 Players Created!");
}

TEST_F(FictionLeagueTest, TeamNeedsWeighMinutesByPosition) {
  ComputeTeamNeeds(p);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
  EXPECT_EQ(p.teamSlots.CurrentTeam, 4);
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(p.fiction.TeamPlayerCount[static_cast<std::size_t>(t)], 13);
  // Team 1's expected minutes from its loaded players.
  ZQLOADTEAM::LoadTeam(p, TeamSlot{3}, 1);
  std::array<std::int32_t, 6> expected{};
  for (int place = 1; place <= 13; ++place) {
    const PlayerRecord& r = p.teamSlots.Player(TeamSlot{3}, place);
    const int m = r.Stats.get(kRealSet).Minutes;
    for (auto [position, share] : {std::pair<int, double>{r.PrimaryPosition, 0.75},
                                   {r.SecondaryPosition, 0.2},
                                   {r.SpotPosition, 0.05}}) {
      if (position >= 1 && position <= 5)
        expected[static_cast<std::size_t>(position)] = static_cast<std::int32_t>(
            std::nearbyint(expected[static_cast<std::size_t>(position)] + share * m));
    }
  }
  EXPECT_EQ(p.fiction.TeamPositionMinutes[1], expected);
  EXPECT_EQ(p.fiction.TeamPositionMinutes[5], (std::array<std::int32_t, 6>{}));
}

// A limit of 0 gives no team a player; replacement-value players are made like the others.
TEST_F(FictionLeagueTest, LimitZeroMakesEveryPlayerAFreeAgent) {
  p.fiction.FictionQuantity = 3;
  p.fiction.FictionRosterLimit = 0;
  p.fiction.FictionQuality = 0;
  CreateFictionalPlayers(p);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"3 Players Created:\r\rAssigned To Teams: 0\rFree Agents: 3"});
  for (int id = fixturePlayers + 1; id <= fixturePlayers + 3; ++id) {
    EXPECT_EQ(+filedPlayer(id).TeamNumber, kFreeAgentTeam);
  }
}

// The team window's team: its empty places 4, 9 and 30 in that order, in memory; a fourth player finds
// no empty place and becomes a free agent.
TEST_F(FictionLeagueTest, RosterModeFillsTheEmptyPlacesInOrder) {
  TeamRecord& team = p.league.Teams.at(1);
  for (int place = 1; place <= 30; ++place)
    team.Roster[place] = static_cast<std::int16_t>(1 + (place - 1) % 13);
  for (int place : {4, 9, 30}) team.Roster[place] = 0;
  const TeamRecord filedBefore = filedTeam(1);
  p.teamSlots.SlotIndex = TeamSlot{1};
  p.teamSlots.CurrentTeam = 1;
  p.fiction.FictionQuantity = 4;
  p.fiction.FictionChosenPosition = 0;
  CreateFictionalPlayers(p, TeamSlot{1}, 1);
  EXPECT_EQ(+team.Roster[4], fixturePlayers + 1);
  EXPECT_EQ(+team.Roster[9], fixturePlayers + 2);
  EXPECT_EQ(+team.Roster[30], fixturePlayers + 3);
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 9).PlayerId, fixturePlayers + 2);
  EXPECT_EQ(+filedPlayer(fixturePlayers + 4).TeamNumber, kFreeAgentTeam);
  const TeamRecord filedAfter = filedTeam(1);
  EXPECT_EQ(std::memcmp(&filedAfter, &filedBefore, sizeof filedBefore), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"4 Players Created:\r\rAssigned To Teams: 3 (" +
                                                 team.City.trimmed() + ")\rFree Agents: 1"});
}

TEST_F(FictionLeagueTest, OnePlayerShowsHisCardUnlessANewLeagueIsBuilt) {
  p.fiction.FictionQuantity = 1;
  p.fiction.FictionRosterLimit = 0;
  const CreatedCard card = CreateFictionalPlayers(p);
  EXPECT_TRUE(card.show);
  EXPECT_EQ(p.teamSlots.Player(card.slot, card.place).PlayerId, fixturePlayers + 1);
  p.fiction.NewLeagueBatch = true;
  EXPECT_FALSE(CreateFictionalPlayers(p).show);
  p.fiction.FictionQuantity = 2;
  CreateFictionalPlayers(p);
  EXPECT_TRUE(messages().empty());
}

// 500 players of mixed positions into a league of 30 teams: every roster within the limit, the rest
// free agents, every player loadable with his values in range.
TEST_F(FictionLeagueTest, ALeagueOfThirtyTeams) {
  emptyTeams(30);
  p.fiction.FictionQuantity = 500;
  p.fiction.FictionRosterLimit = 13;
  p.fiction.FictionQuality = 2;
  CreateFictionalPlayers(p);
  EXPECT_EQ(p.fiction.AssignedPlayerCount, 390);
  EXPECT_EQ(p.fiction.FreeAgentCount, 110);
  int loaded = 0;
  int rated = 0;
  for (int t = 1; t <= 30; ++t) {
    ZQLOADTEAM::LoadTeam(p, TeamSlot{3}, t);
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& r = p.teamSlots.Player(TeamSlot{3}, place);
      if (place > 13) {
        EXPECT_EQ(p.league.Teams.at(static_cast<std::size_t>(t)).Roster[place], 0);
        continue;
      }
      ++loaded;
      EXPECT_EQ(+r.TeamNumber, t);
      EXPECT_GE(r.PrimaryPosition, 1);
      EXPECT_LE(r.PrimaryPosition, 5);
      EXPECT_LE(r.OffenseRating, 100);
      EXPECT_GE(r.Age, 18);
      EXPECT_GE(+r.Salary, 300);
      const StatLine s = r.Stats.get(kRealSet);
      EXPECT_LE(+s.Games, 82);
      EXPECT_LE(+s.FieldGoalsMade, +s.FieldGoalsAttempted);
      // Rated by every default routine: each rating of the 0..10 scale within it (passing and
      // rebounding have no upper limit: a player far above the era's rate gets more than 10).
      for (const std::uint8_t rating :
           {r.InsideRating, r.OutsideRating, r.FastbreakRating, r.DriveRating, r.ThreeRating, r.DunkRating,
            r.ForceTurnoverRating, r.SportsmanshipRating, r.DurabilityRating}) {
        EXPECT_LE(rating, 10) << t << "/" << place;
      }
      rated += r.OffenseRating > 0 && r.PassingRating > 0 && r.DefReboundRating > 0 && r.DurabilityRating > 0;
      if (r.PrimaryPosition >= 4) {
        EXPECT_GE(r.RealInsidePct, 50);  // a big man plays at least half inside
      }
    }
  }
  EXPECT_EQ(loaded, 390);
  EXPECT_GT(rated, 350);
}

}  // namespace
