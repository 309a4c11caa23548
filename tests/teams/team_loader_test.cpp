#include "teams/team_loader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "program/program.h"
#include "storage/league_journal.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "support/temp_folder.h"

namespace {

using ZQLOADTEAM::LoadTeam;

template <class R>
bool SameBytes(const R& a, const R& b) {
  return std::memcmp(&a, &b, sizeof(R)) == 0;
}

// A small league written by the test: team 5 with players 3 and 7 at places 1 and 4, team 9 with
// player 11 at place 1; old records (every marker 0) so that the loader's upgrades run.
class TeamLoaderTest : public ::testing::Test {
 protected:
  TeamLoaderTest() {
    p.folders.LeagueFolder = league.path();
    p.teamSlots.SlotIndex = TeamSlot{1};
    writeTeam(5, "Boston", {{1, 3}, {4, 7}});
    writeTeam(9, "Denver", {{1, 11}});
    writePlayer(3, 5, "Larry", "Bird");
    writePlayer(7, 5, "Kevin", "McHale");
    writePlayer(11, 9, "Alex", "English");
    GamePlanRecord plan{};
    plan.PlanOpponents[1] = 12;
    write("ZQgameplan", kGamePlanRecordLength, 5, plan);
  }

  template <class R>
  void write(const char* file, std::size_t length, int n, const R& r) {
    base::RecordFile f(league.file(file), length);
    f.writeRecord(n, r);
  }
  void writeTeam(int n, const char* city, const std::vector<std::pair<int, int>>& roster) {
    TeamRecord t{};
    t.InUse = 1;
    t.City = city;
    t.TeamType = "P";
    t.SeasonYear = 1986;
    for (auto [place, id] : roster) t.Roster[place] = static_cast<std::int16_t>(id);
    write("ZQTEAMS", kTeamRecordLength, n, t);
  }
  void writePlayer(int id, int team, const char* first, const char* last) {
    PlayerRecord r{};
    r.FirstName = first;
    r.LastName = last;
    r.ShortName = last;
    r.BaseYear = 1986;
    r.PlayerId = static_cast<std::int16_t>(id);
    r.TeamNumber = static_cast<std::int16_t>(team);
    write("ZQPLAYER", kPlayerRecordLength, id, r);
  }
  void load(int team, TeamSlot slot = Side::Visitor) {
    p.teamSlots.CurrentTeam = team;
    p.teamSlots.SlotIndex = slot;
    LoadTeam(p, slot, team);
  }
  PlayerRecord& at(int place, TeamSlot slot = Side::Visitor) { return p.teamSlots.Player(slot, place); }
  // Sets bytes of record `n` of a league file, at offsets within the record.
  void pokeBytes(const char* name, std::size_t length, int n, const std::vector<std::pair<int, int>>& bytes) {
    std::fstream f(league.file(name), std::ios::binary | std::ios::in | std::ios::out);
    for (auto [offset, value] : bytes) {
      f.seekp(static_cast<std::streamoff>((n - 1) * length + offset));
      f.put(static_cast<char>(value));
    }
  }
  std::vector<char> fileBytes(const char* name) const {
    std::ifstream in(league.file(name), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  testsupport::TempFolder league;
  Program p;
};

TEST_F(TeamLoaderTest, LoadsTheTeamItsPlanAndItsRosterIntoTheSlot) {
  at(1, Side::Home).LastName = "Other slot";
  load(5);
  EXPECT_EQ(p.league.Teams[5].City.trimmed(), "Boston");
  EXPECT_EQ(p.teamSlots.GamePlans[5].PlanOpponents[1], 12);
  EXPECT_EQ(at(1).PlayerId, 3);
  EXPECT_EQ(at(1).TeamNumber, 5);
  EXPECT_EQ(at(1).LastName.trimmed(), "Bird");
  EXPECT_EQ(at(4).LastName.trimmed(), "McHale");
  EXPECT_EQ(at(1, Side::Home).LastName.trimmed(), "Other slot");
  // The upgrades of every stage ran on the records in memory.
  EXPECT_EQ(p.league.Teams[5].AnthemMarker, 199);
  EXPECT_EQ(p.teamSlots.GamePlans[5].PlanMarker7, 99);
  EXPECT_EQ(at(4).VersionMarker4, 33);
  EXPECT_EQ(at(4).VersionMarker10, 55);
  EXPECT_EQ(at(4).VersionMarker2, 99);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 5);
}

TEST_F(TeamLoaderTest, AGamePlanWhoseMatchupsMarkerIsElevenKeepsItsComputerMatchups) {
  pokeBytes("ZQgameplan", kGamePlanRecordLength, 5, {{3865, 11}, {3866, 1}});
  load(5);
  EXPECT_EQ(p.teamSlots.GamePlans[5].ComputerMatchups, 1);

  pokeBytes("ZQgameplan", kGamePlanRecordLength, 5, {{3865, 99}});
  load(5);
  EXPECT_EQ(p.teamSlots.GamePlans[5].ComputerMatchups, 0);
  EXPECT_EQ(p.teamSlots.GamePlans[5].PlanMarker2, 11);
}

TEST_F(TeamLoaderTest, StrategySettingsAboveFourLoadAsTheMiddleLevel) {
  // A team whose computer game plan was made once (team marker 9, plan version 20) keeps its own plan.
  pokeBytes("ZQTEAMS", kTeamRecordLength, 5, {{1183, 9}});
  // Plan 3 of the first setting (offset 736), plan 3 of the second (747), plan 10 of the last (3763).
  pokeBytes("ZQgameplan", kGamePlanRecordLength, 5, {{0, 20}, {739, 5}, {750, 4}, {3773, 10}, {3764, 255}});
  load(5);
  const GamePlanRecord& g = p.teamSlots.GamePlans[5];
  EXPECT_EQ(g.CoverageOff[3], 2);
  EXPECT_EQ(g.CoverageLoose[3], 4);
  EXPECT_EQ(g.DefenseCrashBoards[10], 2);
  EXPECT_EQ(g.DefenseCrashBoards[1], 2);
}

// The availability window is stored as first month (1310), last month (1311), first day (1312) and last
// day (1313). With transaction dates in force, a window from month 3 day 10 to month 9 day 5 keeps the
// player out on 3/9 and 9/6 and lets him play on 3/10 and 9/5.
TEST_F(TeamLoaderTest, TheAvailabilityWindowIsReadAsItsTwoMonthsThenItsTwoDays) {
  pokeBytes("ZQPLAYER", kPlayerRecordLength, 3, {{1310, 3}, {1311, 9}, {1312, 10}, {1313, 5}});
  p.league.LeagueRules.UseTransactionDates = 1;
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::League;
  p.teamSlots.SlotTeam[Side::Visitor] = 5;
  struct Case {
    int month, day, dateInactive;
  };
  for (const Case& c : std::vector<Case>{{3, 9, 1}, {3, 10, 0}, {9, 5, 0}, {9, 6, 1}}) {
    p.session.game.CurrentMonthOrder = c.month;
    p.session.game.CurrentDay = c.day;
    load(5);
    EXPECT_EQ(p.teamSlots.PlayerDateInactive[Side::Visitor][1], c.dateInactive) << c.month << "/" << c.day;
    EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][1], c.dateInactive) << c.month << "/" << c.day;
  }
}

