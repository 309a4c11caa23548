// The league reports of the Reports menu and of the league reports window on the four-team fixture
// league and on files written for the test.
#include "reports/league/menu_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "reports/league/injury_reports.h"
#include "reports/league/totals_grid.h"
#include "storage/records/leaders_record.h"
#include "storage/records/record_book_record.h"
#include "storage/records/top40_record.h"
#include "storage/report_output/report_kind.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"
#include "teams/team_left.h"

namespace {

class MenuReportsTest : public fixture_league::FixtureLeagueTest {
 protected:
  MenuReportsTest() {
    p.league.LeagueRules.LeagueName = "Example League";
    const char* abbrevs[] = {"", "PG", "SG", "SF", "PF", "C"};
    for (std::size_t k = 1; k <= 5; ++k) p.settings.PositionAbbrev[k] = abbrevs[k];
    const char* months[] = {"",      "September", "October", "November", "December", "January", "February",
                            "March", "April",     "May",     "June",     "July",     "August"};
    for (std::size_t k = 0; k <= 12; ++k) p.phrases.MonthNames[k] = months[k];
  }
  // Changes the stored record of roster place `place` of team `team`.
  void EditPlayer(int team, int place, const std::function<void(PlayerRecord&)>& edit) {
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
    PlayerRecord r{};
    file.readRecord(fixture_league::PlayerId(team, place), r);
    edit(r);
    file.writeRecord(fixture_league::PlayerId(team, place), r);
  }
  void EditAllPlayers(const std::function<void(PlayerRecord&)>& edit) {
    for (int t = 1; t <= fixture_league::kTeams; ++t)
      for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) EditPlayer(t, place, edit);
  }
  std::string city(int t) { return p.league.Teams[static_cast<std::size_t>(t)].City.rtrimmed(); }
};

TEST_F(MenuReportsTest, InjuredAndSuspendedPlayers) {
  std::string name;
  EditPlayer(2, 3, [&](PlayerRecord& r) {
    r.InjuryReturnMonth = 3;
    r.InjuryReturnDay = 12;
    r.InjuryType = 1;
    r.InjuryQuestionable = 1;
    r.SuspensionGames = 1;
    r.VersionMarker4 = 33;  // the injury fields are in use
    name = r.FirstName.trimmed() + " " + r.LastName.trimmed();
  });
  EditPlayer(3, 1, [](PlayerRecord& r) {
    r.SuspensionGames = 3;
    r.VersionMarker4 = 33;
  });
  p.settings.InjuryNames[1] = "Sprained Ankle";
  p.league.LeagueRules.Suspensions = 1;

  const auto window = ZQLEAGUEREPORTS::WindowInjuryLines(p);
  ASSERT_EQ(window.size(), 3u);
  EXPECT_EQ(window[0], "Example League Injuries");
  EXPECT_EQ(window[2].find(name), 3u);
  EXPECT_EQ(window[2].substr(29, 3), p.league.Teams[2].Abbreviation.str());
  EXPECT_EQ(window[2].substr(34), "November 12");

  const auto menu = ZQMAINMENU::InjuryReportLines(p);
  ASSERT_EQ(menu.size(), 8u);
  EXPECT_EQ(menu[2].substr(34), std::string("November 12?").append(49 - 34 - 12, ' ') + "Sprained Ankle");
  EXPECT_EQ(menu[3], "");
  EXPECT_EQ(menu[4].substr(34), "Suspended 1 Game");
  EXPECT_EQ(menu[5], "");
  EXPECT_EQ(menu[6].substr(34), "Suspended 3 Games");
}

// The window's injury list loads each team in use into slot 1 as the current team: the last one stays
// current there afterwards.
TEST_F(MenuReportsTest, TheWindowsInjuryListLeavesTheLastTeamInUseCurrentInSlotOne) {
  ZQLOADTEAM::LeaveCurrentTeam(p, 2);
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{3});
  ZQLEAGUEREPORTS::WindowInjuryLines(p);
  const ZQLOADTEAM::TeamLeft left = ZQLOADTEAM::CurrentTeamLeft(p);
  EXPECT_EQ(left.Team, fixture_league::kTeams);
  EXPECT_EQ(left.Slot, TeamSlot{1});
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 1).TeamNumber, fixture_league::kTeams);
}

