#include "shell/shut_down.h"

#include "program/head_to_head_link.h"
#include "program/program.h"

namespace ZQMAINMENU {

bool GameBeingPlayed(const Program& p) {
  return p.session.flags.GameInProgress && p.session.flow.GameUnderway && !p.session.game.GameOver;
}

void CloseConnectionBeforeExit(Program& p) {
  if ((p.exchange.NetHostSide || p.exchange.NetClientSide) && p.headToHead != nullptr) p.headToHead->Close();
}

bool EndCommand_Click(Program& p) {
  if (!GameBeingPlayed(p)) return true;
  const std::string question = "A game is in progress. End the program anyway?";
  return p.prompts->AskYesNoStop(question, "End The Program?");
}

}  // namespace ZQMAINMENU
