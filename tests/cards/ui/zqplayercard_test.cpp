// The player card on the shipped sample league and on the fixture league, driven as a user would.
#include "cards/ui/zqplayercard.h"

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
#include <QRect>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "base/twips.h"
#include "dashboard/click_actions.h"
#include "gamescreen/ui/court_scene.h"
#include "gamescreen/ui/game_screen_fixture.h"
#include "gamescreen/ui/game_screen_window.h"
#include "league/ui/zqtransactions.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "program/program.h"
#include "shell/startup.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/builtin_phrases.h"
#include "storage/records/setup_record.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

// Runs `act` on the modal window that the next exec shows, once it is up.
void OnModal(const std::function<void(QWidget*)>& act) {
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    act(modal);
  });
}

void ClickListRow(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  const QPoint global = list->viewport()->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &release);
}

class CardSampleLeagueTest : public ::testing::Test {
 protected:
  CardSampleLeagueTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p.prompts = std::move(scripted);
    ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  }
  // The first player of the league's player file.
  int FirstPlayer() {
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
    for (int id = 1; id < 400; ++id) {
      PlayerRecord r{};
      file.readRecord(id, r);
      if (r.TeamNumber >= 1 && r.TeamNumber <= 720 && !r.LastName.trimmed().empty()) return id;
    }
    return 0;
  }

  testsupport::TempFolder home;
  Program p;
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(CardSampleLeagueTest, ADashboardPlayerLabelOpensHisCardAlone) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  const int id = FirstPlayer();
  ASSERT_GT(id, 0);
  ZQMAINMENU::DashboardWindows windows;
  windows.ShowPlayerCard = [](Program& q) { ui::ShowSinglePlayerCard(q, nullptr); };
  bool seen = false;
  OnModal([&](QWidget* modal) {
    auto* card = qobject_cast<ui::ZQPLAYERCARD*>(modal);
    ASSERT_NE(card, nullptr);
    const PlayerRecord& r = p.teamSlots.Player(Side::Visitor, 1);
    EXPECT_TRUE(testsupport::Drawn(card->grab().toImage()));
    EXPECT_TRUE(card->PLAYERLabel->text().contains(QString::fromStdString(r.LastName.trimmed())));
    EXPECT_EQ(card->windowTitle().toStdString(), r.FirstName.rtrimmed() + " " + r.LastName.rtrimmed());
    EXPECT_EQ(card->SSTab1->tabText(0), "Statistics");
    EXPECT_EQ(card->SSTab1->tabText(1), "Usage");
    EXPECT_EQ(card->SSTab1->tabText(2), "Game Logs");
    EXPECT_EQ(card->SSTab1->tabText(3), "History");
    EXPECT_EQ(card->Grid->TextMatrix(1, 0), "Real");
    // The playing-time grid shows its headings and its five positions whole, with no scroll bar.
    EXPECT_FALSE(card->PositionGrid->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(card->PositionGrid->verticalScrollBar()->isVisible());
    EXPECT_EQ(card->PlayerList->count(), 0);
    EXPECT_EQ(p.card.CardFromDashboard, 1);
    card->SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(card->UsageLabel->isHidden());
    EXPECT_TRUE(card->Frame3->isHidden());
    // The history of a league without encyclopedia seasons: the season and the total.
    card->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(card->HistoryLabel->text(), "Records Found: 0");
    EXPECT_EQ(card->HistoryGrid->Rows(), 3);
    EXPECT_EQ(card->HistoryGrid->TextMatrix(2, 1), "TOT");
    EXPECT_EQ(card->HistoryGrid->TextMatrix(1, 0), QString::number(r.BaseYear).toStdString());
    seen = true;
    card->Command1->click();
  });
  EXPECT_TRUE(ZQMAINMENU::OpenPlayerCard(p, id, windows));
  EXPECT_TRUE(seen);
  EXPECT_EQ(p.card.CardFromDashboard, 0);
}

TEST_F(CardSampleLeagueTest, TheWebButtonOpensAnHttpsSearchForThePlayer) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ASSERT_TRUE(ZQMAINMENU::OpenPlayerCard(p, FirstPlayer(), {}));
  p.teamSlots.Player(Side::Visitor, 1).BaseYear = 2015;
  ui::ZQPLAYERCARD card(p);
  card.SetSlot(p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam);
  QUrl opened;
  card.setUrlOpener([&](const QUrl& url) {
    opened = url;
    return false;  // a desktop that cannot open the page: the card does not say so
  });
  card.show();
  QApplication::processEvents();
  const std::size_t told = prompts->Messages().size();
  card.InternetCommand->click();
  EXPECT_EQ(opened.scheme(), "https");
  const PlayerRecord& r = p.teamSlots.Player(Side::Visitor, 1);
  EXPECT_EQ(QUrlQuery(opened).queryItemValue("q", QUrl::FullyDecoded).toStdString(),
            " " + r.FirstName.trimmed() + " " + r.LastName.trimmed() + " Ruduvadodu 2015");
  EXPECT_EQ(prompts->Messages().size(), told);
}

