// Marking ranges and the control of a run: a week played through the driver, Pause, Finish, Exit during
// a hold, the count-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "engine/flow/game_loop.h"
#include "league/autoplay/autoplay_league.h"
#include "league/autoplay/now_playing.h"
#include "program/league_limits.h"
#include "storage/records/rules_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"

namespace {

using autoplay_league::AutoPlayTest;
using autoplay_league::GameSpec;
using fixture_league::kTeams;

// Marks the range around the shown day in a schedule in memory; the marked games as a text of 0/1.
std::string Marked(int shownMonth, int shownDay, ZQAUTOPLAY::PlayRange range,
                   const std::vector<GameSpec>& games) {
  Program p;
  p.league.ScheduleCount = static_cast<int>(games.size());
  for (std::size_t i = 0; i < games.size(); ++i) {
    ScheduleGameRecord& e = p.league.Schedule[i + 1];
    e.Month = static_cast<std::uint8_t>(games[i].month);
    e.Day = static_cast<std::uint8_t>(games[i].day);
    e.Status = games[i].status;
  }
  p.autoplay.ShownMonth = shownMonth;
  p.autoplay.ShownDay = shownDay;
  ZQAUTOPLAY::MarkRange(p, range);
  std::string out;
  for (std::size_t i = 1; i <= games.size(); ++i) out += p.league.Schedule[i].Status.str() == "N" ? '1' : '0';
  return out;
}

TEST(AutoPlayRanges, EachRangeMarksItsUnplayedGames) {
  using R = ZQAUTOPLAY::PlayRange;
  // Sep 30, Nov 20, Dec 15, Dec 16, Jan 5, Feb 10, Feb 11, Mar 20, Mar 1, Jul 4 (played), Oct 2 (deleted).
  const std::vector<GameSpec> season = {
      {0, 0, 9, 30}, {0, 0, 11, 20},          {0, 0, 12, 15},          {0, 0, 12, 16},
      {0, 0, 1, 5},  {0, 0, 2, 10},           {0, 0, 2, 11},           {0, 0, 3, 20},
      {0, 0, 3, 1},  {0, 0, 7, 4, "CC", "P"}, {0, 0, 10, 2, "CC", "D"}};
  EXPECT_EQ(Marked(12, 15, R::Through, season), "11100000000");
  EXPECT_EQ(Marked(2, 10, R::Through, season), "11111100000");
  EXPECT_EQ(Marked(3, 20, R::Month, season), "00000001100");
  EXPECT_EQ(Marked(3, 20, R::Day, season), "00000001000");
  EXPECT_EQ(Marked(3, 20, R::AllGames, season), "11111111100");
}

// A week of the fixture league through the driver: "Play Through" on November 7 marks it, the poll
// timer plays it game by game, and the schedule, the results file and the team records agree.
TEST_F(AutoPlayTest, AMarkedWeekIsPlayedThroughTheDriverAndBooked) {
  std::vector<GameSpec> games;
  const std::array<std::pair<int, int>, 6> pairs{{{1, 2}, {3, 4}, {2, 3}, {4, 1}, {1, 3}, {2, 4}}};
  for (int day = 1; day <= 7; ++day) {
    for (int k = 0; k < 2; ++k) {
      const auto [v, h] = pairs[static_cast<std::size_t>((2 * (day - 1) + k) % 6)];
      games.push_back({v, h, 11, day});
    }
  }
  games.push_back({1, 2, 11, 8});  // the next day stays unplayed
  schedule(games);
  showDay(11, 7);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 2);
  EXPECT_EQ(p.autoplay.RunGamesMarked, 14);
  // Between two games of a day the day's journal is open (after the day's first game); it is committed
  // when the run leaves the day.
  EXPECT_EQ(p.autoplay.RunGamesPlayed, 1);
  EXPECT_TRUE(p.autoplay.DayJournal);
  EXPECT_EQ(runOn(), 14);
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));
  EXPECT_EQ(p.autoplay.RunGamesPlayed, 14);
  EXPECT_EQ(statuses(), std::string(14, 'P') + "U");
  EXPECT_EQ(statusesOnDisk(), std::string(14, 'P') + "U");
  EXPECT_EQ(messages(), std::vector<std::string>{"All requested games have been played."});
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);

  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 14);
  std::array<int, kTeams + 1> wins{}, losses{};
  for (int r = 1; r <= p.league.ResultCount; ++r) {
    const ScheduleGameRecord& row = p.league.Results[static_cast<std::size_t>(r)];
    const ScheduleGameRecord& game = p.league.Schedule[static_cast<std::size_t>(r)];
    // The games are played in schedule order here: each result is its game's.
    EXPECT_EQ(row.Teams[1], game.Teams[1]) << r;
    EXPECT_EQ(row.Scores[1], game.Scores[1]) << r;
    EXPECT_EQ(row.Day, game.Day) << r;
    const bool visitorWon = row.Scores[1] >= row.Scores[2];
    ++(visitorWon ? wins : losses)[static_cast<std::size_t>(row.Teams[1])];
    ++(visitorWon ? losses : wins)[static_cast<std::size_t>(row.Teams[2])];
  }
  base::RecordFile teams(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
  for (int t = 1; t <= kTeams; ++t) {
    TeamRecord team{};
    teams.readRecord(t, team);
    EXPECT_EQ(team.Wins, wins[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(team.Losses, losses[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(team.Wins + team.Losses, 7) << t;
  }
}

// Pause after a game: every marked game is unmarked on disk and the poll timer starts nothing.
TEST_F(AutoPlayTest, PauseUnmarksTheGamesOnDiskAndStopsTheRun) {
  schedule({{1, 2, 11, 1}, {3, 4, 11, 1}, {1, 3, 11, 2}});
  showDay(11, 2);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 3);
  EXPECT_EQ(statuses(), "PNN");
  ZQAUTOPLAY::PauseCommand_Click(p);
  EXPECT_EQ(statuses(), "PUU");
  EXPECT_EQ(statusesOnDisk(), "PUU");
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));
  ZQAUTOPLAY::Timer1_Timer(p);
  EXPECT_EQ(statuses(), "PUU");
}

// The window's pointer: the hourglass from a computer game's start until the poll timer's tick after it,
// the default pointer at a hold's release (Continue, Next, Finish, Join, the count-down's end), at the
// run's end, and after Pause and Cancel.
class PointerWindow : public autoplay_league::RecordingWindow {
 public:
  PointerWindow(std::vector<std::string>& calls, std::vector<bool>& pointer)
      : RecordingWindow(calls), pointer_(pointer) {}
  void ShowBusyPointer(Program&, bool busy) override { pointer_.push_back(busy); }

 private:
  std::vector<bool>& pointer_;
};

TEST_F(AutoPlayTest, TheHourglassShowsWhileAComputerGameIsPlayedAndEachStopRestoresThePointer) {
  std::vector<bool> pointer;
  p.autoplay.Window = std::make_unique<PointerWindow>(windowCalls, pointer);
  schedule({{1, 2, 11, 1}, {3, 4, 11, 2}, {1, 3, 11, 3}});
  showDay(11, 1);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 1);
  EXPECT_EQ(pointer, std::vector<bool>{true});  // the game is over; the pointer waits for the tick
  pointer.clear();
  EXPECT_EQ(runOn(), 1);  // the tick ends the run: nothing more is marked
  ASSERT_FALSE(pointer.empty());
  EXPECT_FALSE(pointer.front());
  EXPECT_FALSE(pointer.back());

  p.session.narration.PeriodEnded = 0;  // a game Join can still take
  using Act = void (*)(Program&);
  const std::vector<std::pair<const char*, Act>> stops = {
      {"Continue", ZQAUTOPLAY::ContinueCommand_Click},
      {"Next", ZQAUTOPLAY::NextPlayCommand_Click},
      {"Finish", ZQAUTOPLAY::FinishGameCommand_Click},
      {"Join", [](Program& q) { ZQAUTOPLAY::JoinGameCommand_Click(q); }},
      {"Pause", ZQAUTOPLAY::PauseCommand_Click},
      {"Cancel", ZQAUTOPLAY::Command1_Click},
  };
  for (const auto& [name, act] : stops) {
    pointer.clear();
    act(p);
    ASSERT_FALSE(pointer.empty()) << name;
    EXPECT_FALSE(pointer.back()) << name;
  }
  pointer.clear();
  p.autoplay.CountdownActive = 1;
  EXPECT_TRUE(ZQAUTOPLAY::NowPlayingTimer_Timer(p, ":01").stopTimer);
  EXPECT_EQ(pointer, std::vector<bool>{false});
}

