#include "engine/possession/non_shot.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/coach/find_fouler.h"
#include "engine/possession/step_values.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "program/side.h"
#include "storage/random_number.h"

namespace ZQPLAYBYPLAY {
namespace {

using possession::At;
using possession::CallIs;
using possession::OnCourtPlace;
using possession::PlayerOf;
using possession::Roll;

// The court slot of the ball handler among the offense's five; his slot of the step when he is not on
// court.
int HandlerCourtSlot(const Program& p) {
  for (int j = 1; j <= 5; ++j) {
    if (OnCourtPlace(p, p.session.game.OffenseSide, j) == p.session.game.BallHandler) return j;
  }
  const int slot = p.session.possession.BallHandlerSlot;
  return slot >= 1 && slot <= 5 ? slot : 1;
}

// The penalty of the team-foul count n: the highest limit reached decides; none leaves the code.
std::optional<PlayResult> PenaltyCode(const RulesRecord& rules, int n) {
  for (int k = 3; k >= 1; --k) {
    if (n >= rules.TeamFoulLimits[k]) {
      switch (rules.FoulPenalty[k]) {
        case 1:
          return PlayResult::Foul1;
        case 2:
          return PlayResult::Foul1And1;
        case 3:
          return PlayResult::Foul2;
        default:
          return std::nullopt;
      }
    }
  }
  return rules.OneShotPrePenalty == 1 ? std::optional(PlayResult::Foul1) : std::nullopt;
}

// The ball handler's name for the narration: his last name, the surname its field cuts completed.
void NameBallHandler(Program& p) {
  std::string& name = p.session.narration.BallHandlerName;
  possession::AssignLastNameR(name, p, p.session.game.OffenseSide, p.session.game.BallHandler);
  coach::CompleteSurname(p, name);
}

bool AwayCall(const Program& p) {
  return possession::IsHalfCourtShotCall(p) || CallIs(p, OffenseCall::HoldBall);
}

}  // namespace

bool CheckBeforeDraw(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const int shotClockLength = rules.ShotClockSeconds;
  const int periods = rules.PeriodsPerGame;
  PlayResult& result = g.PlayResult;

  if (s.BadPassTurnover == 1) {
    s.BadPassTurnover = 0;
    result = PlayResult::Turnover;
    return true;
  }
  if (CallIs(p, OffenseCall::Drive) && g.GameClock > 50 && !(shotClockLength > 0 && g.ShotClock <= 50)) {
    if (Roll(p, 10) == 1) {
      result = PlayResult::Pass;
      return true;
    }
  }

  if (shotClockLength > 0 && g.GameClock > 10 * shotClockLength) {
    bool violation = false;
    // The ten draws of the first five tests, in their order: nothing between them draws.
    const auto clockDraws = ZQLOAD::RandomWholes(p, {100, 40, 40, 100, 50, 40, 10, 10, 10, 100});
    {
      const int r = clockDraws[0], a = clockDraws[1], b = clockDraws[2];
      if (r == 1 && g.ShotClock < a + b) violation = true;
    }
    if (g.ShotClock <= 0) violation = true;
    {
      const int r = clockDraws[3], a = clockDraws[4];
      if (s.UsePlayNow == 1 && r == 1 && g.ShotClock < a + 50) violation = true;
    }
    {
      const int a = clockDraws[5], r = clockDraws[6];
      if (g.ShotClock < a && r == 1) violation = true;
    }
    {
      const int a = clockDraws[7], r = clockDraws[8];
      if (g.ShotClock < a + 5 && r < 10) violation = true;
    }
    {
      const int r = clockDraws[9];
      if (At(s.LastShot, off) == 1 && g.GameClock < 1200 && r == 1) violation = true;
    }
    {
      const int open = At(s.SlotOpenStatus, HandlerCourtSlot(p)) + 1;
      const int a = Roll(p, std::max(open, 1)), b = Roll(p, 75);
      if (a == 1 && b == 1) violation = true;
    }
    if (CallIs(p, OffenseCall::Fastbreak) || CallIs(p, OffenseCall::OffensiveRebound)) violation = false;
    const int gate = Roll(p, 3);
    if (gate == 1 || g.Period >= periods) {
      const int d = At(g.Score, off) - At(g.Score, def);
      if (d > Roll(p, 10) + 7) {
        const int a = Roll(p, 100), b = Roll(p, 75), c = Roll(p, 2);
        if (g.ShotClock < a + b && c == 1) violation = true;
      }
      if (d < -7 - Roll(p, 10)) {
        if (Roll(p, 10) <= 9) violation = false;
      }
    }
    if (violation) {
      result = PlayResult::ShotClock;
      g.PlayTimeUsed = g.ShotClock;
      if (g.ShotClock >= g.GameClock) result = PlayResult::NoShot;
      return true;
    }
  }

  // No shot before the period ends.
  bool noShot = false;
  // The eight draws of the first four tests, in their order: nothing between them draws.
  const auto ends = ZQLOAD::RandomWholes(p, {10, 10, 3, 3, 10, 15, 15, 2});
  {
    const int a = ends[0], b = ends[1], c = ends[2], d = ends[3];
    if ((g.GameClock < 10 + a && b == 1) || (c == 1 && g.GameClock < d)) noShot = true;
  }
  {
    const int a = ends[4], b = ends[5];
    if (a <= 9 && g.GameClock < b && g.Period < periods) noShot = true;
  }
  {
    const int a = ends[6];
    if (CallIs(p, OffenseCall::Fastbreak) && g.GameClock < 10 + a) noShot = true;
  }
  if (!CallIs(p, OffenseCall::OffensiveRebound) && g.GameClock <= 5) noShot = true;
  if (g.GameClock <= ends[7] + 2) noShot = true;
  if (!CallIs(p, OffenseCall::Fastbreak) && !CallIs(p, OffenseCall::OffensiveRebound) && g.GameClock < 50) {
    const int a = Roll(p, 20);
    const int defenseEnd = At(s.PossessionEndClock, def);
    if (defenseEnd < At(s.PossessionEndClock, off) && defenseEnd < a + 10) noShot = true;
  }
  if (noShot) result = PlayResult::NoShot;
  {
    const int a = Roll(p, 30);
    if (At(s.LastShot, off) == 1 && (result == PlayResult::ShotClock || result == PlayResult::NoShot) &&
        g.GameClock > a + 10) {
      result = PlayResult::None;
    }
  }
  if (result == PlayResult::NoShot) return true;

  {
    const int a = Roll(p, 50);
    if (a == 1 && g.Situation == Situation::Offense) {
      result = PlayResult::OutOfBounds;
      return true;
    }
  }
  {
    const int a = Roll(p, 100);
    const int margin = std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home));
    bool forced = a == 1 && At(g.TimeoutsLeft, off) > 0 &&
                  (CallIs(p, OffenseCall::Inside) || CallIs(p, OffenseCall::Outside) ||
                   CallIs(p, OffenseCall::Three)) &&
                  At(s.QuickFoul, def) == 0 && At(s.NoFouls, def) == 0 && At(s.StealFoul, def) == 0 &&
                  At(s.LastShot, off) == 0 && margin < 13;
    if (g.Period >= periods && g.GameClock <= 1799 && margin > 8) forced = false;
    if (forced) {
      result = PlayResult::ForcedTimeout;
      return true;
    }
  }
  if (g.GameClock < rules.MinutesPerPeriod * 600) {
    double odds = 250;
    const char type = possession::Code(possession::TeamOf(p, off).TeamType);
    if (type == 'C' || type == 'O') odds *= 0.35;
    const int a = Roll(p, 10);
    if (At(s.CourtDefenseTotal, def) >= 24 + a) odds *= 0.7;
    const int b = Roll(p, 10);
    if (At(s.CourtRatingTotal, off) <= 24 - b) odds *= 0.7;
    if (g.FastMode != 1) p.session.narration.JumpBallCircle = static_cast<std::int16_t>(SideNumber(off));
    if (Roll(p, numtext::CLng(odds)) == 1) {
      result = PlayResult::JumpBall;
      return true;
    }
  }
  return false;
}

