// The player-editing windows driven as a user drives them: the real team totals and the player editor
// on the shipped sample league through the main menu, the roster grids, the positions editor and the
// move window on the fixture league, with the records and league files checked afterwards.
#include "league/player_editing/ui/player_editing_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/scripted_prompts.h"
#include "league/player_editing/ui/grid_editor_window.h"
#include "league/player_editing/ui/zqmodifyplayer.h"
#include "league/player_editing/ui/zqmovemultipleplayers.h"
#include "league/player_editing/ui/zqpositions.h"
#include "league/transactions/league_file_reads.h"
#include "league/transactions/teams_by_name.h"
#include "league/ui/zqtransactions.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/startup.h"
#include "shell/ui/main_menu_bar.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/fixture_league.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"
#include "teams/team_loader.h"

namespace player_editing_windows_test {

using platform::Q;

// A press of the mouse on cell (row, col) of a grid, as the user makes it.
void PressCell(platform::FlexGrid* grid, int row, int col) {
  const QPoint at = grid->visualItemRect(grid->item(row, col)).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), grid->viewport()->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), grid->viewport()->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &release);
}

// Keys typed into a box: each character, then Enter when asked.
void Type(QWidget* box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &key);
  }
}
void PressEnter(QWidget* box) {
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(box, &key);
}
void SelectAll(QLineEdit* box) { box->selectAll(); }

// The shipped sample league, opened as a first start opens it, under a main menu whose windows are
// shown (not run modally) and worked by the test.
class PlayerEditingSampleLeagueTest : public ::testing::Test {
 protected:
  PlayerEditingSampleLeagueTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p.prompts = std::move(scripted);
    ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
    installed = testsupport::InstallSampleLeague(p);
    prompts->defaultYes = true;
    bar = new ui::MainMenuBar(p, &mainWindow);
    bar->setModalRunner([this](QDialog& window, const std::function<void()>&) {
      window.show();
      QApplication::processEvents();
      if (work) work(window);
      window.hide();
    });
  }
  testsupport::TempFolder home;
  Program p;
  base::ScriptedPrompts* prompts = nullptr;
  bool installed = false;
  QWidget mainWindow;
  ui::MainMenuBar* bar = nullptr;
  std::function<void(QDialog&)> work;
};

TEST_F(PlayerEditingSampleLeagueTest,
       RealTeamStatsListsTheTeamsByNameKeepsATypedCountAcrossTypesAndWritesTheFile) {
  ASSERT_TRUE(installed);
  int team = 0;
  bool worked = false;
  work = [&](QDialog& w) {
    auto& window = dynamic_cast<ui::ZQREALTEAM&>(w);
    EXPECT_EQ(window.windowTitle(), "Real Team Stats");
    EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
    EXPECT_EQ(window.Frame1->title(), "Stat Type");
    EXPECT_TRUE(window.Option1->isChecked());
    const std::vector<int> byName = ZqTransactions::TeamsByName(p);
    ASSERT_EQ(window.EditGrid->Rows(), 31);
    ASSERT_EQ(static_cast<int>(byName.size()), 30);
    for (int r = 1; r <= 30; ++r)
      EXPECT_EQ(window.EditGrid->TextMatrix(r, 0),
                ZqTransactions::ListName(p, byName[static_cast<std::size_t>(r - 1)]));
    EXPECT_EQ(window.EditGrid->TextMatrix(0, 1), "FGA");
    team = byName[0];

    PressCell(window.EditGrid, 1, 1);
    ASSERT_TRUE(window.Text1->isVisible());
    SelectAll(window.Text1);
    Type(window.Text1, "12345");
    EXPECT_EQ(window.EditGrid->TextMatrix(1, 1), "1234");  // four characters at most
    window.Option1->click();  // the type shown again: not a choice, nothing stored or redrawn
    EXPECT_TRUE(window.Option1->isChecked());
    EXPECT_TRUE(window.Text1->isVisible());
    EXPECT_EQ(+p.league.Teams[static_cast<std::size_t>(team)].RealTotals[1].FieldGoalsAttempted,
              +transactions_test::TeamInFile(p.folders.LeagueFolder, team).RealTotals[1].FieldGoalsAttempted);
    window.Option2->click();
    EXPECT_FALSE(window.Text1->isVisible());
    window.Option1->click();
    EXPECT_EQ(window.EditGrid->TextMatrix(1, 1), "1234");
    window.SAVECOMMAND->click();
    worked = true;
  };
  ASSERT_TRUE(bar->runCommand("REALTEAMSTATS"));
  ASSERT_TRUE(worked);
  EXPECT_EQ(+transactions_test::TeamInFile(p.folders.LeagueFolder, team).RealTotals[1].FieldGoalsAttempted,
            1234);
}

