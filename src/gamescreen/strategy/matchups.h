// The defense window's matchup lists: which of the edited side's five guards each opposing court slot,
// with the drag that swaps two defenders, "Match By Position" and "Computer Suggest".
#pragma once

#include <array>
#include <string>

#include "program/side.h"

struct Program;

namespace ZQDEFENSE {

struct MatchupView {
  std::array<std::string, 5> OffenseRows;  // court slots 1..5 of the opposing side
  std::array<std::string, 5> DefenseRows;  // the defender of each
  bool DefenseListEnabled = false;
  bool MatchByPositionEnabled = false;
  bool ComputerSuggestEnabled = false;
  bool ComputerMatchupVisible = false;
  int ComputerMatchupChecked = 0;  // the team's stored ComputerMatchups, 1 = ticked
};

// Fills both lists for the edited side. A side playing a zone has its matchups put in slot order.
MatchupView DisplayMatchupGrid(Program& p, Side side);

// The drag over the defender list, with `row` the list's selected row (0..4). Mouse up swaps the
// defenders of the two rows when they differ and says whether the lists need drawing again.
void MatchupMouseDown(Program& p, int row);
bool MatchupMouseUp(Program& p, Side side, int row);

// "Match By Position": each slot guards the same slot.
void MatchByPosition(Program& p, Side side);
// "Computer Suggest": the computer coach's man-to-man assignment.
void ComputerSuggestMatchups(Program& p, Side side);

}  // namespace ZQDEFENSE
