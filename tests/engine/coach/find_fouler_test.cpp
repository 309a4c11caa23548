#include "engine/coach/find_fouler.h"

#include <gtest/gtest.h>

#include "program/roster_place.h"
#include "support/draws.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

class FindFoulerTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  void SetUp() override {
    p.rng.seed(777);
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.Period = 2;
    g.GameClock = 5000;
    g.Situation = Situation::Offense;
    g.BallHandler = 1;
    p.session.possession.BallHandlerSlot = 1;
    p.teamSlots.SlotIndex = TeamSlot{2};
    p.session.flags.GameType = GameType::League;
    for (int j = 1; j <= 5; ++j) p.session.coach.ActiveMatchups[Side::Home][static_cast<std::size_t>(j)] = j;
  }
  void spots(std::initializer_list<int> codes) {
    int place = 1;
    for (int c : codes) g.CourtSpot[Side::Visitor][static_cast<std::size_t>(place++)] = c;
  }
  void fouls(Side side, RosterPlace place, int n) {
    StatLine line = player(side, place.Number()).Stats[kGameSet];
    line.PersonalFouls = static_cast<std::int16_t>(n);
    player(side, place.Number()).Stats[kGameSet] = line;
  }
  int adjacent(int a, int b) {
    o.CheckSpotA = a;
    o.CheckSpotB = b;
    ZQFINDTOOLS::CheckSpotsAdjacent(p);
    return o.SpotsAdjacent;
  }
};

TEST_F(FindFoulerTest, SpotsAdjacentIsLookedUpByTheBallHandlersSpot) {
  g.OffenseCall = OffenseCall::Inside;
  EXPECT_EQ(adjacent(305, 203), 1);
  EXPECT_EQ(adjacent(203, 305), 0);
  EXPECT_EQ(adjacent(101, 104), 1);
  EXPECT_EQ(adjacent(104, 101), 0);
  EXPECT_EQ(adjacent(206, 207), 1);
  EXPECT_EQ(adjacent(0, 207), 0);
  EXPECT_EQ(adjacent(309, 101), 0);
  // A drive opens the lanes to the basket: the second draw is made only on the third test.
  g.OffenseCall = OffenseCall::Drive;
  testing_draws::Script(p, {{1, 2}, {2, 2}});
  EXPECT_EQ(adjacent(305, 101), 1);
  testing_draws::Script(p, {{1, 2}, {1, 2}});
  EXPECT_EQ(adjacent(305, 102), 0);
  testing_draws::Script(p, {{2, 2}});
  EXPECT_EQ(adjacent(205, 103), 1);
}

TEST_F(FindFoulerTest, WithEveryWeightZeroTheDefenderInSlotFiveIsCharged) {
  g.OffenseCall = OffenseCall::Three;
  p.session.possession.BallDefender = 0;
  spots({305, 101, 102, 103, 104});
  g.CourtSpot[Side::Visitor][1] = 305;
  ZQFINDTOOLS::FindFouler(p, Side::Home);
  EXPECT_EQ(g.FoulerSide, Side::Home);
  EXPECT_EQ(o.FoulerSlot, 5);
  EXPECT_EQ(g.Fouler, 5);
  EXPECT_EQ(p.session.narration.FoulerName, "Ellery");
}

TEST_F(FindFoulerTest, OnAThreeOnlyTheBallsDefenderAndTheDefendersOfNeighbouringMenCanBeCharged) {
  g.OffenseCall = OffenseCall::Three;
  g.Situation = Situation::DeadBallOffense;
  p.session.possession.BallDefender = 1;
  spots({305, 101, 102, 306, 104});
  for (int n = 0; n < 40; ++n) {
    ZQFINDTOOLS::FindFouler(p, Side::Home);
    EXPECT_TRUE(g.Fouler == 1 || g.Fouler == 4) << g.Fouler;
  }
}

