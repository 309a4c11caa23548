#include "storage/schedule_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/league_fixture.h"
#include "storage/league_journal.h"
#include "storage/records/schedule_record.h"

namespace {

namespace fs = std::filesystem;
using league_test::Bytes;

class ScheduleFileTest : public league_test::LeagueTest {
 protected:
  ScheduleFileTest() {
    p.league.LeagueRules.ScheduleFile.set("Sked.skd");
    for (int t = 1; t <= 4; ++t) {
      p.league.Teams[t].InUse = 1;
      p.league.Teams[t].City.set("City " + std::to_string(t));
    }
  }
  static ScheduleGameRecord Game(int visitor, int home, const char* status = "U", int month = 11,
                                 int year = 1999) {
    ScheduleGameRecord g{};
    g.Teams[1] = static_cast<std::int16_t>(visitor);
    g.Teams[2] = static_cast<std::int16_t>(home);
    g.Status.set(status);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = 1;
    g.SeasonYear = static_cast<std::int16_t>(year);
    return g;
  }
  void PutGame(const std::string& name, int n, const ScheduleGameRecord& g) {
    writeRecord(name, kScheduleRecordLength, n, g);
  }
  ScheduleGameRecord StoredGame(const std::string& name, int n) {
    return readRecord<ScheduleGameRecord>(name, kScheduleRecordLength, n);
  }
  // The bytes of a schedule file of `games` games between teams 1 and 2 (game g in month 1 + g % 12),
  // `length` bytes long: zeros behind each record's 198 bytes, the last record cut where the length ends.
  static Bytes ScheduleOf(int games, std::size_t length) {
    Bytes bytes(length, 0);
    for (int g = 1; g <= games; ++g) {
      const ScheduleGameRecord game = Game(1 + g % 2, 2 - g % 2, "U", 1 + g % 12);
      const std::size_t at = static_cast<std::size_t>(g - 1) * kScheduleRecordLength;
      if (at >= length) break;
      std::memcpy(bytes.data() + at, &game, std::min(sizeof game, length - at));
    }
    return bytes;
  }
  std::vector<std::string> messages() const {
    return static_cast<base::ScriptedPrompts&>(*p.prompts).Messages();
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
};

TEST_F(ScheduleFileTest, CountsFromFileLength) {
  struct Case {
    std::size_t length;
    int results;
  };
  const Case cases[] = {{0, 0},   {49, 0},  {50, 0},  {99, 0},  {100, 1},
                        {398, 2}, {449, 2}, {450, 2}, {499, 2}, {500, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    WriteBytes(file("SCORES"), Bytes(c.length, 1));
    ZQLOAD::LoadScores(p);
    EXPECT_EQ(p.league.ResultCount, c.results);
  }
  // A schedule slot counts once 50 of its bytes are in the file: 398 bytes (two records written whole)
  // give 2 games, 449 bytes 2, and 450 bytes 3, the third from a partial slot.
  const std::pair<int, int> schedules[] = {{0, 0},   {198, 1}, {200, 1}, {249, 1},
                                           {250, 2}, {398, 2}, {449, 2}, {450, 3}};
  for (const auto& [length, games] : schedules) {
    SCOPED_TRACE(length);
    WriteBytes(file("Sked.skd"), ScheduleOf(3, length));
    WriteBytes(file("SKED"), Bytes());  // no copy to restore from
    ZQLOAD::LoadSchedule(p);
    EXPECT_EQ(p.league.ScheduleCount, games);
  }
  EXPECT_EQ(p.league.Schedule[3].Month, 4);  // the partial slot's bytes as they are, the rest zeros
  EXPECT_EQ(p.league.Schedule[3].Teams[1], 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ScheduleFileTest, MissingFilesAreCreatedEmptyAndReadAsEmpty) {
  ZQLOAD::LoadSchedule(p);
  ZQLOAD::LoadScores(p);
  EXPECT_EQ(p.league.ScheduleCount, 0);
  EXPECT_EQ(p.league.ResultCount, 0);
  // The empty "Sked.skd" has its copy SKED opened for its length, which makes that too.
  for (const char* name : {"Sked.skd", "SKED", "SCORES"}) {
    EXPECT_TRUE(fs::is_regular_file(file(name))) << name;
    EXPECT_EQ(base::FileLength(file(name)), 0u) << name;
  }
  // A schedule file of another name has no copy opened.
  fs::remove(file("SKED"));
  p.league.LeagueRules.ScheduleFile.set("Other.skd");
  ZQLOAD::LoadSchedule(p);
  EXPECT_TRUE(fs::is_regular_file(file("Other.skd")));
  EXPECT_FALSE(fs::exists(file("SKED")));
}

TEST_F(ScheduleFileTest, DamagedLongFilesFillTheTablesOnly) {
  const std::size_t length = (kMaxGames + 3) * kScheduleRecordLength;
  WriteBytes(file("Sked.skd"), ScheduleOf(kMaxGames + 3, length));
  WriteBytes(file("SCORES"), Bytes(length, 0));
  ZQLOAD::LoadSchedule(p);
  ZQLOAD::LoadScores(p);
  EXPECT_EQ(p.league.ScheduleCount, kMaxGames);
  EXPECT_EQ(p.league.ResultCount, kMaxGames);

  // Counts set beyond the tables in memory are bounded by the saves too.
  p.league.ScheduleCount = 50000;
  p.league.ResultCount = 50000;
  EXPECT_EQ(ZQLOAD::SaveSchedule(p), kMaxGames);
  EXPECT_NO_THROW(ZQLOAD::SaveScores(p));
}

TEST_F(ScheduleFileTest, EmptyDefaultScheduleIsRestoredFromItsCopy) {
  // A SKED of one whole game replaces an empty "Sked.skd" before the load.
  const Bytes one = ScheduleOf(1, sizeof(ScheduleGameRecord));
  WriteBytes(file("SKED"), one);
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(ReadBytes(file("Sked.skd")), one);
  EXPECT_EQ(p.league.ScheduleCount, 1);

  // With a SKED of exactly 50 bytes nothing is copied.
  WriteBytes(file("Sked.skd"), Bytes());
  WriteBytes(file("SKED"), Bytes(50, 7));
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(base::FileLength(file("Sked.skd")), 0u);
  EXPECT_EQ(p.league.ScheduleCount, 0);
  EXPECT_TRUE(messages().empty());

  // A SKED of 51 bytes is copied as it is, and read by the schedule's rules: one game from a partial
  // slot, its old-layout team bytes 7 and 7 and its month 7.
  WriteBytes(file("SKED"), Bytes(51, 7));
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(ReadBytes(file("Sked.skd")), Bytes(51, 7));
  EXPECT_EQ(p.league.ScheduleCount, 1);
  EXPECT_EQ(p.league.Schedule[1].Teams[2], 7);
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(fs::exists(file("SKED.damaged")));

  // A schedule file of another name is never restored.
  p.league.LeagueRules.ScheduleFile.set("Other.skd");
  WriteBytes(file("SKED"), ScheduleOf(2, 400));
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(base::FileLength(file("Other.skd")), 0u);
}

// A schedule file whose last record is not whole, or whose games name a team that is not in the league,
// is read as it stands: nothing asked or told, neither file written. Only a game whose team number lies
// outside the team table, or whose month lies outside the calendar, is left out, as tables are indexed
// by them (the next save drops the games of teams outside the league).
TEST_F(ScheduleFileTest, DamagedGamesAreReadAsTheyStandUnlessTheyIndexPastATable) {
  LeagueState& L = p.league;
  for (int g = 1; g <= 45; ++g) L.Schedule[g] = Game(1 + g % 4, 1 + (g + 1) % 4, g <= 20 ? "P" : "U");
  L.ScheduleCount = 45;
  L.SeasonYear = 2010;
  ZQLOAD::SaveSchedule(p);
  const Bytes sound = ReadBytes(file("Sked.skd"));
  ASSERT_EQ(ReadBytes(file("SKED")), sound);

  // Game g's team of side s is the 16-bit number at 114 + 2 (s - 1) in its slot.
  auto setTeam = [](int g, int side, std::int16_t team) {
    return [=](Bytes& b) {
      std::memcpy(&b[(g - 1) * kScheduleRecordLength + 114 + 2 * (side - 1)], &team, sizeof team);
    };
  };
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
    int games;
    int leftOut = 0;  // the game left out, when one is
  };
  const Case cases[] = {
      {"cut inside a record", [](Bytes& b) { b.resize(44 * kScheduleRecordLength + 120); }, 45},
      // A partial slot of bytes 0x33: old-layout teams 51, month 51.
      {"extended by part of a record", [](Bytes& b) { b.insert(b.end(), 57, 0x33); }, 45},
      {"a team not in use", setTeam(12, 2, 5), 45},
      {"team 999", setTeam(12, 2, 999), 45},
      {"team 0", setTeam(3, 1, 0), 45},
      {"a flipped byte", [](Bytes& b) { b[7 * kScheduleRecordLength + 115] ^= 0x01; }, 45},
      {"an old-layout team byte", [](Bytes& b) { b[4 * kScheduleRecordLength] = 9; }, 45},
      {"day 32", [](Bytes& b) { b[5] = 32; }, 45},
      {"day 0", [](Bytes& b) { b[2 * kScheduleRecordLength + 5] = 0; }, 45},
      {"team 1000", setTeam(12, 2, 1000), 44, 12},
      {"a negative team", setTeam(30, 1, -2), 44, 30},
      {"a flipped high byte", [](Bytes& b) { b[7 * kScheduleRecordLength + 117] ^= 0x10; }, 44, 8},
      // Game g's month and day are the bytes at 4 and 5 of its slot.
      {"month 13", [](Bytes& b) { b[8 * kScheduleRecordLength + 4] = 13; }, 44, 9},
      {"month 0", [](Bytes& b) { b[44 * kScheduleRecordLength + 4] = 0; }, 44, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes damaged = sound;
    c.damage(damaged);
    WriteBytes(file("Sked.skd"), damaged);
    prompts().shown.clear();
    ZQLOAD::ReadSchedule(p);
    EXPECT_EQ(L.ScheduleCount, c.games);
    // The games keep their order; the one left out is passed over.
    for (int g = 1, read = 0; g <= 45 && read < c.games; ++g) {
      if (g == c.leftOut) continue;
      EXPECT_EQ(L.Schedule[++read].Status.str(), g <= 20 ? "P" : "U") << g;
    }
    EXPECT_TRUE(prompts().shown.empty());
    EXPECT_EQ(ReadBytes(file("Sked.skd")), damaged);
    EXPECT_EQ(ReadBytes(file("SKED")), sound);
    EXPECT_FALSE(fs::exists(file("Sked.skd.damaged")));
  }
}

// A byte changed anywhere in a schedule file never refuses it: each game reads as it stands, or is left
// out where its team numbers or its month would index past a table (the high byte of either team number,
// and the month: three bytes of each game).
TEST_F(ScheduleFileTest, AChangedByteAnywhereReadsOrLeavesOneGameOut) {
  const Bytes sound = ScheduleOf(3, 3 * kScheduleRecordLength);
  int leftOut = 0;
  for (std::size_t at = 0; at < sound.size(); ++at) {
    Bytes bytes = sound;
    bytes[at] ^= 0x5A;
    WriteBytes(file("Sked.skd"), bytes);
    ASSERT_NO_THROW(ZQLOAD::ReadSchedule(p)) << at;
    ASSERT_GE(p.league.ScheduleCount, 2) << at;
    if (p.league.ScheduleCount == 2) ++leftOut;
  }
  EXPECT_EQ(leftOut, 3 * 3);
  EXPECT_TRUE(prompts().shown.empty());
}

// A damaged schedule is read as it stands whatever its copy holds: no copy, a damaged copy, or a copy
// of other games; nothing is offered, and both files stay as they were. A schedule file named SKED in
// the rules is its own copy.
TEST_F(ScheduleFileTest, ADamagedScheduleIsReadWhateverItsCopyHolds) {
  const Bytes damaged = ScheduleOf(3, 2 * kScheduleRecordLength + 60);
  const std::pair<const char*, Bytes> copies[] = {
      {"no copy", Bytes()},
      {"a damaged copy", ScheduleOf(3, 2 * kScheduleRecordLength + 61)},
      {"a copy naming a team out of the league", Bytes(400, 0x07)},
  };
  for (const auto& [what, copy] : copies) {
    SCOPED_TRACE(what);
    WriteBytes(file("Sked.skd"), damaged);
    WriteBytes(file("SKED"), copy);
    prompts().shown.clear();
    ZQLOAD::LoadSchedule(p);
    EXPECT_EQ(p.league.ScheduleCount, 3);
    EXPECT_TRUE(prompts().shown.empty());
    EXPECT_EQ(ReadBytes(file("Sked.skd")), damaged);
    EXPECT_EQ(ReadBytes(file("SKED")), copy);
  }
  p.league.LeagueRules.ScheduleFile.set("sked");
  WriteBytes(file("SKED"), damaged);
  prompts().shown.clear();
  ZQLOAD::ReadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 3);
  EXPECT_TRUE(prompts().shown.empty());
}

// A schedule cut short, on a record boundary or inside a record, whose copy SKED begins with its games and
// holds the rest, is read as it stands: only a "Sked.skd" of fewer than 50 bytes is restored from SKED, and
// a schedule file of any other name never. Nothing is asked, and both files stay as they were.
TEST_F(ScheduleFileTest, AScheduleCutShortIsReadAsItStands) {
  LeagueState& L = p.league;
  for (int g = 1; g <= 30; ++g) L.Schedule[g] = Game(1 + g % 4, 1 + (g + 1) % 4, g <= 12 ? "P" : "U");
  L.ScheduleCount = 30;
  L.SeasonYear = 2010;
  ZQLOAD::SaveSchedule(p);
  const Bytes sound = ReadBytes(file("Sked.skd"));

  // Cut behind game 12 (with or without its 2 last bytes) and inside game 13, under the default name and
  // under another.
  const std::pair<std::size_t, int> cuts[] = {{12 * kScheduleRecordLength, 12},
                                              {12 * kScheduleRecordLength - 2, 12},
                                              {12 * kScheduleRecordLength + 100, 13}};
  for (const char* name : {"Sked.skd", "Other.skd"}) {
    p.league.LeagueRules.ScheduleFile.set(name);
    WriteBytes(file("SKED"), sound);
    for (const auto& [length, games] : cuts) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(length));
      const Bytes cut(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(length));
      WriteBytes(file(name), cut);
      prompts().shown.clear();
      ZQLOAD::LoadSchedule(p);
      EXPECT_TRUE(prompts().shown.empty());
      EXPECT_EQ(L.ScheduleCount, games);
      EXPECT_EQ(ReadBytes(file(name)), cut);
      EXPECT_EQ(ReadBytes(file("SKED")), sound);
    }
  }
}

TEST_F(ScheduleFileTest, LoadDerivesYearFlagsAndNewTeamNumbers) {
  for (int t : {7, 12}) {
    p.league.Teams[t].InUse = 1;
    p.league.Teams[t].City.set("City " + std::to_string(t));
  }
  ScheduleGameRecord old = Game(0, 0, "U", 10, 1987);
  old.OldTeams[1] = 7;
  old.OldTeams[2] = 12;
  PutGame("Sked.skd", 1, old);
  PutGame("Sked.skd", 2, Game(1, 2, "U", 6));
  ZQLOAD::LoadSchedule(p);
  const LeagueState& L = p.league;
  EXPECT_EQ(L.ScheduleCount, 2);
  EXPECT_EQ(L.SeasonYear, 1987);
  EXPECT_EQ(L.Schedule[1].Teams[1], 7);
  EXPECT_EQ(L.Schedule[1].Teams[2], 12);
  EXPECT_EQ(L.Schedule[1].OldTeams[1], 0);
  EXPECT_EQ(L.Schedule[1].OldTeams[2], 0);
  EXPECT_EQ(StoredGame("Sked.skd", 1).OldTeams[1], 7);  // the file changes at the next save
  EXPECT_EQ(L.ScheduleHasAugust, 0);
  EXPECT_EQ(L.ScheduleHasSeptember, 0);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 3);

