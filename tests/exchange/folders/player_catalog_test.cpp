#include "exchange/folders/player_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "folders/program_folders.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "support/temp_folder.h"
#include "support/zip_maker.h"

namespace {

namespace fs = std::filesystem;

// A team's player of 1995 with a real season line that the catalog takes.
PlayerRecord Good(const std::string& first, const std::string& last, int games = 50) {
  PlayerRecord r{};
  r.FirstName.set(first);
  r.LastName.set(last);
  r.BaseYear = 1995;
  r.TeamNumber = 3;
  r.PrimaryPosition = 2;
  StatLine s{};
  s.Games = static_cast<std::int16_t>(games);
  s.Minutes = 900;
  s.FieldGoalsAttempted = 300, s.FieldGoalsMade = 140;
  s.ThreesAttempted = 50, s.ThreesMade = 20;
  s.FreeThrowsAttempted = 80, s.FreeThrowsMade = 60;
  r.Stats[1] = s;
  return r;
}

std::string PlayerFileBytes(const std::vector<PlayerRecord>& players) {
  std::string bytes(players.size() * kPlayerRecordLength, '\0');
  for (std::size_t i = 0; i < players.size(); ++i) {
    std::memcpy(bytes.data() + i * kPlayerRecordLength, &players[i], sizeof(PlayerRecord));
  }
  return bytes;
}

TEST(PlayerCatalog, TakesTeamPlayersWithSoundRealLinesOnly) {
  const std::vector<std::pair<std::string, std::function<void(PlayerRecord&)>>> cases = {
      {"free agent", [](PlayerRecord& r) { r.TeamNumber = 999; }},
      {"no team", [](PlayerRecord& r) { r.TeamNumber = 0; }},
      {"year 1944", [](PlayerRecord& r) { r.BaseYear = 1944; }},
      {"year 2051", [](PlayerRecord& r) { r.BaseYear = 2051; }},
      {"more field goals than tries",
       [](PlayerRecord& r) {
         r.Stats[1] = [&] {
           StatLine s = r.Stats[1];
           s.FieldGoalsMade = 301;
           return s;
         }();
       }},
      {"more threes than tries",
       [](PlayerRecord& r) {
         r.Stats[1] = [&] {
           StatLine s = r.Stats[1];
           s.ThreesMade = 51;
           return s;
         }();
       }},
      {"more free throws than tries",
       [](PlayerRecord& r) {
         r.Stats[1] = [&] {
           StatLine s = r.Stats[1];
           s.FreeThrowsMade = 81;
           return s;
         }();
       }},
      {"no games",
       [](PlayerRecord& r) {
         r.Stats[1] = [&] {
           StatLine s = r.Stats[1];
           s.Games = 0;
           return s;
         }();
       }},
      {"no minutes",
       [](PlayerRecord& r) {
         r.Stats[1] = [&] {
           StatLine s = r.Stats[1];
           s.Minutes = 0;
           return s;
         }();
       }},
      {"no position", [](PlayerRecord& r) { r.PrimaryPosition = 0; }},
      {"blank last name", [](PlayerRecord& r) { r.LastName.set("   "); }},
  };
  std::vector<PlayerRecord> players = {PlayerRecord{}, Good("Bob", "Lee")};
  EXPECT_TRUE(ZQINSTALLFORM::TakenIntoCatalog(players, 1));
  for (const auto& [what, change] : cases) {
    players[1] = Good("Bob", "Lee");
    change(players[1]);
    EXPECT_FALSE(ZQINSTALLFORM::TakenIntoCatalog(players, 1)) << what;
  }

  // A free agent of the same names outranks the team's player only with more games.
  PlayerRecord agent = Good(" Bob", "Lee ", 51);
  agent.TeamNumber = 999;
  players = {PlayerRecord{}, Good("Bob", "Lee"), agent};
  EXPECT_FALSE(ZQINSTALLFORM::TakenIntoCatalog(players, 1));
  players[2] = Good("Bob", "Lee", 50);
  players[2].TeamNumber = 999;
  EXPECT_TRUE(ZQINSTALLFORM::TakenIntoCatalog(players, 1));
}

TEST(PlayerCatalog, ANameCorrectionAppliesWithinItsYears) {
  using Short = ZQINSTALLFORM::NameCorrection::ShortName;
  const ZQINSTALLFORM::NameCorrection table[] = {{"BOBLEE", 1990, 2000, "", "Leeson", Short::FollowLast},
                                                 {"AMYROE", 0, 9999, "Amelia", "", Short::Empty}};
  PlayerRecord r = Good("Bob", "Lee");
  r.ShortName.set("Lee");
  ZQINSTALLFORM::CorrectCatalogName(r, table);
  EXPECT_EQ(r.LastName.trimmed(), "Leeson");
  EXPECT_EQ(r.ShortName.trimmed(), "Leeson");
  r = Good("Bob", "Lee");
  r.BaseYear = 2001;
  ZQINSTALLFORM::CorrectCatalogName(r, table);
  EXPECT_EQ(r.LastName.trimmed(), "Lee");
  r = Good("Amy", "Roe");
  r.ShortName.set("Roe");
  ZQINSTALLFORM::CorrectCatalogName(r, table);
  EXPECT_EQ(r.FirstName.trimmed(), "Amelia");
  EXPECT_EQ(r.ShortName.trimmed(), "");
  EXPECT_TRUE(ZQINSTALLFORM::CatalogNameCorrections().empty());
}

class CatalogRunTest : public ::testing::Test {
 protected:
  CatalogRunTest() {
    ZQMAINMENU::SetUpFolders(p, home.path(), "");
    scripted = static_cast<base::ScriptedPrompts*>(p.prompts.get());
  }
  testsupport::TempFolder home;
  Program p;
  base::ScriptedPrompts* scripted = nullptr;
};

// The players of the packages follow one another in the catalog as free agents; a package named with
// twelve characters or more is passed over and not counted.
TEST_F(CatalogRunTest, GathersThePackagesPlayersOneAfterAnother) {
  const std::string folder = home.path();
  PlayerRecord bad = Good("No", "Games");
  bad.Stats[1] = StatLine{};
  testsupport::MakeZip(folder + "/ZQ1.zip",
                       {{"ZQPLAYER", PlayerFileBytes({Good(" Ann ", "Bay"), bad, Good("Cy", "Dee")})}});
  testsupport::MakeZip(folder + "/ZQ2.zip", {{"zqplayer", PlayerFileBytes({Good("Eve", "Fox")})}});
  testsupport::MakeZip(folder + "/ZQ123456.zip", {{"ZQPLAYER", PlayerFileBytes({Good("Gus", "Ho")})}});
  scripted->yesNo = {true};
  p.colleges.CollegeListCount = -1;
  ZQINSTALLFORM::MassiveInstallCommand_Click(p, folder + "  ", {"ZQ1.zip", "ZQ2.zip", "ZQ123456.zip"});
  EXPECT_GE(p.colleges.CollegeListCount, 0);  // the college list is read after the run
  EXPECT_EQ(scripted->shown.front().text, "Create Catalog?");
  EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"Seasons: 2     Catalog Players: 3"});

  const std::string catalogFolder = p.folders.SeasonsFolder + "/zq-catalog";
  EXPECT_FALSE(fs::exists(catalogFolder + "/ZQ-Catalog-Player"));
  const std::string work = catalogFolder + "/ZQPlayer";
  ASSERT_EQ(fs::file_size(work), 2 * kPlayerRecordLength + sizeof(PlayerRecord));
  base::RecordFile file(work, kPlayerRecordLength);
  const char* names[] = {"Ann", "Cy", "Eve"};
  for (int n = 1; n <= 3; ++n) {
    PlayerRecord r{};
    file.readRecord(n, r);
    EXPECT_EQ(r.FirstName.trimmed(), names[n - 1]);
    EXPECT_NE(r.FirstName.str().front(), ' ');  // trimmed: no leading blank
    EXPECT_EQ(int{r.TeamNumber}, 999);
  }
}