// Finish during a hold: the game runs to its end without holds, and no further game starts.
TEST_F(AutoPlayTest, FinishPlaysTheGameToItsEndAndStartsNoOther) {
  schedule({{1, 2, 11, 1}, {3, 4, 11, 1}});
  int holds = 0;
  p.presentation = std::make_unique<autoplay_league::PlayHook>([&](Program& q) {
    if (q.autoplay.AutoPlayFinish == 1) return;
    ++holds;
    q.autoplay.NowPlayingWait = 1;
    ZQAUTOPLAY::FinishGameCommand_Click(q);
  });
  showDay(11, 1);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 1);
  EXPECT_EQ(holds, 1);
  EXPECT_EQ(p.autoplay.NowPlayingWait, 0);
  EXPECT_EQ(statuses(), "PN");
  EXPECT_EQ(runOn(), 0);
  EXPECT_EQ(statuses(), "PN");
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));
}

// Exit during a hold: the running game is abandoned, every marked game (the running one too) is "U"
// on disk, nothing is booked, the window is hidden and the poll timer starts nothing.
TEST_F(AutoPlayTest, ExitDuringAHoldLeavesEveryMarkedGameUnplayedOnDiskAndStartsNothing) {
  schedule({{1, 2, 11, 1}, {3, 4, 11, 1}, {1, 3, 11, 2}, {2, 4, 11, 2, "CC", "P"}});
  int plays = 0;
  p.presentation = std::make_unique<autoplay_league::PlayHook>([&](Program& q) {
    if (++plays != 40) return;
    q.autoplay.NowPlayingWait = 1;
    ZQAUTOPLAY::ExitCommand_Click(q);
  });
  showDay(11, 2);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 3);
  EXPECT_GE(plays, 40);
  EXPECT_FALSE(p.session.game.GameOver);
  EXPECT_FALSE(p.session.game.PostGameDone);
  EXPECT_EQ(statuses(), "UUUP");
  EXPECT_EQ(statusesOnDisk(), "UUUP");
  EXPECT_TRUE(p.autoplay.AutoPlayStopped);
  EXPECT_NE(std::find(windowCalls.begin(), windowCalls.end(), "HideWindow"), windowCalls.end());
  p.session.game.GameOver = true;  // even after a finished game
  ZQAUTOPLAY::Timer1_Timer(p);
  EXPECT_EQ(statuses(), "UUUP");
  ZQLOAD::LoadScores(p);
  EXPECT_EQ(p.league.ResultCount, 0);
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));
}