TEST_F(FindFoulerTest, AQuickFoulLateGoesToTheDefenderWithTheFewestFouls) {
  g.OffenseCall = OffenseCall::Inside;
  g.Period = 4;
  g.GameClock = 1000;
  p.session.possession.QuickFoul[Side::Home] = 3;
  const int counts[] = {0, 3, 2, 2, 4, 5};
  for (int j = 1; j <= 5; ++j) fouls(Side::Home, RosterPlace{j}, counts[j]);
  player(Side::Home, 2).OffenseRating = 90;
  player(Side::Home, 3).OffenseRating = 40;
  ZQFINDTOOLS::FindFouler(p, Side::Home);
  EXPECT_EQ(g.Fouler, 3);
  EXPECT_EQ(o.FoulerSlot, 3);
}

// A late quick foul is never charged to an empty court slot.
TEST_F(FindFoulerTest, ALateQuickFoulPassesOverAnEmptyCourtSlot) {
  g.OffenseCall = OffenseCall::Inside;
  g.Period = 4;
  g.GameClock = 1000;
  p.session.possession.QuickFoul[Side::Home] = 3;
  const int counts[] = {0, 3, 2, 1, 4, 5};
  for (int j = 1; j <= 5; ++j) fouls(Side::Home, RosterPlace{j}, counts[j]);
  g.OnCourt[Side::Home][2] = 0;
  ZQFINDTOOLS::FindFouler(p, Side::Home);
  EXPECT_EQ(g.Fouler, 3);
  EXPECT_EQ(o.FoulerSlot, 3);
}

// With every weight 0 the draw charges slot 5 each time: an inactive player there ends the redraws
// when they run out, still charged.
TEST_F(FindFoulerTest, AnInactiveDefenderAloneInTheDrawnSlotEndsTheRedraws) {
  g.OffenseCall = OffenseCall::Three;
  p.session.possession.BallDefender = 0;
  spots({305, 101, 102, 103, 104});
  p.teamSlots.PlayerInactive[Side::Home][5] = 1;
  ZQFINDTOOLS::FindFouler(p, Side::Home);
  EXPECT_EQ(g.Fouler, 5);
  EXPECT_EQ(o.FoulerSlot, 5);
}

TEST_F(FindFoulerTest, OnAFastbreakOnlyADefenderWhoIsBackIsCharged) {
  g.OffenseCall = OffenseCall::Fastbreak;
  p.session.coach.FastbreakDefense[Side::Home][4] = 1;
  for (int n = 0; n < 20; ++n) {
    ZQFINDTOOLS::FindFouler(p, Side::Home);
    EXPECT_EQ(g.Fouler, 4);
  }
}

TEST_F(FindFoulerTest, TheHelpDefenderIsNeverTheShotBlockerOrTheFouler) {
  p.session.booking.HelpDefenderSlot = 3;
  p.session.coach.ShotBlockerSlot = 3;
  ZQFINDTOOLS::FindHelpDefender(p);
  EXPECT_EQ(p.session.booking.HelpDefenderSlot, 0);
  p.session.booking.HelpDefenderSlot = 99;
  p.session.coach.ShotBlockerSlot = 0;
  ZQFINDTOOLS::FindHelpDefender(p);
  EXPECT_EQ(p.session.booking.HelpDefenderSlot, 0);
  // The ball's defender helps when the first slot drawn is his.
  p.session.possession.BallDefender = 1;
  spots({305, 101, 102, 103, 104});
  testing_draws::Script(p, {{1, 5}, {5, 10}, {5, 10}});
  ZQFINDTOOLS::FindHelpDefender(p);
  EXPECT_EQ(p.session.booking.HelpDefenderSlot, 1);
}

TEST_F(FindFoulerTest, AFirstNamePlayerIsCalledByItTwoTimesInThreeAndNoFoulOutLimitStillEnds) {
  g.OffenseCall = OffenseCall::Inside;
  p.league.LeagueRules.DisqualificationLevel = 0;
  for (int j = 1; j <= 5; ++j) player(Side::Home, j).UseFirstName = 1;
  int first = 0;
  for (int n = 0; n < 300; ++n) {
    ZQFINDTOOLS::FindFouler(p, Side::Home);
    ASSERT_GE(g.Fouler, 1);
    if (p.session.narration.FoulerName == player(Side::Home, g.Fouler).FirstName.trimmed()) ++first;
  }
  EXPECT_GT(first, 165);
  EXPECT_LT(first, 235);
}

}  // namespace
