// The league reports window on the four-team fixture league: its table of team and opponent totals with
// the League row, the header sorts, the printed table, the injury list, the standings and the power
// rankings.
#include "reports/ui/zqleaguereports.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "league/roster/roster_header.h"
#include "platform/flex_grid.h"
#include "program/power_rank_tables.h"
#include "program/program.h"
#include "storage/rules_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"
#include "support/window_checks.h"

namespace {

using window_checks::Find;

class ZqLeagueReportsTest : public fixture_league::FixtureLeagueTest {
 protected:
  ZqLeagueReportsTest() {
    // The settings are written into a program folder of the test's own.
    const std::string program = base::JoinPath(root.path(), "Program");
    std::filesystem::create_directories(program);
    p.folders.ProgramFolder = program;
    p.league.LeagueRules.LeagueName = "Fixture League";
    p.league.LeagueRules.DivisionNames[1] = "Central";
    p.league.LeagueRules.ThreePointShot = 1;
    // A season under way: team 3 the best.
    const int wins[] = {0, 5, 3, 8, 2};
    for (int t = 1; t <= fixture_league::kTeams; ++t) {
      TeamRecord& r = p.league.Teams[static_cast<std::size_t>(t)];
      r.Wins = static_cast<std::int16_t>(wins[t]);
      r.Losses = static_cast<std::int16_t>(10 - wins[t]);
      r.SeasonTotals[1].FieldGoalsMade = static_cast<std::int16_t>(400 + 10 * t);
      r.SeasonTotals[1].FieldGoalsAttempted = 900;
      r.SeasonTotals[2].FieldGoalsMade = 420;
    }
    ZQLOAD::SaveRules(p);
    ZQLOAD::SaveAllTeams(p);
    ZQLOAD::LoadAllTeams(p);
    ZQLOAD::SaveSetup(p);
    reportsShown = &testsupport::RecordReports(p);
  }
  // Whether the report viewer was last asked to show report `key`.
  bool shown(const std::string& key) const {
    for (auto it = reportsShown->calls.rbegin(); it != reportsShown->calls.rend(); ++it)
      if (it->rfind("viewer ", 0) == 0) return *it == "viewer " + key;
    return false;
  }
  std::vector<std::string> column(const platform::FlexGrid& grid, int col) const {
    std::vector<std::string> texts;
    for (int r = 1; r < grid.Rows(); ++r) texts.push_back(grid.TextMatrix(r, col));
    return texts;
  }
  testsupport::RecordingReportWindows* reportsShown = nullptr;
};

TEST_F(ZqLeagueReportsTest, ShowsTheTeamsTotalsWithTheLeagueRowAndSortsByHeaderClicks) {
  ui::ZQLEAGUEREPORTS window(p);
  window.Activate();
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Veltro! Ruduvadodu League Reports");
  EXPECT_GT(window_checks::ColoursDrawn(window), 3);
  EXPECT_EQ(Find<QLabel>(window, "Label1")->text(), "Fixture League");
  EXPECT_EQ(Find<QPushButton>(window, "Command1")->text(), "&Ok");
  auto* reportList = Find<QComboBox>(window, "ReportList");
  auto* teamList = Find<QComboBox>(window, "TeamList");
  ASSERT_EQ(reportList->count(), 2);
  ASSERT_EQ(teamList->count(), 37);
  EXPECT_EQ(teamList->itemText(1), "Central");

  auto* grid = Find<platform::FlexGrid>(window, "Grid");
  auto* league = Find<platform::FlexGrid>(window, "HeaderGrid");
  ASSERT_EQ(grid->Rows(), 5);
  ASSERT_EQ(grid->Cols(), 23);
  EXPECT_EQ(grid->TextMatrix(0, 0), "  Team");
  EXPECT_EQ(grid->TextMatrix(0, 1), "      G");
  EXPECT_EQ(column(*grid, 0), (std::vector<std::string>{"Atlanta", "Boston", "Chicago", "Denver"}));
  EXPECT_EQ(column(*grid, 2), (std::vector<std::string>{"410", "420", "430", "440"}));
  EXPECT_EQ(league->TextMatrix(0, 0), "League");
  EXPECT_EQ(league->TextMatrix(0, 1), "10.0");
  EXPECT_EQ(league->TextMatrix(0, 2), "425.0");

  // Header clicks sort ascending, descending, ascending, whichever column; the League row stays.
  window.Grid_Click(0, 2);
  EXPECT_EQ(column(*grid, 2), (std::vector<std::string>{"410", "420", "430", "440"}));
  EXPECT_EQ(window.SortDirection(), 1);
  window.Grid_Click(0, 2);
  EXPECT_EQ(column(*grid, 2), (std::vector<std::string>{"440", "430", "420", "410"}));
  EXPECT_EQ(window.SortDirection(), 2);
  window.Grid_Click(0, 21);
  EXPECT_EQ(column(*grid, 0), (std::vector<std::string>{"Atlanta", "Boston", "Chicago", "Denver"}));
  EXPECT_EQ(league->TextMatrix(0, 0), "League");

  // The opponents' totals, saved as the choice.
  reportList->setCurrentIndex(1);
  EXPECT_EQ(grid->TextMatrix(0, 0), "  Opponent");
  EXPECT_EQ(column(*grid, 2), (std::vector<std::string>{"420", "420", "420", "420"}));
  EXPECT_EQ(p.settings.QXsetup.LeagueReportSide, 1);

  // A click on the first team row sorts too (after an ascending sort, descending); "&View/Print" with
  // that row current prints every team.
  window.Grid_Click(1, 0);
  Find<QPushButton>(window, "Command5")->click();
  const std::vector<std::string> printed = testsupport::ReportFileLines(p);
  ASSERT_EQ(printed.size(), 5u);
  EXPECT_EQ(printed[0].substr(0, 13), "     Opponent");
  EXPECT_EQ(printed[1].substr(0, 10), "  1 Denver");
  EXPECT_TRUE(shown("DATABASE"));
}

TEST_F(ZqLeagueReportsTest, ADivisionChoiceIsKeptAndTheButtonsShowTheirReports) {
  p.settings.QXsetup.LeagueReportTeam = 2;  // no team of the fixture plays there
  ZQLOAD::SaveSetup(p);
  ui::ZQLEAGUEREPORTS window(p);
  window.Activate();
  auto* grid = Find<platform::FlexGrid>(window, "Grid");
  EXPECT_EQ(Find<QComboBox>(window, "TeamList")->currentIndex(), 2);
  EXPECT_EQ(p.settings.QXsetup.LeagueReportTeam, 2);
  Find<QComboBox>(window, "TeamList")->setCurrentIndex(1);  // division 1 holds the four teams
  EXPECT_EQ(grid->Rows(), 5);

  Find<QPushButton>(window, "Command2")->click();
  EXPECT_TRUE(shown("STANDINGS"));
  const std::vector<std::string> standings = testsupport::ReportFileLines(p);
  ASSERT_GE(standings.size(), 7u);
  EXPECT_EQ(standings[3].substr(0, 7), "Chicago");  // 8-2 leads

  Find<QPushButton>(window, "Command3")->click();
  EXPECT_TRUE(shown("POWER"));
  EXPECT_EQ(testsupport::ReportFileLines(p).size(), 6u);

  Find<QPushButton>(window, "Command6")->click();
  EXPECT_TRUE(shown("INJURIES"));
  EXPECT_EQ(testsupport::ReportFileLines(p)[0], "Fixture League Injuries");

  Find<QPushButton>(window, "Command1")->click();
  EXPECT_TRUE(window.isHidden());
}

// The decoration picture has its place beside the lists, holding no picture: the program ships none.
TEST_F(ZqLeagueReportsTest, TheDecorationPicturesPlaceIsBesideTheListsAndEmpty) {
  ui::ZQLEAGUEREPORTS window(p);
  window.Activate();
  window.show();
  QApplication::processEvents();
  auto* picture = Find<QLabel>(window, "Image2");
  EXPECT_TRUE(picture->isVisible());
  EXPECT_TRUE(picture->pixmap().isNull());
  EXPECT_TRUE(window.rect().contains(picture->geometry()));
  for (const char* other : {"Label1", "TeamList", "ReportList", "Grid"})
    EXPECT_FALSE(picture->geometry().intersects(Find<QWidget>(window, other)->geometry())) << other;
}

// The table is as high as its rows; where that would reach four rows above the frame of buttons, it is
// the frame's top less four rows. The League row sits directly under it.
TEST_F(ZqLeagueReportsTest, TheTablesHeightIsItsRowsUpToFourRowsAboveTheButtonFrame) {
  ui::ZQLEAGUEREPORTS window(p);
  window.Activate();
  auto* grid = Find<platform::FlexGrid>(window, "Grid");
  auto* league = Find<platform::FlexGrid>(window, "HeaderGrid");
  auto* frame = Find<QGroupBox>(window, "Frame1");
  const int row = grid->rowHeight(0);
  ASSERT_EQ(grid->Rows(), 5);
  EXPECT_EQ(grid->height(), 5 * row);
  EXPECT_EQ(league->y(), grid->y() + grid->height());
  frame->move(frame->x(), grid->y() + 5 * row);  // the rows would pass four rows above the frame
  Find<QPushButton>(window, "Command4")->click();
  EXPECT_EQ(grid->height(), frame->y() - 4 * row);
  EXPECT_EQ(league->y(), grid->y() + grid->height());
}

// The window carries the control that scales its controls with its size: twice the size, twice the
// button's place and size.
TEST_F(ZqLeagueReportsTest, DoublingTheWindowScalesItsControls) {
  ui::ZQLEAGUEREPORTS window(p);
  window.Activate();
  window.show();
  QApplication::processEvents();
  auto* ok = Find<QPushButton>(window, "Command1");
  const QRect before = ok->geometry();
  window.resize(2 * window.width(), 2 * window.height());
  QApplication::processEvents();
  EXPECT_EQ(ok->geometry(), QRect(2 * before.x(), 2 * before.y(), 2 * before.width(), 2 * before.height()));
}

// "&Power Rankings" leaves its ranking program-wide: the roster header's rank reads it at once.
TEST_F(ZqLeagueReportsTest, ThePowerRankingsButtonsRankingReachesTheRosterHeaderAtOnce) {
  ui::ZQLEAGUEREPORTS window(p);
  window.Activate();
  Find<QPushButton>(window, "Command3")->click();
  EXPECT_TRUE(shown("POWER"));
  const PowerRankTables& ranks = p.reports.PowerRanks;
  ASSERT_EQ(ranks.PowerRankCount, fixture_league::kTeams);
  for (int k = 1; k <= ranks.PowerRankCount; ++k) {
    const int team = ranks.PowerRankTeam[static_cast<std::size_t>(k)];
    const std::string line = ZQROSTER::RecordLine(p, team, ranks.Order());
    EXPECT_TRUE(line.ends_with("  Rank: " + std::to_string(k))) << line;
  }
}

}  // namespace
