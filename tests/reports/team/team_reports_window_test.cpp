// The team reports window's logic on the fixture league: its team list, the team's caption and
// pictures, the header sorts kept per tab, the team report texts, the game list and its report, and the
// box score of a listed game.
#include "reports/team/team_reports_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "reports/team/shown_team_slot.h"
#include "reports/team/team_box.h"
#include "reports/team/team_report_text.h"
#include "reports/team/team_reports_fixture.h"
#include "reports/team/team_scores.h"
#include "storage/report_output/report_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "support/record_bytes.h"
#include "support/recording_report_windows.h"

namespace team_reports_test {
namespace {

using ZQTEAMREPORTS::GridModel;

enum WindowTab { kRosterTab, kStatsTab, kPer48Tab };

class TeamReportsWindowTest : public TeamReportsFixture {
 protected:
  std::vector<std::string> ReportLines() const { return testsupport::ReportFileLines(p); }
  std::string ReportBytes() const { return base::ReadWholeFile(reports::ReportFilePath(p)); }
  // Writes result `i` of SCORES.
  void WriteResult(int i, const ScheduleGameRecord& g) {
    base::RecordFile scores(base::JoinPath(p.folders.LeagueFolder, kResultsFileName), kScheduleRecordLength);
    scores.writeRecord(i, g);
  }
  static ScheduleGameRecord Result(int visitor, int home, int visitorScore, int homeScore) {
    ScheduleGameRecord g{};
    g.Teams[1] = static_cast<std::int16_t>(visitor);
    g.Teams[2] = static_cast<std::int16_t>(home);
    g.Scores[1] = static_cast<std::int16_t>(visitorScore);
    g.Scores[2] = static_cast<std::int16_t>(homeScore);
    g.Month = 10;
    g.Day = 5;
    g.Status = "P";
    g.Records[1] = "1-0";
    g.Records[2] = "0-1";
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 12; ++k) g.GameStats(side, k) = static_cast<std::uint8_t>(10 + k);
    return g;
  }
};

TEST_F(TeamReportsWindowTest, TheTeamsAreListedByNameAndTheFirstIsShown) {
  const char* cities[] = {"Zebras", "apples", "Apples"};
  for (int t = 1; t <= 3; ++t) EditTeam(t, [&](TeamRecord& r) { r.City = cities[t - 1]; });
  EditTeam(4, [](TeamRecord& r) {
    r.TeamType = "C";
    r.City = "Denver";
  });
  p.league.LeagueRules.DivisionNames[1] = "ACC";  // team 4's division
  Open();
  const std::vector<std::string> expected{"Apples              ", "Denver - ACC", "Zebras              ",
                                          "apples              "};
  EXPECT_EQ(w.view().TeamList, expected);
  EXPECT_EQ(w.view().TeamListIndex, 0);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 3);
  EXPECT_EQ(p.teamSlots.SlotTeam[ZQTEAMREPORTS::kShownTeamSlot], 3);
  EXPECT_EQ(p.dashboard.DashboardPaintBlocked, 1);
  EXPECT_GT(grid().Rows(), 1);

  // A one-character division name is not added.
  p.league.LeagueRules.DivisionNames[1] = "A";
  Open();
  EXPECT_EQ(w.view().TeamList[1], "Denver              ");
}

// The names are compared by the codes they are stored in: Š (138) before É (201), both after the letters.
TEST_F(TeamReportsWindowTest, TheTeamsAreSortedByTheCodesOfTheirStoredNames) {
  const char* cities[] = {"Évora", "Šibenik", "apples", "Zebras"};
  for (int t = 1; t <= 4; ++t) EditTeam(t, [&](TeamRecord& r) { r.City = cities[t - 1]; });
  Open();
  const std::vector<int> expected{0, 4, 3, 2, 1};
  EXPECT_EQ(w.ListedTeams(), expected);
}

TEST_F(TeamReportsWindowTest, ALeagueOfOneTeamListsItWithoutShowingIt) {
  for (int t = 2; t <= 4; ++t) EditTeam(t, [](TeamRecord& r) { r.InUse = 0; });
  p.teamSlots.CurrentTeam = 0;
  Open();
  EXPECT_EQ(w.view().TeamList.size(), 1u);
  EXPECT_EQ(w.view().TeamListIndex, -1);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 0);
  w.TeamList_Click(0);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 1);
}