TEST_F(TeamLoaderTest, ReadsAndNeverWrites) {
  const auto teams = fileBytes("ZQTEAMS");
  const auto players = fileBytes("ZQPLAYER");
  const auto plans = fileBytes("ZQgameplan");
  load(5);
  EXPECT_EQ(fileBytes("ZQTEAMS"), teams);
  EXPECT_EQ(fileBytes("ZQPLAYER"), players);
  EXPECT_EQ(fileBytes("ZQgameplan"), plans);
}

TEST_F(TeamLoaderTest, CurrentTeamZeroOrOutsideTheTablesChangesNothing) {
  std::filesystem::remove_all(league.path());
  std::filesystem::create_directories(league.path());
  at(2).TeamNumber = 5;
  at(2).LastName = "Kept";
  p.league.Teams[0].City = "Nowhere";
  const std::vector<PlayerRecord> players = p.teamSlots.TeamPlayers;
  for (auto [team, slot] : std::vector<std::pair<int, int>>{{0, 1}, {722, 1}, {-1, 1}, {999, 1}, {5, 5}}) {
    load(team, TeamSlot{slot});
    EXPECT_EQ(p.teamSlots.CurrentTeam, team);
    EXPECT_EQ(p.teamSlots.SlotIndex.Number(), slot);
  }
  EXPECT_TRUE(std::filesystem::is_empty(league.path())) << "nothing was opened";
  EXPECT_EQ(
      std::memcmp(players.data(), p.teamSlots.TeamPlayers.data(), players.size() * sizeof(PlayerRecord)), 0);
  EXPECT_EQ(p.league.Teams[0].City.trimmed(), "Nowhere");
}

