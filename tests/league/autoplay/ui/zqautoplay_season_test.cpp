// The season of the shipped sample league from the auto-play window: "Play All Games" marks every game,
// the poll timer plays them one after the other, Pause stops the run, and the schedule, the results
// file and the team records agree; with the league's own rules, the whole season plays to its end with
// one click on Continue at each hold of the now-playing frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "base/scripted_prompts.h"
#include "gamescreen/ui/game_screen_window.h"
#include "league/autoplay/autoplay_run.h"
#include "league/autoplay/ui/zqautoplay.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/startup.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/build_folders.h"
#include "support/sample_league.h"
#include "support/shown_whole.h"
#include "support/temp_folder.h"

namespace {

constexpr int kSeasonGames = 1230;  // 30 teams, 82 games each
constexpr int kPlayedGames = 30;    // the first days of the season

TEST(ZqAutoPlaySeasonTest, PlayAllGamesMarksTheSampleLeaguesSeasonAndPlaysItGameByGame) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  // Computer games in the window's frame, without holds at key plays.
  p.settings.QXsetup.WatchComputerGames = 0;
  ZQLOAD::SaveSetup(p);
  for (int t = 0; t <= kLeagueTeams; ++t) p.league.LeagueRules.PauseTeams[t] = 0;
  ZQLOAD::SaveRules(p);

  auto window = std::make_unique<ui::ZQAUTOPLAY>(p);
  window->Activate();
  window->show();
  window->Timer1->start();
  window->PlayDayCommand[4]->click();  // "Play All Games"
  EXPECT_EQ(p.autoplay.RunGamesMarked, kSeasonGames);
  // The poll timer plays a game a tick; the events are let through until enough games have been
  // played (bounded by a count of rounds, not by time), then Pause stops the run after the game in play.
  for (int round = 0; round < 50 * kPlayedGames && p.autoplay.RunGamesPlayed < kPlayedGames; ++round)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  ASSERT_TRUE(p.autoplay.AutoPlayRunning);
  window->PauseCommand->click();
  for (int round = 0; round < 100 && p.autoplay.AutoPlayRunning; ++round)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  ASSERT_FALSE(p.autoplay.AutoPlayRunning);
  const int played = p.autoplay.RunGamesPlayed;
  EXPECT_GE(played, kPlayedGames);
  window.reset();  // the window's unload commits the day's journal

  // On disk: the games played, one result each, the rest unmarked, and each team's record counted from
  // the results.
  Program fresh;
  fresh.folders = p.folders;
  ZQLOAD::LoadAllTeams(fresh);  // the schedule is checked against the league's teams
  ZQLOAD::LoadSchedule(fresh);
  ASSERT_EQ(fresh.league.ScheduleCount, kSeasonGames);
  int playedOnDisk = 0, unplayedOnDisk = 0;
  for (int g = 1; g <= kSeasonGames; ++g) {
    const std::string status = fresh.league.Schedule[static_cast<std::size_t>(g)].Status.str();
    playedOnDisk += status == "P";
    unplayedOnDisk += status == "U";
  }
  EXPECT_EQ(playedOnDisk, played);
  EXPECT_EQ(unplayedOnDisk, kSeasonGames - played);  // the marks came off
  ZQLOAD::LoadScores(fresh);
  ASSERT_EQ(fresh.league.ResultCount, played);
  std::array<int, kLeagueTeams + 1> wins{}, losses{};
  for (int r = 1; r <= fresh.league.ResultCount; ++r) {
    const ScheduleGameRecord& row = fresh.league.Results[static_cast<std::size_t>(r)];
    const bool visitorWon = row.Scores[1] > row.Scores[2];
    ++(visitorWon ? wins : losses)[static_cast<std::size_t>(row.Teams[1])];
    ++(visitorWon ? losses : wins)[static_cast<std::size_t>(row.Teams[2])];
  }
  int teams = 0, games = 0;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = fresh.league.Teams[static_cast<std::size_t>(t)];
    if (team.InUse != 1) continue;
    ++teams;
    EXPECT_EQ(team.Wins, wins[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(team.Losses, losses[static_cast<std::size_t>(t)]) << t;
    games += team.Wins + team.Losses;
  }
  EXPECT_EQ(teams, 30);
  EXPECT_EQ(games, 2 * played);
}

// A new user's season: a fresh home, the sample league with its rules as shipped (each game holds at its
// end), "Play All Games", and at each hold one click on Continue, made where the button is seen. The
// season runs to its end.
TEST(ZqAutoPlaySeasonTest, TheSampleLeaguesSeasonRunsToItsEndWithOneClickOnContinueAtEachHold) {
  testsupport::TempFolder home;
  Program p;
  auto owned = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& prompts = *owned;
  p.prompts = std::move(owned);
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ASSERT_EQ(p.settings.QXsetup.WatchComputerGames, 0);  // computer games in the window's frame
  ASSERT_EQ(p.league.LeagueRules.PauseEndOfGame, 1);

  p.settings.QXsetup.AutoPlayTab = 1;  // the Live tab, on which the frame holds a game
  ZQLOAD::SaveSetup(p);
  p.presentation = std::make_unique<ui::IdlePresentation>();  // as the main window puts it in place
  auto window = std::make_unique<ui::ZQAUTOPLAY>(p);
  window->Activate();
  window->show();
  window->Timer1->start();
  int holds = 0, unreleased = 0;
  std::string cut;
  QTimer watcher;
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (!window->Holding() || p.autoplay.NowPlayingWait != 1) return;
    ++holds;
    if (const QWidget* by = testsupport::CutBy(window->ContinueCommand, window.get()))
      cut = by->objectName().toStdString();
    if (testsupport::ClickAt(*window, window->ContinueCommand) != window->ContinueCommand ||
        p.autoplay.NowPlayingWait != 0) {
      // The click missed the button: the run is cancelled, so that the test ends.
      ++unreleased;
      window->Command1->click();
    }
  });
  watcher.start();
  ASSERT_EQ(testsupport::ClickAt(*window, window->PlayDayCommand[4]), window->PlayDayCommand[4]);
  EXPECT_EQ(p.autoplay.RunGamesMarked, kSeasonGames);
  for (int round = 0; round < 20 * kSeasonGames && p.autoplay.AutoPlayRunning; ++round)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  watcher.stop();
  EXPECT_EQ(cut, "");
  EXPECT_EQ(unreleased, 0);
  EXPECT_GE(holds, kSeasonGames);  // at least the end of every game
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);
  EXPECT_EQ(p.autoplay.RunGamesPlayed, kSeasonGames);
  ASSERT_FALSE(prompts.Messages().empty());
  EXPECT_EQ(prompts.Messages().back(), "All requested games have been played.");
  window.reset();

  Program fresh;
  fresh.folders = p.folders;
  ZQLOAD::LoadAllTeams(fresh);
  ZQLOAD::LoadSchedule(fresh);
  ASSERT_EQ(fresh.league.ScheduleCount, kSeasonGames);
  int playedOnDisk = 0;
  for (int g = 1; g <= kSeasonGames; ++g)
    playedOnDisk += fresh.league.Schedule[static_cast<std::size_t>(g)].Status.str() == "P";
  EXPECT_EQ(playedOnDisk, kSeasonGames);
  ZQLOAD::LoadScores(fresh);
  EXPECT_EQ(fresh.league.ResultCount, kSeasonGames);
}

