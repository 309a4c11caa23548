// The auto-play step: which marked game comes next, and a game of each road played through the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "league/autoplay/autoplay_activation.h"
#include "league/autoplay/autoplay_league.h"
#include "storage/schedule_file.h"
#include "support/free_space.h"

namespace {

using autoplay_league::AutoPlayTest;
using autoplay_league::GameSpec;

// A schedule in memory only, for the choice of the next game.
int Choose(const std::vector<GameSpec>& games, bool august = false, bool september = false) {
  Program p;
  p.league.ScheduleCount = static_cast<int>(games.size());
  p.league.ScheduleHasAugust = august;
  p.league.ScheduleHasSeptember = september;
  for (std::size_t i = 0; i < games.size(); ++i) {
    ScheduleGameRecord& e = p.league.Schedule[i + 1];
    e.Month = static_cast<std::uint8_t>(games[i].month);
    e.Day = static_cast<std::uint8_t>(games[i].day);
    e.Coaches[1] = std::string(1, games[i].coaches[0]);
    e.Coaches[2] = std::string(1, games[i].coaches[1]);
    e.Status = games[i].status;
  }
  return ZQAUTOPLAY::ChooseNextGame(p);
}

TEST(AutoPlayChoice, MarkedGamesComeInDateOrderAComputerGameFirstOnItsDate) {
  struct Case {
    const char* name;
    std::vector<GameSpec> games;
    int chosen;
    bool august = false, september = false;
  };
  const std::vector<Case> cases = {
      {"a user game on Nov 1 before a computer game on Nov 3",
       {{1, 2, 11, 3, "CC", "N"}, {3, 4, 11, 1, "HC", "N"}},
       2},
      {"on one date the computer game first", {{3, 4, 11, 3, "CH", "N"}, {1, 2, 11, 3, "CC", "N"}}, 2},
      {"two computer games of one date: the first entry",
       {{1, 2, 11, 3, "CC", "N"}, {3, 4, 11, 3, "CC", "N"}},
       1},
      {"the season runs from September: October before January",
       {{1, 2, 1, 5, "CC", "N"}, {3, 4, 10, 20, "CC", "N"}},
       2},
      {"with games in August and September the calendar orders: January before September",
       {{1, 2, 9, 5, "CC", "N"}, {3, 4, 1, 20, "CC", "N"}, {1, 3, 8, 1, "CC", "U"}},
       2,
       true,
       true},
      {"only games of two human coaches: the earliest",
       {{1, 2, 12, 5, "HH", "N"}, {3, 4, 11, 20, "HH", "N"}},
       2},
      {"unmarked, played and deleted games are not chosen",
       {{1, 2, 11, 1, "CC", "U"},
        {3, 4, 11, 2, "CC", "P"},
        {1, 3, 11, 3, "CC", "D"},
        {2, 4, 11, 4, "CC", "N"}},
       4},
      {"a marked game with a month outside 1 to 12 is never chosen",
       {{1, 2, 0, 1, "CC", "N"}, {3, 4, 13, 2, "HC", "N"}},
       0},
      {"nothing marked", {{1, 2, 11, 1, "CC", "U"}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c.games, c.august, c.september), c.chosen) << c.name;
}

TEST(AutoPlayChoice, DateKeysFollowTheSeasonMonthOrder) {
  ScheduleGameRecord e{};
  e.Day = 15;
  const std::vector<std::pair<int, int>> months = {{9, 115},  {12, 415}, {1, 515},
                                                   {8, 1215}, {0, 1232}, {13, 1232}};
  for (auto [month, key] : months) {
    e.Month = static_cast<std::uint8_t>(month);
    EXPECT_EQ(ZQAUTOPLAY::DateKey(e, false), key) << month;
  }
  e.Month = 1;
  EXPECT_EQ(ZQAUTOPLAY::DateKey(e, true), 115);
}

// Through the driver: a user-coached game on November 1 stops the run before the computer game of
// November 3 and stays marked; nothing is played.
TEST_F(AutoPlayTest, AUserGameBeforeAComputerGameStopsTheRunAndStaysMarked) {
  schedule({{1, 2, 11, 3, "CC"}, {3, 4, 11, 1, "HC"}});
  ZQAUTOPLAY::PlayDayCommand_Click(p, 4);
  EXPECT_EQ(statuses(), "NN");
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);
  EXPECT_EQ(p.autoplay.ShownMonth, 11);
  EXPECT_EQ(p.autoplay.ShownDay, 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("human coach"), std::string::npos);
  EXPECT_EQ(runOn(), 0);
  ZQLOAD::LoadScores(p);
  EXPECT_EQ(p.league.ResultCount, 0);
}

// On one date the computer game is played first and booked; the poll timer then reaches the user game,
// which stops the run.
TEST_F(AutoPlayTest, OnOneDateTheComputerGameIsPlayedBeforeTheUserGameStopsTheRun) {
  schedule({{3, 4, 11, 3, "CH"}, {1, 2, 11, 3, "CC"}});
  showDay(11, 3);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 1);
  EXPECT_EQ(statuses(), "NP");
  EXPECT_TRUE(p.autoplay.AutoPlayRunning);
  EXPECT_TRUE(p.session.game.GameOver);
  EXPECT_EQ(runOn(), 1);
  EXPECT_EQ(statuses(), "NP");
  EXPECT_EQ(statusesOnDisk(), "NP");  // the booking's save of the schedule
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("human coach"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));
}