TEST_F(MenuReportsTest, PayrollsHighestFirstAndTheBestPaidPlayers) {
  // The real salaries, which the loader keeps as stored.
  p.league.LeagueRules.SalaryValue = 1;
  EditAllPlayers([](PlayerRecord& r) {
    r.RealSalary = 0;
    r.VersionMarker13 = 99;
  });
  EditPlayer(1, 1, [](PlayerRecord& r) { r.RealSalary = 5000; });
  EditPlayer(2, 1, [](PlayerRecord& r) { r.RealSalary = 5000; });
  EditPlayer(3, 1, [](PlayerRecord& r) { r.RealSalary = 95000; });
  EditPlayer(4, 2, [](PlayerRecord& r) {
    r.TeamNumber = kFreeAgentTeam;
    r.PrimaryPosition = 7;
  });
  p.teamSlots.CurrentTeam = 2;
  p.teamSlots.SlotIndex = TeamSlot{3};
  const auto lines = ZQMAINMENU::TeamSalariesLines(p);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "League Salary Cap Report");
  // The exchange sort puts team 2 before team 1; a team with no payroll is listed too.
  EXPECT_EQ(lines[2], city(3) + std::string(21 - city(3).size(), ' ') + "95,000,000");
  EXPECT_EQ(lines[3], city(2) + std::string(21 - city(2).size(), ' ') + " 5,000,000");
  EXPECT_EQ(lines[4], city(1) + std::string(21 - city(1).size(), ' ') + " 5,000,000");
  EXPECT_EQ(lines[5].substr(21), "     0,000");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(p.teamSlots.CurrentTeam, kLeagueTeams + 1);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});

  const auto top = ZQMAINMENU::TopPlayerSalariesLines(p);
  ASSERT_EQ(top.size(), 5u);
  EXPECT_EQ(top[0], std::string(40, ' ') + " Player Salaries");
  EXPECT_EQ(top[2].substr(0, 4), "  1 ");
  EXPECT_EQ(top[2].substr(top[2].size() - 12), "  95,000,000");
  // The league-wide table now holds every record of the player file, free agents too.
  const int agent = fixture_league::PlayerId(4, 2);
  EXPECT_EQ(p.league.AllPlayersCount, fixture_league::kTeams * fixture_league::kPlayersPerTeam);
  ASSERT_GT(p.league.AllPlayers.size(), static_cast<std::size_t>(agent));
  EXPECT_EQ(+p.league.AllPlayers[static_cast<std::size_t>(agent)].TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+p.league.AllPlayers[static_cast<std::size_t>(agent)].PrimaryPosition, 0);
  EditAllPlayers([](PlayerRecord& r) { r.RealSalary = 0; });  // no real salaries entered
  EXPECT_EQ(ZQMAINMENU::TopPlayerSalariesLines(p).size(), 2u);
}

TEST_F(MenuReportsTest, HighlightsNewestFirst) {
  EXPECT_EQ(ZQMAINMENU::HighlightsLines(p), std::vector<std::string>{"Example League Highlights"});
  std::ofstream(base::JoinPath(p.folders.LeagueFolder, "ZqHighlights.txt"))
      << "\"A\"\r\n\"B, with a comma\"\r\n\"C\"\r\n";
  EXPECT_EQ(ZQMAINMENU::HighlightsLines(p),
            (std::vector<std::string>{"Example League Highlights", "C", "B, with a comma", "A"}));
}

TEST_F(MenuReportsTest, RecordBookMarksKeepTheirLastDigits) {
  p.sideFiles.RecordsFolder = p.folders.LeagueFolder;
  RecordBookRow game{};
  game.Values[1] = 1234;
  game.Names[1] = "Holder";
  game.Teams[1] = "AAA";
  game.Opponents[1] = "BBB";
  game.Dates[1] = "3/5/16";
  RecordBookRow season{};
  season.Values[1] = 1234;
  season.Names[1] = "Holder";
  season.Teams[1] = "AAA";
  season.Dates[1] = "2016";
  {
    base::RecordFile book(base::JoinPath(p.folders.LeagueFolder, kRecordBookFileName),
                          kRecordBookRecordLength);
    book.writeRecord(RecordBookRecordNumber(15, kRecordBookGameColumn), game);  // points
    book.writeRecord(RecordBookRecordNumber(15, kRecordBookSeasonColumn), season);
  }
  const auto lines = ZQMAINMENU::IndividualRecordsLines(p);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Veltro! Ruduvadodu Records");
  EXPECT_EQ(lines[2], "    Points (Game)" + std::string(44 - 17, ' ') + "     Points (Season)");
  EXPECT_EQ(lines[3], "234 Holder(AAA vs BBB)" + std::string(29 - 22, ' ') + "3/5/16      " + "   " +
                          "1234 Holder(AAA)" + std::string(69 - 60, ' ') + "2016        ");
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "RECORDS");
}

