#include "engine/possession/hand_over.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/coach/coach.h"
#include "engine/coach/find_tools.h"
#include "step_fixture.h"
#include "support/play_codes.h"

namespace {

using possession_test::StepTest;

class HandOverTest : public StepTest {
 protected:
  HandOverTest() {
    p.session.game.ShotClock = 50;
    RulesRecord& r = p.league.LeagueRules;
    r.TeamFoulLimits[1] = 5;
    r.TeamFoulLimits[2] = 7;
    r.TeamFoulLimits[3] = 10;
    r.FoulPenalty[1] = 2;
    r.FoulPenalty[2] = 2;
    r.FoulPenalty[3] = 3;
  }
  void handOver(const char* result, const char* call = "OUTSIDE") {
    p.session.game.PlayResult = Result(result);
    p.session.game.OffenseCall = Call(call);
    ZQPLAYBYPLAY::HandOverPossession(p);
  }
  void expectNext(Side offense, Situation situation, const char* call, int shotClock, int spot) {
    EXPECT_EQ(p.session.game.OffenseSide, offense);
    EXPECT_EQ(p.session.game.DefenseSide, Opposite(offense));
    EXPECT_EQ(p.session.game.Situation, situation);
    EXPECT_EQ(p.session.game.OffenseCall, Call(call));
    EXPECT_EQ(p.session.game.ShotClock, shotClock);
    EXPECT_EQ(p.session.possession.InboundSpot, spot);
  }
};

TEST_F(HandOverTest, BasketsTurnoversAndDeadBalls) {
  handOver("G");
  expectNext(Side::Home, Situation::Offense, "OUTSIDE", 240, 0);
  p.session.game.GameClock = 1000;
  p.session.game.Period = 4;
  handOver("G3");
  expectNext(Side::Visitor, Situation::Defense, "OUTSIDE", 240, 0);
  handOver("TO");
  expectNext(Side::Home, Situation::DeadBallDefense, "OUTSIDE", 240, 0);
  handOver("OF");
  expectNext(Side::Home, Situation::DeadBallDefense, "", 240, 4);
  p.session.game.ShotClock = 100;
  p.session.booking.OutOfBoundsShotClockReset = 0;
  handOver("OB");
  expectNext(Side::Home, Situation::DeadBallDefense, "", 100, 4);
  handOver("SHOTCLOCK");
  expectNext(Side::Visitor, Situation::DeadBallDefense, "", 240, 4);
  p.session.narration.GoaltendingCalled = 1;
  handOver("M");  // a miss is not converted
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Missed);
  handOver("G");
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::DeadGoaltending);
  expectNext(Side::Home, Situation::DeadBallDefense, "OFFENSE", 240, 4);
}

TEST_F(HandOverTest, AFlagrantFoulGivesTwoTechnicalFreeThrowsAndKeepsTheBall) {
  p.session.booking.FlagrantLevel = 1;
  p.session.narration.GoaltendingCalled = 1;
  handOver("G");
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Flagrant);
  expectNext(Side::Visitor, Situation::FreeThrowWait, "SHOOT2", 50, 0);
  EXPECT_EQ(p.session.game.TechnicalFreeThrow, 1);
  EXPECT_EQ(p.session.possession.TechnicalFreeThrowShooter, 1);
  EXPECT_EQ(p.session.possession.TechnicalPossessionSide, Side::Visitor);
  // After the last one is made the same side goes on.
  p.session.booking.FlagrantLevel = 0;
  handOver("FTG", "SHOOT2");
  expectNext(Side::Visitor, Situation::FreeThrowShoot, "SHOOT1", 240, 0);
  handOver("FTG", "SHOOT1");
  expectNext(Side::Visitor, Situation::Offense, "", 240, 4);
}

TEST_F(HandOverTest, ANonShootingFoulFloorsTheShotClock) {
  handOver("F0");  // teams of 2016: 14 seconds
  expectNext(Side::Visitor, Situation::DeadBallDefense, "", 140, 2);
  p.session.game.ShotClock = 180;
  handOver("F0");
  EXPECT_EQ(p.session.game.ShotClock, 180);
  p.league.Teams[1].SeasonYear = p.league.Teams[2].SeasonYear = 1995;
  p.session.game.ShotClock = 50;
  handOver("F0");
  EXPECT_EQ(p.session.game.ShotClock, 240);
  p.league.LeagueRules.PeriodsPerGame = 2;
  p.session.game.ShotClock = 150;
  handOver("F0");
  EXPECT_EQ(p.session.game.ShotClock, 200);
}

