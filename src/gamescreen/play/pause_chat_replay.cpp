#include "gamescreen/play/pause_chat_replay.h"

#include "program/program.h"

namespace ZQGAMESCREEN {

void PauseCommand_Click(Program&) {}
std::string SendCommand_Click(Program&, const std::string&) { return {}; }
void HideCommand_Click(Program&) {}
void ClearCommand_Click(Program&) {}
ReplayLayout ReplayCommand_Click(Program&, int, int, int, int, int) { return {}; }
void HideReplayCommand_Click(Program&) {}

}  // namespace ZQGAMESCREEN