// Join during a hold hands the game to the game screen, where the user lets the computer finish it: its
// end is shown there. The next computer game, played in fast mode with no screen on show, ends without
// the game-finished window, whether or not Cancel was pressed in between; Cancel leaves no game screen
// marked as shown.
TEST_F(AutoPlayTest, TheNextComputerGameAfterAJoinedOneEndsWithoutTheGameFinishedWindow) {
  schedule({{1, 2, 11, 1}, {3, 4, 11, 1}, {1, 3, 11, 2}, {2, 4, 11, 2}});
  // The game screen of the joined game, on show while its hook runs.
  bool screenOnShow = false;
  int joins = 0, finishedWindows = 0;
  class Screen : public autoplay_league::PlayHook {
   public:
    Screen(std::function<void(Program&)> onPlay, bool& onShow, int& windows)
        : PlayHook(std::move(onPlay)), onShow_(onShow), windows_(windows) {}
    bool GameScreenVisible(const Program&) const override { return onShow_; }
    void ShowGameDoneWindow(Program&) override { ++windows_; }
    void HideGameScreen(Program&) override { onShow_ = false; }

   private:
    bool& onShow_;
    int& windows_;
  };
  bool joinNext = false;
  p.presentation = std::make_unique<Screen>(
      [&](Program& q) {
        if (!joinNext) return;
        joinNext = false;
        q.autoplay.NowPlayingWait = 1;
        if (ZQAUTOPLAY::JoinGameCommand_Click(q)) ++joins;
      },
      screenOnShow, finishedWindows);
  class JoinedScreenWindow : public autoplay_league::RecordingWindow {
   public:
    JoinedScreenWindow(std::vector<std::string>& calls, bool& onShow)
        : RecordingWindow(calls), onShow_(onShow) {}
    // The user hands both sides to the computer, which plays the game to its end on the screen.
    bool ShowGameScreen(Program& q) override {
      onShow_ = true;
      q.session.game.Controllers = {Controller::Computer, Controller::Computer};
      q.session.game.FastMode = 1;
      q.session.screen.PauseCommand.Caption = "Start";
      ZQSETPLAYBOX::RunGameLoop(q);
      onShow_ = false;
      return true;
    }

   private:
    bool& onShow_;
  };
  p.autoplay.Window = std::make_unique<JoinedScreenWindow>(windowCalls, screenOnShow);
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "Cancel after the joined game" : "the next game at once");
    const int day = cancel ? 2 : 1;
    showDay(11, day);
    finishedWindows = 0;
    joinNext = true;
    ZQAUTOPLAY::PlayDayCommand_Click(p, 1);  // the day's first game is joined and finished on the screen
    ASSERT_EQ(joins, cancel ? 2 : 1);
    ASSERT_TRUE(p.session.game.PostGameDone);
    EXPECT_EQ(finishedWindows, 1);
    if (cancel) {
      ZQAUTOPLAY::Command1_Click(p);
      EXPECT_EQ(p.gameStart.GameScreenShown, 0);
    }
    finishedWindows = 0;
    ZQAUTOPLAY::PlayDayCommand_Click(p, 1);  // the day's other game, in fast mode
    ASSERT_TRUE(p.session.game.PostGameDone);
    EXPECT_EQ(statuses().substr(cancel ? 2 : 0, 2), "PP");
    EXPECT_EQ(finishedWindows, 0);
  }
}

