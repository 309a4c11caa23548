// Opening a league whose player file does not hold the players its rosters name: a team save writes
// each player at his own id and empties the place of a player whose id reads 0, so the league's next
// booking would empty rosters or write one player over another. The league is not opened.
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
using record_bytes::Bytes;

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

class DamagedPlayersTest : public season_test::SeasonLeagueTest {
 protected:
  // The fixture league's four teams of thirteen players (records 1..52), with pro rules.
  std::string MakePlayersLeague() {
    folder = LeaguePath("Players");
    base::EnsureFolder(folder);
    fixture_league::WriteLeague(folder);
    RulesRecord rules{};
    rules.LeagueName.set("Players League");
    base::RecordFile(File(kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
    return folder;
  }
  std::string File(const std::string& name) const { return base::JoinPath(folder, name); }
  std::string folder;
};

TEST_F(DamagedPlayersTest, ALeagueWhosePlayerFileLacksItsRostersPlayersIsNotOpened) {
  const std::string other = MakeLeague("Other", "Other");
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, other));
  MakePlayersLeague();
  const Bytes sound = record_bytes::ReadFileBytes(File(kPlayerFileName));
  ASSERT_EQ(sound.size(), 52 * kPlayerRecordLength - 1);

  // Player id of record n: the 16-bit number at 1091 of its slot.
  auto setId = [](int n, std::int16_t id) {
    return [=](Bytes& b) { std::memcpy(&b[(n - 1) * kPlayerRecordLength + 1091], &id, sizeof id); };
  };
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
    const char* problem;
  };
  const Case cases[] = {
      {"cut on a record boundary", [](Bytes& b) { b.resize(45 * kPlayerRecordLength); },
       "is damaged: the roster of team 4 (" /* its seventh place names record 46 */},
      {"cut inside a record", [](Bytes& b) { b.resize(51 * kPlayerRecordLength + 700); },
       "is damaged: it ends inside player record 52"},
      {"a misnumbered record", setId(20, 21), "is damaged: its record 20, which the roster of team 2 (",
       /* ...) names, holds player number 21 */},
      {"an emptied record", setId(3, 0), "is damaged: its record 3, which the roster of team 1 ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes damaged = sound;
    c.damage(damaged);
    record_bytes::WriteFileBytes(File(kPlayerFileName), damaged);
    fs::remove(File(std::string(kPlayerFileName) + ".damaged"));
    scripted->shown.clear();

    EXPECT_FALSE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
    EXPECT_EQ(p->folders.LeagueFolder, other);
    EXPECT_EQ(p->league.Teams[4].InUse, 0);  // the league open before stays in memory
    EXPECT_EQ(StoredLastLeague(), other);
    ASSERT_EQ(scripted->Messages().size(), 1u);
    EXPECT_NE(scripted->Messages()[0].find("could not be opened: its player file \"" + File(kPlayerFileName) +
                                           "\" " + c.problem),
              std::string::npos)
        << scripted->Messages()[0];
    EXPECT_EQ(record_bytes::ReadFileBytes(File(kPlayerFileName)), damaged);
    EXPECT_EQ(record_bytes::ReadFileBytes(File(std::string(kPlayerFileName) + ".damaged")), damaged);
  }

  // Without its player file the league is refused too, while its rosters name players.
  fs::remove(File(kPlayerFileName));
  scripted->shown.clear();
  EXPECT_FALSE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  ASSERT_EQ(scripted->Messages().size(), 1u);
  EXPECT_NE(scripted->Messages()[0].find("its player file \"" + File(kPlayerFileName) +
                                         "\" is missing, but the rosters name 52 players"),
            std::string::npos)
      << scripted->Messages()[0];
  EXPECT_FALSE(fs::exists(File(kPlayerFileName)));

  // Put back, the league opens without a word, also with part of a record behind the rostered players;
  // so does a league whose rosters name nobody, without the file.
  Bytes longer = sound;
  longer.resize(52 * kPlayerRecordLength + 700, 0x20);
  record_bytes::WriteFileBytes(File(kPlayerFileName), longer);
  scripted->shown.clear();
  EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  record_bytes::WriteFileBytes(File(kPlayerFileName), sound);
  EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  EXPECT_TRUE(scripted->Messages().empty());
  EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, other));
  EXPECT_FALSE(fs::exists(base::JoinPath(other, kPlayerFileName)));
  EXPECT_TRUE(scripted->Messages().empty());
}

