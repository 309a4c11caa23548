// The league reports on the shipped sample league after games played: the standings' division blocks,
// the league reports window on all thirty teams, and every league report of the Reports menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "dashboard/game_lists.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "reports/ui/database_windows.h"
#include "reports/ui/reports_commands.h"
#include "reports/ui/zqleaguereports.h"
#include "shell/startup.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"
#include "support/recording_report_windows.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"
#include "support/window_checks.h"

namespace {

class LeagueReportsSampleTest : public ::testing::Test {
 protected:
  LeagueReportsSampleTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    scripted->defaultYes = true;
    p.prompts = std::move(scripted);
    ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
    installed = testsupport::InstallSampleLeague(p);
  }
  // The report file's lines after `command` ran, and the key it was shown under.
  std::vector<std::string> run(ui::MainMenuBar& bar, const char* command) {
    reports->calls.clear();
    EXPECT_TRUE(bar.runCommand(QString(command))) << command;
    EXPECT_FALSE(reports->calls.empty()) << command;
    return testsupport::ReportFileLines(p);
  }
  static int count(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const std::string& l : lines) n += l.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }
  testsupport::TempFolder home;
  Program p;
  bool installed = false;
  testsupport::RecordingReportWindows* reports = nullptr;
};

TEST_F(LeagueReportsSampleTest, TheStandingsTheWindowAndEveryLeagueReport) {
  ASSERT_TRUE(installed);
  // Two scheduled games played and booked.
  ZQLOAD::LoadSchedule(p);
  for (int g = 1; g <= 2; ++g) fixture_league::PlayScheduledComputerGame(p, g);
  p.session.flags.GameInProgress = false;
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 2);
  reports = &testsupport::RecordReports(p);

  QWidget mainWindow;
  ui::MainMenuBar bar(p, &mainWindow, ui::RegisterReportsCommands);
  int windowTeams = 0;
  bool allTeams = false;
  bar.setModalRunner([&](QDialog& dialog, const std::function<void()>&) {
    auto* form = qobject_cast<ui::ZQLEAGUEREPORTS*>(&dialog);
    ASSERT_NE(form, nullptr);
    form->Activate();
    form->show();
    QApplication::processEvents();
    EXPECT_GT(window_checks::ColoursDrawn(*form), 3);
    auto* grid = window_checks::Find<platform::FlexGrid>(*form, "Grid");
    windowTeams = grid->Rows() - 1;
    if (allTeams) {
      EXPECT_EQ(window_checks::Find<platform::FlexGrid>(*form, "HeaderGrid")->TextMatrix(0, 0), "League");
      form->Grid_Click(0, 1);
      EXPECT_EQ(form->SortDirection(), 1);
    }
    form->hide();
  });
  // The settings of a first start: their choice bytes blank, which choose division 32, where no team
  // plays; "All Teams" lists the thirty.
  ASSERT_EQ(p.settings.QXsetup.LeagueReportTeam, ' ');
  ASSERT_TRUE(bar.runCommand(QString("MainCommandCompare")));
  EXPECT_EQ(windowTeams, 0);
  EXPECT_EQ(p.settings.QXsetup.LeagueReportTeam, ' ');
  p.settings.QXsetup.LeagueReportTeam = 0;
  ZQLOAD::SaveSetup(p);
  allTeams = true;
  ASSERT_TRUE(bar.runCommand(QString("MainCommandCompare")));
  EXPECT_EQ(windowTeams, 30);

  // Six division blocks of five teams.
  const auto standings = run(bar, "MainCommandStandings");
  int headers = 0;
  for (const std::string& l : standings)
    headers += l.find("   W  L   Pct    GB") != std::string::npos ? 1 : 0;
  EXPECT_EQ(headers, 6);

  const auto power = run(bar, "POWERRANKINGSMENU");
  EXPECT_EQ(power.size(), 32u);
  EXPECT_EQ(run(bar, "STANDINGSMENU").size(), standings.size());
  EXPECT_GE(run(bar, "INJURYMENU").size(), 3u);
  EXPECT_EQ(run(bar, "TeamSalaries").size(), 33u);
  EXPECT_GE(run(bar, "TopPlayerSaleriesMenu").size(), 3u);
  EXPECT_EQ(run(bar, "TeamVsTeamMenu").size(),
            37u);  // the title, the heads, 30 rows, 5 divisions after the first
  EXPECT_EQ(run(bar, "AllStarTeamsMenu").size(), 36u);
  EXPECT_EQ(run(bar, "MvpAwardMenu").size(), 101u);
  EXPECT_GE(run(bar, "HIghlightsMenu").size(), 1u);
  EXPECT_GE(run(bar, "INDIVIDUALRECORDSMENU").size(), 2u);
  EXPECT_GE(run(bar, "TEAMRECORDSMENU").size(), 2u);
  EXPECT_GE(run(bar, "AllTimeRecordsIndividual").size(), 2u);
  EXPECT_GE(run(bar, "AllTimeTeamRecords").size(), 2u);
  EXPECT_GE(run(bar, "TopTeamPerformances").size(), 47u);  // the third block lists all 40 ranks
  EXPECT_EQ(run(bar, "TopPlayerPerformances").size(), 168u);
  const auto quick = run(bar, "QuickLeagueReportMenu");
  for (const char* section : {"  Power Rankings", "  League Leaders", "    Top 5 Performances",
                              "   All-Star Teams", "    MVP Award Standings"})
    EXPECT_EQ(count(quick, section), 1) << section;
  EXPECT_NE(quick[0].find(" Standings"), std::string::npos);
}

