// The computer coach: the strategy drawn from a game plan, late-game fouling, the drive decision and
// the man-to-man matchups.
#pragma once

#include "program/side.h"

struct Program;

namespace ZQCOACH {

// Draws the whole defensive set-up of the deciding side from its game plan, then its late-game
// fouling; leaves SlotIndex at the deciding side for the game screen.
void SetComputerStrategy(Program& p);
// Decides whether `side` fouls to stop the clock, and whom (QuickFoul of the side).
void SetLateGameFouling(Program& p, Side side);
// Turns an "OUTSIDE" call of the ball handler into "DRIVE" by chance.
void DecideDrive(Program& p);
// The computer's man-to-man assignment of the defending `side`.
void SetComputerMatchups(Program& p, Side side);

}  // namespace ZQCOACH
