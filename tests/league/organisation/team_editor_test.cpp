// The team editor's logic on the fixture league: showing a team, the handlers of its lists, OK and the
// switch in league scope.
#include "league/organisation/team_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"
#include "teams/team_loader.h"

namespace {

class TeamEditorTest : public fixture_league::FixtureLeagueTest {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<base::ScriptedPrompts>();
    prompts = owned.get();
    p.prompts = std::move(owned);
    ZQLOAD::LoadAllTeams(p);
    fixture_league::LoadIntoSlot(p, 3,
                                 TeamSlot{1});  // Chicago, as the organisation window's Modify Team does
  }
  TeamRecord& team() { return p.league.Teams[3]; }
  TeamRecord teamInFile(int t) {
    TeamRecord r{};
    base::RecordFile(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength)
        .readRecord(t, r);
    return r;
  }
  ZQMODIFYTEAM::TeamEditorForm f;
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(TeamEditorTest, ShowingATeamRepairsItsTimeZoneAnthemAndScheduleStrength) {
  team().TimeZone = 7;
  team().Anthem = 5;
  team().ScheduleStrength = 12;
  ZQMODIFYTEAM::Form_Activate(p, f, false);
  EXPECT_EQ(f.TimeZoneIndex, 0);
  EXPECT_EQ(f.AnthemIndex, 1);
  EXPECT_EQ(f.SkedLabel, "0");
  EXPECT_EQ(int(team().TimeZone), 0);
  EXPECT_EQ(int(team().Anthem), 1);
  EXPECT_EQ(int(team().ScheduleStrength), 0);
  EXPECT_EQ(f.Caption, "Modify Chicago");
  EXPECT_EQ(f.City, "Chicago");
  EXPECT_EQ(f.ShownAbbreviation, numtext::UCase(team().Abbreviation.trimmed()));
  EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(TeamEditorTest, ABlackOnBlackHomeSampleIsShownOnWhite) {
  team().HomeForeColor = 0;
  team().HomeBackColor = 0;
  ZQMODIFYTEAM::Form_Activate(p, f, false);
  EXPECT_EQ(int(team().HomeBackColor), 16777215);
  EXPECT_EQ(f.TeamLabel.Back, 16777215);
  EXPECT_EQ(f.TeamLabel.Text, "Chicago");
}

TEST_F(TeamEditorTest, TypedWinsAndLossesKeepTheirLeadingNumberWithinAByte) {
  ZQMODIFYTEAM::Form_Activate(p, f, false);
  team().RealLosses = 9;
  struct Case {
    const char* wins;
    const char* losses;
    int storedWins, storedLosses;
  };
  for (const Case& c : {Case{"12abc", "-3", 12, 9}, Case{"", "300", 0, 255}, Case{" 2.5", "3.5", 2, 4}}) {
    f.Wins = c.wins;
    f.Losses = c.losses;
    ASSERT_TRUE(ZQMODIFYTEAM::Command1_Click(p, f));
    EXPECT_EQ(int(teamInFile(3).RealWins), c.storedWins) << c.wins;
    EXPECT_EQ(int(teamInFile(3).RealLosses), c.storedLosses) << c.losses;
  }
}

TEST_F(TeamEditorTest, ANewAbbreviationRenamesThePlayersFromTheOldOne) {
  team().Abbreviation = "ABC";
  p.teamSlots.Player(TeamSlot{1}, 1).OriginalTeam = "abc";
  p.teamSlots.Player(TeamSlot{1}, 2).OriginalTeam = "DEF";
  ZQMODIFYTEAM::Form_Activate(p, f, false);
  f.Abbreviation = "XYZ";
  ASSERT_TRUE(ZQMODIFYTEAM::Command1_Click(p, f));
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 1).OriginalTeam.str(), "XYZ");
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 2).OriginalTeam.str(), "DEF");
  EXPECT_EQ(teamInFile(3).Abbreviation.str(), "XYZ");
}

TEST_F(TeamEditorTest, AWomensAbaTeamIsRefusedAndMadeAMensTeam) {
  team().Sex = "W";
  ZQMODIFYTEAM::Form_Activate(p, f, false);
  ASSERT_EQ(f.TeamSexIndex, 1);
  prompts->yesNo = {false};
  ZQMODIFYTEAM::SelectTeamType(p, f, 2);  // "ABA"
  ASSERT_EQ(prompts->shown.size(), 2u);
  EXPECT_EQ(prompts->shown[0].text, "Invalid Team Type!");
  EXPECT_EQ(prompts->shown[0].title, "Invalid Team Type!");
  EXPECT_EQ(prompts->shown[1].text, "Also switch all players on this team to MEN?");
  EXPECT_EQ(team().Sex.str(), "M");
  EXPECT_EQ(team().TeamType.str(), "P");
  EXPECT_EQ(f.TeamTypeIndex, 2);
}

