#include "engine/possession/non_shot.h"

#include <gtest/gtest.h>

#include "engine/flow/clock.h"
#include "step_fixture.h"
#include "support/play_codes.h"

namespace {

using possession_test::StepTest;

class NonShotTest : public StepTest {
 protected:
  NonShotTest() {
    RulesRecord& r = p.league.LeagueRules;
    r.TeamFoulLimits[1] = 5;
    r.TeamFoulLimits[2] = 7;
    r.TeamFoulLimits[3] = 10;
    r.FoulPenalty[1] = 2;
    r.FoulPenalty[2] = 2;
    r.FoulPenalty[3] = 3;
  }
  // A non-shooting foul on an outside call: the shooting-foul roll, the coverage roll, no foul away
  // from the ball, no backcourt foul.
  PlayResult nonShootingFoul() {
    script({{1000, 1000}, {50, 100}, {2, 15}, {1, 4}, {2, 18}});
    p.rng.script(0.5f);
    script({{2, 10}, {1, 2}});
    ZQPLAYBYPLAY::DrawnFoul(p);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    return p.session.game.PlayResult;
  }
};

// A foul the step calls in the backcourt takes the clock a few seconds at most: the time of the step
// is cut to three tenths of its length, within one and five seconds.
TEST_F(NonShotTest, ABackcourtFoulTakesLittleTime) {
  p.rng.seed(4);
  for (int i = 0; i < 20; ++i) {
    p.session.game.GameClock = 7200;
    p.session.game.ShotClock = 240;
    p.session.game.OffenseCall = OffenseCall::Outside;
    p.session.possession.PersonalFouls[Side::Home][0] = 0;
    script({{1000, 1000}, {50, 100}, {2, 15}, {1, 4}, {2, 18}});
    p.rng.script(0.5f);
    script({{1, 10}, {2, 2}});  // a backcourt foul
    ZQPLAYBYPLAY::DrawnFoul(p);
    ASSERT_EQ(p.session.possession.BackcourtFoul, 1);
    ZQclock::CalculatePlayTime(p);
    EXPECT_GE(p.session.game.PlayTimeUsed, 10);
    EXPECT_LE(p.session.game.PlayTimeUsed, 50);
  }
}

// The fouled player whom the foul takes in place of the ball handler is the one the narration names:
// a ball handler drawn anew, and the guard a backcourt foul is called on.
TEST_F(NonShotTest, TheFouledPlayerIsNamedWhenTheFoulMovesTheBall) {
  p.session.narration.BallHandlerName = "Abbott";
  p.session.possession.BallHandlerSlot = 0;  // no ball handler: one is drawn
  script({{3, 5}});
  nonShootingFoul();
  EXPECT_EQ(p.session.game.BallHandler, 3);
  EXPECT_EQ(p.session.narration.BallHandlerName, "Carver");

  p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam.at(Side::Visitor))).SeasonYear = 2016;
  script({{1000, 1000}, {50, 100}, {2, 15}, {1, 4}, {2, 18}});
  p.rng.script(0.5f);
  script({{1, 10}, {2, 2}, {1, 30}, {1, 5}, {2, 3}, {2, 50}});  // a backcourt foul on slot 2
  ZQPLAYBYPLAY::DrawnFoul(p);
  ASSERT_EQ(p.session.possession.BackcourtFoul, 1);
  EXPECT_EQ(p.session.game.BallHandler, 2);
  EXPECT_EQ(p.session.narration.BallHandlerName, "Barker");
}

TEST_F(NonShotTest, ABadPassEndsTheWeighingWithoutADraw) {
  p.session.possession.BadPassTurnover = 1;
  const auto before = draws();
  EXPECT_TRUE(ZQPLAYBYPLAY::CheckBeforeDraw(p));
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Turnover);
  EXPECT_EQ(draws(), before);
}

