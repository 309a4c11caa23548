#include "shell/active_season.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/paths.h"
#include "shell/season_league_fixture.h"
#include "storage/setup_file.h"

namespace {

namespace fs = std::filesystem;

using ActiveSeasonTest = season_test::SeasonLeagueTest;

TEST_F(ActiveSeasonTest, ListsFoldersOnlySortedAndShowsTheOpenLeague) {
  MakeLeague("beta", "Beta");
  const std::string alpha = MakeLeague("Alpha", "Alpha");
  base::EnsureFolder(LeaguePath("carl"));
  std::ofstream(LeaguePath("notes.txt")) << "a plain file";
  p->folders.LeagueFolder = alpha;

  ZQMAINMENU::SeasonFolderList list = ZQMAINMENU::ListSeasonFolders(*p);
  EXPECT_EQ(list.names, (std::vector<std::string>{"Alpha", "beta", "carl"}));
  EXPECT_EQ(list.SeasonFolderNames[0], "");
  EXPECT_EQ(list.SeasonFolderNames[1], "Alpha");
  EXPECT_EQ(list.SeasonFolderNames[3], "carl");
  EXPECT_EQ(list.SeasonFolderNames[4], "");
  EXPECT_EQ(list.text, "Alpha");

  // A league outside the seasons folder gives no text; neither does the seasons folder itself.
  p->folders.LeagueFolder = p->folders.DataRoot;
  EXPECT_EQ(ZQMAINMENU::ListSeasonFolders(*p).text, "");
  p->folders.LeagueFolder = p->folders.SeasonsFolder;
  EXPECT_EQ(ZQMAINMENU::ListSeasonFolders(*p).text, "");
}

TEST_F(ActiveSeasonTest, EmptyOrMissingSeasonsFolderStillShowsTheLeagueName) {
  p->folders.LeagueFolder = LeaguePath("Gone League");
  ZQMAINMENU::SeasonFolderList list = ZQMAINMENU::ListSeasonFolders(*p);
  EXPECT_TRUE(list.names.empty());
  EXPECT_EQ(list.text, "Gone League");

  fs::remove_all(p->folders.SeasonsFolder);
  EXPECT_TRUE(ZQMAINMENU::ListSeasonFolders(*p).names.empty());
}

TEST_F(ActiveSeasonTest, TheTableKeepsTheFirst998OfAThousandFolders) {
  for (int k = 0; k < 1000; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "L%04d", k);
    fs::create_directory(LeaguePath(name));
  }
  ZQMAINMENU::SeasonFolderList list = ZQMAINMENU::ListSeasonFolders(*p);
  ASSERT_EQ(list.names.size(), 1000u);
  EXPECT_EQ(list.names[999], "L0999");
  EXPECT_EQ(list.SeasonFolderNames[1], "L0000");
  EXPECT_EQ(list.SeasonFolderNames[998], "L0997");
  EXPECT_EQ(list.SeasonFolderNames[999], "");
}

