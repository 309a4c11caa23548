#include "gamescreen/aids/quick_lineup.h"

#include <array>
#include <cstddef>

#include "base/index.h"
#include "engine/control/lineup_calls.h"
#include "engine/flow/game_tools.h"
#include "engine/lineups/lineups.h"
#include "gamescreen/bench/bench_screen.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace ZQGAMESCREEN {

namespace {

using base::Ix;

}  // namespace

bool QuickLineup_Click(Program& p, int index) {
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, TeamSlot::OfSideOrZero(p.session.game.DecidingSide));
  if (!p.session.game.DecidingSide || index < 0 || index > 7) return false;
  const Side side = *p.session.game.DecidingSide;
  for (int j = 1; j <= 5; ++j) ZQGAMECALLS::PutOnCourt(p, side, j, RosterPlace{0});

  // With the court empty, whether a player may come in is whether he may play at all; asking marks a
  // player inactive in his record inactive for the game.
  std::array<bool, 31> eligible{};
  for (int i = 1; i <= 30; ++i) eligible[Ix(i)] = ZqDeadBallBenchScreen::MayComeIn(p, side, i);

  if (index == 0) {
    for (int pos = 1; pos <= 5; ++pos) {
      int best = 0, bestRank = 0;
      for (int i = 1; i <= 30; ++i) {
        const int rank = p.teamSlots.Player(side, i).DepthRank[pos];
        if (eligible[Ix(i)] && rank > bestRank) {
          best = i;
          bestRank = rank;
        }
      }
      ZQGAMECALLS::PutOnCourt(p, side, pos, RosterPlace{best});
    }
  } else {
    for (int i = 1; i <= 30; ++i) {
      const int slot = p.teamSlots.Player(side, i).SpecialLineups[index];
      if (eligible[Ix(i)] && slot >= 1 && slot <= 5) ZQGAMECALLS::PutOnCourt(p, side, slot, RosterPlace{i});
    }
  }

  ZQLOADLINEUPS::QuickLineupStub(p);
  return true;
}

}  // namespace ZQGAMESCREEN
