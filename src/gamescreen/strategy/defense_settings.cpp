#include "gamescreen/strategy/defense_settings.h"

#include <array>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/strategy_calls.h"
#include "program/program.h"

namespace ZQDEFENSE {

namespace {

using base::Ix;

// The game plan of the team in the side's slot; null when the slot holds no team number the game plans
// cover.
GamePlanRecord* SidePlan(Program& p, Side side) {
  const int team = p.teamSlots.SlotTeam[side];
  if (team < 0 || team >= static_cast<int>(p.teamSlots.GamePlans.size())) return nullptr;
  return &p.teamSlots.GamePlans[Ix(team)];
}

}  // namespace

std::vector<ListItem> TypeItems(const Program& p) {
  std::vector<ListItem> items{{"Man", 0}};
  if (p.league.LeagueRules.ZoneLegal == 1) {
    items.push_back({"2-1-2 Zone", 1});
    items.push_back({"2-3 Zone", 2});
    items.push_back({"3-2 Zone", 3});
  }
  return items;
}

std::vector<ListItem> PaceItems(const Program& p) {
  const GameState& g = p.session.game;
  const RulesRecord& rules = p.league.LeagueRules;
  // An item stores its list position: "Last Shot" is pace 6 after "Quick Shot", else 5.
  std::vector<ListItem> items{{"Very Slow", 0}, {"Slow", 1}, {"Normal", 2}, {"Fast", 3}, {"Very Fast", 4}};
  if (g.Period >= rules.PeriodsPerGame && g.GameClock <= 1200) items.push_back({"Quick Shot", 5});
  if (g.GameClock <= 10 * rules.ShotClockSeconds && g.ShotClock >= g.GameClock)
    items.push_back({"Last Shot", static_cast<int>(items.size())});
  return items;
}

int RowOf(const std::vector<ListItem>& items, int code) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].Code == code) return static_cast<int>(i);
  }
  return -1;
}

std::vector<ListItem> Items(const Program& p, StrategyList list) {
  switch (list) {
    case StrategyList::Type:
      return TypeItems(p);
    case StrategyList::Pace:
      return PaceItems(p);
    case StrategyList::Pressure:
      return {{"None", 0},
              {"Halfcourt Trap", 1},
              {"Halfcourt Pressure", 2},
              {"Fullcourt Trap", 3},
              {"Fullcourt Pressure", 4}};
    case StrategyList::Help:
      return {{"Normal", 0}, {"Inside", 1}, {"Outside", 2}, {"Strong Inside", 3}, {"Strong Outside", 4}};
    case StrategyList::CrashBoardsDefense:
    case StrategyList::CrashBoardsOffense:
      return {{"Normal", 0}, {"Strong", 1}, {"Light", 2}};
    case StrategyList::InsideOffense:
      return {{"0 Players", 0}, {"0-1 Players", 1}, {"1 Player", 2}, {"1-2 Players", 3}, {"2 Players", 4}};
  }
  return {};
}

namespace {

// The setting a list stores into, for one side.
int Setting(const Program& p, Side s, StrategyList list) {
  switch (list) {
    case StrategyList::Type:
      return p.session.game.DefenseType[s];
    case StrategyList::Pressure:
      return p.session.game.DefensePressure[s];
    case StrategyList::Help:
      return p.session.game.DefenseHelp[s];
    case StrategyList::CrashBoardsDefense:
      return p.session.coach.CrashBoardsDefense[s];
    case StrategyList::CrashBoardsOffense:
      return p.session.coach.CrashBoardsOffense[s];
    case StrategyList::Pace:
      return p.session.game.Pace[s];
    case StrategyList::InsideOffense:
      break;
  }
  return p.session.offenseSet.InsideOffense[s];
}

}  // namespace

int StoredCode(const Program& p, TeamSlot slot, StrategyList list) {
  const std::optional<Side> side = slot.GameSide();
  return side ? Setting(p, *side, list) : 0;
}

void StoreChoice(Program& p, TeamSlot slot, StrategyList list, int code) {
  const std::optional<Side> side = slot.GameSide();
  if (!side) return;
  using ZQGAMECALLS::StrategySetting;
  StrategySetting setting = StrategySetting::InsideOffense;
  switch (list) {
    case StrategyList::Type:
      setting = StrategySetting::DefenseType;
      break;
    case StrategyList::Pressure:
      setting = StrategySetting::DefensePressure;
      break;
    case StrategyList::Help:
      setting = StrategySetting::DefenseHelp;
      break;
    case StrategyList::CrashBoardsDefense:
      setting = StrategySetting::CrashBoardsDefense;
      break;
    case StrategyList::CrashBoardsOffense:
      setting = StrategySetting::CrashBoardsOffense;
      break;
    case StrategyList::Pace:
      setting = StrategySetting::Pace;
      break;
    case StrategyList::InsideOffense:
      break;
  }
  ZQGAMECALLS::SetStrategy(p, *side, setting, code);
}

