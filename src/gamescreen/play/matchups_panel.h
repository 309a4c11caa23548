// The game screen's defensive matchups panel: the computer-matchups box, "Computer Suggest", "Match By
// Position" and the drag that swaps two defenders. In an internet game each change is sent.
#pragma once

#include <optional>

#include "program/side.h"

struct Program;

namespace ZQGAMESCREEN {

// The side whose matchups the panel's controls touch in the current situation; none in the others.
std::optional<Side> MatchupPanelSide(const Program& p);

void ComputerMatchupCheck_MouseUp(Program& p, bool checked);
// True when the panels are to be redrawn.
bool ComputerSuggestMatchupsCommand_Click(Program& p);
bool MatchByPositionCommand_Click(Program& p);
// The drag in the defender list: `listIndex` is the list's index (0..4) at press and at release.
void DefenseMatchupList_MouseDown(Program& p, int listIndex);
bool DefenseMatchupList_MouseUp(Program& p, int listIndex);

}  // namespace ZQGAMESCREEN
