// The shipped sample league on the main window: its standings on opening, and after a day played from
// the auto-play window the dashboard's recent games hold that day's results, one click away from their
// box scores.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "league/autoplay/ui/zqautoplay.h"
#include "platform/flex_grid.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/report_viewer.h"
#include "reports/ui/box_page_view.h"
#include "reports/ui/report_page.h"
#include "reports/ui/viewer_report_windows.h"
#include "reports/ui/zqstatreport.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/records/schedule_record.h"
#include "storage/report_output/report_kind.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "support/build_folders.h"
#include "support/recording_report_windows.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

class DashboardSampleLeagueTest : public ::testing::Test {
 protected:
  DashboardSampleLeagueTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p->prompts = std::move(scripted);
    window = std::make_unique<ui::ZQMAINMENU>(
        *p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
  }

  // Installs the shipped package as a first start does and paints the dashboard.
  void installSampleLeague() {
    ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
    p->dashboard.NewsRefresh = true;
    window->SetNews();
    window->PaintNews();
  }

  std::string city(int team) const { return p->league.Teams[static_cast<std::size_t>(team)].City.trimmed(); }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  base::ScriptedPrompts* prompts = nullptr;
  std::unique_ptr<ui::ZQMAINMENU> window;
};

TEST_F(DashboardSampleLeagueTest, ShowsTheStandingsAndOpensTheBoxOfAGameOfTheDayJustPlayed) {
  installSampleLeague();
  // The standings: a row for each of the thirty teams, nobody with a game played.
  const NewsLabels& news = p->dashboard.News;
  std::set<int> standingTeams;
  for (int i = 1; i <= news.SlabCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (news.SlabKind[at] != 1 || !news.Slab[at].Visible) continue;
    if (news.Slab[at].Caption.find(city(news.SlabTeam[at])) != std::string::npos)
      standingTeams.insert(news.SlabTeam[at]);
  }
  EXPECT_EQ(standingTeams.size(), 30u);
  auto* recent = window->findChild<platform::FlexGrid*>("RecentGamesGrid");
  ASSERT_NE(recent, nullptr);
  EXPECT_LE(recent->Rows(), 1);  // nothing played yet

  // Computer games play in the auto-play window's frame, without holds at key plays.
  p->settings.QXsetup.WatchComputerGames = 0;
  ZQLOAD::SaveSetup(*p);
  RulesRecord& rules = p->league.LeagueRules;
  for (int t = 0; t <= kLeagueTeams; ++t) rules.PauseTeams[t] = 0;
  ZQLOAD::SaveRules(*p);

  // Scheduled Games: the auto-play window opens on the first day; "Play Day" plays it; the window is
  // closed once the run has ended.
  int dayGames = 0;
  window->Menu->setModalRunner([&](QDialog& dialog, const std::function<void()>& showModal) {
    // The first activation's offer of the season package is declined: the league is installed.
    auto* autoplay = qobject_cast<ui::ZQAUTOPLAY*>(&dialog);
    if (autoplay == nullptr) return;
    QTimer::singleShot(0, autoplay, [&, autoplay] {
      autoplay->PlayDayCommand[1]->click();
      dayGames = p->autoplay.RunGamesMarked;
      auto* watch = new QTimer(autoplay);
      QObject::connect(watch, &QTimer::timeout, autoplay, [&, autoplay, watch] {
        if (p->autoplay.AutoPlayRunning) return;
        watch->stop();
        autoplay->close();
      });
      watch->start(1);
    });
    showModal();
  });
  ASSERT_TRUE(window->Menu->runCommand("SCHEDULEDGAME"));
  ASSERT_GT(dayGames, 0);
  ZQLOAD::LoadScores(*p);
  ASSERT_EQ(p->league.ResultCount, dayGames);

  // Back on the main window: the recent games are the day's results, newest first.
  window->Form_Activate();
  ASSERT_EQ(recent->Rows(), dayGames + 1);
  for (int row = 1; row <= dayGames; ++row) {
    const ScheduleGameRecord& result = p->league.Results[static_cast<std::size_t>(dayGames + 1 - row)];
    const std::string line = recent->TextMatrix(row, 2);
    EXPECT_NE(line.find(city(result.Teams[1])), std::string::npos) << line;
    EXPECT_NE(line.find(city(result.Teams[2])), std::string::npos) << line;
  }

  // A click on the newest game's row shows its box score in the report viewer over the main window.
  auto* road = dynamic_cast<ui::ViewerReportWindows*>(p->reportWindows.get());
  ASSERT_NE(road, nullptr);
  std::vector<std::string> shown;
  road->SetModalRunner([&](ui::ZQSTATREPORT& viewer) {
    viewer.show();
    QApplication::processEvents();
    shown.push_back(std::string(reports::ReportKey(p->reports.ReportType)));
    // The box score as the graphical page: its line score and its cells.
    shown.push_back(viewer.BoxView->isVisible() ? "graphical" : "text");
    const graphicalbox::BoxPage& page = viewer.BoxView->Page();
    for (const auto& column : page.ScoreGrid.columns)
      for (const std::string& cell : column) shown.push_back(cell);
    for (int i = 1; i <= page.TempLong; ++i)
      shown.push_back(page.BoxLabel[static_cast<std::size_t>(i)].caption);
    viewer.ExitForm();
  });
  const QPoint cell = recent->visualRect(recent->model()->index(1, 2)).center();
  QMouseEvent press(QEvent::MouseButtonPress, cell, recent->viewport()->mapToGlobal(cell), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(recent->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, cell, recent->viewport()->mapToGlobal(cell), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(recent->viewport(), &release);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], "BOX");
  // The viewer's page holds the game's box score: the file's lines, the two teams named.
  const std::vector<std::string> lines = testsupport::ReportFileLines(*p);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(shown[1], "graphical");
  const ScheduleGameRecord& newest = p->league.Results[static_cast<std::size_t>(dayGames)];
  bool visitorNamed = false, homeNamed = false;
  for (std::size_t k = 1; k < shown.size(); ++k) {
    visitorNamed = visitorNamed || shown[k].find(city(newest.Teams[1])) != std::string::npos;
    homeNamed = homeNamed || shown[k].find(city(newest.Teams[2])) != std::string::npos;
  }
  EXPECT_TRUE(visitorNamed);
  EXPECT_TRUE(homeNamed);

  EXPECT_EQ(std::string(reports::ReportKey(p->reports.ReportType)), "");
}

}  // namespace
