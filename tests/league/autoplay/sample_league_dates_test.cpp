// The dates of the shipped sample league agree: the auto-play calendar opens on the schedule's first day
// in the league's season, and the games of that day played from it are dated as the schedule dates
// them in their box records, box scores and recaps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "league/autoplay/autoplay_activation.h"
#include "league/autoplay/autoplay_league.h"
#include "league/autoplay/autoplay_run.h"
#include "postgame/box_tools.h"
#include "postgame/recaps.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/startup.h"
#include "storage/records/box_record.h"
#include "storage/records/schedule_record.h"
#include "support/build_folders.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

TEST(SampleLeagueDatesTest, TheCalendarTheBoxesAndTheRecapsDateTheFirstDayAsTheScheduleDoes) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  std::vector<std::string> windowCalls;
  p.autoplay.Window = std::make_unique<autoplay_league::RecordingWindow>(windowCalls);
  p.settings.QXsetup.WatchComputerGames = 0;

  // The season's year is the teams' season, on the calendar and in the schedule.
  const int season = p.league.Teams.at(1).SeasonYear;
  ASSERT_EQ(season, 2019);
  const ZQAUTOPLAY::ActivationView view = ZQAUTOPLAY::Form_Activate(p);
  EXPECT_EQ(view.Month, 10);
  EXPECT_EQ(view.Day, 30);
  EXPECT_EQ(view.CalendarYear, season);
  EXPECT_EQ(p.league.SeasonYear, season);

  // The first day's games, played from the calendar's day.
  ZQAUTOPLAY::PlayDayCommand_Click(p, static_cast<int>(ZQAUTOPLAY::PlayRange::Day));
  while (ZQAUTOPLAY::Timer1_Timer(p)) {
  }
  std::vector<std::string> boxFiles;
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    const ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
    if (e.Month != 10 || e.Day != 30) continue;
    SCOPED_TRACE(g);
    ASSERT_EQ(e.Status.str(), "P");
    EXPECT_EQ(+e.SeasonYear, season);
    p.session.possession.BoxFileName = e.BoxFile.trimmed();
    p.session.box.BoxStatsOnly = true;
    ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
    const BoxScoreRecord& box = p.session.box.BoxScores;
    EXPECT_EQ(+box.GameYear, season);
    EXPECT_EQ(+box.GameMonth, 10);
    EXPECT_EQ(+box.GameDay, 30);
    EXPECT_EQ(box.TextLines[1].str().substr(0, 18), " October 30, 2019 ");
    boxFiles.push_back(e.BoxFile.trimmed());
  }
  ASSERT_GE(boxFiles.size(), 10u);

  ZqGameRecaps::RecapRequest request;
  request.name = "Opening Day";
  request.boxFiles = boxFiles;
  int dated = 0;
  for (const std::string& row : ZqGameRecaps::RecapLines(p, request))
    dated += row.starts_with(" October 30, 2019 ") ? 1 : 0;
  EXPECT_EQ(dated, static_cast<int>(boxFiles.size()));
}

}  // namespace
