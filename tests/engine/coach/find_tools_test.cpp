#include "engine/coach/find_tools.h"

#include <gtest/gtest.h>

#include "support/draws.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;
using testing_draws::Roll;

class FindToolsTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.game;
  void SetUp() override {
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.Period = 1;
    g.GameClock = 7200;
    g.ShotClock = 240;
    p.gameFlags.GameType = "L";
    for (int side = 1; side <= 2; ++side) {
      for (int j = 1; j <= 5; ++j)
        p.coach.ActiveMatchups[static_cast<std::size_t>(side)][static_cast<std::size_t>(j)] = j;
    }
  }
  void SetReal(int side, int place, void (*edit)(StatLine&)) {
    StatLine line = player(side, place).Stats[kRealSet];
    edit(line);
    player(side, place).Stats[kRealSet] = line;
  }
};

// --- Stealer and shot blocker ---

TEST_F(FindToolsTest, WithoutStealsInAnExhibitionTheBallHandlersDefenderIsCredited) {
  p.gameFlags.GameType = "E";
  for (int k = 1; k <= 5; ++k) SetReal(2, k, [](StatLine& l) { l.Steals = 0; });
  g.BallHandler = 2;
  p.possession.BallHandlerSlot = 2;
  p.coach.ActiveMatchups[2][2] = 3;
  p.coach.ActiveMatchups[2][3] = 2;
  p.rng.script({Roll(1, 1), Roll(3, 3)});
  ZQFINDTOOLS::FindStealer(p);
  EXPECT_EQ(p.coach.BallDefenderSlot, 3);
  EXPECT_EQ(g.Stealer, 3);
  EXPECT_EQ(p.coach.StealerSlot, 3);
  EXPECT_EQ(p.teamSlots.SlotIndex, 2);
  EXPECT_EQ(p.narration.StealerName, "Carver");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST_F(FindToolsTest, ADrawPastTheUnroundedTotalCreditsCourtSlotFive) {
  p.gameFlags.GameType = "E";
  for (int k = 1; k <= 5; ++k) SetReal(2, k, [](StatLine& l) { l.Steals = 0; });
  // The ball's defender at slot 3 with 3 steals in 7999 minutes: 2 x 0.375 + 1 = 1.75, rounded 2.
  SetReal(2, 3, [](StatLine& l) {
    l.Steals = 3;
    l.Minutes = 7999;
  });
  p.possession.BallHandlerSlot = 3;
  p.rng.script({Roll(2, 2), Roll(3, 3)});
  ZQFINDTOOLS::FindStealer(p);
  EXPECT_EQ(p.coach.StealerSlot, 5);
  EXPECT_EQ(g.Stealer, 5);
}

TEST_F(FindToolsTest, AFastBreakStealIsRedrawnUntilADefenderWhoIsBackIsCredited) {
  g.OffenseCall = "FASTBREAK";
  p.possession.BallHandlerSlot = 1;
  p.coach.FastbreakDefense[2][4] = 1;
  ZQFINDTOOLS::FindStealer(p);
  EXPECT_EQ(g.Stealer, 4);
  // No defender back at all: the redraws end and the last draw stands.
  p.coach.FastbreakDefense[2][4] = 0;
  ZQFINDTOOLS::FindStealer(p);
  EXPECT_GE(p.coach.StealerSlot, 1);
  EXPECT_LE(p.coach.StealerSlot, 5);
}

TEST_F(FindToolsTest, TheShotBlockerDrawsOneFractionAndOneSlotRollPerDefender) {
  p.possession.BallHandlerSlot = 1;
  g.Situation = "DEFENSE";
  for (int k = 1; k <= 5; ++k) {
    SetReal(2, k, [](StatLine& l) {
      l.BlockedShots = 0;
      l.Minutes = 1000;
    });
  }
  // Weights: slot 1 (ball defender) 1 x 10 = 10, slots 2..5: 1, 1 (+1 on roll 1), 1 + 1, 1.1 + 1, 1.6 + 1.
  for (int k = 1; k <= 5; ++k) p.rng.script({0.9f, Roll(k == 2 ? 1 : 3, 3)});
  p.rng.script(Roll(17, 17));  // 10 + 2 + 2 + 2.1 + 2.6 = 18.7, rounded 19; 17 lands in slot 5 (sum 16.1)
  ZQFINDTOOLS::FindShotBlocker(p);
  EXPECT_EQ(p.coach.ShotBlockerSlot, 5);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// --- Ball handler ---

TEST_F(FindToolsTest, AFastBreakWithoutParticipantsGoesToSlotFiveAndABreakawayToTheStealer) {
  g.Situation = "FASTBREAK";
  p.rng.script(Roll(1, 1));
  ZQFINDTOOLS::FindShooter(p);
  EXPECT_EQ(g.BallHandler, 5);
  EXPECT_EQ(p.possession.BallHandlerSlot, 5);
  EXPECT_EQ(g.OffenseCall, "FASTBREAK");

  g.OnCourt[1][5] = 0;
  p.rng.script(Roll(1, 1));
  ZQFINDTOOLS::FindShooter(p);
  EXPECT_EQ(g.BallHandler, 4);

  p.possession.Breakaway = 1;
  g.Stealer = 9;
  p.possession.BallHandlerSlot = 2;
  ZQFINDTOOLS::FindShooter(p);
  EXPECT_EQ(g.BallHandler, 9);
  EXPECT_EQ(p.possession.BallHandlerSlot, 2);
}

TEST_F(FindToolsTest, PoorShooterQuickFoulHandsTheBallToTheLowestFreeThrowShooter) {
  g.Situation = "OFFENSE";
  p.possession.QuickFoul[2] = 2;
  SetReal(1, 4, [](StatLine& l) {
    l.FreeThrowsAttempted = 0;
    l.FreeThrowsMade = 0;
  });
  for (int attempt = 0; attempt < 5; ++attempt) {
    ZQFINDTOOLS::FindShooter(p);
    if (g.BallHandler == 4) break;
  }
  EXPECT_EQ(g.BallHandler, 4);
  EXPECT_EQ(p.possession.BallHandlerSlot, 4);
}

TEST_F(FindToolsTest, TheChosenPlayerGetsAShotOptionACallAndOpenSlotMark) {
  g.Situation = "OFFENSE";
  for (int round = 0; round < 40; ++round) {
    for (int k = 1; k <= 13; ++k) g.ShotOption[1][static_cast<std::size_t>(k)] = 0;
    ZQFINDTOOLS::FindShooter(p);
    ASSERT_GE(p.possession.BallHandlerSlot, 1);
    EXPECT_EQ(g.OnCourt[1][static_cast<std::size_t>(p.possession.BallHandlerSlot)], g.BallHandler);
    const int option = g.ShotOption[1][static_cast<std::size_t>(g.BallHandler)];
    EXPECT_TRUE(option == 1 || option == 2);
    EXPECT_TRUE(g.OffenseCall == "INSIDE" || g.OffenseCall == "OUTSIDE" || g.OffenseCall == "DRIVE");
    EXPECT_EQ(p.possession.SlotOpenStatus[static_cast<std::size_t>(p.possession.BallHandlerSlot)], 3);
    EXPECT_EQ(p.possession.BallDefender, p.possession.BallHandlerSlot);
  }
}

TEST_F(FindToolsTest, AnOffenseWithoutPositionsStillEndsWithAPlayerOnCourt) {
  g.Situation = "OFFENSE";
  for (int k = 1; k <= 5; ++k) {
    player(1, k).PrimaryPosition = player(1, k).SecondaryPosition = player(1, k).SpotPosition = 0;
  }
  ZQFINDTOOLS::FindShooter(p);
  EXPECT_GE(p.possession.BallHandlerSlot, 1);
  EXPECT_LE(p.possession.BallHandlerSlot, 5);
}

// --- Assist ---

TEST_F(FindToolsTest, WithoutRealAssistsSlotFiveIsCreditedAndOnlyMadeShotsGetTheNote) {
  for (int k = 1; k <= 5; ++k) SetReal(1, k, [](StatLine& l) { l.Assists = 0; });
  g.BallHandler = 2;
  g.PlayResult = "G3";
  p.gameLog.AppendEvent();
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(g.Assister, 5);
  EXPECT_EQ(p.coach.AssisterSlot, 5);
  EXPECT_EQ(p.gameLog.CurrentEvent().Detail.trimmed(), "A:" + p.narration.AssisterName);

  g.PlayResult = "M";
  p.gameLog.AppendEvent();
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(p.gameLog.CurrentEvent().Detail.trimmed(), "");
}

TEST_F(FindToolsTest, APassAlreadyMadeIsCreditedAndTheHandlerNeverAssistsHimself) {
  g.BallHandler = 3;
  p.coach.DefenseCallOnBall = 1;
  p.coach.DefenseCallHandler = 1;
  p.possession.PassBeforeShot = 1;
  p.possession.PassingPlayer = 2;
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(g.Assister, 2);
  // Forced onto the ball handler: nine in ten redraw, else slot 1 (slot 2 when slot 1 holds the ball).
  p.coach.DefenseCallOnBall = 0;
  p.possession.PassingPlayer = 1;
  g.BallHandler = 1;
  for (int i = 0; i < 20; ++i) {
    ZQFINDTOOLS::FindPasser(p);
    EXPECT_EQ(g.Assister, 2);
  }
}

TEST_F(FindToolsTest, TheAssistWeightFollowsARealAssistRateChangedBetweenCalls) {
  // Only one player with real assists weighs anything: he is credited. Once his assists are gone,
  // nobody weighs anything and slot five is credited: a weight kept from the first call would credit
  // him again.
  g.BallHandler = 1;
  for (int k = 1; k <= 5; ++k) SetReal(1, k, [](StatLine& l) { l.Assists = 0; });
  SetReal(1, 2, [](StatLine& l) {
    l.Assists = 400;
    l.Minutes = 1000;
  });
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(g.Assister, 2);
  SetReal(1, 2, [](StatLine& l) { l.Assists = 0; });
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(g.Assister, 5);
}

// --- Rebound ---

TEST_F(FindToolsTest, InterferenceAndAStuckBallGiveNoRebound) {
  p.booking.BasketInterference = 1;
  ZQFINDTOOLS::FindRebounder(p);
  EXPECT_EQ(g.ReboundSide, 99);
  EXPECT_EQ(g.PlayResult, "OFFENSE-BASKET-INTERFERENCE");
  p.booking.BasketInterference = 0;
  p.booking.ShotStuck = 1;
  ZQFINDTOOLS::FindRebounder(p);
  EXPECT_EQ(g.ReboundSide, 99);
  EXPECT_EQ(g.PlayResult, "SHOTSTUCK");
  EXPECT_EQ(p.coach.ReboundAnimationCode, 103);
}

TEST_F(FindToolsTest, ReboundsGoWhereTheRulesSendThem) {
  p.flow.CourtOffReboundTotal = {0, 100, 100};
  p.flow.CourtDefReboundTotal = {0, 100, 100};
  g.OffenseCall = "OUTSIDE";
  g.Situation = "OFFENSE";
  g.BallHandler = 2;
  int teamAfterBlock = 0, airBallToOffense = 0;
  for (int i = 0; i < 200; ++i) {
    p.gameLog.AppendEvent();
    p.possession.ShotBlocked = true;
    p.narration.AirBall = 0;
    ZQFINDTOOLS::FindRebounder(p);
    ASSERT_TRUE(g.ReboundSide == 1 || g.ReboundSide == 2);
    if (p.coach.TeamRebound == 1) {
      ++teamAfterBlock;
      EXPECT_EQ(g.ReboundSide, 1);
      EXPECT_EQ(g.Rebounder, 0);
      EXPECT_EQ(p.coach.ReboundAnimationCode, 102);
    } else {
      EXPECT_EQ(
          g.OnCourt[static_cast<std::size_t>(g.ReboundSide)][static_cast<std::size_t>(p.coach.RebounderSlot)],
          g.Rebounder);
      EXPECT_EQ(p.gameLog.CurrentEvent().Detail.trimmed().substr(0, 2), "R:");
      if (g.ReboundSide == 2) {
        EXPECT_EQ(p.coach.OutletPasser, g.Rebounder);
      }
    }
    p.possession.ShotBlocked = false;
    p.narration.AirBall = 1;
    g.ShotClock = 19;
    ZQFINDTOOLS::FindRebounder(p);
    if (g.ReboundSide == 1) ++airBallToOffense;
    g.ShotClock = 240;
  }
  EXPECT_GT(teamAfterBlock, 0);
  EXPECT_EQ(airBallToOffense, 0);
}

TEST_F(FindToolsTest, AnOffensiveReboundStateIsAlwaysOneToThreeAndNeverThreeWithoutTheLine) {
  g.Rebounder = 3;
  g.ShotOption[1][3] = 3;
  player(1, 3).ThreeRating = 10;
  g.CourtSpot[1][3] = 305;  // beyond the line: a three one time in ten in the half court
  for (int line = 0; line <= 1; ++line) {
    p.league.LeagueRules.ThreePointShot = static_cast<std::uint8_t>(line);
    bool sawThree = false;
    for (int i = 0; i < 400; ++i) {
      g.Situation = i % 2 ? "OFFENSE" : "DEFENSE";
      ZQFINDTOOLS::SetOffensiveReboundState(p);
      EXPECT_GE(p.possession.ReboundState, 1);
      EXPECT_LE(p.possession.ReboundState, 3);
      sawThree = sawThree || p.possession.ReboundState == 3;
      EXPECT_EQ(p.booking.OffensiveRebound, 1);
    }
    EXPECT_EQ(sawThree, line == 1);
  }
}

}  // namespace

namespace {

TEST_F(FindToolsTest, FastBreakRedrawsEndEvenWhenNobodyCanBeCredited) {
  // The assist forced onto a passer who does not run, and a rebound with nobody marked: both end.
  g.OffenseCall = "FASTBREAK";
  g.Situation = "FASTBREAK";
  g.BallHandler = 1;
  p.possession.PassBeforeShot = 1;
  p.possession.PassingPlayer = 2;
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(g.Assister, 2);
  p.flow.CourtOffReboundTotal = {0, 50, 50};
  p.flow.CourtDefReboundTotal = {0, 50, 50};
  p.gameLog.AppendEvent();
  ZQFINDTOOLS::FindRebounder(p);
  EXPECT_TRUE(g.ReboundSide == 1 || g.ReboundSide == 2);
}

}  // namespace

namespace {

TEST_F(FindToolsTest, TheBlockerTheNarrationSwattedGetsNoDefensiveRebound) {
  p.flow.CourtOffReboundTotal = {0, 10, 10};
  p.flow.CourtDefReboundTotal = {0, 200, 200};
  g.OffenseCall = "INSIDE";
  g.Situation = "OFFENSE";
  p.possession.ShotBlocked = true;
  g.ShotBlocker = 5;
  int blockerRebounds = 0;
  for (int swatted = 1; swatted >= 0; --swatted) {
    p.narration.BlockSwatted = swatted;
    blockerRebounds = 0;
    for (int i = 0; i < 300; ++i) {
      p.gameLog.AppendEvent();
      ZQFINDTOOLS::FindRebounder(p);
      if (g.ReboundSide == 2 && p.coach.TeamRebound == 0 && g.Rebounder == 5) ++blockerRebounds;
    }
    if (swatted == 1) {
      EXPECT_EQ(blockerRebounds, 0);
    }
  }
  EXPECT_GT(blockerRebounds, 0);
}

}  // namespace
