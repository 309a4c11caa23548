// Marking a range of games and the control of a run: the range buttons, the poll timer that starts the
// next marked game after each finished one, Pause, Cancel, the window's unload, and the now-playing
// frame's buttons that release or end a hold (Continue, Next, Finish, Exit) with its count-down.
#pragma once

#include <string>

struct Program;

namespace ZQAUTOPLAY {

// The range buttons PlayDayCommand 1 to 4.
enum class PlayRange { Day = 1, Through = 2, Month = 3, AllGames = 4 };

// Marks "N" every unplayed ("U") game of the range around the shown day: the day, the season through
// the day, the month, or every game. Returns the number of games marked by this call.
int MarkRange(Program& p, PlayRange range);
// A range button: marks the range, sets GamesMarked by whether any game is marked, counts the run's
// games and runs the auto-play step.
void PlayDayCommand_Click(Program& p, int index);

// Whether a schedule game is marked "N", and how many are.
int MarkedGameCount(const Program& p);
// Turns every marked game back to "U" (in memory).
void UnmarkAll(Program& p);

// The poll timer's tick: after a finished game, while the run is on and nothing holds, stops or
// finishes it, the next step runs. When the run does not go on, the day's journal is committed.
// Returns whether a step ran.
bool Timer1_Timer(Program& p);
// Pause: the marks are taken off and saved, the run stops; the window stays open.
void PauseCommand_Click(Program& p);
// Cancel: the run and the game flags are reset, the marks taken off and saved, the window hidden.
void Command1_Click(Program& p);
// The window's unload.
void Form_Unload(Program& p);

// The now-playing frame's buttons during a hold. Continue releases it; Next releases it and holds
// again after the next play; Finish releases it and lets the game run to its end without holds, after
// which no further game starts.
void ContinueCommand_Click(Program& p);
void NextPlayCommand_Click(Program& p);
void FinishGameCommand_Click(Program& p);
// Box: the box score of the running game so far is written to the box file "Temp.box" and shown as a
// report; the hold stays.
void BoxCommand_Click(Program& p);
// Exit: the running game is abandoned (its loop returns at the next step), every marked game, the
// running one too, is "U" again on disk, the run stops and the window is hidden.
void ExitCommand_Click(Program& p);
// Join: the running game goes on with both sides coached by the user. Its loop runs on to the user's
// first call, and then the game screen plays it from there (the auto-play step shows it); the run stops.
// On a game already over it only beeps and returns false.
bool JoinGameCommand_Click(Program& p);
// What one tick of the count-down does to its label and timer.
struct CountdownTick {
  std::string caption;     // the label's new caption
  bool hideLabel = false;  // no count runs (or the caption does not end in a number): the label is hidden
  bool stopTimer = false;  // the count reached ":00": the hold ended and the timer stops
};
// The count-down of a timed hold, once a second, from the label's caption: ":nn" goes down by one; at
// ":00" the hold ends as with Continue.
CountdownTick NowPlayingTimer_Timer(Program& p, const std::string& caption);

}  // namespace ZQAUTOPLAY