TEST_F(HandOverTest, FreeThrowCountsByTheLeaguesSwitches) {
  p.league.LeagueRules.ThreeToMakeTwo = 1;
  p.session.possession.PersonalFouls[Side::Home][0] = 5;
  handOver("MF");
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot2);
  p.session.possession.PersonalFouls[Side::Home][0] = 6;
  handOver("MF");
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot3For2);
  p.session.possession.PersonalFouls[Side::Home][0] = 4;
  p.session.game.Period = 5;
  handOver("MF");
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot3For2);
  p.league.LeagueRules.TwoToMakeOne = 1;
  handOver("GF");
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot1);
  p.session.possession.PersonalFouls[Side::Home][0] = 5;
  handOver("GF");
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot2For1);
  expectNext(Side::Visitor, Situation::FreeThrowWait, "SHOOT2-1", 240, 0);
}

// A made shot with a foul charges a defender with the foul before the free throws are set up.
TEST_F(HandOverTest, AMadeShotWithAFoulFindsItsFouler) {
  for (const char* result : {"GF", "G3F"}) {
    p.session.game.Fouler = 0;
    p.session.game.FoulerSide.reset();
    handOver(result);
    EXPECT_EQ(p.session.game.FoulerSide, Side::Home) << result;
    EXPECT_GE(p.session.game.Fouler, 1) << result;
    EXPECT_EQ(p.session.game.Situation, Situation::FreeThrowWait) << result;
  }
}

TEST_F(HandOverTest, FreeThrowSeriesMoveOnByMakeAndMiss) {
  struct Case {
    const char* result;
    const char* call;
    Side offense;
    Situation situation;
    const char* next;
  };
  const Case cases[] = {{"FTG", "SHOOT2", Side::Visitor, Situation::FreeThrowShoot, "SHOOT1"},
                        {"FTM", "SHOOT2", Side::Visitor, Situation::FreeThrowWait, "SHOOT1"},
                        {"FTG", "SHOOT3", Side::Visitor, Situation::FreeThrowWait, "SHOOT2"},
                        {"FTM", "SHOOT3-2", Side::Visitor, Situation::FreeThrowWait, "SHOOT2"},
                        {"FTG", "SHOOT3-2", Side::Visitor, Situation::FreeThrowWait, "SHOOT2-1"},
                        {"FTG", "SHOOT1-1", Side::Visitor, Situation::FreeThrowWait, "SHOOT1"},
                        {"FTM", "SHOOT1-1", Side::Visitor, Situation::Offense, "SHOOT1-1"},
                        {"FTG", "SHOOT2-1", Side::Home, Situation::Defense, ""},
                        {"FTG", "SHOOT1", Side::Home, Situation::Defense, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " " + c.call);
    p.session.game.OffenseSide = Side::Visitor;
    p.session.game.DefenseSide = Side::Home;
    p.session.game.Situation = Situation::Offense;
    handOver(c.result, c.call);
    EXPECT_EQ(p.session.game.OffenseSide, c.offense);
    EXPECT_EQ(p.session.game.Situation, c.situation);
    EXPECT_EQ(p.session.game.OffenseCall, Call(c.next));
  }
  // A lane violation on a miss has the same free throw taken again.
  p.session.log.AppendEvent();
  p.session.narration.LaneViolationDefense = 1;  // as the free-throw narration calls it
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  handOver("FTM", "SHOOT2");
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot2);
  EXPECT_EQ(p.session.log.CurrentEvent().ResultCode.trimmed(), "LANE");
}

TEST_F(HandOverTest, ASubstituteComesInAfterTheLastFreeThrow) {
  p.session.possession.FreeThrowSub = 9;
  handOver("FTG", "SHOOT1");
  EXPECT_EQ(p.session.game.OnCourt[Side::Visitor][1], 9);
  EXPECT_EQ(p.session.narration.PendingEntryLine, "Ingram has entered the game");
  EXPECT_EQ(p.session.possession.FreeThrowSub, 0);
  expectNext(Side::Home, Situation::Defense, "", 240, 4);
}