TEST_F(CardSampleLeagueTest, AUsageEditFromTheTransactionsWindowReachesThePlayerFile) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ui::ZqTransactions window(p);
  window.show();
  QApplication::processEvents();
  ClickListRow(window.TeamList, 0);
  ClickListRow(window.PlayerList, 0);
  const int place = p.roster.SelectedPlayer;
  ASSERT_GT(place, 0);
  const int id = p.teamSlots.Player(Side::Visitor, place).PlayerId;
  bool seen = false;
  OnModal([&](QWidget* modal) {
    auto* card = qobject_cast<ui::ZQPLAYERCARD*>(modal);
    ASSERT_NE(card, nullptr);
    card->SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(card->Frame3->isHidden());
    card->MinutesText->selectAll();
    for (const QString& key : {QString("1"), QString("7")}) {
      QKeyEvent press(QEvent::KeyPress, key == "1" ? Qt::Key_1 : Qt::Key_7, Qt::NoModifier, key);
      QApplication::sendEvent(card->MinutesText, &press);
    }
    EXPECT_EQ(card->MinutesText->text(), "17");
    seen = true;
    card->Command1->click();
  });
  QListWidgetItem* item = window.PlayerList->item(0);
  emit window.PlayerList->itemDoubleClicked(item);
  ASSERT_TRUE(seen);
  window.OKCommand->click();
  PlayerRecord filed{};
  base::RecordFile(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength)
      .readRecord(id, filed);
  EXPECT_EQ(filed.UsageMinutes, 17);
}

class CardFixtureLeagueTest : public fixture_league::FixtureLeagueTest {
 protected:
  CardFixtureLeagueTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    ScheduleGameRecord& e = p.league.Schedule[1];
    e.Teams[1] = 1;
    e.Teams[2] = 2;
    e.Month = 11;
    e.Day = 3;
    e.Status.set("U");
    p.league.ScheduleCount = 1;
  }
};

TEST_F(CardFixtureLeagueTest, ThePlayedGamesLogAndItsBoxScoreAndTheGameRowDuringAGame) {
  p.rng.seed(7);
  p.session.game.CurrentMonthOrder = 3;
  p.session.game.CurrentDay = 3;
  fixture_league::PlayScheduledComputerGame(p, 1);
  ASSERT_EQ(p.league.Schedule[1].Status.str(), "P");
  p.session.flags.GameInProgress = false;
  auto& windows = testsupport::RecordReports(p);
  p.teamSlots.SlotIndex = Side::Visitor;
  p.teamSlots.CurrentTeam = 1;
  p.roster.SelectedPlayer = 1;
  // A logo file that passes the name and size tests but is no picture stays hidden.
  std::filesystem::create_directories(root.file("logos"));
  p.folders.LogoFolder = root.file("logos") + "/";
  std::ofstream(root.file("logos/teamlogo.jpg")) << std::string(60, 'x');
  p.league.Teams[1].LogoFile.set("teamlogo.jpg");
  ui::ZQPLAYERCARD card(p);
  card.SetSlot(p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam);
  card.show();
  QApplication::processEvents();
  EXPECT_TRUE(card.LogoImage->isHidden());
  EXPECT_FALSE(card.PlayerImage->isHidden());  // the generic picture of his position
  card.SSTab1->setCurrentIndex(2);
  ASSERT_EQ(card.LogGrid->Rows(), 2);
  EXPECT_EQ(card.HeaderGrid->TextMatrix(0, 1), "Date");
  EXPECT_EQ(card.LogGrid->TextMatrix(1, 1), "   Nov 3");
  emit card.LogGrid->cellDoubleClicked(1, 3);
  ASSERT_FALSE(windows.calls.empty());
  EXPECT_EQ(windows.calls.front(), "viewer BOX");
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
  card.PlayoffGameLogsCheck->click();
  card.GameLogsRegularSeasonCheck->click();
  EXPECT_EQ(card.LogGrid->Rows(), 1);

  // During a game the totals grid has the game's row.
  p.session.flags.GameInProgress = true;
  p.session.game.PlayingTime[Side::Visitor][1] = 3000;
  card.SSTab1->setCurrentIndex(0);
  EXPECT_EQ(card.Grid->TextMatrix(3, 0), "Game");
  EXPECT_EQ(card.Grid->TextMatrix(3, 3), "5");
  p.session.flags.GameInProgress = false;
}

