// The game screen's mouse on its court markers, grids, labels and pictures: a click on a player opens
// his card, pointing at a court marker shows the small card on the court, pointing at the game clock
// the box score of the game so far, a right click on the court the "Options" menu, and a click on the
// defence label the defence window. The windows are the game screen's: each handler here sets the
// values the window it names reads and returns what the game screen does. In an internet game the
// clicks act only while this computer's side decides (LocalSideDecides); the pointer's cards always.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program/side.h"

struct Program;

namespace ZQGAMESCREEN {

// The player card to open modally: the player (roster place) of team slot Side, his team CurrentTeam.
// Before it opens, SlotIndex, CurrentTeam and SelectedPlayer are set; a court marker's click also
// makes the next bench redraw request do nothing (SkipBenchScreenOnce).
struct CardRequest {
  bool Open = false;
  ::Side Side = ::Side::Visitor;
  int Player = 0;
  bool Beep = false;  // an empty lineup slot was clicked
};

// Offensive marker i (1..5): the side on offense (side 1 during a jump ball); nothing while the bench
// panel is open.
CardRequest Olab_Click(Program& p, int i, bool benchVisible);
// Defensive marker i (1..5, the offensive slot he guards): the side on defence (side 2 during a jump
// ball), whether or not the bench panel is open.
CardRequest Dlab_Click(Program& p, int i);
// Box grid s (1, 2), clicked row: the player shown in that row (GameGridRowPlayer); nothing for none.
CardRequest GameGrid_Click(Program& p, Side s, int row);
// Lineup grid s (1, 2), clicked row: the player on court in that slot; the header does nothing, an
// empty slot beeps.
CardRequest TabLineupGrid_Click(Program& p, Side s, int row);

// The pointer over a court marker: true when the mouse-over card is shown for MouseOverSide and
// MouseOverSlot (DisplayMouseOverPicture). An offensive marker shows none during a jump ball or while
// the bench panel is open.
bool Olab_MouseMove(Program& p, int i, bool benchVisible);
bool Dlab_MouseMove(Program& p, int i);

// The in-game box score panel (MouseOverBoxPicture) over the game screen of the given size: centred,
// 0.65 of its width and 0.95 of its height, with the lines of the game's box score, each after one
// blank, printed at 12 points.
struct BoxScorePanelView {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int FontSize = 12;
  std::vector<std::string> Lines;
};
// The pointer over the game clock (TIMELabel): the panel when it is not shown yet; nothing (empty)
// when `panelVisible`. The box score is written into the league's report file and read back from it,
// at most 10,000 lines.
bool TIMELabel_MouseMove(Program& p, int screenWidth, int screenHeight, bool panelVisible,
                         BoxScorePanelView& view);

// A mouse button on the court: true for the right button, which pops up the "Options" menu.
bool CourtImage_MouseDown(bool rightButton);

// A click on the defence label: the side the defence window is to be shown modally for (the deciding
// side), none when it is not shown; the side's slot and team are left in SlotIndex and CurrentTeam.
// After it closes the window calls DefenseWindowClosed, which returns true when the side's strategy is
// to be sent to the internet peer.
std::optional<Side> DefenseLabel_Click(Program& p);
bool DefenseWindowClosed(Program& p);

}  // namespace ZQGAMESCREEN
