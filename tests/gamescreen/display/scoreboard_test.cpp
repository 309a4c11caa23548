#include "gamescreen/display/scoreboard.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/fixture_league.h"

namespace {

using ZqGameDisplay::BonusText;
using ZqGameDisplay::ScoreboardClockText;
using ZqGameDisplay::ShotClockText;

TEST(ScoreboardClockTextTest, ShowsMinutesSecondsAndTenthsInTheLastMinute) {
  struct Case {
    int clock;
    const char* tenths;
    const char* whole;
  };
  for (const Case& c : {Case{7200, "12:00", "12:00"}, Case{4325, "7:12", "7:12"}, Case{3003, "5:00", "5:01"},
                        Case{600, "1:00", "1:00"}, Case{599, "59.9", ":59"}, Case{53, "05.3", ":05"},
                        Case{7, "00.7", ":01"}, Case{0, "00.0", ":00"}}) {
    EXPECT_EQ(ScoreboardClockText(c.clock, true), c.tenths) << c.clock;
    EXPECT_EQ(ScoreboardClockText(c.clock, false), c.whole) << c.clock;
  }
}

TEST(ShotClockTextTest, ShowsWholeSeconds) {
  EXPECT_EQ(ShotClockText(240), ":24");
  EXPECT_EQ(ShotClockText(100), ":10");
  EXPECT_EQ(ShotClockText(99), ":09");
  EXPECT_EQ(ShotClockText(5), ":00");
}

TEST(BonusTextTest, StepsFromTheFirstLimitAndOneFoulPastTheOthers) {
  EXPECT_EQ(BonusText(3, 4, 9, 0), "");
  EXPECT_EQ(BonusText(4, 4, 9, 0), " BONUS ");
  EXPECT_EQ(BonusText(9, 4, 9, 0), " BONUS ");
  EXPECT_EQ(BonusText(10, 4, 9, 0), " BONUS+ ");
  EXPECT_EQ(BonusText(30, 4, 9, 0), " BONUS+ ");
  EXPECT_EQ(BonusText(4, 5, 5, 5), "");
  EXPECT_EQ(BonusText(9, 5, 5, 5), " BONUS ");
  EXPECT_EQ(BonusText(0, 0, 0, 0), " BONUS ");
  EXPECT_EQ(BonusText(8, 4, 5, 7), " BONUS++ ");
  EXPECT_EQ(BonusText(7, 4, 5, 7), " BONUS+ ");
}

class ScoreboardTest : public fixture_league::FixtureLeagueTest {
 protected:
  ScoreboardTest() {
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.GameClock = 599;
    g.ShotClock = 100;
    g.Period = 2;
    g.Score[Side::Visitor] = 51;
    g.Score[Side::Home] = 49;
    g.TimeoutsLeft[Side::Visitor] = 3;
    g.TimeoutsLeft[Side::Home] = 5;
    p.settings.QXsetup.CourtSize = 0;
    p.league.LeagueRules.DisplayTenths = 1;
    p.league.LeagueRules.TeamFoulLimits[1] = 4;
    p.league.LeagueRules.TeamFoulLimits[2] = 9;
    p.league.LeagueRules.TeamFoulLimits[3] = 0;
    m.WindowWidth = 20000;
    m.WindowHeight = 15000;
    m.PfToLabelHeight = 300;
    m.PointsLabelWidth = {0, 690, 690};
    m.ScoreLabelWidth = {0, 3000, 3000};
    p.gameDisplay.ScoreboardHeight = 1800;
  }
  GameState& g = p.session.game;
  ZqGameDisplay::ScoreboardMeasures m;
};

TEST_F(ScoreboardTest, ShowsTheClocksScoresAndTheBonusThatTheOtherSidesFoulsGive) {
  p.session.possession.PersonalFouls[Side::Visitor][0] = 10;  // visitor fouls: bonus+ under the home points
  p.session.possession.PersonalFouls[Side::Home][0] = 3;
  const auto v = ZqGameDisplay::UpdateScoreboard(p, m);
  ASSERT_TRUE(v.Drawn);
  EXPECT_EQ(v.Clock, "59.9");
  EXPECT_EQ(v.ClockColor, 255);
  EXPECT_EQ(v.ShotClock, ":10");
  EXPECT_EQ(v.ShotClock2, ":10 ");
  EXPECT_EQ(v.Quarter, "2");
  EXPECT_EQ(v.Side[1].Points, "51");
  EXPECT_EQ(v.Side[2].PfTo, "TO: 5    PF: 3");
  EXPECT_EQ(v.Side[2].Bonus, " BONUS+ ");
  EXPECT_EQ(v.Side[1].Bonus, "");
  EXPECT_EQ(p.gameDisplay.ScoreboardWidth, 9960);
  EXPECT_EQ(v.Picture.Width, 9960);
  EXPECT_TRUE(v.BallVisible);
  EXPECT_LT(v.Ball.Left, v.Side[1].PointsLabel.Left);

  p.league.LeagueRules.DisplayTenths = 0;
  g.GameClock = 3003;
  EXPECT_EQ(ZqGameDisplay::UpdateScoreboard(p, m).Clock, "5:01");
  g.GameClock = 600;
  EXPECT_EQ(ZqGameDisplay::UpdateScoreboard(p, m).ClockColor, 16777215);
  g.OffenseSide = static_cast<Side>(0);  // no side
  EXPECT_FALSE(ZqGameDisplay::UpdateScoreboard(p, m).BallVisible);
}

TEST_F(ScoreboardTest, TrimsTheNicknameDropsItsLeagueMarkAndTakesHomeColoursForEqualRoadColours) {
  teamOf(Side::Visitor).Nickname.set("  Comets L");
  teamOf(Side::Visitor).RoadForeColor = 5;
  teamOf(Side::Visitor).RoadBackColor = 5;
  teamOf(Side::Visitor).HomeForeColor = 100;
  teamOf(Side::Visitor).HomeBackColor = 200;
  const auto v = ZqGameDisplay::UpdateScoreboard(p, m);
  EXPECT_EQ(v.Side[1].Name, "Comets");
  EXPECT_EQ(teamOf(Side::Visitor).Nickname.trimmed(), "Comets L");
  EXPECT_EQ(teamOf(Side::Visitor).Nickname.bytes[0], 'C');
  EXPECT_EQ(v.Side[1].ForeColor, 100);
  EXPECT_EQ(v.Side[1].BackColor, 200);
  EXPECT_EQ(teamOf(Side::Visitor).RoadForeColor, 100);
}

TEST_F(ScoreboardTest, ShowsALogoOnlyWhenItsFileIsLongerThanTenBytes) {
  const std::string folder = root.path() + "/logos";
  std::filesystem::create_directories(folder);
  p.folders.LogoFolder = folder + "/";
  std::ofstream(folder + "/short.gif") << std::string(10, 'x');
  std::ofstream(folder + "/long.gif") << std::string(11, 'x');
  teamOf(Side::Visitor).LogoFile.set(" short.gif");
  teamOf(Side::Home).LogoFile.set("LONG.GIF");
  auto v = ZqGameDisplay::UpdateScoreboard(p, m);
  EXPECT_EQ(v.Side[1].LogoFile, "");
  EXPECT_NE(v.Side[2].LogoFile, "");
  EXPECT_EQ(teamOf(Side::Visitor).LogoFile.bytes[0], 's');
  teamOf(Side::Home).LogoFile.set("../logos/long.gif");  // a record's name never leaves its folder
  v = ZqGameDisplay::UpdateScoreboard(p, m);
  EXPECT_EQ(v.Side[2].LogoFile, "");
}

TEST_F(ScoreboardTest, DrawsNothingInFastModeOrDuringAPlayAndOnlyTheZoomLabelWhileTheComputerPlaysAhead) {
  g.FastMode = 1;
  EXPECT_FALSE(ZqGameDisplay::UpdateScoreboard(p, m).Drawn);
  EXPECT_EQ(p.gameDisplay.ScoreboardWidth, 0);
  g.FastMode = 0;
  p.gameDisplay.PbpPresenting = 1;
  EXPECT_FALSE(ZqGameDisplay::UpdateScoreboard(p, m).Drawn);
  p.gameDisplay.PbpPresenting = 0;
  g.ComputerPlaysUntil = StopPoint::EndPeriod1;
  const auto v = ZqGameDisplay::UpdateScoreboard(p, m);
  EXPECT_FALSE(v.Drawn);
  EXPECT_TRUE(v.ZoomLabelShown);
}

TEST_F(ScoreboardTest, FullCourtSetsTheHeightCentresTheBoardAndPlacesTheFoulsBesideTheLogos) {
  p.settings.QXsetup.CourtSize = 1;
  p.gameDisplay.ScoreboardWidth = 12000;
  m.PictureWidth = 10000;
  g.Situation = Situation::JumpBall1;
  const auto v = ZqGameDisplay::UpdateScoreboard(p, m);
  EXPECT_EQ(p.gameDisplay.ScoreboardHeight, 1650);
  EXPECT_DOUBLE_EQ(v.Picture.Left, 5000);
  EXPECT_DOUBLE_EQ(v.Side[1].TeamImage.Height, 1610);
  EXPECT_DOUBLE_EQ(v.Side[1].PfToLabel.Left, 20 + 1610 + 60);
  EXPECT_DOUBLE_EQ(v.Side[1].ScoreLabel.Left, 50 + 1200);  // a tenth of the board's width in
  EXPECT_TRUE(v.JumpBallPictures);
}

}  // namespace
