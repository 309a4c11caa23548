#include "league/tools/statistics_zeroing.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/record_file.h"
#include "postgame/game_records.h"
#include "storage/records/leaders_record.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/records/ticker_record.h"
#include "storage/records/top40_record.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using record_bytes::Bytes;
using record_bytes::kFill;
namespace fs = std::filesystem;

// The bytes a zeroing is expected to write, by file offset; every other byte keeps kFill.
class Expected {
 public:
  void zero(std::size_t from, std::size_t count) { put(from, count, 0); }
  void put(std::size_t from, std::size_t count, std::uint8_t value) {
    for (std::size_t i = 0; i < count; ++i) bytes_[from + i] = value;
  }
  void check(const Bytes& got, std::size_t size, const std::string& what) const {
    for (std::size_t at = 0; at < size; ++at) {
      const auto it = bytes_.find(at);
      const std::uint8_t want = it == bytes_.end() ? kFill : it->second;
      EXPECT_EQ(+got.at(at), +want) << what << " byte " << at;
    }
  }

 private:
  std::map<std::size_t, std::uint8_t> bytes_;
};

class ZeroingBytesTest : public record_bytes::RecordFileTest {
 protected:
  // Writes a record of kFill bytes, reads it back through the record file, changes it, writes it and
  // gives the slot's bytes.
  template <class R, class Change>
  Bytes Changed(std::size_t slot, const Change& change) {
    prefill("F", slot);
    R record;
    base::RecordFile file(path("F"), slot);
    file.readRecord(1, record);
    change(record);
    file.writeRecord(1, record);
    file.flush();
    return bytes("F");
  }
};

// Line v of a player, from the player file's layout: offsets as the league files give them.
Expected PlayerExpectation(int v, bool gameInProgress) {
  Expected e;
  const std::size_t stats = 48 + (v - 1) * 64;
  e.zero(stats, 38);      // 17 counting fields, two Bytes, the dunks
  e.zero(stats + 40, 2);  // the last two of the four Bytes (the markers stay)
  if (!gameInProgress) e.zero(1061, 18);
  for (int period = 1; period <= 5; ++period) e.zero(745 + ((period - 1) + (v - 1) * 5) * 2, 2);
  if (v <= 2) {
    const std::size_t highs = 816 + (v - 1) * 64;
    e.zero(highs, 2);       // games
    e.zero(highs + 4, 28);  // minutes to fouls; games started and disqualifications stay
    e.zero(1268 + (v - 1), 1);
  }
  if (v >= 2) {
    const std::size_t pair = (v - 2) * 2;
    e.zero(1493 + (v - 2), 1);
    for (int k = 0; k < 16; ++k) e.zero(1201 + k * 4 + pair, 2);
    for (int c = 0; c < 4; ++c) e.zero(1274 + c * 4 + pair, 2);
    e.zero(240 + (v - 1) * 64, 34);
    e.zero(432 + (v - 1) * 64, 34);
    e.zero(1429 + pair, 2);
    e.zero(1433 + pair, 2);
  }
  if (v == 2) {
    e.zero(726, 3);
    e.put(729, 15, ' ');
    e.zero(1299, 2);
    e.zero(1036, 25);  // games, minutes and points by period
    // The season counters and their marker.
    e.zero(639, 1);
    e.zero(961, 2);
    e.zero(1271, 3);
    e.zero(1318, 9);
    e.zero(1427, 1);
    e.zero(1437, 4);
    e.zero(1444, 10);
    e.put(1454, 1, 99);
  }
  return e;
}

TEST_F(ZeroingBytesTest, ZeroPlayerClearsExactlyTheFieldsOfItsLine) {
  for (const int line : {1, 2, 3}) {
    for (const bool inProgress : {false, true}) {
      const Bytes got = Changed<PlayerRecord>(
          kPlayerRecordLength, [&](PlayerRecord& r) { ZQLEAGUETOOLS::ZeroPlayer(r, line, inProgress); });
      ASSERT_EQ(got.size(), kPlayerRecordLength);
      PlayerExpectation(line, inProgress)
          .check(got, kPlayerRecordLength, "line " + std::to_string(line) + (inProgress ? " in game" : ""));
    }
  }
}

TEST(ZeroPlayerTest, ALineOutsideOneToThreeIsRefused) {
  PlayerRecord r{};
  EXPECT_THROW(ZQLEAGUETOOLS::ZeroPlayer(r, 0, false), std::out_of_range);
  EXPECT_THROW(ZQLEAGUETOOLS::ZeroPlayer(r, 4, false), std::out_of_range);
}