TEST_F(PlayerEditingSampleLeagueTest, ModifyPlayerRatingsFromTransactionsEditsAndSavesThePlayer) {
  ASSERT_TRUE(installed);
  int team = 0, place = 0;
  bool edited = false;
  work = [&](QDialog& w) {
    if (auto* transactions = dynamic_cast<ui::ZqTransactions*>(&w)) {
      transactions->TeamList->setCurrentRow(0);
      transactions->PlayerList->setCurrentRow(0);
      team = p.teamSlots.CurrentTeam;
      place = p.roster.SelectedPlayer;
      ASSERT_TRUE(transactions->ModifyRatingsCommand->isEnabled());
      transactions->ModifyRatingsCommand->click();
      transactions->OKCommand->click();
      return;
    }
    auto& editor = dynamic_cast<ui::ZqModifyPlayer&>(w);
    const PlayerRecord& player = p.teamSlots.Player(TeamSlot{1}, place);
    const std::string name = player.FirstName.trimmed() + " " + player.LastName.trimmed();
    EXPECT_EQ(editor.windowTitle().toStdString(), "Modify Player: " + name);
    EXPECT_EQ(editor.PlayerLabel->text().toStdString(), name);
    EXPECT_EQ(editor.HeadingLabel->text().toStdString(), name);
    const TeamRecord& t = p.league.Teams.at(static_cast<std::size_t>(team));
    EXPECT_TRUE(editor.PlayerLabel->styleSheet().contains("background-color: " +
                                                          platform::CssColor(t.HomeForeColor)));
    EXPECT_TRUE(testsupport::Drawn(editor.grab().toImage()));
    EXPECT_EQ(editor.RatingLabel[16]->text(), "Real Inside%");
    EXPECT_EQ(editor.StatLabel[12]->text(), "To");
    EXPECT_EQ(editor.RatingList[16]->count(), 11);
    EXPECT_EQ(editor.StartDayList->itemText(0), " 1");
    EXPECT_FALSE(editor.StatText[0]->isEnabled());

    editor.FirstNameText->setText("Zelda");
    editor.AllStatEditingCheck->click();
    EXPECT_TRUE(editor.StatText[0]->isEnabled());
    editor.GameList->setCurrentIndex(80);
    editor.MinuteList->setCurrentIndex(30);
    editor.CreateStatsCommand->click();
    EXPECT_EQ(editor.StatText[0]->text(), "80");
    EXPECT_EQ(editor.StatText[2]->text(), "2400");
    editor.RatingList[6]->setCurrentIndex(9);  // Passing
    editor.SaveCommand->click();
    EXPECT_FALSE(editor.isVisible());
    edited = true;
  };
  ASSERT_TRUE(bar->runCommand("TransactionsAndRosterToolsMenu"));
  ASSERT_TRUE(edited);
  ASSERT_GT(place, 0);

  // In the player file, and in the team loaded again.
  const PlayerRecord& player = p.teamSlots.Player(TeamSlot{1}, place);
  const PlayerRecord stored = transactions_test::PlayerInFile(p.folders.LeagueFolder, player.PlayerId);
  EXPECT_EQ(stored.FirstName.trimmed(), "Zelda");
  EXPECT_EQ(+stored.PassingRating, 9);
  EXPECT_EQ(+stored.Stats[kRealSet].Games, 80);
  EXPECT_EQ(+stored.Stats[kRealSet].Minutes, 2400);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{3}, team);
  bool loaded = false;
  for (int k = 1; k <= 30; ++k)
    loaded = loaded || p.teamSlots.Player(TeamSlot{3}, k).FirstName.trimmed() == "Zelda";
  EXPECT_TRUE(loaded);
}