// A game of the day that cannot be booked (its box file's name is taken by the box of a game played
// before, which a played schedule entry names): the whole day goes back as it was before it, the league is
// read again, the marks are taken off and the run ends with a message.
TEST_F(AutoPlayTest, AGameThatCannotBeBookedPutsTheDayBackAndEndsTheRun) {
  schedule({{1, 2, 11, 1}, {3, 4, 11, 1}, {1, 3, 11, 2}, {2, 4, 10, 30, "CC", "P"}});
  p.league.Schedule[4].BoxFile = "BOX2.BOX";
  ZQLOAD::SaveSchedule(p);
  base::RewriteWholeFile(base::JoinPath(p.folders.LeagueFolder, "BOX2.BOX"), std::string(100, 'x'));
  showDay(11, 2);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 2);
  EXPECT_EQ(statuses(), "PNNP");
  EXPECT_EQ(runOn(), 1);
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);
  EXPECT_EQ(statuses(), "UUUP");
  EXPECT_EQ(statusesOnDisk(), "UUUP");
  ZQLOAD::LoadScores(p);
  EXPECT_EQ(p.league.ResultCount, 0);
  for (int t = 1; t <= kTeams; ++t) EXPECT_EQ(p.league.Teams.at(static_cast<std::size_t>(t)).Wins, 0) << t;
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("The game could not be played: ", 0), 0u) << messages()[0];
  EXPECT_NE(messages()[0].find("as they were before the day's games"), std::string::npos) << messages()[0];
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));
}

