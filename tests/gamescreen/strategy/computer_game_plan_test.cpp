#include "gamescreen/strategy/computer_game_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "gamescreen/strategy/game_plan.h"
#include "program/program.h"
#include "support/draws.h"

namespace {

constexpr int kTeam = 5, kOpponent = 8, kPlan = 3;

struct Fixture {
  Program p;
  Fixture() {
    // The window is shown for team kTeam in slot 1.
    p.teamSlots.CurrentTeam = kTeam;
    p.teamSlots.SlotIndex = Side::Visitor;
    ZQGAMEPLAN::Activate(p);
    p.strategy.CurrentPlan = kPlan;
    p.strategy.ShownOpponent = kOpponent;
    p.strategy.OpponentSlot = TeamSlot{2};
    for (int r = 1; r <= 30; ++r) p.teamSlots.Player(Side::Visitor, r).TeamNumber = kTeam;
  }
  PlayerRecord& Opponent(int r, int in, int out, int three, int offense) {
    PlayerRecord& pl = p.teamSlots.Player(Side::Home, r);
    pl.TeamNumber = kOpponent;
    pl.InsideRating = static_cast<std::uint8_t>(in);
    pl.OutsideRating = static_cast<std::uint8_t>(out);
    pl.ThreeRating = static_cast<std::uint8_t>(three);
    pl.OffenseRating = static_cast<std::uint8_t>(offense);
    return pl;
  }
  GamePlanRecord& Plan() { return p.teamSlots.GamePlans[kTeam]; }
};

// The draws of one roster position in the order made: (d, e) pairs of the double teams, the close
// group order k and its six pairs, the loose group order m and its six pairs, three (u, v) pairs.
struct PositionDraws {
  std::vector<std::pair<int, int>> dbl, closeFirst, closeSecond, looseFirst, looseSecond, usage;
  int k = 1, m = 1;
};

void Queue(Program& p, const PositionDraws& d) {
  auto pairs = [&](const std::vector<std::pair<int, int>>& v, int spread) {
    for (auto [a, b] : v) testing_draws::Script(p, {{a, 10}, {b, spread}});
  };
  pairs(d.dbl, 5);
  testing_draws::Script(p, {{d.k, 2}});
  pairs(d.closeFirst, 5);
  pairs(d.closeSecond, 5);
  testing_draws::Script(p, {{d.m, 2}});
  pairs(d.looseFirst, 3);
  pairs(d.looseSecond, 3);
  for (auto [u, v] : d.usage) testing_draws::Script(p, {{u, 2}, {v, 50}});
}

// Draws that pass nothing: bar draw 10 against the plan's 2.
PositionDraws Quiet() {
  PositionDraws d;
  d.dbl = d.closeFirst = d.closeSecond = d.looseFirst = d.looseSecond = {{10, 1}, {10, 1}, {10, 1}};
  d.usage = {{2, 1}, {2, 1}, {2, 1}};
  return d;
}

}  // namespace

TEST(ComputerGamePlan, MakesThirtyEightDrawsPerRosterPosition) {
  Fixture f;
  const std::uint64_t before = f.p.rng.draws();
  ZQGAMEPLAN::ComputerGamePlan(f.p);
  EXPECT_EQ(f.p.rng.draws() - before, 30u * ZQGAMEPLAN::kDrawsPerRosterPosition);
  EXPECT_EQ(ZQGAMEPLAN::kDrawsPerRosterPosition, 38);
}

