#include "gamescreen/setup/team_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "gamescreen/setup/setup_league.h"
#include "storage/setup_file.h"
#include "support/fixture_league_files.h"
#include "teams/team_left.h"

namespace {

using namespace ZQGameTeams2008;

class TeamChoiceTest : public setup_league::SetupTest {
 protected:
  TeamChoiceTest() {
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.LeagueRules.MinutesPerPeriod = 12;
    Load(p, c);
  }
  // The list index of team `team` in a side's list.
  int IndexOf(Side side, int team) const {
    const std::vector<int>& list = c.ListTeamNumbers[side];
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == team) return static_cast<int>(i);
    return -1;
  }
  // A league folder beside the open one, whose team 3 is another club with a 10-4 record.
  std::string OtherFolder() {
    const std::string folder = base::JoinPath(root.path(), "Other League");
    std::filesystem::create_directories(folder);
    fixture_league::WriteLeague(folder);
    base::RecordFile teams(base::JoinPath(folder, kTeamFileName), kTeamRecordLength);
    TeamRecord t{};
    teams.readRecord(3, t);
    t.City = "Toronto";
    t.Wins = 10;
    t.Losses = 4;
    teams.writeRecord(3, t);
    return folder;
  }
  TeamChoice c;
};

TEST_F(TeamChoiceTest, ActivationSetsUpTheScenarioControlsAndTheCaptionByKindOfGame) {
  struct Case {
    GameType type;
    int scenario;
    const char* caption;
    bool leaguePanel;
  };
  for (const Case& k : {Case{GameType::Exhibition, 0, "Choose teams for an exhibition game.", false},
                        Case{GameType::Exhibition, 1, "Choose teams for a scenario game.", false},
                        Case{GameType::League, 0, "Choose teams for an unscheduled league game.", true}}) {
    p.session.flags.GameType = k.type;
    p.gameStart.ScenarioGame = static_cast<std::int16_t>(k.scenario);
    p.session.game.Controllers = {Controller::Computer, Controller::Computer};
    Activate(p, c);
    EXPECT_EQ(c.Caption, k.caption);
    EXPECT_EQ(c.LeagueGamePictureVisible, k.leaguePanel);
    EXPECT_EQ(c.ScenarioFrameVisible, k.scenario == 1);
    EXPECT_EQ(p.session.game.Controllers[Side::Visitor], Controller::Human);
    EXPECT_EQ(p.session.game.Controllers[Side::Home], Controller::Human);
  }
  EXPECT_EQ(c.ScenarioPeriodList,
            (std::vector<std::string>{"Period: 1", "Period: 2", "Period: 3", "Period: 4", "Period: 5"}));
  EXPECT_EQ(c.ScenarioMinutesText, "12");
  EXPECT_EQ(c.ScenarioSecondsText, "0");
  EXPECT_EQ(c.ScenarioSituationList,
            (std::vector<std::string>{"Jump Ball", "Visitor Possession", "Home Possession"}));
  // Both lists hold the league's four teams by name.
  EXPECT_EQ(c.ListTeamNumbers[Side::Visitor], (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(c.TeamList[Side::Home].front(), "Atlanta" + std::string(13, ' '));
}

TEST_F(TeamChoiceTest, ScenarioTextsAreKeptWithinThePeriod) {
  Activate(p, c);
  struct Case {
    const char* minutes;
    const char* seconds;
    const char* minutesAfter;
    const char* secondsAfter;
  };
  for (const Case& k :
       {Case{"15", "20", "12", "0"}, Case{"-3", "20", "0", "20"}, Case{"5", "75", "5", "59"},
        Case{"5", "-4", "5", "0"}, Case{"12", "30", "12", "0"}, Case{"abc", "7x", "0", "7x"}}) {
    c.ScenarioMinutesText = k.minutes;
    MinutesChanged(p, c);
    c.ScenarioSecondsText = k.seconds;
    SecondsChanged(p, c);
    EXPECT_EQ(c.ScenarioMinutesText, k.minutesAfter) << k.minutes;
    EXPECT_EQ(c.ScenarioSecondsText, k.secondsAfter) << k.minutes << " " << k.seconds;
  }
  // Seconds typed first stay when the minutes then reach the full period.
  c.ScenarioMinutesText = "3";
  c.ScenarioSecondsText = "30";
  SecondsChanged(p, c);
  c.ScenarioMinutesText = "12";
  MinutesChanged(p, c);
  EXPECT_EQ(c.ScenarioSecondsText, "30");
  c.ScenarioPointsText[Side::Visitor] = "-5";
  PointsChanged(c, Side::Visitor);
  c.ScenarioPointsText[Side::Home] = "140";
  PointsChanged(c, Side::Home);
  EXPECT_EQ(c.ScenarioPointsText[Side::Visitor], "0");
  EXPECT_EQ(c.ScenarioPointsText[Side::Home], "140");
}

TEST_F(TeamChoiceTest, ACalendarClickSetsTheDateInSeasonMonthOrder) {
  struct Case {
    int month, day, order;
  };
  for (const Case& k : {Case{12, 15, 4}, Case{1, 15, 5}, Case{8, 31, 12}, Case{9, 1, 1}}) {
    ClickDate(p, c, 2016, k.month, k.day);
    EXPECT_EQ(p.session.game.CurrentMonthOrder, k.order) << k.month;
    EXPECT_EQ(p.session.game.CurrentMonth, k.month);
    EXPECT_EQ(p.session.game.CurrentDay, k.day);
    EXPECT_EQ(p.session.game.CurrentYear, 2016);
  }
}

// The calendar opens in the league's season (2016-17, its teams' season): a calendar on another year
// turns to October of the season, or to the month of the game date chosen; one in the season stays. Once
// open, it stays on the page the user turns it to, whatever an activation finds there.
TEST_F(TeamChoiceTest, LoadingOpensTheCalendarInTheLeaguesSeasonAndActivationLeavesItsPage) {
  struct Case {
    int year, month;  // the calendar's page before
    int dateMonth;    // the game date's month (0: none chosen)
    int turnedYear, turnedMonth;
  };
  for (const Case& k : {Case{2026, 12, 0, 2016, 10}, Case{2026, 0, 0, 2016, 10}, Case{2016, 1, 0, 2016, 10},
                        Case{2026, 5, 1, 2017, 1}, Case{2017, 3, 0, 2017, 3}, Case{2016, 11, 0, 2016, 11}}) {
    SCOPED_TRACE(k.year * 100 + k.month);
    p.session.game = GameState{};
    if (k.dateMonth != 0) ClickDate(p, c, 2025, k.dateMonth, 20);
    c.MonthViewYear = k.year;
    c.MonthViewMonth = k.month;
    Load(p, c);
    EXPECT_EQ(c.MonthViewYear, k.turnedYear);
    EXPECT_EQ(c.MonthViewMonth, k.turnedMonth);
  }
  c.MonthViewYear = 2026;
  c.MonthViewMonth = 5;
  Activate(p, c);
  EXPECT_EQ(c.MonthViewYear, 2026);
  EXPECT_EQ(c.MonthViewMonth, 5);
}

TEST_F(TeamChoiceTest, ListsAreInNameOrderWithCapitalsFirstAndOnlyTeamsInUse) {
  std::vector<TeamRecord> teams(6);
  const char* names[] = {"", "boston", "Boston", "Atlanta", "Zagreb", "Chicago"};
  for (int t = 1; t <= 5; ++t) {
    teams[static_cast<std::size_t>(t)].City = names[t];
    teams[static_cast<std::size_t>(t)].InUse = t == 4 ? 0 : 1;
  }
  EXPECT_EQ(TeamsByName(teams), (std::vector<int>{3, 2, 5, 1}));
}

TEST_F(TeamChoiceTest, ATeamOfAnotherFolderIsShownAndLoadedUntilCancelReadsTheLeagueAgain) {
  // The settings name the open league, as a running program's do after its first run.
  p.settings.QXsetup.FirstRunLayoutMarker = 123;
  ZQLOAD::SaveSetup(p);
  p.session.flags.GameType = GameType::League;
  Activate(p, c);
  const std::string league = p.folders.LeagueFolder;
  SetTeamDir(p, c, Side::Visitor, OtherFolder());
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 0);
  PickTeam(p, c, Side::Visitor, IndexOf(Side::Visitor, 3));
  EXPECT_EQ(c.TeamLabel[Side::Visitor].Caption, "2016 Toronto  (10-4)");
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
  EXPECT_EQ(p.league.Teams.at(3).City.trimmed(), "Toronto");
  EXPECT_EQ(p.folders.LeagueFolder, league);
  EXPECT_EQ(c.ScenarioSituationList[1], "2016 Toronto  (10-4) Possession");
  EXPECT_EQ(c.ScenarioSituationList[2], "Home Team Possession");

  Cancel(p, c);
  EXPECT_TRUE(c.Hidden);
  EXPECT_FALSE(p.session.flags.GameInProgress);
  EXPECT_TRUE(p.dashboard.NewsRefresh);
  EXPECT_EQ(p.folders.LeagueFolder, league);
  EXPECT_EQ(p.league.Teams.at(3).City.trimmed(), "Chicago");
}

// A click leaves its side's slot current, and the team it loads the team current (the main window shows
// that team's logo); a click that selects nothing leaves the slot current and the team as it was.
TEST_F(TeamChoiceTest, AClickLeavesItsSlotAndTeamCurrent) {
  p.session.flags.GameType = GameType::Exhibition;
  Activate(p, c);
  PickTeam(p, c, Side::Home, IndexOf(Side::Home, 4));
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Slot.Number(), 2);
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Team, 4);
  PickTeam(p, c, Side::Visitor, -1);
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Slot.Number(), 1);
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Team, 4);
}

