#include "gamescreen/display/layout.h"

#include <gtest/gtest.h>

#include <tuple>

#include "base/numtext.h"
#include "program/program.h"

namespace {

using namespace ZQGAMESCREEN;

TEST(PlayButtonsTest, LayTwelveButtonsInTwoRowsOfSix) {
  const auto b = PlayButtons(8828, 3690);
  const double lefts[] = {844, 2034, 3224, 4434, 5644, 6834};
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(b[i].Left, lefts[i]) << i;
    EXPECT_DOUBLE_EQ(b[i].Top, 2746) << i;
    EXPECT_DOUBLE_EQ(b[i + 6].Left, lefts[i]) << i;
    EXPECT_DOUBLE_EQ(b[i + 6].Top, 3208) << i;
    EXPECT_DOUBLE_EQ(b[i].Width, 1150);
    EXPECT_DOUBLE_EQ(b[i + 6].Height, 422);
  }
}

TEST(BaseFontSizeTest, RoundsTheWidthsShareAndTakesTenForFourOrLess) {
  EXPECT_EQ(ZqGameDisplay::BaseFontSize(15360), 9);
  EXPECT_EQ(ZqGameDisplay::BaseFontSize(8620), 5);
  EXPECT_EQ(ZqGameDisplay::BaseFontSize(7750), 10);
  EXPECT_EQ(ZqGameDisplay::BaseFontSize(0), 10);
}

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() {
    in.Width = 20000;
    in.Height = 15000;
    in.WindowVisible = true;
  }
  void settings(int court, int courtSide, int playSide) {
    p.settings.QXsetup.CourtSize = static_cast<std::uint8_t>(court);
    p.settings.QXsetup.CourtDisplay = static_cast<std::uint8_t>(courtSide);
    p.settings.QXsetup.PlayCallListChoice = static_cast<std::uint8_t>(playSide);
  }
  Program p;
  LayoutInput in;
};

TEST_F(LayoutTest, HalfCourtPutsTheCourtAndTheScoreboardInTwoColumns) {
  settings(0, 0, 0);
  const LayoutResult r = CourtLayout(p, in);
  EXPECT_EQ(p.gameDisplay.GameFontSize, 12);
  EXPECT_EQ(p.gameDisplay.ScoreboardWidth, 9960);
  EXPECT_EQ(p.gameDisplay.ScoreboardHeight, 1800);
  EXPECT_DOUBLE_EQ(r.CourtPicture.Width, 9960);
  EXPECT_DOUBLE_EQ(r.CourtPicture.Left, 10);
  EXPECT_DOUBLE_EQ(r.CourtPicture.Top, 10);
  EXPECT_DOUBLE_EQ(r.CourtPicture.Height, 15000 - 3690 - 80);
  EXPECT_DOUBLE_EQ(r.ScoreBoardPicture.Left, 10040);
  EXPECT_DOUBLE_EQ(r.ScoreBoardPicture.Top, 10);
  EXPECT_DOUBLE_EQ(r.ScoreLabel[1].Height, 490);
  EXPECT_DOUBLE_EQ(r.PointsLabel[2].Width, 690);
  EXPECT_EQ(r.ShotclockFontSize, 10);
  EXPECT_DOUBLE_EQ(r.PlayPicture.Left, 10);  // the play box goes under the court
  EXPECT_DOUBLE_EQ(r.PlayPicture.Top, 15000 - 3690 - 20);
  EXPECT_DOUBLE_EQ(r.PbpPicture.Left, 10040);
  EXPECT_DOUBLE_EQ(r.GamescreenTab.Left, 20000 - 3195 - 10);
  EXPECT_DOUBLE_EQ(r.GameGrid[1].Top, 10 + 1800 + 40);
  EXPECT_DOUBLE_EQ(r.GameGrid[2].Left, 10040 + 9960 - (20000 * 0.25 - 40) - 10);
  EXPECT_DOUBLE_EQ(r.Buttons[kShoot].Top, 2746);
  EXPECT_DOUBLE_EQ(r.Buttons[kPbp].Left, 6834);
  EXPECT_TRUE(r.CourtVisible);
  // The court's ball takes its share of the court's width.
  EXPECT_DOUBLE_EQ(p.courtMarkers.ZqBall.Width, 9960.0 * 243 / 8468);
  EXPECT_DOUBLE_EQ(p.courtMarkers.ZqBall.Height, 9960.0 * 243 / 8468);
}

