// The player editor's logic: what it shows of a record, the lists that write at once, the checks and
// writes of Save, the playing-time adjustment and Create Stats.
#include "league/player_editing/player_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace {

using ZqModifyPlayer::Editor;

// The player at place 4 of slot 1, of team 7.
class PlayerEditorTest : public ::testing::Test {
 protected:
  PlayerEditorTest() : editor(p) {
    p.settings.PositionNames = {"",      "Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                "Center"};
    p.teamSlots.SlotTeam[TeamSlot{1}] = 7;
    TeamRecord& t = team();
    t.InUse = 1;
    t.City.set("Metro");
    t.TeamType.set("P");
    t.HomeForeColor = 255;
    t.HomeBackColor = 65280;
    PlayerRecord& r = player();
    r.FirstName.set("  Ann");
    r.LastName.set("Lee  ");
    r.PrimaryPosition = 1;
    r.HeightFeet = 6;
    r.Age = 25;
    r.BaseYear = 2000;
    r.VersionMarker2 = 99;
    r.AvailableStartMonth = 1;
    r.AvailableStartDay = 1;
    r.AvailableEndMonth = 12;
    r.AvailableEndDay = 31;
    for (int k = 1; k <= 5; ++k) r.InactiveStopMonth[k] = 1;
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.LeagueRules.MinutesPerPeriod = 12;
  }
  void Show() { editor.Form_Activate(TeamSlot{1}, RosterPlace{4}, 7); }
  PlayerRecord& player() { return p.teamSlots.Player(TeamSlot{1}, 4); }
  TeamRecord& team() { return p.league.Teams[7]; }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string LastMessage() { return prompts().shown.empty() ? "" : prompts().shown.back().text; }
  Program p;
  Editor editor;
};

TEST_F(PlayerEditorTest, TheHeaderAndTheControlsShowTheRecord) {
  PlayerRecord& r = player();
  r.OffenseRating = 125;
  r.RealInsidePct = 45;
  r.DebutYear = 2051;
  r.PlayerType.set("A");
  r.Sex.set("X");
  r.UseFirstName = 1;
  r.VersionMarker2 = 0;
  r.InactiveStartMonth[2] = 5;
  r.InactiveStopMonth[2] = 13;
  r.AvailableStartMonth = 0;
  r.Stats[kRealSet].Turnovers = 33;
  p.teamSlots.PlayerNicknames[TeamSlot{1}][4] = " Flash ";
  r.Nickname.set("Other");
  p.league.LeagueRules.SalaryValue = 0;
  r.Salary = 450;
  Show();
  const ZqModifyPlayer::Form& f = editor.form;
  EXPECT_EQ(f.Caption, "Modify Player: Ann Lee");
  EXPECT_EQ(f.PlayerLabel, "Ann Lee");
  EXPECT_EQ(f.TeamLabel, "Metro");
  EXPECT_EQ(f.LabelBackColor, 255);
  EXPECT_EQ(f.LabelForeColor, 65280);
  EXPECT_EQ(f.Ratings[0], 12);
  EXPECT_EQ(f.Ratings[16], 4);
  EXPECT_EQ(f.DebutYear, "0");
  EXPECT_EQ(f.PlayerType, 2);
  EXPECT_EQ(f.Sex, 0);
  EXPECT_FALSE(f.UseFirstName);
  EXPECT_EQ(+r.UseFirstName, 0);
  EXPECT_EQ(+r.InactiveStartMonth[2], 0);
  EXPECT_EQ(f.InactiveStartMonth[2], 0);
  EXPECT_EQ(f.StartMonth, -1);
  EXPECT_EQ(f.EndDay, 30);
  EXPECT_EQ(f.Stats[12], "33");
  EXPECT_EQ(f.Nickname, "Flash");
  EXPECT_EQ(f.Salary, "450");
  EXPECT_FALSE(f.SalaryEnabled);
  EXPECT_EQ(f.Age, 24);
}

TEST_F(PlayerEditorTest, TheDefenceListsWriteAtOnceAndTheLabelsBlendThePositions) {
  player().ManDefense = 8;
  player().InsideDefense = 4;
  player().PrimaryPosition = 5;
  player().SecondaryPosition = 4;
  player().SpotPosition = 3;
  Show();
  EXPECT_EQ(editor.form.OverallLabels[1], "5.0");
  EXPECT_EQ(editor.form.OverallLabels[2], "5.7");
  EXPECT_EQ(editor.form.OverallLabels[3], "6.7");
  editor.RatingList_Click(11, 20);
  editor.RatingList_Click(12, 0);
  editor.PrimaryPositionList_Click(1);
  EXPECT_EQ(+player().ManDefense, 20);
  EXPECT_EQ(+player().PrimaryPosition, 1);
  EXPECT_EQ(editor.form.OverallLabels[1], "10.0");
  editor.RatingList_Click(3, 9);
  EXPECT_NE(player().DriveRating, 9);  // stored by Save only
}

TEST_F(PlayerEditorTest, SaveChecksInOrderAndWritesNothingUntilAllPass) {
  Show();
  ZqModifyPlayer::Form& f = editor.form;
  f.FirstName = "  Zed ";
  f.PlayerType = 2;
  f.Sex = 1;
  EXPECT_FALSE(editor.SaveCommand_Click());
  EXPECT_EQ(LastMessage(), "Invalid Player Type!");
  EXPECT_EQ(prompts().shown.back().title, "Invalid Player Type!");
  f.Sex = 0;
  f.Stats[9] = "9999";
  EXPECT_FALSE(editor.SaveCommand_Click());
  EXPECT_EQ(LastMessage(), "Invalid Reb stats!");
  f.Stats[9] = "9998";
  f.Stats[3] = "5";
  f.Stats[4] = "6";
  EXPECT_FALSE(editor.SaveCommand_Click());
  EXPECT_EQ(LastMessage(), "Invalid FGM stats!");
  f.Stats[4] = "5";
  f.Stats[0] = "3";
  f.Stats[1] = "4";
  EXPECT_FALSE(editor.SaveCommand_Click());
  EXPECT_EQ(LastMessage(), "Invalid GS stats!");
  f.Stats[1] = "";
  f.Primary = 0;
  EXPECT_FALSE(editor.SaveCommand_Click());
  EXPECT_EQ(LastMessage(), "You Must Select A Primary Position!");
  EXPECT_EQ(player().FirstName.trimmed(), "Ann");

  f.Primary = 2;
  f.Stats[2] = "12.5";
  f.Stats[11] = "13.5";
  ASSERT_TRUE(editor.SaveCommand_Click());
  const StatLine s = player().Stats[kRealSet];
  EXPECT_EQ(+s.Minutes, 12);
  EXPECT_EQ(+s.Assists, 14);
  EXPECT_EQ(+s.GamesStarted, 0);
  EXPECT_EQ(+s.Rebounds, 9998);
  EXPECT_EQ(player().FirstName.str(), "Zed            ");
  EXPECT_EQ(player().PlayerType.str(), "A");
  EXPECT_EQ(+player().PrimaryPosition, 2);
}

TEST_F(PlayerEditorTest, SaveStoresEachControlByItsRule) {
  p.league.LeagueRules.SalaryValue = 1;
  player().PhotoFile.set("old.jpg");
  player().DebutYear = 1990;
  player().SuspensionGames = 3;
  Show();
  ZqModifyPlayer::Form& f = editor.form;
  f.Suspension = "-1";
  f.Salary = "1200";
  f.College = "  State";
  f.Nickname = " Ace ";
  f.DebutYear = "99999";
  f.Ratings[0] = 12;  // chosen: stored x10
  f.Ratings[5] = -1;  // no choice: 0
  f.Ratings[16] = 7;
  struct Photo {
    const char* name;
    const char* stored;
  };
  const Photo photos[] = {{"a.jpg", "old.jpg"},
                          {"ab.jpe", "ab.jpe"},
                          {"AB.WMF", "AB.WMF"},
                          {"ab.jpeg", "ab.jpeg"},
                          {"ab.txt", "ab.jpeg"}};
  for (const Photo& photo : photos) {
    SCOPED_TRACE(photo.name);
    editor.ImageList_Click(photo.name);
    ASSERT_TRUE(editor.SaveCommand_Click());
    EXPECT_EQ(player().PhotoFile.trimmed(), photo.stored);
  }
  EXPECT_EQ(+player().SuspensionGames, 3);
  EXPECT_EQ(+player().RealSalary, 1200);
  EXPECT_EQ(player().College.trimmed(), "State");
  EXPECT_EQ(player().College.str().substr(0, 7), "  State");
  EXPECT_EQ(p.teamSlots.PlayerNicknames[TeamSlot{1}][4], "Ace");
  EXPECT_EQ(player().Nickname.trimmed(), "Ace");
  EXPECT_EQ(+player().DebutYear, 1990);  // no 16-bit year
  EXPECT_EQ(+player().OffenseRating, 120);
  EXPECT_EQ(+player().FastbreakRating, 0);
  EXPECT_EQ(+player().RealInsidePct, 70);
  EXPECT_EQ(+player().Age, 25);
  EXPECT_EQ(+player().BaseYear, 2000);
}

TEST_F(PlayerEditorTest, SaveStoresTheScaledRatingsAsShownAndKeepsTheDefenceMarker) {
  struct Case {
    int offense, realInside, storedOffense, storedRealInside;
  };
  // Only a multiple of ten survives a display and a save unchanged.
  for (const Case& c : {Case{125, 45, 120, 40}, Case{135, 55, 140, 60}, Case{120, 70, 120, 70}}) {
    SCOPED_TRACE(c.offense);
    player().OffenseRating = static_cast<std::uint8_t>(c.offense);
    player().RealInsidePct = static_cast<std::uint8_t>(c.realInside);
    player().DefenseMarker = 0;
    Show();
    ASSERT_TRUE(editor.SaveCommand_Click());
    EXPECT_EQ(+player().OffenseRating, c.storedOffense);
    EXPECT_EQ(+player().RealInsidePct, c.storedRealInside);
    EXPECT_EQ(+player().DefenseMarker, 0);
  }
}

TEST_F(PlayerEditorTest, TheStoredPhotoIsLookedForInThePhotoFolderOnly) {
  p.folders.PhotoFolder = "/photos";
  struct Case {
    const char* stored;
    std::string shown;
  };
  for (const Case& c : {Case{"ann.jpg", "/photos/ann.jpg"}, Case{"", ""}, Case{"../ann.jpg", ""},
                        Case{"..\\secret\\ann.jpg", ""}, Case{"/etc/ann.jpg", ""}}) {
    SCOPED_TRACE(c.stored);
    player().PhotoFile.set(c.stored);
    Show();
    EXPECT_EQ(editor.form.PhotoPath, c.shown);
    EXPECT_EQ(editor.form.ChosenPhoto, "");
  }
}

TEST_F(PlayerEditorTest, TheAdjustmentScalesEveryBoxOnlyWithStatEditingAllowed) {
  Show();
  ZqModifyPlayer::Form& f = editor.form;
  f.Stats[0] = "82";
  f.Stats[2] = "25";
  f.Stats[13] = "3";
  f.Stats[5] = "";
  editor.ProjectionAdjustmentCommand_Click(0);
  EXPECT_EQ(LastMessage(), "Stat Editing Not Allowed!");
  EXPECT_EQ(prompts().shown.back().title, "Invalid Choice!");
  EXPECT_EQ(f.Stats[0], "82");
  f.AllowStatEditing = true;
  editor.ProjectionAdjustmentCommand_Click(0);
  EXPECT_EQ(f.Stats[0], "74");
  EXPECT_EQ(f.Stats[2], "23");
  EXPECT_EQ(f.Stats[5], "0");
  f.Stats[0] = "82";
  f.Stats[13] = "3";
  editor.ProjectionAdjustmentCommand_Click(1);
  EXPECT_EQ(f.Stats[0], "90");
  EXPECT_EQ(f.Stats[13], "3");
  f.Stats[0] = "181";
  editor.ProjectionAdjustmentCommand_Click(1);
  EXPECT_EQ(LastMessage(), "Invalid Adjustment!");
  EXPECT_EQ(f.Stats[0], "181");
  f.Stats[0] = "180";
  editor.ProjectionAdjustmentCommand_Click(1);
  EXPECT_EQ(f.Stats[0], "198");
  f.Projection = "100";
  editor.ProjectionAdjustmentCommand_Click(0);
  EXPECT_EQ(LastMessage(), "To much adjustment!");
}

// The era row of the worked example.
void SetWorkedEra(EraYearRecord& e) {
  e = EraYearRecord{};
  e.GamesPerTeam = 82;
  e.FGA = 90;
  e.FGM = 40;
  e.ThreePA = 25;
  e.ThreePM = 10;
  e.FTA = 25;
  e.FTM = 20;
  e.Reb = 45;
  e.Ast = 25;
  e.Stl = 10;
  e.Blk = 5;
  e.TO = 15;
  e.PF = 20;
}

TEST_F(PlayerEditorTest, CreateStatsGivesTheWorkedSeasonAndAverageRatings) {
  SetWorkedEra(p.era.EraPro(2000));
  Show();
  ZqModifyPlayer::Form& f = editor.form;
  f.Games = 80;
  f.Minutes = 30;
  f.Stats[1] = "7";
  editor.CreateStatsCommand_Click();
  EXPECT_EQ(LastMessage(), "Stat Editing Not Allowed! Check 'Allow Stat Editing'.");
  f.AllowStatEditing = true;
  editor.CreateStatsCommand_Click();
  const char* expected[17] = {"80",  "7",   "2400", "900", "400", "250", "100", "250", "200",
                              "450", "149", "250",  "150", "100", "50",  "200", ""};
  for (int k = 0; k < 17; ++k) EXPECT_EQ(f.Stats[static_cast<std::size_t>(k)], expected[k]) << k;
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14})
    EXPECT_EQ(f.Ratings[static_cast<std::size_t>(k)], 5) << k;
  EXPECT_EQ(f.Ratings[10], 5);
  EXPECT_EQ(f.Ratings[15], 3);
  EXPECT_EQ(f.Ratings[9], 10);  // 80 of 82 games
  EXPECT_EQ(f.Ratings[16], 1);  // a guard

  // Real Inside% by the stored position; a center with Inside "+++", Outside and Three "---".
  for (const auto& [position, index] : {std::pair{3, 3}, std::pair{4, 8}, std::pair{5, 8}}) {
    player().PrimaryPosition = static_cast<std::uint8_t>(position);
    editor.CreateStatsCommand_Click();
    EXPECT_EQ(f.Ratings[16], index) << position;
  }
  f.Attributes[7] = 6;
  f.Attributes[8] = 0;
  f.Attributes[9] = 0;
  f.Attributes[1] = 0;
  editor.CreateStatsCommand_Click();
  EXPECT_EQ(f.Ratings[16], 10);
  EXPECT_EQ(f.Ratings[15], -1);  // Reb "---": no Reb-Off choice
  EXPECT_EQ(f.Ratings[14], 1);

  // A game as long as the minutes sets GS to the games.
  f.Minutes = 48;
  editor.CreateStatsCommand_Click();
  EXPECT_EQ(f.Stats[1], "80");
}

