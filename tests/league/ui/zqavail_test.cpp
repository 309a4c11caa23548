// The player usage and availability window, the injury status editor and the daily lineups window, each
// drawn and driven as a user drives it on the fixture league's loaded team.
#include "league/ui/zqavail.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "league/ui/zqdailylineups.h"
#include "league/ui/zqeditinjurystatus.h"
#include "platform/flex_grid.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/player_record.h"
#include "support/drawn_image.h"
#include "support/fixture_league.h"

namespace {

constexpr TeamSlot kSlot{1};

// Chooses entry `index` of a drop-down list as the user does.
void Choose(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

class TransactionWindowsTest : public fixture_league::FixtureLeagueTest {
 protected:
  TransactionWindowsTest() { p.teamSlots.SlotIndex = kSlot; }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
};

TEST_F(TransactionWindowsTest, TheUsageWindowEditsTheChosenPlayer) {
  ui::ZQAVAIL window(p, kSlot, p.teamSlots.CurrentTeam);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Player Usage and Availability");
  EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
  ASSERT_EQ(window.PLAYERList->count(), fixture_league::kPlayersPerTeam);
  EXPECT_EQ(window.PLAYERList->item(2)->text().toStdString(),
            p.teamSlots.Player(kSlot, 3).ShortName.trimmed());
  EXPECT_EQ(window.OffenseList[3]->count(), 5);
  EXPECT_EQ(window.InactiveStopDay[5]->itemText(0), "None");
  EXPECT_EQ(window.StartDayList->itemText(0), " 1");

  // Choosing the third player shows him; the edits go into his record at once.
  window.PLAYERList->setCurrentRow(2);
  emit window.PLAYERList->itemClicked(window.PLAYERList->item(2));
  EXPECT_EQ(p.roster.SelectedPlayer, 3);
  PlayerRecord& r = p.teamSlots.Player(kSlot, 3);
  EXPECT_EQ(window.MinutesText->text().toStdString(), std::to_string(r.UsageMinutes));
  r.DontPlayCrunchTime = 1;
  window.DisplayPlayer();
  window.PlayAtCrunchTimeCheck->click();
  EXPECT_EQ(+r.PlayAtCrunchTime, 1);
  EXPECT_EQ(+r.DontPlayCrunchTime, 0);
  EXPECT_FALSE(window.DontPlayCrunchTimeCheck->isChecked());
  Choose(window.EndMonthList, 5);  // February
  EXPECT_EQ(+r.AvailableEndMonth, 6);
  Choose(window.InactiveStartMonth[2], 4);
  EXPECT_EQ(+r.InactiveStartMonth[2], 4);
  for (const char* typed : {"5", "51"}) {  // "5" stored, "51" ignored
    window.MinutesText->setText(typed);
    emit window.MinutesText->textEdited(typed);
  }
  EXPECT_EQ(+r.UsageMinutes, 5);
  window.ActiveCheck->click();
  EXPECT_EQ(+r.Availability, 99);
  window.Command2->click();
  EXPECT_EQ(+r.InactiveStartMonth[2], 0);
  EXPECT_EQ(window.InactiveStartMonth[2]->currentIndex(), 0);
  window.Command1->click();
  EXPECT_FALSE(window.isVisible());
}

// The roster screen's window is made once and hidden by "&Ok": shown again without a chosen player, it
// still shows the player it showed last, and changes nothing.
TEST_F(TransactionWindowsTest, TheUsageWindowShownAgainWithoutAPlayerKeepsWhatItShowed) {
  QWidget roster;
  const int team = p.teamSlots.CurrentTeam;
  PlayerRecord& r = p.teamSlots.Player(kSlot, 3);
  const PlayerRecord before = r;
  std::vector<std::string> shown;  // the minutes text each showing leaves on screen
  auto showing = [&](const std::function<void(ui::ZQAVAIL&)>& act) {
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<ui::ZQAVAIL*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      act(*window);
      shown.push_back(window->MinutesText->text().toStdString());
      window->Command1->click();
    });
    ui::ShowPlayerUsage(p, kSlot, team, &roster);
  };
  showing([&](ui::ZQAVAIL& window) {
    window.PLAYERList->setCurrentRow(2);
    emit window.PLAYERList->itemClicked(window.PLAYERList->item(2));
    window.MinutesText->setText("7");
    emit window.MinutesText->textEdited("7");
  });
  ASSERT_EQ(+r.UsageMinutes, 7);
  p.roster.SelectedPlayer = 0;
  showing(
      [&](ui::ZQAVAIL& window) { EXPECT_EQ(window.PLAYERList->count(), fixture_league::kPlayersPerTeam); });
  EXPECT_EQ(shown, (std::vector<std::string>{"7", "7"}));
  r.UsageMinutes = before.UsageMinutes;
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
}

