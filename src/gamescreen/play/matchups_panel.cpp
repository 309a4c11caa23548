#include "gamescreen/play/matchups_panel.h"

#include "program/program.h"

namespace ZQGAMESCREEN {

int MatchupPanelSide(const Program&) { return 0; }
void ComputerMatchupCheck_MouseUp(Program&, bool) {}
bool ComputerSuggestMatchupsCommand_Click(Program&) { return false; }
bool MatchByPositionCommand_Click(Program&) { return false; }
void DefenseMatchupList_MouseDown(Program&, int) {}
bool DefenseMatchupList_MouseUp(Program&, int) { return false; }

}  // namespace ZQGAMESCREEN
