// The move window "Move Team": the 720 slots listed by division, and the move of a team that has not
// played to an empty slot (its record, game plan, players, scheduled games and results renumbered, the
// old slot emptied).
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQMOVETEAM {

inline constexpr int kListLines = 720;

// The frame's caption: "Move " + the team's name + " to where?".
std::string FrameCaption(const Program& p, int movingTeam);
// The list's 720 lines in division order (line i is slot DivisionTeamSlots[i + 1]).
std::vector<std::string> ListLines(const Program& p);
// The slot of list line `line` (0..719); 0 for a line outside the list.
int SlotOfLine(const Program& p, int line);

// A double-click on line `line`: an occupied slot is refused ("This spot is not available!"), then the
// user is asked; on Yes team `movingTeam` moves to the line's slot in one procedure, all or nothing, and
// the emptied old slot is left current in slot 1. True when moved (the window is then hidden).
bool List1_DblClick(Program& p, int movingTeam, int line);

}  // namespace ZQMOVETEAM