TEST_F(NonShotTest, AnExpiredShotClockUsesItsTimeAndTheLastTenthsGiveNoShot) {
  p.session.game.ShotClock = 0;
  EXPECT_TRUE(ZQPLAYBYPLAY::CheckBeforeDraw(p));
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::ShotClock);
  EXPECT_EQ(p.session.game.PlayTimeUsed, 0);
  // Without a shot clock no violation is possible, but the period can run out.
  p.league.LeagueRules.ShotClockSeconds = 0;
  p.session.game.PlayResult = PlayResult::None;
  p.session.game.GameClock = 4;
  EXPECT_TRUE(ZQPLAYBYPLAY::CheckBeforeDraw(p));
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::NoShot);
}

TEST_F(NonShotTest, NonShootingFoulsTakeThePenaltyOfTheTeamFouls) {
  struct Case {
    int teamFouls, period;
    const char* result;
  };
  const Case cases[] = {{3, 2, "F0"}, {4, 2, "F1-1"}, {8, 2, "F1-1"}, {9, 2, "F2"}, {2, 5, "F1-1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teamFouls);
    p.session.possession.PersonalFouls[Side::Home][0] = c.teamFouls;
    p.session.game.Period = static_cast<std::int16_t>(c.period);
    EXPECT_EQ(nonShootingFoul(), Result(c.result));
    EXPECT_EQ(p.session.game.FoulerSide, Side::Home);
  }
  p.session.possession.PersonalFouls[Side::Home][0] = 0;
  p.league.LeagueRules.OneShotPrePenalty = 1;
  EXPECT_EQ(nonShootingFoul(), PlayResult::Foul1);
}

TEST_F(NonShotTest, AFoulingDefenseCommitsNonShootingFoulsAndStealsEveryTurnover) {
  p.session.possession.QuickFoul[Side::Home] = 1;
  script({{1, 1000}, {50, 100}, {999, 1000}, {2, 15}, {1, 4}, {2, 18}});  // ..., no foul away from the ball
  p.rng.script(0.5f);
  script({{2, 10}, {1, 2}});
  ZQPLAYBYPLAY::DrawnFoul(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Foul0);
  ZQPLAYBYPLAY::Turnover(p);
  EXPECT_EQ(p.session.game.PlayResult == PlayResult::Steal ||
                p.session.game.PlayResult == PlayResult::OffensiveFoul,
            true);
  p.session.possession.QuickFoul[Side::Home] = 0;
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  p.session.possession.FastbreakDefenders = 0;
  p.session.possession.AvailablePlayers[Side::Visitor] = 3;  // no offensive foul either
  script({{1, 5}, {1, 100}, {1, 3}, {1, 100}});
  ZQPLAYBYPLAY::Turnover(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Turnover);
}

// The offensive-foul roll and the roll that follows it are drawn on every turnover, so the draws of
// the rest of the game do not depend on whether the foul was called.
TEST_F(NonShotTest, ATurnoverDrawsTheSameNumbersWithOrWithoutAnOffensiveFoul) {
  struct Case {
    int offenseAvailable;
    PlayResult result;
  };
  const Case cases[] = {{3, PlayResult::Turnover}, {8, PlayResult::OffensiveFoul}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offenseAvailable);
    p.session.game.OffenseCall = OffenseCall::Fastbreak;
    p.session.possession.FastbreakDefenders = 0;
    p.session.possession.AvailablePlayers[Side::Visitor] = c.offenseAvailable;
    script({{1, 5}, {100, 100}, {1, 3}, {1, 100}, {5, 5}});
    ZQPLAYBYPLAY::Turnover(p);
    EXPECT_EQ(p.session.game.PlayResult, c.result);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

TEST_F(NonShotTest, ADoubleFoulNeverTakesTheBallHandler) {
  for (int i = 0; i < 20; ++i) {
    ZQPLAYBYPLAY::PickDoubleFoulPlayers(p);
    EXPECT_NE(p.session.possession.DoubleFoulPlayers[Side::Visitor], p.session.game.BallHandler);
    EXPECT_GT(p.session.possession.DoubleFoulPlayers[Side::Visitor], 0);
    EXPECT_GT(p.session.possession.DoubleFoulPlayers[Side::Home], 0);
  }
}

}  // namespace
