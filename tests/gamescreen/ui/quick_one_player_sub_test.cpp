#include "gamescreen/ui/quick_one_player_sub.h"

#include <QLabel>
#include <QListWidget>

#include "gamescreen/ui/bench_windows.h"

namespace {

using bench_windows_test::BenchWindowsTest;
using bench_windows_test::Choose;
using bench_windows_test::Items;
using bench_windows_test::WhenShown;

TEST_F(BenchWindowsTest, OnePlayerSubPutsTheDoubleClickedPlayerIntoTheSlot) {
  WhenShown<ui::ZQquickOnePlayerSub>([](ui::ZQquickOnePlayerSub& w) {
    EXPECT_EQ(w.windowTitle(), "Sub for Carl Carver at SF");
    EXPECT_EQ(w.Label1->text(), " Double click to sub for Carver at SF ");
    ASSERT_EQ(w.PlayerList->count(), 8);
    EXPECT_TRUE(w.PlayerList->item(1)->text().startsWith("100 SF PF SGarrow,Gary"));
    w.PlayerList->setCurrentRow(1);
    emit w.PlayerList->itemDoubleClicked(w.PlayerList->item(1));
  });
  EXPECT_TRUE(ui::ShowQuickOnePlayerSub(p, Side::Visitor, 3));
  EXPECT_EQ(court(Side::Visitor, 3), 7);
  EXPECT_EQ(p.roster.SelectedPlayer, 7);
}

}  // namespace
