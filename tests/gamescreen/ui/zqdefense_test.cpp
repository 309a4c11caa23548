#include "gamescreen/ui/zqdefense.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <filesystem>
#include <string>

#include "base/index.h"
#include "gamescreen/ui/zqdefense_picture.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "support/fixture_league.h"
#include "support/temp_folder.h"

namespace {

// The window's control of that object name.
template <class T>
T* Find(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

using fixture_league::FixtureLeagueTest;

using base::Ix;

void Mouse(QWidget* viewport, QPoint at, QEvent::Type type) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(viewport, &event);
}

// Chooses the item with `text` as the user does.
void Choose(QComboBox* list, const QString& text) {
  const int row = list->findText(text);
  ASSERT_GE(row, 0) << text.toStdString();
  list->setCurrentIndex(row);
  emit list->activated(row);
}

QStringList Items(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// Presses a grid cell with the mouse.
void PressCell(platform::FlexGrid* grid, int row, int column) {
  grid->scrollToItem(grid->item(row, column));
  Mouse(grid->viewport(), grid->visualItemRect(grid->item(row, column)).center(), QEvent::MouseButtonPress);
}

// Drags from one row of a list to another: the button goes down on the first and up on the second.
void Drag(QListWidget* list, int from, int to) {
  Mouse(list->viewport(), list->visualItemRect(list->item(from)).center(), QEvent::MouseButtonPress);
  Mouse(list->viewport(), list->visualItemRect(list->item(to)).center(), QEvent::MouseButtonRelease);
}

// A picture is shown whatever the size of its file; only one whose decoding would take more than the
// reader's memory limit (4200 x 4200 at four bytes a pixel, about 70 MB) is shown empty.
TEST(StrategyPictureTest, ALargeFileIsShownAndAPictureBeyondTheDecodingLimitIsNot) {
  testsupport::TempFolder folder;
  QImage large(1700, 1700, QImage::Format_RGB888);  // a 24-bit picture file of over 8 MB
  large.fill(Qt::blue);
  const std::string bmp = folder.file("coach.bmp");
  ASSERT_TRUE(large.save(QString::fromStdString(bmp)));
  ASSERT_GT(std::filesystem::file_size(bmp), 8u << 20);
  const QPixmap shown = ui::LoadStrategyPicture(bmp);
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.width(), 1700);

  QImage huge(4200, 4200, QImage::Format_RGB32);
  huge.fill(Qt::red);
  const std::string png = folder.file("huge.png");
  ASSERT_TRUE(huge.save(QString::fromStdString(png)));
  EXPECT_TRUE(ui::LoadStrategyPicture(png).isNull());
}

// A game of the fixture's teams 1 and 2 in its last period, each side's places 1..5 on court guarding
// their opposite numbers; the window edits side 1.
class DefenseWindowTest : public FixtureLeagueTest {
 protected:
  DefenseWindowTest() {
    p.session.flags.GameInProgress = true;
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.LeagueRules.ShotClockSeconds = 24;
    GameState& g = p.session.game;
    g.Period = 4;
    g.GameClock = 6000;
    g.ShotClock = 240;
  }
};

int ColoursDrawn(QWidget& window) {
  const QImage image = window.grab().toImage();
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

TEST_F(DefenseWindowTest, LastShotIsStoredAsTheRowItStandsIn) {
  struct Case {
    int period, clock, shotClock;
    QStringList late;  // the items after "Very Fast"
    int lastShot;      // the pace "Last Shot" stores
  };
  const std::vector<Case> cases = {
      {4, 200, 220, {"Quick Shot", "Last Shot"}, 6},  // 0:20 left in the last period: rows 5 and 6
      {2, 200, 220, {"Last Shot"}, 5},                // 0:20 left in an earlier period: row 5
  };
  GameState& g = p.session.game;
  for (const Case& c : cases) {
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    g.ShotClock = c.shotClock;
    g.Pace[Side::Visitor] = 2;
    ui::ZQDEFENSE window(p, Side::Visitor);
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(), teamOf(Side::Visitor).City.rtrimmed() + " Strategy");
    auto* pace = Find<QComboBox>(window, "PaceList");
    EXPECT_EQ(Items(pace), QStringList({"Very Slow", "Slow", "Normal", "Fast", "Very Fast"}) + c.late);
    EXPECT_EQ(pace->currentText(), "Normal");
    Choose(pace, "Last Shot");
    EXPECT_EQ(g.Pace[Side::Visitor], c.lastShot) << c.period;
    EXPECT_EQ(g.Pace[Side::Home], 0);
    if (c.late.size() == 2) {
      Choose(pace, "Quick Shot");
      EXPECT_EQ(g.Pace[Side::Visitor], 5);
      Choose(pace, "Last Shot");
      EXPECT_GT(ColoursDrawn(window), 2);
    }
    // Shown again, the stored "Last Shot" is the row that reads "Last Shot".
    window.Refresh();
    EXPECT_EQ(pace->currentText(), "Last Shot");
  }
  // With more time left "Last Shot" is not offered: the stored value shows no row and stays.
  g.GameClock = 3000;
  ui::ZQDEFENSE window(p, Side::Visitor);
  window.show();
  EXPECT_EQ(Find<QComboBox>(window, "PaceList")->count(), 5);
  EXPECT_EQ(Find<QComboBox>(window, "PaceList")->currentIndex(), -1);
  EXPECT_EQ(g.Pace[Side::Visitor], 5);
}

// The game screen opens the window modally; a drag in the defender list and a double team clicked in
// the coverage grid act on the game at once, and Ok confirms the coverage the next play starts from.
TEST_F(DefenseWindowTest, MatchupAndDoubleTeamSetInTheWindowReachTheGame) {
  GameState& g = p.session.game;
  const int opponentStar = g.OnCourt[Side::Home][1];
  QString firstRow, secondRow, doubleCell;
  int doubleBeforeOk = -1;
  bool shown = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<ui::ZQDEFENSE*>(w);
      if (window == nullptr || !window->isVisible()) continue;
      shown = true;
      auto* defenders = Find<QListWidget>(*window, "DefenseMatchupList");
      Drag(defenders, 0, 1);
      firstRow = defenders->item(0)->text();
      secondRow = defenders->item(1)->text();
      auto* grid = Find<platform::FlexGrid>(*window, "Grid");
      PressCell(grid, 1, 11);  // "2xIn" of the opposing point guard
      doubleCell = QString::fromStdString(grid->TextMatrix(1, 11));
      doubleBeforeOk = p.session.flow.DoubleTeamInsideCopy[Side::Home][Ix(opponentStar)];
      Find<QCheckBox>(*window, "LastShotCheck")->setChecked(true);
      Find<QPushButton>(*window, "Command1")->click();
    }
  });
  ui::ZQDEFENSE::ShowForGame(p, Side::Visitor);

  ASSERT_TRUE(shown);
  // Side 1's point guard now guards slot 2 and its shooting guard slot 1.
  EXPECT_EQ(g.DefenseMatchups[Side::Visitor][1], 2);
  EXPECT_EQ(g.DefenseMatchups[Side::Visitor][2], 1);
  EXPECT_EQ(g.DefenseMatchups[Side::Visitor][3], 3);
  EXPECT_TRUE(firstRow.endsWith("*")) << firstRow.toStdString();
  EXPECT_TRUE(secondRow.endsWith("*")) << secondRow.toStdString();
  // The double team is kept under the covered player's side, and Ok took its confirmed copy.
  EXPECT_EQ(doubleCell, "Yes");
  EXPECT_EQ(p.session.possession.DoubleTeamInside[Side::Home][Ix(opponentStar)], 1);
  EXPECT_EQ(doubleBeforeOk, 0);
  EXPECT_EQ(p.session.flow.DoubleTeamInsideCopy[Side::Home][Ix(opponentStar)], 1);
  EXPECT_EQ(p.session.possession.DoubleTeamInside[Side::Visitor][Ix(opponentStar)], 0);
  EXPECT_EQ(p.session.possession.LastShot[Side::Visitor], 1);
}

