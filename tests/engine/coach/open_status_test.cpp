#include "engine/coach/open_status.h"

#include <gtest/gtest.h>

#include "engine/coach/game_ratings.h"
#include "support/fixture_league.h"
#include "support/recording_presentation.h"

namespace {

using fixture_league::FixtureLeagueTest;

class OpenStatusTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  void SetUp() override {
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.Controllers = {Controller::Computer, Controller::Computer};
    g.Period = 2;
    g.GameClock = 5000;
    g.BallHandler = 2;
    p.session.possession.BallHandlerSlot = 2;
    p.session.possession.BallDefender = 2;
    g.ComputerPlaysUntil = StopPoint::None;
    p.session.flags.GameType = GameType::League;
  }
  int usage(int place) const {
    return p.session.flow.OffenseUsage[Side::Visitor][static_cast<std::size_t>(place)];
  }
};

TEST_F(OpenStatusTest, EveryRunLeavesOptionsStatusesAndSpotsForTheFive) {
  auto& shown = testsupport::Record(p);
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    p.rng.seed(seed);
    EXPECT_TRUE(ZqSetOpenStatus::CalculateOpenStatus(p));
    EXPECT_EQ(g.BallHandler, 2);
    EXPECT_EQ(o.InsideShooterCount + o.OutsideShooterCount + o.ThreeShooterCount, 5);
    int taken = 0;
    for (int s : o.CourtSpotTaken) taken += s;
    EXPECT_EQ(taken, 5);
    for (int j = 1; j <= 5; ++j) {
      const auto pl = static_cast<std::size_t>(j);
      EXPECT_GE(p.session.possession.SlotOpenStatus[pl], 0);
      EXPECT_LE(p.session.possession.SlotOpenStatus[pl], 3);
      EXPECT_GE(g.ShotOption[Side::Visitor][pl], 1);
      EXPECT_LE(g.ShotOption[Side::Visitor][pl], 3);
      EXPECT_EQ(p.session.possession.NaturalShotOption[Side::Visitor][pl], g.ShotOption[Side::Visitor][pl]);
    }
  }
  EXPECT_EQ(shown.calls.size(), 30u);
  EXPECT_EQ(shown.calls.front(), "markers");
  g.ComputerPlaysUntil = StopPoint::EndPeriod4;
  EXPECT_FALSE(ZqSetOpenStatus::CalculateOpenStatus(p));
  g.FastMode = 1;
  EXPECT_FALSE(ZqSetOpenStatus::CalculateOpenStatus(p));
  EXPECT_EQ(shown.calls.size(), 30u);
}

TEST_F(OpenStatusTest, WithoutTheLineNobodyShootsThreesWhateverTheFocus) {
  p.league.LeagueRules.ThreePointShot = 0;
  for (int j = 1; j <= 5; ++j) p.session.flow.OffenseUsage[Side::Visitor][static_cast<std::size_t>(j)] = 3;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    p.rng.seed(seed);
    g.FastMode = 1;
    ZqSetOpenStatus::CalculateOpenStatus(p);
    EXPECT_EQ(o.ThreeShooterCount, 0);
    for (int j = 1; j <= 5; ++j) EXPECT_NE(g.ShotOption[Side::Visitor][static_cast<std::size_t>(j)], 3);
  }
}

// The shot selection's kinds are Inside, Outside, Three, Drive, Fastbreak: a Three of "Rarely" takes a
// quarter of a player's three weight, a Drive of "Rarely" leaves it.
TEST_F(OpenStatusTest, TheThreePreferenceIsTheThirdShotSelection) {
  g.FastMode = 1;
  auto threesWith = [&](int kind, int level) {
    for (int pl = 1; pl <= 30; ++pl) {
      PlayerRecord& r = p.teamSlots.Player(1, pl);
      for (int k = 1; k <= 5; ++k) r.ShotSelection[k] = static_cast<std::uint8_t>(k == kind ? level : 3);
    }
    coach::RenewGameRatings(p, Side::Visitor);
    int threes = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      p.rng.seed(seed);
      ZqSetOpenStatus::CalculateOpenStatus(p);
      threes += o.ThreeShooterCount;
    }
    return threes;
  };
  const int normal = threesWith(3, 3);
  ASSERT_GT(normal, 20);
  EXPECT_LT(threesWith(3, 1), normal / 2);
  EXPECT_GT(threesWith(3, 5), normal);
  EXPECT_EQ(threesWith(4, 1), normal);
}

TEST_F(OpenStatusTest, AComputerOffenseTrailingByThreeOrSixLatePushesThrees) {
  struct Case {
    char coach;
    int period, clock, visitor, home, expected;
  };
  const Case cases[] = {{'C', 4, 299, 97, 100, 3}, {'C', 4, 299, 94, 100, 3}, {'C', 4, 300, 97, 100, 0},
                        {'C', 4, 299, 96, 100, 0}, {'C', 4, 299, 100, 97, 0}, {'C', 5, 299, 97, 100, 0},
                        {'H', 4, 299, 97, 100, 0}};
  g.FastMode = 1;
  for (const Case& c : cases) {
    for (auto& usageOfSide : p.session.flow.OffenseUsage) usageOfSide.fill(0);
    g.Controllers[Side::Visitor] = ControllerFromCode(c.coach);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    g.Score = {static_cast<std::int16_t>(c.visitor), static_cast<std::int16_t>(c.home)};
    ZqSetOpenStatus::CalculateOpenStatus(p);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(usage(j), c.expected) << c.coach << c.period << " " << c.clock;
  }
}

TEST_F(OpenStatusTest, AnInsideSettingTheFiveCanNeverMeetDoesNotHoldTheChoice) {
  o.InsideOffense[Side::Visitor] = 0;
  for (int j = 1; j <= 5; ++j) {
    player(Side::Visitor, j).RealInsidePct = 100;
    StatLine real = player(Side::Visitor, j).Stats[kRealSet];
    real.ThreesAttempted = 0;
    player(Side::Visitor, j).Stats[kRealSet] = real;
  }
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    p.rng.seed(seed);
    ZqSetOpenStatus::AssignShotOptions(p);
    EXPECT_EQ(o.InsideShooterCount + o.OutsideShooterCount, 5);
  }
}

}  // namespace
