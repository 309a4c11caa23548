#include "engine/control/analysis_calls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/flow/game_tools.h"
#include "program/program.h"

namespace ZQGAMECALLS {

using base::Ix;

void SetWhatIfMode(Program& p, int on) { p.session.possession.WhatIfMode = on; }

void TakeSeasonYearsOfBallPlayers(Program& p) {
  const GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  if (s.BallDefender == 0) s.BallDefender = g.OnCourt[def][5];
  s.DefenderSeasonYear = p.teamSlots.Player(def, s.BallDefender).BaseYear;
  s.ShooterSeasonYear = p.teamSlots.Player(off, g.BallHandler).BaseYear;
  if (s.ShooterSeasonYear < 1940) s.ShooterSeasonYear = 2005;
  if (s.DefenderSeasonYear < 1940) s.DefenderSeasonYear = 1940;
}

void SetBallDefender(Program& p, int player) { p.session.possession.BallDefender = player; }

void SettleChances(Program& p) {
  PossessionState& s = p.session.possession;
  if (s.FoulChance < 0) s.FoulChance = 0;
  if (s.TurnoverChance < 0) s.TurnoverChance = 0;
  if (s.ShotChance < 0) s.ShotChance = 0;
  // Each chance times 1000, over the sum, rounded half up (the possession step divides 1000 by the sum
  // first).
  const int sum = std::max(1, s.FoulChance + s.TurnoverChance + s.ShotChance);
  auto rescaled = [sum](std::int16_t chance) {
    return numtext::ToInt16(static_cast<int>(std::floor(chance * 1000.0 / sum + 0.5)));
  };
  s.FoulChance = rescaled(s.FoulChance);
  s.TurnoverChance = rescaled(s.TurnoverChance);
  s.ShotChance = rescaled(s.ShotChance);
}

void EndWhatIf(Program& p, RosterPlace ballHandler, int ballHandlerSlot, OffenseCall call) {
  p.session.game.BallHandler = ballHandler.Number();
  p.session.possession.BallHandlerSlot = ballHandlerSlot;
  p.session.game.OffenseCall = call;
  p.session.possession.WhatIfMode = 0;
}

void SetPlayAnalysisShown(Program& p, bool shown) { p.session.possession.PlayAnalysisShown = shown; }

void ClearAnalysisGame(Program& p) {
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
  FlowState& f = p.session.flow;
  p.session.flags.GameInProgress = false;
  ps.QuickFoul = {};
  ps.StealFoul = {};
  ps.NoFouls = {};
  ps.QuickShot = {};
  ps.LastShot = {};
  f.TimeoutAfterScore = {};
  f.TimeoutAfterOppPossession = {};
  g.Pace = {};
  ZQGAMETOOLS::ClearGameTallies(p);
}

void StartAnalysisPlay(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  s.NeutralCourt = true;
  g.Period = 1;
  g.GameClock = 9999;
  g.Score = {};
  s.PersonalFouls = {};
  s.SideCounter[Side::Visitor] = s.SideCounter[Side::Home] = 30;
  s.ShootingAdjustment = {};
  s.ShooterSafe = {};
  s.TimeoutFocusTime = 0;
  p.session.flags.PlayoffMode = p.league.LeagueRules.PlayoffModule == 1;
  p.session.flags.GameType = GameType::League;
  s.WhatIfMode = 1;
}

void StraightMatchupsForPlay(Program& p, Side side) {
  for (int k = 1; k <= 5; ++k) {
    p.session.game.DefenseMatchups[side][Ix(k)] = k;
    p.session.coach.ActiveMatchups[side][Ix(k)] = k;
  }
}

void SetMatchups(Program& p, Side side, const std::array<int, 5>& order) {
  for (int o = 1; o <= 5; ++o) p.session.game.DefenseMatchups[side][Ix(o)] = order[Ix(o - 1)];
}

void PlayMatchups(Program& p, Side side) {
  for (int o = 1; o <= 5; ++o)
    p.session.coach.ActiveMatchups[side][Ix(o)] = p.session.game.DefenseMatchups[side][Ix(o)];
}

void SetDefenseSide(Program& p, Side side) { p.session.game.DefenseSide = side; }

void SetPlayerCondition(Program& p, Side side, RosterPlace player, double energy, int usageLevel) {
  p.session.game.Energy[side][player.Index()] = energy;
  p.session.possession.StoredUsageLevels[side][player.Index()] = usageLevel;
}

void SetNaturalShotOption(Program& p, Side side, RosterPlace player, int option) {
  p.session.possession.NaturalShotOption[side][player.Index()] = option;
}

void SetSlotOpenStatus(Program& p, int slot, int status) {
  p.session.possession.SlotOpenStatus[Ix(slot)] = status;
}

void ClearSlotOpenStatus(Program& p) { p.session.possession.SlotOpenStatus = {}; }

void SetExpectedPassingTotals(Program& p, const BySide<double>& totals) {
  p.session.possession.ExpectedPassingTotal = totals;
}

}  // namespace ZQGAMECALLS
