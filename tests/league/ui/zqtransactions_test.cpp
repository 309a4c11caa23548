// The transactions window and its trade window on the shipped sample league, driven as a user would,
// with the league files read back afterwards.
#include "league/ui/zqtransactions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/transactions/league_file_reads.h"
#include "league/transactions/teams_by_name.h"
#include "league/ui/zqtradeplayer.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "shell/startup.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "support/build_folders.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

// A click of the mouse on a row of a list, as the user makes it.
void ClickRow(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  const QPoint global = list->viewport()->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &release);
}

TEST(ZqTransactionsTest, TheWindowShowsTheLeagueAndTradesAPlayerInTheFiles) {
  testsupport::TempFolder home;
  Program p;
  auto scripted = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& prompts = *scripted;
  p.prompts = std::move(scripted);
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  prompts.defaultYes = true;
  auto playerInFile = [&](int id) { return transactions_test::PlayerInFile(p.folders.LeagueFolder, id); };
  auto teamInFile = [&](int team) { return transactions_test::TeamInFile(p.folders.LeagueFolder, team); };

  ui::ZqTransactions window(p);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Transactions and Roster Tools");
  EXPECT_FALSE(window.grab().toImage().isNull());
  EXPECT_EQ(window.TeamList->count(), p.league.ActiveTeamCount);
  EXPECT_EQ(window.TeamList->currentRow(), 0);
  EXPECT_EQ(window.CreateCommand->text(), "Create New Player");
  EXPECT_EQ(window.TradeCommand->text(), "Trade Player");
  EXPECT_EQ(window.Frame1->title(), "Select A Player To Edit");
  EXPECT_FALSE(window.TradeCommand->isEnabled());
  EXPECT_FALSE(window.Frame2->isEnabled());
  EXPECT_TRUE(window.RosterLabel->text().contains("       Players:"));

  // The second team, its first player.
  ClickRow(window.TeamList, 1);
  const std::vector<int> byName = ZqTransactions::TeamsByName(p);
  const int from = byName.at(1), to = byName.at(0);
  ASSERT_EQ(p.teamSlots.CurrentTeam, from);
  ASSERT_GT(window.PlayerList->count(), 0);
  ClickRow(window.PlayerList, 0);
  const int place = p.roster.SelectedPlayer;
  ASSERT_GT(place, 0);
  const int oldId = p.teamSlots.Player(TeamSlot{1}, place).PlayerId;
  EXPECT_TRUE(window.TradeCommand->isEnabled());
  EXPECT_TRUE(window.Frame2->isEnabled());
  EXPECT_EQ(window.Frame1->title().toStdString(), ZqTransactions::ListName(p, from));

  // Active cleared: on disk at once, the player still selected.
  if (!window.ActiveCheck->isChecked()) window.ActiveCheck->click();
  window.ActiveCheck->click();
  EXPECT_EQ(+playerInFile(oldId).Availability, 99);
  EXPECT_EQ(p.roster.SelectedPlayer, place);
  EXPECT_TRUE(window.PlayerList->item(window.PlayerList->currentRow())->text().startsWith("  "));

  // The trade to the first team of the list.
  const int rows = window.PlayerList->count();
  const std::string shortName = p.teamSlots.Player(TeamSlot{1}, place).ShortName.rtrimmed();
  bool driven = false;
  QTimer::singleShot(0, [&] {
    auto* trade = qobject_cast<ui::ZQTRADEPLAYER*>(QApplication::activeModalWidget());
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->Label1->text().toStdString(), "Trade " + shortName + " to what team?");
    EXPECT_EQ(trade->TRADECommand->text().toStdString(), "Trade " + shortName);
    EXPECT_EQ(trade->TeamList->count(), p.league.ActiveTeamCount);
    EXPECT_FALSE(trade->grab().toImage().isNull());
    trade->TeamList->setCurrentRow(0);
    trade->TRADECommand->click();
    driven = true;
  });
  window.TradeCommand->click();
  ASSERT_TRUE(driven);
  EXPECT_EQ(window.PlayerList->count(), rows - 1);
  EXPECT_EQ(window.TeamList->currentRow(), 1);
  EXPECT_EQ(p.roster.SelectedPlayer, 0);

  // In the files: his new record on the new team's roster, the old one gone from his old team.
  const TeamRecord newTeam = teamInFile(to);
  int newId = 0;
  for (int k = 1; k <= 30; ++k) {
    const int id = newTeam.Roster[k];
    if (id > 0 && playerInFile(id).LastName.str() == p.teamSlots.Player(TeamSlot{1}, place).LastName.str() &&
        playerInFile(id).TeamNumber == to)
      newId = id;
  }
  ASSERT_GT(newId, oldId);
  EXPECT_EQ(+playerInFile(newId).Availability, 99);
  const PlayerRecord old = playerInFile(oldId);
  EXPECT_TRUE(old.TeamNumber == 0 || old.TeamNumber == from + 1000);
  EXPECT_EQ(+teamInFile(from).Roster[place], old.TeamNumber == 0 ? 0 : oldId);

  window.OKCommand->click();
  EXPECT_TRUE(p.dashboard.NewsRefresh);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