// The poll timer reaches a user game after a computer game of its date, and the day's commit before it
// finds too little room: the day is put back and told, the run ends, and neither the game screen nor
// the message of a user game (which says it stays marked) follows.
TEST_F(AutoPlayTest, ADayWhoseCommitFindsNoRoomBeforeAUserGameEndsTheRunThere) {
  ZQLOAD::LoadAllTeams(p);  // the team file takes its records' upgrades, as the window's opening does
  for (const bool screen : {false, true}) {
    SCOPED_TRACE(screen ? "with a game screen" : "without one");
    schedule({{3, 4, 11, 3, "CH"}, {1, 2, 11, 3, "CC"}});
    static_cast<base::ScriptedPrompts&>(*p.prompts).shown.clear();
    int screens = 0;
    p.gameStart.ShowGameScreen = nullptr;
    if (screen) p.gameStart.ShowGameScreen = [&](Program&) { ++screens; };
    showDay(11, 3);
    ZQAUTOPLAY::PlayDayCommand_Click(p, 1);
    EXPECT_EQ(statuses(), "NP");
    {
      testsupport::LimitedFreeSpace room(16 * 1024);
      runOn();
    }
    EXPECT_EQ(screens, 0);
    EXPECT_FALSE(p.autoplay.AutoPlayRunning);
    EXPECT_EQ(statuses(), "UU");
    EXPECT_EQ(statusesOnDisk(), "UU");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].rfind("The game could not be played: ", 0), 0u) << messages()[0];
    EXPECT_NE(messages()[0].find("as they were before the day's games"), std::string::npos) << messages()[0];
    EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));
  }
}

