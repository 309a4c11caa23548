// The offense's five on the coarse half-court grid: rows 1 (baseline) to 5 (beyond the arc), columns 1
// to 5 across the court, by court slot and shot option, avoiding stacked cells, rows and columns.
#include "engine/coach/half_court_layout.h"

#include <array>

#include "program/coach_draws.h"

namespace ZqSetOpenStatus {

using coach::Ix;
using coach::Roll;

namespace {

constexpr int kMaxDraws = 1000;  // a slot keeps its last proposal after this many draws

struct Grid {
  std::array<std::array<int, 6>, 7> cell{};  // rows 0..6, columns 0..5; rows 0 and 6 stay empty
  std::array<int, 7> inRow{};
  std::array<int, 6> inColumn{};
  bool Taken(int row, int col) const { return cell[Ix(row)][Ix(col)] == 1; }
};

struct Proposal {
  int row = 0, col = 0;
};

// The inside proposal of slots 4 and 5 (and slot 3 with its own first rows).
Proposal InsideLow(Program& p, int firstRow, int otherRow) {
  Proposal q;
  q.row = firstRow;
  if (Roll(p, 4) == 1) q.row = otherRow;
  q.col = Roll(p, 3) + 1;
  const int d2 = Roll(p, 2);
  if (q.col == 3 && d2 == 1) {
    q.col = 2;
    if (Roll(p, 2) == 1) q.col = 4;
  }
  return q;
}

Proposal Sideline(Program& p, int option, int column, int other) {
  Proposal q;
  if (option == 2) {
    q.row = Roll(p, 4);
    q.col = column;
    if (Roll(p, 4) == 1) q.col = other;
  } else {
    q.row = 4;
    if (Roll(p, 3) == 1) q.row = Roll(p, 3);
    q.col = column;
    if (Roll(p, 4) == 1) q.col = other;
  }
  return q;
}

Proposal Propose(Program& p, const Grid& grid, int slot, int option, int slot1Column) {
  Proposal q;
  if (slot == 1) {
    if (option == 1) {
      q = {3, Roll(p, 3) + 1};
    } else if (option == 2) {
      q = {4, Roll(p, 3) + 1};
      if (Roll(p, 3) == 1) q.col = Roll(p, 5);
    } else {
      q = {5, Roll(p, 3) + 1};
      if (Roll(p, 3) == 1) q.col = 3;
      if (Roll(p, 3) == 1) q.col = Roll(p, 5);
      if (Roll(p, 5) == 1) {
        q = {4, 1};
        if (Roll(p, 3) == 1) q.col = 5;
      }
    }
  } else if (slot == 2) {
    if (option == 1) {
      q.row = grid.inRow[3] > 0 ? 2 : 3;
      q.col = Roll(p, 3) + 1;
    } else if (option == 2) {
      q = {4, Roll(p, 3) + 2};
      if (Roll(p, 3) == 1) q.col = Roll(p, 5);
      if (Roll(p, 3) == 1) {
        q = {3, 1};
        if (Roll(p, 2) == 1) q.col = 5;
      }
    } else {
      q = {5, Roll(p, 3) + 2};
      if (Roll(p, 3) == 1) q.col = Roll(p, 5);
      const int d4 = Roll(p, 4);
      if (slot1Column != 3 && d4 == 1) q.col = 3;
      if (Roll(p, 5) == 1) {
        q.col = 1;
        if (Roll(p, 3) == 1) q.col = 5;
      }
    }
  } else if (option == 1) {
    q = slot == 3 ? InsideLow(p, 2, 1) : InsideLow(p, 1, 2);
  } else if (slot == 5) {
    q = Sideline(p, option, 5, 1);
  } else {
    q = Sideline(p, option, 1, 5);
  }
  return q;
}

bool SideCellsTaken(const Grid& grid, int row) { return grid.Taken(row, 2) || grid.Taken(row, 4); }

// A check's test with its draw: the draw is made whenever the check is reached, whatever the test.
bool Holds(Program& p, bool test, int bound, int limit) {
  const int r = Roll(p, bound);
  return test && r <= limit;
}

// True when the proposal must be drawn again. The checks stop at the first that holds.
bool Rejected(Program& p, const Grid& grid, int slot, int option, const Proposal& q, int slot1Column) {
  if (slot == 2) {
    if (Holds(p, q.row == 2 && SideCellsTaken(grid, 2), 100, 99)) return true;
    if (Holds(p, grid.Taken(q.row, q.col), 100, 99)) return true;
    if (Holds(p, q.col == slot1Column, 100, 99)) return true;
    if (Holds(p, q.col == slot1Column - 1 || q.col == slot1Column + 1, 10, 9)) return true;
    return false;
  }
  if (option == 1) {
    if (slot == 3 && ((q.row == 1 && q.col == 3) || grid.inRow[Ix(q.row)] > 0)) return true;
    if (slot >= 4 && Holds(p, grid.inRow[Ix(q.row)] > 0, 10, 9)) return true;
  }
  if (q.row == 1 && q.col == 3) return true;
  if (Holds(p, q.row == 2 && SideCellsTaken(grid, 2), 100, 99)) return true;
  if (Holds(p, grid.Taken(q.row, q.col), 100, 99)) return true;
  if (Holds(p, grid.inColumn[Ix(q.col)] >= 2, 10, 9)) return true;
  if (Holds(p, grid.inRow[Ix(q.row)] >= 2, 10, 9)) return true;
  if (Holds(p, grid.Taken(q.row - 1, q.col), 10, 9)) return true;
  if (Holds(p, grid.Taken(q.row + 1, q.col), 10, 9)) return true;
  return false;
}

}  // namespace

void SetHalfCourtLayout(Program& p) {
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  const Side off = g.OffenseSide;
  o.SlotRow.fill(0);
  o.SlotColumn.fill(0);
  Grid grid;
  for (int slot = 1; slot <= 5; ++slot) {
    const int pl = coach::OnCourt(p, off, slot);
    const int option = g.ShotOption[off][Ix(pl)];
    if (pl <= 0 || option < 1 || option > 3) continue;
    const int slot1Column = o.SlotColumn[1];
    Proposal q = Propose(p, grid, slot, option, slot1Column);
    for (int draws = 1; slot > 1 && draws < kMaxDraws && Rejected(p, grid, slot, option, q, slot1Column);
         ++draws) {
      q = Propose(p, grid, slot, option, slot1Column);
    }
    grid.cell[Ix(q.row)][Ix(q.col)] = 1;
    o.SlotRow[Ix(slot)] = q.row;
    o.SlotColumn[Ix(slot)] = q.col;
    ++grid.inRow[Ix(q.row)];
    ++grid.inColumn[Ix(q.col)];
  }
  for (int slot = 1; slot <= 5; ++slot) {
    const int row = o.SlotRow[Ix(slot)];
    if (o.SlotColumn[Ix(slot)] != 3 || row == 0 || !SideCellsTaken(grid, row)) continue;
    for (int to : {2, 4}) {
      if (!grid.Taken(row, to)) {
        grid.cell[Ix(row)][3] = 0;
        grid.cell[Ix(row)][Ix(to)] = 1;
        o.SlotColumn[Ix(slot)] = to;
        break;
      }
    }
  }
  for (int slot = 1; slot <= 2; ++slot) {
    if (o.SlotRow[Ix(slot)] == 3 && !grid.Taken(2, o.SlotColumn[Ix(slot)])) o.SlotRow[Ix(slot)] = 2;
  }
  for (int slot = 4; slot <= 5; ++slot) {
    const int pl = coach::OnCourt(p, off, slot);
    const int row = o.SlotRow[Ix(slot)];
    if (g.ShotOption[off][Ix(pl)] == 3 && row > 0 && row < 4 && !grid.Taken(4, o.SlotColumn[Ix(slot)])) {
      o.SlotRow[Ix(slot)] = 4;
    }
  }
}

}  // namespace ZqSetOpenStatus