  PutGame("Sked.skd", 3, Game(1, 2, "U", 9));
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(L.ScheduleHasAugust, 0);
  EXPECT_EQ(L.ScheduleHasSeptember, 1);
  PutGame("Sked.skd", 2, Game(1, 2, "U", 8));
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(L.ScheduleHasAugust, 1);
}

TEST_F(ScheduleFileTest, SeasonYearOutsideRangeOrEmptyScheduleGives2000) {
  PutGame("Sked.skd", 1, Game(1, 2, "U", 11, 2100));
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.SeasonYear, 2100);
  PutGame("Sked.skd", 1, Game(1, 2, "U", 11, 1899));
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.SeasonYear, 2000);

  // An empty schedule after a loaded one: the previous game 1 does not count.
  PutGame("Sked.skd", 1, Game(1, 2, "U", 11, 1999));
  ZQLOAD::LoadSchedule(p);
  p.teamSlots.SlotIndex = TeamSlot{1};
  WriteBytes(file("Sked.skd"), Bytes());
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 0);
  EXPECT_EQ(p.league.SeasonYear, 2000);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
}

// Only the schedule load leaves the team slot at 3; the read alone leaves it as it was.
TEST_F(ScheduleFileTest, TheReadAloneLeavesTheTeamSlot) {
  PutGame("Sked.skd", 1, Game(1, 2, "U", 11, 1999));
  p.teamSlots.SlotIndex = TeamSlot{1};
  ZQLOAD::ReadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 1);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 3);
}

