#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "program/program.h"
#include "storage/league_journal.h"
#include "storage/rules_file.h"
#include "support/free_space.h"
#include "support/record_bytes.h"
#include "teams/team_loader.h"

namespace {

using namespace record_bytes;

constexpr int kTeam = 7;
constexpr TeamSlot kSlot{2};
constexpr std::size_t kPlayerSlot = 1500, kPlanSlot = 15000, kTeamSlot = 1500, kDailySlot = 500;

class TeamSave : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    p.folders.LeagueFolder = path("");
  }

  // Place `place` of the slot: the team's roster names `rosterId`, the loaded player carries `playerId`.
  PlayerRecord& Place(RosterPlace place, int rosterId, int playerId, int teamNumber = kTeam) {
    p.league.Teams[kTeam].Roster[place.Number()] = static_cast<std::int16_t>(rosterId);
    PlayerRecord& pl = p.teamSlots.Player(kSlot, place);
    pl.PlayerId = static_cast<std::int16_t>(playerId);
    pl.TeamNumber = static_cast<std::int16_t>(teamNumber);
    pl.LastName.set("Player" + std::to_string(place.Number()));
    DailyLineupRecord& daily =
        p.teamSlots.DailyLineups[kSlot.Number() * TeamSlots::kPlacesPerSlot + place.Number()];
    daily.DailyVersion = 99;
    daily.InactiveDates[1] = static_cast<std::int16_t>(200 + place.Number());
    return pl;
  }

  // The player file's record n holds player number n, as a player the file holds does.
  void HoldPlayer(int n) const {
    Bytes players = bytes("ZQPLAYER");
    const auto id = static_cast<std::int16_t>(n);
    std::memcpy(&players[(n - 1) * kPlayerSlot + 1091], &id, sizeof id);
    put("ZQPLAYER", players);
  }

  Program p;
};

// Two slots saved together write the files as the two saves one after the other, including a team held
// in both slots, whose second slot is written last.
TEST_F(TeamSave, SavingSlotsTogetherWritesWhatSavingThemInTurnWrites) {
  Place(RosterPlace{1}, 101, 101);
  Place(RosterPlace{2}, 102, 102);
  Place(RosterPlace{3}, 103, 0);
  p.league.Teams[kTeam].City.set("Gotham");
  p.teamSlots.GamePlans[kTeam].PlanVersion = 20;
  for (int place = 1; place <= 2; ++place) {
    p.league.Teams[9].Roster[place] = static_cast<std::int16_t>(110 + place);
    PlayerRecord& pl = p.teamSlots.Player(Side::Visitor, place);
    pl.PlayerId = static_cast<std::int16_t>(110 + place);
    pl.TeamNumber = 9;
    pl.LastName.set("Other" + std::to_string(place));
    p.teamSlots.Player(TeamSlot{3}, place) = p.teamSlots.Player(kSlot, place);
    p.teamSlots.Player(TeamSlot{3}, place).LastName.set("Later" + std::to_string(place));
  }
  const char* files[] = {"ZQgameplan", "ZQPLAYER", "ZQTEAMS", "ZqDaily"};
  auto prefillAll = [&] {
    prefill("ZQgameplan", 10 * kPlanSlot);
    prefill("ZQPLAYER", 120 * kPlayerSlot);
    prefill("ZQTEAMS", 10 * kTeamSlot);
    prefill("ZqDaily", 120 * kDailySlot);
  };
  const TeamRecord team = p.league.Teams[kTeam];
  prefillAll();
  HoldPlayer(103);
  ZQLOADTEAM::SaveTeam(p, kSlot, kTeam);
  ZQLOADTEAM::SaveTeam(p, Side::Visitor, 9);
  ZQLOADTEAM::SaveTeam(p, TeamSlot{3}, kTeam);
  std::map<std::string, Bytes> inTurn;
  for (const char* name : files) inTurn[name] = bytes(name);
  prefillAll();
  HoldPlayer(103);
  p.league.Teams[kTeam] = team;
  ZQLOADTEAM::SaveTeams(p, {{kSlot, kTeam}, {Side::Visitor, 9}, {TeamSlot{3}, kTeam}, {Side::Visitor, 0}});
  for (const char* name : files) EXPECT_EQ(bytes(name), inTurn[name]) << name;
}

