#include "gamescreen/play/play_keys.h"

#include <algorithm>
#include <cctype>

#include "gamescreen/play/pause_chat_replay.h"
#include "gamescreen/play/play_buttons.h"
#include "gamescreen/play/play_common.h"
#include "gamescreen/play/play_methods.h"

namespace ZQGAMESCREEN {

using namespace play;

bool Offered(const ScreenButton& b) { return b.Enabled && b.BackColor == GameScreenModel::kGreen; }

namespace {

KeyAction PressKey(Program& p, int keyAscii, bool hiddenList, bool intentionalMissChecked) {
  if (!LocalSideDecides(p)) return KeyAction::None;
  GameScreenModel& m = p.session.screen;
  switch (std::toupper(keyAscii & 0xFF)) {
    case 'B':
      return KeyAction::BoxScore;
    case 'R':
      return KeyAction::Replay;
    case 'O':
      if (m.DefenseFrameVisible && m.DefenseShapeBackColor == GameScreenModel::kGreen)
        DefenseShape_Click(p, m.DefenseListIndex, m.DefenseHelpListIndex);
      break;
    case 'S':
      if (Offered(m.ShootCommand)) ShootCommand_Click(p);
      break;
    case 'D':
      if (Offered(m.DriveCommand)) DriveCommand_Click(p);
      break;
    case 'P':
      if (Offered(m.PASSCommand)) PASSCommand_Click(p);
      break;
    case 'F':
      if (Offered(m.FastbreakCommand)) FastbreakCommand_Click(p);
      if (Offered(m.FreeThrowCommand)) FreeThrowCommand_Click(p, intentionalMissChecked);
      break;
    case 'C':
      if (Offered(m.ComputerCommand)) {
        ComputerCommand_Click(p);
      } else if (hiddenList && Offered(m.ContinueCommand)) {
        ContinueCommand_Click(p);
      }
      break;
    default:
      break;
  }
  return KeyAction::None;
}

}  // namespace

KeyAction PlayerChoiceList_KeyPress(Program& p, int keyAscii, bool intentionalMissChecked) {
  return PressKey(p, keyAscii, false, intentionalMissChecked);
}
KeyAction MasterPlayCallList_KeyPress(Program& p, int keyAscii, bool intentionalMissChecked) {
  return PressKey(p, keyAscii, true, intentionalMissChecked);
}

void PlayerChoiceList_Click(Program& p, int row) {
  if (!LocalSideDecides(p)) return;
  if (IsFreeThrow(p.session.game.Situation)) {
    ContinueChosen(p, std::nullopt);  // no jump ball is due: no side's press matters
    return;
  }
  if (p.session.game.GameClock < 50 &&
      !p.prompts->AskYesNo("You May Need A Timeout To Complete This Play. Continue?", "Confirm Choice.")) {
    return;
  }
  PlayCallState& c = p.session.playCall;
  p.session.screen.CustomPlayerPictureVisible = false;
  c.ChosenPlayerSlot = std::clamp(row + 1, 1, 5);
  GrayButtons(p);
  c.CustomPlayType = 0;
  c.CustomPlayPlayer = 0;
  if (p.exchange.NetClientSide) {
    SendPlayCallToHost(p, "PLAYGRID");
  } else {
    PlayGridChosen(p);
  }
}

}  // namespace ZQGAMESCREEN