TEST_F(ScheduleFileTest, SaveKeepsQualifyingGamesRenumberedAndCopiesToSked) {
  LeagueState& L = p.league;
  L.Teams[4].City.set("  ");  // in use without a name
  L.Teams[3].InUse = 0;
  L.Teams[720].InUse = 1;
  L.Teams[720].City.set("Last");
  const ScheduleGameRecord games[] = {
      Game(1, 2), Game(2, 1, "P"), Game(1, 2, "D"), Game(1, 720),  Game(2, 1, "N"),
      Game(1, 3), Game(4, 1),      Game(0, 1),      Game(1, 1200), Game(-5, 2),
  };
  int g = 0;
  for (const ScheduleGameRecord& game : games) L.Schedule[++g] = game;
  L.ScheduleCount = g;
  L.SeasonYear = 2004;
  WriteBytes(file("Sked.skd"), Bytes(20 * kScheduleRecordLength, 0xEE));  // a longer old schedule

  EXPECT_EQ(ZQLOAD::SaveSchedule(p), 4);
  EXPECT_EQ(L.ScheduleCount, 10);
  // Four records of 198 bytes; the file ends 2 bytes short of the last slot, and the 2 bytes behind
  // each other record are zero.
  Bytes b = ReadBytes(file("Sked.skd"));
  ASSERT_EQ(b.size(), 4 * kScheduleRecordLength - 2);
  EXPECT_EQ(b[198], 0);
  EXPECT_EQ(b[199], 0);
  EXPECT_EQ(ReadBytes(file("SKED")), b);
  const int expectedTeams[][2] = {{1, 2}, {2, 1}, {1, 720}, {2, 1}};
  for (int n = 1; n <= 4; ++n) {
    ScheduleGameRecord stored = StoredGame("Sked.skd", n);
    EXPECT_EQ(stored.Teams[1], expectedTeams[n - 1][0]) << n;
    EXPECT_EQ(stored.Teams[2], expectedTeams[n - 1][1]) << n;
    EXPECT_EQ(stored.SeasonYear, 2004);
  }
  // The season year goes into every qualifying game in memory, the deleted one too, and no other.
  EXPECT_EQ(L.Schedule[3].SeasonYear, 2004);
  EXPECT_EQ(L.Schedule[6].SeasonYear, 1999);
}