// A player report opens the database on the statistics the dashboard's last refresh chose: real ones
// before any game, replay ones once a game is booked or while the rules hide the real ones.
TEST_F(LeagueReportsSampleTest, APlayerReportOpensOnTheStatisticsTheDashboardUses) {
  ASSERT_TRUE(installed);
  QWidget mainWindow;
  ui::MainMenuBar bar(p, &mainWindow, ui::RegisterReportsCommands);
  std::string opened;
  bar.setModalRunner([&](QDialog& dialog, const std::function<void()>&) {
    auto* form = qobject_cast<ui::ZQVIEWDATAPLAYER*>(&dialog);
    ASSERT_NE(form, nullptr);
    opened = form->Zlist->currentText().toStdString();
  });
  struct Case {
    const char* step;
    std::function<void()> act;
    const char* expected;
  };
  const Case cases[] = {
      {"before any game", [] {}, "Real Stats"},
      {"real statistics hidden", [&] { p.league.LeagueRules.HideRealStats = 1; }, "Replay Stats"},
      {"shown again", [&] { p.league.LeagueRules.HideRealStats = 0; }, "Real Stats"},
      {"a game booked",
       [&] {
         ZQLOAD::LoadSchedule(p);
         fixture_league::PlayScheduledComputerGame(p, 1);
         p.session.flags.GameInProgress = false;
       },
       "Replay Stats"},
  };
  for (const Case& c : cases) {
    c.act();
    p.dashboard.NewsRefresh = true;
    ZQMAINMENU::SetNews(p);
    opened.clear();
    ASSERT_TRUE(bar.runCommand(QString("ReportPlayersSubMenu_1"))) << c.step;
    EXPECT_EQ(opened, c.expected) << c.step;
  }
}

// The row's "Database" and the Database menu entry show the window with the statistics the user last
// chose in it, whatever the dashboard uses; only the menu entry asks the dashboard for a refresh.
TEST_F(LeagueReportsSampleTest, TheDatabaseKeepsTheUsersLastStatisticsChoice) {
  ASSERT_TRUE(installed);
  ZQLOAD::LoadSchedule(p);
  fixture_league::PlayScheduledComputerGame(p, 1);
  p.session.flags.GameInProgress = false;
  p.dashboard.NewsRefresh = true;
  ZQMAINMENU::SetNews(p);
  ASSERT_EQ(p.dashboard.DashboardStatSet, 2);
  QWidget mainWindow;
  ui::MainMenuBar bar(p, &mainWindow, ui::RegisterReportsCommands);
  std::string opened;
  int choose = 0;
  bar.setModalRunner([&](QDialog& dialog, const std::function<void()>&) {
    auto* form = qobject_cast<ui::ZQVIEWDATAPLAYER*>(&dialog);
    ASSERT_NE(form, nullptr);
    opened = form->Zlist->currentText().toStdString();
    form->Zlist->setCurrentIndex(choose);  // the user's choice before he closes the window
  });
  struct Step {
    const char* command;
    int choice;
    const char* expected;
    bool refresh;
  };
  const Step steps[] = {{"MainCommandDatabase", 1, "Real Stats", false},
                        {"MainCommandDatabase", 0, "Replay Stats", false},
                        {"MainCommandDatabase", 1, "Real Stats", false},
                        {"DATABASEMENU", 0, "Replay Stats", true}};
  for (const Step& s : steps) {
    p.dashboard.NewsRefresh = false;
    choose = s.choice;
    opened.clear();
    ASSERT_TRUE(bar.runCommand(QString(s.command))) << s.command;
    EXPECT_EQ(opened, s.expected) << s.command;
    EXPECT_EQ(p.dashboard.NewsRefresh, s.refresh) << s.command;
  }
}

}  // namespace
