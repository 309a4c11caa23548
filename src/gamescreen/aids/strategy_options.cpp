#include "gamescreen/aids/strategy_options.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/lineup_calls.h"
#include "engine/control/strategy_calls.h"
#include "gamescreen/strategy/defense_settings.h"
#include "program/program.h"

namespace ZQGAMESCREEN {

namespace {

using base::Ix;

bool IsSide(Side side) { return side == Side::Visitor || side == Side::Home; }

// Stores a check box's value into the side's entry of a per-side option, when this computer decides.
bool StoreCheck(Program& p, ZQGAMECALLS::SideOption option, Side side, bool checked) {
  if (!LocalSideDecides(p) || !IsSide(side)) return false;
  ZQGAMECALLS::SetSideOption(p, side, option, checked ? 1 : 0);
  return true;
}

const BenchListView& BenchListOf(const DeadBallBenchView& v, bench::SideList list) {
  switch (list) {
    case bench::SideList::Type:
      return v.TypeList;
    case bench::SideList::Pressure:
      return v.PressureList;
    case bench::SideList::Help:
      return v.HelpList;
    case bench::SideList::Pace:
      return v.OffPaceCombo;
    case bench::SideList::InsideOffense:
      return v.InsideOffenseList;
    case bench::SideList::CrashBoardsOffense:
    case bench::SideList::CrashBoardsDefense:
      break;
  }
  return v.CrashBoardsList;
}

}  // namespace

bool LocalSideDecides(const Program& p) {
  const std::optional<Side> host = p.session.flow.NetHostTeam;
  return !host || *host == p.session.game.DecidingSide;
}

bool PaceList_Click(Program& p, int entry) {
  const Side side = p.session.game.OffenseSide;
  if (!LocalSideDecides(p) || !IsSide(side)) return false;
  const std::vector<ZQDEFENSE::ListItem> items = ZQDEFENSE::PaceItems(p);
  if (entry < 0 || entry >= static_cast<int>(items.size())) return false;
  ZQDEFENSE::StoreChoice(p, side, bench::SideList::Pace, items[Ix(entry)].Code);
  return true;
}

bool QuickShotCheck_Click(Program& p, bool checked) {
  return StoreCheck(p, ZQGAMECALLS::SideOption::QuickShot, p.session.game.OffenseSide, checked);
}
bool LastShotCheck_Click(Program& p, bool checked) {
  return StoreCheck(p, ZQGAMECALLS::SideOption::LastShot, p.session.game.OffenseSide, checked);
}
bool TimeoutOffenseCheck_Click(Program& p, bool checked) {
  return StoreCheck(p, ZQGAMECALLS::SideOption::TimeoutAfterScore, p.session.game.OffenseSide, checked);
}

bool QuickFoulList_Click(Program& p, int entry) {
  const Side side = p.session.game.DefenseSide;
  // The box holds the play box's entries: the three choices and the offense's poorest shooter.
  const int entries = std::max(3, static_cast<int>(p.session.screen.QuickFoulList.size()));
  if (!LocalSideDecides(p) || !IsSide(side) || entry < 0 || entry >= entries) return false;
  ZQGAMECALLS::SetQuickFoul(p, side, entry);
  return true;
}
bool StealFoulCheck_Click(Program& p, bool checked) {
  return StoreCheck(p, ZQGAMECALLS::SideOption::StealFoul, p.session.game.DefenseSide, checked);
}
bool NoFoulCheck_Click(Program& p, bool checked) {
  p.session.screen.NoFoulCheck = checked;  // the box shows the click, stored or not
  return StoreCheck(p, ZQGAMECALLS::SideOption::NoFouls, p.session.game.DefenseSide, checked);
}
bool TimeoutDefenseCheck_Click(Program& p, bool checked) {
  return StoreCheck(p, ZQGAMECALLS::SideOption::TimeoutAfterOppPossession, p.session.game.DefenseSide,
                    checked);
}

bool BenchList_Click(Program& p, bench::SideList list, int entry) {
  const BenchListView& v = BenchListOf(p.session.bench.BenchView, list);
  if (!p.session.game.DecidingSide || entry < 0 || entry >= static_cast<int>(v.Codes.size())) return false;
  const Side side = *p.session.game.DecidingSide;
  ZQDEFENSE::StoreChoice(p, side, list, v.Codes[Ix(entry)]);
  return true;
}
bool InsideOffenseList_Click(Program& p, int entry) {
  return BenchList_Click(p, bench::SideList::InsideOffense, entry);
}
bool OffPaceCombo_Click(Program& p, int entry) { return BenchList_Click(p, bench::SideList::Pace, entry); }
bool CrashBoardsList_Click(Program& p, int entry) {
  return BenchList_Click(p, bench::SideList::CrashBoardsOffense, entry);
}
bool TypeList_Click(Program& p, int entry) { return BenchList_Click(p, bench::SideList::Type, entry); }
bool PressureList_Click(Program& p, int entry) {
  return BenchList_Click(p, bench::SideList::Pressure, entry);
}
bool HelpList_Click(Program& p, int entry) { return BenchList_Click(p, bench::SideList::Help, entry); }

TimeoutFocusKind FocusOfEntry(const std::string& text) {
  const std::string t = numtext::Trim(text);
  if (t == "Offense") return TimeoutFocusKind::Offense;
  if (t == "Defense") return TimeoutFocusKind::Defense;
  if (t == "Fastbreak") return TimeoutFocusKind::Fastbreak;
  if (t == "Pressure") return TimeoutFocusKind::Pressure;
  if (t == "Rebounding" || t == "Rebound") return TimeoutFocusKind::Rebound;
  return TimeoutFocusKind::None;
}

bool TimeoutFocusList_Click(Program& p, const std::string& text) {
  if (!p.session.game.DecidingSide) return false;
  const Side side = *p.session.game.DecidingSide;
  ZQGAMECALLS::SetTimeoutFocus(p, side, FocusOfEntry(text));
  return true;
}

bool FreeThrowShooterSubList_Click(Program& p, int entry) {
  const BenchState& b = p.session.bench;
  const auto& choices = b.FreeThrowSubList;
  const int shown = static_cast<int>(b.BenchView.FreeThrowShooterSubItems.size());
  if (entry < 0 || entry >= shown || entry >= static_cast<int>(choices.size())) return false;
  ZQGAMECALLS::SetFreeThrowSub(p, choices[Ix(entry)]);
  return true;
}

}  // namespace ZQGAMESCREEN
