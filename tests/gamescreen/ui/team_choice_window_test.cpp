#include "gamescreen/ui/team_choice_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "engine/flow/game_tools.h"
#include "exchange/ui/zqresumechoices.h"
#include "gamescreen/setup/play_menu.h"
#include "gamescreen/setup/setup_league.h"
#include "gamescreen/ui/play_menu_commands.h"
#include "gamescreen/ui/zqgamesetup.h"
#include "postgame/unfinished_game.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/setup_file.h"
#include "support/record_bytes.h"
#include "teams/team_loader.h"

namespace {

using base::Ix;

class TeamChoiceWindowTest : public setup_league::SetupTest {
 protected:
  TeamChoiceWindowTest() { p.session.game = GameState{}; }
  // Clicks the list entry of a side's list that shows `city`.
  static void Pick(ui::ZQGameTeams2008& w, int side, const QString& city) {
    QListWidget* list = w.findChild<QListWidget*>(QString("TeamList_%1").arg(side));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) {
      if (list->item(i)->text().trimmed() == city) {
        list->setCurrentRow(i);
        emit list->itemClicked(list->item(i));
        return;
      }
    }
    FAIL() << city.toStdString();
  }
  // A left click at `at` (window coordinates) as the window system sends it: press and release go to
  // the control drawn there, whatever covers what.
  static void ClickAt(QWidget& window, QPoint at) {
    QWidget* target = window.childAt(at);
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(&window, QPointF(at));
    const QPointF global = window.mapToGlobal(QPointF(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(target, &event);
    }
  }
  // Clicks, where it is drawn, the entry of a side's list that shows `city`.
  static void ClickTeam(ui::ZQGameTeams2008& w, int side, const QString& city) {
    QListWidget* list = w.findChild<QListWidget*>(QString("TeamList_%1").arg(side));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) {
      if (list->item(i)->text().trimmed() != city) continue;
      list->scrollToItem(list->item(i));
      ClickAt(w, list->viewport()->mapTo(&w, list->visualItemRect(list->item(i)).center()));
      return;
    }
    FAIL() << city.toStdString();
  }
};

TEST_F(TeamChoiceWindowTest, AnExhibitionIsChosenAndStarted) {
  ZQMAINMENU::SetExhibitionGame(p);
  QWidget owner;
  GameState atScreen;
  onGameScreen = [&](Program& q) { atScreen = q.session.game; };
  bool worked = false;
  ui::ShowTeamChoiceGame(
      p, &owner, ZQMAINMENU::SetExhibitionGame, [&](QDialog& window, const std::function<void()>&) {
        auto& w = static_cast<ui::ZQGameTeams2008&>(window);
        w.show();
        EXPECT_EQ(w.windowTitle(), "Choose teams for an exhibition game.");
        EXPECT_FALSE(w.findChild<QLabel*>("LeagueGamePicture")->isVisible());
        EXPECT_FALSE(w.findChild<QWidget*>("ScenarioFrame")->isVisible());
        Pick(w, 1, "Chicago");
        Pick(w, 2, "Denver");
        EXPECT_EQ(w.findChild<QLabel*>("TeamLabel_1")->text(), "2016 Chicago");
        EXPECT_TRUE(
            w.findChild<QLabel*>("TeamRosterPicture_2")->text().contains("Reb   Ast    St    Bk   Avg"));
        const QImage image = w.grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_GT(image.width(), 0);
        w.findChild<QPushButton*>("PlayCommand")->click();
        EXPECT_FALSE(w.isVisible());
        worked = true;
      });
  ASSERT_TRUE(worked);
  EXPECT_TRUE(prompts().Messages().empty());
  EXPECT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 4);
  EXPECT_EQ(atScreen.CurrentMonthOrder, 2);  // October 1 of the calendar's year
  EXPECT_EQ(atScreen.Period, 1);
}