// Under a journal that knows the files whole (a day of games, holding back its writes or not), a save
// leaves out the records the files hold already, so that a save that changes nothing writes nothing;
// a slot written twice still ends with its last write, though that one matches what the file held.
TEST_F(TeamSave, UnderAJournalThatKnowsTheFilesRecordsTheyHoldAreLeftOut) {
  const char* files[] = {"ZQgameplan", "ZQPLAYER", "ZQTEAMS", "ZqDaily"};
  for (const bool holdBack : {false, true}) {
    prefill("ZQgameplan", 10 * kPlanSlot);
    prefill("ZQPLAYER", 120 * kPlayerSlot);
    prefill("ZQTEAMS", 10 * kTeamSlot);
    prefill("ZqDaily", 120 * kDailySlot);
    p.teamSlots.GamePlans[kTeam].PlanVersion = 20;
    for (int place = 1; place <= 2; ++place) {
      Place(RosterPlace{place}, 100 + place, 100 + place);
      p.teamSlots.Player(TeamSlot{3}, place) = p.teamSlots.Player(kSlot, place);
      p.teamSlots.Player(TeamSlot{3}, place).LastName.set("Later" + std::to_string(place));
      p.teamSlots.DailyLineups[3 * TeamSlots::kPlacesPerSlot + place] =
          p.teamSlots.DailyLineups[kSlot.Number() * TeamSlots::kPlacesPerSlot + place];
    }
    ZQLOADTEAM::SaveTeam(p, TeamSlot{3}, kTeam);
    std::map<std::string, Bytes> saved;
    for (const char* name : files) saved[name] = bytes(name);

    storage::LeagueJournalScope day(p);
    if (holdBack) day.journal().HoldBackWritesToKnownFiles();
    for (const char* name : files) ASSERT_NE(day.journal().KnowWholeFile(path(name)), nullptr) << name;
    ZQLOADTEAM::SaveTeam(p, TeamSlot{3}, kTeam);
    EXPECT_EQ(day.journal().DataWrites(), 0) << holdBack;
    // Slot 2 writes the players anew, slot 3 then writes them back as the files hold them.
    ZQLOADTEAM::SaveTeams(p, {{kSlot, kTeam}, {TeamSlot{3}, kTeam}});
    day.Commit();
    for (const char* name : files) EXPECT_EQ(bytes(name), saved[name]) << name << " " << holdBack;
  }
}

TEST_F(TeamSave, WritesPlanPlayersTeamAndDailyLineups) {
  prefill("ZQgameplan", 8 * kPlanSlot);
  prefill("ZQPLAYER", 120 * kPlayerSlot);
  prefill("ZQTEAMS", 10 * kTeamSlot);
  prefill("ZqDaily", 120 * kDailySlot);
  HoldPlayer(103);

  GamePlanRecord& plan = p.teamSlots.GamePlans[kTeam];
  plan.PlanVersion = 20;
  plan.PlanTeam = kTeam;
  p.league.Teams[kTeam].InUse = 1;
  p.league.Teams[kTeam].City.set("Gotham");
  Place(RosterPlace{1}, 101, 101);
  Place(RosterPlace{2}, 102, 102, 8);  // traded away since the load: no daily record
  Place(RosterPlace{3}, 103, 0);       // gone from the slot: the roster entry is cleared
  Place(RosterPlace{4}, -5, 104);      // a negative roster entry is passed over
  Place(RosterPlace{6}, 0, 106);       // an empty roster entry writes nothing
  ZQLOADTEAM::SaveTeam(p, kSlot, kTeam);

  const Bytes plans = bytes("ZQgameplan");
  const std::size_t planAt = (kTeam - 1) * kPlanSlot;
  EXPECT_EQ(plans.size(), 8 * kPlanSlot);
  EXPECT_EQ(I16(plans, planAt + 0), 20);
  EXPECT_EQ(I16(plans, planAt + 2), kTeam);
  EXPECT_TRUE(Untouched(plans, planAt + sizeof(GamePlanRecord), planAt + kPlanSlot));
  EXPECT_TRUE(Untouched(plans, 0, planAt));

  const Bytes players = bytes("ZQPLAYER");
  EXPECT_EQ(players.size(), 120 * kPlayerSlot);
  for (int id : {101, 102}) {
    const std::size_t at = (id - 1) * kPlayerSlot;
    EXPECT_EQ(I16(players, at + 1091), id);
    EXPECT_EQ(Text(players, at + 15, 15), "Player" + std::to_string(id - 100) + "        ");
    EXPECT_TRUE(Untouched(players, at + 1499, at + 1500)) << "the last byte of the slot";
  }
  // Nothing else of the player file changed.
  EXPECT_TRUE(Untouched(players, 0, 100 * kPlayerSlot));
  EXPECT_TRUE(Untouched(players, 102 * kPlayerSlot, 102 * kPlayerSlot + 1091));
  EXPECT_TRUE(Untouched(players, 102 * kPlayerSlot + 1093, players.size()));

  const Bytes teams = bytes("ZQTEAMS");
  const std::size_t teamAt = (kTeam - 1) * kTeamSlot;
  EXPECT_EQ(teams.size(), 10 * kTeamSlot);
  EXPECT_EQ(I16(teams, teamAt + 0), 1);
  EXPECT_EQ(Text(teams, teamAt + 2, 6), "Gotham");
  const int wantRoster[6] = {101, 102, 0, -5, 0, 0};
  for (int place = 1; place <= 6; ++place) {
    EXPECT_EQ(I16(teams, teamAt + 180 + 2 * (place - 1)), wantRoster[place - 1]) << place;
  }
  EXPECT_EQ(p.league.Teams[kTeam].Roster[3], 0);
  EXPECT_TRUE(Untouched(teams, 0, teamAt));

  const Bytes daily = bytes("ZqDaily");
  const std::size_t dailyAt = 100 * kDailySlot;
  EXPECT_EQ(daily.size(), 120 * kDailySlot);
  EXPECT_EQ(daily[dailyAt], 99);
  EXPECT_EQ(I16(daily, dailyAt + 1 + 2 * 1), 201);
  EXPECT_TRUE(Untouched(daily, dailyAt + sizeof(DailyLineupRecord), dailyAt + kDailySlot));
  // Player 102 plays for another team now; 104 and 106 are not on the roster list but still belong to
  // the team, so their daily records are written.
  EXPECT_TRUE(Untouched(daily, 101 * kDailySlot, 103 * kDailySlot));
  EXPECT_EQ(I16(daily, 103 * kDailySlot + 1 + 2), 204);
  EXPECT_EQ(I16(daily, 105 * kDailySlot + 1 + 2), 206);
  EXPECT_TRUE(Untouched(daily, 0, dailyAt));
}

