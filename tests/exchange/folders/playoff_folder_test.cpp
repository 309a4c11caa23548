#include "exchange/folders/playoff_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "exchange/folders/folders_fixture.h"
#include "folders/active_season.h"
#include "folders/league_folders.h"
#include "storage/records/playoff_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "support/fixture_league_files.h"

namespace {

namespace fs = std::filesystem;
using namespace ZQMAINMENU;

TEST(PlayoffFolderNamesTest, WithOrWithoutATrailingSeparator) {
  EXPECT_EQ(PlayoffFolderOf("/s/League"), "/s/League-Playoffs");
  EXPECT_EQ(PlayoffFolderOf("/s/League/"), "/s/League-Playoffs");
  EXPECT_EQ(RegularSeasonFolderOf("/s/League-Playoffs"), "/s/League");
  EXPECT_EQ(RegularSeasonFolderOf("/s/League-Playoffs/"), "/s/League");
}

class PlayoffFolderTest : public folders_test::FoldersTest {
 protected:
  PlayoffFolderTest() {
    fs::create_directories(league + "/Web");
    fixture_league::WriteLeague(league);
    base::RecordFile teams(base::JoinPath(league, kTeamFileName), kTeamRecordLength);
    TeamRecord t{};
    teams.readRecord(3, t);
    t.Wins = 300;  // beyond a byte
    t.Losses = 12;
    t.DivisionLosses = 4;
    teams.writeRecord(3, t);
    RulesRecord rules{};
    rules.LeagueName.set("League");
    base::RecordFile(base::JoinPath(league, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
    WriteFile(base::JoinPath(league, kPlayoffFileName), "bracket");
    ZQSETUPFORM::OpenLeagueFolder(p, league);
  }
  RulesRecord rulesOf(const std::string& folder) const {
    RulesRecord r{};
    base::RecordFile(base::JoinPath(folder, kRulesFileName), kRulesRecordLength).readRecord(1, r);
    return r;
  }
  std::string league = season("League");
  std::string module = season("League-Playoffs");
};

TEST_F(PlayoffFolderTest, CreatesTheModuleThenSwitchesBetweenTheTwo) {
  ASSERT_EQ(p.folders.LeagueFolder, league);
  // Each repaint shows the team table recomputed for the league then open.
  std::vector<int> paintedTeamRows;
  p.dashboard.TeamGrid.Reset(0, 0);
  // The season-mode label tells the steps of the creation as they are reached, under the hourglass
  // from the start until the module's dashboard is painted.
  std::vector<std::string> notices;
  p.dashboard.RepaintDashboard = [this, &paintedTeamRows, &notices] {
    paintedTeamRows.push_back(p.dashboard.TeamGrid.Rows());
    p.dashboard.TeamGrid.Reset(0, 0);
    notices.push_back("painted");
  };
  p.dashboard.PaintSeasonModeNotice = [&notices](const std::string& caption) { notices.push_back(caption); };
  p.dashboard.ShowBusyPointer = [&notices](bool busy) { notices.push_back(busy ? "hourglass" : "default"); };
  prompts->yesNo = {true};
  CreatePlayoffFolder(p);
  ASSERT_GE(notices.size(), 3u);
  EXPECT_EQ(notices.front(), "hourglass");
  EXPECT_EQ(notices[notices.size() - 2], "painted");
  EXPECT_EQ(notices.back(), "default");
  std::vector<std::string> captions;
  for (const std::string& n : notices)
    if (n.rfind("Creating", 0) == 0) captions.push_back(n);
  EXPECT_EQ(captions, (std::vector<std::string>{"Creating Playoffs..", "Creating Playoffs..",
                                                "Creating Playoffs...", "Creating Playoffs...."}));
  p.dashboard.ShowBusyPointer = nullptr;
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].text, "A playoff module does not exist for this league. Create it now?");
  EXPECT_EQ(p.folders.LeagueFolder, module);
  EXPECT_EQ(StoredLastLeague(), module);
  EXPECT_EQ(+rulesOf(league).HasPlayoffModule, 1);
  EXPECT_EQ(+rulesOf(league).PlayoffModule, 0);
  const RulesRecord moduleRules = rulesOf(module);
  EXPECT_EQ(+moduleRules.PlayoffModule, 1);
  EXPECT_EQ(+moduleRules.HasPlayoffModule, 1);
  EXPECT_EQ(moduleRules.RegularSeasonFolder.trimmed(), league + "/");
  TeamRecord t{};
  base::RecordFile(base::JoinPath(module, kTeamFileName), kTeamRecordLength).readRecord(3, t);
  EXPECT_EQ(+t.SavedWins, 255);
  EXPECT_EQ(+t.SavedLosses, 12);
  EXPECT_EQ(+t.SavedDivisionLosses, 4);
  EXPECT_EQ(+t.SavedPowerValue, +t.PowerValue);
  EXPECT_EQ(base::FileLength(base::JoinPath(module, kPlayoffFileName)), 0u);
  EXPECT_EQ(ReadFile(base::JoinPath(league, kPlayoffFileName)), "bracket");
  EXPECT_FALSE(fs::exists(module + "/Web"));

