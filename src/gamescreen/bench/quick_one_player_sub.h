// The one-player substitution window: the players of a side who may come in for one court slot, one
// text line each, and the double-click that puts one of them into the slot; with the side's two
// automatic-substitution options.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program/roster_place.h"
#include "program/side.h"

struct Program;

namespace ZQquickOnePlayerSub {

struct View {
  std::string Caption;  // "Sub for " + first and last name + " at " + position
  std::string Label1;   // the instruction line
  std::int32_t Label1ForeColor = 0, Label1BackColor = 0;  // those of the bench panel's title
  int AutoSubWhenTiredCheck = 0, AutoSubWhenFoulTroubleCheck = 0;
  std::vector<std::string> PlayerList;  // one line per player who may come in
  std::vector<int> RosterOrder;         // the player of each line
};

// One list line: energy, positions, name, minutes this game, real minutes per game, fouls this game.
std::string PlayerLine(const Program& p, Side side, int player);

// What the window shows when it opens for court slot `slot` (1..5) of side `side`, now held by
// `selectedPlayer` (0 = empty). Sets CurrentTeam to the side's team.
View Activate(Program& p, Side side, int slot, RosterPlace selectedPlayer);

// A double-click on line `line` (0 = first; -1 = none chosen). A player outside his positions comes in
// only after Yes to "Use ... out of position?". On a substitution the options are stored from the check
// boxes, the player takes the slot and is left in the roster's SelectedPlayer; true = the window closes.
bool PlayerListDblClick(Program& p, Side side, int slot, const View& view, int line, bool autoSubTired,
                        bool autoSubFoulTrouble);

// Ok: stores the two options; the lineup stays.
void Ok(Program& p, Side side, bool autoSubTired, bool autoSubFoulTrouble);

}  // namespace ZQquickOnePlayerSub
