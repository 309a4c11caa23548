// The team reports window on the shipped sample league after its first day was auto-played: opened
// from the main window, it lists the thirty teams by name, fills every tab and grid of a team, switches
// between real and replay statistics, keeps a header sort over a restart, shows the box of a played
// game and the team reports and game list reports.
#include "reports/ui/zqteamreports.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/scripted_prompts.h"
#include "league/autoplay/autoplay_activation.h"
#include "league/autoplay/autoplay_league.h"
#include "league/autoplay/autoplay_run.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "program/report_windows.h"
#include "shell/startup.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/schedule_file.h"
#include "support/build_folders.h"
#include "support/recording_report_windows.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"
#include "support/window_checks.h"

namespace {

using window_checks::Find;

class ZqTeamReportsTest : public ::testing::Test {
 protected:
  ZqTeamReportsTest() {
    p->prompts = std::make_unique<base::ScriptedPrompts>();
    window = std::make_unique<ui::ZQMAINMENU>(
        *p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
  }

  // Installs the shipped league and plays the first game of its schedule as the auto-play window
  // plays a computer game.
  void PlayFirstGame() {
    ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
    std::vector<std::string> calls;
    p->autoplay.Window = std::make_unique<autoplay_league::RecordingWindow>(calls);
    p->settings.QXsetup.WatchComputerGames = 0;
    ZQAUTOPLAY::Form_Activate(*p);
    ZQAUTOPLAY::PlayDayCommand_Click(*p, static_cast<int>(ZQAUTOPLAY::PlayRange::Day));
    // The day's first game only: the others are no longer marked.
    for (int g = 1; g <= p->league.ScheduleCount; ++g) {
      FixedText<1>& status = p->league.Schedule[static_cast<std::size_t>(g)].Status;
      if (status.str() == "N") status = "U";
    }
    while (ZQAUTOPLAY::Timer1_Timer(*p)) {
    }
    p->autoplay.Window.reset();
  }

  // Runs the main window's command `name`; `work` works the team reports window it shows, which is
  // then closed with its "&Ok".
  void RunTeamReports(const char* name, const std::function<void(ui::ZQTEAMREPORTS&)>& work) {
    bool shown = false;
    window->Menu->setModalRunner([&](QDialog& dialog, const std::function<void()>&) {
      auto* reports = qobject_cast<ui::ZQTEAMREPORTS*>(&dialog);
      if (reports == nullptr) return;
      shown = true;
      reports->show();
      QApplication::processEvents();
      work(*reports);
      reports->Command1->click();
    });
    ASSERT_TRUE(window->Menu->runCommand(name));
    EXPECT_TRUE(shown);
  }

  static void Press(platform::FlexGrid* grid, int row, int col) {
    QTableWidgetItem* cell = grid->item(row, col);
    ASSERT_NE(cell, nullptr);
    window_checks::Mouse(grid->viewport(), grid->visualItemRect(cell).center(), QEvent::MouseButtonPress);
    window_checks::Mouse(grid->viewport(), grid->visualItemRect(cell).center(), QEvent::MouseButtonRelease);
  }
  static void DoubleClick(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    window_checks::Mouse(list->viewport(), at, QEvent::MouseButtonPress);
    window_checks::Mouse(list->viewport(), at, QEvent::MouseButtonRelease);
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
    window_checks::Mouse(list->viewport(), at, QEvent::MouseButtonRelease);
  }
  static std::vector<double> Column(const platform::FlexGrid* grid, int col) {
    std::vector<double> values;
    for (int r = 1; r < grid->Rows(); ++r) values.push_back(numtext::Val(grid->TextMatrix(r, col)));
    return values;
  }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  std::unique_ptr<ui::ZQMAINMENU> window;
};

// A report viewer that notes the pointer and whether the window's statistics grid takes clicks as it
// opens.
class PointerNotingViewer final : public ReportWindows {
 public:
  ui::ZQTEAMREPORTS* reports = nullptr;
  int shown = 0;
  bool hourglass = false;
  bool gridEnabled = false;

