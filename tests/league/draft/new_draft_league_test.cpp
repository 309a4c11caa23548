#include "league/draft/new_draft_league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "draft_league.h"
#include "folders/active_season.h"
#include "storage/rules_file.h"

namespace {

using ZqCreateNewDraftLeague::CreateLeague;
using ZqCreateNewDraftLeague::NewLeagueRequest;

class NewDraftLeagueTest : public draft_league::DraftLeagueTest {
 protected:
  NewDraftLeagueTest() {
    p.folders.SeasonsFolder = root.path();
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    std::filesystem::create_directories(p.folders.ProgramFolder);
    fixtureFolder = p.folders.LeagueFolder;
  }
  NewLeagueRequest request(const std::string& name) {
    NewLeagueRequest r;
    r.name = name;
    r.yearText = "2019";
    return r;
  }
  std::string fixtureFolder;
};

TEST_F(NewDraftLeagueTest, ImportedTeamsKeepEverythingButYearAndRostersAndPlayersAreFreeAgents) {
  // A partial record of player 1: fewer minutes and attempts under the same name.
  PlayerRecord partial = filedPlayer(1);
  partial.Stats[kRealSet].Minutes = 10;
  partial.PlayerId = static_cast<std::int16_t>(fixturePlayers + 1);
  base::RecordFile(path(kPlayerFileName), kPlayerRecordLength).writeRecord(fixturePlayers + 1, partial);
  NewLeagueRequest r = request("Draft One  ");
  r.teamOption = 1;
  r.teamFolder = "Fixture League";
  r.playerOption = 1;
  r.playerFolder = "Fixture League";
  ASSERT_TRUE(CreateLeague(p, r));
  EXPECT_EQ(messages(), std::vector<std::string>{"New Folder Created!"});
  EXPECT_EQ(p.folders.LeagueFolder, base::JoinPath(root.path(), "Draft One"));
  for (int t = 1; t <= fixture_league::kTeams; ++t) {
    const TeamRecord team = filedTeam(t);
    EXPECT_EQ(+team.InUse, 1);
    EXPECT_EQ(+team.SeasonYear, 2019);
    EXPECT_EQ(team.City.trimmed(), fixture_league::kCities[static_cast<std::size_t>(t - 1)]);
    for (int spot = 1; spot <= 30; ++spot) EXPECT_EQ(+team.Roster[spot], 0);
  }
  for (int id = 1; id <= fixturePlayers; ++id) EXPECT_EQ(+filedPlayer(id).TeamNumber, kFreeAgentTeam) << id;
  EXPECT_EQ(+filedPlayer(fixturePlayers + 1).TeamNumber, 0);
  EXPECT_EQ(p.league.AllPlayersCount, fixturePlayers + 1);
  EXPECT_FALSE(p.draft.DraftPoolLoaded);
  // The source league is untouched.
  TeamRecord source{};
  base::RecordFile(base::JoinPath(fixtureFolder, kTeamFileName), kTeamRecordLength).readRecord(1, source);
  EXPECT_NE(+source.Roster[1], 0);
}

TEST_F(NewDraftLeagueTest, CreatedTeamsFillTheirDivisionsSlots) {
  NewLeagueRequest r = request("Forty");
  r.teamOption = 2;
  r.divisions = 4;
  r.teamsPerDivision = 10;
  ASSERT_TRUE(CreateLeague(p, r));
  const TeamRecord last = filedTeam(46);
  EXPECT_EQ(last.City.trimmed(), "Team40");
  EXPECT_EQ(last.Nickname.trimmed(), "Team40");
  EXPECT_EQ(last.Abbreviation.trimmed(), "T40");
  EXPECT_EQ(+last.HomeForeColor, 16777215);
  EXPECT_EQ(+last.RoadForeColor, +last.HomeBackColor);
  EXPECT_EQ(filedTeam(13).City.trimmed(), "Team11");
  EXPECT_EQ(+filedTeam(11).InUse, 0);
  EXPECT_EQ(p.league.ActiveTeamCount, 40);
}

// The injury and statistics resets run before the new league's rules are loaded: the schedule they
// clear is the one the rules in memory name; then the new league gets the default rules.
TEST_F(NewDraftLeagueTest, TheResetsRunBeforeTheNewLeaguesRulesAreLoaded) {
  p.league.LeagueRules.ScheduleFile = "Mine.skd";
  ASSERT_TRUE(CreateLeague(p, request("Fresh")));
  EXPECT_TRUE(std::filesystem::exists(base::JoinPath(base::JoinPath(root.path(), "Fresh"), "Mine.skd")));
  EXPECT_EQ(ZQLOAD::ScheduleFileNameOf(p.league.LeagueRules), "Sked.skd");
  EXPECT_EQ(+p.league.LeagueRules.HideRealStats, 0);
}

TEST_F(NewDraftLeagueTest, FailureWhileBuildingRemovesTheNewFolderAndKeepsTheOpenLeague) {
  // A listed folder whose ZQPLAYER cannot be copied (it is a folder).
  std::filesystem::create_directories(base::JoinPath(base::JoinPath(root.path(), "Broken"), kPlayerFileName));
  const int teamsInUse = p.league.Teams[1].InUse;
  NewLeagueRequest r = request("Half");
  r.teamOption = 2;
  r.playerOption = 1;
  r.playerFolder = "Broken";
  EXPECT_FALSE(CreateLeague(p, r));
  EXPECT_EQ(messages().back().rfind("The draft league could not be created: ", 0), 0u) << messages().back();
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(root.path(), "Half")));
  EXPECT_EQ(p.folders.LeagueFolder, fixtureFolder);
  EXPECT_EQ(p.league.Teams[1].City.trimmed(), "Atlanta");
  EXPECT_EQ(+p.league.Teams[1].InUse, teamsInUse);
}