TEST_F(ScheduleFileTest, ScheduleSaveAndLoadRoundTrip) {
  LeagueState& L = p.league;
  for (int g = 1; g <= 3; ++g) L.Schedule[g] = Game(1, 2, "U", 9 + g);
  L.Schedule[2].PointsLeader.set("Bird 40");
  L.ScheduleCount = 3;
  L.SeasonYear = 1985;
  ZQLOAD::SaveSchedule(p);
  L.Schedule[2] = ScheduleGameRecord{};
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(L.ScheduleCount, 3);
  EXPECT_EQ(L.SeasonYear, 1985);
  EXPECT_EQ(L.Schedule[2].PointsLeader.rtrimmed(), "Bird 40");
  EXPECT_EQ(L.Schedule[3].Month, 12);
}

// Under the league journal a save of a schedule of the same length writes both files in place: the bytes
// of a save outside it, and the old bytes back when the journal is left without its commit.
TEST_F(ScheduleFileTest, SaveUnderTheJournalWritesInPlace) {
  LeagueState& L = p.league;
  for (int g = 1; g <= 40; ++g) L.Schedule[g] = Game(1 + g % 2, 2 - g % 2);
  L.ScheduleCount = 40;
  L.SeasonYear = 2004;
  ZQLOAD::SaveSchedule(p);
  const Bytes before = ReadBytes(file("Sked.skd"));
  L.Schedule[33].Status.set("P");
  L.Schedule[33].Scores[1] = 101;
  {
    storage::LeagueJournalScope scope(p);
    ZQLOAD::SaveSchedule(p);
    EXPECT_NE(ReadBytes(file("SKED")), before);
  }
  EXPECT_EQ(ReadBytes(file("Sked.skd")), before);
  EXPECT_EQ(ReadBytes(file("SKED")), before);
  {
    storage::LeagueJournalScope scope(p);
    ZQLOAD::SaveSchedule(p);
    scope.Commit();
  }
  const Bytes inPlace = ReadBytes(file("Sked.skd"));
  EXPECT_EQ(ReadBytes(file("SKED")), inPlace);
  WriteBytes(file("Sked.skd"), before);
  ZQLOAD::SaveSchedule(p);
  EXPECT_EQ(ReadBytes(file("Sked.skd")), inPlace);
}

