#include "league/player_editing/grid_cells.h"

#include <algorithm>
#include <cstring>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"
#include "storage/records/player_record.h"

namespace GridEditing {

Cell NextCell(Cell at, int lastRow, int lastCol) {
  if (at.Col < lastCol) return {at.Row, at.Col + 1};
  return {at.Row < lastRow ? at.Row + 1 : at.Row, 1};
}

std::string CellText(std::string_view boxText) { return numtext::Trim(boxText); }

std::string CountCell(int value) { return value <= 0 ? std::string() : std::to_string(value); }

double CellNumber(const std::string& cell) { return numtext::Val(cell); }

std::optional<std::int16_t> Fit16(double number) {
  const double r = numtext::RoundHalfEven(number);
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

LineCounts CountsOf(const StatLine& line) {
  LineCounts counts{};
  static_assert(offsetof(StatLine, Disqualifications) == 2 * (counts.size() - 1));
  std::memcpy(counts.data(), &line, sizeof(counts));
  return counts;
}

void SetCounts(StatLine& line, const LineCounts& counts) {
  std::memcpy(&line, counts.data(), sizeof(counts));
}

std::optional<int> InRange(const std::string& cell, double lo, double hi) {
  const double n = CellNumber(cell);
  if (!(n >= lo && n <= hi)) return std::nullopt;
  return numtext::CInt(n);
}

int RosterRows(const Program& p) {
  return std::clamp<int>(p.roster.RosterRowCount, 0, static_cast<int>(p.roster.RosterOrder.size()) - 1);
}

const PlayerRecord* RowPlayer(const Program& p, TeamSlot slot, int row) {
  if (row < 1 || row > RosterRows(p) || !slot.InRange()) return nullptr;
  const int place = p.roster.RosterOrder[base::Ix(row)];
  if (place < 0 || place >= TeamSlots::kPlacesPerSlot) return nullptr;
  return &p.teamSlots.Player(slot, place);
}

PlayerRecord* RowPlayer(Program& p, TeamSlot slot, int row) {
  return const_cast<PlayerRecord*>(RowPlayer(static_cast<const Program&>(p), slot, row));
}

Grid EmptyGrid(int rows, int cols) {
  return Grid(base::Ix(std::max(rows, 0)), std::vector<std::string>(base::Ix(std::max(cols, 0))));
}

const std::string& At(const Grid& grid, int row, int col) {
  static const std::string kEmpty;
  if (row < 0 || col < 0 || base::Ix(row) >= grid.size()) return kEmpty;
  const auto& line = grid[base::Ix(row)];
  if (base::Ix(col) >= line.size()) return kEmpty;
  return line[base::Ix(col)];
}

}  // namespace GridEditing