// The year and the folders are the texts typed into their lists, whether a list holds them or not.
TEST_F(NewDraftLeagueTest, TypedYearAndFolderAreTakenAsTyped) {
  const std::string typed = base::JoinPath(root.path(), "Fx");  // too short a name for the folder list
  std::filesystem::create_directories(typed);
  std::filesystem::copy_file(path(kTeamFileName), base::JoinPath(typed, kTeamFileName));
  NewLeagueRequest r = request("Old Times");
  r.yearText = "1950.5 season";
  r.teamOption = 1;
  r.teamFolder = "Fx";
  ASSERT_TRUE(CreateLeague(p, r));
  EXPECT_EQ(filedTeam(1).City.trimmed(), "Atlanta");
  EXPECT_EQ(+filedTeam(1).SeasonYear, 1950);
}

TEST_F(NewDraftLeagueTest, RefusedChoicesMakeNothingAndKeepTheOpenLeague) {
  auto refused = [&](const NewLeagueRequest& r, const std::string& message) {
    EXPECT_FALSE(CreateLeague(p, r));
    EXPECT_EQ(messages().back(), message);
    EXPECT_EQ(p.folders.LeagueFolder, fixtureFolder);
  };
  refused(request(""), "You must enter a new folder name!");
  NewLeagueRequest r = request("Other");
  r.teamOption = 1;
  refused(r, "You must select a TEAM folder!");
  r.teamFolder = "Nowhere";
  refused(r, "Nowhere holds no ZQTEAMS file!");
  r = request("Other");
  r.playerOption = 1;
  r.playerFolder = "program";
  refused(r, "program holds no ZQPLAYER file!");
  refused(request("../Other"),
          "../Other cannot be a league folder: the name must be one folder name, without / or \\.");
  NewLeagueRequest year = request("Other");
  year.yearText = " Year";
  refused(year, "The season year must be a number!");
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(root.path(), "Other")));
}

// An existing folder is refused with the critical-stop icon; a name of blanks alone names the seasons
// folder itself, which exists.
TEST_F(NewDraftLeagueTest, AnExistingFolderIsRefusedWithTheStopIcon) {
  const struct {
    std::string name, message;
  } cases[] = {{"Fixture League", base::JoinPath(root.path(), "Fixture League") + " already exists!"},
               {"   ", root.path() + "/ already exists!"}};
  for (const auto& c : cases) {
    EXPECT_FALSE(CreateLeague(p, request(c.name)));
    const base::ScriptedPrompts::Shown& shown = static_cast<base::ScriptedPrompts&>(*p.prompts).shown.back();
    EXPECT_EQ(shown.kind, "messagestop") << c.name;
    EXPECT_EQ(shown.text, c.message);
    EXPECT_EQ(shown.title, "Folder already exists!");
    EXPECT_EQ(p.folders.LeagueFolder, fixtureFolder);
  }
}

// The folder list offers the names of the main window's season list as it was last rebuilt, those of
// three characters or more.
TEST_F(NewDraftLeagueTest, FolderEntriesAreTheSeasonListsNamesOfItsLastRebuild) {
  auto offered = [&](const std::string& name) {
    const std::vector<std::string> entries = ZqCreateNewDraftLeague::FolderEntries(p);
    return std::find(entries.begin(), entries.end(), name) != entries.end();
  };
  std::filesystem::create_directory(base::JoinPath(root.path(), "Alpha"));
  std::filesystem::create_directory(base::JoinPath(root.path(), "ab"));
  ZQMAINMENU::RebuildSeasonFolderList(p);
  EXPECT_TRUE(offered("Alpha"));
  EXPECT_FALSE(offered("ab"));
  std::filesystem::create_directory(base::JoinPath(root.path(), "Beta"));
  EXPECT_FALSE(offered("Beta"));
  ZQMAINMENU::RebuildSeasonFolderList(p);
  EXPECT_TRUE(offered("Beta"));
}

}  // namespace
