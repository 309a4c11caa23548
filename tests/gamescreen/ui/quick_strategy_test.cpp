#include "gamescreen/ui/quick_strategy.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "gamescreen/ui/bench_windows.h"

namespace {

using bench_windows_test::BenchWindowsTest;
using bench_windows_test::Choose;
using bench_windows_test::Items;
using bench_windows_test::WhenShown;

TEST_F(BenchWindowsTest, QuickStrategyStoresListsAtOnceAndOptionsByOk) {
  p.league.LeagueRules.ZoneLegal = 1;
  p.league.LeagueRules.ShotClockSeconds = 24;
  g.Period = static_cast<std::int16_t>(p.league.LeagueRules.PeriodsPerGame);
  g.GameClock = 200;
  g.ShotClock = 240;
  p.session.lineups.UseRotationGrid[Side::Home] = 0;
  WhenShown<ui::ZQQUICKSTRATEGY>([this](ui::ZQQUICKSTRATEGY& w) {
    EXPECT_EQ(w.windowTitle(), "Quick Strategy");
    EXPECT_EQ(w.Label1->text(), "Boston Strategy");
    EXPECT_EQ(Items(w.PaceList).mid(5), (QStringList{"Quick Shot", "Last Shot"}));
    Choose(w.PaceList, "Quick Shot");
    Choose(w.TypeList, "3-2 Zone");
    Choose(w.InsideOffenseList, "2 Players");
    w.UseRotationGridCheck->click();
    w.Command1->click();
  });
  ui::ShowQuickStrategy(p, Side::Home);
  EXPECT_EQ(g.Pace[Side::Home], 5);
  EXPECT_EQ(g.DefenseType[Side::Home], 3);
  EXPECT_EQ(p.session.offenseSet.InsideOffense[Side::Home], 4);
  EXPECT_EQ(p.session.lineups.UseRotationGrid[Side::Home], 1);
}

}  // namespace
