// Opening a league whose schedule or results file is damaged: each is read as it stands, a schedule cut
// short has its copy offered back, and neither file is rewritten by the opening.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "dashboard/game_lists.h"
#include "folders/active_season.h"
#include "shell/season_league_fixture.h"
#include "shell/startup.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"
#include "support/build_folders.h"
#include "support/record_bytes.h"

namespace {

// The files of a folder (not below it) by path, with their bytes.
std::map<std::string, record_bytes::Bytes> FolderBytes(const std::string& folder) {
  std::map<std::string, record_bytes::Bytes> out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file())
      out[entry.path().string()] = record_bytes::ReadFileBytes(entry.path().string());
  }
  return out;
}

class DamagedScheduleTest : public season_test::SeasonLeagueTest {
 protected:
  // A league of two teams in use, an empty player file and a schedule of 60 games, its copy SKED the same
  // bytes; gives the schedule's bytes.
  record_bytes::Bytes MakeScheduledLeague() {
    folder = MakeLeague("Alpha", "Alpha");
    base::CreateIfMissing(File(kPlayerFileName));
    for (int t = 1; t <= 2; ++t) {
      TeamRecord team{};
      team.InUse = 1;
      team.SeasonYear = 2019;
      team.TeamType.set("P");
      team.City.set(t == 1 ? "Bayside" : "Hilltop");
      base::RecordFile(File(kTeamFileName), kTeamRecordLength).writeRecord(t, team);
    }
    record_bytes::Bytes bytes(60 * kScheduleRecordLength - 2, 0);
    for (int g = 1; g <= 60; ++g) {
      ScheduleGameRecord game{};
      game.Teams[1] = static_cast<std::int16_t>(1 + g % 2);
      game.Teams[2] = static_cast<std::int16_t>(2 - g % 2);
      game.Status.set(g <= 10 ? "P" : "U");
      game.Month = 11;
      game.Day = static_cast<std::uint8_t>(1 + g % 28);
      game.SeasonYear = 2019;
      std::memcpy(bytes.data() + (g - 1) * kScheduleRecordLength, &game, sizeof game);
    }
    record_bytes::WriteFileBytes(File("Sked.skd"), bytes);
    record_bytes::WriteFileBytes(File("SKED"), bytes);
    // The ten played games have their results, as the booking writes them.
    record_bytes::WriteFileBytes(File("SCORES"), ResultsOf(bytes, 10));
    return bytes;
  }
  // Results rows 1..n for the first n games of a schedule's bytes, each in its 200-byte slot.
  static record_bytes::Bytes ResultsOf(const record_bytes::Bytes& schedule, int n) {
    record_bytes::Bytes rows(static_cast<std::size_t>(n) * kScheduleRecordLength, 0);
    for (int r = 1; r <= n; ++r) {
      ScheduleGameRecord row{};
      std::memcpy(&row, schedule.data() + (r - 1) * kScheduleRecordLength, sizeof row);
      row.Scores[1] = 101;
      row.Scores[2] = 99;
      row.BoxFile.set("BOX" + std::to_string(r) + ".BOX");
      std::memcpy(rows.data() + (r - 1) * kScheduleRecordLength, &row, sizeof row);
    }
    return rows;
  }
  std::string File(const std::string& name) const { return base::JoinPath(folder, name); }
  std::string folder;
};

// A schedule cut short, inside game 46 or behind game 45, is read as it stands: the league opens on a
// season of 46 or 45 games (game 46 from its partial slot), nobody is asked, and neither file changes.
TEST_F(DamagedScheduleTest, ALeagueWithAScheduleCutShortOpensOnItAsItStands) {
  const record_bytes::Bytes sound = MakeScheduledLeague();
  const std::pair<std::size_t, int> cuts[] = {{45 * kScheduleRecordLength + 100, 46},
                                              {45 * kScheduleRecordLength, 45}};
  for (const auto& [length, games] : cuts) {
    SCOPED_TRACE(length);
    record_bytes::Bytes cut = sound;
    cut.resize(length);
    record_bytes::WriteFileBytes(File("Sked.skd"), cut);

    scripted->shown.clear();
    ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
    EXPECT_EQ(p->league.ScheduleCount, games);
    EXPECT_TRUE(scripted->shown.empty());
    EXPECT_EQ(record_bytes::ReadFileBytes(File("Sked.skd")), cut);
    EXPECT_EQ(record_bytes::ReadFileBytes(File("SKED")), sound);
  }
}

// A game dated month 13 (in the schedule and its copy alike) is no game of the season, and its month
// would index past the month names: the league opens without it, nobody is told, and no file changes.
TEST_F(DamagedScheduleTest, ALeagueWithAGameDatedMonth13OpensWithoutThatGame) {
  record_bytes::Bytes bytes = MakeScheduledLeague();
  // Opened once as it is (the first opening fills in what the fixture's rules and teams leave out).
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, MakeLeague("Other", "Other")));
  scripted->shown.clear();
  bytes[11 * kScheduleRecordLength + 4] = 13;  // game 12's month
  record_bytes::WriteFileBytes(File("Sked.skd"), bytes);
  record_bytes::WriteFileBytes(File("SKED"), bytes);
  const auto before = FolderBytes(folder);

  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  EXPECT_EQ(p->league.ScheduleCount, 59);
  EXPECT_EQ(p->league.Schedule[12].Day, 1 + 13 % 28);  // game 13 in game 12's place
  EXPECT_TRUE(scripted->shown.empty());
  EXPECT_TRUE(FolderBytes(folder) == before);
}

