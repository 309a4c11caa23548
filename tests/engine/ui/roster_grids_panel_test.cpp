#include "engine/ui/roster_grids_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <vector>

#include "engine/lineups/roster_grids.h"
#include "platform/flex_grid.h"
#include "support/fixture_league.h"

namespace {

class RosterGridsPanelTest : public fixture_league::FixtureLeagueTest {
 protected:
  void SetUp() override {
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.CurrentTeam = p.teamSlots.SlotTeam[TeamSlot{1}];
    for (int place = 1; place <= 30; ++place) player(Side::Visitor, place).Rotation.fill(0);
    player(Side::Visitor, 4).ShortName = "Dunn";
  }
  // The roster window's slot and team, as the panel asks for them.
  std::function<ui::RosterGridsPanel::Shown()> Shown() {
    return [this] { return ui::RosterGridsPanel::Shown{TeamSlot{1}, p.teamSlots.SlotTeam[TeamSlot{1}]}; };
  }
};

TEST_F(RosterGridsPanelTest, TheControlsRunTheGridLogicAndShowItsTexts) {
  ui::RosterGridsPanel panel(p, Shown());
  panel.Activate();
  EXPECT_EQ(panel.ROTgrid->TextMatrix(0, 1), "  PG");
  EXPECT_EQ(panel.ROTgrid->TextMatrix(20, 0), "20");
  EXPECT_EQ(panel.SubGrid->TextMatrix(0, 1), "Starters");
  EXPECT_EQ(panel.SpecialGrid->TextMatrix(0, 7), "Press");
  EXPECT_EQ(panel.CycleList->currentText(), "6");
  EXPECT_EQ(panel.OptionList->currentIndex(), -1);
  EXPECT_EQ(panel.OptionList->placeholderText(), "Rotation Options");

  panel.QUARTERtab->setCurrentIndex(2);  // "3rd"
  EXPECT_EQ(p.roster.ShownPeriod, 3);
  panel.CycleList->setCurrentIndex(1);  // "2"
  p.roster.SelectedPlayer = 4;
  emit panel.ROTgrid->CellPressed(5, 2);
  EXPECT_EQ(player(Side::Visitor, 4).Rotation(3, 5), 2);
  EXPECT_EQ(player(Side::Visitor, 4).Rotation(3, 6), 2);
  EXPECT_EQ(player(Side::Visitor, 4).Rotation(3, 7), 0);
  EXPECT_EQ(panel.ROTgrid->TextMatrix(6, 2), "Dunn");

  panel.ROTgrid->setCurrentCell(6, 2);
  panel.OptionList->setCurrentIndex(6);
  emit panel.OptionList->activated(6);  // "Clear Position" of the current column
  EXPECT_EQ(player(Side::Visitor, 4).Rotation(3, 5), 0);
  EXPECT_EQ(panel.ROTgrid->TextMatrix(6, 2), "");
  EXPECT_EQ(panel.OptionList->currentText(), "Clear Position");  // the list keeps showing its choice

  // Activated again, the roster screen's option list shows "Rotation Options" once more.
  panel.Activate();
  EXPECT_EQ(panel.OptionList->currentIndex(), -1);
  EXPECT_EQ(panel.OptionList->count(), 8);
}

TEST_F(RosterGridsPanelTest, ClearDepthOnTheDepthChartTabEmptiesTheGridAndTheChart) {
  ui::RosterGridsPanel panel(p, Shown());
  player(Side::Visitor, 4).DepthRank[2] = 6;
  panel.Activate();
  ASSERT_EQ(panel.SubGrid->TextMatrix(2, 1).substr(0, 4), "Dunn");
  ASSERT_EQ(panel.SSTab2->tabText(0), "Depth Chart");
  auto* button = panel.SSTab2->widget(0)->findChild<QPushButton*>("Command1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Clear Depth");

  button->click();

  EXPECT_EQ(panel.SubGrid->TextMatrix(2, 1), "");
  EXPECT_EQ(panel.SubGrid->TextMatrix(0, 1), "Starters");
  for (int place = 1; place <= 30; ++place) {
    for (int position = 1; position <= 5; ++position)
      ASSERT_EQ(player(Side::Visitor, place).DepthRank[position], 0);
  }
  EXPECT_EQ(p.roster.HighlightedPlayer, 31);
}

// The situational lineups grid, on the page behind the depth chart, shares out its own width when
// its page comes to the front: the first column 15 %, the others alike.
TEST_F(RosterGridsPanelTest, TheLineupsGridTakesItsColumnsFromItsWidthWhenItsPageIsShown) {
  ui::RosterGridsPanel panel(p, Shown());
  panel.resize(300, 460);
  panel.show();
  QApplication::processEvents();
  panel.Activate();
  panel.SSTab2->setCurrentIndex(1);
  QApplication::processEvents();
  const std::vector<int> widths = ZQROSTER::LineupGridColumnWidths(panel.SpecialGrid->WidthTwips(), 8);
  ASSERT_GT(panel.SpecialGrid->width(), 200);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(panel.SpecialGrid->columnWidth(c), widths[c] / 15) << c;
}

// The computer's and the clear buttons of both lineup tabs, each beside its grid.
TEST_F(RosterGridsPanelTest, EachLineupTabHasItsComputerAndClearButtons) {
  ui::RosterGridsPanel panel(p, Shown());
  panel.Activate();
  auto button = [&](int tab, const char* name) {
    return panel.SSTab2->widget(tab)->findChild<QPushButton*>(name);
  };
  ASSERT_EQ(panel.SSTab2->tabText(1), "&Situational Lineups");
  ASSERT_NE(button(0, "ComputerCommand"), nullptr);
  ASSERT_NE(button(1, "Command3"), nullptr);
  ASSERT_NE(button(1, "Command2"), nullptr);
  EXPECT_EQ(button(0, "ComputerCommand")->text(), "Computer Depth");
  EXPECT_EQ(button(1, "Command3")->text(), "Computer Lineups");
  EXPECT_EQ(button(1, "Command2")->text(), "Clear Lineups");
  EXPECT_EQ(panel.SpecialGrid->parentWidget(), panel.SSTab2->widget(1));

  button(0, "ComputerCommand")->click();
  EXPECT_NE(panel.SubGrid->TextMatrix(1, 1), "");
  button(1, "Command3")->click();
  EXPECT_NE(panel.SpecialGrid->TextMatrix(1, 2), "");
  button(1, "Command2")->click();
  EXPECT_EQ(panel.SpecialGrid->TextMatrix(1, 2), "");
  EXPECT_EQ(panel.SpecialGrid->TextMatrix(0, 2), "Offense");
}

}  // namespace