// The top-performance and quick league reports open their lists files, which makes a missing one
// empty; the reports still come out.
TEST_F(MenuReportsTest, TheReportsMakeAMissingListsFileEmpty) {
  const struct {
    const char* name;
    void (*report)(Program&);
    std::vector<const char*> files;
  } cases[] = {{"team", ZQMAINMENU::TopPerformancesTeam, {kTop40FileName}},
               {"player", ZQMAINMENU::TopPerformancesPlayer, {kTop40FileName}},
               {"quick", ZQMAINMENU::QuickLeagueReport, {kTop40FileName, kLeadersFileName}}};
  testsupport::RecordingReportWindows& windows = testsupport::RecordReports(p);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* file : c.files) std::filesystem::remove(base::JoinPath(p.folders.LeagueFolder, file));
    const std::size_t shown = windows.calls.size();
    c.report(p);
    EXPECT_GT(windows.calls.size(), shown);
    for (const char* file : c.files) {
      const std::string path = base::JoinPath(p.folders.LeagueFolder, file);
      ASSERT_TRUE(base::PathExists(path)) << file;
      EXPECT_EQ(base::FileLength(path), 0u) << file;
    }
  }
}

TEST(TopPerformancesTest, GameScoresAlignedInTheTop40AndNotInTheTop5) {
  Top40Record lists{};
  lists.Values(6, 1) = 27.5f;
  lists.Players(6, 1) = "Player";
  lists.GameTexts(6, 1) = "AAA vs BBB  3/5";
  lists.Values(1, 1) = 35.0f;
  lists.Players(1, 1) = "Scorer";
  const auto lines = ZQMAINMENU::TopPerformancesPlayerLines(lists);
  ASSERT_EQ(lines.size(), 1u + 4 * 41 + 3);
  EXPECT_EQ(lines[2].substr(0, 4), " 35 ");
  EXPECT_EQ(lines[44].substr(89, 6), " 27.5 ");
  EXPECT_EQ(lines[45], std::string(89, ' '));
}

TEST(TotalsGridTest, OpponentTotalsWidthsAndTheLeagueRow) {
  Program p;
  p.league.LeagueRules.ThreePointShot = 1;
  TeamRecord& r = p.league.Teams[1];
  r.InUse = 1;
  r.City = "Harborton";
  r.Wins = 41, r.Losses = 41;
  r.SeasonTotals[2].FieldGoalsMade = 4500;  // 9000 points allowed
  r.OpponentTeamRebounds = 2001;
  ZQLEAGUEREPORTS::TotalsGrid grid;
  ZQLEAGUEREPORTS::DisplayGrid(p, grid, "Opponent", ZQLEAGUEREPORTS::TeamsOfListEntry(p, 0));
  ASSERT_EQ(grid.Rows(), 2);
  ASSERT_EQ(grid.Cols(), 23);
  EXPECT_EQ(grid.Cells[0][22], "       Avg");
  // The designed widths, each widened by 16215 / 12840 to the nearest twip.
  const std::vector<int> widened = {1579, 505, 720, 720, 556, 682, 682, 556, 720, 720, 556, 695,
                                    695,  657, 657, 606, 606, 631, 442, 695, 796, 695, 695};
  EXPECT_EQ(grid.Widths, widened);
  EXPECT_EQ(grid.Cells[1][22], "109.8");
  EXPECT_EQ(grid.Cells[1][12], "0");
  const int rebounds = r.OpponentTeamRebounds;  // a packed field: copied, not bound
  EXPECT_EQ(rebounds, 0);
  EXPECT_EQ(grid.Cells[1][19], "   n/a");
  EXPECT_EQ(ZQLEAGUEREPORTS::ReportFieldWidth(grid, 18), 4);  // Dq
  EXPECT_EQ(ZQLEAGUEREPORTS::ReportFieldWidth(grid, 20), 9);  // Pts/100
  EXPECT_EQ(ZQLEAGUEREPORTS::ReportFieldWidth(grid, 22), 8);  // Avg
  EXPECT_EQ(ZQLEAGUEREPORTS::ReportFieldWidth(grid, 1), 5);   // G
  EXPECT_EQ(grid.League[0], "League");
  EXPECT_EQ(grid.League[1], "82.0");
  EXPECT_EQ(grid.League[22], "109.8");
  const auto report = ZQLEAGUEREPORTS::TotalsReportLines(grid, 1);
  ASSERT_EQ(report.size(), 2u);
  EXPECT_EQ(report[1].substr(0, 18), "  1 Harborton     ");
  EXPECT_EQ(report[1].substr(report[1].size() - 8), "   109.8");
}