TEST_F(ZeroingBytesTest, ZeroTeamClearsTheSeasonAndKeepsGamesMinutesAndTheRealFigures) {
  const Bytes got = Changed<TeamRecord>(kTeamRecordLength, [](TeamRecord& t) { ZQLEAGUETOOLS::ZeroTeam(t); });
  Expected e;
  e.put(1272, 10, ' ');  // last ten results
  e.zero(368, 6);        // wins, losses, streak
  e.zero(374, 4);        // home and division records
  e.zero(652, 2);        // neutral-court record
  e.zero(1296, 2);       // conference record
  e.put(1208, 1, 99);
  e.zero(1191, 8);  // power value
  // Season and second statistics lines: field-goal attempts to disqualifications and the Byte after.
  for (const std::size_t line : {240u, 304u, 475u, 539u}) e.zero(line + 6, 29);
  // Single-game highs: games and minutes to fouls.
  e.zero(378, 2);
  e.zero(378 + 4, 28);
  // The season counters, in record order.
  e.zero(442, 2);
  e.zero(654, 22);
  e.zero(676, 30);
  e.zero(706, 396);
  e.zero(1143, 40);
  e.zero(1199, 1);
  e.zero(1200, 2);
  e.zero(1204, 2);
  e.zero(1210, 56);
  e.zero(1268, 2);
  e.zero(1299, 36);
  e.zero(1380, 18);
  e.zero(1485, 6);
  e.check(got, kTeamRecordLength, "team");
}

// The fixture league after two played games, with its side files filled.
class ZeroStatsTest : public fixture_league::FixtureLeagueTest {
 protected:
  ZeroStatsTest() {
    p.league.ScheduleCount = 3;
    for (int g = 1; g <= 3; ++g) {
      ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
      e.Teams[1] = static_cast<std::int16_t>(g == 2 ? 3 : 1);
      e.Teams[2] = static_cast<std::int16_t>(g == 2 ? 4 : 2);
      e.Month = 11;
      e.Day = static_cast<std::uint8_t>(g);
      e.Status = "U";
    }
    ZQLOAD::SaveSchedule(p);
    p.rng.seed(7);
    for (int g = 1; g <= 2; ++g) {
      p.session.game.CurrentMonthOrder = 3;
      p.session.game.CurrentDay = g;
      fixture_league::PlayScheduledComputerGame(p, g);
    }
    p.session.flags.GameInProgress = false;
    for (const char* name :
         {ZQGAMEDONEMODULE::kHighlightsFileName, kLeadersFileName, kTop40FileName, kTickerFileName})
      std::ofstream(file(name), std::ios::binary) << "kept";
  }
  std::string file(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  PlayerRecord PlayerInFile(int id) {
    PlayerRecord r{};
    base::RecordFile(file(kPlayerFileName), kPlayerRecordLength).readRecord(id, r);
    return r;
  }
  TeamRecord TeamInFile(int team) {
    TeamRecord t{};
    base::RecordFile(file(kTeamFileName), kTeamRecordLength).readRecord(team, t);
    return t;
  }
};

TEST_F(ZeroStatsTest, ZeroesPlayersTeamsScheduleAndResultsAndDeletesTheBoxFiles) {
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 2);
  std::vector<std::string> boxes;
  for (int r = 1; r <= 2; ++r) {
    boxes.push_back(p.league.Results[static_cast<std::size_t>(r)].BoxFile.rtrimmed());
    ASSERT_TRUE(base::PathExists(file(boxes.back()))) << boxes.back();
  }
  const int starter = fixture_league::PlayerId(1, 1);
  const PlayerRecord before = PlayerInFile(starter);
  ASSERT_GT(+before.Stats[2].Games, 0);
  ASSERT_EQ(TeamInFile(1).Wins + TeamInFile(1).Losses, 1);
  {  // a saved regular-season record, which the reset leaves alone
    TeamRecord t = TeamInFile(1);
    t.SavedWins = 40;
    base::RecordFile(file(kTeamFileName), kTeamRecordLength).writeRecord(1, t);
  }

  std::vector<std::string> shown;
  ZQLEAGUETOOLS::zeroSTATS(p, [&](const std::string& text) { shown.push_back(text); });

  EXPECT_EQ(shown, (std::vector<std::string>{"Deleting player stats..", "Deleting game scores..",
                                             "Deleting box 1 of 2...", "Deleting box 2 of 2...",
                                             "Deleting team stats..", ""}));
  for (const char* name : {ZQGAMEDONEMODULE::kHighlightsFileName, kLeadersFileName, kTop40FileName,
                           kTickerFileName, kResultsFileName})
    EXPECT_EQ(base::FileLength(file(name)), 0u) << name;
  EXPECT_EQ(p.league.ResultCount, 0);
  for (const std::string& box : boxes) EXPECT_FALSE(base::PathExists(file(box))) << box;

  for (int id = 1; id <= fixture_league::kTeams * fixture_league::kPlayersPerTeam; ++id) {
    const PlayerRecord after = PlayerInFile(id);
    EXPECT_EQ(+after.Stats[2].Games, 0) << id;
    EXPECT_EQ(+after.Stats[2].Minutes, 0) << id;
    EXPECT_EQ(after.HomeStats[2].FieldGoalsAttempted + after.RoadStats[2].FieldGoalsAttempted, 0) << id;
    EXPECT_EQ(+after.Reserved1454, 99) << id;
  }
  const PlayerRecord after = PlayerInFile(starter);
  EXPECT_EQ(+after.Stats[1].Games, +before.Stats[1].Games);  // the real-life line stays
  EXPECT_EQ(+after.Stats[1].Minutes, +before.Stats[1].Minutes);

