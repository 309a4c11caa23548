#include "gamescreen/strategy/game_plan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/index.h"
#include "base/numtext.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQGAMEPLAN {

namespace {

using base::Ix;

// The record of `team`, null when the number is outside the game plans.
GamePlanRecord* PlanRecord(Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.teamSlots.GamePlans.size())) return nullptr;
  return &p.teamSlots.GamePlans[Ix(team)];
}
const GamePlanRecord* PlanRecord(const Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.teamSlots.GamePlans.size())) return nullptr;
  return &p.teamSlots.GamePlans[Ix(team)];
}

bool KnownPlan(int plan) { return plan >= 0 && plan < kPlanCount; }

std::string TeamName(const Program& p, int team) {
  return team >= 1 && team <= kLeagueTeams ? p.league.Teams[Ix(team)].City.trimmed() : "";
}

// Empty coverage text for "Normal" and for an unset value.
constexpr std::array<const char*, 7> kCoverageWords = {"", "Off", "Loose", "", "Tight", "Deny", "Foul"};
constexpr std::array<const char*, 4> kUsageWords = {"25%", "50%", "75%", "100%"};

}  // namespace

int PlanOpponentOf(const Program& p, int team, int plan) {
  if (team < 0 || team >= static_cast<int>(p.teamSlots.GamePlans.size()) || !KnownPlan(plan)) return 0;
  const int opponent = p.teamSlots.GamePlans[Ix(team)].PlanOpponents[plan];
  return opponent >= 1 && opponent <= kLeagueTeams ? opponent : 0;
}

std::vector<std::string> Activate(Program& p) {
  StrategyState& st = p.strategy;
  // The window works on the team and the slot it is shown for.
  const ZQLOADTEAM::TeamLeft left = ZQLOADTEAM::CurrentTeamLeft(p);
  st.PlanTeam = left.Team;
  st.PlanSlot = left.Slot;
  st.OpponentSlot = TeamSlot{2};
  if (p.session.flags.GameInProgress) {
    // The side other than the plan team's; the visitor when its slot holds no side.
    const std::optional<Side> side = st.PlanSlot.GameSide();
    st.OpponentSlot = side ? Opposite(*side) : Side::Visitor;
  }
  std::vector<std::string> items{" General Game Plan"};
  for (int n = 1; n <= 10; ++n) {
    const std::string number = " #" + std::to_string(n);
    items.push_back(number.substr(number.size() - 3) + " vs " +
                    TeamName(p, PlanOpponentOf(p, st.PlanTeam, n)));
  }
  return items;
}

std::string DisplayGamePlan(Program& p) {
  StrategyState& st = p.strategy;
  st.ShownOpponent = PlanOpponentOf(p, st.PlanTeam, st.CurrentPlan);
  return st.ShownOpponent == 0 ? "Game Plan vs All Opponents"
                               : "Game Plan vs " + TeamName(p, st.ShownOpponent);
}

std::string ChoosePlan(Program& p, int position) {
  StrategyState& st = p.strategy;
  if (KnownPlan(position)) st.CurrentPlan = position;
  const int opponent = PlanOpponentOf(p, st.PlanTeam, st.CurrentPlan);
  st.ShownOpponent = opponent;
  if (opponent > 0) ZQLOADTEAM::LoadTeam(p, st.OpponentSlot, opponent);
  return DisplayGamePlan(p);
}

bool ChangeOpponentAllowed(Program& p, int position) {
  if (KnownPlan(position)) p.strategy.CurrentPlan = position;
  if (position != 0) return KnownPlan(position);
  p.prompts->Message(kGeneralPlanMessage, kGeneralPlanMessage);
  return false;
}

