// What the tab procedures of the graphical box score share: the sides' teams, the next cell and the
// rounding of the layout cursor.
#pragma once

#include <string>

#include "reports/graphicalbox/box_page.h"

struct Program;
struct TeamRecord;

namespace graphicalbox {

// The team of side 1 or 2 (SlotTeam), and a team by number; an empty record outside the team table.
const TeamRecord& SideTeam(const Program& p, Side side);
const TeamRecord& NumberedTeam(const Program& p, int team);

// A whole twip, halves to the even neighbour.
int Round(double x);

// The next cell (TempLong + 1). Past the 5000th cell a scratch cell is given and TempLong stays: a
// view that runs out of cells draws no more.
BoxCell* NextCell(BoxPage& page);
bool CellsFull(const BoxPage& page);

// Alignment, width, caption and position of a cell, in that order.
void Place(BoxCell& cell, CellAlign align, double width, std::string caption, double left, double top);

}  // namespace graphicalbox
