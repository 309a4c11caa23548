// The game panels' commands of the auto-play window (Auto and Play one game at once, the two coach
// buttons), the Tools menu's coaches for the whole schedule, the speed of computer games, and the date
// the window shows when it becomes active.
#pragma once

#include "program/side.h"

struct Program;

namespace ZQAUTOPLAY {

// Auto: the panel's game is marked and the auto-play step runs (it may play an earlier marked game
// first); afterwards the day is redrawn. Play: the same, a game of two computer coaches becoming one
// of two human coaches first.
void GameAutoCommand_Click(Program& p, int panel);
void GamePlayCommand_Click(Program& p, int panel);

// How a coach button shows its flag: the flag as caption, light yellow and bold unless it is "C" (light
// grey, normal).
struct CoachButton {
  char caption = 'C';
  int backColor = 0;  // red + 256 x green + 65536 x blue
  bool bold = false;
};
CoachButton CoachButtonLook(char flag);
// A coach button of panel `panel` for side 1 (visitor) or 2 (home): the flag switches between "C" and
// "H" (another value stays) and the schedule is written at once. Returns the button's new look.
CoachButton GameCoachCommand_Click(Program& p, int panel, Side side);
// Tools: both coach flags of every game, whatever its status, become "H" (human) or "C"; the schedule
// is written and the day redrawn.
void SetAllCoaches(Program& p, bool human);
// "Comp vs Comp Speed": Instant (0, fast mode) or Regular (1, watched); the settings are written.
void SetComputerGameSpeed(Program& p, bool regular);

// The date the window shows when it becomes active: the earliest date with an unplayed or marked game
// (in the season order, or by calendar month when the schedule has games in both August and
// September), or, when none is left, the latest date with a played game and the season complete.
struct ActivationDate {
  int month = 0;
  int day = 0;
  bool seasonComplete = false;
};
ActivationDate EarliestOpenDate(const Program& p);

}  // namespace ZQAUTOPLAY