class StealTest : public HandOverTest {
 protected:
  StealTest() {
    p.session.game.Pace[Side::Home] = 2;
    p.teamSlots.GamePlans[2].FastbreakPlay[0] = 2;
    p.session.game.Stealer = 1;
  }
  // The late-game draws, the break roll, then the breakaway draws.
  void steal(int roll, int e = 2) {
    script({{600, 1200}, {5, 10}, {5, 10}, {600, 1200}, {roll, 100}, {e, 2}, {1, 2}, {1, 7}});
    handOver("ST");
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
};

TEST_F(StealTest, TheOddsOfABreakAfterASteal) {
  steal(50);
  expectNext(Side::Home, Situation::Fastbreak, "OUTSIDE", 240, 0);
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  steal(51);
  EXPECT_EQ(p.session.game.Situation, Situation::Offense);
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  p.session.possession.LastPlayResult = PlayResult::InSteal;
  p.session.game.InboundSpotBefore = 3;
  steal(100);
  EXPECT_EQ(p.session.game.Situation, Situation::Fastbreak);
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  p.session.booking.AfterTurnover = 1;
  steal(1);
  EXPECT_EQ(p.session.game.Situation, Situation::Offense);
}

// The outlet passer the last rebound left is no longer there once the ball is stolen.
TEST_F(StealTest, AStealForgetsTheLastOutletPasser) {
  p.session.coach.OutletPasser = 4;
  p.session.coach.OutletPasserName = "Davis";
  steal(50);
  EXPECT_EQ(p.session.coach.OutletPasser, 0);
  EXPECT_EQ(p.session.coach.OutletPasserName, "");
}

TEST_F(StealTest, AFastStealerRunsABreakaway) {
  player(Side::Home, 1).FastbreakRating = 3;  // above 1 + 1
  steal(1, 1);
  EXPECT_EQ(p.session.possession.Breakaway, 1);
  ZQFINDTOOLS::FindShooter(p);  // the stealer takes the break himself
  EXPECT_EQ(p.session.game.BallHandler, 1);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Fastbreak);
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  player(Side::Home, 1).FastbreakRating = 2;
  steal(1, 1);
  EXPECT_EQ(p.session.possession.Breakaway, 0);
}

TEST_F(HandOverTest, ReboundsOfEachSide) {
  p.session.game.ReboundSide = Side::Visitor;
  p.session.game.Rebounder = 4;
  handOver("REB");
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::OffensiveRebound);
  EXPECT_EQ(p.session.game.BallHandler, 4);
  expectNext(Side::Visitor, Situation::OffensiveRebound, "OFFREB", 240, 0);
  // From the pro season 2018 on: 14 seconds, by the season of the league's team 2, whoever plays.
  p.league.Teams[1].SeasonYear = 2018;
  handOver("REB");
  EXPECT_EQ(p.session.game.ShotClock, 240);
  p.league.Teams[1].SeasonYear = 2016;
  p.league.Teams[2].SeasonYear = 2018;
  p.teamSlots.SlotTeam[Side::Home] = 3;
  handOver("REB");
  EXPECT_EQ(p.session.game.ShotClock, 140);
  p.teamSlots.SlotTeam[Side::Home] = 2;
  p.session.possession.ShotBlocked = true;
  p.session.game.ShotClock = 50;
  handOver("REB");
  EXPECT_EQ(p.session.game.ShotClock, 50);

  p.session.possession.ShotBlocked = false;
  p.session.game.ReboundSide = Side::Home;
  p.session.game.Situation = Situation::FreeThrowShoot;
  script({{2, 3}, {600, 1200}, {5, 10}, {5, 10}, {600, 1200}, {1, 100}});
  handOver("REB", "SHOOT1");
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::DefensiveRebound);
  expectNext(Side::Home, Situation::Offense, "", 240, 0);
  EXPECT_EQ(p.session.possession.AfterDefensiveRebound, 1);

  p.session.coach.TeamRebound = 1;  // as the rebound finder leaves a team rebound
  p.session.game.ReboundSide = Side::Visitor;
  handOver("REB");
  expectNext(Side::Visitor, Situation::DeadBallDefense, "", 240, 4);
  // A team rebound of neither side leaves "REB" and the ball where it was, inbounded from spot 4.
  p.session.game.OffenseSide = Side::Home;
  p.session.game.DefenseSide = Side::Visitor;
  p.session.game.ReboundSide = std::nullopt;
  handOver("REB");
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Rebound);
  expectNext(Side::Home, Situation::DeadBallDefense, "", 240, 4);
}

