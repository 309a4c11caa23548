// The draft room on the fixture league with free agents: its grid, sorted by a heading click, a row's
// player shown in the panel, the computer's suggestion for the team chosen, and a deletion.
#include "league/draft/ui/zqdraftform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "cards/ui/zqplayercard.h"
#include "league/draft/draft_league.h"
#include "platform/flex_grid.h"
#include "program/league_limits.h"
#include "storage/records/draft_records.h"
#include "support/drawn_image.h"
#include "support/window_checks.h"

namespace {

class ZqDraftFormTest : public draft_league::DraftLeagueTest {
 protected:
  ZqDraftFormTest() {
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    std::filesystem::create_directories(p.folders.ProgramFolder);
    for (int k = 1; k <= 6; ++k) agents.push_back(addFreeAgent(k, (k - 1) % 5 + 1));
    form = std::make_unique<ui::ZQDRAFTFORM>(p);
    form->show();
    QApplication::processEvents();
  }
  void Press(platform::FlexGrid* grid, int row, int col) const {
    window_checks::Mouse(grid->viewport(), grid->visualItemRect(grid->item(row, col)).center(),
                         QEvent::MouseButtonPress);
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::vector<int> agents;
  std::unique_ptr<ui::ZQDRAFTFORM> form;
};

TEST_F(ZqDraftFormTest, ListsTheFreeAgentsSortsByAHeadingAndShowsTheChosenPlayer) {
  EXPECT_TRUE(testsupport::Drawn(form->grab().toImage()));
  EXPECT_EQ(form->Command4->isEnabled(), false);  // no player card window given
  EXPECT_EQ(form->CsvCommand->isEnabled(), false);
  ASSERT_EQ(form->Grid->Rows(), 7);
  // Descending by pool index before any click.
  EXPECT_EQ(form->Grid->TextMatrix(1, 0), std::to_string(agents.back()));
  EXPECT_EQ(form->HeaderGrid->TextMatrix(0, 4), "Age");
  EXPECT_EQ(form->TeamList->count(), 4);
  EXPECT_EQ(form->TeamList->itemText(0), "Atlanta");

  Press(form->HeaderGrid, 0, 4);  // "Age": descending
  const int first = std::stoi(form->Grid->TextMatrix(1, 4));
  const int last = std::stoi(form->Grid->TextMatrix(6, 4));
  EXPECT_GE(first, last);
  Press(form->HeaderGrid, 0, 4);  // again: ascending
  EXPECT_LE(std::stoi(form->Grid->TextMatrix(1, 4)), std::stoi(form->Grid->TextMatrix(6, 4)));

  Press(form->Grid, 2, 1);
  const int chosen = std::stoi(form->Grid->TextMatrix(2, 0));
  EXPECT_EQ(form->room().SelectedPlayer, chosen);
  const PlayerRecord player = filedPlayer(chosen);
  EXPECT_EQ(form->PlayerFrame->title().toStdString(), player.FirstName.rtrimmed() + " " +
                                                          player.LastName.rtrimmed() + " " +
                                                          p.settings.PositionAbbrev[player.PrimaryPosition]);
  EXPECT_EQ(form->RatingsGrid->TextMatrix(0, 0), "Offense");

  // The computer's suggestion needs a team.
  form->Command5->click();
  EXPECT_EQ(messages().back(), "You must specify a team!");
  form->TeamList->setCurrentIndex(2);
  EXPECT_EQ(+p.draft.DraftPickTeam, 3);
  EXPECT_EQ(form->TeamLabel->text(), "Chicago");
  form->Command5->click();
  EXPECT_GT(form->room().SelectedPlayer, 0);
  EXPECT_EQ(form->room().SelectedPlayer, p.draft.SuggestedPlayer);

  // Deleting the chosen player takes him out of the grid.
  const int suggested = form->room().SelectedPlayer;
  prompts().yesNo = {true, true};
  form->Command8->click();
  EXPECT_EQ(+filedPlayer(suggested).TeamNumber, 0);
  EXPECT_EQ(form->Grid->Rows(), 6);

  // Exit keeps the choices in the settings and hides the window.
  form->DisplayList->setCurrentIndex(2);
  form->Command1->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(p.settings.QXsetup.DraftDisplay, 2);
  EXPECT_FALSE(p.draft.DraftPoolLoaded);
}

TEST_F(ZqDraftFormTest, AfterAPickTheListIsSortedAgainByTheLastHeadingEvenBeforeAnyHeadingClick) {
  form->TeamList->setCurrentIndex(2);
  // A click on a row's positions cell makes that column the grid's current one.
  Press(form->Grid, 1, 3);
  const int drafted = form->room().SelectedPlayer;
  ASSERT_GT(drafted, 0);
  form->DraftCommand->click();
  EXPECT_EQ(+filedPlayer(drafted).TeamNumber, 3);
  ASSERT_EQ(form->Grid->Rows(), 6);
  // No heading was clicked: the list is sorted again by the first one, the pool index, descending.
  for (int r = 2; r < form->Grid->Rows(); ++r)
    EXPECT_GT(std::stoi(form->Grid->TextMatrix(r - 1, 0)), std::stoi(form->Grid->TextMatrix(r, 0)));
}

// A round-by-round draft whose last open pick a human general manager makes: the search after it finds
// no open pick and leaves "&Draft" as the pick left it.
TEST_F(ZqDraftFormTest, ARoundByRoundDraftThatEndsAtAHumanPickLeavesDraftAsItWas) {
  p.sideFiles.DraftSettings.at(1).Rounds = 1;
  DraftRegisterRow& row = p.sideFiles.DraftRegister.at(1);
  for (int pick = 1; pick <= kLeagueTeams; ++pick) row.PickTeams[pick] = 0;
  row.PickTeams[1] = 2;
  form->DraftOption[2]->click();
  ASSERT_FALSE(form->DraftCommand->isEnabled());
  form->ContinueCommand->click();
  ASSERT_TRUE(form->DraftCommand->isEnabled());  // team 2's own general manager on the clock
  Press(form->Grid, 1, 1);
  const int chosen = form->room().SelectedPlayer;
  ASSERT_GT(chosen, 0);
  form->DraftCommand->click();
  EXPECT_EQ(prompts().Messages().back(), "Round-By-Round Draft Is Complete!");
  EXPECT_EQ(+row.PickPlayers[1], chosen);
  EXPECT_TRUE(form->DraftCommand->isEnabled());
}

TEST_F(ZqDraftFormTest, AClickOnAListLeftWithItsHeadingRowAloneChoosesNoPlayer) {
  Press(form->Grid, 2, 1);
  ASSERT_GT(form->room().SelectedPlayer, 0);
  form->SearchText->setText("Zz");  // no agent's name starts so
  ASSERT_EQ(form->Grid->Rows(), 1);
  window_checks::Mouse(form->Grid->viewport(), form->Grid->viewport()->rect().center(),
                       QEvent::MouseButtonPress);
  EXPECT_EQ(form->room().SelectedPlayer, 0);
  EXPECT_EQ(form->PlayerFrame->title().toStdString(), "  ");
  EXPECT_EQ(form->RatingsGrid->TextMatrix(0, 1), "0");
}

// The list is hidden while it is rebuilt, under the hourglass, and shown again before the pointer returns.
TEST_F(ZqDraftFormTest, TheListIsRebuiltHiddenUnderTheHourglass) {
  struct Watch : QObject {
    QWidget* room = nullptr;
    std::vector<std::pair<QEvent::Type, Qt::CursorShape>> seen;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Hide || event->type() == QEvent::Show)
        seen.emplace_back(event->type(), room->cursor().shape());
      return false;
    }
  } watch;
  watch.room = form.get();
  form->Grid->installEventFilter(&watch);
  form->Command6->click();  // "&Refresh"
  form->Grid->removeEventFilter(&watch);
  const std::vector<std::pair<QEvent::Type, Qt::CursorShape>> expected{{QEvent::Hide, Qt::ArrowCursor},
                                                                       {QEvent::Show, Qt::WaitCursor}};
  EXPECT_EQ(watch.seen, expected);
  EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(form->Grid->isVisible());
}