// A shorter list after a longer one has as many rows as it lists teams, and the League row averages
// over them; an empty list keeps the rows of the call before, emptied.
TEST(TotalsGridTest, TheRowsFollowTheListedTeams) {
  Program p;
  for (int t = 1; t <= 3; ++t) {
    TeamRecord& r = p.league.Teams[static_cast<std::size_t>(t)];
    r.InUse = 1;
    r.City = "City " + std::to_string(t);
    r.Wins = 6, r.Losses = 4;
  }
  ZQLEAGUEREPORTS::TotalsGrid grid;
  ZQLEAGUEREPORTS::IncludedTeams flags = ZQLEAGUEREPORTS::TeamsOfListEntry(p, 0);
  ZQLEAGUEREPORTS::DisplayGrid(p, grid, "Team", flags);
  ASSERT_EQ(grid.Rows(), 4);
  flags = {};
  flags[2] = 1;
  ZQLEAGUEREPORTS::DisplayGrid(p, grid, "Team", flags);
  ASSERT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cells[1][0], "City 2");
  EXPECT_EQ(grid.League[1], "10.0");
  flags = {};
  ZQLEAGUEREPORTS::DisplayGrid(p, grid, "Team", flags);
  ASSERT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cells[1][0], "");
  EXPECT_EQ(grid.League[1], ".0");
}

}  // namespace

namespace {

// The index of the first line that is `text`, or the number of lines.
std::size_t LineOf(const std::vector<std::string>& lines, const std::string& text) {
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != text) ++i;
  return i;
}

TEST_F(MenuReportsTest, TheQuickLeagueReportsSixSections) {
  ZQLOAD::SaveRules(p);
  LeadersRecord leaders{};
  leaders.LeaderName(1, 1) = "Scorer";
  leaders.LeaderTeam(1, 1) = "ATL";
  leaders.LeaderValue(1, 1) = 2534;
  leaders.LeaderName(6, 1) = "A Name Longer Than Fourteen";
  leaders.LeaderTeam(6, 1) = "BOS";
  leaders.LeaderValue(6, 1) = 512;
  Top40Record top{};
  top.Values(6, 1) = 27.5f;
  top.Players(6, 1) = "Player";
  top.GameTexts(6, 1) = "ATL vs BOS  3/5";
  const auto lines = ZQMAINMENU::QuickLeagueReportLines(p, leaders, top);
  EXPECT_EQ(lines[0], "Example League Standings");
  const std::size_t power = LineOf(lines, "  Power Rankings");
  const std::size_t leading = LineOf(lines, "  League Leaders");
  const std::size_t topFive = LineOf(lines, "    Top 5 Performances");
  const std::size_t allStars = LineOf(lines, "   All-Star Teams");
  const std::size_t mvp = LineOf(lines, "    MVP Award Standings");
  ASSERT_LT(power, leading);
  ASSERT_LT(leading, topFive);
  ASSERT_LT(topFive, allStars);
  ASSERT_LT(allStars, mvp);
  ASSERT_EQ(mvp + 11, lines.size());
  EXPECT_EQ(lines[power - 1], "");
  EXPECT_EQ(lines[power + 10].substr(0, 3), "10 ");
  EXPECT_EQ(lines[leading + 2].substr(0, 28),
            "1 Scorer         ATL 25.3  1");  // column 28: rank 1 of rebounds
  EXPECT_EQ(lines[leading + 9].substr(27, 25), "1 A Name Longer  BOS .512");
  EXPECT_EQ(lines[topFive + 9].substr(89, 12), "27.5 Player ");
  EXPECT_EQ(lines[allStars + 1], "   First Team" + std::string(16, ' ') + "   Second Team" +
                                     std::string(16, ' ') + "   Third Team");
  EXPECT_EQ(lines[mvp + 1], "  1 ");
}

}  // namespace

namespace {

TEST_F(MenuReportsTest, TopTeamGamesPassOverUnrecordedFiguresAndUnknownTeams) {
  auto result = [](int visitor, int home, int vScore, int hScore, int stat) {
    ScheduleGameRecord r{};
    r.Teams[1] = static_cast<std::int16_t>(visitor);
    r.Teams[2] = static_cast<std::int16_t>(home);
    r.Scores[1] = static_cast<std::int16_t>(vScore);
    r.Scores[2] = static_cast<std::int16_t>(hScore);
    r.Month = 11;
    r.Day = 3;
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 12; ++k) r.GameStats(side, k) = static_cast<std::uint8_t>(stat);
    return r;
  };
  p.league.Results[1] = result(1, 2, 120, 118, 255);   // line score not recorded
  p.league.Results[2] = result(3, 800, 140, 100, 40);  // a team number past the league
  p.league.ResultCount = 2;
  ZQLOAD::SaveScores(p);
  const auto lines = ZQMAINMENU::TopPerformancesTeamLines(p);
  // Only the scores of the first game: no category of the first block but points has an entry.
  ASSERT_EQ(lines.size(), 2u + 1 + 1 + 1 + 1 + 1 + 40);
  EXPECT_EQ(lines[2].substr(0, 6), "Points");
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("255"), std::string::npos) << l;
    EXPECT_EQ(l.find("140"), std::string::npos) << l;
  }
  // The third block lists its 40 ranks, empty.
  EXPECT_EQ(numtext::Trim(lines.back()), "");
}

}  // namespace