// A save under a journal that wrote the schedule before writes only the slots that change; whatever the
// change, both files then hold the bytes of a whole save of the same games. That holds too for a save
// after another save of the journal (which finds the changed games from what the one before left), after
// a team left the league, and after a write to the file by other means.
TEST_F(ScheduleFileTest, ASecondSaveUnderTheJournalLeavesTheBytesOfAWholeSave) {
  struct Case {
    const char* name;
    std::function<void(LeagueState&)> change;
    std::function<void(Program&)> then = nullptr;  // before the last save
  };
  const Case cases[] = {
      {"nothing", [](LeagueState&) {}},
      {"one result",
       [](LeagueState& L) {
         L.Schedule[33].Status.set("P");
         L.Schedule[33].Scores[1] = 101;
       }},
      {"first and last games", [](LeagueState& L) { L.Schedule[1].Day = L.Schedule[40].Day = 9; }},
      {"marks taken off",
       [](LeagueState& L) {
         for (int g = 11; g <= 21; g += 2) L.Schedule[g].Status.set("U");
       }},
      {"season year", [](LeagueState& L) { L.SeasonYear = 2005; }},
      {"a game deleted", [](LeagueState& L) { L.Schedule[7].Status.set("D"); }},
      {"a game of a team gone", [](LeagueState& L) { L.Schedule[40].Teams[2] = 0; }},
      {"a game added", [](LeagueState& L) { L.Schedule[++L.ScheduleCount] = Game(2, 1); }},
      {"a game's teams", [](LeagueState& L) { L.Schedule[10].Teams[1] = 3; }},
      {"a team gone from the league", [](LeagueState& L) { L.Teams[2].InUse = 0; }},
      {"results saved one by one", [](LeagueState& L) { L.Schedule[33].Status.set("P"); },
       [](Program& q) {
         ZQLOAD::SaveSchedule(q);
         q.league.Schedule[34].Status.set("P");
         q.league.Schedule[2].Status.set("D");
         ZQLOAD::SaveSchedule(q);
         q.league.Schedule[2].Status.set("U");
         ZQLOAD::SaveSchedule(q);
         q.league.Schedule[35].Scores[2] = 99;
       }},
      {"the file written by other means", [](LeagueState&) {},
       [](Program& q) {
         base::RecordFile file(base::JoinPath(q.folders.LeagueFolder, "Sked.skd"), kScheduleRecordLength,
                               q.journal.OpenJournal);
         file.writeRecord(3, Game(2, 1, "P"));
       }},
      {"the copy written by other means", [](LeagueState&) {},
       [](Program& q) {
         base::RecordFile file(base::JoinPath(q.folders.LeagueFolder, "SKED"), kScheduleRecordLength,
                               q.journal.OpenJournal);
         file.writeRecord(7, Game(2, 1, "P"));
       }},
      {"the file written outside the journal", [](LeagueState&) {},
       [](Program& q) {
         base::RecordFile file(base::JoinPath(q.folders.LeagueFolder, "Sked.skd"), kScheduleRecordLength);
         file.writeRecord(9, Game(2, 1, "P"));
       }},
  };
  for (const Case& c : cases) {
    LeagueState& L = p.league;
    for (int t = 1; t <= 4; ++t) L.Teams[t].InUse = 1;
    for (int g = 1; g <= 40; ++g) L.Schedule[g] = Game(1 + g % 2, 2 - g % 2, g % 2 ? "N" : "U");
    L.ScheduleCount = 40;
    L.SeasonYear = 2004;
    ZQLOAD::SaveSchedule(p);
    Bytes schedule, copy;
    int written = 0;
    {
      storage::LeagueJournalScope scope(p);
      L.Schedule[5].Status.set("P");
      EXPECT_EQ(ZQLOAD::SaveSchedule(p), 40) << c.name;
      // A second save compares the games slot by slot; a later one starts from what that one left.
      L.Schedule[6].Status.set("P");
      EXPECT_EQ(ZQLOAD::SaveSchedule(p), 40) << c.name;
      c.change(L);
      if (c.then) c.then(p);
      written = ZQLOAD::SaveSchedule(p);
      scope.Commit();
    }
    schedule = ReadBytes(file("Sked.skd"));
    copy = ReadBytes(file("SKED"));
    EXPECT_EQ(ZQLOAD::SaveSchedule(p), written) << c.name;
    EXPECT_EQ(schedule, ReadBytes(file("Sked.skd"))) << c.name;
    EXPECT_EQ(copy, ReadBytes(file("Sked.skd"))) << c.name;
  }
}