  for (int team = 1; team <= fixture_league::kTeams; ++team) {
    const TeamRecord t = TeamInFile(team);
    EXPECT_EQ(t.Wins + t.Losses, 0) << team;
    EXPECT_EQ(+t.SeasonTotals[1].FieldGoalsAttempted, 0) << team;
    EXPECT_EQ(+t.PossessionCountsMarker, 99) << team;
    EXPECT_EQ(+p.league.Teams[static_cast<std::size_t>(team)].Wins, 0) << team;
    EXPECT_EQ(+p.league.Teams[static_cast<std::size_t>(team)].SeasonTotals[1].FieldGoalsMade, 0) << team;
  }
  EXPECT_EQ(+TeamInFile(1).SavedWins, 40);

  ZQLOAD::LoadSchedule(p);
  ASSERT_EQ(p.league.ScheduleCount, 3);  // the games themselves stay
  for (int g = 1; g <= 3; ++g) {
    const ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
    EXPECT_EQ(e.Status.str(), "U") << g;
    EXPECT_EQ(e.Scores[1] + e.Scores[2], 0) << g;
    EXPECT_EQ(e.Records[1].trimmed() + e.Records[2].trimmed(), "") << g;
    EXPECT_EQ(+e.Overtime, 0) << g;
  }
}

// The box file names come from the results file: only a bare name inside the league folder is deleted,
// and a blank or missing one does not stop the reset.
TEST_F(ZeroStatsTest, ABoxFileNameOutsideTheLeagueFolderIsNeverDeleted) {
  const std::string outside = base::JoinPath(root.path(), "outside");
  std::ofstream(outside) << "keep";
  const std::string kept = file("kept");
  std::ofstream(kept) << "keep";
  {
    base::RecordFile scores(file(kResultsFileName), kScheduleRecordLength);
    const std::array<const char*, 4> names = {"../outside", "", "missing", "/etc/passwd"};
    for (std::size_t i = 0; i < names.size(); ++i) {
      ScheduleGameRecord row{};
      row.BoxFile.set(names[i]);
      scores.writeRecord(static_cast<std::int64_t>(3 + i), row);
    }
  }
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 6);
  ZQLEAGUETOOLS::zeroSTATS(p);
  EXPECT_TRUE(base::PathExists(outside));
  EXPECT_TRUE(base::PathExists(kept));
  EXPECT_TRUE(base::PathExists("/etc/passwd"));
  EXPECT_EQ(base::FileLength(file(kResultsFileName)), 0u);
}

class PlayerFileResetTest : public fixture_league::FixtureLeagueTest {
 protected:
  std::string players() const { return base::JoinPath(p.folders.LeagueFolder, kPlayerFileName); }
  void Put(int id, const PlayerRecord& r) {
    base::RecordFile(players(), kPlayerRecordLength).writeRecord(id, r);
  }
  PlayerRecord Get(int id) {
    PlayerRecord r{};
    base::RecordFile(players(), kPlayerRecordLength).readRecord(id, r);
    return r;
  }
};

TEST_F(PlayerFileResetTest, ResetInjuriesClearsTheReturnDateAndSuspensionButNotTheInjury) {
  PlayerRecord r = Get(3);
  r.InjuryType = 12;
  r.InjuryReturnMonth = 5;
  r.InjuryReturnDay = 9;
  r.SuspensionGames = 2;
  Put(3, r);
  std::vector<std::string> shown;
  ZQLEAGUETOOLS::ResetInjuries(p, [&](const std::string& t) { shown.push_back(t); });
  const PlayerRecord after = Get(3);
  EXPECT_EQ(+after.InjuryType, 12);
  EXPECT_EQ(after.InjuryReturnMonth + after.InjuryReturnDay + after.SuspensionGames, 0);
  EXPECT_EQ(shown, std::vector<std::string>{"Injury reset.."});
}

TEST_F(PlayerFileResetTest, SetAllPlayersActiveByMode) {
  struct Case {
    int mode;
    std::uint8_t original, status, expected;
  };
  const std::vector<Case> cases = {
      {0, 0, 99, 0},  {0, 99, 0, 99}, {0, 5, 99, 0},  // an original status other than 0 or 99 is active
      {1, 99, 99, 0}, {2, 0, 99, 99},                 // another mode leaves the status
  };
  for (const Case& c : cases) {
    PlayerRecord r = Get(1);
    r.SavedAvailability = c.original;
    r.Availability = c.status;
    Put(1, r);
    ZQLEAGUETOOLS::SetAllPlayersActive(p, c.mode);
    EXPECT_EQ(+Get(1).Availability, +c.expected) << c.mode << " " << +c.original;
  }
}

TEST_F(PlayerFileResetTest, AnEmptyPlayerFileIsLeftAlone) {
  fs::remove(players());
  ZQLEAGUETOOLS::ResetInjuries(p);
  ZQLEAGUETOOLS::SetAllPlayersActive(p, 1);
  EXPECT_FALSE(fs::exists(players()));
}

}  // namespace