TEST_F(TeamReportsWindowTest, TheTeamCaptionCarriesTheSeasonAndTheNickname) {
  for (const auto& [year, label] : std::vector<std::pair<int, std::string>>{
           {2019, "2019-20"}, {2008, "2008-9"}, {1999, "1999-0"}, {2000, "2000-1"}})
    EXPECT_EQ(ZQTEAMREPORTS::SeasonLabel(year), label);
  const struct {
    const char* city;
    const char* nickname;
    const char* caption;
  } cases[] = {{"Riverton", "Comets", "2019-20 Riverton Comets"},
               {"Riverton", "Riverton", "2019-20 Riverton"},
               {"76ers", "Riverton", "76ers Riverton"}};
  for (const auto& c : cases) {
    EditTeam(1, [&](TeamRecord& t) {
      t.City = c.city;
      t.Nickname = c.nickname;
      t.SeasonYear = 2019;
      t.RoadForeColor = 255;
      t.RoadBackColor = 65280;
    });
    Open();
    w.TeamList_Click(LineOf(1));
    EXPECT_EQ(w.view().TeamLabel, c.caption);
    EXPECT_EQ(p.teamReports.TeamLabelCaption, c.caption);
    EXPECT_EQ(w.view().LabelFore, 255);
    EXPECT_EQ(w.view().LabelBack, 65280);
    // The report viewer's headline of a team report takes the label's colours.
    EXPECT_EQ(p.teamReports.TeamLabelForeColor, 255);
    EXPECT_EQ(p.teamReports.TeamLabelBackColor, 65280);
    EXPECT_EQ(grid().FixedBack, 65280);
  }
}

TEST_F(TeamReportsWindowTest, TheCoachPictureIsShownFromAPictureFileOfTheRightName) {
  const std::string photos = base::JoinPath(p.folders.LeagueFolder, "photos");
  std::filesystem::create_directories(photos);
  p.folders.PhotoFolder = photos + "/";
  for (const char* name : {"c.gif", "coach.jpeg", "coach.png"})
    std::ofstream(base::JoinPath(photos, name)) << "x";
  const struct {
    const char* name;
    bool shown;
  } cases[] = {{"c.gif", false}, {"coach.jpeg", true}, {"coach.png", false}, {"../coach.jpeg", false}};
  for (const auto& c : cases) {
    EditGamePlan(1, [&](GamePlanRecord& g) {
      g.PlanMarker4 = 99;
      g.CoachPicture = c.name;
    });
    Open();
    w.TeamList_Click(LineOf(1));
    EXPECT_EQ(!w.view().CoachPicture.empty(), c.shown) << c.name;
  }
}

TEST_F(TeamReportsWindowTest, HeaderClicksSortAlternatelyAndTheTabKeepsItsColumn) {
  Open();
  Show(1, kStatsTab);
  const auto column = [&](int col) {
    std::vector<double> v;
    for (int r = 1; r < grid().Rows(); ++r) v.push_back(numtext::Val(grid().At(r, col)));
    return v;
  };
  w.Grid_Click(0, 21);
  const std::vector<double> first = column(21);
  EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
  w.Grid_Click(0, 21);
  const std::vector<double> second = column(21);
  EXPECT_TRUE(std::is_sorted(second.rbegin(), second.rend()));
  EXPECT_EQ(w.SortDirection(), 2);
  EXPECT_EQ(p.settings.QXsetup.TeamReportSortColumn[kStatsTab], 21);
  EXPECT_EQ(p.settings.QXsetup.TeamReportSortOrder[kStatsTab], 2);
  // A click below the two top rows sorts nothing.
  w.Grid_Click(3, 5);
  EXPECT_EQ(column(21), second);

  // On the roster tab the height's header sorts by the height in inches.
  w.SSTab1_Click(kRosterTab);
  w.Grid_Click(0, 3);
  EXPECT_EQ(grid().Col, 6);
  EXPECT_EQ(p.settings.QXsetup.TeamReportSortColumn[kRosterTab], 6);
  const std::vector<double> inches = column(6);
  EXPECT_TRUE(std::is_sorted(inches.begin(), inches.end()) || std::is_sorted(inches.rbegin(), inches.rend()));

  // Another display sorts the tab again by its stored column; the stats tab's stored order is reset.
  w.SSTab1_Click(kPer48Tab);
  w.Grid_Click(0, 18);
  w.TeamList_Click(LineOf(2));
  EXPECT_EQ(grid().Col, 18);
  EXPECT_EQ(p.settings.QXsetup.TeamReportSortOrder[kStatsTab], 1);
}