TEST_F(LayoutTest, KeyZeroOneSendsThePlayBoxToTheScoreboardColumn) {
  settings(0, 0, 1);
  const LayoutResult r = CourtLayout(p, in);
  EXPECT_DOUBLE_EQ(r.PlayPicture.Left, r.ScoreBoardPicture.Left);
  EXPECT_DOUBLE_EQ(r.PbpPicture.Left, 10 + 9960 - 5595);  // right-aligned in the court column
  EXPECT_DOUBLE_EQ(r.GamescreenTab.Left, 10);
}

TEST_F(LayoutTest, FullCourtKeepsTheCourtsProportionsWhateverTheColumn) {
  settings(1, 0, 1);
  const LayoutResult a = CourtLayout(p, in);
  EXPECT_EQ(p.gameDisplay.ScoreboardHeight, 1500);
  const double height = 15000 - 3690 - 1500 - 180;
  EXPECT_DOUBLE_EQ(a.CourtPicture.Height, height);
  EXPECT_DOUBLE_EQ(a.CourtPicture.Width, height * 106 / 56);
  EXPECT_DOUBLE_EQ(a.CourtPicture.Top, 1600);
  EXPECT_EQ(p.gameDisplay.ScoreboardWidth, numtext::CLng(height * 106 / 56));
  EXPECT_DOUBLE_EQ(a.ScoreLabel[1].Height, 390);
  EXPECT_DOUBLE_EQ(a.PlayPicture.Left, 10040);
  EXPECT_DOUBLE_EQ(p.courtMarkers.ZqBall.Width, height * 0.025);  // a share of the full court's height
  settings(1, 1, 1);
  const LayoutResult b = CourtLayout(p, in);
  EXPECT_EQ(a.CourtPicture, b.CourtPicture);
}

TEST_F(LayoutTest, AWindowLowerThanThePlayBoxKeepsTheCourtsSizeAndAHiddenWindowHidesTheCourt) {
  settings(1, 0, 1);
  in.Court = {1, 2, 300, 400};
  in.Height = 3000;
  in.WindowVisible = false;
  const LayoutResult r = CourtLayout(p, in);
  EXPECT_EQ(r.CourtPicture, in.Court);
  EXPECT_FALSE(r.CourtVisible);
  settings(0, 0, 0);
  EXPECT_DOUBLE_EQ(CourtLayout(p, in).CourtPicture.Height, 400);
}

// A court-column or play-box setting of another value than 0 or 1 matches no case: the scoreboard, the
// play-by-play box and the tab panel stay where they were.
TEST_F(LayoutTest, ASettingOfAnotherValueLeavesTheControlsItPlacesWhereTheyWere) {
  in.ScoreBoard = {123, 45, 0, 0};
  in.PbpLeft = 77;
  in.TabLeft = 88;
  in.PlayPicture.Left = 99;
  for (const auto& [court, courtSide, playSide] : {std::tuple{0, 2, 2}, std::tuple{1, 0, 2}}) {
    settings(court, courtSide, playSide);
    const LayoutResult r = CourtLayout(p, in);
    if (court == 0) {
      EXPECT_DOUBLE_EQ(r.ScoreBoardPicture.Left, 123);
      EXPECT_DOUBLE_EQ(r.ScoreBoardPicture.Top, 45);
    } else {
      EXPECT_DOUBLE_EQ(r.PlayPicture.Left, 99);
    }
    EXPECT_DOUBLE_EQ(r.PbpPicture.Left, 77) << court;
    EXPECT_DOUBLE_EQ(r.GamescreenTab.Left, 88) << court;
  }
}

}  // namespace
