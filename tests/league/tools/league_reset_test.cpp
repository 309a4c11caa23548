#include "league/tools/league_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/records/playoff_record.h"
#include "storage/records/record_book_record.h"
#include "storage/records/rules_record.h"
#include "support/league_file_fixture.h"

namespace {

namespace fs = std::filesystem;
using ZQLEAGUETOOLS::ResetChoices;

class LeagueResetTest : public fixture_league::LeagueFileTest {
 protected:
  LeagueResetTest() {
    p.folders.DataRoot = base::JoinPath(root.path(), "data");
    fs::create_directories(p.folders.DataRoot);
  }
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
};

// Roster places that name no player of the team go: a 999 entry, and a player of another team.
TEST_F(LeagueResetTest, TheRosterCleanUpDropsPlacesThatNameNoPlayerOfTheTeam) {
  const int otherTeamsPlayer = fixture_league::PlayerId(2, 1);
  TeamRecord t = TeamInFile(1);
  t.Roster[14] = 999;
  t.Roster[15] = static_cast<std::int16_t>(otherTeamsPlayer);
  PutTeam(1, t);
  ASSERT_TRUE(ZQLEAGUETOOLS::ResetCommandChosen(p, ResetChoices{}, false, {}));
  const TeamRecord after = TeamInFile(1);
  for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place)
    EXPECT_EQ(after.Roster[place], fixture_league::PlayerId(1, place)) << place;
  EXPECT_EQ(after.Roster[14], 0);
  EXPECT_EQ(after.Roster[15], 0);
  EXPECT_EQ(+PlayerInFile(otherTeamsPlayer).TeamNumber, 2);  // the other team keeps him
  EXPECT_EQ(TeamInFile(2).Roster[1], otherTeamsPlayer);
  EXPECT_TRUE(p.dashboard.NewsRefresh);
  EXPECT_TRUE(prompts().shown.empty());  // no message while the window is hidden
}

TEST_F(LeagueResetTest, SavedGamesAndFilmsGoOnlyWhenTheWindowIsVisibleAndOnlyInsideTheLeague) {
  for (const char* name : {"a.ZAZ", "b.flm1", "c.ha2", "d.txt"}) Write(file(name), "x");
  const std::string outside = base::JoinPath(root.path(), "e.zaz");
  Write(outside, "x");
  const std::vector<std::string> listed = ZQLEAGUETOOLS::SavedGameAndFilmFiles(p.folders.LeagueFolder);
  EXPECT_EQ(listed, (std::vector<std::string>{"a.ZAZ", "b.flm1", "c.ha2"}));
  std::vector<std::string> names = listed;
  names.push_back("../e.zaz");

  ASSERT_TRUE(ZQLEAGUETOOLS::ResetCommandChosen(p, ResetChoices{}, false, names));
  EXPECT_TRUE(fs::exists(file("a.ZAZ")));

  ASSERT_TRUE(ZQLEAGUETOOLS::ResetCommandChosen(p, ResetChoices{}, true, names));
  for (const char* name : {"a.ZAZ", "b.flm1", "c.ha2"}) EXPECT_FALSE(fs::exists(file(name))) << name;
  EXPECT_TRUE(fs::exists(file("d.txt")));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_EQ(prompts().Messages(), std::vector<std::string>{"League Reset Complete!"});
}

TEST_F(LeagueResetTest, TheRecordBooksAreEmptiedAsChosenTheAllTimeOneInTheDataRoot) {
  const std::string league = file(kRecordBookFileName);
  const std::string allTime = base::JoinPath(p.folders.DataRoot, kRecordBookFileName);
  Write(league, "marks");
  Write(allTime, "marks");
  ResetChoices choices;
  choices.ResetLeagueRecords = true;
  ASSERT_TRUE(ZQLEAGUETOOLS::ResetCommandChosen(p, choices, false, {}));
  EXPECT_EQ(base::FileLength(league), 0u);
  EXPECT_EQ(base::FileLength(allTime), 5u);
  choices.ResetAllTimeRecords = true;
  ASSERT_TRUE(ZQLEAGUETOOLS::ResetCommandChosen(p, choices, false, {}));
  EXPECT_EQ(base::FileLength(allTime), 0u);
}

