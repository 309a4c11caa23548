// The chalkboard's ball-loss steps: the violation and steal banners through the dispatcher, the ball
// going out of bounds with scripted draws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "gamescreen/animation/full_court_b_screen.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/court/court_common.h"
#include "support/draws.h"

namespace {

using court::Move;
using testing_draws::Fraction;
using testing_draws::Roll;

class LossTest : public ::testing::Test {
 protected:
  LossTest() { fcb::LayOutCourt(p); }
  // Shows line 3 with turnover code `code` through the dispatcher.
  void ShowLine(int code) {
    p.pbp.PbpLineIndex = 3;
    p.session.narration.PbpLineAnimCue[3] = static_cast<std::int16_t>(code);
    ZqVideoFullCourt::AnimateFullCourtStep(p, screen);
  }
  // The sleeps from the banner's showing on.
  std::vector<int> SleepsFromBanner() const {
    std::vector<int> out;
    bool shown = false;
    for (const std::string& e : screen.log) {
      if (e.starts_with("banner ")) shown = true;
      if (shown && e.starts_with("sleep ")) out.push_back(std::stoi(e.substr(6)));
    }
    return out;
  }
  Program p;
  fcb::Screen screen;
  CourtMarkersState& c = p.courtMarkers;
};

TEST(ViolationCaptionTest, EachCodeHasItsCaptionWithItsBlanks) {
  const std::pair<int, std::string> cases[] = {{91, " TRAVEL "},
                                               {92, " DOUBLE DRIBBLE "},
                                               {93, " OFFENSIVE FOUL"},
                                               {94, " SHOT CLOCK VIOLATION "},
                                               {95, " LANE VIOLATION "},
                                               {90, ""},
                                               {96, ""}};
  for (const auto& [code, caption] : cases)
    EXPECT_EQ(ZqVideoFullCourt::ViolationCaption(code), caption) << code;
}

TEST_F(LossTest, ATravelShowsItsBannerWhileTheBallFlashesAndEndsInItsColour) {
  const std::int32_t colour = c.ZqBall.BackColor;
  const double x = c.ZqBall.Left, y = c.ZqBall.Top;
  ShowLine(91);
  EXPECT_EQ(screen.Count("banner  TRAVEL "), 1);
  EXPECT_EQ(screen.bannerBack, 0);
  EXPECT_EQ(screen.bannerFore, 16777215);
  // Ten flashes of (Medium + 2) x 30 ms, then 20 holds of 10 x 10 ms; nothing yields or sounds.
  std::vector<int> expected(10, 90);
  expected.insert(expected.end(), 20, 100);
  EXPECT_EQ(SleepsFromBanner(), expected);
  EXPECT_EQ(screen.yields, 0);
  for (const std::string& e : screen.log) EXPECT_FALSE(e.starts_with("sound")) << e;
  EXPECT_EQ(screen.log.back(), "repaint");
  EXPECT_EQ(screen.Count("hide banner"), 1);
  EXPECT_EQ(c.ZqBall.BackColor, colour);
  EXPECT_EQ(c.ZqBall.BorderColor, 0);
  EXPECT_EQ(c.ZqBall.Left, x);
  EXPECT_EQ(c.ZqBall.Top, y);
}

TEST_F(LossTest, AtTheFastestSpeedAViolationHoldsNoLongerThanItsFlashes) {
  p.settings.QXsetup.ChalkboardSpeed = 0;
  p.settings.QXsetup.ChalkboardPauseAfterPlay = 2;
  ShowLine(95);
  EXPECT_EQ(screen.Count("banner  LANE VIOLATION "), 1);
  EXPECT_EQ(SleepsFromBanner(), std::vector<int>(10, 120));
}

TEST(StealStepsTest, OnePointTwoStepsAHundredTwipsAndAtLeastTwo) {
  const std::pair<double, int> cases[] = {{0, 2}, {124.9, 2}, {250, 3}, {1000, 12}, {1250, 15}};
  for (const auto& [d, n] : cases) EXPECT_EQ(ZqVideoFullCourt::StealSteps(d), n) << d;
}

TEST_F(LossTest, AStealFliesTheBallBesideTheStealerAndNamesHimInHisSidesColours) {
  p.teamSlots.Player(Side::Home, 3).LastName.set("Smith");
  p.session.booking.PlayDefenseSide = static_cast<Side>(0);
  const std::int32_t colour = c.ZqBall.BackColor;
  Move(c.ZqBall, 2000, 1000);
  ShowLine(103);
  // Side 1 on offense: the ball at the right of the stealer's label, at its middle height.
  const CourtControl& stealer = c.Dlab[3];
  const double tx = std::nearbyint(stealer.Left + c.MarkerWidth - 240);
  const double ty = std::nearbyint(stealer.Top + stealer.Height * 0.5 - 120);
  EXPECT_EQ(c.ZqBall.Left, tx);
  EXPECT_EQ(c.ZqBall.Top, ty);
  EXPECT_EQ(p.fullCourtAnimation.BallTargetX, tx);
  EXPECT_EQ(p.session.booking.PlayDefenseSide, Side::Home);
  const int n = ZqVideoFullCourt::StealSteps(std::hypot(tx - 2000, ty - 1000));
  int flightPauses = 0;
  for (const std::string& e : screen.log) {
    if (e.starts_with("banner")) break;
    flightPauses += e == "sleep 10" ? 1 : 0;
  }
  EXPECT_EQ(flightPauses, n - 1);
  EXPECT_EQ(screen.Count("banner  STEAL - SMITH "), 1);
  EXPECT_EQ(screen.bannerBack, 102);
  EXPECT_EQ(screen.bannerFore, 202);
  std::vector<int> expected(10, 60);
  expected.insert(expected.end(), 20, 100);
  EXPECT_EQ(SleepsFromBanner(), expected);
  EXPECT_EQ(c.ZqBall.BackColor, colour);
  EXPECT_EQ(c.ZqBall.BorderColor, 0);
}

TEST_F(LossTest, AStealBesideTheBallTakesTwoStepsAndPausesOnlyWhenTheBallMoved) {
  p.session.booking.PlayOffenseSide = Side::Home;
  p.session.game.OffenseSide = Side::Home;
  p.session.game.DefenseSide = Side::Visitor;
  const CourtControl& stealer = c.Dlab[1];
  const double tx = std::nearbyint(stealer.Left - 120),
               ty = std::nearbyint(stealer.Top + stealer.Height * 0.5 - 120);
  for (double gap : {0.0, 60.0}) {
    screen.Clear();
    Move(c.ZqBall, tx + gap, ty);
    ShowLine(101);
    ASSERT_GE(screen.ball.size(), 3u);
    EXPECT_EQ(c.ZqBall.Left, tx);
    int flightPauses = 0;
    for (const std::string& e : screen.log) {
      if (e.starts_with("banner")) break;
      flightPauses += e == "sleep 10" ? 1 : 0;
    }
    EXPECT_EQ(flightPauses, gap > 0 ? 1 : 0) << gap;
  }
}

TEST_F(LossTest, AStealCodeOutsideTheFiveSlotsIsNoSteal) {
  for (int code : {100, 106}) {
    screen.Clear();
    ShowLine(code);
    for (const std::string& e : screen.log) EXPECT_FALSE(e.starts_with("banner")) << code;
    // The play's closing pause: six sleeps of (Medium + 1) x 50 ms, each followed by a yield.
    ASSERT_GE(screen.log.size(), 12u);
    EXPECT_EQ(screen.log[screen.log.size() - 2], "yield");
    EXPECT_EQ(screen.log[screen.log.size() - 3], "sleep 100");
  }
}

class OutOfBoundsTest : public LossTest {
 protected:
  OutOfBoundsTest() {
    p.fullCourtAnimation.BallWidth = 240;
    p.fullCourtAnimation.BallColour = c.ZqBall.BackColor;
    Move(c.ZqBall, 5300, 2680);
  }
  int Sleeps(int ms) const { return screen.Count("sleep " + std::to_string(ms)); }
};

TEST(OutOfBoundsStepsTest, OneStepAHundredTwipsAndAtLeastSeven) {
  const std::pair<double, int> cases[] = {{0, 7}, {749, 7}, {750, 8}, {4122.7, 41}};
  for (const auto& [d, n] : cases) EXPECT_EQ(ZqVideoFullCourt::OutOfBoundsSteps(d), n) << d;
}

TEST_F(OutOfBoundsTest, WithoutANamedPlayerTheBallGoesOverASidelineFromWhereItIs) {
  p.session.narration.LastTouchSide = std::nullopt;
  c.ZqBall.Visible = false;
  // Far from the attacked baseline and from both sidelines; the bottom sideline (0.1 puts the limit
  // below the ball), x a half of 1.1 x 5300, jittered by 10 - 3.
  p.rng.script({Fraction(0.5f), Roll(5, 10), Fraction(0.5f), Fraction(0.5f), Fraction(0.1f), Fraction(0.5f),
                Roll(10, 1591), Roll(3, 1591)});
  ZqVideoFullCourt::AnimateOutOfBounds(p, screen);
  EXPECT_TRUE(c.ZqBall.Visible);
  EXPECT_EQ(c.ZqBall.Left, 2922);
  EXPECT_EQ(c.ZqBall.Top, 5600 - 240);
  EXPECT_EQ(p.fullCourtAnimation.MoveDistance, static_cast<int>(std::hypot(5300 - 2922, 2680 - 5360)));
  // One leg only: no pause between legs.
  EXPECT_EQ(Sleeps(22), ZqVideoFullCourt::OutOfBoundsSteps(p.fullCourtAnimation.MoveDistance));
  EXPECT_EQ(Sleeps(33), 0);
  EXPECT_EQ(screen.Count("banner  OUT OF BOUNDS "), 1);
  EXPECT_EQ(screen.bannerBack, 0);
  EXPECT_EQ(screen.bannerFore, 16777215);
  EXPECT_EQ(Sleeps(90), 10);
  EXPECT_EQ(Sleeps(100), 20);
  EXPECT_EQ(screen.log.back(), "hide banner");
}

TEST_F(OutOfBoundsTest, OffANamedPlayerNearTheBaselineTheBallLeavesAwayFromTheBasket) {
  p.session.narration.LastTouchSide = Side::Visitor;  // side 1, on offense
  p.session.narration.LastTouchSlot = 2;
  c.OlabShape[1].Width = 600;
  c.OlabShape[1].Height = 300;
  Move(c.OlabShape[2], 1000, 2500);
  // Near the left baseline, over it (3 <= 8), not near a sideline; the exit at the basket's height
  // (2530) is pushed up by 280; no jitter on balance.
  p.rng.script({Fraction(0.0f), Roll(3, 10), Fraction(0.5f), Fraction(0.5f), Fraction(0.25f), Fraction(0.25f),
                Roll(5, 841), Roll(5, 841)});
  ZqVideoFullCourt::AnimateOutOfBounds(p, screen);
  // The first leg ends centred on the marker: (1000 + 300 - 120, 2500 + 150 - 120).
  bool reached = false;
  for (const auto& at : screen.ball) reached = reached || (at.x == 1180 && at.y == 2530);
  EXPECT_TRUE(reached);
  EXPECT_EQ(c.ZqBall.Left, 0);
  EXPECT_EQ(c.ZqBall.Top, 2250);
  EXPECT_EQ(Sleeps(22), 41 + 12);
  EXPECT_EQ(Sleeps(33), 1);
}

TEST_F(OutOfBoundsTest, AnATeamsBallFlickersInFlightAndEndsTheFlashingRed) {
  p.league.Teams[7].TeamType.set("A");
  p.teamSlots.SlotTeam[Side::Visitor] = 7;
  p.session.narration.LastTouchSide = std::nullopt;
  p.rng.script({Fraction(0.5f), Roll(5, 10), Fraction(0.5f), Fraction(0.5f), Fraction(0.1f), Fraction(0.5f),
                Roll(10, 1591), Roll(3, 1591)});
  // Every flight step paints the ball white.
  const int n = ZqVideoFullCourt::OutOfBoundsSteps(std::hypot(5300 - 2922, 2680 - 5360));
  for (int k = 1; k <= n; ++k) p.rng.script(Roll(1, 10));
  ZqVideoFullCourt::AnimateOutOfBounds(p, screen);
  EXPECT_EQ(p.fullCourtAnimation.MoveDistance, static_cast<int>(std::hypot(5300 - 2922, 2680 - 5360)));
  // The first flash gives the ball its colour back, so the tenth leaves it red with a white border.
  EXPECT_EQ(c.ZqBall.BackColor, 255);
  EXPECT_EQ(c.ZqBall.BorderColor, 16777215);
}

}  // namespace
