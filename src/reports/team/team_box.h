// The box score of a played game listed by the team reports window: the game's saved box record read
// for viewing only, its text and, when the settings ask for it, its scoring summary, written as the
// report "BOX" and routed.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQTEAMREPORTS {

// The box report of the box record in p.session.box.BoxScores and the scoring plays in p.session.log:
// the stored text lines and the scoring summary, its clock as the rules' DisplayTenths asks, an
// offensive-rebound three written "Off-Reb(3)   ".
std::vector<std::string> ListedGameBoxLines(const Program& p);

// Shows the box of result `result`. The box is read for viewing only: the game state, GameInProgress,
// CurrentGame, the box record and scoring plays in memory and BoxFileName are as they were afterwards.
// A box file name that is not one bare file name is told to the user, as the box load tells a missing
// or damaged file; nothing is shown then (false).
bool ShowListedGameBox(Program& p, int result);

}  // namespace ZQTEAMREPORTS