// With a game screen, a user-coached game goes through the set-up and the game screen (here the user lets the
// computer call his plays to the end, in fast mode): it is booked, the run stops with it and the other
// marked games are unmarked. A screen closed before the end leaves the game unplayed.
TEST_F(AutoPlayTest, AUserCoachedGameGoesThroughTheSetUpAndTheGameScreenAndEndsTheRun) {
  for (const bool playedOut : {false, true}) {
    SCOPED_TRACE(playedOut ? "played to its end" : "left before its end");
    schedule({{1, 2, 11, 3, "CC"}, {3, 4, 11, 1, "HC"}});
    std::vector<std::string> shown;
    p.gameStart.ShowGamePreferences = [&](Program&) { shown.push_back("preferences"); };
    p.gameStart.ShowGameScreen = [&](Program& q) {
      shown.push_back("game screen");
      GameState& g = q.session.game;
      EXPECT_EQ(g.CurrentGame, 2);
      EXPECT_EQ(g.Controllers[Side::Visitor], Controller::Human);
      EXPECT_EQ(g.Controllers[Side::Home], Controller::Computer);
      EXPECT_EQ(q.gameStart.GameScreenShown, 1);
      EXPECT_EQ(q.teamSlots.SlotTeam[Side::Visitor], 3);
      EXPECT_FALSE(g.GameOver);
      if (!playedOut) return;
      // The user lets the computer call his plays to the end, in fast mode.
      g.FastMode = 1;
      q.session.screen.PauseCommand.Caption = "Start";
      for (int period = 0; period < 10 && !g.GameOver; ++period) {  // an overtime starts a new call
        g.ComputerPlaysUntil = StopPoint::EndPeriod4;
        ZQSETPLAYBOX::RunGameLoop(q);
      }
    };
    ZQAUTOPLAY::PlayDayCommand_Click(p, 4);
    EXPECT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
    EXPECT_FALSE(p.autoplay.AutoPlayRunning);
    EXPECT_EQ(p.session.game.GameOver, playedOut);
    EXPECT_EQ(runOn(), 0);
    ZQLOAD::LoadScores(p);
    if (playedOut) {
      EXPECT_EQ(statuses(), "UP");
      EXPECT_EQ(statusesOnDisk(), "UP");
      EXPECT_EQ(p.league.ResultCount, 1);
      EXPECT_EQ(p.autoplay.RunGamesPlayed, 1);
    } else {
      EXPECT_EQ(statuses(), "NU");
      EXPECT_EQ(p.league.ResultCount, 0);
    }
    EXPECT_TRUE(messages().empty());
  }
}

// The auto-play window is active again when the game screen of a user-coached game closes: its activation
// shows the earliest date with a game left to play, not the date of the game just played.
TEST_F(AutoPlayTest, TheWindowsActivationAfterTheGameScreenShowsTheEarliestOpenDate) {
  class ActivatedWindow : public autoplay_league::RecordingWindow {
   public:
    using RecordingWindow::RecordingWindow;
    void Activated(Program& q) override { ZQAUTOPLAY::Form_Activate(q); }
  };
  p.autoplay.Window = std::make_unique<ActivatedWindow>(windowCalls);
  schedule({{1, 2, 11, 3, "CC"}, {3, 4, 11, 1, "HC"}});
  p.gameStart.ShowGameScreen = [&](Program& q) {
    GameState& g = q.session.game;
    g.FastMode = 1;
    q.session.screen.PauseCommand.Caption = "Start";
    for (int period = 0; period < 10 && !g.GameOver; ++period) {
      g.ComputerPlaysUntil = StopPoint::EndPeriod4;
      ZQSETPLAYBOX::RunGameLoop(q);
    }
  };
  showDay(11, 1);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 1);
  EXPECT_TRUE(p.session.game.GameOver);
  EXPECT_EQ(statuses(), "UP");
  EXPECT_EQ(p.autoplay.ShownMonth, 11);
  EXPECT_EQ(p.autoplay.ShownDay, 3);
}