TEST_F(CardFixtureLeagueTest, TheGridsHeadingsTakeTheTeamsColoursAndTheirCellsKeepTheirOwn) {
  p.session.flags.GameInProgress = false;
  p.teamSlots.SlotIndex = Side::Visitor;
  p.teamSlots.CurrentTeam = 1;
  p.roster.SelectedPlayer = 2;
  p.league.Teams[1].RoadForeColor = 0xFFFFFF;
  p.league.Teams[1].RoadBackColor = 0x0000C0;  // dark red
  ui::ZQPLAYERCARD card(p);
  card.SetSlot(p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam);
  card.show();
  QApplication::processEvents();
  const QColor team(0xC0, 0, 0);
  for (int display = 0; display < 2; ++display) {
    for (platform::FlexGrid* g : {card.Grid, card.GameGrid, card.HomeRoadGrid}) {
      ASSERT_GE(g->Rows(), 2) << g->objectName().toStdString();
      EXPECT_EQ(g->item(0, 1)->background().color(), team) << g->objectName().toStdString();
      EXPECT_EQ(g->item(0, 1)->foreground().color(), QColor(Qt::white)) << g->objectName().toStdString();
      EXPECT_NE(g->item(1, 1)->background().color(), team) << g->objectName().toStdString() << display;
    }
    // The empty area right of the ratings' last column is the team's colour.
    const QImage ratings = card.RatingsGrid->viewport()->grab().toImage();
    EXPECT_EQ(QColor(ratings.pixel(ratings.width() - 2, ratings.height() - 2)), team) << display;
    card.Activate();
  }
}

TEST_F(CardFixtureLeagueTest, TheInjuryLabelAndThePhotoOpenTheirEditorsAndTheCardShowsTheEdit) {
  p.session.flags.GameInProgress = false;
  p.teamSlots.SlotIndex = Side::Visitor;
  p.teamSlots.CurrentTeam = 1;
  p.roster.SelectedPlayer = 2;
  ui::ZQPLAYERCARD card(p);
  card.SetSlot(p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam);
  card.show();
  QApplication::processEvents();
  EXPECT_EQ(card.InjuryLabel->text(), "Healthy");
  const auto click = [](QWidget* w) {
    const QPoint at = w->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  };
  OnModal([](QWidget* modal) {
    ASSERT_EQ(modal->objectName(), "ZqEditInjuryStatus");
    modal->findChild<QLineEdit*>("SuspensionText")->setText("3");
    modal->findChild<QPushButton*>("Command1")->click();
  });
  click(card.InjuryLabel);
  EXPECT_EQ(card.InjuryLabel->text(), " Suspended 3 Games ");

  // The photo opens its assignment only while the roster screen shows.
  const std::string photo = p.teamSlots.Player(Side::Visitor, 2).PhotoFile.trimmed();
  ASSERT_NE(photo, "Blank.jpg");
  click(card.PlayerImage);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 2).PhotoFile.trimmed(), photo);
  QWidget roster;
  roster.setObjectName("ZQROSTER");
  roster.show();
  OnModal([](QWidget* modal) {
    ASSERT_EQ(modal->objectName(), "ZqPlayerPhotoAssignment");
    modal->findChild<QPushButton*>("DeleteCommand")->click();
  });
  click(card.PlayerImage);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 2).PhotoFile.trimmed(), "Blank.jpg");
}

