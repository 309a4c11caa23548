// A league whose player file does not hold the players its rosters name opens as any other, at the
// start-up and from the season list, without a word, and a game between its teams is booked.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "folders/active_season.h"
#include "shell/season_league_fixture.h"
#include "shell/startup.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"
#include "support/record_bytes.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The files of a folder (not below it) by path, with their bytes.
std::map<std::string, std::string> LeagueFilesIn(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    out[entry.path().string()].assign(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}
void WriteLeagueFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A damage of one league file: the file's name and what is done to its bytes.
using Damage = std::pair<std::string, std::function<void(std::string&)>>;

// Record n's player id (the 16-bit number at 1091 of its slot) or team number (at 1093).
Damage PlayerNumber(int n, std::int16_t id) {
  return {kPlayerFileName,
          [=](std::string& b) { std::memcpy(&b[(n - 1) * kPlayerRecordLength + 1091], &id, 2); }};
}
Damage TeamNumber(int n, std::int16_t team) {
  return {kPlayerFileName,
          [=](std::string& b) { std::memcpy(&b[(n - 1) * kPlayerRecordLength + 1093], &team, 2); }};
}
// Team t's roster place n (a 16-bit record number at 180 of its slot).
Damage Place(int team, int n, std::int16_t record) {
  return {kTeamFileName, [=](std::string& b) {
            std::memcpy(&b[(team - 1) * kTeamRecordLength + 180 + 2 * (n - 1)], &record, sizeof record);
          }};
}
Damage CutPlayerFile(std::size_t length) {
  return {kPlayerFileName, [=](std::string& b) { b.resize(length); }};
}

class DamagedPlayersTest : public season_test::SeasonLeagueTest {
 protected:
  // The fixture league's four teams of thirteen players (records 1..52), with pro rules, opened once as
  // it is (the first opening fills in what the fixture's rules and teams leave out) and left for another
  // league; gives the league's files.
  std::map<std::string, std::string> MakePlayersLeague() {
    other = MakeLeague("Other", "Other");
    folder = LeaguePath("Players");
    base::EnsureFolder(folder);
    fixture_league::WriteLeague(folder);
    RulesRecord rules{};
    rules.LeagueName.set("Players League");
    base::RecordFile(File(kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, other));
    scripted->shown.clear();
    return LeagueFilesIn(folder);
  }
  // Writes the league's files with the damages made to them.
  std::map<std::string, std::string> Damaged(std::map<std::string, std::string> files,
                                             const std::vector<Damage>& damages) const {
    for (const auto& [name, change] : damages) change(files.at(File(name)));
    for (const auto& [path, bytes] : files) WriteLeagueFile(path, bytes);
    return files;
  }
  std::string File(const std::string& name) const { return base::JoinPath(folder, name); }
  std::string folder, other;
};

// Cut, misnumbered, emptied or missing, the player file is read as it stands: the league opens from the
// season list and at the start-up, nobody is told, and nothing is kept aside or written.
TEST_F(DamagedPlayersTest, ALeagueWhosePlayerFileLacksItsRostersPlayersOpensAsItStands) {
  const auto sound = MakePlayersLeague();
  const std::pair<const char*, std::vector<Damage>> cases[] = {
      {"cut on a record boundary", {CutPlayerFile(45 * kPlayerRecordLength)}},
      {"cut inside a record", {CutPlayerFile(51 * kPlayerRecordLength + 700)}},
      {"a misnumbered record", {PlayerNumber(20, 21)}},
      {"an emptied record", {PlayerNumber(3, 0)}},
      {"team 4's first place naming a player of team 1", {Place(4, 1, 5)}},
      {"one team naming a record twice", {Place(3, 13, 27)}},
  };
  for (const auto& [what, damages] : cases) {
    SCOPED_TRACE(what);
    const auto damaged = Damaged(sound, damages);
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
    EXPECT_EQ(p->league.Teams[4].City.trimmed(), "Denver");
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, other));
    EXPECT_TRUE(scripted->Messages().empty());
    EXPECT_TRUE(LeagueFilesIn(folder) == damaged);
  }

  fs::remove(File(kPlayerFileName));
  EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  EXPECT_TRUE(scripted->Messages().empty());

  // The start-up opens the league the settings name with its player file cut since, and shows nothing.
  Damaged(sound, {CutPlayerFile(26 * kPlayerRecordLength)});
  auto next = std::make_unique<Program>();
  auto prompts = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& told = *prompts;
  next->prompts = std::move(prompts);
  ZQMAINMENU::StartUp(*next, {home.path(), testsupport::DataDir(), 7, ""});
  EXPECT_TRUE(told.shown.empty());
  EXPECT_EQ(next->folders.LeagueFolder, folder);
  EXPECT_EQ(next->league.Teams[3].City.trimmed(), "Chicago");
  EXPECT_EQ(next->league.AllPlayersCount, 26);
  EXPECT_FALSE(fs::exists(File(std::string(kPlayerFileName) + ".damaged")));
}