  bool ViewerVisible(const Program&) const override { return false; }
  void ShowViewer(Program&) override {
    ++shown;
    hourglass = QApplication::overrideCursor() != nullptr;
    gridEnabled = reports != nullptr && reports->Grid->isEnabled();
  }
  void ResetViewerWheel(Program&) override {}
  bool OpenDocument(Program&, const std::string&) override { return true; }
};

// The hourglass and the locked grids of an all-teams report last while the teams are shown in turn:
// the report viewer opens with the normal pointer over a window that takes clicks.
TEST_F(ZqTeamReportsTest, AnAllTeamsReportIsShownWithoutTheHourglass) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
  p->settings.QXsetup.ReportOutput = 0;  // the report viewer
  auto owned = std::make_unique<PointerNotingViewer>();
  PointerNotingViewer& viewer = *owned;
  p->reportWindows = std::move(owned);
  RunTeamReports("TEAMREPORTS", [&](ui::ZQTEAMREPORTS& reports) {
    viewer.reports = &reports;
    reports.AllTeamsOption->click();
    reports.Command2->click();
    ASSERT_EQ(viewer.shown, 1);
    EXPECT_FALSE(viewer.hourglass);
    EXPECT_TRUE(viewer.gridEnabled);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(reports.BoxList->isEnabled());
  });
}

TEST_F(ZqTeamReportsTest, ShowsEveryTabOfATeamItsBoxesAndReportsAndKeepsASortOverARestart) {
  PlayFirstGame();
  p->settings.QXsetup.ReportOutput = 0;  // the report viewer
  auto& viewer = testsupport::RecordReports(*p);
  RunTeamReports("TEAMREPORTS", [&](ui::ZQTEAMREPORTS& reports) {
    EXPECT_EQ(reports.windowTitle(), "Veltro! Ruduvadodu Team Reports");
    EXPECT_GT(window_checks::ColoursDrawn(reports), 20);
    EXPECT_EQ(reports.Command2->text(), "View/Print");
    EXPECT_EQ(reports.ViewPrintGameScoreCommand->text(), "View/Print Scores");
    EXPECT_EQ(reports.Frame2->title(), "Statistics");
    EXPECT_EQ(reports.SSTab1->tabText(7), "Team Shooting");
    EXPECT_EQ(reports.TeamTab->tabText(3), "Lows");
    EXPECT_EQ(reports.BoxList->toolTip(), "Double Click game to view box.");
    // The thirty teams, by name; the first one is shown.
    ASSERT_EQ(reports.TeamList->count(), 30);
    for (int i = 1; i < 30; ++i)
      EXPECT_LE(reports.TeamList->item(i - 1)->text(), reports.TeamList->item(i)->text()) << i;
    EXPECT_EQ(reports.TeamList->currentRow(), 0);
    EXPECT_FALSE(reports.TeamLabel->text().isEmpty());
    EXPECT_TRUE(reports.RecordLabel->text().startsWith("Record: "));
    EXPECT_EQ(p->dashboard.DashboardPaintBlocked, 1);

    // A team that has played: every tab has its columns and the players' rows.
    ZQLOAD::LoadScores(*p);
    ASSERT_EQ(p->league.ResultCount, 1);
    const std::vector<int>& listed = reports.logic().ListedTeams();
    const int played =
        static_cast<int>(std::find(listed.begin(), listed.end(), p->league.Results[1].Teams[2]) -
                         listed.begin()) -
        1;
    ASSERT_GE(played, 0);
    reports.TeamList->setCurrentRow(played);
    ASSERT_EQ(reports.logic().PlayedGameLines(), 1);
    const int columns[] = {7, 23, 19, 21, 21, 6, 26, 26};
    for (int tab = 0; tab < 8; ++tab) {
      reports.SSTab1->setCurrentIndex(tab);
      EXPECT_EQ(reports.Grid->Cols(), columns[tab]) << tab;
      EXPECT_GT(reports.Grid->Rows(), tab == 7 ? 2 : 1) << tab;
      EXPECT_FALSE(reports.Grid->TextMatrix(1, 1).empty()) << tab;
    }
    EXPECT_EQ(reports.Grid->TextMatrix(0, 1), "Shooting");
    EXPECT_GT(reports.RosterGrid->Rows(), 5);
    EXPECT_EQ(reports.TeamGrid->Rows(), 12);
    EXPECT_EQ(reports.TeamGrid->TextMatrix(1, 1), "     1");
    EXPECT_EQ(reports.HighGrid->Rows(), 14);
    EXPECT_FALSE(numtext::Trim(reports.LowGrid->TextMatrix(13, 1)).empty());
    EXPECT_TRUE(reports.BoxList->item(0)->text().contains(" W  ") ||
                reports.BoxList->item(0)->text().contains(" L  "));

    // A player of the roster list opens his card, the window unchanged when it closes.
    int cards = 0;
    reports.ShowPlayerCard = [&](Program& shown, QWidget* owner) {
      ++cards;
      EXPECT_EQ(owner, &reports);
      EXPECT_EQ(std::to_string(shown.roster.SelectedPlayer), reports.RosterGrid->TextMatrix(2, 3));
      EXPECT_EQ(shown.teamSlots.SlotIndex.Number(), 1);
    };
    Press(reports.RosterGrid, 2, 1);
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(reports.TeamList->currentRow(), played);
    Press(reports.RosterGrid, 0, 1);  // the header row opens nothing
    EXPECT_EQ(cards, 1);

    // Real and replay statistics: the replay line holds the one game played.
    reports.SSTab1->setCurrentIndex(1);
    reports.ComputerOption->click();
    EXPECT_EQ(reports.logic().StatLine(), 2);
    for (int r = 1; r < reports.Grid->Rows(); ++r) EXPECT_EQ(reports.Grid->TextMatrix(r, 2), "1") << r;
    reports.RealOption->click();
    EXPECT_EQ(reports.logic().StatLine(), 1);
    const std::vector<double> games = Column(reports.Grid, 2);
    EXPECT_GT(*std::max_element(games.begin(), games.end()), 1);

    // A header sort on the Per 48 tab.
    reports.SSTab1->setCurrentIndex(2);
    Press(reports.Grid, 0, 18);
    Press(reports.Grid, 0, 18);
    const std::vector<double> rates = Column(reports.Grid, 18);
    EXPECT_TRUE(std::is_sorted(rates.rbegin(), rates.rend()));

    // The played game's box, through the report router.
    DoubleClick(reports.BoxList, 0);
    ASSERT_FALSE(viewer.calls.empty());
    EXPECT_EQ(viewer.calls[0], "viewer BOX");
    EXPECT_EQ(reports.TeamList->currentRow(), played);

    // The reports: one team, all teams, the game list.
    for (QRadioButton* option : {reports.OneTeamOption, reports.AllTeamsOption}) {
      viewer.calls.clear();
      option->click();
      reports.Command2->click();
      ASSERT_FALSE(viewer.calls.empty());
      EXPECT_EQ(viewer.calls[0],
                option == reports.OneTeamOption ? "viewer TEAMREPORT" : "viewer TEAMREPORT-ALL");
      // After all teams the viewer's closing has the list built again, on its first line.
      EXPECT_EQ(reports.TeamList->currentRow(), option == reports.OneTeamOption ? played : 0);
    }
    viewer.calls.clear();
    reports.ViewPrintGameScoreCommand->click();
    ASSERT_FALSE(viewer.calls.empty());
    EXPECT_EQ(viewer.calls[0], "viewer ");
    const std::vector<std::string> lines = testsupport::ReportFileLines(*p);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[0].ends_with(" Game Scores"));
    // A report the desktop's program opens leaves the window as it was.
    p->settings.QXsetup.ReportOutput = 1;
    reports.TeamList->setCurrentRow(2);
    reports.ViewPrintGameScoreCommand->click();
    EXPECT_EQ(reports.TeamList->currentRow(), 2);
  });
  EXPECT_EQ(p->dashboard.DashboardPaintBlocked, 0);

  // The program started again keeps the Per 48 tab's column and sorts it.
  window.reset();
  p = std::make_unique<Program>();
  p->prompts = std::make_unique<base::ScriptedPrompts>();
  window = std::make_unique<ui::ZQMAINMENU>(
      *p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
  EXPECT_EQ(p->settings.QXsetup.TeamReportSortColumn[2], 18);
  RunTeamReports("MainCommandTeamReports", [&](ui::ZQTEAMREPORTS& reports) {
    reports.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(reports.logic().view().Grid.Col, 18);
    const std::vector<double> rates = Column(reports.Grid, 18);
    EXPECT_TRUE(std::is_sorted(rates.rbegin(), rates.rend()));
  });
}

}  // namespace
