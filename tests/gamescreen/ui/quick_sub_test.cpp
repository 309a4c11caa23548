#include "gamescreen/ui/quick_sub.h"

#include <QCheckBox>
#include <QPushButton>

#include "gamescreen/ui/bench_windows.h"
#include "platform/flex_grid.h"

namespace {

using bench_windows_test::BenchWindowsTest;
using bench_windows_test::Choose;
using bench_windows_test::Items;
using bench_windows_test::WhenShown;

TEST_F(BenchWindowsTest, QuickSubPlacesThePickedPlayerAndOkHandsTheSideToTheLineupPass) {
  p.session.bench.LineupChangeNow = 1;
  WhenShown<ui::ZQQUICKSUB>([](ui::ZQQUICKSUB& w) {
    EXPECT_EQ(w.windowTitle(), "Quick Sub");
    EXPECT_EQ(w.MinuteList->currentText(), "6 Minutes");
    EXPECT_EQ(w.LineupGrid->TextMatrix(0, 1), "Player");
    ASSERT_EQ(w.RosterGrid->TextMatrix(6, 0), "Fenwick        ");
    w.AutoSubWhenTiredCheck->setChecked(false);
    emit w.RosterGrid->CellPressed(6, 3);
    emit w.LineupGrid->CellPressed(2, 1);
    EXPECT_EQ(w.LineupGrid->TextMatrix(2, 1), "Fenwick");
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
  });
  ui::ShowQuickSub(p);
  EXPECT_EQ(court(Side::Visitor, 2), 6);
  EXPECT_EQ(p.session.lineups.SubRequested[Side::Visitor], 1);
  EXPECT_TRUE(prompts->shown.empty());
}

}  // namespace