TEST_F(TeamLoaderTest, PlacesNotOnTheRosterKeepTheirRecordsWithTeamNumberZero) {
  at(2).LastName = "Old";
  at(2).TeamNumber = 5;
  at(31).TeamNumber = 5;
  at(0).TeamNumber = 5;
  p.teamSlots.ShootingForm[Side::Visitor][2] = 0.03;
  p.teamSlots.PlayerNicknames[Side::Visitor][2] = "Old nick";
  p.teamSlots.PlayerNicknames[Side::Home][2] = "Other slot";
  load(5);
  EXPECT_EQ(at(2).LastName.trimmed(), "Old");
  EXPECT_EQ(+at(2).TeamNumber, 0);
  EXPECT_EQ(at(31).TeamNumber, 5) << "places 0 and 31 are not touched";
  EXPECT_EQ(+at(0).TeamNumber, 5);
  EXPECT_EQ(p.teamSlots.ShootingForm[Side::Visitor][2], 0.03);
  EXPECT_EQ(p.teamSlots.PlayerNicknames[Side::Visitor][2], "");
  EXPECT_EQ(p.teamSlots.PlayerNicknames[Side::Home][2], "Other slot");
}

// An entry below 1 is skipped; one above the last player number is read and goes through every stage
// (its form is rolled), then loses its entry, team number and id.
TEST_F(TeamLoaderTest, RosterEntriesAboveThePlayerNumbersAreReadThenCleared) {
  TeamRecord t{};
  t.City = "Boston";
  t.Roster[1] = 3;
  t.Roster[2] = 32001;
  t.Roster[3] = -4;
  write("ZQTEAMS", kTeamRecordLength, 5, t);
  writePlayer(32001, 5, "Robert", "Parish");
  at(2).PlayerId = 44;
  p.teamSlots.ShootingForm[Side::Visitor][2] = 0.03;
  at(3).PlayerId = 45;
  load(5);
  EXPECT_EQ(at(1).PlayerId, 3);
  EXPECT_EQ(at(2).LastName.trimmed(), "Parish");
  EXPECT_EQ(+at(2).PlayerId, 0);
  EXPECT_EQ(+at(2).TeamNumber, 0);
  EXPECT_NE(p.teamSlots.ShootingForm[Side::Visitor][2], 0.03);
  EXPECT_EQ(p.league.Teams[5].Roster[2], 0);
  EXPECT_EQ(p.league.Teams[5].Roster[3], -4);
  EXPECT_EQ(+at(3).PlayerId, 45) << "nothing was read into the skipped place";
}

TEST_F(TeamLoaderTest, LoadingTwiceGivesTheSameRecords) {
  load(5);
  const TeamRecord team = p.league.Teams[5];
  const GamePlanRecord plan = p.teamSlots.GamePlans[5];
  const std::vector<PlayerRecord> players = p.teamSlots.TeamPlayers;
  load(5);
  EXPECT_TRUE(SameBytes(team, p.league.Teams[5]));
  EXPECT_TRUE(SameBytes(plan, p.teamSlots.GamePlans[5]));
  for (int place = 1; place <= 30; ++place) {
    EXPECT_TRUE(SameBytes(players[32 + static_cast<std::size_t>(place)], at(place))) << place;
  }
}

TEST_F(TeamLoaderTest, AnotherTeamInTheSameSlotLeavesTheFirstTeamsTables) {
  load(5);
  const TeamRecord team5 = p.league.Teams[5];
  const GamePlanRecord plan5 = p.teamSlots.GamePlans[5];
  load(9);
  EXPECT_TRUE(SameBytes(team5, p.league.Teams[5]));
  EXPECT_TRUE(SameBytes(plan5, p.teamSlots.GamePlans[5]));
  EXPECT_EQ(at(1).LastName.trimmed(), "English");
  EXPECT_EQ(at(1).TeamNumber, 9);
  EXPECT_EQ(at(4).LastName.trimmed(), "McHale") << "team 5's player stays in the place";
  EXPECT_EQ(+at(4).TeamNumber, 0);
}

