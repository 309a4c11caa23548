// Windows of other areas that open the player card: the daily lineups' name column.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "league/ui/zqdailylineups.h"
#include "platform/flex_grid.h"
#include "support/fixture_league.h"

namespace {

class CardOpenersTest : public fixture_league::FixtureLeagueTest {};

TEST_F(CardOpenersTest, TheDailyLineupsNameColumnOpensThatPlayersCard) {
  p.teamSlots.SlotIndex = Side::Visitor;
  p.teamSlots.CurrentTeam = 1;
  ui::ZqDailyLineups window(p, TeamSlot{1}, 1);
  int cards = 0;
  std::string shown;
  window.ShowPlayerCard = [&](Program& q, TeamSlot slot, int, QWidget*) {
    ++cards;
    const PlayerRecord& r = q.teamSlots.Player(slot, q.roster.SelectedPlayer);
    shown = r.LastName.trimmed() + ", " + r.FirstName.trimmed();
  };
  window.show();
  QApplication::processEvents();
  ASSERT_GT(window.Grid->Rows(), 1);
  const std::string name = window.Grid->TextMatrix(1, 2);
  const std::string today = window.Grid->TextMatrix(1, 0);
  emit window.Grid->CellPressed(1, 2);
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(shown, name);
  EXPECT_EQ(window.Grid->TextMatrix(1, 0), today);  // the name column changes nothing of the day
  emit window.Grid->CellPressed(1, 1);
  EXPECT_EQ(cards, 1);
}

}  // namespace