// The game starts after the real preferences window, where the user gives the home side to the computer,
// asks for play percentages and a neutral court; the game on the screen is played so.
TEST_F(TeamChoiceWindowTest, AnExhibitionIsStartedThroughThePreferencesWindow) {
  ZQMAINMENU::SetExhibitionGame(p);
  p.settings.QXsetup.PlayCallHelp = 1;
  QWidget owner;
  int oks = 0;
  p.gameStart.ShowGamePreferences = [&](Program& q) {
    QTimer::singleShot(0, [&] {
      auto* prefs = owner.findChild<ui::ZQGAMEsetup*>("ZQGAMEsetup");
      ASSERT_NE(prefs, nullptr);
      ASSERT_TRUE(prefs->isVisible());
      EXPECT_EQ(prefs->findChild<QLabel*>("TeamLabel_1")->text(), "Chicago");
      EXPECT_EQ(prefs->findChild<QLabel*>("TeamLabel_2")->text(), "Denver");
      prefs->findChild<QRadioButton*>("ComputerOption_2")->click();
      prefs->findChild<QRadioButton*>("HelpOption_2")->click();
      prefs->findChild<QCheckBox*>("NeutralCheck")->click();
      prefs->findChild<QPushButton*>("Command1")->click();
      ++oks;
    });
    ui::ZQGAMEsetup::ShowForGame(q, &owner);
  };
  GameState atScreen;
  bool neutralAtScreen = false;
  onGameScreen = [&](Program& q) {
    atScreen = q.session.game;
    neutralAtScreen = q.session.possession.NeutralCourt;
  };
  ui::ShowTeamChoiceGame(p, &owner, ZQMAINMENU::SetExhibitionGame,
                         [&](QDialog& window, const std::function<void()>&) {
                           auto& w = static_cast<ui::ZQGameTeams2008&>(window);
                           w.show();
                           Pick(w, 1, "Chicago");
                           Pick(w, 2, "Denver");
                           w.findChild<QPushButton*>("PlayCommand")->click();
                         });
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(shown, std::vector<std::string>{"game screen"});
  EXPECT_EQ(atScreen.Controllers[Side::Visitor], Controller::Human);
  EXPECT_EQ(atScreen.Controllers[Side::Home], Controller::Computer);
  EXPECT_EQ(atScreen.Period, 1);
  EXPECT_EQ(atScreen.FastMode, 0);
  EXPECT_FALSE(atScreen.GameOver);
  EXPECT_TRUE(neutralAtScreen);
  // Ok wrote the preferences into the settings file: the play-calling help byte.
  const record_bytes::Bytes setup =
      record_bytes::ReadFileBytes(base::JoinPath(p.folders.ProgramFolder, kSetupFileName));
  ASSERT_GT(setup.size(), 13070u);
  EXPECT_EQ(setup[13070], 2);
}

// A scenario started without a date chosen is played on October 1 of the league's season (2016-17),
// whatever year the calendar opened on.
TEST_F(TeamChoiceWindowTest, AScenarioWithoutADateIsPlayedInTheLeaguesSeason) {
  ZQMAINMENU::SetScenarioGame(p);
  QWidget owner;
  GameState atScreen;
  onGameScreen = [&](Program& q) { atScreen = q.session.game; };
  ui::ShowTeamChoiceGame(p, &owner, ZQMAINMENU::SetScenarioGame,
                         [&](QDialog& window, const std::function<void()>&) {
                           auto& w = static_cast<ui::ZQGameTeams2008&>(window);
                           auto* calendar = w.findChild<QCalendarWidget*>("MonthView");
                           calendar->setCurrentPage(2026, 12);
                           w.show();
                           EXPECT_EQ(calendar->yearShown(), 2016);
                           EXPECT_EQ(calendar->monthShown(), 10);
                           Pick(w, 1, "Chicago");
                           Pick(w, 2, "Denver");
                           w.findChild<QPushButton*>("PlayCommand")->click();
                         });
  EXPECT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
  EXPECT_EQ(atScreen.CurrentYear, 2016);
  EXPECT_EQ(atScreen.CurrentMonth, 10);
  EXPECT_EQ(atScreen.CurrentDay, 1);
}