// A roster place that names a record of another team's player, or a record that another place names
// too: the booking would put one player in both lineups and both teams' saves would write his record.
// The league is not opened, the message names the record, the team and the place, and no league file
// changes (the player file is kept aside as for any damage it shows).
TEST_F(DamagedPlayersTest, ARosterThatNamesAnotherTeamsPlayerOrARecordNamedTwiceIsNotOpened) {
  // Opened once as it is (the first opening fills in what the fixture's rules and teams leave out).
  const std::string other = MakeLeague("Other", "Other");
  MakePlayersLeague();
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, other));
  const std::map<std::string, std::string> sound = LeagueFilesIn(folder);

  using Damage = std::pair<std::string, std::function<void(std::string&)>>;
  // Team t's roster place n (a 16-bit record number at 180 of its slot), and record n's team number
  // (the 16-bit number at 1093 of its slot).
  auto place = [](int team, int n, std::int16_t record) {
    return Damage(kTeamFileName, [=](std::string& b) {
      std::memcpy(&b[(team - 1) * kTeamRecordLength + 180 + 2 * (n - 1)], &record, sizeof record);
    });
  };
  auto teamNumber = [](int n, std::int16_t number) {
    return Damage(kPlayerFileName, [=](std::string& b) {
      std::memcpy(&b[(n - 1) * kPlayerRecordLength + 1093], &number, sizeof number);
    });
  };
  struct Case {
    const char* what;
    std::vector<Damage> damage;
    const char* problem;
  };
  const Case cases[] = {
      {"team 4's first place names a player of team 1",
       {place(4, 1, 5)},
       "its record 5, which the roster of team 4 (Denver) names at place 1, holds a player of team 1 "
       "(Atlanta)"},
      {"team 2's first place names a former player of team 1",
       {teamNumber(5, 1001), place(2, 1, 5)},
       "its record 5, which the roster of team 2 (Boston) names at place 1, holds a former player of team 1 "
       "(Atlanta)"},
      {"a free agent named by two teams",
       {teamNumber(5, 999), place(4, 1, 5)},
       "its record 5 is named by the roster of team 1 (Atlanta) at place 5 and by the roster of team 4 "
       "(Denver) at place 1"},
      {"one team names a record twice",
       {place(3, 13, 27)},
       "its record 27 is named by the roster of team 3 (Chicago) at place 1 and by the roster of team 3 "
       "(Chicago) at place 13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<std::string, std::string> damaged = sound;
    for (const auto& [name, change] : c.damage) change(damaged.at(File(name)));
    for (const auto& [path, bytes] : damaged) WriteLeagueFile(path, bytes);
    scripted->shown.clear();

    EXPECT_FALSE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
    EXPECT_EQ(p->folders.LeagueFolder, other);
    EXPECT_EQ(StoredLastLeague(), other);
    ASSERT_EQ(scripted->Messages().size(), 1u);
    EXPECT_NE(scripted->Messages()[0].find("could not be opened: its player file \"" + File(kPlayerFileName) +
                                           "\" is damaged: " + c.problem),
              std::string::npos)
        << scripted->Messages()[0];
    std::map<std::string, std::string> after = LeagueFilesIn(folder);
    const std::string kept = File(std::string(kPlayerFileName) + ".damaged");
    ASSERT_EQ(after.count(kept), 1u);
    EXPECT_EQ(after[kept], damaged.at(File(kPlayerFileName)));
    after.erase(kept);
    for (const auto& [path, bytes] : damaged) {
      const auto now = after.find(path);
      EXPECT_TRUE(now != after.end() && now->second == bytes) << path << " changed";
    }
    for (const auto& [path, bytes] : after) EXPECT_EQ(damaged.count(path), 1u) << path << " was made";
    std::filesystem::remove(kept);
  }

  // A former player of the team itself, or a free agent it alone names, is one of its own.
  for (const Damage& d : {teamNumber(5, 1001), teamNumber(5, 999)}) {
    std::map<std::string, std::string> changed = sound;
    d.second(changed.at(File(d.first)));
    for (const auto& [path, bytes] : changed) WriteLeagueFile(path, bytes);
    scripted->shown.clear();
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
    EXPECT_TRUE(scripted->Messages().empty());
  }
}