  prompts->shown.clear();
  CreatePlayoffFolder(p);
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"This is a playoff module!"});
  p.session.flags.PlayoffMode = true;
  SwitchSeasonMode(p);
  EXPECT_EQ(p.folders.LeagueFolder, league);
  EXPECT_FALSE(p.session.flags.PlayoffMode);

  prompts->shown.clear();
  CreatePlayoffFolder(p);
  EXPECT_EQ(prompts->Messages(),
            std::vector<std::string>{"A playoff module already exists for this league!"});
  prompts->shown.clear();
  SwitchSeasonMode(p);  // the module exists: no question
  EXPECT_TRUE(prompts->shown.empty());
  EXPECT_EQ(p.folders.LeagueFolder, module);
  const int teamRows = 1 + p.league.ActiveTeamCount;
  EXPECT_EQ(paintedTeamRows, std::vector<int>(3, teamRows));
  p.dashboard.RepaintDashboard = nullptr;
}

TEST_F(PlayoffFolderTest, NoToTheQuestionChangesNothing) {
  prompts->yesNo = {false};
  SwitchSeasonMode(p);
  EXPECT_EQ(p.folders.LeagueFolder, league);
  EXPECT_FALSE(fs::exists(module));
  EXPECT_EQ(+rulesOf(league).HasPlayoffModule, 0);
}

// A module folder that cannot be made is told, and the regular season stays the open league, not a
// folder that does not exist.
TEST_F(PlayoffFolderTest, AModuleFolderThatCannotBeMadeIsToldAndTheSeasonStaysOpen) {
  WriteFile(module, "a file in the folder's place");
  prompts->yesNo = {true};
  CreatePlayoffFolder(p);
  ASSERT_EQ(prompts->Messages().size(), 1u);
  EXPECT_EQ(prompts->Messages()[0], "The playoff module could not be created: cannot create " + module);
  EXPECT_EQ(p.folders.LeagueFolder, league);
  EXPECT_EQ(StoredLastLeague(), league);
}

// An unplayed game on the schedule: the switch first asks, with the stop icon, and No ends it.
TEST_F(PlayoffFolderTest, UnplayedGamesAreAskedAboutWithTheStopIcon) {
  p.league.ScheduleCount = 1;
  ScheduleGameRecord& game = p.league.Schedule[1];
  game = ScheduleGameRecord{};
  game.Teams[1] = 1;
  game.Teams[2] = 2;
  game.Month = 11;
  game.Day = 3;
  game.Status.set("U");
  ZQLOAD::SaveSchedule(p);
  prompts->yesNo = {false};
  SwitchSeasonMode(p);
  const std::string asked = "There are unplayed games on the schedule. Continue?";
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].kind, "yesnostop");
  EXPECT_EQ(prompts->shown[0].text, asked);
  EXPECT_EQ(prompts->shown[0].title, asked);
  EXPECT_EQ(p.folders.LeagueFolder, league);
  EXPECT_FALSE(fs::exists(module));
}

}  // namespace