// The finished catalog is followed by a fresh reading of the colleges list, from the start.
TEST_F(CatalogRunTest, TheCollegesListIsReadAgainAfterTheCatalog) {
  std::ofstream(base::JoinPath(p.folders.ProgramFolder, "VLT-Ruduvadodu-Colleges.txt"))
      << "Amos Hart,1990,1990,duke\nBea Cole,1991,1991,NULL\n";
  p.colleges.CollegeListCount = 7;
  scripted->yesNo = {true};
  ZQINSTALLFORM::MassiveInstallCommand_Click(p, home.path(), {});
  EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"Seasons: 0     Catalog Players: 0"});
  EXPECT_EQ(p.colleges.CollegeListCount, 2);
  EXPECT_EQ(p.colleges.CollegeListPlayers[2], "Bea Cole");
}

// The bulk installation makes the catalog's folder, names each season's folder as it comes to it and
// makes it; without the maker's folder every package is missing and the seasons' folders stay empty.
TEST_F(CatalogRunTest, TheBulkInstallationUnpacksTheBulkMembersOfEachSeason) {
  std::vector<std::string> shown;
  ZQINSTALLFORM::CompleteInstallCommand_Click(p, [&](const std::string& folder) { shown.push_back(folder); });
  EXPECT_TRUE(fs::is_directory(p.folders.SeasonsFolder + "/zq-catalog"));
  ASSERT_EQ(shown.size(), 76u);
  EXPECT_EQ(shown.front(), base::JoinPath(p.folders.SeasonsFolder, "QX1936"));
  EXPECT_EQ(shown.back(), base::JoinPath(p.folders.SeasonsFolder, "QX2011"));
  EXPECT_TRUE(fs::is_empty(p.folders.SeasonsFolder + "/QX1936"));
  EXPECT_TRUE(fs::is_empty(p.folders.SeasonsFolder + "/QX2011"));

  p.folders.MakerFolder = home.path() + "/maker";
  fs::create_directories(p.folders.MakerFolder);
  testsupport::MakeZip(p.folders.MakerFolder + "/QX1950.zip",
                       {{"ZQPLAYER", "p"}, {"zqrules", "r"}, {"ZqDaily", "d"}, {"ZQTEAMS", "t"}});
  testsupport::MakeZip(p.folders.MakerFolder + "/QX1951.zip", {{"../Teamdata", "escape"}});
  ZQINSTALLFORM::CompleteInstallCommand_Click(p);
  std::vector<std::string> held;
  for (const auto& e : fs::directory_iterator(p.folders.SeasonsFolder + "/QX1950")) {
    held.push_back(e.path().filename().string());
  }
  std::sort(held.begin(), held.end());
  EXPECT_EQ(held, (std::vector<std::string>{"ZQPLAYER", "ZqDaily", "zqrules"}));
  EXPECT_TRUE(fs::is_empty(p.folders.SeasonsFolder + "/QX1951"));  // refused: nothing written
  EXPECT_TRUE(fs::is_empty(p.folders.SeasonsFolder + "/QX2011"));
  EXPECT_FALSE(fs::exists(p.folders.SeasonsFolder + "/QX2012"));
  EXPECT_TRUE(scripted->shown.empty());
}

}  // namespace
