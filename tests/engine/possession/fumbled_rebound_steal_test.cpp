// A rebounder who loses the ball to a steal: when the booking has already handed the ball to the side
// that was defending, the steal's hand-over runs no fast break.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/possession/run_play.h"
#include "support/fixture_league.h"

namespace {

using FumbledReboundStealTest = fixture_league::FixtureLeagueTest;

// Seeded computer games of the fixture league, every possession step watched as it ends.
TEST_F(FumbledReboundStealTest, NoFastBreakAfterTheBookingHandedTheBallOver) {
  int handedOver = 0, otherSteals = 0, otherBreaks = 0;
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    p.rng.seed(seed);
    p.session.flags.GameType = GameType::Exhibition;
    p.session.game.FastMode = 1;
    p.session.flow.RunPlayStep = [&](Program& q) {
      ZQPLAYBYPLAY::RunPlay(q);
      if (q.session.game.PlayResult != PlayResult::Steal) return;
      const bool fastBreak = q.session.game.Situation == Situation::Fastbreak;
      if (q.session.booking.AfterTurnover == 1) {
        ++handedOver;
        EXPECT_FALSE(fastBreak) << "seed " << seed;
      } else {
        ++otherSteals;
        if (fastBreak) ++otherBreaks;
      }
    };
    fixture_league::PlayWithTheFirstFives(p);
  }
  EXPECT_GE(handedOver, 4);
  EXPECT_GT(otherBreaks, otherSteals / 4);  // other steals still break often
}

}  // namespace