void PickDoubleFoulPlayers(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  int slot = 0;
  // Until an offensive player other than the ball handler is found; a court without one (never in a
  // game) leaves the offense's entry empty after a bounded search.
  for (int tries = 0; tries < 1000; ++tries) {
    int j = Roll(p, 5);
    if (Roll(p, 2) == 1) j = 2 + Roll(p, 3);
    if (Roll(p, 3) == 1) j = 3 + Roll(p, 2);
    const int player = OnCourtPlace(p, off, j);
    if (player > 0 && player != g.BallHandler) {
      At(s.DoubleFoulPlayers, off) = player;
      slot = j;
      break;
    }
  }
  if (slot == 0) return;
  int j = slot;
  {
    const int r = Roll(p, 4);
    if (r == 1 && j > 1) j = 1 + Roll(p, 4);
  }
  if (Roll(p, 3) == 1) j = 3 + Roll(p, 2);
  At(s.DoubleFoulPlayers, def) = OnCourtPlace(p, def, j);
}

void DrawnFoul(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  PlayResult& result = g.PlayResult;
  const int target = p.session.coach.WorstFreeThrowShooter;  // the poor shooter a quick foul of 3 seeks out

  g.TechnicalFreeThrow = 0;
  {
    const PlayerRecord& h = PlayerOf(p, off, g.BallHandler);
    const bool inactive = At(p.teamSlots.PlayerInactive, off, g.BallHandler) == 1;
    if (s.BallHandlerSlot == 0 || g.BallHandler == 0 || h.TeamNumber != possession::TeamNumberOf(p, off) ||
        inactive) {
      s.BallHandlerSlot = Roll(p, 5);
      g.BallHandler = OnCourtPlace(p, off, s.BallHandlerSlot);
      NameBallHandler(p);
    }
  }
  result = PlayResult::MissedFouled;
  if (s.ShotKind == ShotKinds::Three) {
    result = PlayResult::Foul0;
    if (Roll(p, 3) == 1) result = PlayResult::Missed3Fouled;
  }
  // Shooting-foul odds per 1000.
  const PlayerRecord& h = PlayerOf(p, off, g.BallHandler);
  double odds = 720;
  if (h.BaseYear <= 1966) odds += 250;
  const char type = possession::Code(possession::TeamOf(p, off).TeamType);
  if (type == 'C' || type == 'O') odds *= 0.75;
  const StatLine real = h.Stats[kRealSet];
  const StatLine replay = h.Stats[kReplaySet];
  const double f1 = real.FreeThrowsAttempted / (real.FieldGoalsAttempted + 1.0);
  const double f2 = replay.FreeThrowsAttempted / (replay.FieldGoalsAttempted + 1.0);
  if (f2 > 0 && f1 > 0 && real.FieldGoalsAttempted >= 11 && replay.FieldGoalsAttempted >= 11) {
    const double q = f2 / f1;
    if (q >= 1 + 0.1 * ZQLOAD::RandomFraction(p)) {
      odds -= 100;
    } else if (q <= 1 - 0.1 * ZQLOAD::RandomFraction(p)) {
      odds += 100;
    }
  }
  odds = std::clamp(odds, 350.0, 950.0);
  if (Roll(p, 1000) > odds) result = PlayResult::Foul0;
  {
    const int r = Roll(p, 100);
    if (s.BallCoverage == 6 && r <= 99) result = PlayResult::Foul0;
  }
  if (At(s.QuickFoul, def) >= 1) result = Roll(p, 1000) <= 999 ? PlayResult::Foul0 : PlayResult::HoldBall;

  if (result == PlayResult::Foul0) {
    int away = 0;
    if (AwayCall(p)) {
      const int a = Roll(p, 15), b = Roll(p, 4), c = Roll(p, 18);
      if ((a == 1 && s.BallHandlerSlot > b) || c == 1) away = 1;
      if (s.BallCoverage == 6 || At(s.QuickFoul, def) > 0 || At(s.StealFoul, def) > 0) away = 0;
      if (away == 1) g.ShotAssisted = false;
    }
    if (At(s.QuickFoul, def) == 3 && g.BallHandler != target) away = 1;
    g.FoulAwayFromBall = away;
    if (rules.OneShotPrePenalty == 1) result = PlayResult::Foul1;
    int n = At(s.PersonalFouls, def, 0) + 1;
    if (g.Period > rules.PeriodsPerGame) n += 2;
    if (const std::optional<PlayResult> code = PenaltyCode(rules, n)) result = *code;

    s.BackcourtFoul = 0;
    const double r = ZQLOAD::RandomFraction(p);
    const int a = Roll(p, 10), b = Roll(p, 2);
    const bool press =
        At(s.QuickFoul, def) > 0 && b == 1 && g.ShotClock > (0.7 + 0.3 * r) * rules.ShotClockSeconds * 10;
    if ((a == 1 || press) && !CallIs(p, OffenseCall::Fastbreak) &&
        !CallIs(p, OffenseCall::OffensiveRebound) && !CallIs(p, OffenseCall::Drive) &&
        !IsJumpBall(g.Situation) && At(s.QuickFoul, def) != 3) {
      s.BackcourtFoul = 1;
      s.BallHandlerSlot = 1;
      if (possession::TeamOf(p, off).SeasonYear <= 1975 + Roll(p, 30)) s.BallHandlerSlot = Roll(p, 2);
      if (Roll(p, 5) == 1) s.BallHandlerSlot = Roll(p, 3);
      if (Roll(p, 50) == 1) s.BallHandlerSlot = Roll(p, 5);
      g.BallHandler = OnCourtPlace(p, off, s.BallHandlerSlot);
      NameBallHandler(p);
    }
    if (rules.BackcourtTwoShots == 1 && s.BackcourtFoul == 1) {
      result = PlayResult::Foul2;
      bool limit = false;
      for (int k = 1; k <= 3; ++k) {
        if (n >= rules.TeamFoulLimits[k]) limit = true;
      }
      if (limit && rules.BackcourtThreeToMakeTwo == 1) result = PlayResult::Foul3For2;
    }
  }
  g.FoulerSide = def;
  ZQFINDTOOLS::FindFouler(p, def);
  if (At(s.QuickFoul, def) == 3 && g.FoulAwayFromBall == 1) {
    g.BallHandler = target;
    for (int j = 1; j <= 5; ++j) {
      if (OnCourtPlace(p, off, j) == target) s.BallHandlerSlot = j;
    }
  }
}

