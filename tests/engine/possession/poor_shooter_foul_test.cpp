// A defense trailing late with a poor free-throw shooter on the other five: the main loop finds him,
// the late-game fouling chooses to seek him out, and the possession step sends him to the line.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/possession/run_play.h"
#include "support/fixture_league.h"

namespace {

class PoorShooterFoulTest : public fixture_league::FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;

  // The last half minute of a two-point game, the visitors ahead and on offense, the home side in the
  // penalty; the visitors' player in court slot `poorSlot` shoots 40% from the line, the others 90%.
  void Prepare(int poorSlot, std::uint32_t seed) {
    p.session.flags.GameType = GameType::Exhibition;
    g.FastMode = 1;
    ZQGAMETOOLS::SetupGame(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][static_cast<std::size_t>(slot)] = slot;
    }
    for (int slot = 1; slot <= 5; ++slot) {
      PlayerRecord& r = p.teamSlots.Player(Side::Visitor, slot);
      StatLine real = r.Stats[kRealSet];
      real.FreeThrowsAttempted = 200;
      real.FreeThrowsMade = slot == poorSlot ? 80 : 180;
      r.Stats[kRealSet] = real;
    }
    g.Period = p.league.LeagueRules.PeriodsPerGame;
    g.GameClock = 250;
    g.ShotClock = 240;
    g.Score[Side::Visitor] = 80;
    g.Score[Side::Home] = 78;
    p.session.possession.PersonalFouls[Side::Home][0] = 10;
    g.Situation = Situation::Offense;
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    p.session.flow.GameUnderway = true;
    p.rng.seed(seed);
  }
};

// The trailing computer defense chooses to seek out the poor shooter (quick foul 3), and whoever has the
// ball, the player it fouls and sends to the line is the poor shooter.
TEST_F(PoorShooterFoulTest, TheTrailingDefenseSendsThePoorShooterToTheLine) {
  for (const int poorSlot : {1, 3, 5}) {
    int toTheLine = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      Prepare(poorSlot, seed);
      int quickFoul = -1;
      p.session.flow.RunPlayStep = [&](Program& q) {
        ZQPLAYBYPLAY::RunPlay(q);
        quickFoul = q.session.possession.QuickFoul[Side::Home];
        q.session.flow.AutoPlayExit = 1;
      };
      ZQSETPLAYBOX::RunGameLoop(p);
      EXPECT_EQ(quickFoul, 3) << "poor shooter in slot " << poorSlot << ", seed " << seed;
      if (g.Situation == Situation::FreeThrowShoot || g.Situation == Situation::FreeThrowWait) {
        ++toTheLine;
        EXPECT_EQ(g.BallHandler, poorSlot) << "seed " << seed;
        EXPECT_EQ(p.session.possession.BallHandlerSlot, poorSlot) << "seed " << seed;
      }
    }
    EXPECT_GE(toTheLine, 8) << "poor shooter in slot " << poorSlot;
  }
}

}  // namespace