TEST_F(ScheduleFileTest, ScheduleFileNameFromTheRulesStaysInTheLeagueFolder) {
  fs::create_directories(root.path() + "/veltro-data/other");
  p.league.LeagueRules.ScheduleFile.set("../../other/Sked.skd");
  EXPECT_EQ(ZQLOAD::ScheduleFilePath(p), file("Sked.skd"));
  p.league.Schedule[1] = Game(1, 2);
  p.league.ScheduleCount = 1;
  ZQLOAD::SaveSchedule(p);
  ZQLOAD::LoadSchedule(p);
  EXPECT_TRUE(fs::exists(file("Sked.skd")));
  EXPECT_FALSE(fs::exists(root.path() + "/veltro-data/other/Sked.skd"));
  EXPECT_EQ(p.league.ScheduleCount, 1);

  p.folders.LeagueFolder.clear();
  EXPECT_THROW(ZQLOAD::LoadSchedule(p), base::FileError);
  EXPECT_THROW(ZQLOAD::SaveScores(p), base::FileError);
}

TEST_F(ScheduleFileTest, SaveScoresKeepsTheFileBehindItsRecords) {
  WriteBytes(file("SCORES"), Bytes(3 * kScheduleRecordLength, 0xEE));
  LeagueState& L = p.league;
  L.Results[1] = Game(1, 2, "P");
  L.Results[2] = Game(2, 1, "P");
  L.Results[2].GameStats(2, 12) = 21;
  L.ResultCount = 2;
  ZQLOAD::SaveScores(p);
  Bytes b = ReadBytes(file("SCORES"));
  ASSERT_EQ(b.size(), 3 * kScheduleRecordLength);
  EXPECT_EQ(b[198], 0xEE);  // the 2-byte tail of each slot
  EXPECT_EQ(b[399], 0xEE);
  EXPECT_EQ(b[200 + 163 + 23], 21);
  EXPECT_EQ(b[400], 0xEE);  // the row behind ResultCount

  L.Results[2] = ScheduleGameRecord{};
  ZQLOAD::LoadScores(p);
  EXPECT_EQ(L.ResultCount, 3);
  EXPECT_EQ(L.Results[2].GameStats(2, 12), 21);
}