// Days of the sample league with its rules as shipped hold each game at its end: at the play that runs
// the clock out, and again at any lineup change after it, which shows the clock as the play left it. Exit
// is closed at each of these holds.
TEST(ZqAutoPlaySeasonTest, ADayOfTheSampleLeagueHoldsEachGameAtItsEnd) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 204, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));

  p.settings.QXsetup.AutoPlayTab = 1;  // the Live tab, on which the frame holds a game
  ZQLOAD::SaveSetup(p);
  p.presentation = std::make_unique<ui::IdlePresentation>();  // as the main window puts it in place
  auto window = std::make_unique<ui::ZQAUTOPLAY>(p);
  window->Activate();
  window->show();
  window->Timer1->start();
  std::map<int, int> holds, lineupHolds;  // by schedule game
  int notAtTheEnd = 0, exitOpen = 0, lineupsBeforeTheEnd = 0;
  QTimer watcher;
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (!window->Holding() || p.autoplay.NowPlayingWait != 1) return;
    const int game = p.session.game.CurrentGame;
    ++holds[game];
    if (p.session.narration.PbpLines.at(1) == "Lineup Changes..") {
      ++lineupHolds[game];
      lineupsBeforeTheEnd += p.session.game.GameClock != 0;
    }
    notAtTheEnd += window->ClockLabel->text() != "00.0";
    exitOpen += window->ExitCommand->isEnabled();
    window->ContinueCommand->click();
  });
  watcher.start();
  // The season's first four days.
  int played = 0;
  for (int day = 1; day <= 4; ++day) {
    // The calendar picks each day after the first.
    if (day > 1) window->MonthView->setSelectedDate(window->MonthView->selectedDate().addDays(1));
    window->PlayDayCommand[1]->click();
    for (int round = 0; round < 5000 && p.autoplay.AutoPlayRunning; ++round)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(p.autoplay.AutoPlayRunning);
    played += p.autoplay.RunGamesPlayed;
  }
  watcher.stop();
  ASSERT_GE(played, 10);
  EXPECT_EQ(static_cast<int>(holds.size()), played);
  for (const auto& [game, count] : holds) EXPECT_EQ(count - lineupHolds[game], 1) << "game " << game;
  EXPECT_EQ(lineupsBeforeTheEnd, 0);
  EXPECT_EQ(notAtTheEnd, 0);
  EXPECT_EQ(exitOpen, 0);
}

}  // namespace
