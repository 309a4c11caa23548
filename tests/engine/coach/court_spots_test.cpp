#include "engine/coach/court_spots.h"

#include <gtest/gtest.h>

#include "narration/shot_locations.h"
#include "storage/builtin_phrases.h"
#include "support/draws.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;
using testing_draws::Script;

class CourtSpotsTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  void SetUp() override {
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.ComputerPlaysUntil = StopPoint::None;
    g.FastMode = 0;
  }
  void options(std::initializer_list<int> opts) {
    int j = 1;
    o.InsideShooterCount = o.OutsideShooterCount = o.ThreeShooterCount = 0;
    for (int k : opts) {
      g.ShotOption[Side::Visitor][static_cast<std::size_t>(j++)] = k;
      if (k == 1) ++o.InsideShooterCount;
      if (k == 2) ++o.OutsideShooterCount;
      if (k == 3) ++o.ThreeShooterCount;
    }
  }
  int spot(Side side, int place) const { return g.CourtSpot[side][place]; }
  // Five distinct spots for the five, in the zone of each one's option; nothing else holds a spot.
  void expectValidLayout() {
    int taken = 0;
    for (int s : o.CourtSpotTaken) taken += s;
    EXPECT_EQ(taken, 5);
    for (int pl = 0; pl < GameState::kPlaces; ++pl) {
      EXPECT_EQ(spot(Side::Home, pl), 0);
      if (pl > 5) {
        EXPECT_EQ(spot(Side::Visitor, pl), 0);
      }
    }
    for (int pl = 1; pl <= 5; ++pl) {
      const int s = spot(Side::Visitor, pl);
      EXPECT_EQ(o.CourtSpotTaken[static_cast<std::size_t>(s)], 1) << s;
      const int zone = s / 100;
      const int option = g.ShotOption[Side::Visitor][static_cast<std::size_t>(pl)];
      if (p.league.LeagueRules.ThreePointShot == 1) {
        EXPECT_EQ(zone, option) << "place " << pl;
      }
      for (int other = pl + 1; other <= 5; ++other) EXPECT_NE(s, spot(Side::Visitor, other));
    }
  }
};

TEST_F(CourtSpotsTest, EveryLayoutHoldsFiveDistinctSpotsInTheirZones) {
  const std::initializer_list<int> sets[] = {
      {2, 2, 3, 1, 1}, {3, 3, 3, 3, 3}, {2, 2, 2, 2, 2}, {1, 2, 3, 2, 1}};
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    for (const auto& set : sets) {
      p.rng.seed(seed);
      options(set);
      g.CourtSpot[Side::Home][3] = 205;
      ZqSetOpenStatus::AssignCourtSpots(p);
      expectValidLayout();
      if (o.CourtSpotPasses < 100) {
        EXPECT_FALSE(o.CourtSpotTaken[204] == 1 && o.CourtSpotTaken[205] == 1);
      }
    }
  }
}

TEST_F(CourtSpotsTest, FiveInsideShootersFallBackToStandardOptions) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    p.rng.seed(seed);
    options({1, 1, 1, 1, 1});
    ZqSetOpenStatus::AssignCourtSpots(p);
    expectValidLayout();
    for (int j = 1; j <= 3; ++j) EXPECT_GE(g.ShotOption[Side::Visitor][static_cast<std::size_t>(j)], 2);
    for (int j = 4; j <= 5; ++j) EXPECT_LE(g.ShotOption[Side::Visitor][static_cast<std::size_t>(j)], 2);
  }
}

TEST_F(CourtSpotsTest, WithoutTheLineNoFallbackGivesAThreeAndFastModeTakesTheFirstPlacement) {
  p.league.LeagueRules.ThreePointShot = 0;
  g.FastMode = 1;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    p.rng.seed(seed);
    options({1, 1, 1, 1, 1});
    ZqSetOpenStatus::AssignCourtSpots(p);
    expectValidLayout();
    for (int j = 1; j <= 5; ++j) EXPECT_NE(g.ShotOption[Side::Visitor][static_cast<std::size_t>(j)], 3);
  }
  p.rng.seed(5);
  options({2, 2, 2, 2, 2});
  ZqSetOpenStatus::AssignCourtSpots(p);
  EXPECT_EQ(o.CourtSpotPasses, 1);
}

TEST_F(CourtSpotsTest, ACornerThreeIsToldDeepInTheCornerWhenTheLastDrawIsOne) {
  ZQLOAD::FillDefaultPhrases(p.phrases);
  for (int slot = 1; slot <= PhraseState::kBuiltinSlots; ++slot) {
    p.phrases.PhraseTable[static_cast<std::size_t>(slot)][1] =
        p.phrases.DefaultPhrases[static_cast<std::size_t>(slot)];
  }
  options({3, 0, 0, 0, 0});
  g.CourtSpot[Side::Visitor][1] = 301;
  // variant 1, no "way outside", no "downtown", no reset, corner
  Script(p, {{1, 100}, {2, 15}, {2, 25}, {2, 3}, {1, 2}, {1, 100}});
  ZqSetOpenStatus::SetShotLocationPhrases(p);
  EXPECT_EQ(p.session.narration.ShotLocationPhrase[Side::Visitor][1], "deep in the corner");
  g.CourtSpot[Side::Visitor][1] = 305;
  Script(p, {{1, 100}, {2, 15}, {2, 25}, {2, 3}, {1, 2}});
  ZqSetOpenStatus::SetShotLocationPhrases(p);
  EXPECT_EQ(p.session.narration.ShotLocationPhrase[Side::Visitor][1], "beyond the arc");
  // An inside shooter in the low post, then under the hoop.
  options({1, 0, 0, 0, 0});
  g.CourtSpot[Side::Visitor][1] = 102;
  Script(p, {{2, 3}, {2, 4}, {1, 3}, {1, 100}, {1, 5}, {1, 100}, {2, 3}});
  ZqSetOpenStatus::SetShotLocationPhrases(p);
  EXPECT_EQ(p.session.narration.ShotLocationPhrase[Side::Visitor][1], "under the hoop");
}

}  // namespace