ZQDEFENSE::StrategyGrid DisplayGrid(Program& p) {
  const StrategyState& st = p.strategy;
  ZQDEFENSE::StrategyGrid grid;
  grid.Cells.assign(1, {"", "", "Offense", "Inside", "Outside", "Drive", "Three", "In", "Out", "Three",
                        "Dbl In", "Dbl Out", "Dbl 3", "Usage"});
  grid.RowShown.assign(1, true);
  GamePlanRecord* g = PlanRecord(p, p.strategy.PlanTeam);
  const int plan = st.CurrentPlan;
  const TeamSlot slot{st.OpponentSlot};
  if (st.ShownOpponent == 0 || !g || !KnownPlan(plan) || !slot.InRange()) return grid;
  int row = 0;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    if (p.teamSlots.Player(slot, r).TeamNumber == st.ShownOpponent) grid.RowPlayer[Ix(++row)] = r;
  }
  auto coverage = [](int v) {
    return v >= 0 && v <= 6 ? std::string(kCoverageWords[Ix(v)]) : std::to_string(v);
  };
  auto yes = [](int v) { return v == 1 ? std::string("Yes") : v == 0 ? std::string() : std::to_string(v); };
  for (int i = 1; i <= row; ++i) {
    const int r = grid.RowPlayer[Ix(i)];
    const PlayerRecord& pl = p.teamSlots.Player(slot, r);
    if (g->DefenseUsage(plan, r) > 3) g->DefenseUsage(plan, r) = 0;
    grid.Cells.push_back(
        {"", pl.ShortName.rtrimmed(),
         std::to_string(std::min(static_cast<int>(std::floor(pl.OffenseRating / 10.0 + 0.5)), 10)),
         std::to_string(pl.InsideRating), std::to_string(pl.OutsideRating), std::to_string(pl.DriveRating),
         std::to_string(pl.ThreeRating), coverage(g->CoverInside(plan, r)),
         coverage(g->CoverOutside(plan, r)), coverage(g->CoverThree(plan, r)), yes(g->DoubleInside(plan, r)),
         yes(g->DoubleOutside(plan, r)), yes(g->DoubleThree(plan, r)),
         kUsageWords[Ix(g->DefenseUsage(plan, r))]});
    grid.RowShown.push_back(true);
  }
  return grid;
}

void GridClick(Program& p, const ZQDEFENSE::StrategyGrid& grid, int row, int column) {
  GamePlanRecord* g = PlanRecord(p, p.strategy.PlanTeam);
  const int plan = p.strategy.CurrentPlan;
  if (!g || !KnownPlan(plan) || row < 1 || row > 30 || column < 7 || column > 13) return;
  const int r = grid.RowPlayer[Ix(row)];
  if (r < 1 || r > kRosterPlaces) return;
  auto step = [](std::uint8_t v, int wrapAt, int to) {
    const int next = v + 1;
    return static_cast<std::uint8_t>(next >= wrapAt ? to : next);
  };
  switch (column) {
    case 7:
      g->CoverInside(plan, r) = step(g->CoverInside(plan, r), 7, 1);
      break;
    case 8:
      g->CoverOutside(plan, r) = step(g->CoverOutside(plan, r), 7, 1);
      break;
    case 9:
      g->CoverThree(plan, r) = step(g->CoverThree(plan, r), 7, 1);
      break;
    case 10:
      g->DoubleInside(plan, r) = step(g->DoubleInside(plan, r), 2, 0);
      break;
    case 11:
      g->DoubleOutside(plan, r) = step(g->DoubleOutside(plan, r), 2, 0);
      break;
    case 12:
      g->DoubleThree(plan, r) = step(g->DoubleThree(plan, r), 2, 0);
      break;
    default:
      g->DefenseUsage(plan, r) = step(g->DefenseUsage(plan, r), 4, 0);
      break;
  }
}

void SetDefaultUsage(Program& p, int item) {
  if (item < 0 || item > 3) return;
  p.strategy.DefaultUsage = item;
  GamePlanRecord* g = PlanRecord(p, p.strategy.PlanTeam);
  const int plan = p.strategy.CurrentPlan;
  if (!g || !KnownPlan(plan)) return;
  for (int r = 1; r <= kRosterPlaces; ++r) g->DefenseUsage(plan, r) = static_cast<std::uint8_t>(item);
}

