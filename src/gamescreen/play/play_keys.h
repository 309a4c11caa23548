// The play grid's click and the letter keys that press the play buttons: a key presses a button only
// while it is offered (enabled and painted green), as a click on it would.
#pragma once

#include "program/game_screen_model.h"

struct Program;

namespace ZQGAMESCREEN {

// What the window does after a key: B shows the in-game box score (BoxCommand_Click), R the replay
// frame (already laid out in the model when the key is pressed).
enum class KeyAction { None, BoxScore, Replay };

// A click on line `row` (0..4) of the play grid.
void PlayerChoiceList_Click(Program& p, int row);
// A typed character (any case) while the play grid, or the hidden play-call list, has the focus;
// `intentionalMissChecked` is the "Intentionally Miss FT" box, which F hands to the Free Throw button
// as its click does.
KeyAction PlayerChoiceList_KeyPress(Program& p, int keyAscii, bool intentionalMissChecked);
KeyAction MasterPlayCallList_KeyPress(Program& p, int keyAscii, bool intentionalMissChecked);

// Whether a play button is offered: enabled and painted green.
bool Offered(const ScreenButton& b);

}  // namespace ZQGAMESCREEN
