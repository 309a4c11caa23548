#include "gamescreen/play/custom_play_box.h"

#include "program/program.h"

namespace ZQGAMESCREEN {

void ChoosePlayList_Click(Program&, const std::string&) {}
void ChoosePlayerList_Click(Program&, int) {}
void CustomInsideCommand_Click(Program&) {}
void CustomOutsideCommand_Click(Program&) {}
void CustomThreeCommand_Click(Program&) {}
void CustomDriveCommand_Click(Program&) {}
void CustomGoToCommand_Click(Program&) {}
void CustomPlayerCommand_Click(Program&, int) {}
void CustomPlayerX_Click(Program&) {}
void Command1_Click(Program&) {}

}  // namespace ZQGAMESCREEN