TEST_F(TeamReportsWindowTest, AFieldFollowsItsColumnsWidth) {
  using ZQTEAMREPORTS::FieldOfWidth;
  using ZQTEAMREPORTS::FieldRow;
  const struct {
    int width;
    int header, row, total;
  } cases[] = {{300, 4, 4, 4}, {450, 6, 6, 6},    {480, 5, 5, 5},     {520, 6, 6, 6}, {650, 9, 9, 6},
               {750, 6, 6, 6}, {960, 12, 12, 12}, {1200, 15, 15, 15}, {0, 0, 0, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(FieldOfWidth(c.width, FieldRow::Header, false).n, c.header) << c.width;
    EXPECT_EQ(FieldOfWidth(c.width, FieldRow::Row, false).n, c.row) << c.width;
    EXPECT_EQ(FieldOfWidth(c.width, FieldRow::Total, false).n, c.total) << c.width;
  }
  EXPECT_EQ(FieldOfWidth(500, FieldRow::Row, true).n, 9);
  EXPECT_EQ(FieldOfWidth(500, FieldRow::Total, true).n, 6);
}

TEST_F(TeamReportsWindowTest, TheOneTeamReportPrintsTheGridAndItsTotalsUnderTheirColumns) {
  auto& windows = testsupport::RecordReports(p);
  p.league.LeagueRules.ThreePointShot = 0;  // the three-point columns are hidden
  Open();
  Show(1, kStatsTab);
  w.Command2_Click();
  ASSERT_FALSE(windows.calls.empty());
  EXPECT_EQ(windows.calls[0], "viewer TEAMREPORT");
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(static_cast<int>(lines.size()), grid().Rows() + 1);
  EXPECT_EQ(lines[0].substr(0, 12), "Atlanta     ");
  // The header's columns: " G" in 4, "      M" and " FGM" in 6 each, ...; the total's first field, the
  // minutes, ends where the minutes' header ends.
  const std::string& header = lines[0];
  const std::string& total = lines.back();
  EXPECT_EQ(total.substr(0, 16), "Total           ");
  const std::size_t minutesEnd = header.find(" M ") + 2;
  int minutes = 0;
  for (int r = 1; r < grid().Rows(); ++r) minutes += std::stoi(grid().At(r, 3));
  EXPECT_EQ(total.substr(0, minutesEnd).substr(minutesEnd - std::to_string(minutes).size()),
            std::to_string(minutes));
  // Each hidden column, left out of the header, still takes 4 characters in the total row: the points
  // total stands that much to the right of "Pts".
  int points = 0;
  for (int r = 1; r < grid().Rows(); ++r) points += std::stoi(grid().At(r, 21));
  std::size_t hidden = 0;
  for (int c = 3; c < 21; ++c) hidden += grid().Width(c) == 0 ? 1 : 0;
  ASSERT_GT(hidden, 0u);
  const std::size_t pointsEnd = header.find("Pts") + 3 + 4 * hidden;
  ASSERT_GE(total.size(), pointsEnd);
  EXPECT_EQ(numtext::Trim(total.substr(pointsEnd - 6, 6)), std::to_string(points));
  EXPECT_EQ(header.find("F3M"), std::string::npos);
  // The report ends with the total row, without a line break.
  EXPECT_NE(ReportBytes().substr(ReportBytes().size() - 2), "\r\n");
  EXPECT_EQ(p.teamReports.TeamReportsSkipActivate, 1);
}

TEST_F(TeamReportsWindowTest, TheReplayTotalsComeFromTheTeamRecord) {
  EditTeam(1, [](TeamRecord& t) {
    t.Wins = t.Losses = 0;
    t.SeasonTotals[1].FieldGoalsMade = 40;
    t.SeasonTotals[1].FreeThrowsMade = 20;
  });
  for (int place = 1; place <= 3; ++place)
    EditPlayer(1, place, [](PlayerRecord& pl) {
      pl.Stats[kReplaySet].Games = 1;
      pl.Stats[kReplaySet].Minutes = 30;
    });
  testsupport::RecordReports(p);
  Open();
  Show(1, kStatsTab);
  w.ComputerOption_Click();
  w.Command2_Click();
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(lines.size(), 4u + 4u);  // header, three players, four lines of totals
  EXPECT_EQ(lines[4].substr(0, 12), " Atlanta    ");
  EXPECT_EQ(lines[5].substr(0, 9), " Opponent");
  EXPECT_EQ(lines[6].substr(17, 5), "   90");   // the players' minutes
  EXPECT_EQ(lines[6].substr(125, 5), "100.0");  // 100 points in no games count as one
}

// The report viewer closing activates the window with the mark DisplayTeam cleared: the list is built
// again and its first line chosen.
TEST_F(TeamReportsWindowTest, AnAllTeamsReportPrintsEveryTeamAndTheViewersCloseShowsTheFirstListed) {
  auto& windows = testsupport::RecordReports(p);
  WriteResult(1, Result(2, 3, 90, 80));
  Open();
  w.AllTeamsOption_Click();
  EXPECT_FALSE(p.teamReports.OneTeamOption);
  Show(2, kRosterTab);
  ASSERT_EQ(w.view().BoxList.size(), 1u);
  w.Command2_Click();
  ASSERT_FALSE(windows.calls.empty());
  EXPECT_EQ(windows.calls[0], "viewer TEAMREPORT-ALL");
  const std::vector<std::string> lines = ReportLines();
  for (const char* city : {"Atlanta", "Boston", "Chicago", "Denver"})
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(city); }),
        lines.end())
        << city;
  // The roster tab leaves out its last column, the height in inches.
  EXPECT_EQ(lines[0].find("Age") + 3, numtext::RTrim(lines[0]).size());
  // The window shows the first team of its list, with its games.
  ASSERT_NE(LineOf(2), 0);
  EXPECT_EQ(w.view().TeamListIndex, 0);
  EXPECT_EQ(p.teamReports.ShownTeam, w.ListedTeams()[1]);
  EXPECT_EQ(w.view().TeamLabel.find("Boston"), std::string::npos);
  EXPECT_EQ(p.teamReports.TeamReportsSkipActivate, 1);
}

