#include "gamescreen/ui/bench_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <cstdint>
#include <string>
#include <vector>

#include "gamescreen/ui/bench_screen_color.h"
#include "gamescreen/ui/bench_windows.h"
#include "gamescreen/ui/game_screen_window.h"
#include "platform/flex_grid.h"
#include "support/shown_whole.h"

namespace {

using bench_windows_test::BenchWindowsTest;
using bench_windows_test::Choose;
using bench_windows_test::Items;
using bench_windows_test::Ix;
using bench_windows_test::WhenShown;

TEST_F(BenchWindowsTest, ThePanelShowsTheBenchAndPutsAClickedSubstituteOnCourt) {
  QWidget screen;  // stands in for the game screen
  screen.resize(800, 600);
  ui::DeadBallBenchPanel panel(p, &screen);
  screen.show();
  for (int i = 1; i <= 30; ++i) {
    for (int pos = 1; pos <= 5; ++pos) player(Side::Visitor, i).DepthRank[pos] = 0;
  }
  player(Side::Visitor, 6).DepthRank[2] = 6;
  player(Side::Visitor, 7).DepthRank[2] = 4;
  energy(Side::Visitor, 1) = 75;
  ASSERT_TRUE(panel.ShowBenchScreen());
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.DeadBallTeamLabel->text(), " Hawks Bench");
  EXPECT_EQ(panel.DeadBallBenchGrid->TextMatrix(0, 2), "Lineup");
  EXPECT_EQ(panel.DeadBallBenchGrid->TextMatrix(1, 1), "75*");
  EXPECT_EQ(panel.DeadBallBenchGrid->TextMatrix(2, 6), "Garrow");
  EXPECT_TRUE(panel.FatigueWarningLabel->isVisibleTo(&panel));
  EXPECT_EQ(panel.FatigueWarningLabel->text(), "  Fatigue Warning: Abbott  ");
  EXPECT_FALSE(panel.FreeThrowShooterSubList->isEnabled());
  EXPECT_EQ(panel.QuickLineup[3]->text(), "Three Point Lineup");

  QApplication::processEvents();
  const QImage shown = panel.grab().toImage();
  EXPECT_FALSE(shown.isNull());
  EXPECT_NE(shown.pixel(panel.DeadBallBenchGrid->geometry().center()),
            shown.pixel(panel.DeadBallTeamLabel->geometry().center()));

  // A click on the second substitute of the shooting guard row brings him in and redraws.
  emit panel.DeadBallBenchGrid->CellPressed(2, 6);
  EXPECT_EQ(court(Side::Visitor, 2), 7);
  EXPECT_EQ(panel.DeadBallBenchGrid->TextMatrix(2, 2), "Garrow");
  EXPECT_EQ(panel.DeadBallBenchGrid->TextMatrix(2, 4), "Fenwick");
  EXPECT_EQ(panel.DeadBallBenchGrid->TextMatrix(2, 6), "");  // on court now

  // A click on an empty candidate's name changes no slot but still redraws from the game state.
  energy(Side::Visitor, 1) = 90;
  emit panel.DeadBallBenchGrid->CellPressed(1, 12);
  EXPECT_EQ(court(Side::Visitor, 1), 1);
  EXPECT_EQ(panel.DeadBallBenchGrid->TextMatrix(1, 1), "90");
  EXPECT_FALSE(panel.FatigueWarningLabel->isVisibleTo(&panel));
  // An energy column does nothing.
  energy(Side::Visitor, 1) = 70;
  emit panel.DeadBallBenchGrid->CellPressed(1, 5);
  EXPECT_EQ(panel.DeadBallBenchGrid->TextMatrix(1, 1), "90");
}

// The fixed cells and the grid's empty area behind the cells take the team's road colours; the
// substitutes' cells keep the grid's own background.
TEST_F(BenchWindowsTest, TheGridsEmptyAreaTakesTheTeamsRoadBackground) {
  QWidget screen;
  screen.resize(800, 600);
  ui::DeadBallBenchPanel panel(p, &screen);
  screen.show();
  TeamRecord& team = p.league.Teams[Ix(p.teamSlots.SlotTeam[Side::Visitor])];
  team.RoadBackColor = 0x00008000;  // green
  team.RoadForeColor = 0x00FFFFFF;
  ASSERT_TRUE(panel.ShowBenchScreen());
  QApplication::processEvents();
  platform::FlexGrid* grid = panel.DeadBallBenchGrid;
  const QImage shown = grid->viewport()->grab().toImage();
  const int below = grid->rowViewportPosition(5) + grid->rowHeight(5) + 3;
  ASSERT_LT(below, shown.height());
  const QColor road = ui::StoredColor(team.RoadBackColor);
  EXPECT_EQ(QColor(shown.pixel(grid->columnViewportPosition(6) + 5, below)), road);
  EXPECT_EQ(grid->item(0, 0)->background().color(), road);
  EXPECT_NE(QColor(shown.pixel(grid->columnViewportPosition(12) + 5, grid->rowViewportPosition(5) + 3)), road);
}

