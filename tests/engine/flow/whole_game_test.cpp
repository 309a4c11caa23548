#include <gtest/gtest.h>

#include "engine/flow/game_tools.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

TEST_F(FixtureLeagueTest, AComputerGameOfRealPossessionStepsRunsToTheFinalBuzzerInOneCall) {
  p.gameFlags.GameType = "E";
  p.game.FastMode = 1;
  ZQGAMETOOLS::SetupGame(p);
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= 5; ++slot)
      p.game.OnCourt[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = slot;
  }
  const auto drawsBefore = p.rng.draws();
  ZQGAMETOOLS::StartGame(p);
  EXPECT_TRUE(p.game.GameOver);
  EXPECT_TRUE(p.game.PostGameDone);
  EXPECT_GE(p.game.Period, 4);
  EXPECT_NE(p.game.Score[1], p.game.Score[2]);
  EXPECT_GT(p.game.Score[1], 50);
  EXPECT_GT(p.game.Score[2], 50);
  EXPECT_GT(p.rng.draws() - drawsBefore, 1000u);
  EXPECT_GT(p.gameLog.EventLogCount, 150);
}

}  // namespace