TEST_F(TeamLoaderTest, TwoSidesLoadIndependently) {
  load(5, Side::Visitor);
  load(9, Side::Home);
  EXPECT_EQ(at(1, Side::Visitor).LastName.trimmed(), "Bird");
  EXPECT_EQ(at(1, Side::Visitor).TeamNumber, 5);
  EXPECT_EQ(at(1, Side::Home).LastName.trimmed(), "English");
  EXPECT_EQ(at(1, Side::Home).TeamNumber, 9);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 2);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 9);
}

// The one check of the slot and team that the per-player stages and the post-load passes rely on.
TEST(LoadedSlotTest, OnlySlotsZeroToFourAndTeamsOneTo721PassTheCheck) {
  const struct {
    int slot, team;
    bool valid;
  } cases[] = {{0, 1, true},  {4, 721, true}, {1, 5, true},    {-1, 5, false},
               {5, 5, false}, {1, 0, false},  {1, 722, false}, {1, -1, false}};
  for (const auto& c : cases) {
    const auto at = ZQLOADTEAM::CheckedLoadedSlot(TeamSlot{c.slot}, c.team);
    EXPECT_EQ(at.has_value(), c.valid) << c.slot << " " << c.team;
    if (at) {
      EXPECT_TRUE(at->slot.Number() == c.slot && at->team == c.team);
    }
  }
}

// The shot shares of a team loaded into slot 3 are worked on slot 1; the
// caller still finds SlotIndex at 3 and CurrentTeam at the team.
TEST_F(TeamLoaderTest, ALoadIntoSlotThreeLeavesSlotIndexAndCurrentTeamAsSet) {
  load(5, TeamSlot{3});
  EXPECT_EQ(at(1, TeamSlot{3}).LastName.trimmed(), "Bird");
  EXPECT_EQ(at(1, TeamSlot{3}).OriginalTeamMarker, 22) << "the later passes work on slot 3";
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 3);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 5);
  EXPECT_NE(p.teamSlots.PutbackShare[Side::Visitor][1], 0.0);
  EXPECT_EQ(p.teamSlots.PutbackShare[TeamSlot{3}][1], 0.0);
}

// The save given a slot and a team writes that team from that slot, whatever SlotIndex and CurrentTeam
// hold, and moves neither.
TEST_F(TeamLoaderTest, ASaveGivenSlotAndTeamIgnoresSlotIndexAndCurrentTeam) {
  LoadTeam(p, Side::Home, 9);
  at(1, Side::Home).Nickname = "The Horse";
  p.teamSlots.SlotIndex = TeamSlot{4};
  p.teamSlots.CurrentTeam = 5;
  ZQLOADTEAM::SaveTeam(p, Side::Home, 9);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 4);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 5);
  PlayerRecord saved{};
  base::RecordFile(league.file("ZQPLAYER"), kPlayerRecordLength).readRecord(11, saved);
  EXPECT_EQ(saved.Nickname.trimmed(), "The Horse");
}

// A photo name of a picture survives a load and a save, one that would leave the photo folder too (its
// readers open only a name inside it); one that holds a "/" is saved as the default name.
TEST_F(TeamLoaderTest, APhotoNameInASubfolderOfThePhotoFolderIsKeptThroughALoadAndASave) {
  const struct {
    const char* stored;
    const char* saved;
  } cases[] = {
      {"Rookies\\Bird.jpg", "Rookies\\Bird.jpg"},
      {"Pros\\1986\\Bird.jpg", "Pros\\1986\\Bird.jpg"},
      {"..\\Bird.jpg", "..\\Bird.jpg"},
      {"Pros\\..\\..\\Bird.jpg", "Pros\\..\\..\\Bird.jpg"},
      {"\\Bird.jpg", "\\Bird.jpg"},
      {"C:\\Bird.jpg", "C:\\Bird.jpg"},
      {"C:Bird.jpg", "C:Bird.jpg"},
      {"pics/Bird.jpg", "Larry_Bird.jpg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    {
      PlayerRecord r{};
      base::RecordFile players(league.file("ZQPLAYER"), kPlayerRecordLength);
      players.readRecord(3, r);
      r.PhotoFile = c.stored;
      players.writeRecord(3, r);
    }
    load(5);
    ZQLOADTEAM::SaveTeam(p, Side::Visitor, 5);
    const std::vector<char> bytes = fileBytes("ZQPLAYER");
    ASSERT_GE(bytes.size(), 2 * kPlayerRecordLength + 1467 + 25);
    // PhotoFile, 25 blank-padded characters at 1467 of player 3's record.
    std::string saved = c.saved;
    saved.resize(25, ' ');
    EXPECT_EQ(std::string(&bytes[2 * kPlayerRecordLength + 1467], 25), saved);
  }
}

