#include "engine/possession/free_throws.h"

#include <algorithm>

#include "engine/possession/step_values.h"
#include "program/codes.h"

namespace ZQPLAYBYPLAY {
namespace {

// Free-throw percentage of an era row.
// Kept (a): a row without attempts (FTA 0) would divide by 0; it gives 0, a league era's target of 0.
double EraFreeThrowPct(const EraYearRecord& row) { return row.FTA == 0 ? 0 : row.FTM / row.FTA; }

}  // namespace

void ShootFreeThrow(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  PlayerRecord& shooter = possession::PlayerOf(p, off, g.BallHandler);
  const StatLine real = shooter.Stats[kRealSet];
  const bool college = possession::IsCollege(shooter);

  std::int32_t base =
      real.FreeThrowsAttempted > 0
          ? numtext::CLng(static_cast<double>(real.FreeThrowsMade) / real.FreeThrowsAttempted * 1000)
          : 300;
  g.PlayResult = PlayResult::FreeThrowMissed;
  if (real.FreeThrowsAttempted < 30) base = std::clamp<std::int32_t>(base, 300, 800);
  if (real.FreeThrowsAttempted < 10) base = std::clamp<std::int32_t>(base, 500, 700);

  const double eraPct = EraFreeThrowPct(possession::EraRow(p, college, s.ShooterSeasonYear));
  const double shooterPct = base / 1000.0;
  double target =
      (possession::At(s.CourtEraFtPct, Side::Visitor) + possession::At(s.CourtEraFtPct, Side::Home)) / 2;
  const int gameEra = rules.GameEra;
  if (gameEra == 1) target = 0.751;
  if (gameEra >= 2 && gameEra <= 7) {
    target = EraFreeThrowPct(possession::EraRow(p, college, possession::GameEraSeason(gameEra)));
  }
  const TeamRecord& offTeam = possession::TeamOf(p, off);
  const TeamRecord& defTeam = possession::TeamOf(p, def);
  if (possession::Code(offTeam.Sex) == 'W') target *= 1.03;
  // Kept (a): an era row without free throws (FTA 0) would divide by 0; its ratio counts as 1.
  std::int32_t chance = numtext::CLng(possession::Ratio(shooterPct, eraPct) * 1000 * target);
  if (rules.AlternateReality == 1) chance += (shooter.FormModifier1 - 10) * 5;
  if (possession::Code(offTeam.Sex) == 'W') chance = numtext::CLng(chance * 0.9);
  if (possession::Code(defTeam.Sex) == 'W') chance = numtext::CLng(chance / 0.9);
  s.FreeThrowChance = chance;

  if (possession::Roll(p, 1000) <= chance) g.PlayResult = PlayResult::FreeThrowMade;
  if (s.ForceFreeThrowMiss) g.PlayResult = PlayResult::FreeThrowMissed;

  std::int16_t streak = shooter.FreeThrowStreak;
  if (g.PlayResult == PlayResult::FreeThrowMade) {
    streak = static_cast<std::int16_t>(streak >= 0 ? std::min(streak + 1, 32767) : 1);
  } else {
    streak = static_cast<std::int16_t>(streak <= 0 ? std::max(streak - 1, -32768) : -1);
  }
  shooter.FreeThrowStreak = streak;
  if (streak > shooter.LongFreeThrowStreak) shooter.LongFreeThrowStreak = streak;
}

}  // namespace ZQPLAYBYPLAY