// A computer game moves the calendar and the date label to its date; a user-coached game leaves them
// where they were.
TEST_F(AutoPlayTest, OnlyAComputerGameMovesTheCalendarToItsDate) {
  class DateWindow : public autoplay_league::RecordingWindow {
   public:
    DateWindow(std::vector<std::string>& calls, int& dates) : RecordingWindow(calls), dates_(dates) {}
    void ShowDate(Program&) override { ++dates_; }

   private:
    int& dates_;
  };
  int dates = 0;
  p.autoplay.Window = std::make_unique<DateWindow>(windowCalls, dates);
  p.gameStart.ShowGameScreen = [](Program&) {};
  for (const char* coaches : {"HC", "CH", "HH", "CC"}) {
    dates = 0;
    schedule({{3, 4, 11, 1, coaches}});
    showDay(11, 1);
    ZQAUTOPLAY::PlayDayCommand_Click(p, 1);
    EXPECT_EQ(dates, std::string(coaches) == "CC" ? 1 : 0) << coaches;
  }
}

// The game's two teams are loaded into their sides' slots, and the game screen opens with the home
// team as the current team (its bench grid shows that team's logo for a player without a photo).
TEST_F(AutoPlayTest, TheGameScreenOpensWithTheHomeTeamAsTheCurrentTeam) {
  schedule({{3, 4, 11, 1, "HC"}});
  p.league.LeagueRules.RosterLimit = 0;  // no side's actives are chosen before the game
  p.teamSlots.CurrentTeam = 1;
  int current = 0;
  p.gameStart.ShowGameScreen = [&](Program& q) {
    current = q.teamSlots.CurrentTeam;
    EXPECT_EQ(q.teamSlots.SlotTeam[Side::Visitor], 3);
    EXPECT_EQ(q.teamSlots.SlotTeam[Side::Home], 4);
  };
  ZQAUTOPLAY::PlayDayCommand_Click(p, 4);  // the season's range
  EXPECT_EQ(current, 4);
}

TEST_F(AutoPlayTest, NothingMarkedSaysSoAndARunWithNothingLeftEndsWithItsMessage) {
  schedule({{1, 2, 11, 3, "CC", "P"}});
  showDay(11, 3);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "No games are marked to play");
  // A step of the poll timer skips that check and ends the run.
  p.autoplay.ContinuingRun = true;
  EXPECT_FALSE(ZQAUTOPLAY::PlayCommandChosen(p));
  EXPECT_EQ(messages().back(), "All requested games have been played.");
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);
}

// Watching computer games, with no game screen to show it: the game is finished in fast mode and
// booked, never left waiting; the run stops after it and the other marked games are unmarked.
TEST_F(AutoPlayTest, AWatchedGameWithoutItsScreenIsFinishedInFastModeAndStopsTheRun) {
  schedule({{1, 2, 11, 3}, {3, 4, 11, 4}});
  p.settings.QXsetup.WatchComputerGames = 1;
  showDay(11, 4);
  ZQAUTOPLAY::PlayDayCommand_Click(p, 2);
  EXPECT_TRUE(p.session.game.GameOver);
  EXPECT_TRUE(p.session.game.PostGameDone);
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);
  EXPECT_EQ(statuses(), "PU");
  EXPECT_EQ(statusesOnDisk(), "PU");
  EXPECT_EQ(runOn(), 0);
  EXPECT_EQ(statuses(), "PU");
}