void ClearPlayerDefense(Program& p) {
  GamePlanRecord* g = PlanRecord(p, p.strategy.PlanTeam);
  const int plan = p.strategy.CurrentPlan;
  if (!g || !KnownPlan(plan)) return;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    g->CoverInside(plan, r) = 3;
    g->CoverOutside(plan, r) = 3;
    g->CoverThree(plan, r) = 3;
    g->DoubleInside(plan, r) = 0;
    g->DoubleOutside(plan, r) = 0;
    g->DoubleThree(plan, r) = 0;
    g->DefenseUsage(plan, r) = 3;
  }
}

namespace {

// The field of bar `bar` in the record (the bars' order on the window).
template <class Record>
auto BarField(Record& g, int bar) -> decltype(&g.FastbreakPlay) {
  switch (bar) {
    case 0:
      return &g.FastbreakPlay;
    case 1:
      return &g.DrivePlay;
    case 2:
      return &g.InsidePlay;
    case 3:
      return &g.OutsidePlay;
    case 4:
      return &g.ThreePlay;
    case 5:
      return &g.CoverageOff;
    case 6:
      return &g.CoverageLoose;
    case 7:
      return &g.CoverageTight;
    case 8:
      return &g.CoverageDeny;
    case 9:
      return &g.CoverageFoul;
    case 10:
      return &g.PressTrap;
    case 11:
      return &g.InsideHelp;
    case 12:
      return &g.OutsideHelp;
    case 13:
      return &g.UseZones;
    case 14:
      return &g.DoubleTeams;
    case 15:
      return &g.OffenseCrashBoards;
    case 16:
      return &g.DefenseCrashBoards;
    default:
      return nullptr;
  }
}

}  // namespace

int AdjustmentBar(const Program& p, int bar) {
  const GamePlanRecord* g = PlanRecord(p, p.strategy.PlanTeam);
  const int plan = p.strategy.CurrentPlan;
  if (!g || !KnownPlan(plan)) return 0;
  auto* field = BarField(*g, bar);
  return field ? std::min<int>((*field)[plan], 4) : 0;
}

void SetAdjustmentBar(Program& p, int bar, int value) {
  GamePlanRecord* g = PlanRecord(p, p.strategy.PlanTeam);
  const int plan = p.strategy.CurrentPlan;
  if (!g || !KnownPlan(plan)) return;
  if (auto* field = BarField(*g, bar)) (*field)[plan] = static_cast<std::uint8_t>(std::clamp(value, 0, 4));
}

int OverallPaceRow(const Program& p) {
  const GamePlanRecord* g = PlanRecord(p, p.strategy.PlanTeam);
  return g && g->OverallPace <= 4 ? g->OverallPace : -1;
}

int ComputerMatchupsChecked(const Program& p) {
  const GamePlanRecord* g = PlanRecord(p, p.strategy.PlanTeam);
  return g && g->ComputerMatchups == 1 ? 1 : 0;
}

void ComputerMatchupsClick(Program& p, int checked) {
  if (GamePlanRecord* g = PlanRecord(p, p.strategy.PlanTeam)) g->ComputerMatchups = checked == 1 ? 1 : 0;
}

void Ok(Program& p, int overallPace, int computerMatchups) {
  GamePlanRecord* g = PlanRecord(p, p.strategy.PlanTeam);
  if (!g) return;
  // No row chosen (a stored pace beyond the list's items): the stored pace stays.
  if (overallPace >= 0) g->OverallPace = static_cast<std::uint8_t>(std::min(overallPace, 4));
  g->ComputerMatchups = computerMatchups == 1 ? 1 : 0;
  g->PlanVersion = kGamePlanVersion;
}

}  // namespace ZQGAMEPLAN
