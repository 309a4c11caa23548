// The defense window's player coverage grid: how the edited side covers each opposing player inside,
// outside and at the three-point line, and whom it double-teams there. The values are kept under the
// covered player's side.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "program/side.h"

struct Program;

namespace ZQDEFENSE {

// A grid's texts by [row][column] with the players behind its rows; a row not shown has height 0.
struct StrategyGrid {
  std::vector<std::vector<std::string>> Cells;
  std::vector<bool> RowShown;  // rows 1..30 (entry 0, the header row, is always shown)
  std::array<int, 31> RowPlayer{};
};

// The grid of the opposing side's players: the five on court in rows 1..5, then the bench by minutes
// played, most first. Leaves CurrentTeam at the opposing side's team.
StrategyGrid CoverageGrid(Program& p, Side side);

// A click on a choice cell of `row` (columns 8..10 step the coverage, 11..13 toggle the double team).
void CoverageCellClick(Program& p, Side side, const StrategyGrid& grid, int row, int column);

// The global lists: coverage item 0..5 ("Off".."Foul") and double-team item 0..1 for player indexes
// 1..30 of the opposing side, in place 0 inside, 1 outside, 2 three.
void GlobalCoverage(Program& p, Side side, int place, int item);
void GlobalDoubleTeam(Program& p, Side side, int place, int item);
// "Clear Defense": normal coverage and no double teams on every opposing player index.
void ClearDefense(Program& p, Side side);

// "Computer Defense": the computer coach's strategy for the deciding side, coverage and double teams
// included. Leaves SlotIndex at the deciding side.
void ComputerDefense(Program& p);

}  // namespace ZQDEFENSE
