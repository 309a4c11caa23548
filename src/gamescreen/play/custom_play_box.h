// The custom play box: the play-kind and player lists with "Call Play!", and the five custom buttons
// that open the player choice, whose player buttons run the custom play at once (or send it to the
// host from the guest of an internet game).
#pragma once

#include <string>

struct Program;

namespace ZQGAMESCREEN {

// The lists only store the choice: the kind by the entry's text, the player by its index (0 =
// "Computer", 1..5 the court slots).
void ChoosePlayList_Click(Program& p, const std::string& entryText);
void ChoosePlayerList_Click(Program& p, int index);

// The custom buttons: open the player choice for their kind.
void CustomInsideCommand_Click(Program& p);
void CustomOutsideCommand_Click(Program& p);
void CustomThreeCommand_Click(Program& p);
void CustomDriveCommand_Click(Program& p);
void CustomGoToCommand_Click(Program& p);
// A player button of the choice (1..5 the court slots, 6 "Computer Choose Player").
void CustomPlayerCommand_Click(Program& p, int index);
// The "X" of the choice: closes it.
void CustomPlayerX_Click(Program& p);
// The "X" of the maker's test panel.
void Command1_Click(Program& p);

}  // namespace ZQGAMESCREEN
