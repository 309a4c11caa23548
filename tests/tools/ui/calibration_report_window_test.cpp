// The maker's "&L Test" on the shipped sample league: after a day of games auto-played from the
// auto-play window, the calibration report fills the league's report file and the report viewer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "league/autoplay/ui/zqautoplay.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/ui/report_page.h"
#include "reports/ui/viewer_report_windows.h"
#include "reports/ui/zqstatreport.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/rules_file.h"
#include "storage/setup_file.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/recording_report_windows.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

class CalibrationReportWindowTest : public ::testing::Test {
 protected:
  CalibrationReportWindowTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    p->prompts = std::move(scripted);
    window = std::make_unique<ui::ZQMAINMENU>(
        *p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
  }

  // Plays the first day of the schedule from the auto-play window, computer games unwatched.
  int PlayFirstDay() {
    p->settings.QXsetup.WatchComputerGames = 0;
    p->settings.QXsetup.ReportOutput = 0;  // reports in the program's viewer
    ZQLOAD::SaveSetup(*p);
    RulesRecord& rules = p->league.LeagueRules;
    for (int t = 0; t <= kLeagueTeams; ++t) rules.PauseTeams[t] = 0;
    ZQLOAD::SaveRules(*p);
    int dayGames = 0;
    window->Menu->setModalRunner([&](QDialog& dialog, const std::function<void()>& showModal) {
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
    EXPECT_TRUE(window->Menu->runCommand("SCHEDULEDGAME"));
    return dayGames;
  }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  std::unique_ptr<ui::ZQMAINMENU> window;
};

TEST_F(CalibrationReportWindowTest, AfterAutoPlayedGamesTheLTestShowsTheWholeCalibrationReport) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
  ASSERT_GT(PlayFirstDay(), 0);
  ASSERT_GT(p->calibration.CalibrationPlays, 0);
  const CalibrationState tallies = p->calibration;

  auto* road = dynamic_cast<ui::ViewerReportWindows*>(p->reportWindows.get());
  ASSERT_NE(road, nullptr);
  std::vector<std::string> shown;
  int viewerLines = 0;
  bool drawn = false;
  road->SetModalRunner([&](ui::ZQSTATREPORT& viewer) {
    viewer.show();
    QApplication::processEvents();
    drawn = testsupport::Drawn(viewer.grab().toImage());
    shown.push_back(std::string(reports::ReportKey(p->reports.ReportType)));
    shown.push_back(viewer.StatPage->Row(1).caption);
    viewerLines = p->reports.ReportLineCount;
    viewer.ExitForm();
  });
  // Without the maker's first folder the button does nothing, even where the tools window's folder exists.
  EXPECT_FALSE(window->Menu->runCommand("Command1"));
  p->folders.MakerToolsFolder = home.path();
  EXPECT_FALSE(window->Menu->runCommand("Command1"));
  EXPECT_TRUE(shown.empty());

  p->folders.MakerFolder = home.path();
  ASSERT_TRUE(window->Menu->runCommand("Command1"));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "ALT-L");
  EXPECT_EQ(shown[1].find("Scoring: "), 1u) << shown[1];
  EXPECT_TRUE(drawn);

  // The whole report, in the league folder's report file, is in the viewer, from the replay's figures
  // to the closing separator.
  const std::vector<std::string> lines = testsupport::ReportFileLines(*p);
  ASSERT_GT(lines.size(), 400u);
  EXPECT_EQ(viewerLines, static_cast<int>(lines.size()) - (lines.back().empty() ? 1 : 0));
  const std::string& last = lines.back().empty() ? lines[lines.size() - 2] : lines.back();
  EXPECT_EQ(last, std::string(120, '-'));
  EXPECT_NE(lines[0].substr(lines[0].rfind(' ') + 1), "0") << lines[0];  // replay points per game
  bool leadShown = false;
  for (const std::string& line : lines) leadShown = leadShown || line.rfind("Average Lead: ", 0) == 0;
  EXPECT_TRUE(leadShown);

  // The report leaves the engine's totals as they were.
  EXPECT_EQ(p->calibration.CalibrationPlays, tallies.CalibrationPlays);
  EXPECT_EQ(p->calibration.PlayTypeCount, tallies.PlayTypeCount);
  EXPECT_EQ(p->calibration.SlotPlayCount, tallies.SlotPlayCount);
}

}  // namespace
