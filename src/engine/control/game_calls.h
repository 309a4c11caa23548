// The calls through which the game screen starts, steers and leaves the game in progress: the speed
// (how far the computer plays on), the end of a game on the screen, the sides with the ball, and the
// test situations of the maker's tools.
//
// A side is a Side (visitor or home); court slots are 1..5.
#pragma once

#include "program/side.h"
#include "program/situation.h"
#include "program/stop_point.h"

struct Program;

namespace ZQGAMECALLS {

// The computer calls the user's plays too until `until` (None: only its own).
void SetComputerPlaysUntil(Program& p, StopPoint until);
// No game is being prepared or played any more.
void MarkGameNotInProgress(Program& p);
// The kind of the saved game is forgotten before a save.
void ClearSaveGameKind(Program& p);
// The user leaves the game on the screen: no internet sides, not a scheduled game, no game in progress,
// and both sides back to the user.
void LeaveGame(Program& p);
// `side` has the ball and the other side defends.
void SetOffenseSide(Program& p, Side side);
// A test of the play box: the main loop goes on at `situation` with 22 seconds on the shot clock and
// the ball with the offense's player in court slot `slot`.
void StartTestSituation(Program& p, Situation situation, int slot);

}  // namespace ZQGAMECALLS
