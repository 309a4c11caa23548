// Opening a league whose schedule file is damaged: the schedule is refused (its copy offered back where
// the damage shows in the file itself), and neither file is rewritten from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "folders/active_season.h"
#include "shell/season_league_fixture.h"
#include "shell/startup.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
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
  // A league of two teams in use with a schedule of 60 games, its copy SKED the same bytes; gives the
  // schedule's bytes.
  record_bytes::Bytes MakeScheduledLeague() {
    folder = MakeLeague("Alpha", "Alpha");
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

// A schedule cut inside game 46 read as it stood would lose its last 15 games, from the copy too, at the
// next booking.
TEST_F(DamagedScheduleTest, ALeagueWithACutScheduleOpensOnlyFromItsCopy) {
  const record_bytes::Bytes sound = MakeScheduledLeague();
  record_bytes::Bytes cut = sound;
  cut.resize(45 * kScheduleRecordLength + 100);
  record_bytes::WriteFileBytes(File("Sked.skd"), cut);

  // Declined: the league is not opened, and both files stay as they were.
  scripted->yesNo = {false};
  EXPECT_FALSE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  EXPECT_NE(p->folders.LeagueFolder, folder);
  EXPECT_EQ(record_bytes::ReadFileBytes(File("Sked.skd")), cut);
  EXPECT_EQ(record_bytes::ReadFileBytes(File("SKED")), sound);
  EXPECT_EQ(record_bytes::ReadFileBytes(File("Sked.skd.damaged")), cut);
  ASSERT_EQ(scripted->Messages().size(), 1u);
  EXPECT_NE(scripted->Messages()[0].find("its schedule file \"" + File("Sked.skd") +
                                         "\" is damaged: it ends inside game 46"),
            std::string::npos)
      << scripted->Messages()[0];

  // Restored from the copy: the league opens with its 60 games.
  scripted->shown.clear();
  scripted->yesNo = {true};
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  EXPECT_EQ(p->league.ScheduleCount, 60);
  EXPECT_EQ(record_bytes::ReadFileBytes(File("Sked.skd")), sound);
  EXPECT_EQ(record_bytes::ReadFileBytes(File("SKED")), sound);
  EXPECT_TRUE(scripted->Messages().empty());
}

// A schedule cut behind game 45, on a record boundary, would open as a season of 45 games, which the next
// booking's schedule save copies over SKED: the last 15 games lost from both files.
TEST_F(DamagedScheduleTest, ALeagueWithAScheduleCutOnARecordBoundaryIsNotOpened) {
  const record_bytes::Bytes sound = MakeScheduledLeague();
  record_bytes::Bytes cut = sound;
  cut.resize(45 * kScheduleRecordLength);
  record_bytes::WriteFileBytes(File("Sked.skd"), cut);

  EXPECT_FALSE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  EXPECT_NE(p->folders.LeagueFolder, folder);
  ASSERT_EQ(scripted->shown.size(), 1u);  // told, not asked
  EXPECT_EQ(scripted->shown[0].kind, "message");
  EXPECT_NE(scripted->shown[0].text.find("its schedule file \"" + File("Sked.skd") +
                                         "\" is damaged: it holds 45 games, fewer than its copy"),
            std::string::npos)
      << scripted->shown[0].text;
  EXPECT_EQ(record_bytes::ReadFileBytes(File("Sked.skd")), cut);
  EXPECT_EQ(record_bytes::ReadFileBytes(File("SKED")), sound);
}

// A game dated month 13 (in the schedule and its copy alike) is no game of the season: the league is not
// opened, the user is told which game, and no file of the league changes.
TEST_F(DamagedScheduleTest, ALeagueWithAGameDatedMonth13IsNotOpened) {
  record_bytes::Bytes bytes = MakeScheduledLeague();
  // Opened once as it is (the first opening fills in what the fixture's rules and teams leave out).
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, MakeLeague("Other", "Other")));
  scripted->shown.clear();
  bytes[11 * kScheduleRecordLength + 4] = 13;  // game 12's month
  record_bytes::WriteFileBytes(File("Sked.skd"), bytes);
  record_bytes::WriteFileBytes(File("SKED"), bytes);
  const auto before = FolderBytes(folder);

  EXPECT_FALSE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  EXPECT_NE(p->folders.LeagueFolder, folder);
  ASSERT_EQ(scripted->shown.size(), 1u);
  EXPECT_EQ(scripted->shown[0].kind, "message");
  EXPECT_NE(scripted->shown[0].text.find("its schedule file \"" + File("Sked.skd") +
                                         "\" is damaged: game 12 is dated month 13, day 13, which is no day "
                                         "of the calendar"),
            std::string::npos)
      << scripted->shown[0].text;
  auto after = FolderBytes(folder);
  EXPECT_EQ(after[File("Sked.skd.damaged")], bytes);
  after.erase(File("Sked.skd.damaged"));
  EXPECT_TRUE(after == before);
}