std::vector<std::string> QuickFoulItems(const Program& p, Side side) {
  const Side opposing = Opposite(side);
  const GameState& g = p.session.game;
  double best = 1;
  std::string name;
  for (int k = 1; k <= 5; ++k) {
    const int player = g.OnCourt[opposing][k];
    if (player <= 0) continue;
    const PlayerRecord& r = p.teamSlots.Player(opposing, player);
    const StatLine line = r.Stats[1];
    if (line.FreeThrowsAttempted <= 9) continue;
    const double ratio = static_cast<double>(line.FreeThrowsMade) / line.FreeThrowsAttempted;
    if (ratio < best) {
      best = ratio;
      name = r.LastName.trimmed();
    }
  }
  return {"None", "Any Shooter", "Poor Shooter", name + " " + numtext::Format(best, "#.000")};
}

std::string Caption(const Program& p, Side side) {
  const int team = p.teamSlots.SlotTeam[side];
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return " Strategy";
  return p.league.Teams[Ix(team)].City.rtrimmed() + " Strategy";
}

SpecialChoices CurrentChoices(const Program& p, Side s) {
  const PossessionState& ps = p.session.possession;
  const FlowState& f = p.session.flow;
  const LineupState& l = p.session.lineups;
  SpecialChoices c;
  c.QuickFoul = ps.QuickFoul[s];
  c.StealFoul = ps.StealFoul[s] == 1;
  c.NoFouls = ps.NoFouls[s] == 1;
  c.LastShot = ps.LastShot[s] == 1;
  c.QuickShot = ps.QuickShot[s] == 1;
  c.TimeoutAfterOppPossession = f.TimeoutAfterOppPossession[s] == 1;
  c.TimeoutAfterScore = f.TimeoutAfterScore[s] == 1;
  c.AutoSubTired = l.AutoSubTired[s] == 1;
  c.AutoSubFoulTrouble = l.AutoSubFoulTrouble[s] == 1;
  c.UseRotationGrid = l.UseRotationGrid[s] == 1;
  const int team = p.teamSlots.SlotTeam[s];
  if (team >= 0 && team < static_cast<int>(p.teamSlots.GamePlans.size()))
    c.ComputerMatchups = p.teamSlots.GamePlans[Ix(team)].ComputerMatchups == 1;
  return c;
}

bool Ok(Program& p, Side side, const SpecialChoices& choices) {
  const GameState& g = p.session.game;
  // Each opposing court slot must be guarded by exactly one of the five: every slot named once.
  std::array<bool, 6> guarded{};
  for (int k = 1; k <= 5; ++k) {
    const int d = g.DefenseMatchups[side][k];
    if (d >= 1 && d <= 5) guarded[Ix(d)] = true;
  }
  for (int d = 1; d <= 5; ++d) {
    if (!guarded[Ix(d)]) {
      p.prompts->Message(kUnguardedSlotMessage, kUnguardedSlotMessage);
      return false;
    }
  }
  if (GamePlanRecord* plan = SidePlan(p, side)) plan->ComputerMatchups = choices.ComputerMatchups ? 1 : 0;

  ZQGAMECALLS::SetSubstitutionOptions(p, side, choices.AutoSubTired, choices.AutoSubFoulTrouble,
                                      choices.UseRotationGrid);
  ZQGAMECALLS::LateGameOptions late;
  late.LastShot = choices.LastShot;
  late.QuickShot = choices.QuickShot;
  late.NoFouls = choices.NoFouls;
  late.QuickFoul = choices.QuickFoul;
  late.StealFoul = choices.StealFoul;
  late.TimeoutAfterOppPossession = choices.TimeoutAfterOppPossession;
  late.TimeoutAfterScore = choices.TimeoutAfterScore;
  ZQGAMECALLS::SetLateGameOptions(p, side, late);

  if (g.FastMode != 1) ZQGAMECALLS::KeepDefenseSettings(p);
  return true;
}

}  // namespace ZQDEFENSE
