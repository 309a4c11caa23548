#include "league/autoplay/autoplay_step.h"

#include <exception>
#include <memory>
#include <string>

#include "base/rollback_journal.h"
#include "engine/control/game_calls.h"
#include "engine/control/setup_calls.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/flow/play_box.h"
#include "engine/setup/auto_play.h"
#include "engine/setup/game_choice.h"
#include "engine/setup/game_date.h"
#include "engine/setup/game_kind.h"
#include "engine/setup/point_spread.h"
#include "league/autoplay/autoplay_options.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "storage/league_journal.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "teams/team_loader.h"

namespace ZQAUTOPLAY {

namespace {

const ScheduleGameRecord& Game(const Program& p, int g) {
  return p.league.Schedule[static_cast<std::size_t>(g)];
}

bool Marked(const ScheduleGameRecord& e) { return e.Status.str() == "N"; }
bool HumanCoached(const ScheduleGameRecord& e) {
  return e.Coaches[1].str() == "H" || e.Coaches[2].str() == "H";
}
bool ComputerOnly(const ScheduleGameRecord& e) {
  return e.Coaches[1].str() == "C" && e.Coaches[2].str() == "C";
}

// The last game of the schedule in memory that the table holds.
int LastGame(const Program& p) {
  const int last = static_cast<int>(p.league.Schedule.size()) - 1;
  return p.league.ScheduleCount < last ? p.league.ScheduleCount : last;
}

// Among the games that pass `take`, the one with the smallest key (the first among equal keys), and
// that key; {0, kNoDateKey} when none has a key below kNoDateKey.
template <class Take>
std::pair<int, int> Earliest(const Program& p, bool calendarOrder, Take take) {
  int best = 0, bestKey = kNoDateKey;
  for (int g = 1; g <= LastGame(p); ++g) {
    const ScheduleGameRecord& e = Game(p, g);
    if (!take(e)) continue;
    const int key = DateKey(e, calendarOrder);
    if (key < bestKey) {
      best = g;
      bestKey = key;
    }
  }
  return {best, bestKey};
}

// The end of the run: nothing more can be chosen.
void EndRun(Program& p) {
  AutoPlayState& a = p.autoplay;
  a.AutoPlayRunning = false;
  a.Window->ShowBusyPointer(p, false);
  const bool committed = CommitDayJournal(p);
  a.Window->EnablePanelButtons(p);
  a.Window->DisplaySked(p);
  // Kept (c): after a day told as not made durable, "All requested games have been played." would call
  // the run's games booked.
  if (committed) p.prompts->Message("All requested games have been played.", "Complete!");
  setup::ClearGameInProgress(p);
  ZQGAMECALLS::SetGameUnderway(p, false);
}

// The day's journal for a computer game of `game`'s date: the open one when it is that day's, else a
// new one (the last day's committed first, its syncs going on while the new day's first game plays:
// the step waits for them before it ends). Every team's files are kept in it at once, so that the
// day's team saves need no sync of their own.
void EnterDayJournal(Program& p, int game) {
  AutoPlayState& a = p.autoplay;
  if (a.DayJournal && a.DayJournalGame >= 1 && a.DayJournalGame <= LastGame(p)) {
    const ScheduleGameRecord& day = Game(p, a.DayJournalGame);
    const ScheduleGameRecord& e = Game(p, game);
    if (day.Month != e.Month || day.Day != e.Day) {
      std::shared_ptr<storage::LeagueJournalScope> last = std::move(a.DayJournal);
      a.DayJournal.reset();
      a.DayJournalGame = 0;
      last->CommitInBackground();
    }
  }
  if (a.DayJournal) return;
  auto scope = std::make_shared<storage::LeagueJournalScope>(p);
  scope->journal().HoldBackWritesToKnownFiles();
  ZQLOADTEAM::ProtectTeamFiles(p, scope->journal());
  a.DayJournal = std::move(scope);
  a.DayJournalGame = game;
}

// A game of the day could not be played or booked: the day's files go back as they were before the
// day, the league is read again from them, the marks are taken off and the run ends.
void FailDay(Program& p, const std::string& error) {
  AutoPlayState& a = p.autoplay;
  std::string files = "The league files are as they were before the game.";
  if (a.DayJournal) {
    files = a.DayJournal->RollBackAndTell("the day's games");
    a.DayJournal.reset();
  }
  a.AutoPlayRunning = false;
  a.AutoPlayStopped = true;
  setup::ClearGameInProgress(p);
  setup::MarkGamesToPlay(p, false);
  p.prompts->Message("The game could not be played: " + error + ". " + files, "Auto-Play");
  try {
    ZQLOAD::LoadAllTeams(p);
    ZQLOAD::ReadSchedule(p);
    ZQLOAD::LoadScores(p);
    for (int g = 1; g <= LastGame(p); ++g) {
      ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
      if (Marked(e)) e.Status = "U";
    }
  } catch (const std::exception& e) {
    p.prompts->Message("The league could not be read again: " + std::string(e.what()) + ".", "Auto-Play");
  }
  a.Window->EnablePanelButtons(p);
  a.Window->DisplaySked(p);
}

// The game date of the session from schedule game `game`: the month order and day, the calendar month,
// and the year (the season year of game 1, one more from January on).
void SetDateOfGame(Program& p, int game) {
  const ScheduleGameRecord& e = Game(p, game);
  setup::SetGameDate(p, e.Month, e.Day, SeasonMonthOrder(e.Month));
  int year = Game(p, 1).SeasonYear;
  if (p.session.game.CurrentMonthOrder >= 5) ++year;
  setup::SetGameYear(p, year);
}

// The two teams of game `e` loaded into their sides' slots. Leaves SlotIndex at the home side and
// CurrentTeam at the home team: the game's set-up goes on from them, and the game screen's bench grid
// shows the current team's logo for a player without a photo.
void LoadSidesAndLeaveHome(Program& p, const ScheduleGameRecord& e) {
  for (Side side : kSides) {
    p.teamSlots.SlotTeam[side] = e.Teams[SideNumber(side)];
    ZQLOADTEAM::LoadTeam(p, TeamSlot{side}, e.Teams[SideNumber(side)]);
  }
  p.teamSlots.SlotIndex = Side::Home;
  p.teamSlots.CurrentTeam = e.Teams[SideNumber(Side::Home)];
}

// The game's preparation: a fresh session, the date, the two teams loaded as computer-coached sides,
// the game set-up, and the side strategies that the computer coach sets emptied.
void PrepareComputerGame(Program& p, int game) {
  ZQGAMETOOLS::NewGameSession(p);
  ZQGAMECALLS::SetScheduledGame(p, 1);
  setup::ChooseScheduleGame(p, game);
  SetDateOfGame(p, game);
  setup::BeginComputerLeagueGame(p);
  const ScheduleGameRecord& e = Game(p, game);
  LoadSidesAndLeaveHome(p, e);
  setup::SetNeutralCourt(p, e.Neutral == 1);
  ZQGAMETOOLS::SetupGame(p);
  ZQGAMETOOLS::ClearDefenseSettings(p);
}

// A game with a human coach: the game is set up with the schedule's coaches, the set-up window asks
// the user's preferences, the game starts and the game screen plays it. The run stops with it; a game
// left before its end is unplayed again.
void PlayUserCoachedGame(Program& p, int game) {
  AutoPlayState& a = p.autoplay;
  GameStartState& start = p.gameStart;
  // A day that could not be made durable has ended the run.
  if (!CommitDayJournal(p)) return;
  p.presentation->ClearPlayByPlay(p);
  a.AutoPlayRunning = false;
  ZQGAMETOOLS::NewGameSession(p);
  const GameState& g = p.session.game;
  ZQGAMECALLS::SetComputerPlaysUntil(p, StopPoint::None);
  setup::ChooseScheduleGame(p, game);
  SetDateOfGame(p, game);
  const ScheduleGameRecord& e = Game(p, game);
  auto coach = [&e](Side side) {
    return e.Coaches[SideNumber(side)].str() == "C" ? Controller::Computer : Controller::Human;
  };
  setup::BeginCoachedLeagueGame(p, coach(Side::Visitor), coach(Side::Home));
  ZQGAMECALLS::SetScheduledGame(p, 1);
  LoadSidesAndLeaveHome(p, e);
  setup::SetNeutralCourt(p, e.Neutral == 1);
  ZQGAMETOOLS::SetupGame(p);
  ZQGAMETOOLS::ClearDefenseSettings(p);
  if (start.ShowGamePreferences) start.ShowGamePreferences(p);
  ZQGAMETOOLS::StartGame(p);
  if (!g.PostGameDone) {
    start.GameScreenShown = 1;
    start.WatchedGame = 1;
    start.ShowGameScreen(p);
    a.Window->Activated(p);
    a.AutoPlayRunning = false;
    setup::MarkGamesToPlay(p, false);
  }
  if (g.PostGameDone) ++a.RunGamesPlayed;
  if (!g.GameOver) p.league.Schedule[static_cast<std::size_t>(game)].Status = "U";
}

// A computer game the user joined during a hold: its loop ran on to the user's first call; the game
// screen plays it from there, outside the day's journal. The run stops with it; a game left before its
// end is unplayed again.
void PlayJoinedGame(Program& p, int game) {
  AutoPlayState& a = p.autoplay;
  const GameState& g = p.session.game;
  a.AutoPlayRunning = false;
  setup::MarkGamesToPlay(p, false);
  if (!CommitDayJournal(p)) {
    a.GameJoined = false;
    return;
  }
  if (!g.GameOver) {
    ZQGAMETOOLS::ColorPlayButtons(p.session);
    p.gameStart.GameScreenShown = 1;
    p.gameStart.WatchedGame = 1;
    // Still joined while the screen is up: the window hides under it.
    a.Window->ShowGameScreen(p);
    a.Window->Activated(p);
    p.gameStart.GameScreenShown = 1;
  }
  a.GameJoined = false;
  if (!g.GameOver) p.league.Schedule[static_cast<std::size_t>(game)].Status = "U";
}

}  // namespace

int SeasonMonthOrder(int month) { return month >= 9 && month <= 12 ? month - 8 : month + 4; }

int DateKey(const ScheduleGameRecord& game, bool calendarOrder) {
  const int month = game.Month;
  if (month < 1 || month > 12) return kNoDateKey;
  const int order = calendarOrder ? month : SeasonMonthOrder(month);
  return order * 100 + game.Day;
}

int ChooseNextGame(const Program& p) {
  const bool calendar = p.league.ScheduleHasAugust == 1 && p.league.ScheduleHasSeptember == 1;
  // Pass 1: the earliest date of a marked game with a human coach.
  const int human =
      Earliest(p, calendar, [](const ScheduleGameRecord& e) { return Marked(e) && HumanCoached(e); }).second;
  // Pass 2: the earliest computer-only game not later than that date.
  int chosen = 0, key = kNoDateKey;
  for (int g = 1; g <= LastGame(p); ++g) {
    const ScheduleGameRecord& e = Game(p, g);
    if (!Marked(e) || !ComputerOnly(e)) continue;
    const int k = DateKey(e, calendar);
    if (k < key && k <= human) {
      chosen = g;
      key = k;
    }
  }
  // Pass 3: a marked game before it hands the choice to pass 4, the earliest marked game of all in the
  // season order.
  bool earlier = false;
  for (int g = 1; g <= LastGame(p) && !earlier; ++g) {
    const ScheduleGameRecord& e = Game(p, g);
    earlier = Marked(e) && DateKey(e, calendar) < key;
  }
  if (!earlier) return chosen;
  return Earliest(p, false, [](const ScheduleGameRecord& e) { return Marked(e); }).first;
}

bool PlayCommandChosen(Program& p) {
  AutoPlayState& a = p.autoplay;
  a.AutoPlayStopped = false;
  if (!a.ContinuingRun && !p.session.game.GamesMarked) {
    setup::ClearGameInProgress(p);
    p.prompts->Message("No games are marked to play", "No games are marked to play");
    return false;
  }
  const int game = ChooseNextGame(p);
  a.AutoPlayRunning = true;
  ZQGAMECALLS::SetScheduledGame(p, 0);
  setup::MarkGamesToPlay(p, false);
  setup::ChooseScheduleGame(p, 0);
  if (game == 0) {
    EndRun(p);
    return false;
  }
  const ScheduleGameRecord& e = Game(p, game);
  a.ShownMonth = e.Month;
  a.ShownDay = e.Day;
  a.Window->DisplaySked(p);
  std::vector<int>& panels = p.dayDisplay.PanelOfGame;
  const int panel = game < static_cast<int>(panels.size()) ? panels[static_cast<std::size_t>(game)] : -1;
  // The window scrolls to the game's own panel and highlights the one it is now shown on.
  if (panel >= 0) panels[static_cast<std::size_t>(game)] = ZQAUTOPLAY::NowPlayingPanel(panel);
  a.Window->ShowGameNowPlaying(p, panel);
  if (!ComputerOnly(e) && p.gameStart.ShowGameScreen) {
    PlayUserCoachedGame(p, game);
    a.Window->DisplaySked(p);
    a.Window->DisplayStandings(p);
    return true;
  }
  if (!ComputerOnly(e)) {
    // A game with a human coach needs the game screen; without one the run stops before the game, and
    // it stays marked.
    a.AutoPlayRunning = false;
    if (!CommitDayJournal(p)) return true;
    setup::ClearGameInProgress(p);
    p.prompts->Message(
        "The next marked game has a human coach. Auto-play plays games between two computer coaches only: "
        "the game stays marked.",
        "Auto-Play");
    a.Window->EnablePanelButtons(p);
    a.Window->DisplaySked(p);
    return true;
  }
  // A computer game moves the calendar and the date label to its date.
  a.Window->ShowDate(p);
  QuickAutoLoadAndPlay(p, game);
  // A game watched to its end on the game screen leaves the screen's play-by-play area empty.
  if (p.session.game.FastMode == 0) p.presentation->ClearPlayByPlay(p);
  a.Window->DisplaySked(p);
  a.Window->DisplayStandings(p);
  // The last day's files are durable before the step ends: between steps no commit is left running.
  try {
    base::RollbackJournal::AwaitCommits();
  } catch (const std::exception& error) {
    FailDay(p, error.what());
  }
  return true;
}

void QuickAutoLoadAndPlay(Program& p, int game) {
  AutoPlayState& a = p.autoplay;
  if (a.AutoPlayStopped) return;
  if (game < 1 || game > LastGame(p)) return;
  p.dayDisplay.NowPlayingFrameReady = 0;
  a.AutoPlayFinish = 0;
  a.GameJoined = false;
  a.Window->ShowBusyPointer(p, true);
  const bool watched = p.settings.QXsetup.WatchComputerGames == 1;
  // A watched game is shown on the game screen, outside the day's journal.
  if (watched) {
    if (!CommitDayJournal(p)) return;
  } else {
    try {
      EnterDayJournal(p, game);
    } catch (const std::exception& error) {
      FailDay(p, error.what());
      return;
    }
  }
  try {
    PrepareComputerGame(p, game);
    const GameState& g = p.session.game;
    if (watched && !g.GameOver) {
      setup::SetFastMode(p, false);
      // The game screen opens only while no screen is marked as shown for the current game.
      if (p.gameStart.GameScreenShown == 0) {
        p.gameStart.GameScreenShown = 1;
        if (a.Window->ShowGameScreen(p)) a.Window->Activated(p);
      }
      // The run stops after a watched game.
      a.AutoPlayRunning = false;
      setup::MarkGamesToPlay(p, false);
      // A game whose screen closed before its end (or that had no screen) is finished in fast mode,
      // never left waiting on a hidden screen.
      if (!g.GameOver) {
        // A screen that never started the game: it is started here, and waits at the opening tip.
        if (g.Situation == Situation::None) ZQGAMETOOLS::StartGame(p);
        setup::SetFastMode(p, true);
        // No screen offers its Pause button any more: the loop takes no pause between plays.
        p.session.screen.PauseCommand.Caption = "Start";
        ZQSETPLAYBOX::RunGameLoop(p);
      }
    } else if (!g.GameOver) {
      ZQGAMETOOLS::StartGame(p);
      if (a.GameJoined) PlayJoinedGame(p, game);
    }
    if (g.PostGameDone) ++a.RunGamesPlayed;
  } catch (const base::JournalStopped&) {
    throw;
  } catch (const std::exception& error) {
    FailDay(p, error.what());
  }
}

bool CommitDayJournal(Program& p) {
  AutoPlayState& a = p.autoplay;
  if (!a.DayJournal) return true;
  std::shared_ptr<storage::LeagueJournalScope> scope = std::move(a.DayJournal);
  a.DayJournal.reset();
  a.DayJournalGame = 0;
  try {
    scope->Commit();
  } catch (const base::JournalStopped&) {
    throw;
  } catch (const std::exception& error) {
    // A day that cannot be made durable (no room for its writes) fails as a game of the day does: its
    // journal puts the day back and tells where the files stand.
    a.DayJournal = std::move(scope);
    FailDay(p, error.what());
    return false;
  }
  return true;
}

}  // namespace ZQAUTOPLAY