// A team without candidates leaves the statistics grid empty, its rows, columns and widths as they were;
// the roster, team, high and low grids keep what they showed before.
TEST_F(TeamReportsWindowTest, ATeamWithoutCandidatesLeavesTheSmallGridsAsTheyWere) {
  EditTeam(4, [](TeamRecord& t) {
    for (int place = 1; place <= 30; ++place) t.Roster[place] = 0;
    t.AbbreviationMarker = 37;
  });
  Open();
  Show(1, kStatsTab);
  ASSERT_GT(w.view().RosterGrid.Rows(), 1);
  const int rosterRows = w.view().RosterGrid.Rows();
  const std::string team = w.view().TeamGrid.At(0, 1), high = w.view().HighGrid.At(0, 1),
                    low = w.view().LowGrid.At(0, 1);
  ASSERT_NE(team, "   DEN");
  const int rows = grid().Rows();
  const std::vector<int> widths = grid().widths;
  ASSERT_EQ(grid().Cols(), 23);
  w.TeamList_Click(LineOf(4));
  EXPECT_EQ(grid().Rows(), rows);
  EXPECT_EQ(grid().widths, widths);
  for (int r = 0; r < grid().Rows(); ++r)
    for (int c = 0; c < grid().Cols(); ++c) EXPECT_EQ(grid().At(r, c), "") << r << "," << c;
  EXPECT_EQ(w.view().RosterGrid.Rows(), rosterRows);
  EXPECT_EQ(w.view().TeamGrid.At(0, 1), team);
  EXPECT_EQ(w.view().HighGrid.At(0, 1), high);
  EXPECT_EQ(w.view().LowGrid.At(0, 1), low);
}

