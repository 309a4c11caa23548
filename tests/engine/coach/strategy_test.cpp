#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/coach/coach.h"
#include "support/draws.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;
using testing_draws::Roll;
using testing_draws::Script;

class CoachTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  void SetUp() override {
    // The team loader gives each team the computer's plan: start from an empty one.
    planOf(Side::Visitor) = GamePlanRecord{};
    planOf(Side::Home) = GamePlanRecord{};
    drawsBefore = p.rng.draws();
    p.league.LeagueRules.ZoneLegal = 1;
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.Period = 1;
    g.GameClock = 7200;
  }
  std::uint64_t draws() const { return p.rng.draws() - drawsBefore; }
  std::uint64_t drawsBefore = 0;
  GamePlanRecord& planOf(Side side) {
    return p.teamSlots.GamePlans.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
  }
};

// --- Drive decision ---

TEST_F(CoachTest, DriveChanceOfAnEvenPlayerFallsTo35AgainstAStrongInsideDefender) {
  PlayerRecord& h = player(Side::Visitor, 1);
  h.DriveRating = 6;
  h.OutsideRating = 6;
  g.BallHandler = 1;
  player(Side::Home, 5).InsideDefense = 7;
  const std::array<std::pair<int, bool>, 2> cases{{{35, true}, {36, false}}};
  for (auto [roll, drives] : cases) {
    g.OffenseCall = OffenseCall::Outside;
    // defender slot 5 stays, x1.5 test fails, x0.9 test passes, then the chance roll.
    Script(p, {{2, 3}, {2, 20}, {7, 7}, {1, 5}, {roll, 100}});
    ZQCOACH::DecideDrive(p);
    EXPECT_EQ(g.OffenseCall, drives ? OffenseCall::Drive : OffenseCall::Outside) << roll;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

TEST_F(CoachTest, DriveRatingsTermIsLimitedTo25AndAWeakDefenderRaisesTheChanceByHalf) {
  PlayerRecord& h = player(Side::Visitor, 1);
  h.DriveRating = 10;
  h.OutsideRating = 0;  // 10.5 / 0.5 x 10 - 10 = 200, limited to 25: C = 64
  g.BallHandler = 1;
  player(Side::Home, 4).InsideDefense = 0;
  g.OffenseCall = OffenseCall::Outside;
  // slot 4, then x 1.5 (0 < RandomNumber(7)) gives 96; x0.9 fails.
  Script(p, {{1, 3}, {2, 20}, {1, 7}, {5, 5}, {96, 100}});
  ZQCOACH::DecideDrive(p);
  EXPECT_EQ(g.OffenseCall, OffenseCall::Drive);
  g.OffenseCall = OffenseCall::Outside;
  Script(p, {{1, 3}, {2, 20}, {1, 7}, {5, 5}, {97, 100}});
  ZQCOACH::DecideDrive(p);
  EXPECT_EQ(g.OffenseCall, OffenseCall::Outside);
}

// --- Matchups ---

TEST_F(CoachTest, MatchupsKeepTheBestOfAll120AssignmentsInLoopOrder) {
  // Random terms that make the 25 scores differ: compute the expected best by brute force.
  std::array<float, 25> u{};
  for (int i = 0; i < 25; ++i) u[static_cast<std::size_t>(i)] = static_cast<float>((i * 37 % 25) / 25.0);
  for (float f : u) p.rng.script(f);
  ZQCOACH::SetComputerMatchups(p, Side::Home);
  // Recompute the scores the same way from the records.
  double M[6][6];
  int i = 0;
  for (int j = 1; j <= 5; ++j) {
    const PlayerRecord& op = player(Side::Visitor, j);
    double Y = op.BaseYear;
    const double R = op.RealInsidePct;
    const double w = 1.716306 - (0.001238602 * Y + (0.019325 - 0.000012571 * Y) * R);
    const double f = R <= 20 ? 0.92 : R <= 30 ? 0.97 : R <= 40 ? 1 : R <= 60 ? 1.1 : R <= 80 ? 1.14 : 1.15;
    for (int k = 1; k <= 5; ++k) {
      const PlayerRecord& dp = player(Side::Home, k);
      M[k][j] = std::sqrt(static_cast<double>(op.OffenseRating)) *
                    (f * (w * dp.ManDefense + (1 - w) * dp.InsideDefense) + dp.ForceTurnoverRating / 6.0 -
                     std::abs(j - k) / 10.0) +
                0.7 * u[static_cast<std::size_t>(i++)];
    }
  }
  std::array<int, 5> perm{1, 2, 3, 4, 5}, best{};
  double bestTotal = 0;
  do {
    double t = 0;
    for (int j = 1; j <= 5; ++j) t += M[perm[static_cast<std::size_t>(j - 1)]][j];
    if (t > bestTotal) {
      bestTotal = t;
      best = perm;
    }
  } while (std::next_permutation(perm.begin(), perm.end()));
  for (int j = 1; j <= 5; ++j)
    EXPECT_EQ(g.DefenseMatchups[Side::Home][static_cast<std::size_t>(j)],
              best[static_cast<std::size_t>(j - 1)]);
}

TEST_F(CoachTest, IdenticalPlayersWithoutRandomTermsGuardStraightUp) {
  for (int k = 1; k <= 5; ++k) {
    player(Side::Visitor, k) = player(Side::Visitor, 1);
    player(Side::Home, k) = player(Side::Home, 1);
  }
  g.DefenseMatchups[Side::Home] = {5, 4, 3, 2, 1};
  for (int i = 0; i < 25; ++i) p.rng.script(0.0f);
  ZQCOACH::SetComputerMatchups(p, Side::Home);
  EXPECT_EQ(g.DefenseMatchups[Side::Home], (ByCourtSlot<int>{1, 2, 3, 4, 5}));
}

TEST_F(CoachTest, ZonesAndUserCoachesWithoutTheRuleGuardStraightUpWithoutDrawing) {
  g.DefenseType[Side::Home] = 2;
  g.DefenseMatchups[Side::Home] = {5, 4, 3, 2, 1};
  ZQCOACH::SetComputerMatchups(p, Side::Home);
  EXPECT_EQ(g.DefenseMatchups[Side::Home], (ByCourtSlot<int>{1, 2, 3, 4, 5}));
  g.DefenseType[Side::Home] = 0;
  g.Controllers[Side::Home] = Controller::Human;
  ZQCOACH::SetComputerMatchups(p, Side::Home);
  EXPECT_EQ(draws(), 0u);
  p.league.LeagueRules.ComputerMatchups = 1;
  ZQCOACH::SetComputerMatchups(p, Side::Home);
  EXPECT_EQ(draws(), 25u);
}

// The best of the 120 assignments by brute force, from the records of the ten on court and the 25
// fractions to draw.
ByCourtSlot<int> BruteMatchups(const Program& p, const std::array<float, 25>& u) {
  const auto& onCourt = p.session.game.OnCourt;
  double M[6][6];
  int i = 0;
  for (int j = 1; j <= 5; ++j) {
    const PlayerRecord& op =
        p.teamSlots.Player(Side::Visitor, onCourt[Side::Visitor][static_cast<std::size_t>(j)]);
    double Y = op.BaseYear;
    if (Y < 1930 || Y >= 2050) Y = 2013;
    const double R = op.RealInsidePct;
    const double w = 1.716306 - (0.001238602 * Y + (0.019325 - 0.000012571 * Y) * R);
    const double f = R <= 20 ? 0.92 : R <= 30 ? 0.97 : R <= 40 ? 1 : R <= 60 ? 1.1 : R <= 80 ? 1.14 : 1.15;
    for (int k = 1; k <= 5; ++k) {
      const PlayerRecord& dp =
          p.teamSlots.Player(Side::Home, onCourt[Side::Home][static_cast<std::size_t>(k)]);
      M[k][j] = std::sqrt(static_cast<double>(op.OffenseRating)) *
                    (f * (w * dp.ManDefense + (1 - w) * dp.InsideDefense) + dp.ForceTurnoverRating / 6.0 -
                     std::abs(j - k) / 10.0) +
                0.7 * u[static_cast<std::size_t>(i++)];
    }
  }
  std::array<int, 5> perm{1, 2, 3, 4, 5};
  ByCourtSlot<int> best{1, 2, 3, 4, 5};
  double bestTotal = 0;
  do {
    double total = 0;
    for (int j = 1; j <= 5; ++j) total += M[perm[static_cast<std::size_t>(j - 1)]][j];
    if (total > bestTotal) {
      bestTotal = total;
      std::copy(perm.begin(), perm.end(), best.begin());
    }
  } while (std::next_permutation(perm.begin(), perm.end()));
  return best;
}

// 25 fractions spread over [0, 1) by a step, and the home side's matchups with them scripted.
std::array<float, 25> SpreadFractions(int step) {
  std::array<float, 25> u{};
  for (int i = 0; i < 25; ++i) u[static_cast<std::size_t>(i)] = static_cast<float>((i * step % 25) / 25.0);
  return u;
}
ByCourtSlot<int> ScriptedMatchups(Program& p, const std::array<float, 25>& u) {
  for (float f : u) p.rng.script(f);
  ZQCOACH::SetComputerMatchups(p, Side::Home);
  return p.session.game.DefenseMatchups[Side::Home];
}

TEST_F(CoachTest, MatchupWeightsKeptFromTheLastCallFollowEveryRatingTheyRead) {
  const std::array<float, 25> u = SpreadFractions(11);
  auto matchups = [&] { return ScriptedMatchups(p, u); };
  // Each case changes one rating the weights read, of one defender or one opponent on court.
  const std::array<std::function<void()>, 6> changes{[&] { player(Side::Home, 1).ManDefense = 0; },
                                                     [&] { player(Side::Home, 2).InsideDefense = 10; },
                                                     [&] { player(Side::Home, 1).ForceTurnoverRating = 255; },
                                                     [&] { player(Side::Visitor, 2).BaseYear = 1935; },
                                                     [&] { player(Side::Visitor, 4).RealInsidePct = 5; },
                                                     [&] { player(Side::Visitor, 1).OffenseRating = 0; }};
  const auto players = p.teamSlots.TeamPlayers;
  for (std::size_t c = 0; c < changes.size(); ++c) {
    p.teamSlots.TeamPlayers = players;
    const ByCourtSlot<int> before = BruteMatchups(p, u);
    EXPECT_EQ(matchups(), before) << c;
    EXPECT_EQ(matchups(), before) << c;  // the same ten again
    changes[c]();
    const ByCourtSlot<int> after = BruteMatchups(p, u);
    EXPECT_NE(after, before) << c;  // the change moves the best assignment
    EXPECT_EQ(matchups(), after) << c;
  }
}

// The weights kept for the ten on court follow a change of the five of either side: a substitute in
// one slot, two players trading slots, changes of both sides at once, and the first ten back again.
TEST_F(CoachTest, MatchupWeightsKeptFromTheLastCallFollowTheTenOnCourt) {
  const std::array<float, 25> u = SpreadFractions(7);
  auto matchups = [&] { return ScriptedMatchups(p, u); };
  auto& home = g.OnCourt[Side::Home];
  auto& visitor = g.OnCourt[Side::Visitor];
  // Substitutes unlike the players they replace.
  player(Side::Home, 7) = player(Side::Home, 2);
  player(Side::Home, 7).ManDefense = 10;
  player(Side::Home, 7).InsideDefense = 0;
  player(Side::Visitor, 8) = player(Side::Visitor, 3);
  player(Side::Visitor, 8).OffenseRating = 100;
  const std::array<std::function<void()>, 4> changes{[&] { home[2] = 7; },
                                                     [&] { std::swap(visitor[1], visitor[5]); },
                                                     [&] {
                                                       std::swap(home[1], home[4]);
                                                       visitor[3] = 8;
                                                     },
                                                     [&] {
                                                       home = visitor = {1, 2, 3, 4, 5};
                                                     }};
  EXPECT_EQ(matchups(), BruteMatchups(p, u));
  for (std::size_t c = 0; c < changes.size(); ++c) {
    const ByCourtSlot<int> before = BruteMatchups(p, u);
    changes[c]();
    const ByCourtSlot<int> after = BruteMatchups(p, u);
    EXPECT_NE(after, before) << c;  // the change moves the best assignment
    EXPECT_EQ(matchups(), after) << c;
  }
}

// --- Late-game fouling ---

struct FoulCase {
  int own, opponent, period, clock;
  std::vector<std::pair<int, int>> rolls;
  int expected;
};

TEST_F(CoachTest, LateGameFoulingByScoreAndClock) {
  p.league.LeagueRules.ThreePointShot = 1;
  p.league.LeagueRules.ShotClockSeconds = 24;
  p.session.coach.WorstFreeThrowShooter = 0;
  const std::vector<FoulCase> cases{
      // Level in the last period: never.
      {90, 90, 4, 100, {{50, 100}, {1, 5}, {1, 10}, {1, 2}, {7, 7}, {100, 100}}, 0},
      // Down 3, 15 seconds left: T = 15 + 5 < 30 + 1: any shooter; step 6 keeps 1 on a 2 and high rolls.
      {87, 90, 4, 150, {{50, 100}, {1, 5}, {5, 10}, {1, 20}, {2, 2}, {7, 7}, {50, 100}}, 1},
      // The same with step 6's first roll 1: poor shooter.
      {87, 90, 4, 150, {{50, 100}, {1, 5}, {5, 10}, {1, 20}, {1, 2}, {1, 7}, {1, 100}}, 2},
      // Down 3 with a minute left: T = 60 + 5 not below 30 + 20, nor within the shot clock.
      {87, 90, 4, 600, {{50, 100}, {1, 5}, {5, 10}, {20, 20}, {1, 2}, {1, 7}, {1, 100}}, 0},
      // Down 3 in the third period: nothing before the last period.
      {87, 90, 3, 150, {{50, 100}, {1, 5}, {5, 10}, {2, 2}, {1, 7}, {1, 100}}, 0},
      // Down 13: step 4 never runs.
      {77, 90, 4, 150, {{50, 100}, {1, 5}, {5, 10}, {1, 2}, {1, 7}, {1, 100}}, 0},
  };
  for (const FoulCase& c : cases) {
    g.Score[Side::Visitor] = static_cast<std::int16_t>(c.own);
    g.Score[Side::Home] = static_cast<std::int16_t>(c.opponent);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    for (auto [k, n] : c.rolls) p.rng.script(Roll(k, n));
    ZQCOACH::SetLateGameFouling(p, Side::Visitor);
    EXPECT_EQ(p.session.possession.QuickFoul[Side::Visitor], c.expected)
        << c.own << "-" << c.opponent << " at " << c.clock;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.own << "-" << c.opponent << " at " << c.clock;
    EXPECT_EQ(p.session.coach.ScoreMargin, c.own - c.opponent);
    while (p.rng.scriptedLeft() > 0) p.rng.next();
  }
}

TEST_F(CoachTest, LateGameFoulingSeeksOutAPoorShooterAndWithoutShotClockUsesTheMarginAllowance) {
  p.league.LeagueRules.ThreePointShot = 1;
  p.league.LeagueRules.ShotClockSeconds = 24;
  StatLine line = player(Side::Visitor, 5).Stats[kRealSet];
  line.FreeThrowsAttempted = 200;
  line.FreeThrowsMade = 100;  // 0.5 is below any bound from 0.551
  player(Side::Visitor, 5).Stats[kRealSet] = line;
  p.session.coach.WorstFreeThrowShooter = 5;
  g.Score[Side::Visitor] = 88;
  g.Score[Side::Home] = 90;
  g.Period = 4;
  g.GameClock = 250;  // T = 25 + 10 = 35: not within the 24 of the shot clock, N = 1 base 30 + 20 = 50...
  // step 2: 5 + 1 <= 200, 2 < 9 + 1; u; 250 > 100 + 1, 250 < 300 + 1: seek out (3).
  // step 4: T = 35 < 0 + 30 + 20 would set 1 only while the choice is 0: it stays 3; T > 24.
  p.rng.script({Roll(1, 100), Roll(1, 5), 0.0f, Roll(1, 100), Roll(1, 180), Roll(10, 10), Roll(2, 2),
                Roll(1, 7), Roll(1, 100)});
  ZQCOACH::SetLateGameFouling(p, Side::Visitor);
  EXPECT_EQ(p.session.possession.QuickFoul[Side::Visitor], 3);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // No shot clock, 96 to 100: E = 30 + 20 = 50; down 4 is N = Int(4/3 + .5) = 1, base 30.
  p.league.LeagueRules.ShotClockSeconds = 0;
  p.session.coach.WorstFreeThrowShooter = 0;
  g.Score[Side::Visitor] = 96;
  g.Score[Side::Home] = 100;
  g.GameClock = 900;  // T = 90 + 10 = 100 against 50 + 30 + 20 = 100: not below
  p.rng.script({Roll(1, 100), Roll(1, 5), Roll(10, 10), Roll(20, 20), Roll(2, 2), Roll(1, 7), Roll(1, 100)});
  ZQCOACH::SetLateGameFouling(p, Side::Visitor);
  EXPECT_EQ(p.session.possession.QuickFoul[Side::Visitor], 0);
  g.GameClock = 890;  // T = 99: below 100
  p.rng.script(
      {Roll(1, 100), Roll(1, 5), Roll(10, 10), Roll(20, 20), Roll(2, 2), Roll(7, 7), Roll(100, 100)});
  ZQCOACH::SetLateGameFouling(p, Side::Visitor);
  EXPECT_EQ(p.session.possession.QuickFoul[Side::Visitor], 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// --- Strategy ---

TEST_F(CoachTest, StrategyForNoDecidingSideChangesNothing) {
  g.DecidingSide = std::nullopt;
  p.teamSlots.SlotIndex = TeamSlot{2};
  g.DefenseType[Side::Visitor] = 3;
  ZQCOACH::SetComputerStrategy(p);
  EXPECT_EQ(draws(), 0u);
  EXPECT_EQ(g.DefenseType[Side::Visitor], 3);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 0);
}

TEST_F(CoachTest, AnEmptyPlanLeavesNormalCoverageManDefenseAndNoPressure) {
  g.DecidingSide = Side::Home;
  g.Period = 4;
  p.session.possession.CoverageInside[Side::Visitor][3] = 6;
  p.session.possession.DoubleTeamThree[Side::Visitor][7] = 1;
  ZQCOACH::SetComputerStrategy(p);
  for (int q = 1; q <= 30; ++q) {
    EXPECT_EQ(p.session.possession.CoverageInside[Side::Visitor][static_cast<std::size_t>(q)], 3);
    EXPECT_EQ(p.session.possession.CoverageOutside[Side::Visitor][static_cast<std::size_t>(q)], 3);
    EXPECT_EQ(p.session.possession.CoverageThree[Side::Visitor][static_cast<std::size_t>(q)], 3);
    EXPECT_EQ(p.session.possession.DoubleTeamThree[Side::Visitor][static_cast<std::size_t>(q)], 0);
  }
  EXPECT_EQ(g.DefensePressure[Side::Home], 0);
  EXPECT_EQ(g.DefenseType[Side::Home], 0);
  EXPECT_NE(p.session.coach.CrashBoardsOffense[Side::Home], 2);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 2);
}

TEST_F(CoachTest, TheLowestPlanNamingTheOpponentIsUsedAndFullUsageAppliesEveryEntry) {
  GamePlanRecord& gp = planOf(Side::Home);
  gp.PlanOpponents[3] = 1;
  gp.PlanOpponents[7] = 1;
  gp.DefenseUsage(3, 4) = 3;
  gp.CoverInside(3, 4) = 5;
  gp.CoverOutside(3, 4) = 1;
  gp.CoverThree(3, 4) = 6;
  gp.DoubleOutside(3, 4) = 1;
  gp.CoverInside(7, 4) = 2;
  g.DecidingSide = Side::Home;
  ZQCOACH::SetComputerStrategy(p);
  EXPECT_EQ(p.session.coach.GamePlanIndex, 3);
  EXPECT_EQ(p.session.possession.CoverageInside[Side::Visitor][4], 5);
  EXPECT_EQ(p.session.possession.CoverageOutside[Side::Visitor][4], 1);
  EXPECT_EQ(p.session.possession.CoverageThree[Side::Visitor][4], 6);
  EXPECT_EQ(p.session.possession.DoubleTeamOutside[Side::Visitor][4], 1);
  EXPECT_EQ(p.session.possession.DoubleTeamInside[Side::Visitor][4], 0);
  // Usage 0 of the others: plan entries of zeros may apply, never the rating tendencies.
  EXPECT_EQ(p.session.possession.DoubleTeamInside[Side::Visitor][2], 0);
}

TEST_F(CoachTest, CrashBoardsAndHelpFollowTheWrittenDrawOrder) {
  // An empty plan; court player 1 of the offense with option 1 and inside rating 10.
  g.DecidingSide = Side::Home;
  g.Period = 4;
  g.GameClock = 100;
  g.ShotOption[Side::Visitor][1] = 1;
  player(Side::Visitor, 1).InsideRating = 10;
  player(Side::Visitor, 1).OffenseRating = 100;
  // crash offense: 1 then r = 1, 5 > 0: Strong; the second test's roll; crash defense: not drawn.
  p.rng.script({Roll(1, 2), Roll(1, 2), Roll(5, 10), Roll(5, 10), Roll(2, 2)});
  // 30 players: empty plan tendencies; each draws doubles 3, tight/deny 1 + 0 areas... (tendency 0 fails)
  for (int q = 1; q <= 30; ++q) {
    p.rng.script({Roll(1, 4), Roll(1, 3), Roll(1, 70)});  // doubles test
    p.rng.script({Roll(1, 2), Roll(4, 4), Roll(4, 4)});   // tight, deny: tendency 0 > roll fails
    p.rng.script({Roll(2, 2), Roll(4, 4), Roll(4, 4)});   // off, loose
  }
  // help: slot 1, 100/10 >= 1; 10 >= 1 + 1; then h = 1, RandomNumber(3) = 1 makes 3.
  p.rng.script(
      {Roll(1, 5), Roll(1, 10), Roll(1, 5), Roll(1, 5), Roll(2, 2), Roll(1, 5), Roll(1, 5), Roll(1, 3)});
  p.rng.script({Roll(2, 2)});  // no plan help test
  p.rng.script({Roll(10, 10), Roll(6000, 6000), Roll(10, 10), Roll(10, 10), Roll(10, 10)});  // no cancel
  ZQCOACH::SetComputerStrategy(p);
  EXPECT_EQ(p.session.coach.CrashBoardsOffense[Side::Home], 1);
  EXPECT_EQ(p.session.coach.CrashBoardsDefense[Side::Home], 0);
  EXPECT_EQ(g.DefenseHelp[Side::Home], 3);
}

}  // namespace
