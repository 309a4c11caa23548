// Depth chart, special-situation lineups and the rotation of a loaded team: the logic that the roster
// window's commands and the team loader share. Each works on roster places 1..30 of slot `slot` and the
// team `team`. None redraws anything (the roster window repaints its grids after a call), except the
// roster screen's form of ClearDepthChart.
#pragma once

#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

// Clears the five depth ranks of every place, then ranks, for each position 1..5, the six best-scoring
// players of the team 6 (starter) down to 1. A player's score at a position: his real minutes per
// game + 1 times 6, 3 or 1 when it is his primary, secondary or spot position; below 10 minutes a game
// scaled by 0.1 .. 0.4 for fewer than 10 .. 40 games; at his primary position times (salary + 10000) /
// 10000, the salary being Salary or RealSalary as the rules' SalaryValue says; at most 10000. Scores
// rank by their whole part, ties by lower place; a score below 1 is not ranked.
void GenerateDepth(Program& p, TeamSlot slot, int team);

// Sets the five depth ranks of every place 1..30 of slot `slot` to 0, whatever the place holds.
void ClearDepthChart(Program& p, TeamSlot slot);
// The roster screen's "Clear Depth" on the slot and team it shows: clears the slot's chart, then
// repaints the depth grid texts. Returns 31, the roster place the screen's highlighted player is left
// at: past the last place, so that no player stays highlighted.
int ClearDepthChart(Program& p, TeamSlot slot, int team);

// Clears the ten special-situation lineup entries of every place, then fills situations 1..7 ("Blowout",
// "Offense", "Three Point", "Free Throw", "Fastbreak", "Defense", "Press"), position 1 to 5 in turn,
// each with the best-valued player of the team who has real games and is not yet in that lineup.
void GenerateSpecials(Program& p, TeamSlot slot, int team);

// Clears the rotation (20 rows by 5 periods) of every place of the slot, whatever his team, and the
// rotation by position of the team's game plan.
void ClearRotationGrid(Program& p, TeamSlot slot, int team);

}  // namespace ZQROSTER