void Turnover(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  PlayResult& result = g.PlayResult;
  result = PlayResult::Turnover;

  // Steal odds per 100 from the era of a defender on court, and his own steals.
  const PlayerRecord& d = PlayerOf(p, def, OnCourtPlace(p, def, Roll(p, 5)));
  int year = d.BaseYear;
  if (year < 1946) year = 1946;
  if (year > 2050) year = 2013;
  const bool college = possession::IsCollege(d);
  const EraYearRecord& row = possession::EraRow(p, college, year);
  int odds = numtext::CLng(100 * possession::Ratio(row.Stl, row.TO));
  const double a = row.Stl / 5.0;
  const StatLine real = d.Stats[kRealSet];
  if (real.Minutes >= 50 && real.Steals >= 10 && a > 0) {
    odds = numtext::CLng(static_cast<double>(real.Steals) / real.Minutes * (college ? 40 : 48) * odds / a);
  }
  odds = numtext::CLng(odds * 1.25);
  if (At(s.StealFoul, def) == 1) odds = numtext::CLng(odds * 1.5);
  odds = numtext::CLng(odds * s.EraStealFactor);
  odds = numtext::CLng(odds * (CallIs(p, OffenseCall::Fastbreak) ? 0.2 : 1.15));
  if (Roll(p, 100) <= odds) result = PlayResult::Steal;
  if (At(s.QuickFoul, def) > 0) result = PlayResult::Steal;
  if (CallIs(p, OffenseCall::Fastbreak) && s.FastbreakDefenders == 0) result = PlayResult::Turnover;

  // An offensive foul by the ball handler.
  const StatLine own = PlayerOf(p, off, g.BallHandler).Stats[kRealSet];
  int foulOdds = 20;
  const double rate = own.PersonalFouls / (own.Minutes + 1.0) * 48;
  if (rate < 1 + Roll(p, 3)) foulOdds = 3;
  if (At(s.AvailablePlayers, off) <= 3) foulOdds = 0;
  if (Roll(p, 100) <= foulOdds && !CallIs(p, OffenseCall::HoldBall)) {
    result = PlayResult::OffensiveFoul;
    g.FoulerSide = off;
    g.Fouler = g.BallHandler;
  }
  // The roll of this test is drawn on every turnover, an offensive foul or not.
  const int keep = Roll(p, 5);
  if (result == PlayResult::OffensiveFoul && keep < 5) {
    if (AwayCall(p)) {
      const int r1 = Roll(p, 5), r2 = Roll(p, 4), r3 = Roll(p, 10);
      int away = (r1 == 1 && s.BallHandlerSlot > r2) || r3 == 1 ? 1 : 0;
      if (At(s.QuickFoul, Side::Visitor) > 0 || At(s.QuickFoul, Side::Home) > 0 || At(s.StealFoul, def) == 1)
        away = 0;
      g.FoulAwayFromBall = away;
    }
    if (CallIs(p, OffenseCall::Outside) || CallIs(p, OffenseCall::Three)) g.OffenseCall = OffenseCall::Drive;
  }
}

}  // namespace ZQPLAYBYPLAY
