#include "gamescreen/display/player_card.h"

#include <gtest/gtest.h>

#include "support/fixture_league.h"

namespace {

using namespace ZQGAMESCREEN;

class PlayerCardTest : public fixture_league::FixtureLeagueTest {
 protected:
  PlayerCardTest() {
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.OnCourt[Side::Visitor][2] = 3;
    g.OnCourt[Side::Home][4] = 7;
    PlayerRecord& a = player(Side::Visitor, 3);
    a.FirstName.set("Ann");
    a.LastName.set("Shooter");
    a.OutsideRating = 12;
    a.InsideRating = 5;
    a.ThreeRating = 7;
    a.DriveRating = 3;
    StatLine real{};
    real.Games = 10;
    real.Minutes = 305;
    real.FieldGoalsMade = 50;
    real.FieldGoalsAttempted = 100;
    real.ThreesMade = 10;
    real.ThreesAttempted = 30;
    real.FreeThrowsMade = 20;
    real.FreeThrowsAttempted = 25;
    real.Rebounds = 42;
    real.Assists = 31;
    a.Stats[kRealSet] = real;
    a.Stats[kReplaySet] = StatLine{};
    a.Stats[kGameSet] = StatLine{};
    PlayerRecord& d = player(Side::Home, 7);
    d.ManDefense = 12;
    d.InsideDefense = 4;
    d.ForceTurnoverRating = 10;
    in.Side = Side::Visitor;
    in.Slot = 2;
    in.Marker = {1000, 2000, 600, 250};
    in.OffenseForeColor = 1;
    in.OffenseBackColor = 2;
    in.DefenseForeColor = 3;
    in.DefenseBackColor = 4;
    in.GridWidth = 2094;
    in.GridHeight = 1000;
    in.CardWidth = 3000;
    in.CardHeight = 1500;
    in.CourtWidth = 9960;
    in.CourtHeight = 11000;
  }
  GameState& g = p.session.game;
  MouseOverInput in;
};

TEST_F(PlayerCardTest, ShowsTheOffensivePlayersRatingsAndHisThreeStatisticLines) {
  const MouseOverCard c = DisplayMouseOverPicture(p, in);
  EXPECT_EQ(c.Name, "Ann Shooter");
  EXPECT_EQ(c.Rating, "Outside 12   Inside 5   Three 7   Drive 3");
  EXPECT_EQ(c.ForeColor, 1);
  EXPECT_EQ(c.BackColor, 2);
  EXPECT_DOUBLE_EQ(c.Left, 1000);
  EXPECT_DOUBLE_EQ(c.Top, 2300);
  EXPECT_DOUBLE_EQ(c.GridFontSize, 8.25 * 0.4);
  EXPECT_DOUBLE_EQ(c.GridRowHeight, 230);
  EXPECT_EQ(c.Rows[0], "           Min   FG%   F3%   FT%   Reb  Ast   Avg");
  EXPECT_EQ(c.Rows[1], "  Real    30.5  .500  .333  .800   4.2  3.1  13.0");
  EXPECT_EQ(c.Rows[3], "  Today    0.0  .000  .000  .000     0    0     0");
}

TEST_F(PlayerCardTest, ADefenderShowsTenPlusForRatingsAboveTenAndHiddenStatsBlankTheLine) {
  in.Side = Side::Home;
  in.Slot = 4;
  MouseOverCard c = DisplayMouseOverPicture(p, in);
  EXPECT_EQ(c.Rating, "Defense:   Outside 10+  Inside 4  Turnovers 10");
  EXPECT_DOUBLE_EQ(c.Top, 2250);
  EXPECT_EQ(c.ForeColor, 3);
  p.league.LeagueRules.HideRealStats = 1;
  c = DisplayMouseOverPicture(p, in);
  EXPECT_EQ(c.Rating, "");
  EXPECT_NE(c.Rows[1], "");
}

TEST_F(PlayerCardTest, ACardNearTheEdgesIsPulledBackInside) {
  in.Marker = {9000, 10500, 600, 250};
  const MouseOverCard c = DisplayMouseOverPicture(p, in);
  EXPECT_DOUBLE_EQ(c.Left, 9960 - 3000 - 130);
  EXPECT_DOUBLE_EQ(c.Top, 11000 - 1500 - 350);
}

TEST_F(PlayerCardTest, OffenseMarkersGiveNoCardDuringAJumpBallOrOverTheBenchScreen) {
  g.Situation = Situation::Offense;
  EXPECT_TRUE(OffenseMarkerGivesCard(p, false));
  EXPECT_FALSE(OffenseMarkerGivesCard(p, true));
  g.Situation = Situation::JumpBall2;
  EXPECT_FALSE(OffenseMarkerGivesCard(p, false));
  p.session.coach.ActiveMatchups[Side::Home][3] = 5;
  EXPECT_EQ(DefenseMarkerSlot(p, 3), 5);
}

}  // namespace