// A side keeps the team chosen the last time the window was used, its label back at the side's name,
// until its folder changes: activation turns a list on another folder back to the league's.
TEST_F(TeamChoiceTest, ActivationKeepsTheTeamsChosenLastUntilASideChangesFolder) {
  p.session.flags.GameType = GameType::Exhibition;
  Activate(p, c);
  SetTeamDir(p, c, Side::Visitor, OtherFolder());
  PickTeam(p, c, Side::Visitor, IndexOf(Side::Visitor, 3));
  PickTeam(p, c, Side::Home, IndexOf(Side::Home, 4));
  Activate(p, c);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 0);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 4);
  EXPECT_EQ(c.TeamLabel[Side::Home].Caption, "Home Team");
  EXPECT_EQ(c.TeamDir[Side::Visitor], p.folders.LeagueFolder);
}

TEST_F(TeamChoiceTest, CaptionShowsTheRecordInALeagueGameOnlyAndEachSideItsOwnColours) {
  {
    base::RecordFile teams(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
    TeamRecord t{};
    teams.readRecord(2, t);
    t.City = "Zenith";  // a club of no real city, whose colours are its own
    t.Wins = 10;
    t.Losses = 4;
    t.RoadForeColor = 111;
    t.RoadBackColor = 222;
    t.HomeForeColor = 333;
    t.HomeBackColor = 444;
    teams.writeRecord(2, t);
  }
  struct Case {
    GameType type;
    const char* caption;
  };
  for (const Case& k :
       {Case{GameType::League, "2016 Zenith  (10-4)"}, Case{GameType::Exhibition, "2016 Zenith"}}) {
    p.session.flags.GameType = k.type;
    Activate(p, c);
    PickTeam(p, c, Side::Visitor, IndexOf(Side::Visitor, 2));
    PickTeam(p, c, Side::Home, IndexOf(Side::Home, 2));
    EXPECT_EQ(c.TeamLabel[Side::Visitor].Caption, k.caption);
    EXPECT_EQ(c.TeamLabel[Side::Home].Caption, k.caption);
  }
  // The visitor shows the road pair, the home side the home pair, also with one team on both sides.
  EXPECT_EQ(c.TeamLabel[Side::Visitor].ForeColor, 111);
  EXPECT_EQ(c.TeamLabel[Side::Visitor].BackColor, 222);
  EXPECT_EQ(c.RosterBackColor[Side::Visitor], 111);
  EXPECT_EQ(c.RosterForeColor[Side::Visitor], 222);
  EXPECT_EQ(c.TeamLabel[Side::Home].ForeColor, 333);
  EXPECT_EQ(c.TeamLabel[Side::Home].BackColor, 444);
  EXPECT_EQ(c.ScenarioPointsLabel[Side::Home].BackColor, 444);
  EXPECT_EQ(c.ScenarioSituationList,
            (std::vector<std::string>{"Jump Ball", "2016 Zenith Possession", "2016 Zenith Possession"}));
  // A click that selects nothing leaves the side without a team.
  PickTeam(p, c, Side::Visitor, -1);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 0);
  EXPECT_TRUE(c.RosterLines[Side::Visitor].empty());
}

