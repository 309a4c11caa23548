#include "engine/possession/competing_chances.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/possession/find_result.h"
#include "engine/possession/run_play.h"
#include "engine/possession/step_values.h"
#include "program/codes.h"

namespace ZQPLAYBYPLAY {
namespace {

using possession::At;
using possession::CallIs;
using possession::PlayerOf;
using possession::Roll;

// Raises a season counter by one, held at 32000 before it is raised.
template <class Ref>
void RaiseHeld(Ref&& counter) {
  if (counter.get() > 32000) counter = static_cast<std::int16_t>(32000);
  counter = static_cast<std::int16_t>(counter.get() + 1);
}
void RaiseGame(std::int16_t& counter) {
  if (counter < 32767) ++counter;
}

bool StartsFromDeadBall(Situation s) {
  return IsFreeThrow(s) || IsDeadBall(s) || IsTimeout(s) || IsQuarter(s) || s == Situation::JumpBall1 ||
         s == Situation::JumpBall2;
}

}  // namespace

void RescaleWeights(PossessionState& s) {
  // The sum is taken in a wider type than the weights, so that three large weights keep their shares.
  int sum = s.FoulChance + s.TurnoverChance + s.ShotChance;
  if (sum < 1) sum = 1;
  const double scale = 1000.0 / sum;
  // floor(w x scale + 0.5) as a whole number: with |w| <= 32768 and scale <= 1000 the value lies well
  // inside the 32-bit range, where the truncated value less one below a negative fraction is the floor.
  auto rounded = [scale](std::int16_t w) {
    const double x = w * scale + 0.5;
    const int cut = static_cast<int>(x);
    return numtext::ToInt16(cut > x ? cut - 1 : cut);
  };
  s.FoulChance = rounded(s.FoulChance);
  s.TurnoverChance = rounded(s.TurnoverChance);
  s.ShotChance = rounded(s.ShotChance);
}

bool WeighCompetingChances(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const bool threeLine = rules.ThreePointShot == 1;

  ZQFINDRESULT::CalculateShotChance(p);

  // The coverage the defense plays on the ball handler for this call.
  s.BallCoverage = 3;
  if (CallIs(p, OffenseCall::Outside) || CallIs(p, OffenseCall::Drive))
    s.BallCoverage = At(s.CoverageOutside, off, g.BallHandler);
  if (CallIs(p, OffenseCall::Inside)) s.BallCoverage = At(s.CoverageInside, off, g.BallHandler);
  if (CallIs(p, OffenseCall::Three)) s.BallCoverage = At(s.CoverageThree, off, g.BallHandler);
  const int quickFoul = At(s.QuickFoul, def);
  if (quickFoul == 1) s.BallCoverage = 6;
  const int target = p.session.coach.WorstFreeThrowShooter;  // the poor shooter the quick foul seeks out
  if ((quickFoul == 2 || quickFoul == 3) && g.BallHandler == target) s.BallCoverage = 6;
  {
    const int gamble = Roll(p, 2);
    if (At(s.StealFoul, def) == 1 && gamble == 1) s.BallCoverage = 6;
  }
  ZQFINDRESULT::CalculateTurnoverChance(p);
  ZQFINDRESULT::CalculateFoulChance(p);

  // A forced last-second shot.
  s.LastSecondShot = 0;
  if (CallIs(p, OffenseCall::Three) && s.AfterStoppage != 1 && s.WhatIfMode == 0) {
    const int coin = Roll(p, 2);
    const int late = Roll(p, 10);
    if (coin == 1 && g.GameClock < 10 + late && s.HumanPlayCall == 0) s.LastSecondShot = 1;
  }
  {
    const int coin = Roll(p, 2);
    const int late = Roll(p, 20);
    if (coin == 1 && s.HumanPlayCall == 0 && g.GameClock < 20 + late && s.AfterStoppage != 1) {
      g.OffenseCall = threeLine ? OffenseCall::Three : OffenseCall::Outside;
      s.ShotKind = threeLine ? ShotKinds::Three : ShotKinds::Two;
      s.LastSecondShot = 1;
    }
  }
  if (g.Situation == Situation::OffensiveRebound) s.LastSecondShot = 0;
  if (At(g.Score, off) > At(g.Score, def) && g.Period >= rules.PeriodsPerGame) s.LastSecondShot = 0;
  if (s.LastSecondShot == 1) {
    s.FoulChance = 0;
    s.TurnoverChance = 0;
    s.ShotChance = 1000;
  }
  if (!threeLine && CallIs(p, OffenseCall::Three)) {
    g.OffenseCall = OffenseCall::Outside;
    s.ShotKind = ShotKinds::Two;
  }

  // A size mismatch against a man-to-man defender.
  s.HeightMismatch = 0;
  if (At(g.DefenseType, def) == 0 && s.BallDefender > 0) {
    const int handler = At(s.PlayerHeights, off, g.BallHandler);
    const int defender = At(s.PlayerHeights, def, s.BallDefender);
    if (CallIs(p, OffenseCall::Inside) && handler >= defender + 3)
      s.HeightMismatch = numtext::ToInt16(std::abs(handler - defender));
    if (CallIs(p, OffenseCall::Drive) && defender >= handler + 3)
      s.HeightMismatch = numtext::ToInt16(std::abs(handler - defender));
  }
  if (s.HeightMismatch >= 1) {
    const int m = s.HeightMismatch;
    s.ShotChance = numtext::ToInt16((1 + 0.04 * m) * s.ShotChance);
    s.FoulChance = numtext::ToInt16((1 + 0.03 * m) * s.FoulChance);
    s.TurnoverChance = numtext::ToInt16((1 - 0.05 * m) * s.TurnoverChance);
  }

  if (g.GameClock < 70 && s.WhatIfMode == 0) s.FoulChance = 0;
  if (s.FoulChance < 0) s.FoulChance = 0;
  if (s.TurnoverChance < 0) s.TurnoverChance = 0;
  if (s.ShotChance < 0) s.ShotChance = 0;

  RescaleWeights(s);
  // The play's entry names the call and the ball handler as the weighing leaves them: the ball may have
  // moved to a teammate, or the last seconds forced a three.
  WritePlayEvent(p);

  return s.WhatIfMode != 1;
}

void CountStrategyUsage(Program& p) {
  const GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  static constexpr OffenseCall kCalls[6] = {OffenseCall::None,  OffenseCall::Inside,    OffenseCall::Outside,
                                            OffenseCall::Three, OffenseCall::Fastbreak, OffenseCall::Drive};
  int call = 0;
  for (int c = 1; c <= 5; ++c) {
    if (g.OffenseCall == kCalls[c]) call = c;
  }
  const bool holdBall = CallIs(p, OffenseCall::HoldBall);
  if (call == 0 && !holdBall) return;

  TeamRecord& offTeam = p.league.Teams.at(static_cast<std::size_t>(possession::TeamNumberOf(p, off)));
  TeamRecord& defTeam = p.league.Teams.at(static_cast<std::size_t>(possession::TeamNumberOf(p, def)));
  if (call != 0) {
    for (int c = 1; c <= 5; ++c) {
      if (offTeam.OffensePlayCounts[c].get() > 32000)
        offTeam.OffensePlayCounts[c] = static_cast<std::int16_t>(32000);
    }
    offTeam.OffensePlayCounts[call] = static_cast<std::int16_t>(offTeam.OffensePlayCounts[call].get() + 1);
    RaiseGame(At(At(s.PlayCallCounts, off), call));
  }

  // The defense's settings; a value outside its table is not counted.
  const int pressure = At(g.DefensePressure, def), help = At(g.DefenseHelp, def),
            type = At(g.DefenseType, def);
  if (pressure >= 0 && pressure <= 4) {
    RaiseHeld(defTeam.DefensePressureCounts[pressure]);
    RaiseGame(At(At(s.PressureCounts, def), pressure));
  }
  if (help >= 0 && help <= 4) {
    // The help counter starts over rather than stopping.
    if (defTeam.DefenseHelpCounts[help].get() > 32000)
      defTeam.DefenseHelpCounts[help] = static_cast<std::int16_t>(0);
    defTeam.DefenseHelpCounts[help] = static_cast<std::int16_t>(defTeam.DefenseHelpCounts[help].get() + 1);
    RaiseGame(At(At(s.HelpCounts, def), help));
  }
  if (type >= 0 && type <= 4) {
    RaiseHeld(defTeam.DefenseTypeCounts[type]);
    RaiseGame(At(At(s.DefenseTypeCounts, def), type));
  }

  if (CallIs(p, OffenseCall::Fastbreak)) return;
  for (int slot = 1; slot <= 5; ++slot) {
    const int player = possession::OnCourtPlace(p, off, slot);
    int& inside = At(s.CoverageInside, off, player);
    int& outside = At(s.CoverageOutside, off, player);
    int& three = At(s.CoverageThree, off, player);
    if (inside == 0) inside = 3;
    if (outside == 0) outside = 3;
    if (three == 0) three = 3;
    const PlayerRecord& r = PlayerOf(p, off, player);
    const int option = At(g.ShotOption, off, player);
    int coverage = 0, rating = 0;
    if (option == 1) coverage = inside, rating = r.InsideRating;
    if (option == 2) coverage = outside, rating = r.OutsideRating;
    if (option == 3) coverage = three, rating = r.ThreeRating;
    if (option < 1 || option > 3 || coverage < 1 || coverage > 6 || rating > 10) continue;
    RaiseHeld(defTeam.CoverageCounts(option, rating, coverage));
    RaiseGame(At(At(At(At(s.CoverageCounts, def), option), rating), coverage));
  }
}

DrawOutcome DrawCompetingResult(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const int periods = rules.PeriodsPerGame;
  const int quickFoul = At(s.QuickFoul, def), stealFoul = At(s.StealFoul, def);
  const int margin = std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home));
  auto foul = [&](double f) { s.FoulChance = numtext::ToInt16(f * s.FoulChance); };

  // Fouls when the defense does not want to foul: fewer late, fewer in a lopsided game.
  if (quickFoul == 0) {
    if (g.GameClock < 150) foul(0.2);
    if (g.GameClock < 50) foul(0.1);
    const int close = Roll(p, 10);
    const int wide = Roll(p, 10);
    if ((g.Period == periods && g.GameClock < 1200 && margin >= 10 + close) || margin >= 20 + wide) foul(0.3);
    foul(s.EraFoulFactor);
  }
  // Fouls on command.
  if (quickFoul >= 1 &&
      (At(g.Controllers, def) == Controller::Computer || p.settings.QXsetup.ComputerCoachBothDefenses == 1) &&
      s.FoulChance < 1000) {
    s.FoulChance = 999;
    const int late = Roll(p, 10);
    if (g.Period >= periods && g.GameClock > 5 + late) s.FoulChance = 1000;
  }
  s.TurnoverChance = numtext::ToInt16(s.EraTurnoverFactor * s.TurnoverChance);
  if (CallIs(p, OffenseCall::Burn)) {
    s.ShotChance = 0;
    s.TurnoverChance = numtext::ToInt16(0.1 * s.TurnoverChance);
  }
  // From here the turnover chance is the upper bound of the turnover band.
  s.TurnoverChance = numtext::ToInt16(static_cast<double>(s.TurnoverChance) + s.FoulChance);

  // The fouling decision.
  bool fouling = false;
  {
    const int roll = Roll(p, 10);
    if (stealFoul == 1 && roll <= 7) fouling = true;
  }
  if (quickFoul == 1) fouling = true;
  if (quickFoul == 2 && Roll(p, 100) <= 95) fouling = true;
  if (quickFoul == 3 && Roll(p, 100) <= 90) {
    if (g.Period < periods || g.GameClock > 1200) fouling = true;
    if (g.BallHandler == p.session.coach.WorstFreeThrowShooter) fouling = true;
  }
  if (fouling) {
    s.FoulChance = 999;
    const int late = Roll(p, 5);
    if (g.Period >= periods && g.GameClock > 5 + late) s.FoulChance = 1000;
    const int gamble = Roll(p, 50);
    const int stealGamble = Roll(p, 25);
    if (gamble == 1 || (stealFoul == 1 && stealGamble == 1)) {
      s.FoulChance = 0;
      s.TurnoverChance = 1000;
    }
  }
  const int available = At(s.AvailablePlayers, def);
  if (available <= 3) foul(0.01);
  if (available == 1) s.FoulChance = 0;
  if (g.GameClock <= Roll(p, 3)) s.FoulChance = 0;

  // The draw.
  s.ShotBlocked = false;
  g.PlayResult = PlayResult::None;
  double doubleFoul = 2;
  if (g.GameClock < 300) doubleFoul = 0;
  if (quickFoul != 0) doubleFoul = 0;
  if (margin >= 15 + Roll(p, 10)) doubleFoul *= 0.2;
  s.DoubleFoulPlayers.fill(0);
  double delay = 2;
  if (g.GameClock < 300) delay = 0;
  if (g.Situation == Situation::Fastbreak || CallIs(p, OffenseCall::Fastbreak)) delay = 0;
  if (g.ShotClock < 200) delay = 0;
  if (!StartsFromDeadBall(g.Situation)) delay = 0;

  const int roll = Roll(p, 1000);
  if (roll <= delay) {
    g.PlayResult = PlayResult::Delay;
    return DrawOutcome::Delay;
  }
  if (roll <= delay + doubleFoul) {
    g.PlayResult = PlayResult::DoubleFoul;
    return DrawOutcome::DoubleFoul;
  }
  if (roll <= s.FoulChance) return DrawOutcome::Foul;
  if (roll <= s.TurnoverChance) return DrawOutcome::Turnover;
  s.ShooterSeasonYear = PlayerOf(p, off, g.BallHandler).BaseYear;
  return DrawOutcome::Shot;
}

}  // namespace ZQPLAYBYPLAY
