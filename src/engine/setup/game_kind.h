// What kind of game the program is preparing or playing, as the windows and the league's procedures
// outside the engine set it: no game at all, a playoff series game, a computer game in fast mode.
#pragma once

#include "program/game_flags.h"

struct Program;

namespace setup {

// The game a playoff series plays next: its series 1..15, its round 1..4 and its game in the series.
struct PlayoffGameStart {
  int Series = 0;
  int Round = 0;
  int GameNumber = 0;
};

// No game is being prepared or played: a window that works on the league outside a game says so.
void ClearGameInProgress(Program& p);
// A playoff game in preparation on a fresh session: playoff mode, a league game in progress and not
// under way, both sides coached by the user, the first offense with the visitor, and the series game.
void BeginPlayoffGame(Program& p, const PlayoffGameStart& start);
// Both sides are coached by the computer and the game runs in fast mode.
void PlayAsComputerGame(Program& p);
// The game runs without display (fast) or is shown on screen.
void SetFastMode(Program& p, bool fast);
// The schedule's games are no longer marked to be played in a run.
void ClearGamesMarked(Program& p);
// The kind of game and the playoff series as they stood before a box was read from its file.
void PutBackPlayoffGame(Program& p, const GameFlags& flags, int series, int round);

}  // namespace setup