TEST_F(CardFixtureLeagueTest, TheCardIsShownAgainWithItsTabForTheNextPlayerFromAnyWindow) {
  p.session.flags.GameInProgress = false;
  p.teamSlots.SlotIndex = Side::Visitor;
  p.teamSlots.CurrentTeam = 1;
  p.roster.SelectedPlayer = 2;
  QWidget owner;
  QWidget* first = nullptr;
  OnModal([&](QWidget* modal) {
    first = modal;
    auto* card = qobject_cast<ui::ZQPLAYERCARD*>(modal);
    ASSERT_NE(card, nullptr);
    card->SSTab1->setCurrentIndex(3);
    card->Command1->click();
  });
  ui::ShowPlayerCard(p, &owner);
  p.roster.SelectedPlayer = 3;
  bool seen = false;
  OnModal([&](QWidget* modal) {
    auto* card = qobject_cast<ui::ZQPLAYERCARD*>(modal);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(modal, first);
    EXPECT_EQ(card->SSTab1->currentIndex(), 3);
    EXPECT_EQ(card->HistoryGrid->TextMatrix(1, 0),
              std::to_string(p.teamSlots.Player(Side::Visitor, 3).BaseYear));
    EXPECT_TRUE(card->windowTitle().contains(
        QString::fromStdString(p.teamSlots.Player(Side::Visitor, 3).LastName.trimmed())));
    seen = true;
    card->Command1->click();
  });
  ui::ShowPlayerCard(p, &owner);
  EXPECT_TRUE(seen);

  // Opened from another window, it is the same card, its tab kept.
  QWidget other;
  seen = false;
  OnModal([&](QWidget* modal) {
    EXPECT_EQ(modal, first);
    EXPECT_EQ(qobject_cast<ui::ZQPLAYERCARD*>(modal)->SSTab1->currentIndex(), 3);
    seen = true;
    qobject_cast<ui::ZQPLAYERCARD*>(modal)->Command1->click();
  });
  ui::ShowPlayerCard(p, &other);
  EXPECT_TRUE(seen);
}

// The card keeps the slot and the team it is opened on for every display while it shows, whatever the
// loaded-team fields hold meanwhile.
TEST_F(CardFixtureLeagueTest, TheCardKeepsTheSlotAndTheTeamItIsOpenedOn) {
  p.session.flags.GameInProgress = false;
  p.teamSlots.SlotIndex = Side::Home;
  p.teamSlots.CurrentTeam = 2;
  p.roster.SelectedPlayer = 2;
  const std::string city = p.league.Teams[1].City.trimmed();
  ASSERT_NE(city, p.league.Teams[2].City.trimmed());
  QWidget owner;
  bool seen = false;
  OnModal([&](QWidget* modal) {
    auto* card = qobject_cast<ui::ZQPLAYERCARD*>(modal);
    ASSERT_NE(card, nullptr);
    const std::string name = p.teamSlots.Player(Side::Visitor, 2).LastName.trimmed();
    EXPECT_EQ(card->CITYLabel->text().toStdString(), city);
    EXPECT_TRUE(card->windowTitle().contains(QString::fromStdString(name)));
    p.teamSlots.SlotIndex = Side::Visitor;
    p.teamSlots.CurrentTeam = 3;
    card->SSTab1->setCurrentIndex(1);
    card->Activate();
    EXPECT_EQ(card->CITYLabel->text().toStdString(), city);
    EXPECT_TRUE(card->windowTitle().contains(QString::fromStdString(name)));
    seen = true;
    card->Command1->click();
  });
  ui::ShowPlayerCard(p, Side::Visitor, 1, &owner);
  EXPECT_TRUE(seen);
}

// The header's labels stand at their design rectangles, the school and season labels among them.
TEST_F(CardFixtureLeagueTest, TheHeaderLabelsStandAtTheirDesignRectangles) {
  ui::ZQPLAYERCARD card(p);
  struct Case {
    const char* name;
    int left, top, width, height;
  };
  for (const Case c : {Case{"MiscInfoLabel", 810, 2700, 1320, 240}, Case{"YearLabel", 1215, 1440, 555, 285},
                       Case{"CollegeLabel", 810, 3015, 1290, 330}, Case{"AgeLabel", 945, 1755, 1095, 240}}) {
    const auto* label = card.findChild<QLabel*>(c.name);
    ASSERT_NE(label, nullptr) << c.name;
    const base::PixelRect r = base::TwipsRectToPixels(c.left, c.top, c.width, c.height);
    EXPECT_EQ(label->geometry(), QRect(r.left, r.top, r.width, r.height)) << c.name;
  }
}

