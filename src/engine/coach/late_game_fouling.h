// Late-game fouling of a computer-coached side: whether it fouls to stop the clock, and whom. Written
// out in the late-game settings that every pass of the game loop makes, and behind
// ZQCOACH::SetLateGameFouling for its other callers.
#pragma once

#include <cstdlib>

#include "base/numtext.h"
#include "program/coach_draws.h"
#include "storage/random_number.h"

namespace coach {

// QuickFoul of side `s`, for its margin M (own score minus the opponent's, the coach's ScoreMargin
// as the caller has set it) and whether the last period is on.
[[gnu::always_inline]] inline void LateGameFouling(Program& p, Side s, int M, bool lastPeriod) {
  GameState& g = p.session.game;
  const RulesRecord& rules = p.league.LeagueRules;
  int& qf = p.session.possession.QuickFoul[s];
  qf = 0;
  const int W = p.session.coach.WorstFreeThrowShooter;
  const StatLine& real = coach::Player(p, g.OffenseSide, W).Stats[kRealSet];
  const int fta = real.FreeThrowsAttempted, ftm = real.FreeThrowsMade;
  const auto [fta100, margin5] = ZQLOAD::RandomWholes(p, {100, 5});
  const int ftaBound = 5 + fta100;
  const int marginBound = 9 + margin5;
  if (W > 0 && fta >= ftaBound && std::abs(M) < marginBound) {
    const double u = Fraction(p);
    if (0.551 + 0.101 * u > static_cast<double>(ftm) / fta) {
      const auto [lo100, hi180] = ZQLOAD::RandomWholes(p, {100, 180});
      const int lo = 100 + lo100, hi = 300 + hi180;
      if (lastPeriod && M <= -1 && g.GameClock > lo && g.GameClock < hi) qf = 3;
    }
  }
  if (!lastPeriod) {
    // Before the last period no step sets a choice (the poor shooter is sought only in the last one):
    // the choice stays 0, and only the draws of the clock and of the switch to the poor shooter are
    // left to make, in their order; their numbers are not read.
    ZQLOAD::SkipRandomWholes(p, {10, 2, 7, 100});
    return;
  }
  const double T = g.GameClock / 10.0 + Roll(p, 10);
  const int shotClock = rules.ShotClockSeconds;
  if (lastPeriod && M >= -12 && M <= -1 && g.GameClock <= 1800) {
    const int N =
        static_cast<int>(numtext::Int(std::abs(M) / static_cast<double>(rules.ThreePointShot + 2) + 0.5));
    double E = 0;
    if (qf == 0) {
      if (shotClock == 0) E = 30 + 5 * std::abs(M);  // the two scores apart
      if (N <= 5) {
        const int B = N <= 1 ? 30 : 10 + 20 * N;
        if (T < E + B + Roll(p, 20)) qf = 1;
      }
      if (N >= 2 && N <= 3 && T <= 1.5 * shotClock + 1.5 * E) qf = 1;
    }
    if (qf != 1 && shotClock > 0 && T <= shotClock) qf = 1;
    if (qf != 1 && shotClock == 0 && T <= E + 19.2) qf = 1;
  }
  if (M <= -10 && T < 60) qf = 0;
  if (M <= -9 && T < 40) qf = 0;
  if (M <= -7 && T < 20) qf = 0;
  if (M <= -6 && T < 5) qf = 0;
  {
    const auto [a, b, c] = ZQLOAD::RandomWholes(p, {2, 7, 100});
    if (qf == 1 && (a == 1 || M < -b || g.GameClock < 100 + c)) qf = 2;
  }
  const int m = std::abs(M);
  if (m >= 12) qf = 0;
  if (m >= 10 && g.GameClock < 200) qf = 0;
  if (m >= 8 && g.GameClock < 100) qf = 0;
  if (m >= 7 && g.GameClock < 35) qf = 0;
  if (m >= 4 && g.GameClock < 15) qf = 0;
}

}  // namespace coach