// Results rows of the right count but damaged would be booked on: the next game's row follows them, and
// the standings and reports count them. The league is not opened, neither by a pick nor at the start-up,
// the user is told which row is damaged, and no file changes but for the copy kept aside.
TEST_F(DamagedScheduleTest, ALeagueWhoseResultsRowsAreDamagedIsNotOpened) {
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
  struct Case {
    const char* what;
    std::function<void(record_bytes::Bytes&)> damage;
    const char* problem;
  };
  const Case cases[] = {
      {"rows of random bytes",
       [](record_bytes::Bytes& b) {
         std::mt19937 draw(95);
         for (unsigned char& c : b) c = static_cast<unsigned char>(draw());
       },
       "result 1 names team "},
      {"a team not in use", setTeam(4, 2, 3), "result 4 names team 3, which is not a team of the league"},
      {"team 0", setTeam(9, 1, 0), "result 9 names team 0,"},
      {"an old-layout team byte", [](record_bytes::Bytes& b) { b[9 * kScheduleRecordLength + 1] = 7; },
       "result 10 names team 7,"},
      {"month 13", [](record_bytes::Bytes& b) { b[6 * kScheduleRecordLength + 4] = 13; },
       "result 7 is dated month 13, day 8, which is no day of the calendar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record_bytes::Bytes damaged = sound;
    c.damage(damaged);
    record_bytes::WriteFileBytes(File("SCORES"), damaged);
    std::filesystem::remove(File("SCORES.damaged"));
    const auto before = FolderBytes(folder);
    const std::string refused =
        "could not be opened: its results file \"" + File("SCORES") + "\" is damaged: " + c.problem;

    scripted->shown.clear();
    EXPECT_FALSE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
    EXPECT_EQ(p->folders.LeagueFolder, other);
    EXPECT_EQ(StoredLastLeague(), other);
    ASSERT_EQ(scripted->Messages().size(), 1u);
    EXPECT_NE(scripted->Messages()[0].find(refused), std::string::npos) << scripted->Messages()[0];
    auto after = FolderBytes(folder);
    EXPECT_EQ(after[File("SCORES.damaged")], damaged);
    after.erase(File("SCORES.damaged"));
    EXPECT_TRUE(after == before);
  }

  // The start-up opens the league the settings name: with its results damaged since, it is not opened.
  record_bytes::WriteFileBytes(File("SCORES"), sound);
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  record_bytes::Bytes damaged = sound;
  setTeam(2, 1, 250)(damaged);
  record_bytes::WriteFileBytes(File("SCORES"), damaged);
  auto next = std::make_unique<Program>();
  auto prompts = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& told = *prompts;
  next->prompts = std::move(prompts);
  ZQMAINMENU::StartUp(*next, {home.path(), testsupport::DataDir(), 7, ""});
  ASSERT_EQ(told.Messages().size(), 1u);
  EXPECT_NE(told.Messages()[0].find("could not be opened: its results file \"" + File("SCORES") +
                                    "\" is damaged: result 2 names team 250,"),
            std::string::npos)
      << told.Messages()[0];
  EXPECT_EQ(next->folders.LeagueFolder, next->folders.DataRoot);
  EXPECT_EQ(next->league.Teams[1].InUse, 0);
  EXPECT_EQ(record_bytes::ReadFileBytes(File("SCORES")), damaged);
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