// A usage box changes the record at once; its colour follows at the next display of the card.
TEST_F(CardFixtureLeagueTest, AUsageEditReachesTheRecordAndItsColourTheNextDisplay) {
  p.session.flags.GameInProgress = false;
  p.teamSlots.SlotIndex = Side::Visitor;
  p.teamSlots.CurrentTeam = 1;
  p.roster.SelectedPlayer = 1;
  PlayerRecord& r = p.teamSlots.Player(Side::Visitor, 1);
  int other = 0;
  for (int k = 5; k >= 1; --k)
    if (k != r.PrimaryPosition && k != r.SecondaryPosition && k != r.SpotPosition) other = k;
  ASSERT_GT(other, 0);
  r.PreferredPositions[other] = 0;
  r.OnlyPlayInBlowouts = 1;
  r.NeverPlayInBlowouts = 0;
  ui::ZQPLAYERCARD card(p);
  card.SetSlot(p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam);
  card.show();
  QApplication::processEvents();
  card.SSTab1->setCurrentIndex(1);
  QCheckBox* box = card.PositionCheck[static_cast<std::size_t>(other)];
  ASSERT_FALSE(box->isChecked());
  const QString before = box->styleSheet();
  box->click();
  EXPECT_EQ(r.PreferredPositions[other], 1);
  EXPECT_EQ(box->styleSheet(), before) << "not redrawn by the click";
  // Ticking one of a pair clears the other, in the record and on the tab.
  card.NeverPlayInBlowoutsCheck->click();
  EXPECT_EQ(r.NeverPlayInBlowouts, 1);
  EXPECT_EQ(r.OnlyPlayInBlowouts, 0);
  EXPECT_FALSE(card.OnlyPlayInBlowoutsCheck->isChecked());
  card.Activate();
  EXPECT_EQ(box->styleSheet(), "color: red;");
}

// The Active box stores what a mouse click on it leaves it showing; a toggle from the keyboard changes
// the box only.
TEST_F(CardFixtureLeagueTest, OnlyAMouseClickOnTheActiveBoxReachesTheRecord) {
  p.session.flags.GameInProgress = false;
  p.teamSlots.SlotIndex = Side::Visitor;
  p.teamSlots.CurrentTeam = 1;
  p.roster.SelectedPlayer = 1;
  PlayerRecord& r = p.teamSlots.Player(Side::Visitor, 1);
  r.Availability = 0;
  ui::ZQPLAYERCARD card(p);
  card.SetSlot(p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam);
  card.show();
  QApplication::processEvents();
  card.SSTab1->setCurrentIndex(1);
  QCheckBox* box = card.ActiveCheck;
  ASSERT_TRUE(box->isChecked());
  const auto key = [&](QEvent::Type type) {
    QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(box, &e);
  };
  box->setFocus();
  key(QEvent::KeyPress);
  key(QEvent::KeyRelease);
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(r.Availability, 0);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][1], 0);
  const QPointF at(5, box->height() / 2.0);
  const auto mouse = [&](QEvent::Type type) {
    QMouseEvent e(type, at, box->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &e);
  };
  const struct {
    bool checked;
    int marker, inactive;
  } clicks[] = {{true, 0, 0}, {false, 99, 1}};
  for (const auto& c : clicks) {
    mouse(QEvent::MouseButtonPress);
    mouse(QEvent::MouseButtonRelease);
    EXPECT_EQ(box->isChecked(), c.checked);
    EXPECT_EQ(r.Availability, c.marker);
    EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][1], c.inactive);
  }
}

// Positioning the history lists as the card loads writes each choice to the settings file.
TEST_F(CardFixtureLeagueTest, TheCardsLoadWritesTheHistoryChoicesToTheSettingsFile) {
  p.folders.ProgramFolder = root.file("program");
  std::filesystem::create_directories(p.folders.ProgramFolder);
  p.settings.QXsetup.PlayerCardEncyclopedia = 1;
  p.settings.QXsetup.PlayerCardHistorySeasons = 1;
  ui::ZQPLAYERCARD card(p);
  const std::string bytes = base::ReadWholeFile(base::JoinPath(p.folders.ProgramFolder, kSetupFileName));
  ASSERT_GE(bytes.size(), 13942u);
  EXPECT_EQ(bytes[13939], 1);  // the seasons choice
  EXPECT_EQ(bytes[13941], 1);  // the encyclopedia choice
}

class CardGameScreenTest : public game_screen_test::GameScreenWindowTest {};

TEST_F(CardGameScreenTest, AMarkerClickInACoachedGameShowsTheCardWithTheGameRow) {
  g.Situation = Situation::Offense;
  g.BallHandler = 1;
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.PlaceCourtMarkers();
  bool seen = false;
  OnModal([&](QWidget* modal) {
    auto* card = qobject_cast<ui::ZQPLAYERCARD*>(modal);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Grid->TextMatrix(3, 0), "Game");
    EXPECT_FALSE(card->Grid->TextMatrix(3, 1).empty());
    EXPECT_EQ(p.teamSlots.SlotIndex.Number(), SideNumber(g.DefenseSide));
    seen = true;
    card->Command1->click();
  });
  QWidget* viewport = w.Court->viewport();
  const QPoint at = w.Court->mapFromScene(w.Court->DefenseMarker(3).sceneBoundingRect().center());
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  EXPECT_TRUE(seen);
}

}  // namespace