// The results file is measured by its length, under its own name or under the name in another case, which
// is found all the same; a missing file is 0 bytes.
TEST_F(ScheduleFileTest, TheResultsFileIsMeasuredUnderItsNameInAnyCase) {
  for (const char* name : {"SCORES", "Scores"}) {
    for (const long length : {-1L, 0L, 398L, 457L}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(length));
      fs::remove(file("SCORES"));
      fs::remove(file("Scores"));
      if (length >= 0) WriteBytes(file(name), Bytes(static_cast<std::size_t>(length), 0x21));
      EXPECT_EQ(ZQLOAD::ResultsFileLength(p), length >= 0 ? static_cast<std::uint64_t>(length) : 0u);
    }
  }
}

// Loading the schedule reads the schedule only: a SCORES of fewer rows than the played games is not its
// business, and nothing is told or written.
TEST_F(ScheduleFileTest, LoadingTheScheduleSaysNothingOfTheResultsFile) {
  for (int g = 1; g <= 3; ++g) PutGame("Sked.skd", g, Game(1, 2, "P"));
  PutGame("Sked.skd", 4, Game(2, 1, "U"));
  const Bytes cut(2 * kScheduleRecordLength, 0x21);
  WriteBytes(file("SCORES"), cut);
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 4);
  EXPECT_TRUE(prompts().shown.empty());
  EXPECT_EQ(ReadBytes(file("SCORES")), cut);
}

}  // namespace