// The Play menu's "Unscheduled League Game": the "League Game" panel covers the folder lists only, so
// that the user picks both teams by clicking their lists, and Play sets the league game up.
TEST_F(TeamChoiceWindowTest, AnUnscheduledLeagueGameIsChosenByClickingBothListsFromTheMenu) {
  QWidget mainWindow;
  auto* bar = new ui::MainMenuBar(p, &mainWindow);
  GameState atScreen;
  onGameScreen = [&](Program& q) { atScreen = q.session.game; };
  int worked = 0;
  bar->setModalRunner([&](QDialog& window, const std::function<void()>&) {
    auto& w = static_cast<ui::ZQGameTeams2008&>(window);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Choose teams for an unscheduled league game.");
    auto* panel = w.findChild<QLabel*>("LeagueGamePicture");
    ASSERT_TRUE(panel->isVisible());
    for (int side = 1; side <= 2; ++side) {
      const auto* folders = w.findChild<QWidget*>(QString("TeamDir_%1").arg(side));
      EXPECT_TRUE(panel->geometry().contains(QRect(folders->mapTo(&w, QPoint(0, 0)), folders->size())));
    }
    emit w.findChild<QCalendarWidget*>("MonthView")->clicked(QDate(2016, 12, 15));
    ClickTeam(w, 1, "Chicago");
    ClickTeam(w, 2, "Denver");
    EXPECT_EQ(w.findChild<QLabel*>("TeamLabel_1")->text().left(12).toStdString(), "2016 Chicago");
    EXPECT_EQ(w.findChild<QLabel*>("TeamLabel_2")->text().left(11).toStdString(), "2016 Denver");
    w.findChild<QPushButton*>("PlayCommand")->click();
    ++worked;
  });
  ASSERT_TRUE(bar->runCommand("LEAGUEGAME"));
  ASSERT_EQ(worked, 1);
  EXPECT_TRUE(prompts().Messages().empty());
  EXPECT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 4);
  EXPECT_EQ(atScreen.CurrentMonthOrder, 4);
  EXPECT_EQ(atScreen.Situation, Situation::JumpBall1);
}

// The one window serves every kind of game: after a scenario game the next league game shows the
// league game's window. The scenario flag is left as the scenario command set it, so its frame stays and
// the game starts from the scenario's fields; the teams chosen for the scenario stay chosen, though the
// labels show the sides' names, and Play takes them.
TEST_F(TeamChoiceWindowTest, ALeagueGameAfterAScenarioGameKeepsTheScenarioAndTheTeamsChosen) {
  QWidget mainWindow;
  auto* bar = new ui::MainMenuBar(p, &mainWindow);
  std::function<void(ui::ZQGameTeams2008&)> work;
  bar->setModalRunner([&](QDialog& window, const std::function<void()>&) {
    auto& w = static_cast<ui::ZQGameTeams2008&>(window);
    w.show();
    work(w);
  });
  work = [&](ui::ZQGameTeams2008& w) {
    EXPECT_EQ(w.windowTitle(), "Choose teams for a scenario game.");
    EXPECT_TRUE(w.findChild<QWidget*>("ScenarioFrame")->isVisible());
    ClickTeam(w, 1, "Chicago");
    ClickTeam(w, 2, "Denver");
    w.findChild<QPushButton*>("PlayCommand")->click();
  };
  ASSERT_TRUE(bar->runCommand("ScenarioGameMenu"));
  ASSERT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
  shown.clear();
  GameState atScreen;
  bool underwayAtScreen = false;
  onGameScreen = [&](Program& q) {
    atScreen = q.session.game;
    underwayAtScreen = q.session.flow.GameUnderway;
  };
  work = [&](ui::ZQGameTeams2008& w) {
    EXPECT_EQ(w.windowTitle(), "Choose teams for an unscheduled league game.");
    EXPECT_TRUE(w.findChild<QWidget*>("ScenarioFrame")->isVisible());
    EXPECT_TRUE(w.findChild<QLabel*>("LeagueGamePicture")->isVisible());
    EXPECT_EQ(w.findChild<QLabel*>("TeamLabel_1")->text(), "Visiting Team");
    EXPECT_EQ(w.findChild<QLabel*>("TeamLabel_2")->text(), "Home Team");
    emit w.findChild<QCalendarWidget*>("MonthView")->clicked(QDate(2016, 12, 15));
    w.findChild<QPushButton*>("PlayCommand")->click();
  };
  ASSERT_TRUE(bar->runCommand("LEAGUEGAME"));
  EXPECT_TRUE(prompts().Messages().empty());
  EXPECT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 4);
  EXPECT_EQ(atScreen.Situation, Situation::JumpBall1);
  EXPECT_TRUE(underwayAtScreen);
}

