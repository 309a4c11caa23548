// The calls through which the auto-play window marks the schedule's games for a run, prepares each game
// of the run, and lets the user join, watch or leave one.
#pragma once

#include "program/controller.h"

struct Program;

namespace setup {

// Schedule games are marked to be played in a run (true) or none are.
void MarkGamesToPlay(Program& p, bool marked);
// A league game of the run between two computer coaches: in progress, not tipped off, not over, the
// visitor on offense, played in fast mode.
void BeginComputerLeagueGame(Program& p);
// A league game of the run with the schedule's coaches: in progress, not tipped off, not over, its
// post-game processing to run, the visitor on offense.
void BeginCoachedLeagueGame(Program& p, Controller visitor, Controller home);
// The auto-play window closes its game: nobody playing on for the user, the game neither tipped off nor
// over, and no game in progress.
void CloseAutoPlayGame(Program& p);
// The auto-play window's Exit was pressed (1): the running game's loop ends.
void SetAutoPlayExit(Program& p, int exit);
// The user takes over a computer game of the run: both sides are the user's, the game is underway on
// the screen, its post-game processing to run.
void JoinComputerGame(Program& p);

}  // namespace setup