// The fixture league's team 1 in slot 1, its places 1..13 shown in order on the roster screen.
class PlayerEditingRosterWindowsTest : public fixture_league::FixtureLeagueTest {
 protected:
  PlayerEditingRosterWindowsTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p.prompts = std::move(scripted);
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    std::filesystem::create_directories(p.folders.ProgramFolder);
    p.settings.PositionNames = {"",      "Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                "Center"};
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.teamSlots.CurrentTeam = 1;
    p.roster.RosterRowCount = 13;
    for (int r = 1; r <= 13; ++r)
      p.roster.RosterOrder[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(r);
  }
  base::ScriptedPrompts* prompts = nullptr;
  QWidget owner;
};

TEST_F(PlayerEditingRosterWindowsTest, TheInformationGridEditsThroughItsCellEditorAndEnterWalksTheCells) {
  ui::ZQEDITROSTER& window = ui::RosterInformationGrid(p, &owner, TeamSlot{1});
  EXPECT_EQ(&window, &ui::RosterInformationGrid(p, &owner, TeamSlot{1}));  // made once
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Edit Roster");
  EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
  ASSERT_EQ(window.EditGrid->Rows(), 14);
  EXPECT_EQ(window.EditGrid->TextMatrix(0, 10), "Uniform");

  PressCell(window.EditGrid, 1, 4);
  ASSERT_TRUE(window.Text1->isVisible());
  SelectAll(window.Text1);
  Type(window.Text1, "  12abc ");
  EXPECT_EQ(window.EditGrid->TextMatrix(1, 4), "12abc");
  PressCell(window.EditGrid, 1, 10);
  PressEnter(window.Text1);
  EXPECT_EQ(window.EditGrid->currentRow(), 2);
  EXPECT_EQ(window.EditGrid->currentColumn(), 1);
  EXPECT_EQ(window.Text1->text().toStdString(), p.teamSlots.Player(TeamSlot{1}, 2).FirstName.trimmed());
  PressCell(window.EditGrid, 13, 10);
  PressEnter(window.Text1);
  EXPECT_EQ(window.EditGrid->currentRow(), 13);
  EXPECT_EQ(window.EditGrid->currentColumn(), 1);
  EXPECT_EQ(window.EditGrid->TextMatrix(1, 4), "12abc");  // the cell left keeps its text

  window.SAVECHANGES->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 1).Age, 12);

  // Typed and cancelled: the next showing has the stored value.
  window.show();
  PressCell(window.EditGrid, 1, 4);
  SelectAll(window.Text1);
  Type(window.Text1, "40");
  window.Command1->click();
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 1).Age, 12);
  window.show();
  EXPECT_EQ(window.EditGrid->TextMatrix(1, 4), "12");
  window.hide();
}

TEST_F(PlayerEditingRosterWindowsTest, ThePlayerEditorKeepsItsListsAndItsStatEditingSwitchBetweenShowings) {
  ui::ZqModifyPlayer& editor = ui::PlayerEditor(p, &owner, TeamSlot{1}, 2);
  editor.show();
  EXPECT_EQ(editor.RatingList[0]->count(), 21);
  EXPECT_EQ(editor.AgeList->count(), 99);
  editor.AllStatEditingCheck->click();
  editor.PrimaryPositionList->setCurrentIndex(4);
  emit editor.PrimaryPositionList->activated(4);
  editor.CancelCommand->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 2).PrimaryPosition, 4);  // written at the choice, kept by Cancel

  EXPECT_EQ(&ui::PlayerEditor(p, &owner, TeamSlot{1}, 3), &editor);
  editor.show();
  EXPECT_EQ(editor.windowTitle().toStdString(),
            "Modify Player: " + p.teamSlots.Player(TeamSlot{1}, 3).FirstName.trimmed() + " " +
                p.teamSlots.Player(TeamSlot{1}, 3).LastName.trimmed());
  EXPECT_EQ(editor.RatingList[0]->count(), 21);
  EXPECT_EQ(editor.AgeList->count(), 99);
  EXPECT_TRUE(editor.AllStatEditingCheck->isChecked());
  EXPECT_TRUE(editor.StatText[16]->isEnabled());
  editor.CancelCommand->click();
}