TEST_F(TeamChoiceWindowTest, ScenarioFieldsAreCorrectedAsTheUserTypes) {
  p.league.LeagueRules.MinutesPerPeriod = 12;
  // The settings name the open league, which Cancel reads again.
  p.settings.QXsetup.FirstRunLayoutMarker = 123;
  ZQLOAD::SaveSetup(p);
  ZQMAINMENU::SetScenarioGame(p);
  QWidget owner;
  ui::ShowTeamChoiceGame(p, &owner, ZQMAINMENU::SetScenarioGame,
                         [&](QDialog& window, const std::function<void()>&) {
                           auto& w = static_cast<ui::ZQGameTeams2008&>(window);
                           w.show();
                           EXPECT_TRUE(w.findChild<QWidget*>("ScenarioFrame")->isVisible());
                           auto* minutes = w.findChild<QLineEdit*>("ScenarioMinutesText");
                           auto* seconds = w.findChild<QLineEdit*>("ScenarioSecondsText");
                           EXPECT_EQ(minutes->text(), "12");
                           minutes->setText("15");
                           EXPECT_EQ(minutes->text(), "12");
                           minutes->setText("5");
                           seconds->setText("75");
                           EXPECT_EQ(seconds->text(), "59");
                           // December 15 is the fourth month of the season.
                           emit w.findChild<QCalendarWidget*>("MonthView")->clicked(QDate(2016, 12, 15));
                           EXPECT_EQ(p.session.game.CurrentMonthOrder, 4);
                           EXPECT_EQ(p.session.game.CurrentDay, 15);
                           w.findChild<QPushButton*>("CancelCommand")->click();
                           EXPECT_FALSE(w.isVisible());
                         });
  EXPECT_FALSE(p.session.flags.GameInProgress);
  EXPECT_TRUE(shown.empty());
}

// A game saved after a play in its third period is resumed from the Play menu's command: the saved game
// is double-clicked in the choice window, the preferences window opens as during a game, and Ok brings
// the game screen with the score, clock, teams and both lineups it was saved with.
TEST_F(TeamChoiceWindowTest, ASavedGameIsResumedWithItsScoreClockAndLineups) {
  p.session.flags.GameType = GameType::Exhibition;
  p.session.game.Controllers = {Controller::Human, Controller::Human};
  p.teamSlots.SlotTeam = {0, 3, 4};
  for (Side side : kSides) ZQLOADTEAM::LoadTeam(p, side, p.teamSlots.SlotTeam[side]);
  ZQGAMETOOLS::SetupGame(p);
  GameState& g = p.session.game;
  g.Period = 3;
  g.GameClock = 2100;
  g.Score[Side::Visitor] = 48;
  g.Score[Side::Home] = 52;
  g.Situation = Situation::Offense;
  const std::array<std::array<int, 6>, 3> lineups{{{}, {0, 6, 7, 8, 9, 10}, {0, 2, 4, 11, 12, 13}}};
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][Ix(slot)] = lineups[Ix(SideNumber(side))][Ix(slot)];
  }
  ZqSaveGame::SaveUnfinishedGame(p);
  const std::string saved = p.session.possession.BoxFileName;
  ZQGAMETOOLS::NewGameSession(p);
  p.teamSlots.SlotTeam = {0, 0, 0};

  QWidget owner;
  bool duringAGame = false;
  p.gameStart.ShowGamePreferences = [&](Program& q) {
    QTimer::singleShot(0, [&] {
      auto* prefs = owner.findChild<ui::ZQGAMEsetup*>("ZQGAMEsetup");
      ASSERT_NE(prefs, nullptr);
      // During a game the auto-substitution defaults are shown but cannot be changed.
      duringAGame = !prefs->findChild<QWidget*>("DefaultSubFrame")->isEnabled();
      prefs->findChild<QPushButton*>("Command1")->click();
    });
    ui::ZQGAMEsetup::ShowForGame(q, &owner);
  };
  GameState atScreen;
  std::array<int, 3> teamsAtScreen{};
  onGameScreen = [&](Program& q) {
    atScreen = q.session.game;
    teamsAtScreen = {0, q.teamSlots.SlotTeam[Side::Visitor], q.teamSlots.SlotTeam[Side::Home]};
  };
  ui::ResumeSavedGame(p, &owner, [&](QDialog& window, const std::function<void()>&) {
    auto* list = window.findChild<QListWidget*>("File1");
    ASSERT_NE(list, nullptr);
    window.show();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), saved);
    emit list->itemDoubleClicked(list->item(0));
  });
  EXPECT_TRUE(duringAGame);
  EXPECT_EQ(shown, std::vector<std::string>{"game screen"});
  EXPECT_EQ(teamsAtScreen, (std::array<int, 3>{0, 3, 4}));
  EXPECT_EQ(atScreen.Period, 3);
  EXPECT_EQ(atScreen.GameClock, 2100);
  EXPECT_EQ(atScreen.Score[Side::Visitor], 48);
  EXPECT_EQ(atScreen.Score[Side::Home], 52);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot)
      EXPECT_EQ(atScreen.OnCourt[side][Ix(slot)], lineups[Ix(SideNumber(side))][Ix(slot)])
          << SideNumber(side) << slot;
  }
  EXPECT_FALSE(p.session.flags.GameInProgress);
}

}  // namespace