// How hard the side that missed crashed the offensive boards, as its computer coach chose it, moves the
// rebounders' fast-break odds of 40 by 10: a roll of 50 breaks only against a side that crashed hard,
// a roll of 31 fails only against one that held back.
TEST_F(HandOverTest, TheCoachsCrashingOfTheBoardsMovesTheFastBreakOdds) {
  GamePlanRecord& plan =
      p.teamSlots.GamePlans.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[Side::Visitor]));
  plan = GamePlanRecord{};
  plan.OffenseCrashBoards[0] = 6;  // "Strong" on a first roll above 6, "Light" on a second below
  p.teamSlots.GamePlans.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[Side::Home])).FastbreakPlay[0] = 2;
  struct Case {
    std::vector<std::pair<int, int>> crashDraws;  // offensive boards, then defensive: none
    int roll;
    Situation situation;
  };
  const Case cases[] = {{{{1, 2}, {1, 2}, {7, 10}, {5, 10}, {2, 2}}, 50, Situation::Fastbreak},  // strong
                        {{{2, 2}, {2, 2}}, 50, Situation::Offense},                              // normal
                        {{{2, 2}, {2, 2}}, 40, Situation::Fastbreak},
                        {{{2, 2}, {2, 2}}, 31, Situation::Fastbreak},
                        {{{1, 2}, {2, 2}, {5, 10}, {5, 10}, {2, 2}}, 31, Situation::Offense}};  // light
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    p.session.game.OffenseSide = Side::Visitor;
    p.session.game.DefenseSide = Side::Home;
    p.session.game.DecidingSide = Side::Visitor;
    p.session.game.Situation = Situation::Offense;
    for (auto [k, n] : c.crashDraws) p.rng.script(testing_draws::Roll(k, n));
    ZQCOACH::SetComputerStrategy(p);
    ASSERT_EQ(p.rng.scriptedLeft(), 0u);
    p.session.game.Pace[Side::Home] = 2;
    p.session.game.ReboundSide = Side::Home;
    p.session.game.Rebounder = 3;
    script({{2, 3}, {600, 1200}, {5, 10}, {5, 10}, {600, 1200}, {c.roll, 100}});
    handOver("REB");
    EXPECT_EQ(p.session.game.Situation, c.situation);
  }
}

TEST_F(HandOverTest, ALooseBallInThePenaltyTakesItsCode) {
  p.session.possession.PersonalFouls[Side::Home][0] = 7;
  handOver("LOOSE-DEF");
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Foul1And1);
  expectNext(Side::Visitor, Situation::DeadBallDefense, "", 240, 4);
  p.session.possession.PersonalFouls[Side::Home][0] = 2;
  handOver("LOOSE-OFF");
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::LooseOffense);
  p.league.LeagueRules.OneShotPrePenalty = 1;
  handOver("LOOSE-OFF");
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Foul1);
}

}  // namespace

// A fresh five on both sides early in the game: the substitution check finds no reason and makes only
// its one draw, so a hand-over's draws tell whether the check ran.
class SubstitutionMomentTest : public HandOverTest {
 protected:
  SubstitutionMomentTest() {
    p.session.game.Period = 1;
    p.session.game.GameClock = 7200;
    for (Side side : kSides) {
      for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
        const auto P = static_cast<std::size_t>(place);
        p.session.game.Energy[side][place] = 100;
        p.session.game.PlayingTime[side][place] = 0;
        p.teamSlots.MinutesTarget[side][P] = 20000;
      }
    }
  }
  // The draws of one hand-over of `result`, the sides put back first.
  std::uint64_t drawsOf(const char* result) {
    p.session.game.OffenseSide = Side::Visitor;
    p.session.game.DefenseSide = Side::Home;
    p.session.narration.GoaltendingCalled = 0;
    const std::uint64_t before = draws();
    handOver(result);
    return draws() - before;
  }
};

TEST_F(SubstitutionMomentTest, TheCheckRunsAtDeadBallsAndFoulCallsButNotAfterABasketOrAFreeThrow) {
  for (const char* result : {"OB", "NOSHOT", "SHOTCLOCK", "F0", "F1", "F2", "F1-1", "F3-2", "MF", "M3F", "TO",
                             "OF", "LOOSE-OFF", "LOOSE-DEF", "DEAD"}) {
    EXPECT_EQ(drawsOf(result), 1u) << result;
  }
  // A made shot with a foul draws its fouler first.
  for (const char* result : {"GF", "G3F"}) EXPECT_GT(drawsOf(result), 1u) << result;
  for (const char* result : {"G", "G3", "FTG", "FTM", "FLAGRANT"}) EXPECT_EQ(drawsOf(result), 0u) << result;
  p.session.narration.GoaltendingCalled = 1;
  const std::uint64_t before = draws();
  handOver("G");
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::DeadGoaltending);
  EXPECT_EQ(draws() - before, 1u);
  // A rebound that goes out of bounds gives the ball to a side without a rebounder: a dead ball.
  p.session.game.ReboundSide = Side::Home;
  p.session.coach.TeamRebound = 1;  // as the rebound finder leaves a team rebound
  EXPECT_EQ(drawsOf("REB"), 1u);
  EXPECT_EQ(p.session.game.Situation, Situation::DeadBallDefense);
}

TEST_F(SubstitutionMomentTest, AnEmptyCourtSlotIsFilledAtATurnoverButNotAfterABasket) {
  p.session.game.OnCourt[Side::Visitor][5] = 0;
  handOver("G");
  EXPECT_EQ(p.session.game.OnCourt[Side::Visitor][5], 0);
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  handOver("TO");
  EXPECT_NE(p.session.game.OnCourt[Side::Visitor][5], 0);
}