TEST_F(TeamChoiceTest, RosterSummaryListsRegularsByMinutesPerGameInAlignedColumns) {
  p.session.flags.GameType = GameType::Exhibition;
  Activate(p, c);
  PickTeam(p, c, Side::Visitor, IndexOf(Side::Visitor, 1));
  for (int place = 1; place <= 30; ++place) p.teamSlots.Player(Side::Visitor, place).TeamNumber = 0;
  PlayerRecord& starter = p.teamSlots.Player(Side::Visitor, 4);
  starter.TeamNumber = 1;
  starter.FirstName = "Ann";
  starter.LastName = "Abbott";
  starter.PrimaryPosition = 5;
  StatLine line{};
  line.Games = 79;
  line.Minutes = 2500;  // 2500 / 80 = 31 a game
  line.Rebounds = 790;
  line.Assists = 158;
  line.Steals = 79;
  line.BlockedShots = 0;
  line.FieldGoalsMade = 395;
  line.ThreesMade = 79;
  line.FreeThrowsMade = 237;  // 1106 points, 14.0 a game
  starter.Stats[kRealSet] = line;
  PlayerRecord& reserve = p.teamSlots.Player(Side::Visitor, 7);
  reserve.TeamNumber = 1;
  StatLine few{};
  few.Games = 59;
  few.Minutes = 200;  // 3 a game: not listed
  reserve.Stats[kRealSet] = few;
  PlayerRecord& rookie = p.teamSlots.Player(Side::Visitor, 9);
  rookie.TeamNumber = 1;
  rookie.FirstName = "Bo";
  rookie.LastName = "Bell";
  rookie.PrimaryPosition = 1;
  StatLine none{};
  none.Minutes = 40;  // no games: 40 a game, figures divided by 1
  none.Rebounds = 3;
  rookie.Stats[kRealSet] = none;

  const std::vector<std::string> lines = RosterSummary(p, Side::Visitor);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[2], std::string(28, ' ') + "Reb   Ast    St    Bk   Avg");
  const std::string pos5 = p.settings.PositionAbbrev[5], pos1 = p.settings.PositionAbbrev[1];
  EXPECT_EQ(lines[3], numtext::RightField(pos1, 3) + "  " + numtext::LeftField("Bo Bell", 20) +
                          "   3.0   0.0   0.0   0.0   0.0");
  EXPECT_EQ(lines[4], numtext::RightField(pos5, 3) + "  " + numtext::LeftField("Ann Abbott", 20) +
                          "  10.0   2.0   1.0   0.0  14.0");
  // Each figure ends where its header word ends.
  for (const char* word : {"Reb", "Ast", "St", "Bk", "Avg"}) {
    const std::size_t end = lines[2].find(word) + std::string(word).size();
    EXPECT_EQ(lines[4][end - 2], '.') << word;
  }
}

}  // namespace