TEST_F(PlayerEditorTest, CreateStatsChecksItsChoicesFirst) {
  Show();
  ZqModifyPlayer::Form& f = editor.form;
  f.AllowStatEditing = true;
  f.Stats[0] = "12";
  editor.CreateStatsCommand_Click();
  EXPECT_EQ(LastMessage(), "Please Select A Minimum Of 1 Game!");
  f.Games = 10;
  editor.CreateStatsCommand_Click();
  EXPECT_EQ(LastMessage(), "Please Select A Minimum Of 1 Minute/Game!");
  f.Minutes = 10;
  f.Primary = 0;
  editor.CreateStatsCommand_Click();
  EXPECT_EQ(LastMessage(), "You Must Select A Primary Position!");
  f.Primary = 1;
  f.HeightFeet = 0;
  editor.CreateStatsCommand_Click();
  EXPECT_EQ(LastMessage(), "You Must Select A Height!");
  EXPECT_EQ(f.Stats[0], "12");
}

TEST_F(PlayerEditorTest, AnIncompleteEraRowOrABaseYearPastTheTablesGivesNumbersNotADivisionByZero) {
  // The nearest season for a year past the table; no free throws, no two-pointers, no games per team.
  EraYearRecord& e = p.era.EraPro(2050);
  SetWorkedEra(e);
  e.FTA = 0;
  e.FGA = e.ThreePA;
  e.GamesPerTeam = 0;
  player().BaseYear = 2070;
  Show();
  ZqModifyPlayer::Form& f = editor.form;
  f.AllowStatEditing = true;
  f.Games = 80;
  f.Minutes = 30;
  f.Attributes[7] = 3;
  f.Attributes[8] = 3;
  editor.CreateStatsCommand_Click();
  EXPECT_EQ(f.Stats[7], "0");
  EXPECT_EQ(f.Stats[8], "0");
  EXPECT_EQ(f.Stats[5], "250");
  EXPECT_EQ(f.Ratings[9], 0);
  for (const std::string& box : f.Stats)
    EXPECT_EQ(box.find_first_not_of("-0123456789"), std::string::npos) << box;
}

}  // namespace
