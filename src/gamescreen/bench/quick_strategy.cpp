#include "gamescreen/bench/quick_strategy.h"

#include <cstddef>
#include <vector>

#include "base/index.h"
#include "engine/control/strategy_calls.h"
#include "program/program.h"

namespace ZQQUICKSTRATEGY {

namespace {

using base::Ix;

}  // namespace

View Activate(const Program& p, Side side) {
  View v;
  v.Label1 = ZQDEFENSE::Caption(p, side);
  const int team = side == Side::Visitor || side == Side::Home ? p.teamSlots.SlotTeam[side] : -1;
  if (team >= 0 && team < static_cast<int>(p.league.Teams.size())) {
    v.Label1ForeColor = p.league.Teams[Ix(team)].HomeForeColor;
    v.Label1BackColor = p.league.Teams[Ix(team)].HomeBackColor;
  }
  v.TypeList = bench::ListView(p, side, bench::SideList::Type);
  v.PaceList = bench::ListView(p, side, bench::SideList::Pace);
  v.InsideOffenseList = bench::ListView(p, side, bench::SideList::InsideOffense);
  v.HelpList = bench::ListView(p, side, bench::SideList::Help);
  v.PressureList = bench::ListView(p, side, bench::SideList::Pressure);
  v.CrashBoardsList = bench::ListView(p, side, bench::SideList::CrashBoardsOffense);
  if (side == Side::Visitor || side == Side::Home) {
    const LineupState& l = p.session.lineups;
    v.AutoSubWhenTiredCheck = l.AutoSubTired[side] == 1 ? 1 : 0;
    v.AutoSubWhenFoulTroubleCheck = l.AutoSubFoulTrouble[side] == 1 ? 1 : 0;
    v.UseRotationGridCheck = l.UseRotationGrid[side] == 1 ? 1 : 0;
  }
  return v;
}

void ListClick(Program& p, Side side, bench::SideList list, int code) {
  ZQDEFENSE::StoreChoice(p, side, list, code);
}

void Ok(Program& p, Side side, bool autoSubTired, bool autoSubFoulTrouble, bool useRotationGrid) {
  if (side != Side::Visitor && side != Side::Home) return;
  ZQGAMECALLS::SetSubstitutionOptions(p, side, autoSubTired ? 1 : 0, autoSubFoulTrouble ? 1 : 0,
                                      useRotationGrid ? 1 : 0);
}

}  // namespace ZQQUICKSTRATEGY