TEST(ComputerGamePlan, ScriptedDrawsChooseCoverageDoubleTeamsAndUsage) {
  Fixture f;
  f.p.strategy.DefaultUsage = 0;
  f.Opponent(1, 9, 3, 6, 90);
  PositionDraws d = Quiet();
  d.dbl = {{2, 5}, {1, 1}, {2, 2}};          // inside 9 >= 4 + 5: yes; outside 3: no; three 6 >= 6: yes
  d.k = 2;                                   // Deny first, then Tight
  d.closeFirst = {{2, 5}, {10, 1}, {1, 2}};  // Deny: inside and three
  d.closeSecond = {{1, 1}, {1, 1}, {3, 1}};  // Tight: inside overwrites; outside 3 fails; three bar 3 fails
  d.m = 1;                                   // Loose first, then Off
  d.looseFirst = {{1, 1}, {1, 2}, {1, 3}};   // Loose: outside 3 < 2 + 2; inside 9, three 6 never
  d.looseSecond = {{2, 3}, {2, 2}, {1, 1}};  // Off overwrites outside: 3 < 4
  d.usage = {{1, 39}, {2, 1}, {1, 40}};      // 90 > 89: up; u = 2: no; 90 > 90: no
  Queue(f.p, d);
  for (int r = 2; r <= 30; ++r) Queue(f.p, Quiet());
  ZQGAMEPLAN::ComputerGamePlan(f.p);
  EXPECT_EQ(f.p.rng.scriptedLeft(), 0u);
  const GamePlanRecord& g = f.Plan();
  EXPECT_EQ(g.DoubleInside(kPlan, 1), 1);
  EXPECT_EQ(g.DoubleOutside(kPlan, 1), 0);
  EXPECT_EQ(g.DoubleThree(kPlan, 1), 1);
  EXPECT_EQ(g.CoverInside(kPlan, 1), 4);
  EXPECT_EQ(g.CoverOutside(kPlan, 1), 1);
  EXPECT_EQ(g.CoverThree(kPlan, 1), 5);
  EXPECT_EQ(g.DefenseUsage(kPlan, 1), 1);
  // A position without a player is reset with the rest: normal coverage, the default usage.
  EXPECT_EQ(g.CoverInside(kPlan, 30), 3);
  EXPECT_EQ(g.DoubleInside(kPlan, 30), 0);
  EXPECT_EQ(g.DefenseUsage(kPlan, 30), 0);
  // The generator set the bars of all eleven plans to 2.
  for (int plan = 0; plan <= 10; ++plan) EXPECT_EQ(g.DoubleTeams[plan], 2);
}

TEST(ComputerGamePlan, FullDefaultUsageStaysFullAndPoorShootersGetNoCloseCoverage) {
  Fixture f;
  f.p.strategy.DefaultUsage = 3;
  f.p.rng.seed(77);
  for (int r = 1; r <= 30; ++r) f.Opponent(r, 3, 3, 3, 40);
  ZQGAMEPLAN::ComputerGamePlan(f.p);
  const GamePlanRecord& g = f.Plan();
  for (int r = 1; r <= 30; ++r) {
    EXPECT_EQ(g.DefenseUsage(kPlan, r), 3);
    for (int c : {g.CoverInside(kPlan, r), g.CoverOutside(kPlan, r), g.CoverThree(kPlan, r)})
      EXPECT_TRUE(c == 1 || c == 2 || c == 3) << r;
    EXPECT_EQ(g.DoubleInside(kPlan, r) + g.DoubleOutside(kPlan, r) + g.DoubleThree(kPlan, r), 0);
  }
}

TEST(ComputerGamePlan, GeneralPlanChangesAdjustmentsOnly) {
  Fixture f;
  f.p.strategy.CurrentPlan = 0;
  f.p.strategy.ShownOpponent = 0;
  GamePlanRecord& g = f.Plan();
  g.CoverInside(0, 4) = 6;
  g.CoverInside(kPlan, 4) = 5;
  g.PressTrap[7] = 4;
  const std::uint64_t before = f.p.rng.draws();
  ZQGAMEPLAN::ComputerGamePlan(f.p);
  EXPECT_EQ(f.p.rng.draws(), before);
  EXPECT_EQ(g.CoverInside(0, 4), 6);
  EXPECT_EQ(g.CoverInside(kPlan, 4), 5);
  EXPECT_EQ(g.PressTrap[7], 2);
  EXPECT_EQ(f.p.teamSlots.CurrentTeam, kTeam);
}

// The plans made are those of the team and slot the window was shown for, whatever another window
// leaves in the team slots' working team and slot meanwhile.
TEST(ComputerGamePlan, WorksOnTheTeamAndSlotTheWindowIsShownFor) {
  Fixture f;
  constexpr int kOther = 11;
  for (int r = 1; r <= 30; ++r) f.p.teamSlots.Player(TeamSlot{3}, r).TeamNumber = kOther;
  f.p.teamSlots.CurrentTeam = kOther;
  f.p.teamSlots.SlotIndex = TeamSlot{3};
  ZQGAMEPLAN::ComputerGamePlan(f.p);
  for (int plan = 0; plan <= 10; ++plan) {
    EXPECT_EQ(f.Plan().DoubleTeams[plan], 2) << plan;
    EXPECT_EQ(f.p.teamSlots.GamePlans[kOther].DoubleTeams[plan], 0) << plan;
  }
}