// The global lists, the grid buttons and a click in the side's own grids act on the game at once and
// show in the grids.
TEST_F(DefenseWindowTest, CoverageAndOwnPlayerGridsActAtOnce) {
  const int opponent = p.session.game.OnCourt[Side::Home][3], own = p.session.game.OnCourt[Side::Visitor][2];
  PossessionState& ps = p.session.possession;
  ui::ZQDEFENSE window(p, Side::Visitor);
  window.show();
  auto* grid = Find<platform::FlexGrid>(window, "Grid");
  EXPECT_EQ(grid->TextMatrix(0, 8), "In");
  EXPECT_EQ(grid->TextMatrix(3, 0), "F");
  Choose(Find<QComboBox>(window, "ThreeList"), "Deny");
  Choose(Find<QComboBox>(window, "DoubleOutList"), "Double All");
  for (int i = 1; i <= 30; ++i) {
    EXPECT_EQ(ps.CoverageThree[Side::Home][Ix(i)], 5);  // also players no row shows
    EXPECT_EQ(ps.DoubleTeamOutside[Side::Home][Ix(i)], 1);
  }
  EXPECT_EQ(ps.CoverageThree[Side::Visitor][Ix(own)], 0);
  EXPECT_EQ(grid->TextMatrix(3, 10), "Deny");
  EXPECT_EQ(grid->TextMatrix(3, 12), "Yes");
  Find<QPushButton>(window, "Command4")->click();  // "Clear Defense"
  EXPECT_EQ(ps.CoverageThree[Side::Home][Ix(opponent)], 3);
  EXPECT_EQ(ps.DoubleTeamOutside[Side::Home][Ix(opponent)], 0);
  EXPECT_EQ(grid->TextMatrix(3, 10), "--------");
  EXPECT_EQ(grid->TextMatrix(3, 12), "----");

  auto* offense = Find<platform::FlexGrid>(window, "OffenseGrid");
  auto* safe = Find<platform::FlexGrid>(window, "SafeGrid");
  PressCell(offense, 2, 2);
  EXPECT_EQ(p.session.flow.OffenseUsage[Side::Visitor][Ix(own)], 1);
  EXPECT_EQ(offense->TextMatrix(2, 2), "Inside");
  PressCell(safe, 2, 1);
  EXPECT_EQ(ps.ShooterSafe[Side::Visitor][Ix(own)], 1);
  EXPECT_EQ(safe->TextMatrix(2, 1), "Safe");
  Choose(Find<QComboBox>(window, "GlobalOffenseList"), "Outside");
  EXPECT_EQ(p.session.flow.OffenseUsage[Side::Visitor][Ix(own)], 2);
  EXPECT_EQ(offense->TextMatrix(2, 2), "Outside");
}

