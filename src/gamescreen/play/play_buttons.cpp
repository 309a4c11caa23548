#include "gamescreen/play/play_buttons.h"

#include "program/program.h"

namespace ZQGAMESCREEN {

void ShootCommand_Click(Program&) {}
void PASSCommand_Click(Program&) {}
void DriveCommand_Click(Program&) {}
void FastbreakCommand_Click(Program&) {}
void BurnCommand_Click(Program&) {}
void HoldBallCommand_Click(Program&) {}
void Force3Command_Click(Program&) {}
void Command4_Click(Program&, int) {}
void TimeoutCommand_Click(Program&) {}
void DefenseShape_Click(Program&, int, int) {}
bool DefenseCommand_Click(Program&) { return false; }
void DefenseCommand_Closed(Program&) {}
bool ScoreLabel_Click(Program&, int) { return false; }
StatLabelRequest StatLabel_Click(Program&, int) { return {}; }
void ContinueCommand_Click(Program&) {}
void ComputerCommand_Click(Program&) {}
void FreeThrowCommand_Click(Program&, bool) {}

}  // namespace ZQGAMESCREEN