TEST_F(LeagueResetTest, TheSeasonIsAppendedToTheCurrentEncyclopediaWithEachPlayersTeam) {
  p.settings.QXsetup.CurrentEncyclopedia = 2;
  p.settings.QXsetup.EncName[2].set("MyEnc");
  const std::string encyclopedia = base::JoinPath(p.folders.DataRoot, "MyEnc");
  {
    PlayerRecord old{};
    old.LastName.set("Old");
    base::RecordFile(encyclopedia, kPlayerRecordLength).writeRecord(1, old);  // 1499 bytes: one record
  }
  const int count = fixture_league::kTeams * fixture_league::kPlayersPerTeam;
  for (const auto& [id, team] : std::vector<std::pair<int, int>>{{1, 999}, {2, 0}, {3, 1003}}) {
    PlayerRecord r = PlayerInFile(id);
    r.TeamNumber = static_cast<std::int16_t>(team);
    PutPlayer(id, r);
  }
  const PlayerRecord leagueBefore = PlayerInFile(20);
  std::vector<std::string> abbreviations(fixture_league::kTeams + 1);
  for (int team = 1; team <= fixture_league::kTeams; ++team)
    abbreviations[static_cast<std::size_t>(team)] =
        p.league.Teams[static_cast<std::size_t>(team)].Abbreviation.trimmed();
  ResetChoices choices;
  choices.AddToEncyclopedia = true;
  ASSERT_TRUE(ZQLEAGUETOOLS::ResetCommandChosen(p, choices, false, {}));

  base::RecordFile enc(encyclopedia, kPlayerRecordLength);
  PlayerRecord r{};
  enc.readRecord(1, r);
  EXPECT_EQ(r.LastName.trimmed(), "Old");
  for (int id = 1; id <= count; ++id) {
    enc.readRecord(1 + id, r);
    EXPECT_EQ(+r.PlayerId, +PlayerInFile(id).PlayerId) << id;
    const int team = (id - 1) / fixture_league::kPlayersPerTeam + 1;
    EXPECT_EQ(r.SeasonTeamAbbrev.trimmed(), id <= 3 ? "FA" : abbreviations[static_cast<std::size_t>(team)])
        << id;
  }
  EXPECT_EQ(enc.length(), (1 + count) * kPlayerRecordLength - 1);
  // The league's own player file keeps its records.
  EXPECT_EQ(PlayerInFile(20).SeasonTeamAbbrev.str(), leagueBefore.SeasonTeamAbbrev.str());
}

TEST_F(LeagueResetTest, AnEncyclopediaNameThatIsNoFileNameIsRefused) {
  p.settings.QXsetup.CurrentEncyclopedia = 1;
  p.settings.QXsetup.EncName[1].set("../Enc");
  ResetChoices choices;
  choices.AddToEncyclopedia = true;
  ASSERT_TRUE(ZQLEAGUETOOLS::ResetCommandChosen(p, choices, false, {}));
  EXPECT_FALSE(fs::exists(base::JoinPath(root.path(), "Enc")));
  ASSERT_EQ(prompts().Messages().size(), 1u);
}

TEST_F(LeagueResetTest, BeginResetAsksFirstAndClearsTheGameInProgress) {
  ResetChoices choices;
  choices.ResetInjuries = true;
  PlayerRecord r = PlayerInFile(5);
  r.SuspensionGames = 3;
  PutPlayer(5, r);
  p.session.flags.GameInProgress = true;
  prompts().yesNo = {false};
  EXPECT_FALSE(ZQLEAGUETOOLS::BeginReset(p, choices, {}));
  EXPECT_FALSE(p.session.flags.GameInProgress);
  EXPECT_EQ(+PlayerInFile(5).SuspensionGames, 3);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].kind, "yesnostop");
  EXPECT_EQ(prompts().shown[0].text, "Reset League?");
  EXPECT_EQ(prompts().shown[0].title, "Reset League?");

  prompts().yesNo = {true};
  EXPECT_TRUE(ZQLEAGUETOOLS::BeginReset(p, choices, {}));
  EXPECT_EQ(+PlayerInFile(5).SuspensionGames, 0);
}

class DeletePlayoffFolderTest : public LeagueResetTest {
 protected:
  DeletePlayoffFolderTest() {
    p.league.LeagueRules.PlayoffMarker = 99;
    p.league.LeagueRules.HasPlayoffModule = 1;
    Write(file(kPlayoffFileName), "bracket");
    fs::create_directories(module);
    Write(base::JoinPath(module, "ZQPLAYER"), "x");
    Write(base::JoinPath(module, "SCORES"), "x");
  }
  RulesRecord RulesInFile() {
    RulesRecord r{};
    base::RecordFile(file(kRulesFileName), kRulesRecordLength).readRecord(1, r);
    return r;
  }
  std::string module = p.folders.LeagueFolder + "-Playoffs";
};

