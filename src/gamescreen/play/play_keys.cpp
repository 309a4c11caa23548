#include "gamescreen/play/play_keys.h"

#include "program/program.h"

namespace ZQGAMESCREEN {

void PlayerChoiceList_Click(Program&, int) {}
KeyAction PlayerChoiceList_KeyPress(Program&, int) { return {}; }
KeyAction MasterPlayCallList_KeyPress(Program&, int) { return {}; }
bool Offered(const ScreenButton&) { return false; }

}  // namespace ZQGAMESCREEN