TEST_F(DefenseWindowTest, AZoneMatchesBySlotAndLocksTheDefenderList) {
  p.league.LeagueRules.ZoneLegal = 1;
  GameState& g = p.session.game;
  std::swap(g.DefenseMatchups[Side::Visitor][1], g.DefenseMatchups[Side::Visitor][4]);
  ui::ZQDEFENSE window(p, Side::Visitor);
  window.show();
  auto* defenders = Find<QListWidget>(window, "DefenseMatchupList");
  EXPECT_TRUE(defenders->isEnabled());
  EXPECT_TRUE(defenders->item(0)->text().endsWith("*"));
  Choose(Find<QComboBox>(window, "TypeList"), "2-3 Zone");
  EXPECT_EQ(g.DefenseType[Side::Visitor], 2);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.DefenseMatchups[Side::Visitor][Ix(k)], k);
  EXPECT_FALSE(defenders->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(window, "ComputerSuggestMatchupsCommand")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(window, "MatchByPositionCommand")->isEnabled());
  EXPECT_FALSE(defenders->item(0)->text().endsWith("*"));
  Drag(defenders, 0, 2);  // the locked list takes no drag
  EXPECT_EQ(g.DefenseMatchups[Side::Visitor][1], 1);
  EXPECT_EQ(g.DefenseMatchups[Side::Visitor][3], 3);
}

// The game screen's window is made once and kept: during a defense call its hidden "Computer Matchups" box
// still holds the tick the last showing gave it, so Ok keeps the team's computer matchups. In a game it
// stands below the scoreboard, in the middle of the game screen.
TEST_F(DefenseWindowTest, TheGameScreensWindowIsKeptAndStandsBelowTheScoreboard) {
  p.league.LeagueRules.ComputerMatchups = 1;
  GamePlanRecord& plan = p.teamSlots.GamePlans[Ix(p.teamSlots.SlotTeam[Side::Visitor])];
  plan.ComputerMatchups = 1;
  QWidget screen;
  screen.resize(1200, 800);
  auto* scoreboard = new QWidget(&screen);
  scoreboard->setObjectName("ScoreBoardPicture");
  scoreboard->setGeometry(0, 0, 1200, 90);

  struct Seen {
    ui::ZQDEFENSE* window = nullptr;
    QPoint at;
    int width = 0;
    bool boxShown = false, boxTicked = false;
  };
  auto showing = [&] {
    Seen seen;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ui::ZQDEFENSE*>(w);
        if (window == nullptr || !window->isVisible()) continue;
        seen = {window, window->pos(), window->width(), !window->ComputerMatchupCheck->isHidden(),
                window->ComputerMatchupCheck->isChecked()};
        window->Command1->click();
      }
    });
    ui::ZQDEFENSE::ShowForGame(p, Side::Visitor, &screen);
    return seen;
  };
  const Seen first = showing();
  ASSERT_NE(first.window, nullptr);
  EXPECT_TRUE(first.boxShown);
  EXPECT_TRUE(first.boxTicked);
  // Top 90 pixels + 700 twips; left 600 - 490 pixels - 130 twips (15 twips a pixel).
  EXPECT_EQ(first.width, 980);
  EXPECT_EQ(first.at, QPoint(101, 137));

  p.session.game.Situation = Situation::DefenseCall;
  const Seen second = showing();
  EXPECT_EQ(second.window, first.window);
  EXPECT_FALSE(second.boxShown);
  EXPECT_EQ(plan.ComputerMatchups, 1);
}

}  // namespace