// The start-up opens the league the settings name: one whose player file was cut since is not opened,
// and nothing of it stays in memory for a game to be booked into.
TEST_F(DamagedPlayersTest, TheStartUpDoesNotOpenALeagueWhosePlayerFileWasCut) {
  MakePlayersLeague();
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
  fs::resize_file(File(kPlayerFileName), 26 * kPlayerRecordLength);

  auto next = std::make_unique<Program>();
  auto prompts = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& told = *prompts;
  next->prompts = std::move(prompts);
  ZQMAINMENU::StartUp(*next, {home.path(), testsupport::DataDir(), 7, ""});
  ASSERT_EQ(told.Messages().size(), 1u);
  EXPECT_NE(told.Messages()[0].find("The league in the folder \"" + folder +
                                    "\" could not be opened: its player file \"" + File(kPlayerFileName) +
                                    "\" is damaged: the roster of team 3 (" /* place 1 names record 27 */),
            std::string::npos)
      << told.Messages()[0];
  EXPECT_EQ(next->folders.LeagueFolder, next->folders.DataRoot);
  for (int t = 1; t <= fixture_league::kTeams; ++t) EXPECT_EQ(next->league.Teams[t].InUse, 0) << t;
  EXPECT_EQ(next->league.AllPlayersCount, 0);
  EXPECT_EQ(base::FileLength(File(kPlayerFileName)), 26 * kPlayerRecordLength);
  EXPECT_TRUE(fs::exists(File(std::string(kPlayerFileName) + ".damaged")));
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
// whole records and part of the ninth, while its rosters name records far beyond): neither the next
// start-up nor a pick from the season list opens it, the user is told which file is damaged and why, and
// no file changes, the settings file among them; the damaged file is kept aside beside it.
TEST(DamagedSamplePlayersTest, TheSampleLeagueWithItsPlayerFileCutIsNotOpenedAndNoFileChanges) {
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
  const auto before = FilesBelow(home.path());

  Program p;
  base::ScriptedPrompts* told = start(p);
  ASSERT_EQ(told->Messages().size(), 1u);
  const std::string refused = "The league in the folder \"" + sample +
                              "\" could not be opened: its player file \"" + players +
                              "\" is damaged: the roster of team 1 (";
  EXPECT_NE(told->Messages()[0].find(refused), std::string::npos) << told->Messages()[0];
  EXPECT_NE(p.folders.LeagueFolder, sample);
  told->shown.clear();
  EXPECT_FALSE(ZQMAINMENU::SwitchToSeason(p, std::filesystem::path(sample).filename().string()));
  ASSERT_EQ(told->Messages().size(), 1u);
  EXPECT_NE(told->Messages()[0].find(refused), std::string::npos) << told->Messages()[0];

  auto after = FilesBelow(home.path());
  ASSERT_EQ(after.count(players + ".damaged"), 1u);
  EXPECT_EQ(after[players + ".damaged"], before.at(players));
  after.erase(players + ".damaged");
  for (const auto& [path, bytes] : before) {
    const auto now = after.find(path);
    EXPECT_TRUE(now != after.end() && now->second == bytes) << path << " changed";
  }
  for (const auto& [path, bytes] : after) EXPECT_EQ(before.count(path), 1u) << path << " was made";
}

}  // namespace