// A quick lineup fills the court and redraws; the " X " label hides the panel only on a valid lineup and
// names the lineup the host sends.
TEST_F(BenchWindowsTest, QuickLineupsRedrawAndTheCloseHidesThePanelOnlyOnAValidLineup) {
  QWidget screen;
  ui::DeadBallBenchPanel panel(p, &screen);
  screen.show();
  p.exchange.NetHostSide = true;
  p.session.flow.NetHostTeam = Side::Visitor;
  for (int i = 1; i <= 30; ++i) {
    for (int pos = 1; pos <= 5; ++pos) player(Side::Visitor, i).DepthRank[pos] = 0;
  }
  for (int pos = 1; pos <= 5; ++pos) player(Side::Visitor, pos).DepthRank[pos] = 4;
  player(Side::Visitor, 6).DepthRank[1] = 6;
  player(Side::Visitor, 6).DepthRank[2] = 6;
  ASSERT_TRUE(panel.ShowBenchScreen());
  std::vector<ZQGAMESCREEN::LineupSend> closed;
  QObject::connect(&panel, &ui::DeadBallBenchPanel::BenchClosed,
                   [&closed](ZQGAMESCREEN::LineupSend send) { closed.push_back(send); });
  const auto clickX = [&panel] {
    const QPointF at(4, 4);
    QMouseEvent release(QEvent::MouseButtonRelease, at, panel.DeadballBenchXlabel->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel.DeadballBenchXlabel, &release);
  };

  panel.QuickLineup[0]->click();  // "Enter Starters": player 6 is best at both guard spots
  EXPECT_EQ(court(Side::Visitor, 1), 6);
  EXPECT_EQ(court(Side::Visitor, 2), 6);
  EXPECT_EQ(panel.DeadBallBenchGrid->TextMatrix(2, 2), panel.DeadBallBenchGrid->TextMatrix(1, 2));
  clickX();
  EXPECT_EQ(prompts->Messages().back(), "Invalid Lineup!");
  EXPECT_TRUE(panel.isVisible());
  EXPECT_TRUE(closed.empty());

  emit panel.DeadBallBenchGrid->CellPressed(2, 4);  // the shooting guard's first candidate
  EXPECT_EQ(court(Side::Visitor, 2), 2);
  clickX();
  EXPECT_FALSE(panel.isVisible());
  EXPECT_FALSE(p.session.screen.DeadBallBenchPictureVisible);
  EXPECT_EQ(closed, std::vector{ZQGAMESCREEN::LineupSend::HostLineup});
}

// The item's row is stored: "Last Shot" as the sixth item is pace 5.
TEST_F(BenchWindowsTest, PanelListsAndChecksStoreForTheDecidingSide) {
  QWidget screen;
  ui::DeadBallBenchPanel panel(p, &screen);
  screen.show();
  p.league.LeagueRules.ShotClockSeconds = 24;
  g.Period = 2;
  g.GameClock = 200;
  g.ShotClock = 240;
  ASSERT_TRUE(panel.ShowBenchScreen());
  ASSERT_EQ(panel.OffPaceCombo->count(), 6);
  Choose(panel.OffPaceCombo, "Last Shot");
  EXPECT_EQ(g.Pace[Side::Visitor], 5);
  Choose(panel.PressureList, "Halfcourt Pressure");
  EXPECT_EQ(g.DefensePressure[Side::Visitor], 2);
  p.session.lineups.AutoSubTired[Side::Visitor] = 0;
  panel.DeadBallAutoSubWhenTiredCheck->click();
  EXPECT_EQ(p.session.lineups.AutoSubTired[Side::Visitor], 1);
  // At a timeout the focus list opens on "None"; "Rebounding" stores the rebound focus.
  g.TimeoutCalled = 1;
  ASSERT_TRUE(panel.ShowBenchScreen());
  ASSERT_TRUE(panel.TimeoutFocusList->isVisibleTo(&panel));
  EXPECT_EQ(panel.TimeoutFocusList->currentText(), "None");
  Choose(panel.TimeoutFocusList, "Rebounding");
  EXPECT_EQ(p.session.possession.TimeoutFocus[Side::Visitor], TimeoutFocusKind::Rebound);
  g.TimeoutCalled = 0;
  // At the last free throw the shooter's substitute is chosen from the list.
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Situation = Situation::FreeThrowShoot;
  g.OffenseCall = OffenseCall::Shoot1;
  ASSERT_TRUE(panel.ShowBenchScreen());
  EXPECT_TRUE(panel.FreeThrowShooterSubList->isEnabled());
  Choose(panel.FreeThrowShooterSubList, "Garrow, Gary");
  EXPECT_EQ(p.session.possession.FreeThrowSub, 7);
}

}  // namespace

