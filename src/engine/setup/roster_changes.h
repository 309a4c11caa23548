// What the roster windows and the league's coaching tools change of the game's players: a player made
// inactive leaves the court, the game figures of players are cleared outside a game, and the general
// manager's roster count is told to cut every roster to the league limit.
#pragma once

#include "program/side.h"

struct Program;

namespace setup {

// Takes roster place `place` of side `side` off every court slot he holds.
void TakeOffCourt(Program& p, Side side, int place);
// Every player's playing time in the game goes back to none.
void ClearPlayingTimes(Program& p);
// No player is injured in the game.
void ClearInGameInjuries(Program& p);
// The general manager's roster count cuts the roster to the league limit (or keeps to its own rules).
void ForceRosterToLimit(Program& p, bool force);

}  // namespace setup