// Each activation shows the league's season mode, also one whose slot displays no player.
TEST_F(CardFixtureLeagueTest, EveryActivationShowsTheSeasonModeEvenWhenNoPlayerIsShown) {
  ui::ZQPLAYERCARD card(p);
  card.SetSlot(TeamSlot{0}, 1);
  struct Case {
    std::uint8_t mode;
    const char* caption;
    std::int32_t color;
  };
  for (const Case c : {Case{1, "Playoffs", 0xFF}, Case{0, "Regular Season", 0x80FF}}) {
    p.league.LeagueRules.PlayoffModule = c.mode;
    card.Activate();
    EXPECT_EQ(card.SeasonModeLabel->text().toStdString(), c.caption);
    EXPECT_EQ(card.SeasonModeLabel->styleSheet().toStdString(),
              ("background-color: " + platform::CssColor(c.color) + ";").toStdString());
  }
}

// The encyclopedia's name line starts empty: a history tab that builds nothing shows no name.
TEST_F(CardFixtureLeagueTest, TheEncyclopediaNameStartsEmpty) {
  ui::ZQPLAYERCARD card(p);
  card.SetSlot(TeamSlot{0}, 1);
  card.Activate();
  card.SSTab1->setCurrentIndex(3);
  EXPECT_EQ(card.EncyclopediaNameLabel->text().toStdString(), "");
}

// A report of the card shown in the report viewer activates the card again when the viewer closes, so
// the card is built anew; a report opened outside the program leaves the card as it stands.
TEST_F(CardFixtureLeagueTest, TheCardIsBuiltAgainWhenItsReportViewerCloses) {
  p.rng.seed(7);
  p.session.game.CurrentMonthOrder = 3;
  p.session.game.CurrentDay = 3;
  fixture_league::PlayScheduledComputerGame(p, 1);
  p.session.flags.GameInProgress = false;
  testsupport::RecordReports(p);
  p.roster.SelectedPlayer = 1;
  ui::ZQPLAYERCARD card(p);
  card.SetSlot(Side::Visitor, 1);
  card.show();
  QApplication::processEvents();
  struct Case {
    int tab;
    std::uint8_t output;
    bool rebuilt;
  };
  int n = 0;
  for (const Case c : {Case{2, 0, true}, Case{2, 1, false}, Case{0, 0, true}, Case{0, 1, false}}) {
    p.settings.QXsetup.ReportOutput = c.output;
    card.SSTab1->setCurrentIndex(c.tab);
    const std::string name = "Renamed" + std::to_string(++n);
    p.teamSlots.Player(Side::Visitor, 1).LastName.set(name);
    (c.tab == 2 ? card.Command3 : card.ViewPrintPlayerReportCommand)->click();
    EXPECT_EQ(card.windowTitle().contains(QString::fromStdString(name)), c.rebuilt) << c.tab << " " << n;
  }
}

// A box score opened outside the program activates no window: the card's next display, here the choice
// of a tab, only clears the skip and shows nothing new; the display after it builds the card.
TEST_F(CardFixtureLeagueTest, ABoxScoreOpenedOutsideTheProgramSkipsTheCardsNextDisplay) {
  p.rng.seed(7);
  p.session.game.CurrentMonthOrder = 3;
  p.session.game.CurrentDay = 3;
  fixture_league::PlayScheduledComputerGame(p, 1);
  p.session.flags.GameInProgress = false;
  testsupport::RecordReports(p);
  p.settings.QXsetup.BoxReportOutput = 1;
  p.roster.SelectedPlayer = 1;
  ui::ZQPLAYERCARD card(p);
  card.SetSlot(Side::Visitor, 1);
  card.show();
  QApplication::processEvents();
  card.SSTab1->setCurrentIndex(2);
  ASSERT_EQ(card.LogGrid->Rows(), 2);
  emit card.LogGrid->cellDoubleClicked(1, 3);
  p.teamSlots.Player(Side::Visitor, 1).LastName.set("Renamed");
  card.SSTab1->setCurrentIndex(0);
  EXPECT_FALSE(card.windowTitle().contains("Renamed"));
  card.SSTab1->setCurrentIndex(1);
  EXPECT_TRUE(card.windowTitle().contains("Renamed"));
}
