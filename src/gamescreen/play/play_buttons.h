// The game screen's play controls: the offense's buttons, Timeout, Strategy, the defence box's Ok,
// Continue and CPU, Free Throw, and the scoreboard and statistics labels. Each handler applies its
// gates (the pause button, whose turn it is in an internet game, a pending free throw), its refusals
// and confirmations through the user prompts, greys the buttons and hands the call to the screen's
// public method; on the guest of an internet game it stores the call code and sends it to the host.
// The window forwards the click and draws the game screen model afterwards.
#pragma once

#include <optional>

#include "program/side.h"

struct Program;

namespace ZQGAMESCREEN {

// The offense's play buttons.
void ShootCommand_Click(Program& p);
void PASSCommand_Click(Program& p);
void DriveCommand_Click(Program& p);
void FastbreakCommand_Click(Program& p);
void BurnCommand_Click(Program& p);
void HoldBallCommand_Click(Program& p);
void Force3Command_Click(Program& p);
// "Call Play!": `playerChoiceListIndex` is the highlighted line of the play grid (0..4).
void Command4_Click(Program& p, int playerChoiceListIndex);
void TimeoutCommand_Click(Program& p);
// The defence box's "Ok" with the list indexes of the coverage (DefenseList, 0 = "Off") and the help
// (DefenseHelpList, 0 = "Normal").
void DefenseShape_Click(Program& p, int defenseListIndex, int defenseHelpListIndex);

// "Strategy": the side the defence window is to be shown modally for, none when it is not shown. The
// side's slot and team are left in SlotIndex and CurrentTeam. When it closes the window calls
// DefenseCommand_Closed.
std::optional<Side> DefenseCommand_Click(Program& p);
void DefenseCommand_Closed(Program& p);

// A scoreboard team label (side 1 or 2): true when the roster screen is to be shown modally for that
// side (SlotIndex, CurrentTeam set); a refusal beeps. After it closes the window repaints the screen.
bool ScoreLabel_Click(Program& p, Side side);

// A statistics label of a side (1, 2), counted from the side's team heading (label 0): the windows to
// show, in this order.
struct StatLabelRequest {
  bool OpenRoster = false;      // a team header: the roster screen of the side (SlotIndex) first
  bool OpenPlayerCard = false;  // the player card of Player (roster place) of Side
  ::Side Side = ::Side::Visitor;
  int Player = 0;
};
StatLabelRequest StatLabel_Click(Program& p, Side side, int label);

// Continue and CPU.
void ContinueCommand_Click(Program& p);
void ComputerCommand_Click(Program& p);
// Free Throw, with the state of "Intentionally Miss FT".
void FreeThrowCommand_Click(Program& p, bool intentionalMissChecked);

}  // namespace ZQGAMESCREEN