TEST_F(TeamEditorTest, TypeAndSexQuestionsChangeThePlayersOnlyOnYes) {
  ZQMODIFYTEAM::Form_Activate(p, f, false);
  prompts->yesNo = {true, false};
  ZQMODIFYTEAM::SelectTeamType(p, f, 1);  // "College"
  EXPECT_EQ(prompts->shown[0].text, "Also switch all players on this team to COLLEGE?");
  EXPECT_EQ(team().TeamType.str(), "C");
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 30).PlayerType.str(), "C");
  ZQMODIFYTEAM::SelectTeamSex(p, f, 1);
  EXPECT_EQ(team().Sex.str(), "W");
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 1).Sex.str(), "M");
}

TEST_F(TeamEditorTest, TheScheduleStrengthGoesToEveryPlaceAndTheBaseYearAfterTwoYeses) {
  ZQMODIFYTEAM::Form_Activate(p, f, false);
  ZQMODIFYTEAM::SetSkedScroll(p, f, 4);
  EXPECT_EQ(int(team().ScheduleStrength), 4);
  EXPECT_EQ(int(p.teamSlots.Player(TeamSlot{1}, 30).StrengthOfSchedule), 4);
  f.YearIndex = 60;
  prompts->yesNo = {true, false};
  ZQMODIFYTEAM::YEARCommand_Click(p, f);
  EXPECT_EQ(int(team().SeasonYear), 2006);
  EXPECT_NE(int(p.teamSlots.Player(TeamSlot{1}, 1).BaseYear), 2006);
  EXPECT_EQ(prompts->shown[1].title, "Please Confirm This Choice!");
  prompts->yesNo = {true, true};
  ZQMODIFYTEAM::YEARCommand_Click(p, f);
  EXPECT_EQ(int(p.teamSlots.Player(TeamSlot{1}, 1).BaseYear), 2006);
}

TEST_F(TeamEditorTest, OkOnABlankLocationWithoutACityLeavesItBlank) {
  p.teamSlots.CurrentTeam = 9;
  ZQMODIFYTEAM::Form_Activate(p, f, false);
  f.Nickname = "Kings";
  ASSERT_TRUE(ZQMODIFYTEAM::Command1_Click(p, f));
  EXPECT_EQ(int(teamInFile(9).InUse), 0);
  EXPECT_EQ(teamInFile(9).Nickname.trimmed(), "Kings");
  f.City = "Omaha";
  ASSERT_TRUE(ZQMODIFYTEAM::Command1_Click(p, f));
  EXPECT_EQ(int(teamInFile(9).InUse), 1);
}

// Outside league scope the list selects its first entry, which switches no team: the team edited
// (a blank location included) stays the one shown.
TEST_F(TeamEditorTest, OutsideLeagueScopeTheListSelectsItsFirstEntryAndTheTeamEditedStays) {
  for (int team : {3, 4, 1, 9}) {
    p.teamSlots.CurrentTeam = team;
    ZQMODIFYTEAM::Form_Activate(p, f, false);
    ASSERT_EQ(f.TeamListItems, (std::vector<std::string>{"Atlanta", "Boston", "Chicago", "Denver"}));
    EXPECT_EQ(f.TeamListIndex, 0) << team;
    EXPECT_EQ(f.Team, team);
    EXPECT_EQ(p.teamSlots.CurrentTeam, team);
  }
}

TEST_F(TeamEditorTest, LeagueScopeListsTeamsByCityAndSavesTheShownTeamOnASwitch) {
  p.league.Teams[2].City = "boston";
  p.teamSlots.CurrentTeam = 0;
  ZQMODIFYTEAM::Form_Activate(p, f, true);
  ASSERT_EQ(f.TeamListItems, (std::vector<std::string>{"Atlanta", "Chicago", "Denver", "boston"}));
  EXPECT_EQ(p.teamSlots.CurrentTeam, 1);
  EXPECT_EQ(f.City, "Atlanta");
  f.Nickname = "";
  f.Coach = "Red";
  ZQMODIFYTEAM::TeamList_Click(p, f, 2);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 4);
  EXPECT_EQ(f.City, "Denver");
  EXPECT_EQ(teamInFile(1).Coach.trimmed(), "Red");
  EXPECT_EQ(teamInFile(1).Nickname.trimmed(), p.league.Teams[1].Nickname.trimmed());
  EXPECT_FALSE(teamInFile(1).Nickname.trimmed().empty());
}

}  // namespace
