#include "gamescreen/strategy/coverage_grid.h"

#include <algorithm>
#include <cmath>

#include "base/index.h"
#include "engine/coach/coach.h"
#include "engine/control/strategy_calls.h"
#include "gamescreen/strategy/defense_settings.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "teams/team_left.h"

namespace ZQDEFENSE {

namespace {

using base::Ix;

// The coverage texts by value; normal coverage shows as eight dashes, an unset value as six.
constexpr std::array<const char*, 7> kCoverageText = {"------", "Off",  "Loose", "--------",
                                                      "Tight",  "Deny", "Foul"};
constexpr std::array<const char*, 6> kSlotTags = {"", "PG", "G", "F", "PF", "C"};

std::string CoverageText(int value) {
  return value >= 0 && value <= 6 ? kCoverageText[Ix(value)] : std::to_string(value);
}
std::string DoubleText(int value) { return value == 1 ? "Yes" : value == 0 ? "----" : std::to_string(value); }

// The six arrays of the place 0 inside, 1 outside, 2 three.
const BySidePlace<int>& CoverageOf(const Program& p, int place) {
  const PossessionState& ps = p.session.possession;
  return place == 0 ? ps.CoverageInside : place == 1 ? ps.CoverageOutside : ps.CoverageThree;
}
const BySidePlace<int>& DoubleOf(const Program& p, int place) {
  const PossessionState& ps = p.session.possession;
  return place == 0 ? ps.DoubleTeamInside : place == 1 ? ps.DoubleTeamOutside : ps.DoubleTeamThree;
}

// Whole minutes played in this game, halves up.
int Minutes(std::int32_t tenths) { return static_cast<int>(std::floor(tenths / 600.0 + 0.5)); }

}  // namespace

StrategyGrid CoverageGrid(Program& p, Side side) {
  const Side opposing = Opposite(side);
  const GameState& g = p.session.game;
  TeamSlots& ts = p.teamSlots;
  const int team = ts.SlotTeam[opposing];
  ZQLOADTEAM::LeaveCurrentTeam(p, team);

  StrategyGrid grid;
  grid.Cells.assign(31, std::vector<std::string>(14));
  grid.RowShown.assign(31, false);
  grid.RowShown[0] = true;
  const std::array<const char*, 14> headers = {"",   "",   "Off", "In",    "Out",  "Drv",   "3",
                                               "Pa", "In", "Out", "Three", "2xIn", "2xOut", "2x3"};
  for (std::size_t c = 0; c < headers.size(); ++c) grid.Cells[0][c] = headers[c];

  const auto& onCourt = g.OnCourt[opposing];
  for (int k = 1; k <= 5; ++k) grid.RowPlayer[Ix(k)] = onCourt[Ix(k)];
  int row = 5;
  for (int m = 60; m >= 0; --m) {
    for (int i = 1; i <= 30; ++i) {
      if (std::find(onCourt.begin(), onCourt.end(), i) != onCourt.end()) continue;
      if (ts.Player(opposing, i).TeamNumber != team) continue;
      if (Minutes(g.PlayingTime[opposing][Ix(i)]) != m) continue;
      row = std::min(row + 1, 30);  // a player past row 30 takes row 30
      grid.RowPlayer[Ix(row)] = i;
    }
  }

  for (int r = 1; r <= 30; ++r) {
    auto& cells = grid.Cells[Ix(r)];
    if (r <= 5) cells[0] = kSlotTags[Ix(r)];
    const int i = grid.RowPlayer[Ix(r)];
    const PlayerRecord& pl = ts.Player(opposing, i);
    grid.RowShown[Ix(r)] =
        i > 0 && pl.TeamNumber == ts.SlotTeam[opposing] && ts.PlayerInactive[opposing][Ix(i)] != 1;
    if (i <= 0) continue;
    cells[1] = pl.ShortName.rtrimmed();
    cells[2] = std::to_string(std::min(static_cast<int>(std::floor(pl.OffenseRating / 10.0 + 0.5)), 10));
    cells[3] = std::to_string(pl.InsideRating);
    cells[4] = std::to_string(pl.OutsideRating);
    cells[5] = std::to_string(pl.DriveRating);
    cells[6] = std::to_string(pl.ThreeRating);
    cells[7] = std::to_string(std::min<int>(pl.PassingRating, 10));
    for (int place = 0; place < 3; ++place) {
      cells[Ix(8 + place)] = CoverageText(CoverageOf(p, place)[opposing][i]);
      cells[Ix(11 + place)] = DoubleText(DoubleOf(p, place)[opposing][i]);
    }
  }
  return grid;
}

void CoverageCellClick(Program& p, Side side, const StrategyGrid& grid, int row, int column) {
  if (row < 1 || row > 30 || column < 8 || column > 13) return;
  const int i = grid.RowPlayer[Ix(row)];
  if (i <= 0) return;
  const Side opposing = Opposite(side);
  if (column <= 10) {
    const int v = CoverageOf(p, column - 8)[opposing][i];
    ZQGAMECALLS::SetCoverage(p, opposing, RosterPlace{i}, column - 8, v + 1 >= 7 ? 1 : v + 1);
  } else {
    const int v = DoubleOf(p, column - 11)[opposing][i];
    ZQGAMECALLS::SetDoubleTeam(p, opposing, RosterPlace{i}, column - 11, v + 1 >= 2 ? 0 : v + 1);
  }
}

void GlobalCoverage(Program& p, Side side, int place, int item) {
  const Side opposing = Opposite(side);
  if (place < 0 || place > 2 || item < 0 || item > 5) return;
  for (int i = 1; i <= 30; ++i) ZQGAMECALLS::SetCoverage(p, opposing, RosterPlace{i}, place, item + 1);
}

void GlobalDoubleTeam(Program& p, Side side, int place, int item) {
  const Side opposing = Opposite(side);
  if (place < 0 || place > 2 || item < 0 || item > 1) return;
  for (int i = 1; i <= 30; ++i) ZQGAMECALLS::SetDoubleTeam(p, opposing, RosterPlace{i}, place, item);
}

void ClearDefense(Program& p, Side side) {
  const Side opposing = Opposite(side);
  for (int place = 0; place < 3; ++place) {
    for (int i = 1; i <= 30; ++i) {
      ZQGAMECALLS::SetCoverage(p, opposing, RosterPlace{i}, place, 3);
      ZQGAMECALLS::SetDoubleTeam(p, opposing, RosterPlace{i}, place, 0);
    }
  }
}

void ComputerDefense(Program& p) { ZQCOACH::SetComputerStrategy(p); }

}  // namespace ZQDEFENSE