TEST_F(DeletePlayoffFolderTest, YesEmptiesThePlayoffFileClearsTheFlagAndDeletesTheFolder) {
  EXPECT_TRUE(ZQLEAGUETOOLS::CanDeletePlayoffFolder(p));
  prompts().yesNo = {true};
  EXPECT_TRUE(ZQLEAGUETOOLS::DeletePlayoffFolder(p));
  EXPECT_EQ(prompts().shown.at(0).text, "Delete League Playoff Folder?");
  EXPECT_EQ(base::FileLength(file(kPlayoffFileName)), 0u);
  EXPECT_EQ(+RulesInFile().HasPlayoffModule, 0);
  EXPECT_FALSE(fs::exists(module));
  EXPECT_FALSE(ZQLEAGUETOOLS::CanDeletePlayoffFolder(p));
  EXPECT_TRUE(fs::exists(p.folders.LeagueFolder));

  // Without a playoff folder only the file and the flag change.
  p.league.LeagueRules.HasPlayoffModule = 1;
  Write(file(kPlayoffFileName), "bracket");
  prompts().yesNo = {true};
  EXPECT_TRUE(ZQLEAGUETOOLS::DeletePlayoffFolder(p));
  EXPECT_EQ(base::FileLength(file(kPlayoffFileName)), 0u);
  EXPECT_EQ(+RulesInFile().HasPlayoffModule, 0);
}

TEST_F(DeletePlayoffFolderTest, NoChangesNothing) {
  prompts().yesNo = {false};
  EXPECT_FALSE(ZQLEAGUETOOLS::DeletePlayoffFolder(p));
  EXPECT_EQ(base::FileLength(file(kPlayoffFileName)), 7u);
  EXPECT_TRUE(fs::exists(base::JoinPath(module, "ZQPLAYER")));
  EXPECT_EQ(+p.league.LeagueRules.HasPlayoffModule, 1);
}

TEST_F(DeletePlayoffFolderTest, OnlyTheLeaguesOwnPlayoffFolderIsDeletedAndNoLinkIsFollowed) {
  // A playoff "folder" that is a link to another folder: the link may go, what it points at stays.
  const std::string elsewhere = base::JoinPath(root.path(), "elsewhere");
  fs::create_directories(elsewhere);
  Write(base::JoinPath(elsewhere, "keep"), "x");
  fs::remove_all(module);
  fs::create_directory_symlink(elsewhere, module);
  ZQLEAGUETOOLS::RemovePlayoffFolderOf(p.folders.LeagueFolder);
  EXPECT_TRUE(fs::exists(base::JoinPath(elsewhere, "keep")));
  fs::remove(module);

  // A link inside the folder is removed, not followed; a subfolder keeps the folder.
  fs::create_directories(base::JoinPath(module, "sub"));
  Write(base::JoinPath(module, "file"), "x");
  fs::create_symlink(base::JoinPath(elsewhere, "keep"), base::JoinPath(module, "link"));
  ZQLEAGUETOOLS::RemovePlayoffFolderOf(p.folders.LeagueFolder + "/");
  EXPECT_TRUE(fs::exists(base::JoinPath(elsewhere, "keep")));
  EXPECT_FALSE(fs::exists(base::JoinPath(module, "file")));
  EXPECT_FALSE(fs::is_symlink(base::JoinPath(module, "link")));
  EXPECT_TRUE(fs::exists(base::JoinPath(module, "sub")));

  // No league folder, or the root: nothing.
  ZQLEAGUETOOLS::RemovePlayoffFolderOf("");
  ZQLEAGUETOOLS::RemovePlayoffFolderOf("/");
  EXPECT_TRUE(fs::exists(p.folders.LeagueFolder));
}

TEST_F(DeletePlayoffFolderTest, NotOfferedInAPlayoffModuleOrWithoutOne) {
  p.league.LeagueRules.PlayoffModule = 1;
  EXPECT_FALSE(ZQLEAGUETOOLS::CanDeletePlayoffFolder(p));
  p.league.LeagueRules.PlayoffModule = 0;
  p.league.LeagueRules.HasPlayoffModule = 0;
  EXPECT_FALSE(ZQLEAGUETOOLS::CanDeletePlayoffFolder(p));
}

}  // namespace