// A watched computer game opens the game screen only while no screen is marked as shown; with one
// marked, the game is played without it. Either way it is booked and the run stops.
TEST_F(AutoPlayTest, AWatchedGameOpensTheGameScreenOnlyWhileNoneIsMarkedAsShown) {
  class ScreenWindow : public autoplay_league::RecordingWindow {
   public:
    ScreenWindow(std::vector<std::string>& calls, std::vector<int>& shown)
        : RecordingWindow(calls), shown_(shown) {}
    bool ShowGameScreen(Program& q) override {
      shown_.push_back(q.gameStart.GameScreenShown);
      return true;
    }

   private:
    std::vector<int>& shown_;
  };
  std::vector<int> shown;
  p.autoplay.Window = std::make_unique<ScreenWindow>(windowCalls, shown);
  p.settings.QXsetup.WatchComputerGames = 1;
  for (const std::int16_t marked : {0, 1}) {
    SCOPED_TRACE(marked);
    shown.clear();
    schedule({{1, 2, 11, 3}, {3, 4, 11, 4}});
    p.gameStart.GameScreenShown = marked;
    showDay(11, 4);
    ZQAUTOPLAY::PlayDayCommand_Click(p, 2);
    EXPECT_EQ(shown, marked == 0 ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_TRUE(p.session.game.PostGameDone);
    EXPECT_EQ(statuses(), "PU");
    EXPECT_FALSE(p.autoplay.AutoPlayRunning);
  }
}

// After a computer game watched to its end on the game screen, the screen's play-by-play area is
// cleared; a game played in fast mode leaves it alone.
TEST_F(AutoPlayTest, AGameWatchedToItsEndClearsTheGameScreensPlayByPlay) {
  class Screen : public autoplay_league::PlayHook {
   public:
    explicit Screen(int& clears) : PlayHook([](Program&) {}), clears_(clears) {}
    void ClearPlayByPlay(Program&) override { ++clears_; }

   private:
    int& clears_;
  };
  class ScreenWindow : public autoplay_league::RecordingWindow {
   public:
    ScreenWindow(std::vector<std::string>& calls, int& clears) : RecordingWindow(calls), clears_(clears) {}
    // The user watches the game to its final buzzer.
    bool ShowGameScreen(Program& q) override {
      q.session.screen.PauseCommand.Caption = "Start";
      q.session.game.FastMode = 1;
      ZQGAMETOOLS::StartGame(q);
      for (int n = 0; n < 10 && !q.session.game.GameOver; ++n) ZQSETPLAYBOX::RunGameLoop(q);
      q.session.game.FastMode = 0;
      clears_ = 0;
      return true;
    }

   private:
    int& clears_;
  };
  for (const int watch : {1, 0}) {
    SCOPED_TRACE(watch);
    int clears = -1;
    p.presentation = std::make_unique<Screen>(clears);
    p.autoplay.Window = std::make_unique<ScreenWindow>(windowCalls, clears);
    p.settings.QXsetup.WatchComputerGames = static_cast<std::uint8_t>(watch);
    schedule({{1, 2, 11, 3}});
    showDay(11, 3);
    ZQAUTOPLAY::PlayDayCommand_Click(p, 1);
    EXPECT_EQ(statuses(), "P");
    EXPECT_EQ(p.session.game.FastMode, 1 - watch);
    if (watch == 1) {
      EXPECT_EQ(clears, 1);
    } else {
      EXPECT_EQ(p.session.game.FastMode, 1);
      EXPECT_EQ(clears, -1);
    }
  }
}

// The quick game does nothing while the run is stopped: the game stays marked.
TEST_F(AutoPlayTest, TheQuickGameDoesNothingWhileTheRunIsStopped) {
  schedule({{1, 2, 11, 3, "CC", "N"}});
  p.autoplay.AutoPlayStopped = true;
  ZQAUTOPLAY::QuickAutoLoadAndPlay(p, 1);
  EXPECT_EQ(statuses(), "N");
  EXPECT_FALSE(p.session.game.PostGameDone);
}

// The game's date: a March game of a season whose first game has year 2004 is played in 2005.
TEST_F(AutoPlayTest, TheGameDateTakesTheNextYearFromJanuary) {
  schedule({{1, 2, 3, 15, "CC", "N"}, {3, 4, 11, 15, "CC", "N"}});
  p.league.Schedule[1].SeasonYear = 2004;
  p.league.SeasonYear = 2004;  // the schedule saves of the bookings keep it
  p.session.game.GamesMarked = true;
  ZQAUTOPLAY::PlayCommandChosen(p);  // November first
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 3);
  EXPECT_EQ(p.session.game.CurrentYear, 2004);
  ZQAUTOPLAY::Timer1_Timer(p);
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 7);
  EXPECT_EQ(p.session.game.CurrentYear, 2005);
}

}  // namespace
