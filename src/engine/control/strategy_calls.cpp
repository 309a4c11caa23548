#include "engine/control/strategy_calls.h"

#include <utility>

#include "base/index.h"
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
  const std::size_t s = side;
  ps.LastShot[s] = options.LastShot;
  ps.QuickShot[s] = options.QuickShot;
  ps.NoFouls[s] = options.NoFouls;
  ps.QuickFoul[s] = options.QuickFoul;
  ps.StealFoul[s] = options.StealFoul;
  f.TimeoutAfterOppPossession[s] = options.TimeoutAfterOppPossession;
  f.TimeoutAfterScore[s] = options.TimeoutAfterScore;
}

void SetQuickFoul(Program& p, Side side, int entry) { p.session.possession.QuickFoul[side] = entry; }

void SetSideOption(Program& p, Side side, SideOption option, int value) {
  PossessionState& ps = p.session.possession;
  FlowState& f = p.session.flow;
  LineupState& l = p.session.lineups;
  const std::size_t s = side;
  switch (option) {
    case SideOption::QuickShot:
      ps.QuickShot[s] = value;
      return;
    case SideOption::LastShot:
      ps.LastShot[s] = value;
      return;
    case SideOption::StealFoul:
      ps.StealFoul[s] = value;
      return;
    case SideOption::NoFouls:
      ps.NoFouls[s] = value;
      return;
    case SideOption::TimeoutAfterScore:
      f.TimeoutAfterScore[s] = value;
      return;
    case SideOption::TimeoutAfterOppPossession:
      f.TimeoutAfterOppPossession[s] = value;
      return;
    case SideOption::AutoSubTired:
      l.AutoSubTired[s] = value;
      return;
    case SideOption::AutoSubFoulTrouble:
      l.AutoSubFoulTrouble[s] = value;
      return;
    case SideOption::UseRotationGrid:
      l.UseRotationGrid[s] = value;
      return;
  }
}

void SetTimeoutFocus(Program& p, Side side, TimeoutFocusKind focus) {
  p.session.possession.TimeoutFocus[side] = focus;
}

namespace {

BySidePlace<int>& CoverageTable(Program& p, int place) {
  PossessionState& ps = p.session.possession;
  return place == 0 ? ps.CoverageInside : place == 1 ? ps.CoverageOutside : ps.CoverageThree;
}
BySidePlace<int>& DoubleTeamTable(Program& p, int place) {
  PossessionState& ps = p.session.possession;
  return place == 0 ? ps.DoubleTeamInside : place == 1 ? ps.DoubleTeamOutside : ps.DoubleTeamThree;
}

}  // namespace

void SetCoverage(Program& p, Side side, int player, int place, int coverage) {
  CoverageTable(p, place)[side][Ix(player)] = coverage;
}

void SetDoubleTeam(Program& p, Side side, int player, int place, int doubleTeam) {
  DoubleTeamTable(p, place)[side][Ix(player)] = doubleTeam;
}

void KeepDefenseSettings(Program& p) {
  const PossessionState& ps = p.session.possession;
  FlowState& f = p.session.flow;
  for (Side side : kSides) {
    const std::size_t t = side;
    for (int i = 1; i <= 30; ++i) {
      const std::size_t j = Ix(i);
      f.CoverageInsideCopy[t][j] = ps.CoverageInside[t][j];
      f.CoverageOutsideCopy[t][j] = ps.CoverageOutside[t][j];
      f.CoverageThreeCopy[t][j] = ps.CoverageThree[t][j];
      f.DoubleTeamInsideCopy[t][j] = ps.DoubleTeamInside[t][j];
      f.DoubleTeamOutsideCopy[t][j] = ps.DoubleTeamOutside[t][j];
      f.DoubleTeamThreeCopy[t][j] = ps.DoubleTeamThree[t][j];
    }
    f.DefenseHelpCopy[t] = p.session.game.DefenseHelp[t];
  }
}

void SetOffenseUsage(Program& p, Side side, int player, int usage) {
  p.session.flow.OffenseUsage[side][Ix(player)] = usage;
}

void SetShooterSafe(Program& p, Side side, int player, int safe) {
  p.session.possession.ShooterSafe[side][Ix(player)] = safe;
}

void SetStrategy(Program& p, Side side, StrategySetting setting, int code) {
  const std::size_t s = side;
  switch (setting) {
    case StrategySetting::DefenseType:
      p.session.game.DefenseType[s] = code;
      return;
    case StrategySetting::DefensePressure:
      p.session.game.DefensePressure[s] = code;
      return;
    case StrategySetting::DefenseHelp:
      p.session.game.DefenseHelp[s] = code;
      return;
    case StrategySetting::CrashBoardsDefense:
      p.session.coach.CrashBoardsDefense[s] = code;
      return;
    case StrategySetting::CrashBoardsOffense:
      p.session.coach.CrashBoardsOffense[s] = code;
      return;
    case StrategySetting::Pace:
      p.session.game.Pace[s] = code;
      return;
    case StrategySetting::InsideOffense:
      p.session.offenseSet.InsideOffense[s] = code;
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
