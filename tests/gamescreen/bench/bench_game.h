// A user-coached exhibition game of the fixture league, started through the game preparation and the
// main loop, which stops at the visitors' first call.
#pragma once

#include <cstddef>

#include "base/index.h"
#include "engine/flow/game_tools.h"
#include "engine/lineups/lineups.h"
#include "support/fixture_league.h"
#include "support/recording_presentation.h"

namespace bench_test {

using base::Ix;

class BenchGameTest : public fixture_league::FixtureLeagueTest {
 protected:
  BenchGameTest() {
    p.rng.seed(4242);
    // The position labels the settings load gives every league.
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.settings.PositionNames = {"",      "Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                "Center"};
    presentation = &testsupport::Record(p);
    p.session.flags.GameType = GameType::Exhibition;
    g.Controllers = {Controller::Human, Controller::Computer};
    ZQGAMETOOLS::SetupGame(p);
    ZQGAMETOOLS::StartGame(p);
    presentation->calls.clear();
  }
  int& court(Side side, int slot) { return g.OnCourt[side][Ix(slot)]; }
  double& energy(Side side, int place) { return g.Energy[side][Ix(place)]; }
  void setFouls(Side side, int place, int fouls) {
    StatLine line = player(side, place).Stats[kGameSet];
    line.PersonalFouls = static_cast<std::int16_t>(fouls);
    player(side, place).Stats[kGameSet] = line;
  }
  // A dead ball in the first period with the side's call pending.
  void deadBall(Side side, int clock = 5000) {
    g.Situation = side == g.OffenseSide ? Situation::DeadBallOffense : Situation::DeadBallDefense;
    g.OffenseCall = OffenseCall::None;
    g.DecidingSide = side;
    g.Period = 1;
    g.GameClock = clock;
    g.TimeoutCalled = 0;
  }

  GameState& g = p.session.game;
  testsupport::RecordingPresentation* presentation = nullptr;
};

}  // namespace bench_test
