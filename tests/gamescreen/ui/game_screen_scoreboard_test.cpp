// The game screen as the window draws its scoreboard and lays it out: each side's name and points in its
// colours, the design's faces and texts, the play box's copy of the game clock, the court shown with the
// screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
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

TEST_F(GameScreenScoreboardTest, TheBonusTakesThePointsWidthUnlessItsTextNeedsMoreAboutTheSameCentre) {
  p.league.LeagueRules.TeamFoulLimits[1] = 5;
  p.league.LeagueRules.TeamFoulLimits[2] = 10;
  p.league.LeagueRules.TeamFoulLimits[3] = 15;
  deadBall(Side::Visitor, 3000);
  p.session.possession.PersonalFouls[Side::Visitor][0] = 16;  // the home side shoots " BONUS++ "
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  QApplication::processEvents();
  const QLabel* bonus = w.BonusLabel[Side::Home];
  const QLabel* points = w.POINTSLabel[Side::Home];
  ASSERT_TRUE(bonus->isVisible());
  EXPECT_EQ(bonus->text(), " BONUS++ ");
  // The points' width where the word fits in it; where it does not, the word's own, so it is not cut.
  EXPECT_EQ(bonus->width(), std::max(points->width(), bonus->sizeHint().width()));
  EXPECT_NEAR(bonus->geometry().center().x(), points->geometry().center().x(), 1);
  EXPECT_FALSE(w.BonusLabel[Side::Visitor]->isVisible());
}

TEST_F(GameScreenScoreboardTest, TheBoardKeepsTheDesignsFacesAndShowsItsTextsUntilTheFirstDraw) {
  ui::ZQGAMESCREEN w(p);
  // Before the first draw: the design's texts and tool tips.
  EXPECT_EQ(w.ScoreLabel[Side::Visitor]->text(), "Visitor");
  EXPECT_EQ(w.ScoreLabel[Side::Home]->text(), "Home");
  for (Side s : kSides) EXPECT_EQ(w.POINTSLabel[s]->text(), "999");
  EXPECT_EQ(w.TIMELabel->text(), "12:00");
  EXPECT_EQ(w.ShotclockLabel->text(), "24");
  EXPECT_EQ(w.QUARTERLabel->text(), "1");
  EXPECT_EQ(w.BonusLabel[Side::Visitor]->text(), " Bonus ");
  EXPECT_EQ(w.TimeLabel2->text(), "12:00");
  EXPECT_EQ(w.ShotClockLabel2->text(), "24");
  EXPECT_EQ(w.TimeLabel2->toolTip(), " Game Clock");
  EXPECT_EQ(w.ShotClockLabel2->toolTip(), " Shot Clock");

  // Drawn: the faces and weights stay, whatever sizes the board gives them.
  deadBall(Side::Visitor);
  g.ShotClock = 240;
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  QApplication::processEvents();
  for (Side s : kSides) {
    for (QLabel* heavy : {w.ScoreLabel[s], w.POINTSLabel[s]}) {
      EXPECT_EQ(heavy->font().family(), "Arial Black") << heavy->objectName().toStdString();
      EXPECT_EQ(heavy->font().weight(), QFont::Black) << heavy->objectName().toStdString();
    }
    for (QLabel* bold : {w.PfToLabel[s], w.BonusLabel[s]}) {
      EXPECT_EQ(bold->font().family(), "Arial") << bold->objectName().toStdString();
      EXPECT_TRUE(bold->font().bold()) << bold->objectName().toStdString();
    }
    EXPECT_TRUE(w.PfToLabel[s]->styleSheet().contains("color: white")) << SideNumber(s);
    // The bonus stands in the window's colours.
    EXPECT_TRUE(w.BonusLabel[s]->styleSheet().contains("palette(button)")) << SideNumber(s);
  }
  for (QLabel* heavy : {w.TIMELabel, w.QUARTERLabel}) {
    EXPECT_EQ(heavy->font().family(), "Arial Black") << heavy->objectName().toStdString();
    EXPECT_EQ(heavy->font().weight(), QFont::Black) << heavy->objectName().toStdString();
  }
  EXPECT_EQ(w.ShotclockLabel->text(), ":24");
  EXPECT_EQ(w.ShotclockLabel->font().family(), "Arial");
  EXPECT_TRUE(w.ShotclockLabel->font().bold());
  // White on black.
  const QImage shot = w.ShotclockLabel->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(Qt::black));
  EXPECT_TRUE(w.ShotclockLabel->styleSheet().contains("color: white"))
      << w.ShotclockLabel->styleSheet().toStdString();
  EXPECT_EQ(w.QUARTERLabel->text(), "1");
  EXPECT_TRUE(w.QUARTERLabel->styleSheet().contains("color: white"));
}

// A layout while the window is hidden leaves the court hidden; the layout of its showing shows it.
TEST_F(GameScreenScoreboardTest, ALayoutWhileTheScreenIsHiddenLeavesTheCourtHiddenUntilTheScreenShows) {
  ui::ZQGAMESCREEN w(p);
  w.CourtLayout();
  EXPECT_TRUE(w.CourtPicture->isHidden());
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.CourtPicture->isVisible());
  w.hide();
  w.CourtLayout();
  EXPECT_TRUE(w.CourtPicture->isHidden());
}

// With no court file the built-in court of the court kind and the three-point line shows, four drawings
// each its own; a court file that is no picture, under another three-point value, leaves the court shown.
TEST_F(GameScreenScoreboardTest, TheBuiltInCourtsFollowTheCourtKindAndTheThreePointLine) {
  p.folders.CourtsFolder = base::JoinPath(root.path(), "Courts");
  std::filesystem::create_directories(p.folders.CourtsFolder);
  TeamRecord& home = teamOf(Side::Home);
  home.HalfCourtMarker = 11;  // the court names stay as set here
  home.HalfCourtPicture.set("");
  home.FullCourtPicture.set("");
  ui::ZQGAMESCREEN w(p);
  std::vector<QImage> courts;
  for (int size : {0, 1}) {
    for (int line : {0, 1}) {
      p.settings.QXsetup.CourtSize = static_cast<std::uint8_t>(size);
      p.league.LeagueRules.ThreePointShot = static_cast<std::uint8_t>(line);
      w.LoadCourtImage();
      courts.push_back(w.CourtImage->pixmap().toImage());
      EXPECT_FALSE(courts.back().isNull()) << size << line;
    }
  }
  for (std::size_t i = 0; i < courts.size(); ++i) {
    for (std::size_t j = i + 1; j < courts.size(); ++j) EXPECT_NE(courts[i], courts[j]) << i << j;
  }
  std::ofstream(base::JoinPath(p.folders.CourtsFolder, "NotAPicture.jpg")) << std::string(200, 'x');
  home.HalfCourtPicture.set("NotAPicture.jpg");
  p.settings.QXsetup.CourtSize = 0;
  p.league.LeagueRules.ThreePointShot = 2;
  w.LoadCourtImage();
  EXPECT_EQ(w.CourtImage->pixmap().toImage(), courts.back());
}

}  // namespace