TEST_F(TeamLoaderTest, AFileErrorGoesToTheCaller) {
  p.folders.LeagueFolder.clear();
  EXPECT_THROW(load(5), base::FileError);
}

// Under a journal that knows the league files, a team loads from the bytes it knows just as from the
// files, whatever the team's plan in memory holds before: nothing, the plan as the file holds it, or
// that plan with a byte changed deep inside it.
TEST_F(TeamLoaderTest, UnderAJournalThatKnowsTheFilesATeamLoadsAsFromTheFiles) {
  p.rng.seed(7);
  load(5);
  const GamePlanRecord plan = p.teamSlots.GamePlans[5];
  const PlayerRecord first = at(1), fourth = at(4);
  GamePlanRecord filePlan{};
  base::RecordFile(league.file(kGamePlanFileName), kGamePlanRecordLength).readRecord(5, filePlan);
  GamePlanRecord changedPlan = filePlan;
  reinterpret_cast<unsigned char*>(&changedPlan)[sizeof changedPlan - 24] ^= 1;
  const GamePlanRecord* const befores[] = {nullptr, &filePlan, &changedPlan};
  for (int step = 0; step < 3; ++step) {
    const GamePlanRecord* before = befores[step];
    Program again;
    again.folders.LeagueFolder = league.path();
    again.rng.seed(7);
    if (before) again.teamSlots.GamePlans[5] = *before;
    storage::LeagueJournalScope scope(again);
    for (const char* name : {kGamePlanFileName, kPlayerFileName})
      scope.journal().KnowWholeFile(league.file(name));
    LoadTeam(again, Side::Visitor, 5);
    EXPECT_TRUE(SameBytes(again.teamSlots.GamePlans[5], plan)) << step;
    EXPECT_TRUE(SameBytes(again.teamSlots.Player(Side::Visitor, 1), first)) << step;
    EXPECT_TRUE(SameBytes(again.teamSlots.Player(Side::Visitor, 4), fourth)) << step;
    scope.Commit();
  }
}

}  // namespace

TEST_F(TeamLoaderTest, ATeamSavedAndLoadedAgainRoundTrips) {
  p.rng.seed(7);
  load(5);
  const TeamRecord team = p.league.Teams[5];
  const GamePlanRecord plan = p.teamSlots.GamePlans[5];
  const PlayerRecord first = at(1), fourth = at(4);
  ZQLOADTEAM::SaveTeam(p, Side::Visitor, 5);
  const auto savedPlayers = fileBytes("ZQPLAYER");

  Program again;
  again.folders.LeagueFolder = league.path();
  again.rng.seed(7);
  again.teamSlots.SlotIndex = TeamSlot{1};
  again.teamSlots.CurrentTeam = 5;
  LoadTeam(again, Side::Visitor, 5);
  EXPECT_TRUE(SameBytes(again.league.Teams[5], team));
  EXPECT_TRUE(SameBytes(again.teamSlots.GamePlans[5], plan));
  EXPECT_TRUE(SameBytes(again.teamSlots.Player(Side::Visitor, 1), first));
  EXPECT_TRUE(SameBytes(again.teamSlots.Player(Side::Visitor, 4), fourth));
  // Saving what was loaded from saved records changes nothing on disk.
  ZQLOADTEAM::SaveTeam(again, Side::Visitor, 5);
  EXPECT_EQ(fileBytes("ZQPLAYER"), savedPlayers);
}