TEST_F(PlayerEditingRosterWindowsTest, ThePlayerEditorsStatisticAndRatingRowsFollowTheRowAbove) {
  ui::ZqModifyPlayer& editor = ui::PlayerEditor(p, &owner, TeamSlot{1}, 2);
  editor.show();
  for (int k : {1, 2, 8, 10, 16}) {
    SCOPED_TRACE(k);
    const QRect above = editor.StatText[static_cast<std::size_t>(k - 1)]->geometry();
    const QRect box = editor.StatText[static_cast<std::size_t>(k)]->geometry();
    const QRect label = editor.StatLabel[static_cast<std::size_t>(k)]->geometry();
    EXPECT_EQ(box.left(), above.left());
    EXPECT_EQ(box.top(), above.top() + above.height());  // the boxes of a column touch
    EXPECT_EQ(label.left(), editor.StatLabel[static_cast<std::size_t>(k - 1)]->geometry().left());
    EXPECT_NEAR(label.top(), box.top() + box.height() / 2.0 - 1.15 * label.height() / 2.0, 0.5);
  }
  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    const QRect above = editor.RatingList[static_cast<std::size_t>(k - 1)]->geometry();
    const QRect list = editor.RatingList[static_cast<std::size_t>(k)]->geometry();
    EXPECT_EQ(list.left(), above.left());
    EXPECT_EQ(list.top(), above.top() + above.height() + 4);  // 60 twips
    EXPECT_EQ(editor.RatingLabel[static_cast<std::size_t>(k)]->geometry().top(), list.top() + 3);  // 45 twips
  }
  editor.CancelCommand->click();
}

TEST_F(PlayerEditingRosterWindowsTest, TheStatisticsAndRatingsGridsStoreTheirCells) {
  ui::ZQEDITSTATS& stats = ui::StatisticsGrid(p, &owner, TeamSlot{1}, kRealSet);
  stats.show();
  EXPECT_EQ(stats.windowTitle(), "Edit Player Stats");
  EXPECT_TRUE(testsupport::Drawn(stats.grab().toImage()));
  EXPECT_FALSE(stats.Text1->isVisible());
  PressCell(stats.EditGrid, 2, 1);
  SelectAll(stats.Text1);
  Type(stats.Text1, "3.5");
  stats.SAVECommand->click();
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 2).Stats[kRealSet].Games, 4);

  ui::ZQEDITRATINGS& ratings = ui::RatingsGrid(p, &owner, TeamSlot{1});
  p.teamSlots.Player(TeamSlot{1}, 3).OffenseRating = 75;
  ratings.show();
  EXPECT_EQ(ratings.windowTitle(), "Edit Ratings");
  EXPECT_TRUE(testsupport::Drawn(ratings.grab().toImage()));
  EXPECT_EQ(ratings.EditGrid->TextMatrix(3, 1), "7");
  PressCell(ratings.EditGrid, 3, 2);
  SelectAll(ratings.Text1);
  Type(ratings.Text1, "15");
  ratings.SAVECHANGES->click();
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 3).PassingRating, 15);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 3).OffenseRating, 70);  // untouched, stored as shown
}

TEST_F(PlayerEditingRosterWindowsTest, ThePositionsEditorStepsACellPerClick) {
  ui::ZQPOSITIONS& window = ui::PositionsEditor(p, &owner, TeamSlot{1});
  p.teamSlots.Player(TeamSlot{1}, 1).PrimaryPosition = 1;
  window.show();
  EXPECT_EQ(window.windowTitle(), "Real Life Positions Played");
  EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
  EXPECT_EQ(window.PlayerList->TextMatrix(0, 1), "Primary");
  for (int r = 0; r < window.PlayerList->rowCount(); ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(window.PlayerList->item(r, c)->textAlignment(), Qt::AlignLeft | Qt::AlignTop) << r << "," << c;
  PressCell(window.PlayerList, 1, 1);
  EXPECT_EQ(window.PlayerList->TextMatrix(1, 1), "Shooting Guard");
  PressCell(window.PlayerList, 1, 0);
  EXPECT_EQ(prompts->beeps, 1);
  window.OKCOMMAND->click();
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 1).PrimaryPosition, 2);
}

TEST_F(PlayerEditingRosterWindowsTest, TheMoveWindowDeletesTheChosenPlayers) {
  ui::ZqMoveMultiplePlayers& window = ui::MoveMultiplePlayers(p, &owner, TeamSlot{1});
  window.show();
  EXPECT_EQ(window.windowTitle(), "Move Multiple Players");
  EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
  ASSERT_EQ(window.PlayerList->count(), 13);
  EXPECT_EQ(window.TeamList->itemText(0), "Select A Trade Team");
  window.TradeCommand->click();
  EXPECT_EQ(prompts->Messages().back(), "You must select a team to trade these player(s) to!");
  window.PlayerList->item(1)->setSelected(true);
  prompts->yesNo = {true, true};
  const int id = p.teamSlots.Player(TeamSlot{1}, 2).PlayerId;
  window.DeleteCommand->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(+transactions_test::PlayerInFile(p.folders.LeagueFolder, id).TeamNumber, 0);
  EXPECT_EQ(+p.league.Teams[1].Roster[2], 0);
}

}  // namespace player_editing_windows_test