TEST_F(ZqDraftFormTest, TheHeadingsTakeTheMainWindowsLeagueLabelBackgroundAndBlackText) {
  QWidget main;
  main.setObjectName("ZQMAINMENU");
  auto* label = new QLabel(&main);
  label->setObjectName("CurrentLabel");
  QPalette colours = label->palette();
  colours.setColor(label->backgroundRole(), QColor(10, 200, 30));
  label->setPalette(colours);
  form->Command6->click();  // "&Refresh"
  for (int c : {1, 4}) {
    EXPECT_EQ(form->HeaderGrid->item(0, c)->background().color(), QColor(10, 200, 30));
    EXPECT_EQ(form->HeaderGrid->item(0, c)->foreground().color(), QColor(Qt::black));
  }
}

TEST_F(ZqDraftFormTest, ActivationLeavesThePlayerPanelAsItWas) {
  EXPECT_EQ(form->PlayerFrame->title().toStdString(), "Player");
  EXPECT_EQ(form->RatingsGrid->Rows(), 0);
  Press(form->Grid, 2, 1);
  const std::string shown = form->PlayerFrame->title().toStdString();
  ASSERT_NE(shown, "Player");
  form->setModalRunner([](QDialog&, const std::function<void()>&) {});
  form->Command2->click();  // "Modify Draft &Order", then the activation after its window
  EXPECT_EQ(form->room().SelectedPlayer, 0);
  EXPECT_EQ(form->PlayerFrame->title().toStdString(), shown);
}