// The count-down of a timed hold goes :03, :02, :01, :00 and releases the hold at :00.
TEST(AutoPlayCountdown, CountsDownToZeroAndReleasesTheHold) {
  Program p;
  p.autoplay.NowPlayingWait = 1;
  p.autoplay.CountdownActive = 1;
  std::string caption = ":03";
  std::vector<std::string> shown;
  for (int tick = 0; tick < 3; ++tick) {
    const ZQAUTOPLAY::CountdownTick t = ZQAUTOPLAY::NowPlayingTimer_Timer(p, caption);
    caption = t.caption;
    shown.push_back(caption);
    EXPECT_EQ(t.stopTimer, tick == 2);
    EXPECT_EQ(p.autoplay.NowPlayingWait, tick == 2 ? 0 : 1) << tick;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{":02", ":01", ":00"}));
  // No count running, or a caption that is not a count: the label is hidden and the hold stays.
  p.autoplay.NowPlayingWait = 1;
  EXPECT_TRUE(ZQAUTOPLAY::NowPlayingTimer_Timer(p, ":00").hideLabel);
  EXPECT_TRUE(ZQAUTOPLAY::NowPlayingTimer_Timer(p, "0").hideLabel);
  p.autoplay.CountdownActive = 0;
  EXPECT_TRUE(ZQAUTOPLAY::NowPlayingTimer_Timer(p, ":05").hideLabel);
  EXPECT_EQ(p.autoplay.NowPlayingWait, 1);
}

// Join beeps only when the fourth period, or a later one, ended with a winner, whatever the league's
// number of periods.
TEST_F(AutoPlayTest, JoinBeepsOnlyAfterTheFourthPeriodOrALaterOneEndedWithAWinner) {
  struct Case {
    int periods, period, ended, visitor, home;
    bool joins;
  };
  const Case cases[] = {
      {4, 4, 1, 90, 90, true},    // level at the end of the fourth: overtime follows
      {4, 5, 1, 101, 99, false},  // an overtime ended with a winner
      {4, 3, 1, 80, 70, true},    // the third period ended, whatever the score
      {4, 4, 0, 80, 70, true},    // the fourth period has not ended
      {2, 2, 1, 60, 55, true},    // a league of halves: its second half is not the fourth period
  };
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.period) + " of " + std::to_string(c.periods));
    p.league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    GameState& g = p.session.game;
    g.Period = static_cast<std::int16_t>(c.period);
    g.Score[Side::Visitor] = static_cast<std::int16_t>(c.visitor);
    g.Score[Side::Home] = static_cast<std::int16_t>(c.home);
    p.session.narration.PeriodEnded = c.ended;
    p.autoplay.NowPlayingWait = 1;
    const int beeps = prompts.beeps;
    EXPECT_EQ(ZQAUTOPLAY::JoinGameCommand_Click(p), c.joins);
    EXPECT_EQ(prompts.beeps - beeps, c.joins ? 0 : 1);
    EXPECT_EQ(p.autoplay.NowPlayingWait, c.joins ? 0 : 1);
  }
}

// In a league of halves the play that ends the game holds with Exit closed: Exit there would put the
// game back as unplayed in the schedule while it is booked in the results and the team records.
TEST_F(AutoPlayTest, TheHoldAtTheEndOfAGameOfHalvesClosesExitWhichWouldLeaveTheBookedGameUnplayed) {
  RulesRecord& rules = p.league.LeagueRules;
  rules.PeriodsPerGame = 2;
  rules.PauseEndOfGame = 1;
  rules.SkipPausesInBlowouts = 0;
  for (int t = 1; t <= kLeagueTeams; ++t) rules.PauseTeams[t] = 255;
  schedule({{1, 2, 11, 1}});
  int exits = 0;
  bool exitClosed = false;
  p.presentation = std::make_unique<autoplay_league::PlayHook>([&](Program& q) {
    const ZqNowPlayingFrame::KeyPlayCheck k = ZqNowPlayingFrame::CheckKeyPlayPause(q, false);
    const GameState& g = q.session.game;
    if (!k.Hold || exits > 0 || g.Period < 2 || g.GameClock - g.PlayTimeUsed > 0) {
      q.autoplay.NowPlayingWait = 0;  // Continue
      return;
    }
    ++exits;
    exitClosed = k.ExitClosed;
    EXPECT_FALSE(k.GameEnded);         // Join and Next stay open: the second half is not the fourth period
    ZQAUTOPLAY::ExitCommand_Click(q);  // what the open button would do
  });
  showDay(11, 1);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 1);
  ASSERT_EQ(exits, 1);
  EXPECT_TRUE(exitClosed);
  ZQLOAD::LoadScores(p);
  EXPECT_EQ(p.league.ResultCount, 1);
  EXPECT_EQ(statusesOnDisk(), "U");
}

}  // namespace
