#include "gamescreen/display/refresh.h"

#include <gtest/gtest.h>

#include "support/fixture_league.h"

namespace {

using ZqGameDisplay::RefreshGameScreen;

class RefreshTest : public fixture_league::FixtureLeagueTest {
 protected:
  RefreshTest() {
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.Period = 1;
    g.GameClock = 5000;
    g.ShotClock = 200;
    g.Situation = Situation::Offense;
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.LeagueRules.MinutesPerPeriod = 12;
    p.league.LeagueRules.ShotClockSeconds = 24;
    p.league.LeagueRules.ZoneLegal = 1;
    p.session.flow.GameUnderway = true;
    p.session.narration.SideName[Side::Visitor] = "Boston";
    p.session.narration.SideName[Side::Home] = "Denver";
    teamOf(Side::Visitor).Abbreviation.set("BOS");
    m.WindowWidth = 15360;
  }
  ZqGameDisplay::RefreshView refresh() { return RefreshGameScreen(p, m); }
  GameState& g = p.session.game;
  ZqGameDisplay::RefreshMeasures m;
};

TEST_F(RefreshTest, ChangesNothingBeforeTheSidesAreSetOrWhileTheComputerPlaysAhead) {
  g.OffenseSide = static_cast<Side>(0);  // no side
  EXPECT_FALSE(refresh().Drawn);
  EXPECT_EQ(p.gameDisplay.GameFontSize, 0);
  g.OffenseSide = Side::Visitor;
  g.ComputerPlaysUntil = StopPoint::EndPeriod2;
  EXPECT_FALSE(refresh().Drawn);
  g.ComputerPlaysUntil = StopPoint::None;
  EXPECT_TRUE(refresh().Drawn);
  EXPECT_EQ(p.gameDisplay.GameFontSize, 9);
}

TEST_F(RefreshTest, TheBaseFontSizeIsTheWindowWidthsShareAndAtLeastFour) {
  const struct {
    double width;
    int size;
  } cases[] = {{15360, 9}, {12069, 7}, {7750, 4}, {6000, 4}};
  for (const auto& c : cases) {
    m.WindowWidth = c.width;
    refresh();
    EXPECT_EQ(p.gameDisplay.GameFontSize, c.size) << c.width;
  }
}

TEST_F(RefreshTest, RepairsADefendingSideEqualToTheOffense) {
  g.OffenseSide = g.DefenseSide = Side::Home;
  refresh();
  EXPECT_EQ(g.DefenseSide, Side::Visitor);
  g.OffenseSide = g.DefenseSide = Side::Visitor;
  refresh();
  EXPECT_EQ(g.DefenseSide, Side::Home);
}

TEST_F(RefreshTest, TwoPeriodLeaguesLoseTheLaterPeriodsZoomItems) {
  p.league.LeagueRules.PeriodsPerGame = 2;
  auto v = refresh();
  for (int i = 0; i < ZqGameDisplay::kZoomItems; ++i)
    EXPECT_EQ(v.ZoomItemEnabled[i], i < 2 || (i >= 4 && i <= 9)) << i;
  p.league.LeagueRules.PeriodsPerGame = 4;
  v = refresh();
  for (bool enabled : v.ZoomItemEnabled) EXPECT_TRUE(enabled);
}

TEST_F(RefreshTest, ATimeoutInboundsFromTheSideCourtUnlessFromTheBaseline) {
  g.Situation = Situation::TimeoutOffense;
  for (int spot : {0, 3}) {
    p.session.possession.InboundSpot = spot;
    const auto v = refresh();
    EXPECT_EQ(p.session.possession.InboundSpot, 2);
    EXPECT_EQ(v.DeadballCaption, "  Boston Inbounding: Side Court  ");
    EXPECT_TRUE(v.DeadballVisible);
  }
  p.session.possession.InboundSpot = 1;
  EXPECT_EQ(refresh().DeadballCaption, "  Boston Inbounding: Baseline  ");
  g.Situation = Situation::QuarterOffense;
  EXPECT_EQ(refresh().DeadballCaption, "  BOS Inbounding: Backcourt (Baseline)  ");
  g.Situation = Situation::FreeThrowWait;
  p.session.possession.InboundSpot = 0;
  EXPECT_EQ(refresh().DeadballCaption, "       Dead Ball       ");
  g.Situation = Situation::Offense;
  EXPECT_FALSE(refresh().DeadballVisible);
}

TEST_F(RefreshTest, HidesTheShotClockWhenLessGameTimeIsLeft) {
  g.GameClock = 110;
  g.ShotClock = 240;
  auto v = refresh();
  EXPECT_TRUE(v.ShotClockLabelsChanged);
  EXPECT_FALSE(v.ShotClockLabelsVisible);
  g.GameClock = 240;
  EXPECT_TRUE(refresh().ShotClockLabelsVisible);
  // A league without a shot clock shows none, however much time is left.
  p.league.LeagueRules.ShotClockSeconds = 0;
  v = refresh();
  EXPECT_TRUE(v.ShotClockLabelsChanged);
  EXPECT_FALSE(v.ShotClockLabelsVisible);
}

TEST_F(RefreshTest, FastModeUpdatesTheMenusAndTheCourtButNoLabels) {
  g.FastMode = 1;
  g.GameClock = 7200;  // the period has not started
  p.settings.QXsetup.CourtSize = 1;
  const auto v = refresh();
  EXPECT_EQ(v.FullHalfCourtCaption, "Switch To Half Court");
  EXPECT_EQ(v.ShotVideoCaption, "Video Chalkboard");
  EXPECT_TRUE(v.LoadCourtImage);
  EXPECT_FALSE(v.LabelsDrawn);
  EXPECT_FALSE(v.Panels);
  EXPECT_EQ(v.Title, "");
  EXPECT_FALSE(v.DefenseLabelDrawn);
}

TEST_F(RefreshTest, TheTitleShowsTheDateTeamsVenueAndThePlayoffSeries) {
  p.phrases.MonthNames[3] = "November";
  g.CurrentMonthOrder = 3;
  g.CurrentDay = 14;
  g.CurrentYear = 2016;
  teamOf(Side::Visitor).Wins = 10;
  teamOf(Side::Visitor).Losses = 2;
  teamOf(Side::Home).Wins = 3;
  teamOf(Side::Home).Losses = 9;
  teamOf(Side::Home).ArenaName.set("Big Arena");
  const std::string pad(10, ' ');
  EXPECT_EQ(refresh().Title,
            "November 14, 2016      Boston (10-2) vs Denver (3-9)" + pad + "Big Arena" + pad);
  EXPECT_EQ(g.CurrentMonth, 11);
  p.session.possession.NeutralCourt = true;
  EXPECT_NE(refresh().Title.find(pad + "Neutral Court" + pad), std::string::npos);

  p.session.flags.PlayoffMode = true;
  g.PlayoffSeries = 3;
  p.sideFiles.PlayoffGame = 1;
  p.sideFiles.PlayoffRounds = 0;
  PlayoffRecord& record = p.sideFiles.Playoffs[1];
  record.SeriesLength[0] = 1;
  std::string title = refresh().Title;
  EXPECT_EQ(title.rfind("Playoff Game            ", 0), 0u);
  EXPECT_EQ(title.find("(10-2)"), std::string::npos);
  EXPECT_EQ(title.substr(title.size() - 10), pad);  // no series line
  record.SeriesLength[0] = 4;
  EXPECT_EQ(refresh().Title.substr(refresh().Title.size() - 20), "            Game One");
  record.HomeWins(1, 3) = 1;
  record.AwayWins(1, 3) = 1;
  title = refresh().Title;
  EXPECT_EQ(title.substr(title.size() - 18), "Series tied at one");
}

TEST_F(RefreshTest, ALeagueWithoutZonesShowsManAndResetsTheDefendersType) {
  g.DefenseType[Side::Home] = 2;
  g.DefensePressure[Side::Home] = 2;
  EXPECT_EQ(refresh().DefenseCaption, " Defense:  2-3 Zone (H-Press) ");
  p.league.LeagueRules.ZoneLegal = 0;
  const auto v = refresh();
  EXPECT_EQ(v.DefenseCaption, " Defense:  Man (H-Press) ");
  EXPECT_EQ(g.DefenseType[Side::Home], 0);
  EXPECT_DOUBLE_EQ(v.DefenseFontSize, 9 * 0.75);
}

TEST_F(RefreshTest, TheBallHandlerStartsAFreshPossessionInSlotOne) {
  p.session.possession.BallHandlerSlot = 3;
  g.ShotClock = 240;
  refresh();
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 1);
  p.session.possession.BallHandlerSlot = 3;
  g.ShotClock = 200;
  refresh();
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 3);
}

TEST_F(RefreshTest, AnInternetFreeThrowCallLeavesTheBallHandlerAndTheDefenseAsTheyAre) {
  p.session.playCall.NetPlayCode = "FREETHROW";
  p.session.possession.BallHandlerSlot = 3;
  g.ShotClock = 240;
  p.league.LeagueRules.ZoneLegal = 0;
  g.DefenseType[Side::Home] = 2;
  auto v = refresh();
  EXPECT_FALSE(v.Title.empty());
  EXPECT_FALSE(v.DefenseLabelDrawn);
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 3);
  EXPECT_EQ(g.DefenseType[Side::Home], 2);
  // Any other call goes on to them.
  p.session.playCall.NetPlayCode = "SHOOT";
  v = refresh();
  EXPECT_TRUE(v.DefenseLabelDrawn);
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 1);
  EXPECT_EQ(g.DefenseType[Side::Home], 0);
}

}  // namespace