TEST_F(TeamReportsWindowTest, TheGameListShowsPlayedGamesWithTheirLinesThenUnplayedOnes) {
  ScheduleGameRecord tie = Result(1, 2, 100, 100);
  tie.Overtime = 1;
  WriteResult(1, tie);
  ScheduleGameRecord noSteals = Result(3, 1, 90, 99);
  noSteals.GameStats(1, GameStat::Steals) = 255;
  noSteals.GameStats(2, GameStat::BlockedShots) = 255;
  WriteResult(2, noSteals);
  ScheduleGameRecord noFouls = Result(1, 4, 80, 81);
  noFouls.GameStats(2, GameStat::PersonalFouls) = 255;
  WriteResult(3, noFouls);
  p.league.Schedule[1] = Result(4, 1, 0, 0);
  p.league.Schedule[1].Status = "U";
  p.league.Schedule[1].Month = 1;
  p.league.Schedule[1].Day = 12;
  p.league.Schedule[2] = p.league.Schedule[1];
  p.league.Schedule[2].Status = "N";
  p.league.ScheduleCount = 2;
  ZQLOAD::SaveSchedule(p);
  p.settings.QXsetup.GameLogSortOrder = 1;  // oldest first
  Open();
  w.TeamList_Click(LineOf(1));
  const std::vector<std::string>& list = w.view().BoxList;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(w.PlayedGameLines(), 3);
  EXPECT_EQ(w.GameResultIndex(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list[0].substr(0, 6), "Oct 5 ");
  EXPECT_EQ(list[0].substr(6, 2), " @");
  EXPECT_EQ(list[0].substr(25, 3), "OT ");
  EXPECT_EQ(list[0].substr(29, 1), "W");  // a tie is shown as a win
  EXPECT_EQ(list[0].substr(32, 7), "1-0    ");
  EXPECT_EQ(list[0].substr(39, 7), "100-100");
  EXPECT_GT(list[0].size(), 46u);
  EXPECT_GT(list[1].size(), 46u);  // a 255 in steals or blocks keeps the statistics
  EXPECT_EQ(list[2].size(), 46u);  // a 255 in fouls drops them
  EXPECT_EQ(list[3], "Jan 12  Denver              ");
  EXPECT_EQ(w.view().RecordLabel, "Record: 0 - 0");
  EXPECT_NE(w.view().HeaderLabel.find("3p%"), std::string::npos);

  p.settings.QXsetup.GameLogSortOrder = 0;  // newest first
  w.TeamList_Click(LineOf(1));
  EXPECT_EQ(w.GameResultIndex(), (std::vector<int>{3, 2, 1}));

  auto& windows = testsupport::RecordReports(p);
  w.ViewPrintGameScoreCommand_Click();
  ASSERT_FALSE(windows.calls.empty());
  EXPECT_EQ(windows.calls[0], "viewer ");
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Atlanta Game Scores");
  EXPECT_EQ(lines[1], w.view().HeaderLabel);
  EXPECT_EQ(w.view().BoxListIndex, 0);
}

// Only the report viewer's closing activates the window again: after the game list's report the team
// chosen in the list gives way to the first listed one, unless the desktop's program opened the report;
// the first game line is chosen either way.
TEST_F(TeamReportsWindowTest, OnlyTheViewersCloseActivatesTheWindowAfterTheGameListsReport) {
  WriteResult(1, Result(1, 2, 90, 80));
  auto& windows = testsupport::RecordReports(p);
  for (const int output : {0, 1}) {
    p.settings.QXsetup.ReportOutput = static_cast<std::uint8_t>(output);
    Open();
    ASSERT_NE(LineOf(2), 0);
    w.TeamList_Click(LineOf(2));
    windows.calls.clear();
    w.ViewPrintGameScoreCommand_Click();
    ASSERT_FALSE(windows.calls.empty());
    EXPECT_EQ(windows.calls[0].substr(0, 5), output == 0 ? "viewe" : "open ");
    EXPECT_EQ(w.view().TeamListIndex, output == 0 ? 0 : LineOf(2)) << output;
    EXPECT_EQ(p.teamReports.ShownTeam, output == 0 ? w.ListedTeams()[1] : 2) << output;
    EXPECT_EQ(w.view().BoxListIndex, 0) << output;
  }
}

// An all-teams report that the desktop's program opens leaves the last listed team in the grids, the
// list marking the team chosen before and the game list empty.
TEST_F(TeamReportsWindowTest, AnAllTeamsReportOpenedByTheDesktopLeavesTheLastListedTeamShown) {
  testsupport::RecordReports(p);
  p.settings.QXsetup.ReportOutput = 1;
  WriteResult(1, Result(2, 3, 90, 80));
  Open();
  w.AllTeamsOption_Click();
  w.TeamList_Click(LineOf(2));
  ASSERT_FALSE(w.view().BoxList.empty());
  w.Command2_Click();
  EXPECT_EQ(w.view().TeamListIndex, LineOf(2));
  EXPECT_EQ(p.teamReports.ShownTeam, w.ListedTeams().back());
  EXPECT_TRUE(w.view().BoxList.empty());
  EXPECT_EQ(p.teamReports.TeamReportsSkipActivate, 1);
}

// A results row's shooting totals at their offsets (pair k of side s at 163 + 2(k - 1) + (s - 1), each
// total's attempts first) give the team's and the opponent's percentages as made over attempted.
TEST_F(TeamReportsWindowTest, TheGameListsPercentagesAreMadeOverAttemptedOfTheStoredRow) {
  const ScheduleGameRecord g = Result(1, 2, 90, 80);
  record_bytes::Bytes row(reinterpret_cast<const std::uint8_t*>(&g),
                          reinterpret_cast<const std::uint8_t*>(&g) + sizeof g);
  const int totals[6][2] = {{80, 70}, {40, 28}, {20, 10}, {5, 3}, {25, 20}, {20, 15}};
  for (int k = 1; k <= 6; ++k)
    for (int s = 1; s <= 2; ++s)
      row[163 + 2 * (k - 1) + (s - 1)] = static_cast<std::uint8_t>(totals[k - 1][s - 1]);
  record_bytes::WriteFileBytes(base::JoinPath(p.folders.LeagueFolder, kResultsFileName), row);
  Open();
  w.TeamList_Click(LineOf(1));
  ASSERT_EQ(w.PlayedGameLines(), 1);
  const std::string& line = w.view().BoxList[0];
  ASSERT_GT(line.size(), 79u);
  EXPECT_EQ(line.substr(46, 33), "  .500 .400  .250 .300  .800 .750");
}

TEST_F(TeamReportsWindowTest, EveryPlayedGameIsListed) {
  {
    base::RecordFile scores(base::JoinPath(p.folders.LeagueFolder, kResultsFileName), kScheduleRecordLength);
    for (int i = 1; i <= 230; ++i) scores.writeRecord(i, Result(1 + i % 2, 2 - i % 2, 90, 80));
  }
  Open();
  w.TeamList_Click(LineOf(1));
  EXPECT_EQ(w.PlayedGameLines(), 230);
  EXPECT_EQ(w.GameResultIndex().back(), 1);
}

TEST_F(TeamReportsWindowTest, ActivationChoosesTheSavedGameLineOnlyWhenTheListHasIt) {
  for (int i = 1; i <= 3; ++i) WriteResult(i, Result(1, 2, 90, 80));
  WriteResult(4, Result(3, 1, 90, 80));
  Open();
  w.TeamList_Click(LineOf(1));
  ASSERT_EQ(w.view().BoxList.size(), 4u);
  w.BoxList_Click(3);
  w.RosterGrid_Click(1);
  EXPECT_EQ(w.SavedGameIndex(), 3);
  // Back from the card: nothing changes.
  w.Form_Activate();
  EXPECT_EQ(w.view().BoxListIndex, 3);
  // Shown again from the main window: the first team, Atlanta, whose list has a fourth line.
  p.teamReports.TeamReportsSkipActivate = 0;
  w.Form_Activate();
  EXPECT_EQ(w.view().BoxListIndex, 3);
  // A first team with fewer games chooses no line.
  EditTeam(4, [](TeamRecord& t) { t.City = "Aardvarks"; });
  p.teamReports.TeamReportsSkipActivate = 0;
  w.Form_Activate();
  EXPECT_EQ(p.teamSlots.CurrentTeam, 4);
  EXPECT_EQ(w.view().BoxListIndex, -1);
}

TEST_F(TeamReportsWindowTest, ARosterClickSelectsThePlayerForHisCard) {
  Open();
  w.TeamList_Click(LineOf(2));
  const GridModel& roster = w.view().RosterGrid;
  EXPECT_FALSE(w.RosterGrid_Click(0));
  ASSERT_TRUE(w.RosterGrid_Click(2));
  EXPECT_EQ(std::to_string(p.roster.SelectedPlayer), roster.At(2, 3));
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
  EXPECT_EQ(p.teamSlots.SlotTeam[ZQTEAMREPORTS::kShownTeamSlot], 2);
  EXPECT_EQ(p.teamReports.TeamReportsSkipActivate, 1);
  EXPECT_GE(p.roster.RosterRowCount, fixture_league::kPlayersPerTeam);
}

TEST_F(TeamReportsWindowTest, TheOkButtonSavesTheSortsAndReleasesTheDashboard) {
  Open();
  Show(1, kPer48Tab);
  w.Grid_Click(0, 18);
  w.Command1_Click();
  EXPECT_EQ(p.dashboard.DashboardPaintBlocked, 0);
  EXPECT_EQ(p.teamReports.TeamReportsSkipActivate, 0);
  // The sort column survives a restart of the program.
  Program q;
  q.folders = p.folders;
  ZQLOAD::LoadSetup(q);
  EXPECT_EQ(q.settings.QXsetup.TeamReportSortColumn[kPer48Tab], 18);
}

}  // namespace
}  // namespace team_reports_test