// A game between teams whose rosters the player file does not hold as named is booked: the places of
// records past the file's end are emptied and a record named by both sides is written; only a misnumbered
// player is not written, so the player who has his number keeps his record.
TEST_F(DamagedPlayersTest, AGameOfDamagedRostersIsBookedButAMisnumberedPlayerIsNotWritten) {
  const auto sound = MakePlayersLeague();
  using Files = std::map<std::string, std::string>;
  auto record = [this](const Files& files, int n) {
    return files.at(File(kPlayerFileName))
        .substr(static_cast<std::size_t>(n - 1) * kPlayerRecordLength, kPlayerRecordLength);
  };
  struct Case {
    const char* what;
    std::vector<Damage> damages;
    int visitor, home;
    std::function<void(const Files& opened, const Files& booked)> check;
  };
  const Case cases[] = {
      {"a player file cut behind team 3's players",
       {CutPlayerFile(39 * kPlayerRecordLength)},
       3,
       4,
       [this](const Files&, const Files& booked) {
         for (int place = 1; place <= 13; ++place) {
           std::int16_t entry = -1;
           std::memcpy(&entry, &booked.at(File(kTeamFileName))[3 * kTeamRecordLength + 180 + 2 * (place - 1)],
                       sizeof entry);
           EXPECT_EQ(entry, 0) << place;
         }
       }},
      {"a record of team 2 holding the number of a player of team 3",
       {PlayerNumber(20, 30)},
       2,
       1,
       [&](const Files& opened, const Files& booked) {
         for (const int n : {20, 30}) EXPECT_EQ(record(booked, n), record(opened, n)) << n;
         EXPECT_NE(record(booked, 19), record(opened, 19));
       }},
      {"a former player of team 1 on team 2's roster too",
       {TeamNumber(5, 1001), Place(2, 1, 5)},
       2,
       1,
       [&](const Files& opened, const Files& booked) { EXPECT_NE(record(booked, 5), record(opened, 5)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Damaged(sound, c.damages);
    ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
    fixture_league::SetProRules(*p);
    ZQLOAD::LoadEraTable(*p);
    const auto opened = LeagueFilesIn(folder);
    scripted->shown.clear();

    p->session.flags.GameInProgress = true;
    p->session.flags.GameType = GameType::League;
    p->session.game.FastMode = 1;
    fixture_league::LoadIntoSlot(*p, c.visitor, Side::Visitor);
    fixture_league::LoadIntoSlot(*p, c.home, Side::Home);
    fixture_league::PlayLoadedComputerGame(*p);

    EXPECT_TRUE(p->session.game.PostGameDone);
    EXPECT_TRUE(scripted->Messages().empty());
    c.check(opened, LeagueFilesIn(folder));
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, other));
  }
}

// Every file below a folder with its bytes.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    out[entry.path().string()].assign(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

// The shipped sample league, installed and opened once, with its player file cut to 12,345 bytes (eight
// whole records and part of the ninth, while its rosters name records far beyond): the next start-up
// opens it without a word, with the eight players its file holds, and so does a pick from the season
// list; no file of the league changes.
TEST(DamagedSamplePlayersTest, TheSampleLeagueWithItsPlayerFileCutOpensAndNoFileChanges) {
  testsupport::TempFolder home;
  auto start = [&home](Program& p) {
    auto prompts = std::make_unique<base::ScriptedPrompts>();
    base::ScriptedPrompts& told = *prompts;
    p.prompts = std::move(prompts);
    ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 5, ""});
    return &told;
  };
  std::string sample;
  {
    Program first;
    start(first);
    ASSERT_TRUE(testsupport::InstallSampleLeague(first));
    sample = first.folders.LeagueFolder;
  }
  const std::string players = base::JoinPath(sample, kPlayerFileName);
  std::filesystem::resize_file(players, 12345);
  const auto before = FilesBelow(sample);

  Program p;
  base::ScriptedPrompts* told = start(p);
  EXPECT_TRUE(told->shown.empty());
  EXPECT_EQ(p.folders.LeagueFolder, sample);
  EXPECT_EQ(p.league.AllPlayersCount, 8);
  EXPECT_TRUE(ZQMAINMENU::SwitchToSeason(p, std::filesystem::path(sample).filename().string()));
  EXPECT_TRUE(told->shown.empty());
  EXPECT_TRUE(FilesBelow(sample) == before);
}

}  // namespace
