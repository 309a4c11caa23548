#include "gamescreen/setup/preview.h"

#include <gtest/gtest.h>

#include "gamescreen/setup/setup_league.h"

namespace {

using namespace ZqUpcomingGamePreview;

class PreviewTest : public setup_league::SetupTest {
 protected:
  PreviewTest() {
    WriteSchedule({{1, 2, 11, 5}});
    p.dashboard.UpcomingGamesGrid.Reset(2, 5);
    p.dashboard.UpcomingGamesGrid.At(1, 3) = "Boston by 4";
    p.dashboard.UpcomingGamesGrid.At(1, 4) = "November 5";
  }
};

// Both labels take the home team's home pair: on white when the home team's first colour is white,
// whatever the visitor's colours.
TEST_F(PreviewTest, ShowsBothTeamsInTheHomeTeamsColoursWithArenaSpreadAndDate) {
  TeamRecord& home = p.league.Teams.at(2);
  home.Wins = 3;
  home.Losses = 0;
  home.HomeForeColor = 16777215;  // white first home colour
  home.HomeBackColor = 255;
  home.ArenaName = "Garden  ";
  p.league.Teams.at(1).HomeForeColor = 128;
  p.league.Teams.at(1).HomeBackColor = 65280;
  p.session.game.CurrentGame = 1;
  p.gameStart.PlayNowChosen = 1;
  const PreviewView v = Activate(p, 1);
  EXPECT_FALSE(v.CloseAtOnce);
  EXPECT_EQ(p.gameStart.PlayNowChosen, 0);
  EXPECT_EQ(v.TeamLabel[1].Caption, "Atlanta");
  EXPECT_EQ(v.TeamLabel[2].Caption, "Boston 3-0");
  EXPECT_EQ(v.TeamLabel[1].BackColor, 16777215);
  EXPECT_EQ(v.TeamLabel[1].ForeColor, 255);
  EXPECT_EQ(v.TeamLabel[2].BackColor, 16777215);
  EXPECT_EQ(v.TeamLabel[2].ForeColor, 255);
  EXPECT_EQ(v.ArenaLabel, "Garden");
  EXPECT_EQ(v.PointspreadLabel, "Boston by 4");
  EXPECT_EQ(v.GameDateLabel, "November 5");
  PlayNow(p);
  EXPECT_EQ(p.gameStart.PlayNowChosen, 1);
}

TEST_F(PreviewTest, WithoutAGameTheWindowClosesAtOnce) {
  p.session.game.CurrentGame = 0;
  EXPECT_TRUE(Activate(p, 1).CloseAtOnce);
  // A game number from nowhere shows nobody.
  p.session.game.CurrentGame = 999;
  EXPECT_EQ(Activate(p, 7).TeamLabel[1].Caption, "");
}

}  // namespace