TEST_F(ZqDraftFormTest, EveryOpeningShowsTheOneRoomWithWhatItHeldAtExit) {
  QWidget main;
  QDialog roster(&main);
  const ui::ModalRunner shown = [](QDialog& window, const std::function<void()>&) { window.show(); };
  ui::ShowDraftRoom(p, &main, shown, 0);
  auto* room = main.findChild<ui::ZQDRAFTFORM*>("ZQDRAFTFORM");
  ASSERT_NE(room, nullptr);
  QApplication::processEvents();
  room->SearchText->setText("Free");
  room->Command1->click();  // "Exit"
  ASSERT_FALSE(room->isVisible());
  ui::ShowDraftRoom(p, &roster, shown, 2);  // the roster screen's "Draft Player"
  QApplication::processEvents();
  EXPECT_TRUE(room->isVisible());
  EXPECT_EQ(roster.findChild<ui::ZQDRAFTFORM*>("ZQDRAFTFORM"), nullptr);
  EXPECT_EQ(main.findChildren<ui::ZQDRAFTFORM*>().size(), 1);
  EXPECT_EQ(room->SearchText->text(), "Free");
  EXPECT_EQ(room->TeamList->currentText(), "Boston");
}

TEST_F(ZqDraftFormTest, ViewShowsTheChosenPoolPlayersCardAloneAndKeepsTheChoice) {
  QWidget owner;
  const ui::ModalRunner shown = [](QDialog& window, const std::function<void()>&) { window.show(); };
  ui::ShowDraftRoom(p, &owner, shown, 0);
  auto* room = owner.findChild<ui::ZQDRAFTFORM*>("ZQDRAFTFORM");
  ASSERT_NE(room, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(room->Command4->isEnabled());
  Press(room->Grid, 3, 1);
  const int chosen = std::stoi(room->Grid->TextMatrix(3, 0));
  ASSERT_EQ(room->room().SelectedPlayer, chosen);
  const PlayerRecord player = filedPlayer(chosen);

  std::string name, listed;
  int rows = -1;
  QTimer::singleShot(0, [&] {
    auto* card = qobject_cast<ui::ZQPLAYERCARD*>(QApplication::activeModalWidget());
    if (card == nullptr) return;
    name = card->PLAYERLabel->text().toStdString();
    rows = card->PlayerList->count();
    const PlayerRecord& shown = p.teamSlots.Player(p.teamSlots.SlotIndex, p.roster.SelectedPlayer);
    listed = shown.LastName.trimmed();
    card->close();
  });
  room->Command4->click();
  EXPECT_EQ(name, " " + player.FirstName.rtrimmed() + " " + player.LastName.rtrimmed() + " ");
  EXPECT_EQ(listed, player.LastName.trimmed());
  EXPECT_EQ(rows, 0);  // the card offers no player list
  EXPECT_EQ(room->room().SelectedPlayer, chosen);
  // The card's player went through the scratch file of the program folder, which stays.
  PlayerRecord scratch{};
  base::RecordFile(base::JoinPath(p.folders.ProgramFolder, "TEMPPLAYER"), kPlayerRecordLength)
      .readRecord(1, scratch);
  EXPECT_EQ(scratch.LastName.trimmed(), player.LastName.trimmed());

  // A row's double-click does the same for that row's player.
  name.clear();
  const int other = std::stoi(room->Grid->TextMatrix(1, 0));
  QTimer::singleShot(0, [&] {
    auto* card = qobject_cast<ui::ZQPLAYERCARD*>(QApplication::activeModalWidget());
    if (card == nullptr) return;
    name = card->PLAYERLabel->text().toStdString();
    card->close();
  });
  Press(room->Grid, 1, 1);
  emit room->Grid->cellDoubleClicked(1, 1);
  EXPECT_EQ(name, " " + filedPlayer(other).FirstName.rtrimmed() + " " +
                      filedPlayer(other).LastName.rtrimmed() + " ");
}

}  // namespace
