#include "engine/control/strategy_calls.h"

#include <utility>

#include "base/index.h"
#include "engine/flow/game_tools.h"
#include "program/program.h"

namespace ZQGAMECALLS {

using base::Ix;

void SetSubstitutionOptions(Program& p, Side side, int autoSubTired, int autoSubFoulTrouble) {
  LineupState& l = p.session.lineups;
  l.AutoSubTired[side] = autoSubTired;
  l.AutoSubFoulTrouble[side] = autoSubFoulTrouble;
}

void SetSubstitutionOptions(Program& p, Side side, int autoSubTired, int autoSubFoulTrouble,
                            int useRotationGrid) {
  SetSubstitutionOptions(p, side, autoSubTired, autoSubFoulTrouble);
  p.session.lineups.UseRotationGrid[side] = useRotationGrid;
}

void SetLateGameOptions(Program& p, Side side, const LateGameOptions& options) {
  PossessionState& ps = p.session.possession;
  FlowState& f = p.session.flow;
  ps.LastShot[side] = options.LastShot;
  ps.QuickShot[side] = options.QuickShot;
  ps.NoFouls[side] = options.NoFouls;
  ps.QuickFoul[side] = options.QuickFoul;
  ps.StealFoul[side] = options.StealFoul;
  f.TimeoutAfterOppPossession[side] = options.TimeoutAfterOppPossession;
  f.TimeoutAfterScore[side] = options.TimeoutAfterScore;
}

void SetQuickFoul(Program& p, Side side, int entry) { p.session.possession.QuickFoul[side] = entry; }

void SetSideOption(Program& p, Side side, SideOption option, int value) {
  PossessionState& ps = p.session.possession;
  FlowState& f = p.session.flow;
  LineupState& l = p.session.lineups;
  switch (option) {
    case SideOption::QuickShot:
      ps.QuickShot[side] = value;
      return;
    case SideOption::LastShot:
      ps.LastShot[side] = value;
      return;
    case SideOption::StealFoul:
      ps.StealFoul[side] = value;
      return;
    case SideOption::NoFouls:
      ps.NoFouls[side] = value;
      return;
    case SideOption::TimeoutAfterScore:
      f.TimeoutAfterScore[side] = value;
      return;
    case SideOption::TimeoutAfterOppPossession:
      f.TimeoutAfterOppPossession[side] = value;
      return;
    case SideOption::AutoSubTired:
      l.AutoSubTired[side] = value;
      return;
    case SideOption::AutoSubFoulTrouble:
      l.AutoSubFoulTrouble[side] = value;
      return;
    case SideOption::UseRotationGrid:
      l.UseRotationGrid[side] = value;
      return;
  }
}

void SetTimeoutFocus(Program& p, Side side, TimeoutFocusKind focus) {
  p.session.possession.TimeoutFocus[side] = focus;
}

namespace {

BySidePlace<int>& CoverageTable(Program& p, int location) {
  PossessionState& ps = p.session.possession;
  return location == 0 ? ps.CoverageInside : location == 1 ? ps.CoverageOutside : ps.CoverageThree;
}
BySidePlace<int>& DoubleTeamTable(Program& p, int location) {
  PossessionState& ps = p.session.possession;
  return location == 0 ? ps.DoubleTeamInside : location == 1 ? ps.DoubleTeamOutside : ps.DoubleTeamThree;
}

}  // namespace

void SetCoverage(Program& p, Side side, RosterPlace player, int location, int coverage) {
  CoverageTable(p, location)[side][player.Index()] = coverage;
}

void SetDoubleTeam(Program& p, Side side, RosterPlace player, int location, int doubleTeam) {
  DoubleTeamTable(p, location)[side][player.Index()] = doubleTeam;
}

void KeepDefenseSettings(Program& p) { ZQGAMETOOLS::KeepDefenseSettings(p); }

void SetOffenseUsage(Program& p, Side side, RosterPlace player, int usage) {
  p.session.flow.OffenseUsage[side][player.Index()] = usage;
}

void SetShooterSafe(Program& p, Side side, RosterPlace player, int safe) {
  p.session.possession.ShooterSafe[side][player.Index()] = safe;
}

void SetStrategy(Program& p, Side side, StrategySetting setting, int code) {
  switch (setting) {
    case StrategySetting::DefenseType:
      p.session.game.DefenseType[side] = code;
      return;
    case StrategySetting::DefensePressure:
      p.session.game.DefensePressure[side] = code;
      return;
    case StrategySetting::DefenseHelp:
      p.session.game.DefenseHelp[side] = code;
      return;
    case StrategySetting::CrashBoardsDefense:
      p.session.coach.CrashBoardsDefense[side] = code;
      return;
    case StrategySetting::CrashBoardsOffense:
      p.session.coach.CrashBoardsOffense[side] = code;
      return;
    case StrategySetting::Pace:
      p.session.game.Pace[side] = code;
      return;
    case StrategySetting::InsideOffense:
      p.session.offenseSet.InsideOffense[side] = code;
      return;
  }
}

void MatchDefendersByPosition(Program& p, Side side) {
  for (int j = 1; j <= 5; ++j) p.session.game.DefenseMatchups[side][Ix(j)] = j;
}

void SwapMatchups(Program& p, Side side, int a, int b) {
  auto& m = p.session.game.DefenseMatchups[side];
  std::swap(m[Ix(a)], m[Ix(b)]);
}

void SetDoubleTeamCount(Program& p, int count) { p.session.possession.DoubleTeamCount = count; }

}  // namespace ZQGAMECALLS
