#include "gamescreen/ui/bench_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <vector>

#include "gamescreen/ui/bench_windows.h"
#include "platform/flex_grid.h"

namespace {

using bench_windows_test::BenchWindowsTest;
using bench_windows_test::Choose;
using bench_windows_test::Items;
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

// A quick lineup fills the court and redraws; the " X " label hides the panel only on a valid lineup and
// names the lineup the host sends.
TEST_F(BenchWindowsTest, QuickLineupsRedrawAndTheCloseHidesThePanelOnlyOnAValidLineup) {
  QWidget screen;
  ui::DeadBallBenchPanel panel(p, &screen);
  screen.show();
  p.shell.NetHostSide = true;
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

// The item's code is stored, whatever row it stands in: "Last Shot" is 6 even as the sixth item.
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
  EXPECT_EQ(g.Pace[Side::Visitor], 6);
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
