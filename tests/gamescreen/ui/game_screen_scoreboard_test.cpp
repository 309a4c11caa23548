// The game screen's scoreboard as the window draws it: each side's name and points in its colours, the
// play box's copy of the game clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "base/index.h"
#include "gamescreen/ui/game_screen_fixture.h"
#include "gamescreen/ui/game_screen_window.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"

namespace {

using game_screen_test::GameScreenWindowTest;

class GameScreenScoreboardTest : public GameScreenWindowTest {
 protected:
  TeamRecord& teamOf(Side side) { return p.league.Teams.at(base::Ix(p.teamSlots.SlotTeam[side])); }
  // Each side's road colours, distinct from the board's black and from each other.
  void colourTheTeams() {
    teamOf(Side::Visitor).RoadForeColor = 0x00FFFF;  // yellow
    teamOf(Side::Visitor).RoadBackColor = 0x800000;  // navy
    teamOf(Side::Home).RoadForeColor = 0xFFFFFF;
    teamOf(Side::Home).RoadBackColor = 0x008000;  // green
  }
};

TEST_F(GameScreenScoreboardTest, EachSidesPointsStandInItsRoadColoursAndThePlayBoxClockCopiesTheClock) {
  colourTheTeams();
  p.league.LeagueRules.DisplayTenths = 1;
  deadBall(Side::Visitor, 599);  // the last minute: the clock is red
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  QApplication::processEvents();
  for (Side s : kSides) {
    const QString style = w.POINTSLabel[s]->styleSheet();
    EXPECT_TRUE(style.contains("color: " + platform::CssColor(teamOf(s).RoadForeColor)))
        << style.toStdString();
    const QImage image = w.POINTSLabel[s]->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(1, 1)), platform::StoredColor(teamOf(s).RoadBackColor)) << SideNumber(s);
    EXPECT_EQ(w.POINTSLabel[s]->text(), QString::number(g.Score[s]));
  }
  EXPECT_EQ(w.TIMELabel->text(), "59.9");
  EXPECT_EQ(w.TimeLabel2->text(), "59.9");
  EXPECT_TRUE(w.TimeLabel2->styleSheet().contains(platform::CssColor(255)))
      << w.TimeLabel2->styleSheet().toStdString();
  // A full minute left: both white again.
  g.GameClock = 600;
  w.RefreshGameScreen();
  EXPECT_EQ(w.TimeLabel2->text(), "1:00");
  EXPECT_TRUE(w.TimeLabel2->styleSheet().contains(platform::CssColor(16777215)))
      << w.TimeLabel2->styleSheet().toStdString();
}

}  // namespace