namespace {

// On the game screen at its design size, with the half court and with the full court (a new user's
// setting), the panel opened by "Team Bench" shows each of its controls whole and none over another:
// the three check boxes, the free-throw list, the timeout focus and the fatigue warning included.
// The pointer over a player's cells in the grid shows his card centred low on the panel and hides the
// box-score panel; over the panel's background the card goes.
TEST_F(BenchWindowsTest, ThePointerOverTheGridShowsThePlayersCardAndTheBackgroundHidesIt) {
  player(Side::Visitor, 1).OffenseRating = 85;
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  w.BenchCommand->click();
  QApplication::processEvents();
  ui::DeadBallBenchPanel* panel = w.DeadBallBenchPicture;
  ASSERT_TRUE(panel->isVisible());
  auto move = [](QWidget* target, const QPoint& at) {
    QMouseEvent event(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  };
  w.MouseOverBoxPicture->show();
  QWidget* cells = panel->DeadBallBenchGrid->viewport();
  move(cells, panel->DeadBallBenchGrid->visualItemRect(panel->DeadBallBenchGrid->item(1, 2)).center());
  QFrame* card = panel->MouseOverGridPicture;
  ASSERT_TRUE(card->isVisible());
  EXPECT_FALSE(w.MouseOverBoxPicture->isVisible());
  EXPECT_TRUE(panel->BenchMouseOverGridLabel->text().startsWith(
      QString::fromStdString(player(Side::Visitor, 1).FirstName.trimmed())));
  EXPECT_EQ(panel->BenchStatLabel[1]->text(), "Offense 8.5");
  EXPECT_TRUE(panel->BenchPlayingTimeLabel->text().startsWith("Playing Time:   Real "));
  EXPECT_NEAR(card->x(), (panel->width() - card->width()) / 2.0, 1);
  EXPECT_NEAR(card->y(), panel->height() - card->height() - 80 / 15.0, 1);
  // The header row shows no one.
  move(cells, panel->DeadBallBenchGrid->visualItemRect(panel->DeadBallBenchGrid->item(0, 2)).center());
  EXPECT_FALSE(card->isVisible());
  move(cells, panel->DeadBallBenchGrid->visualItemRect(panel->DeadBallBenchGrid->item(1, 2)).center());
  ASSERT_TRUE(card->isVisible());
  move(panel, QPoint(2, panel->height() - 2));
  EXPECT_FALSE(card->isVisible());
}

TEST_F(BenchWindowsTest, OnTheGameScreenThePanelShowsEveryControlWholeAndApart) {
  energy(Side::Visitor, 1) = 75;  // a fatigue warning
  g.TimeoutCalled = 1;            // the timeout focus
  for (int courtSize : {0, 1}) {
    p.settings.QXsetup.CourtSize = static_cast<std::uint8_t>(courtSize);
    ui::ZQGAMESCREEN w(p);
    w.show();
    w.RefreshGameScreen();
    QApplication::processEvents();
    w.BenchCommand->click();
    QApplication::processEvents();
    ui::DeadBallBenchPanel* panel = w.DeadBallBenchPicture;
    ASSERT_TRUE(panel->isVisible()) << courtSize;
    for (const char* name : {"DeadballUseRotationGridCheck", "DeadballAutoSubWhenFoulTroubleCheck",
                             "DeadBallAutoSubWhenTiredCheck", "FreeThrowShooterSubList", "TimeoutFocusList",
                             "FatigueWarningLabel", "DeadballBenchXlabel"}) {
      auto* control = panel->findChild<QWidget*>(name);
      ASSERT_NE(control, nullptr) << name;
      EXPECT_TRUE(control->isVisible()) << name << " court " << courtSize;
    }
    // The panel's controls, and those inside its two frames, each against its neighbours.
    for (QWidget* parent : {static_cast<QWidget*>(panel), static_cast<QWidget*>(panel->Frame3),
                            static_cast<QWidget*>(panel->Frame4)}) {
      std::vector<QWidget*> shown;
      for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible()) shown.push_back(c);
      for (QWidget* c : shown) {
        const std::string name =
            c->objectName().toStdString() + " " + c->property("text").toString().toStdString();
        const QWidget* by = testsupport::CutBy(c, &w);
        EXPECT_EQ(by, nullptr) << name << " cut by " << (by ? by->objectName().toStdString() : "")
                               << ", court " << courtSize;
        if (qobject_cast<QCheckBox*>(c) != nullptr || qobject_cast<QComboBox*>(c) != nullptr) {
          EXPECT_GE(c->height(), c->sizeHint().height()) << name;
        }
        for (QWidget* other : shown) {
          if (other != c && c->geometry().intersects(other->geometry()))
            ADD_FAILURE() << name << " over " << other->objectName().toStdString() << ", court " << courtSize;
        }
      }
    }
    w.hide();
  }
}

}  // namespace
