// The offense's five on the coarse half-court grid of a shown game.
#pragma once

struct Program;

namespace ZqSetOpenStatus {

// SlotRow and SlotColumn of the offense's five by court slot and shot option (rows 1 baseline .. 5
// beyond the arc, columns 1..5 across), avoiding stacked cells, rows and columns; each slot's redraws
// end after 1000 draws with the last proposal.
void SetHalfCourtLayout(Program& p);

}  // namespace ZqSetOpenStatus
