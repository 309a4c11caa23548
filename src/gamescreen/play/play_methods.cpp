#include "gamescreen/play/play_methods.h"

#include "program/program.h"

namespace ZQGAMESCREEN {

void ShootChosen(Program&) {}
void DriveChosen(Program&) {}
void FastBreakChosen(Program&) {}
void FreeThrowChosen(Program&) {}
void BurnChosen(Program&) {}
void PassChosen(Program&) {}
void PlayGridChosen(Program&) {}
void ComputerChosen(Program&) {}
void ContinueChosen(Program&) {}
void TimeoutChosen(Program&) {}
void DefensePlayCallChosen(Program&) {}
void UsePlayNowRoutine(Program&) {}
void GrayButtons(Program&) {}

}  // namespace ZQGAMESCREEN
