// The roster screen's rotation grid, depth chart grid and situational lineups grid: their texts and
// the edits their clicks and options make. The window shows p.roster's grid texts after each call.
#pragma once

#include <vector>

#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

// Each works on the roster places 1..30 of slot `slot` and the team `team` the roster screen shows.

// Paints the rotation grid texts for ShownPeriod (set to 1 when below 1): position headings, row
// numbers, and each of the team's players in the cell of his position in each row.
void DisplayRotation(Program& p, TeamSlot slot, int team);
// Paints the situational lineups grid (the team's players) and the depth chart grid texts (the
// players of the slot's own team).
void DisplaySubGrid(Program& p, TeamSlot slot, int team);

// The period tab `tabIndex` (0 = "1st" .. 4 = "OT") is chosen.
void QUARTERtab_Click(Program& p, TeamSlot slot, int team, int tabIndex);
// A press on the rotation grid's cell (row, column): the selected player takes that position in the
// row and the minute cycle's rows after it, benching whoever held it there.
void ROTgrid_MouseDown(Program& p, TeamSlot slot, int team, int row, int column);
// A "Grid Options" entry (by list index) chosen with the rotation grid's current column.
void OptionList_Click(Program& p, TeamSlot slot, int team, int listIndex, int currentColumn);
// Clears the rotation of every player of the slot and the game plan's copy, then repaints both grids.
void ClearRotationGridAndRepaint(Program& p, TeamSlot slot, int team);
// A click on the depth chart grid's cell empties it; a double click then enters the selected player.
void SubGrid_Click(Program& p, TeamSlot slot, int team, int row, int column);
void SubGrid_DblClick(Program& p, TeamSlot slot, int team, int row, int column);
// "Clear Depth": clears the depth chart of the shown slot and repaints the lineup grids; afterwards no
// player is highlighted (SelectedPlayer stays).
void Command1_Click(Program& p, TeamSlot slot, int team);
// "Computer Depth" and "Computer Lineups": the computer's depth chart or situational lineups for the
// shown slot, then both lineup grids repainted; afterwards no player is highlighted.
void ComputerCommand_Click(Program& p, TeamSlot slot, int team);
void Command3_Click(Program& p, TeamSlot slot, int team);
// "Clear Lineups": all ten situational entries of every place of the slot, whatever it holds, then
// the repaint; the highlighted player stays.
void Command2_Click(Program& p, TeamSlot slot, int team);
// A click on a situational lineup cell empties it; a double click then enters the highlighted player,
// or with none highlighted says so.
void SpecialGrid_Click(Program& p, TeamSlot slot, int team, int row, int column);
void SpecialGrid_DblClick(Program& p, TeamSlot slot, int team, int row, int column);

// The grids' part of the roster screen's activation: the minute cycle at "6", during a game the tab
// of the game's period ("OT" after the fifth), then both paints.
void ActivateRosterGrids(Program& p, TeamSlot slot, int team);

// Leaves the highlighted player at `past`, a number past the roster places (31 after a loop over the
// places, 51 after one over the address book's members): no player is highlighted afterwards.
void LeaveNoPlayerHighlighted(Program& p, int past);

// Column widths in twips for a grid `gridWidth` twips wide: the rotation grid's first column is 280
// twips, the lineup grids' first column 15% of the width; the rest share what is left equally.
std::vector<int> RotationColumnWidths(int gridWidth);
std::vector<int> LineupGridColumnWidths(int gridWidth, int columns);

}  // namespace ZQROSTER
