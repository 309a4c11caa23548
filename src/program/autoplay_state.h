// The auto-play driver: the run flags of a run of marked schedule games, the day the auto-play window
// shows, which panel and grid row show which game, the run's progress, and the journal of the day of
// computer games being booked.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace storage {
class LeagueJournalScope;
}

struct Program;

// What the auto-play driver asks of the auto-play window: redraws, the now-playing panel, the calendar,
// the game screen of a watched game and its box score. The driver never calls a window itself; without a
// window (tests, the benchmark) nothing is shown and a watched game is played without a screen.
class AutoPlayWindow {
 public:
  virtual ~AutoPlayWindow() = default;
  // Redraws the window for the shown day (the day display), and the standings.
  virtual void DisplaySked(Program&) {}
  virtual void DisplayStandings(Program&) {}
  // Scrolls panel `panel` (from 0; -1 = the game has no panel) into view and highlights it as the game
  // now playing.
  virtual void ShowGameNowPlaying(Program&, int /*panel*/) {}
  // Moves the calendar and the date label to the shown day.
  virtual void ShowDate(Program&) {}
  // Enables the buttons of the day's panels again after a run.
  virtual void EnablePanelButtons(Program&) {}
  // Shows or hides the now-playing frame.
  virtual void ShowNowPlayingFrame(Program&, bool /*visible*/) {}
  // Whether the window is shown with its side tabs on the play-by-play tab (tab 1).
  virtual bool ShownOnPlayTab(const Program&) const { return false; }
  // Adds a line to the now-playing frame's play-by-play list.
  virtual void AddPlayLine(Program&, const std::string& /*line*/) {}
  // Selects the list's last row and shows the now-playing frame.
  virtual void SelectLastPlayLine(Program&) {}
  // The now-playing frame's refresh after a play of a game without the game screen, which may hold the
  // run at a key play.
  virtual void CheckKeyPlayPause(Program&) {}
  // Hides the window (it stays loaded with its state).
  virtual void HideWindow(Program&) {}
  // Puts a new highlight line on top of the highlights list when the window is shown; the text is the
  // one to show (asterisks while the scores are hidden).
  virtual void AddHighlight(Program&, const std::string& /*text*/) {}
  // Empties the highlights list to one empty row (the next redraw reads the highlights file again).
  virtual void ClearHighlights(Program&) {}
  // Shows the game screen modally for the watched computer game being prepared; returns when it closes.
  // False when there is no game screen to show.
  virtual bool ShowGameScreen(Program&) { return false; }
  // The window is the active window again after a window opened from it has closed: its activation
  // runs.
  virtual void Activated(Program&) {}
  // Shows the box score of the game so far (the game screen's box report) after the Box button wrote it.
  virtual void ShowBoxScore(Program&) {}
  // The window's mouse pointer: the hourglass while a computer game is played, the default pointer
  // once a game is over, at a hold's release, and when the run ends or stops.
  virtual void ShowBusyPointer(Program&, bool /*busy*/) {}
};

struct AutoPlayState {
  // --- run flags, 0 or 1. The now-playing frame's names for them follow each.
  int NowPlayingWait = 0;  // KeyPlayPaused: the frame holds the run at a key play
  int AutoPlayFinish = 0;  // FinishGameRequested: the game runs to its end without holds, then the run stops
  int NextPlayRequested = 0;  // hold again after the very next play
  int CountdownActive = 0;    // PauseCountdownOn: a timed hold is counting down
  // Join was pressed during a hold: once the game's loop reaches the user's first call, the game screen
  // plays the game on.
  bool GameJoined = false;
  // (Exit's flag that ends the running game's loop is FlowState::AutoPlayExit.)

  // --- the auto-play window's run state.
  bool AutoPlayRunning = false;        // a run goes on; only the auto-play step sets it
  bool AutoPlayStopped = false;        // Pause, Exit, the Box button or the schedule grid stopped the run
  bool ContinuingRun = false;          // the poll timer made the current step
  bool KeepDisplayOnActivate = false;  // the next activation keeps the day shown (after a Box report)

  // The day the window shows (the window's CurrentMonth and CurrentDay): calendar month 1..12 and day.
  // The game being played has its own date in GameState.
  int ShownMonth = 0;
  int ShownDay = 0;

  // The day display's panels and rows, which game each shows, whether the scores are hidden
  // (TickerOn) and whether the now-playing frame was filled in this game (NowPlayingFilled) are the
  // day display's: DayDisplayState (GameOfPanel, PanelOfGame, RowGame, HideScores, NowPlayingFrameReady).

  // The team of each entry of the two team lists: entry k + 1 for list position k.
  std::vector<int> TeamListNumbers;

  // --- progress of the run, as the window shows it: games played of the games marked.
  int RunGamesMarked = 0;
  int RunGamesPlayed = 0;

  // The journal of the day of computer games being booked: one journal covers a day, committed when
  // the run leaves the day (another date, a game with a human side, the run's end or stop).
  std::shared_ptr<storage::LeagueJournalScope> DayJournal;
  int DayJournalGame = 0;  // the game that opened it; its date is the day's

  // What the driver asks of the auto-play window; the window installs its own.
  std::unique_ptr<AutoPlayWindow> Window = std::make_unique<AutoPlayWindow>();
};