TEST_F(TransactionWindowsTest, TheInjuryEditorStoresTheDateWithinTheMonth) {
  PlayerRecord& r = p.teamSlots.Player(kSlot, 2);
  r.SuspensionGames = 1;
  ui::ZqEditInjuryStatus window(p, kSlot, 2);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle().toStdString(),
            "Edit Injury Status For " + r.FirstName.trimmed() + " " + r.LastName.trimmed());
  EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
  EXPECT_EQ(window.SuspensionText->text(), "1");
  EXPECT_EQ(window.ReturnMonthList->currentRow(), 0);  // "No Injury"
  window.SuspensionText->setText("3.5");
  window.ReturnMonthList->setCurrentRow(6);  // February
  window.ReturnDayList->setCurrentRow(31);
  window.Command1->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(+r.SuspensionGames, 4);
  EXPECT_EQ(+r.InjuryReturnMonth, 6);
  EXPECT_EQ(+r.InjuryReturnDay, 29);
  // Not while a game is in progress.
  p.session.flags.GameInProgress = true;
  EXPECT_FALSE(ui::ShowEditInjuryStatus(p, kSlot, 2, nullptr));
}

TEST_F(TransactionWindowsTest, TheDailyLineupsWindowTogglesAPlayerForTheDay) {
  const int team = p.teamSlots.SlotTeam[kSlot];
  ScheduleGameRecord& game = p.league.Schedule[1];
  game.Month = 11;
  game.Day = 5;
  game.Teams[1] = static_cast<std::int16_t>(team);
  game.Teams[2] = 2;
  game.Status.set("U");
  p.league.ScheduleCount = 1;
  ui::ZqDailyLineups window(p, kSlot, team);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
  EXPECT_EQ(window.Calendar->selectedDate().month(), 11);
  EXPECT_EQ(window.Calendar->selectedDate().day(), 5);
  EXPECT_EQ(window.OpponentLabel->text().toStdString(),
            " Opponent: " + p.league.Teams[2].City.trimmed() + " ");
  ASSERT_EQ(window.Grid->Rows(), fixture_league::kPlayersPerTeam + 1);
  EXPECT_EQ(window.Grid->TextMatrix(0, 0), "Today");
  EXPECT_EQ(window.AllActiveDateCommand->text().toStdString(),
            "All Active - " + p.phrases.MonthNames[3] + " 5");

  // A click on a player's "Today" cell holds him out that day.
  window.Grid->setCurrentCell(1, 0);
  emit window.Grid->CellPressed(1, 0);
  EXPECT_EQ(window.Grid->TextMatrix(1, 0), "N/A");
  EXPECT_EQ(window.DressedLabel->text().toStdString(),
            "Available: " + std::to_string(fixture_league::kPlayersPerTeam - 1));
  window.UseDailyLinesIfAvailableCheck->setChecked(true);
  window.Command1->click();
  EXPECT_EQ(+p.teamSlots.GamePlans[static_cast<std::size_t>(team)].UseDailyLineups, 1);
  int listed = 0;
  for (int place = 1; place <= 30; ++place)
    listed +=
        p.teamSlots.DailyLineups[static_cast<std::size_t>(kSlot.Number() * 32 + place)].InactiveDates[1] ==
        305;
  EXPECT_EQ(listed, 1);
}

}  // namespace
