// The full-court dispatcher: the sides and the next ball holder, the basket's spot, the ball's target,
// how a drive ends, and the pause and the ball's colour after a play.
#include <gtest/gtest.h>

#include <cmath>

#include "gamescreen/animation/full_court_b_screen.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/court/full_court_layouts.h"
#include "narration/pbp_lines.h"
#include "support/draws.h"

namespace {

using testing_draws::Roll;

class DispatchTest : public ::testing::Test {
 protected:
  DispatchTest() { fcb::LayOutCourt(p); }
  // Shows line 4, whose next ball holder is `slot`, with turnover code `code`.
  void ShowLine(int slot, int code = 0) {
    p.pbp.PbpLineIndex = 4;
    pbp::SetBallSlot(p, 4, slot);
    p.session.narration.PbpLineAnimCue[4] = static_cast<std::int16_t>(code);
    ZqVideoFullCourt::AnimateFullCourtStep(p, screen);
  }
  Program p;
  fcb::Screen screen;
  CourtMarkersState& c = p.courtMarkers;
  FullCourtAnimationState& a = p.fullCourtAnimation;
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
};

TEST_F(DispatchTest, WithTheChalkboardOffOnlyTheSidesAndTheNextHolderAreTaken) {
  p.settings.QXsetup.VideoChalkboard = 0;
  g.OffenseSide = g.DefenseSide = Side::Home;
  b.PlayOffenseSide = b.PlayDefenseSide = static_cast<Side>(0);
  const double x = c.ZqBall.Left;
  ShowLine(3);
  EXPECT_EQ(g.DefenseSide, Side::Visitor);
  EXPECT_EQ(b.PlayOffenseSide, Side::Home);
  EXPECT_EQ(b.PlayDefenseSide, Side::Visitor);
  EXPECT_EQ(a.NextBallSlot, 3);
  EXPECT_TRUE(screen.log.empty());
  EXPECT_EQ(c.ZqBall.Left, x);
  // A line naming no holder keeps the last one; any slot of 1 or more is taken as it stands.
  ShowLine(0);
  EXPECT_EQ(a.NextBallSlot, 3);
  ShowLine(9);
  EXPECT_EQ(a.NextBallSlot, 9);
}

TEST_F(DispatchTest, TheBasketSpotIsJitteredByUpToHalfTheBallAndTheTargetGoesToTheReceiver) {
  struct Case {
    Side offense;
    Situation situation;
    int expectX;  // 0: the receiver's ball spot
  };
  for (const Case& k :
       {Case{Side::Visitor, Situation::Offense, 0}, Case{Side::Home, Situation::FreeThrowShoot, 9480},
        Case{Side::Visitor, Situation::FreeThrowWait, 1005}}) {
    b.PlayOffenseSide = k.offense;
    b.PlaySituation = k.situation;
    p.session.possession.ShotBlocked = true;
    a.BallWidth = 240;  // as a step of the dispatcher before this one leaves it
    c.BallSizeWhole = true;
    p.rng.script({Roll(7, 120), Roll(2, 120)});
    ShowLine(2, 91);  // a violation ends the step after the target is set
    EXPECT_EQ(a.BasketX, k.offense == Side::Visitor ? 1005 : 9480);
    EXPECT_EQ(a.BasketY, 2800 - 120 + 7 - 2);
    EXPECT_EQ(a.BallTargetX, k.expectX == 0 ? c.BallSpotX[2] : k.expectX);
    EXPECT_EQ(p.session.possession.ShotBlocked, !IsFreeThrow(k.situation));
  }
  EXPECT_EQ(a.BallWidth, 240);
}

// The basket spot takes the ball size in force: after a court layout half the ball's width, after a
// step of the dispatcher its whole width.
TEST_F(DispatchTest, TheBasketSpotTakesTheBallSizeInForce) {
  b.PlayOffenseSide = Side::Home;
  b.PlaySituation = Situation::FreeThrowShoot;
  g.Situation = Situation::FreeThrowShoot;
  ZqGameDisplayFullCourt::PlaceFullCourtFreeThrow(p);
  ASSERT_EQ(c.BallHalfWidth, 120);
  p.rng.script({Roll(7, 60), Roll(2, 60)});
  ShowLine(2, 91);
  EXPECT_EQ(a.BasketY, 2800 - 60 + 7 - 2);
  p.rng.script({Roll(7, 120), Roll(2, 120)});
  ShowLine(2, 91);
  EXPECT_EQ(a.BasketY, 2800 - 120 + 7 - 2);
}

TEST_F(DispatchTest, TheBallHandlersDefenderIsLookedUpBeforeHisSlotIsRepaired) {
  b.PlayBallHandlerSlot = 2;
  p.session.coach.ActiveMatchups[Side::Home][1] = 4;
  p.session.coach.ActiveMatchups[Side::Home][2] = 3;
  p.session.coach.ActiveMatchups[Side::Visitor][2] = 5;  // not the table of side 1 nor slot and side swapped
  ShowLine(0, 92);
  EXPECT_EQ(a.ChalkboardBallDefenderSlot, 3);
  // A slot outside 1..5 has no defender; the slot is then repaired to 1, not looked up again.
  b.PlayBallHandlerSlot = 0;
  ShowLine(0, 92);
  EXPECT_EQ(b.PlayBallHandlerSlot, 1);
  EXPECT_EQ(a.ChalkboardBallDefenderSlot, 0);
}

TEST_F(DispatchTest, ACutOffWinsOverADunkAndOnlyALayupOnACurvedPathIsPlayedOffTheGlass) {
  struct Case {
    bool dunk, layup;
    int cutOffSlot, driveCutOff;
    DriveFinishKind finish;
    int offGlass;
  };
  for (const Case& k :
       {Case{false, false, 0, 0, DriveFinishKind::Layup, 0}, Case{true, true, 0, 0, DriveFinishKind::Dunk, 0},
        Case{true, false, 3, 0, DriveFinishKind::CutOff, 0},
        Case{false, true, 0, 1, DriveFinishKind::CutOff, 1}}) {
    b.DunkShot = k.dunk;
    p.session.narration.PlainShotLine = k.layup ? 1 : 0;
    p.session.narration.PbpLineCutOffSlot[4] = static_cast<std::int16_t>(k.cutOffSlot);
    p.session.narration.DriveCutOff = k.driveCutOff;
    p.session.narration.BankShotUsed = 0;
    ShowLine(0, 93);
    EXPECT_EQ(a.DriveFinish, k.finish);
    // A layup never takes the straight path.
    EXPECT_EQ(p.session.narration.BankShotUsed, k.offGlass);
  }
}

TEST_F(DispatchTest, TheDefenceClosesOutAsAShotGoesUpInASetOffenseOnly) {
  p.session.possession.BallHandlerSlot = 1;
  b.PlayBallHandlerSlot = 1;
  g.Fouler = 3;
  g.FoulerSide = Side::Home;
  p.session.offenseSet.FoulerSlot = 3;
  for (Situation s :
       {Situation::Fastbreak, Situation::FreeThrowShoot, Situation::Offense, Situation::OffensiveRebound}) {
    b.PlaySituation = s;
    a.FoulerApproachSide = 0;
    ShowLine(6);
    EXPECT_EQ(a.FoulerApproachSide != 0, s == Situation::Offense || s == Situation::OffensiveRebound)
        << static_cast<int>(s);
  }
}

TEST_F(DispatchTest, AfterAPlayItPausesAndTheBallTakesTheOffensesColour) {
  struct Case {
    int pause;
    bool typeA;
    int sleepMs;
    std::int32_t colour;
  };
  p.league.Teams[7].TeamType.set("A");
  for (const Case& k : {Case{0, false, 50, 192 + 256 * 64}, Case{2, true, 150, 255}}) {
    p.settings.QXsetup.ChalkboardPauseAfterPlay = static_cast<std::uint8_t>(k.pause);
    p.teamSlots.SlotTeam[Side::Visitor] = static_cast<std::int16_t>(k.typeA ? 7 : 0);
    screen.Clear();
    ShowLine(0);
    // Six sleeps, each followed by a yield, then the closing repaint.
    ASSERT_GE(screen.log.size(), 13u);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(screen.log[screen.log.size() - 13 + 2 * i], "sleep " + std::to_string(k.sleepMs));
      EXPECT_EQ(screen.log[screen.log.size() - 12 + 2 * i], "yield");
    }
    EXPECT_EQ(c.ZqBall.BackColor, k.colour);
    EXPECT_EQ(c.ZqBall.Z, c.ZCounter);
  }
}

TEST_F(DispatchTest, APassFliesTheBallToTheReceiversSpotAndOnAFastBreakToHisMarkersEdge) {
  ShowLine(3);
  EXPECT_EQ(c.ZqBall.Left, c.BallSpotX[3]);
  EXPECT_EQ(c.ZqBall.Top, c.BallSpotY[3]);
  b.PlaySituation = Situation::Fastbreak;
  CourtControl& m = c.OlabShape[2];
  m.Left = 3000;
  m.Top = 2000;
  p.session.coach.FastbreakOffense[Side::Visitor][2] = 1;  // he runs the break
  // Side 1 attacks the left basket: the ball at the marker's left edge as it stood.
  const double x = std::nearbyint(3000 - 240 * 0.4), y = std::nearbyint(2000 + m.Height / 2 - 120);
  ShowLine(2);
  EXPECT_EQ(a.BallTargetX, x);
  EXPECT_EQ(a.BallTargetY, y);
  EXPECT_EQ(c.ZqBall.Left, x);
  EXPECT_EQ(c.ZqBall.Top, y);
}

}  // namespace