// A place whose player reads number 0 is emptied whatever the player file holds at its record (past the
// end, ending inside it, another number), and that record is left as it is; a record that two places, or
// two teams of one save, name is written from each, and the last write decides.
TEST_F(TeamSave, DamagedRostersAreSavedAsTheyRead) {
  struct Case {
    const char* what;
    int entry, playerId;
    std::size_t fileLength;
  };
  const Case cases[] = {
      {"a record past the end", 130, 0, 120 * kPlayerSlot},
      {"a file ending inside the record", 121, 0, 120 * kPlayerSlot + 700},
      {"a record of another number", 103, 0, 120 * kPlayerSlot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefill("ZQgameplan", 8 * kPlanSlot);
    put("ZQPLAYER", Bytes(c.fileLength, kFill));
    prefill("ZQTEAMS", 10 * kTeamSlot);
    prefill("ZqDaily", 120 * kDailySlot);
    Place(RosterPlace{1}, 101, 101);
    Place(RosterPlace{2}, 102, 102);
    Place(RosterPlace{3}, c.entry, c.playerId);
    ZQLOADTEAM::SaveTeam(p, kSlot, kTeam);
    EXPECT_EQ(I16(bytes("ZQTEAMS"), (kTeam - 1) * kTeamSlot + 180 + 2 * 2), 0);
    const Bytes players = bytes("ZQPLAYER");
    EXPECT_EQ(players.size(), c.fileLength);
    EXPECT_TRUE(Untouched(players, 102 * kPlayerSlot, players.size()));
    EXPECT_EQ(I16(players, 101 * kPlayerSlot + 1091), 102);
  }

  prefill("ZQPLAYER", 120 * kPlayerSlot);
  Place(RosterPlace{3}, 101, 101);
  ZQLOADTEAM::SaveTeam(p, kSlot, kTeam);
  EXPECT_EQ(Text(bytes("ZQPLAYER"), 100 * kPlayerSlot + 15, 7), "Player3");
  EXPECT_EQ(I16(bytes("ZqDaily"), 100 * kDailySlot + 1 + 2), 203);

  // Two teams of one save, as a game's two sides, whose rosters name one record: the second writes it.
  p.league.Teams[9].Roster[4] = 102;
  p.teamSlots.Player(Side::Visitor, 4) = p.teamSlots.Player(kSlot, 2);
  p.teamSlots.Player(Side::Visitor, 4).LastName.set("Visitor4");
  ZQLOADTEAM::SaveTeams(p, {{kSlot, kTeam}, {Side::Visitor, 9}});
  EXPECT_EQ(Text(bytes("ZQPLAYER"), 101 * kPlayerSlot + 15, 8), "Visitor4");
}

// A place whose player carries another number than its roster entry (a misnumbered record) writes neither
// his player nor his daily record, so the player who has that number keeps his; the rest is saved.
TEST_F(TeamSave, AMisnumberedPlayerIsNotWrittenOverAnother) {
  for (const int playerId : {110, -7}) {
    SCOPED_TRACE(playerId);
    prefill("ZQgameplan", 8 * kPlanSlot);
    prefill("ZQPLAYER", 120 * kPlayerSlot);
    prefill("ZQTEAMS", 10 * kTeamSlot);
    prefill("ZqDaily", 120 * kDailySlot);
    p.teamSlots.GamePlans[kTeam].PlanVersion = 20;
    Place(RosterPlace{1}, 101, 101);
    Place(RosterPlace{2}, 103, playerId);
    // A player of the team at a place the roster leaves empty: a negative number is not written either,
    // where its bad record number would fail the save.
    Place(RosterPlace{3}, 0, std::min(playerId, -3));
    ZQLOADTEAM::SaveTeam(p, kSlot, kTeam);
    const Bytes players = bytes("ZQPLAYER"), daily = bytes("ZqDaily");
    EXPECT_EQ(I16(players, 100 * kPlayerSlot + 1091), 101);
    EXPECT_TRUE(Untouched(players, 101 * kPlayerSlot, players.size()));
    EXPECT_EQ(daily[100 * kDailySlot], 99);
    EXPECT_TRUE(Untouched(daily, 101 * kDailySlot, daily.size()));
    const Bytes teams = bytes("ZQTEAMS");
    EXPECT_EQ(I16(teams, (kTeam - 1) * kTeamSlot + 180 + 2), 103);
    EXPECT_EQ(I16(bytes("ZQgameplan"), (kTeam - 1) * kPlanSlot), 20);
  }
}

TEST_F(TeamSave, SavedTeamReadsBackAsHeld) {
  GamePlanRecord& plan = p.teamSlots.GamePlans[kTeam];
  plan.PlanVersion = 20;
  plan.OverallPace = 3;
  plan.CoachPicture.set("coach.jpg");
  p.league.Teams[kTeam].InUse = 1;
  p.league.Teams[kTeam].PowerValue = 91.25;
  PlayerRecord& pl = Place(RosterPlace{1}, 40, 40);
  pl.Stats[2].Minutes = 1234;
  pl.UsageMinutes = 31;
  ZQLOADTEAM::SaveTeam(p, kSlot, kTeam);

  GamePlanRecord planBack{};
  base::RecordFile(path("ZQgameplan"), kPlanSlot).readRecord(kTeam, planBack);
  EXPECT_EQ(std::memcmp(&planBack, &plan, sizeof plan), 0);
  TeamRecord teamBack{};
  base::RecordFile(path("ZQTEAMS"), kTeamSlot).readRecord(kTeam, teamBack);
  EXPECT_EQ(std::memcmp(&teamBack, &p.league.Teams[kTeam], sizeof teamBack), 0);
  PlayerRecord playerBack{};
  base::RecordFile(path("ZQPLAYER"), kPlayerSlot).readRecord(40, playerBack);
  EXPECT_EQ(std::memcmp(&playerBack, &pl, sizeof pl), 0);
  DailyLineupRecord dailyBack{};
  base::RecordFile(path("ZqDaily"), kDailySlot).readRecord(40, dailyBack);
  EXPECT_EQ(dailyBack.InactiveDates[1], 201);
}

// A save stopped after any of its writes (as by a crash) leaves a journal, and the next opening of the
// league puts every file back as it was before the save; a save that ends leaves the new records.
TEST_F(TeamSave, StoppedAfterAnyWriteTheLeagueReopensAsBeforeTheSave) {
  const char* kFiles[] = {"ZQgameplan", "ZQPLAYER", "ZQTEAMS", "ZqDaily"};
  prefill("ZQgameplan", 8 * kPlanSlot);
  prefill("ZQPLAYER", 110 * kPlayerSlot);
  prefill("ZQTEAMS", 10 * kTeamSlot);
  prefill("ZqDaily", 102 * kDailySlot);  // the daily record of player 104 lies past the end
  auto files = [&] {
    std::map<std::string, Bytes> out;
    for (const char* name : kFiles) out[name] = bytes(name);
    return out;
  };
  const std::string journal = path(storage::kLeagueJournalFileName);

  p.teamSlots.GamePlans[kTeam].PlanVersion = 20;
  p.league.Teams[kTeam].City.set("Gotham");
  for (int place = 1; place <= 4; ++place) Place(RosterPlace{place}, 100 + place, 100 + place);
  const int kWrites = 1 + 4 + 1 + 4;  // plan, players, team, daily lineups
  const auto before = files();

  for (int n = 1; n <= kWrites; ++n) {
    p.journal.StopAfterWrites = n;
    EXPECT_THROW(ZQLOADTEAM::SaveTeam(p, kSlot, kTeam), base::JournalStopped) << n;
    EXPECT_EQ(p.journal.OpenJournal, nullptr);
    EXPECT_TRUE(std::filesystem::exists(journal)) << n;
    EXPECT_NE(files(), before) << n;

    Program reopened;
    reopened.folders.LeagueFolder = path("");
    ZQLOAD::LoadRules(reopened);
    EXPECT_FALSE(std::filesystem::exists(journal)) << n;
    EXPECT_EQ(files(), before) << "stopped after write " << n;
  }

  p.journal.StopAfterWrites = kWrites + 1;
  ZQLOADTEAM::SaveTeam(p, kSlot, kTeam);
  EXPECT_FALSE(std::filesystem::exists(journal));
  Program reopened;
  reopened.folders.LeagueFolder = path("");
  ZQLOAD::LoadRules(reopened);
  const auto after = files();
  EXPECT_EQ(Text(after.at("ZQTEAMS"), (kTeam - 1) * kTeamSlot + 2, 6), "Gotham");
  EXPECT_EQ(I16(after.at("ZQPLAYER"), 103 * kPlayerSlot + 1091), 104);
  EXPECT_EQ(after.at("ZqDaily").size(), 103 * kDailySlot + sizeof(DailyLineupRecord));
  EXPECT_EQ(I16(after.at("ZqDaily"), 103 * kDailySlot + 1 + 2), 204);
}

// A save that fails on a full disk, wherever it fails, puts the old bytes back without needing room
// and says so; the files agree with what it says.
TEST_F(TeamSave, ASaveThatFailsOnAFullDiskSaysTheFilesAreAsBefore) {
  const char* kFiles[] = {"ZQgameplan", "ZQPLAYER", "ZQTEAMS", "ZqDaily"};
  prefill("ZQgameplan", 8 * kPlanSlot);
  prefill("ZQPLAYER", 110 * kPlayerSlot);
  prefill("ZQTEAMS", 10 * kTeamSlot);
  prefill("ZqDaily", 102 * kDailySlot);  // the daily record of player 104 lies past the end: it grows
  auto files = [&] {
    std::map<std::string, Bytes> out;
    for (const char* name : kFiles) out[name] = bytes(name);
    return out;
  };
  p.teamSlots.GamePlans[kTeam].PlanVersion = 20;
  p.league.Teams[kTeam].City.set("Gotham");
  for (int place = 1; place <= 4; ++place) Place(RosterPlace{place}, 100 + place, 100 + place);
  const auto before = files();
  int afterWrites = 0;
  // The journal of this save takes about 43,000 bytes (the old bytes and the new ones); the daily
  // lineups grow by less than a slot.
  for (std::int64_t space = 0; space <= 50000; space += space < 36000 ? 6000 : 150) {
    testsupport::LimitedFreeSpace full(space);
    try {
      ZQLOADTEAM::SaveTeam(p, kSlot, kTeam);
      break;  // room enough from here on
    } catch (const base::FileError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("The team could not be saved: ", 0), 0u) << message;
      EXPECT_NE(message.find("The league files are as they were before the save."), std::string::npos)
          << message;
      if (message.find("write failed") != std::string::npos) ++afterWrites;
    }
    EXPECT_EQ(files(), before) << space;
    EXPECT_FALSE(std::filesystem::exists(path(storage::kLeagueJournalFileName))) << space;
  }
  EXPECT_GT(afterWrites, 0) << "some saves failed after their first writes";
}

TEST_F(TeamSave, NoTeamOrNoSuchSlotWritesNothing) {
  Place(RosterPlace{1}, 101, 101);
  for (int team : {0, -1, 721}) ZQLOADTEAM::SaveTeam(p, kSlot, team);
  ZQLOADTEAM::SaveTeam(p, TeamSlot{TeamSlots::kSlotCount}, kTeam);
  EXPECT_TRUE(std::filesystem::is_empty(path("")));
}

TEST_F(TeamSave, MissingLeagueFolderIsAFileError) {
  p.folders.LeagueFolder = path("no-such-folder");
  EXPECT_THROW(ZQLOADTEAM::SaveTeam(p, kSlot, kTeam), base::FileError);
}

}  // namespace
