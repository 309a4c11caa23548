#include "gamescreen/strategy/offense_grids.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/strategy_calls.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "teams/team_left.h"

namespace ZQDEFENSE {

namespace {

using base::Ix;

// Places the side's players into the rows of the display before (`rows`): the five on court, then the
// others of the side's team by `units` of playing time from `top` down to 0; a row that receives no
// player keeps its entry. Fills the name cells and the shown rows.
StrategyGrid PlaceRows(Program& p, Side side, const std::array<int, 31>& rows, int columns, int top,
                       const std::function<int(std::int32_t)>& units) {
  const GameState& g = p.session.game;
  TeamSlots& ts = p.teamSlots;
  StrategyGrid grid;
  grid.RowPlayer = rows;
  grid.Cells.assign(31, std::vector<std::string>(Ix(columns)));
  grid.RowShown.assign(31, false);
  grid.RowShown[0] = true;
  const auto& onCourt = g.OnCourt[side];
  for (int k = 1; k <= 5; ++k) grid.RowPlayer[Ix(k)] = onCourt[Ix(k)];
  const int team = ts.SlotTeam[side];
  ZQLOADTEAM::LeaveCurrentTeam(p, team);
  int row = 5;
  for (int m = top; m >= 0; --m) {
    for (int i = 1; i <= 30; ++i) {
      if (std::find(onCourt.begin(), onCourt.end(), i) != onCourt.end()) continue;
      if (ts.Player(side, i).TeamNumber != team) continue;
      if (units(g.PlayingTime[side][Ix(i)]) != m) continue;
      row = std::min(row + 1, 30);
      grid.RowPlayer[Ix(row)] = i;
    }
  }
  for (int r = 1; r <= 30; ++r) {
    const int i = grid.RowPlayer[Ix(r)];
    const PlayerRecord& pl = ts.Player(side, i);
    grid.RowShown[Ix(r)] = i > 0 && pl.TeamNumber == ts.SlotTeam[side] && ts.PlayerInactive[side][Ix(i)] != 1;
    if (i <= 0) continue;
    const std::string tag = r <= 5 ? numtext::LeftField(p.settings.PositionAbbrev[Ix(r)], 3) : "   ";
    grid.Cells[Ix(r)][0] = tag + pl.ShortName.rtrimmed();
  }
  return grid;
}

bool ThreePointLine(const Program& p) { return p.league.LeagueRules.ThreePointShot == 1; }

}  // namespace

StrategyGrid OffenseGrid(Program& p, Side side, const std::array<int, 31>& rows) {
  StrategyGrid grid = PlaceRows(p, side, rows, 3, 60,
                                [](std::int32_t t) { return static_cast<int>(std::floor(t / 600.0 + 0.5)); });
  grid.Cells[0] = {"Offense", "Inside%", " Now"};
  static constexpr std::array<const char*, 4> kUsage = {"Real", "Inside", "Outside", "Three"};
  for (int r = 1; r <= 30; ++r) {
    const int i = grid.RowPlayer[Ix(r)];
    if (i <= 0) continue;
    grid.Cells[Ix(r)][1] = std::to_string(p.teamSlots.Player(side, i).RealInsidePct);
    const int usage = p.session.flow.OffenseUsage[side][Ix(i)];
    grid.Cells[Ix(r)][2] = usage >= 0 && usage <= 3 ? kUsage[Ix(usage)] : std::to_string(usage);
  }
  return grid;
}

StrategyGrid SafeGrid(Program& p, Side side, const std::array<int, 31>& rows) {
  StrategyGrid grid =
      PlaceRows(p, side, rows, 2, 900, [](std::int32_t t) { return static_cast<int>(t / 60); });
  grid.Cells[0] = {"", "Style"};
  for (int r = 1; r <= 30; ++r) {
    const int i = grid.RowPlayer[Ix(r)];
    if (i <= 0) continue;
    grid.Cells[Ix(r)][1] = p.session.possession.ShooterSafe[side][Ix(i)] == 1 ? "Safe" : "Normal";
  }
  return grid;
}

void OffenseGridClick(Program& p, Side side, const StrategyGrid& grid, int row) {
  if (row < 0 || row > 30) return;
  const int player = grid.RowPlayer[Ix(row)];
  int usage = p.session.flow.OffenseUsage[side][Ix(player)] + 1;
  if (usage > 3 || (usage == 3 && !ThreePointLine(p))) usage = 0;
  ZQGAMECALLS::SetOffenseUsage(p, side, RosterPlace{player}, usage);
}

void SafeGridClick(Program& p, Side side, const StrategyGrid& grid, int row) {
  if (row < 0 || row > 30) return;
  const int player = grid.RowPlayer[Ix(row)];
  const int style = p.session.possession.ShooterSafe[side][Ix(player)];
  if (style == 0 || style == 1) ZQGAMECALLS::SetShooterSafe(p, side, RosterPlace{player}, 1 - style);
}

void GlobalOffense(Program& p, Side side, int item) {
  if (item < 0 || item > 3) return;
  for (int i = 1; i <= 30; ++i) ZQGAMECALLS::SetOffenseUsage(p, side, RosterPlace{i}, item);
}

std::vector<std::string> GlobalOffenseItems(const Program& p) {
  std::vector<std::string> items{"Normal", "Inside", "Outside"};
  if (ThreePointLine(p)) items.push_back("Three");
  return items;
}

}  // namespace ZQDEFENSE
