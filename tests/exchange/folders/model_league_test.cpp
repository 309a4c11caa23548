#include "exchange/folders/model_league.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/folders/folders_fixture.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/team_record.h"
#include "support/fixture_league_files.h"

namespace {

namespace fs = std::filesystem;
using namespace ZQMODEL;

class ModelLeagueTest : public folders_test::FoldersTest {
 protected:
  ModelLeagueTest() {
    // The team league: the fixture league's four teams, whose rosters all hold the same thirteen names,
    // but for team 2's first player, named uniquely, and team 3's last, with no name.
    fs::create_directories(teamLeague);
    fixture_league::WriteLeague(teamLeague);
    base::RecordFile players(base::JoinPath(teamLeague, kPlayerFileName), kPlayerRecordLength);
    rename(players, fixture_league::PlayerId(2, 1), "Zed", "Unique");
    rename(players, fixture_league::PlayerId(3, 13), "", "");
    RulesRecord rules{};
    rules.LeagueName.set("Original League");
    base::RecordFile(base::JoinPath(teamLeague, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
    fs::create_directories(source);
  }
  static void rename(base::RecordFile& file, int id, const char* first, const char* last) {
    PlayerRecord r{};
    file.readRecord(id, r);
    r.FirstName.set(first);
    r.LastName.set(last);
    r.ShortName.set(last);
    file.writeRecord(id, r);
  }
  void writeSource(const std::vector<std::pair<const char*, const char*>>& names) const {
    base::RecordFile file(base::JoinPath(source, kPlayerFileName), kPlayerRecordLength);
    int k = 0;
    for (auto [first, last] : names) {
      PlayerRecord r = fixture_league::MakePlayer(1, 1);
      r.FirstName.set(first);
      r.LastName.set(last);
      r.TeamNumber = 7;
      r.PlayerId = 500;
      r.DepthRank[1] = 6;
      r.Rotation.set(1, 1, 3);
      r.VersionMarker17 = 155;
      file.writeRecord(++k, r);
    }
  }
  PlayerRecord newPlayer(int k) const {
    PlayerRecord r{};
    base::RecordFile(base::JoinPath(target, kPlayerFileName), kPlayerRecordLength).readRecord(k, r);
    return r;
  }
  TeamRecord newTeam(int slot) const {
    TeamRecord t{};
    base::RecordFile(base::JoinPath(target, kTeamFileName), kTeamRecordLength).readRecord(slot, t);
    return t;
  }
  std::vector<int> roster(int slot) const {
    std::vector<int> out;
    const TeamRecord t = newTeam(slot);
    for (int place = 1; place <= 30; ++place)
      if (t.Roster[place] != 0) out.push_back(t.Roster[place]);
    return out;
  }
  bool run() { return BeginModel(p, {teamLeague, source, target}); }

  std::string teamLeague = season("Original");
  std::string source = season("Source");
  std::string target = season("Model");
};

TEST(ModelLeagueCountTest, ATrailingPartCountsFromThreeQuartersOfARecord) {
  EXPECT_EQ(SourcePlayerCount(0), 0);
  EXPECT_EQ(SourcePlayerCount(10 * 1500 + 374), 10);
  EXPECT_EQ(SourcePlayerCount(10 * 1500 + 375), 11);
  EXPECT_EQ(SourcePlayerCount(7 * 1500 - 1), 7);
}

TEST_F(ModelLeagueTest, SourcePlayersJoinTheTeamsOfTheirNamesakes) {
  writeSource({{"Zed", "Unique"},
               {"Aaron", "Abbott"},
               {" Zed ", " Unique "},
               {"zed", "unique"},
               {"Z ed", "Unique"},
               {"", ""},
               {"Nobody", "Known"}});
  ASSERT_TRUE(run());

  // Team 2's namesake twice; a name on every roster goes to the last team in slot order.
  EXPECT_EQ(roster(1), std::vector<int>{});
  EXPECT_EQ(roster(2), (std::vector<int>{1, 3}));
  EXPECT_EQ(roster(3), std::vector<int>{});
  EXPECT_EQ(roster(4), std::vector<int>{2});
  const int teams[] = {2, 4, 2, 999, 999, 999, 999};
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const PlayerRecord r = newPlayer(k);
    EXPECT_EQ(+r.TeamNumber, teams[k - 1]);
    EXPECT_EQ(+r.PlayerId, k);
    EXPECT_EQ(+r.DepthRank[1], 0);
    EXPECT_EQ(+r.Rotation.get(1, 1), 0);
    EXPECT_EQ(+r.VersionMarker17, 0);
  }
  for (int slot = 1; slot <= 4; ++slot) {
    const TeamRecord t = newTeam(slot);
    EXPECT_EQ(+t.InUse, 1);
    EXPECT_EQ(t.DraftFlag.str(), "D");
    EXPECT_EQ(t.City.trimmed(), fixture_league::kCities.at(static_cast<std::size_t>(slot - 1)));
  }
  EXPECT_EQ(+newTeam(5).InUse, 0);
  RulesRecord rules{};
  base::RecordFile(base::JoinPath(target, kRulesFileName), kRulesRecordLength).readRecord(1, rules);
  EXPECT_EQ(rules.LeagueName.trimmed(), "Original League");
  EXPECT_EQ(p.folders.LeagueFolder, target);
  EXPECT_EQ(StoredLastLeague(), target);
  EXPECT_EQ(p.league.Teams[2].DraftFlag.str(), "D");
}

TEST_F(ModelLeagueTest, ATeamTakesThirtyAndTheRestStayFreeAgents) {
  writeSource(std::vector<std::pair<const char*, const char*>>(32, {"Zed", "Unique"}));
  ASSERT_TRUE(run());
  EXPECT_EQ(roster(2).size(), 30u);
  EXPECT_EQ(roster(2).back(), 30);
  EXPECT_EQ(+newPlayer(31).TeamNumber, 999);
  EXPECT_EQ(+newPlayer(32).TeamNumber, 999);
}

// The seasons folder itself, as the window proposes it, is a new folder like any other: holding files,
// it is used only after the overwrite question.
TEST_F(ModelLeagueTest, TheSeasonsFolderIsUsedAfterTheOverwriteQuestion) {
  writeSource({{"Zed", "Unique"}});
  WriteFile(p.folders.SeasonsFolder + "/notes", "x");
  prompts->yesNo = {false};
  EXPECT_FALSE(BeginModel(p, {teamLeague, source, p.folders.SeasonsFolder + "/"}));
  ASSERT_EQ(prompts->shown.size(), 1u);
  const std::string asked = base::JoinPath(p.folders.SeasonsFolder, "") + " already exists, overwrite?";
  EXPECT_EQ(prompts->shown[0].text, asked);
  EXPECT_EQ(prompts->shown[0].title, asked);
  EXPECT_EQ(prompts->shown[0].kind, "yesnostop");
}

TEST_F(ModelLeagueTest, MissingOrCollidingFoldersAreRefused) {
  writeSource({{"Zed", "Unique"}});
  struct Case {
    ModelFolders folders;
    std::string message;
  };
  const Case cases[] = {
      {{" ", source, target}, "You must specify an 'Original' folder for the new league file!"},
      {{teamLeague, "", target}, "You must specify a folder to obtain data from!"},
      {{teamLeague, source, ""}, "You must specify a folder for the new league file!"},
      {{teamLeague, source, teamLeague + "/"},
       "The new league folder must differ from the folders it is made from!"},
      {{teamLeague, source, source}, "The new league folder must differ from the folders it is made from!"},
  };
  const std::string open = p.folders.LeagueFolder;
  for (const Case& c : cases) {
    prompts->shown.clear();
    EXPECT_FALSE(BeginModel(p, c.folders));
    EXPECT_EQ(prompts->Messages(), std::vector<std::string>{c.message});
  }
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(p.folders.LeagueFolder, open);

  fs::create_directories(target);
  WriteFile(target + "/Keep", "x");
  prompts->shown.clear();
  prompts->yesNo = {false};
  EXPECT_FALSE(run());
  EXPECT_EQ(prompts->shown.at(0).text, target + "/ already exists, overwrite?");
  EXPECT_FALSE(fs::exists(target + "/ZQTEAMS"));
}

}  // namespace