TEST(NamesSeasonsFolderTest, ByTheLastEightCharacters) {
  struct Case {
    const char* path;
    bool seasons;
  };
  const Case cases[] = {
      {" /home/u/veltro-data/basketball/Seasons", true},
      {"/home/u/veltro-data/basketball/SEASONS/", true},
      {"C:\\veltro-data\\basketball\\seasons\\", true},
      {"/home/u/Seasons/My League/seasons", true},  // a league named "Seasons" is refused too
      {"/home/u/Seasons/MySeasons", false},
      {"/home/u/Seasons/Seasons 2020", false},
      {"Seasons", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ZQSETUPFORM::NamesSeasonsFolder(c.path), c.seasons) << c.path;
}

TEST_F(ActiveSeasonTest, SwitchingOpensTheLeagueAndKeepsItInTheSettings) {
  const std::string alpha = MakeLeague("Alpha", "Alpha");
  const std::string beta = MakeLeague("Beta", "   Beta League");
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, alpha));
  p->shell.NewsRefresh = false;
  p->shell.DashboardPaintBlocked = 1;
  p->sideFiles.RecordsFolder = alpha;

  ASSERT_TRUE(ZQMAINMENU::SwitchToSeason(*p, "  beta "));  // blanks go; the case of the folder is found
  EXPECT_EQ(p->folders.LeagueFolder, beta);
  EXPECT_EQ(StoredLastLeague(), beta);
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Beta League");
  EXPECT_EQ(p->league.LeagueRules.LeagueName.str().substr(0, 4), "Beta");
  EXPECT_EQ(p->sideFiles.RecordsFolder, beta);  // the new league's record book
  EXPECT_TRUE(p->shell.NewsRefresh);
  EXPECT_EQ(p->shell.DashboardPaintBlocked, 0);
  EXPECT_TRUE(scripted->Messages().empty());

  // The next start opens it.
  Program next;
  next.folders = p->folders;
  next.folders.LeagueFolder = p->folders.SeasonsFolder;
  ZQLOAD::LoadSetup(next);
  EXPECT_EQ(next.folders.LeagueFolder, beta);
}

TEST_F(ActiveSeasonTest, ALeagueThatCannotBeOpenedLeavesTheOpenOne) {
  const std::string alpha = MakeLeague("Alpha", "Alpha");
  base::EnsureFolder(LeaguePath("Empty"));
  const std::string noRules = LeaguePath("NoRules");
  MakeLeague("NoRules", "x");
  fs::remove(base::JoinPath(noRules, kRulesFileName));
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, alpha));
  p->shell.NewsRefresh = false;

  struct Case {
    const char* name;
    const char* why;
  };
  const Case cases[] = {
      {"Missing", "the folder does not exist"},
      {"Empty", "it holds no team file ZQTEAMS"},
      {"NoRules", "it holds no rules file ZQRULES"},
      {"../Seasons/Alpha", "the name is not a folder of the seasons folder"},
      {"", "the name is not a folder of the seasons folder"},
  };
  for (const Case& c : cases) {
    scripted->shown.clear();
    EXPECT_FALSE(ZQMAINMENU::SwitchToSeason(*p, c.name)) << c.name;
    ASSERT_EQ(scripted->Messages().size(), 1u) << c.name;
    EXPECT_NE(scripted->Messages()[0].find(c.why), std::string::npos) << scripted->Messages()[0];
    EXPECT_EQ(scripted->shown[0].title, "Active Season");
    EXPECT_EQ(p->folders.LeagueFolder, alpha);
    EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Alpha");
    EXPECT_EQ(StoredLastLeague(), alpha);
    EXPECT_FALSE(p->shell.NewsRefresh);
  }
  // Nothing was made where no league was.
  EXPECT_FALSE(fs::exists(LeaguePath("Missing")));
  EXPECT_TRUE(fs::is_empty(LeaguePath("Empty")));
  EXPECT_FALSE(fs::exists(base::JoinPath(noRules, kRulesFileName)));
}

TEST_F(ActiveSeasonTest, AFailingLoadPutsTheOpenLeagueBackInMemoryAndInTheSettings) {
  const std::string alpha = MakeLeague("Alpha", "Alpha");
  const std::string beta = MakeLeague("Beta", "Beta");
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, alpha));
  // The schedule file named in Beta's rules is a folder: reading it fails after the settings were
  // written.
  fs::create_directory(base::JoinPath(beta, "Sked.skd"));

  EXPECT_FALSE(ZQSETUPFORM::OpenLeagueFolder(*p, beta));
  ASSERT_EQ(scripted->Messages().size(), 1u);
  EXPECT_NE(scripted->Messages()[0].find("Sked.skd"), std::string::npos);
  EXPECT_EQ(p->folders.LeagueFolder, alpha);
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Alpha");
  EXPECT_EQ(StoredLastLeague(), alpha);
}

}  // namespace
