// The box score of a played game listed by the team reports window: the game's saved box record read
// back, its text and, when the settings ask for it, its scoring summary, written as the report "BOX"
// and routed.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQTEAMREPORTS {

// The box report of the box record in p.session.box.BoxScores and the scoring plays in p.session.log:
// the stored text lines and the scoring summary, its clock as the rules' DisplayTenths asks, an
// offensive-rebound three written "Off-Reb(3)   ".
std::vector<std::string> ListedGameBoxLines(const Program& p);

// Shows the box of result `result`. Outside a game, CurrentGame becomes `result` and its box record,
// scoring plays and BoxFileName stay loaded; a game in progress keeps its own. The game state is not
// restored from the box either way.
// A box file that the box load cannot read (a name outside the league folder, a folder) is told by the
// load; nothing is shown then (false).
bool ShowListedGameBox(Program& p, int result);

}  // namespace ZQTEAMREPORTS