// Results rows that name no team of the league or no day of the calendar are read as they stand: the
// league opens, from the season list and at the start-up, without a word and without a copy kept aside,
// and no file changes. (The dashboard that shows the rows passes over a team outside the table.)
TEST_F(DamagedScheduleTest, ALeagueWhoseResultsRowsAreDamagedOpensAsItStands) {
  const record_bytes::Bytes schedule = MakeScheduledLeague();
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  const std::string other = MakeLeague("Other", "Other");
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, other));
  const record_bytes::Bytes sound = ResultsOf(schedule, 10);
  ASSERT_EQ(record_bytes::ReadFileBytes(File("SCORES")), sound);

  // Row r's team of side s is the 16-bit number at 114 + 2 (s - 1) of its slot, its month byte 4.
  auto setTeam = [](int r, int side, std::int16_t team) {
    return [=](record_bytes::Bytes& b) {
      std::memcpy(&b[(r - 1) * kScheduleRecordLength + 114 + 2 * (side - 1)], &team, sizeof team);
    };
  };
  const std::pair<const char*, std::function<void(record_bytes::Bytes&)>> cases[] = {
      {"rows of random bytes",
       [](record_bytes::Bytes& b) {
         std::mt19937 draw(95);
         for (unsigned char& c : b) c = static_cast<unsigned char>(draw());
       }},
      {"a team not in use", setTeam(4, 2, 3)},
      {"team 0", setTeam(9, 1, 0)},
      {"a team outside the table", setTeam(2, 1, -250)},
      {"an old-layout team byte", [](record_bytes::Bytes& b) { b[9 * kScheduleRecordLength + 1] = 7; }},
      {"month 13", [](record_bytes::Bytes& b) { b[6 * kScheduleRecordLength + 4] = 13; }},
  };
  for (const auto& [what, damage] : cases) {
    SCOPED_TRACE(what);
    record_bytes::Bytes damaged = sound;
    damage(damaged);
    record_bytes::WriteFileBytes(File("SCORES"), damaged);
    const auto before = FolderBytes(folder);

    scripted->shown.clear();
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
    EXPECT_TRUE(scripted->shown.empty());
    ZQMAINMENU::SetNews(*p);  // the dashboard reads the rows first
    EXPECT_EQ(p->league.ResultCount, 10);
    EXPECT_TRUE(FolderBytes(folder) == before);
    ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, other));
  }

  // The start-up opens the league the settings name, with its results damaged since.
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  record_bytes::Bytes damaged = sound;
  setTeam(2, 1, 250)(damaged);
  record_bytes::WriteFileBytes(File("SCORES"), damaged);
  auto next = std::make_unique<Program>();
  auto prompts = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& told = *prompts;
  next->prompts = std::move(prompts);
  ZQMAINMENU::StartUp(*next, {home.path(), testsupport::DataDir(), 7, ""});
  EXPECT_TRUE(told.shown.empty());
  EXPECT_EQ(next->folders.LeagueFolder, folder);
  EXPECT_EQ(next->league.Teams[1].InUse, 1);
  EXPECT_EQ(record_bytes::ReadFileBytes(File("SCORES")), damaged);
  EXPECT_FALSE(std::filesystem::exists(File("SCORES.damaged")));
}

// Rules whose schedule file name names no file of the folder ("Sked.skd" with a flipped bit) open on that
// name: the schedule files are left as they are.
TEST_F(DamagedScheduleTest, ALeagueWhoseRulesNameNoScheduleOfItsFolderOpensOnThatName) {
  const record_bytes::Bytes sound = MakeScheduledLeague();
  RulesRecord rules{};
  rules.LeagueName.set("Alpha");
  rules.ScheduleFileMarker = 99;
  rules.ScheduleFile.set("Sked.sle");
  base::RecordFile(File(kRulesFileName), kRulesRecordLength).writeRecord(1, rules);

  EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  EXPECT_EQ(p->folders.LeagueFolder, folder);
  EXPECT_EQ(p->league.ScheduleFileName, "Sked.sle");
  for (const std::string& text : scripted->Messages())
    EXPECT_EQ(text.find("names the schedule file"), std::string::npos) << text;
  EXPECT_EQ(record_bytes::ReadFileBytes(File("Sked.skd")), sound);
  EXPECT_EQ(record_bytes::ReadFileBytes(File("SKED")), sound);
}

// At the start-up the same rules open the league on that name.
TEST_F(DamagedScheduleTest, TheStartUpOpensALeagueWhoseRulesNameNoScheduleOfItsFolder) {
  MakeScheduledLeague();
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  RulesRecord rules{};
  base::RecordFile(File(kRulesFileName), kRulesRecordLength).readRecord(1, rules);
  rules.ScheduleFile.set("Sked.sle");
  base::RecordFile(File(kRulesFileName), kRulesRecordLength).writeRecord(1, rules);

  auto next = std::make_unique<Program>();
  auto prompts = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& told = *prompts;
  next->prompts = std::move(prompts);
  ZQMAINMENU::StartUp(*next, {home.path(), testsupport::DataDir(), 7, ""});
  for (const std::string& text : told.Messages())
    EXPECT_EQ(text.find("names the schedule file"), std::string::npos) << text;
  EXPECT_EQ(next->folders.LeagueFolder, folder);
  EXPECT_EQ(next->league.ScheduleFileName, "Sked.sle");
  EXPECT_EQ(next->league.Teams[1].InUse, 1);
}

}  // namespace
