// What the possession step keeps from one step to the next of a fast-mode game gives the answers that
// reading the players' records afresh gives: checked at every play of seeded computer games.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/flow/game_tools.h"
#include "engine/possession/opening.h"
#include "program/presentation.h"
#include "support/fixture_league.h"

namespace kept_step_values_test {
namespace {

// At every play shown, the available players counted through the kept roster places and counted
// afresh from the records; the game's own values are put back, so that the game plays on as it would.
class AvailabilityCheck final : public NullPresentation {
 public:
  void ShowPlayByPlay(Program& p) override {
    PossessionState& s = p.session.possession;
    const PossessionState::RosterPlaces kept1 = s.KeptRosterPlaces[1], kept2 = s.KeptRosterPlaces[2];
    const auto available = s.PlayerAvailable;
    const auto count = s.AvailablePlayers;
    const auto inactive = p.teamSlots.PlayerInactive;
    if (kept1.Known && kept2.Known) ++keptPlays;

    ZQPLAYBYPLAY::CountAvailablePlayers(p);
    const auto keptAvailable = s.PlayerAvailable;
    const auto keptCount = s.AvailablePlayers;
    const auto keptInactive = p.teamSlots.PlayerInactive;
    s.KeptRosterPlaces[1].Known = s.KeptRosterPlaces[2].Known = false;
    ZQPLAYBYPLAY::CountAvailablePlayers(p);
    EXPECT_EQ(keptAvailable, s.PlayerAvailable) << "play " << plays;
    EXPECT_EQ(keptCount, s.AvailablePlayers) << "play " << plays;
    EXPECT_EQ(keptInactive, p.teamSlots.PlayerInactive) << "play " << plays;
    ++plays;
    for (int side = 1; side <= 2; ++side) {
      if (s.AvailablePlayers[side] < count[side] || s.AvailablePlayers[side] < 13) ++shortPlays;
    }

    s.KeptRosterPlaces[1] = kept1;
    s.KeptRosterPlaces[2] = kept2;
    s.PlayerAvailable = available;
    s.AvailablePlayers = count;
    p.teamSlots.PlayerInactive = inactive;
  }

  int plays = 0, keptPlays = 0, shortPlays = 0;
};

class KeptStepValuesTest : public fixture_league::FixtureLeagueTest {};

TEST_F(KeptStepValuesTest, KeptRosterPlacesCountTheAvailablePlayersAsTheRecordsDo) {
  auto check = std::make_unique<AvailabilityCheck>();
  AvailabilityCheck& seen = *check;
  p.presentation = std::move(check);
  // Fouls take players out soon, so that the counts change within the game.
  p.league.LeagueRules.DisqualificationLevel = 3;
  for (std::uint32_t seed : {7u, 2024u}) {
    p.rng.seed(seed);
    ZQGAMETOOLS::NewGameSession(p);
    p.session.flags.GameType = GameType::Exhibition;
    p.session.game.FastMode = 1;
    ZQGAMETOOLS::SetupGame(p);
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][slot] = slot;
    }
    ZQGAMETOOLS::StartGame(p);
    EXPECT_TRUE(p.session.game.GameOver);
  }
  EXPECT_GT(seen.plays, 300);
  EXPECT_GT(seen.keptPlays, seen.plays * 9 / 10);
  EXPECT_GT(seen.shortPlays, 50);  // players fouled out
}

}  // namespace
}  // namespace kept_step_values_test
