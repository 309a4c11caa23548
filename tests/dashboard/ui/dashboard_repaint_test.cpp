// The dashboard on the shipped sample league after the acts that change what it shows: the first start's
// installation, a choice in the view list, a coached league game, a new league, a model league, a copy
// of the league, the auto-play window's games, a resumed game, a league opened in the active season
// window and a season installed from the menu. Each time the main window's screen shows the dashboard as
// it now stands: what the screen holds of the view area is what the area draws afresh, and the panels
// hold the league's current standings and games.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_loop.h"
#include "exchange/ui/zqinstallform.h"
#include "gamescreen/screen/screen_commands.h"
#include "gamescreen/ui/team_choice_window.h"
#include "league/autoplay/ui/zqautoplay.h"
#include "platform/flex_grid.h"
#include "platform/qt_conversions.h"
#include "postgame/game_finished.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/ui/viewer_report_windows.h"
#include "reports/ui/zqstatreport.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "shell/ui/zqsetupform.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "support/build_folders.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

class DashboardRepaintTest : public ::testing::Test {
 protected:
  DashboardRepaintTest() {
    p->prompts = std::make_unique<base::ScriptedPrompts>();
    window = std::make_unique<ui::ZQMAINMENU>(
        *p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
    // Each window a command opens is shown, lets the main window draw behind it as its own event loop
    // would, and is worked by the test's work for it.
    window->Menu->setModalRunner([this](QDialog& dialog, const std::function<void()>&) {
      dialog.show();
      Settle();
      const auto at = work.find(dialog.objectName().toStdString());
      if (at != work.end()) at->second(dialog);
      dialog.hide();
    });
    // A box score shown after a game is closed at once.
    if (auto* viewer = dynamic_cast<ui::ViewerReportWindows*>(p->reportWindows.get()))
      viewer->SetModalRunner([](ui::ZQSTATREPORT& report) { report.ExitForm(); });
  }

  // The shipped league installed and painted, the window on screen.
  void OpenSampleLeague() {
    ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
    p->settings.QXsetup.SeasonInstallMarker = 53;  // the first start's installation is behind
    ZQLOAD::SaveSetup(*p);
    p->dashboard.NewsRefresh = true;
    window->SetNews();
    window->PaintNews();
    window->show();
    Settle();
  }

  static void Settle() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
  }

  // What the screen shows of the view area, and what the area draws afresh from what it holds.
  QImage OnScreen() const {
    QWidget* area = window->LeaderPicture;
    const QPoint at = area->mapTo(window.get(), QPoint(0, 0));
    return window->windowHandle()
        ->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), area->width(), area->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage DrawnAfresh() const {
    return window->LeaderPicture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  bool ShownAsItStands() const { return OnScreen() == DrawnAfresh(); }

  // The user picks `entry` in the view list.
  void ChooseView(const std::string& entry) {
    auto* list = window->findChild<QComboBox*>("LeaderPictureList");
    ASSERT_NE(list, nullptr);
    const int index = list->findText(QString::fromStdString(entry));
    ASSERT_GE(index, 0) << entry;
    list->setCurrentIndex(index);
    emit list->activated(index);
    Settle();
  }

  // The standings row of team `t`: its wins and losses as shown, or -1 each when it has no row.
  std::pair<int, int> StandingsRecord(int t) const {
    const NewsLabels& news = p->dashboard.News;
    for (int i = 1; i + 2 <= news.SlabCount; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (news.SlabKind[at] != 1 || news.SlabTeam[at] != t || !news.Slab[at].Visible) continue;
      return {std::stoi(news.Slab[at + 1].Caption), std::stoi(news.Slab[at + 2].Caption)};
    }
    return {-1, -1};
  }
  // The teams the standings show a row for.
  int StandingsTeams() const {
    const NewsLabels& news = p->dashboard.News;
    int rows = 0;
    for (int i = 1; i <= news.SlabCount; ++i) {
      const auto at = static_cast<std::size_t>(i);
      const bool nameCell =
          i == 1 || news.SlabTeam[at - 1] != news.SlabTeam[at] || news.SlabKind[at - 1] != 1;
      if (news.SlabKind[at] == 1 && news.Slab[at].Visible && nameCell) ++rows;
    }
    return rows;
  }
  platform::FlexGrid* RecentGames() const {
    return window->findChild<platform::FlexGrid*>("RecentGamesGrid");
  }
  // The wins the standings show, all teams together.
  int StandingsWins() const {
    int wins = 0;
    for (int t = 1; t <= kLeagueTeams; ++t) wins += std::max(StandingsRecord(t).first, 0);
    return wins;
  }
  // The games of the results file.
  int ResultsOnDisk() const {
    Program fresh;
    fresh.folders = p->folders;
    ZQLOAD::LoadScores(fresh);
    return fresh.league.ResultCount;
  }

  // In the team choice window the user takes the first two teams of the lists for 15 December 2016 and
  // plays; the teams chosen are kept in `visitor` and `home`.
  void ChooseTeamsAndPlay(int& visitor, int& home) {
    work["ZQGameTeams2008"] = [this, &visitor, &home](QDialog& dialog) {
      emit dialog.findChild<QCalendarWidget*>("MonthView")->clicked(QDate(2016, 12, 15));
      for (int side = 1; side <= 2; ++side) {
        auto* list = dialog.findChild<QListWidget*>(QString("TeamList_%1").arg(side));
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(side - 1);
        emit list->itemClicked(list->item(side - 1));
      }
      visitor = p->teamSlots.SlotTeam[Side::Visitor];
      home = p->teamSlots.SlotTeam[Side::Home];
      dialog.findChild<QPushButton*>("PlayCommand")->click();
    };
  }
  // Create New League makes and opens a league of four teams, "Four Teams".
  void MakeFourTeamLeague() {
    work["ZQCREATEBLANKLEAGUE"] = [](QDialog& dialog) {
      dialog.findChild<QLineEdit*>("BlankFolderText")->setText("Four Teams");
      dialog.findChild<QComboBox*>("CreateDivisionsList")->setCurrentIndex(1);
      dialog.findChild<QComboBox*>("CreateTeamsPerDivisionList")->setCurrentIndex(4);
      dialog.findChild<QPushButton*>("Command2")->click();
    };
    ASSERT_TRUE(window->Menu->runCommand("CREATEBLANKLEAGUEMENU"));
  }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  std::unique_ptr<ui::ZQMAINMENU> window;
  std::map<std::string, std::function<void(QDialog&)>> work;
};

// The first start offers the shipped package; once it is installed the view area shows its leaders,
// not the empty page it drew behind the installation window.
TEST_F(DashboardRepaintTest, TheFirstStartsInstallationShowsItsLeadersInTheViewArea) {
  work["ZQINSTALLFORM"] = [](QDialog& dialog) {
    auto& form = static_cast<ui::ZQINSTALLFORM&>(dialog);
    ASSERT_EQ(form.ZipFileList->count(), 1);
    form.ZipFileList->setCurrentItem(form.ZipFileList->item(0));
    emit form.ZipFileList->itemClicked(form.ZipFileList->item(0));
    form.BeginInstallCommand->click();
  };
  window->show();
  Settle();

  const NewsLabels& news = p->dashboard.News;
  ASSERT_EQ(news.Llab[1].Caption, "          Scoring Leaders");
  ASSERT_EQ(news.Llab[5].Caption, " 1 ");
  EXPECT_TRUE(news.Llab[6].Visible);
  EXPECT_TRUE(ShownAsItStands());
}

// Each view chosen in the list takes the place of the one before on the screen.
TEST_F(DashboardRepaintTest, EachChosenViewIsShownInPlaceOfTheOneBefore) {
  OpenSampleLeague();
  ASSERT_TRUE(ShownAsItStands());
  const std::string team = p->dashboard.LeaderPictureList.at(7);
  // Before any game the team tables, the best performances and the analysis give way to a notice.
  const std::pair<std::string, std::string> views[] = {{team, "Recent Games"},
                                                       {"Team Statistics", "No Games Played"},
                                                       {"Scoring", "Scoring Leaders"},
                                                       {"The Best", "No Games Played"},
                                                       {"League Analysis", "No Games Played"},
                                                       {"Snapshot", "Scoring Leaders"}};
  QImage before = OnScreen();
  for (const auto& [view, caption] : views) {
    SCOPED_TRACE(view);
    ChooseView(view);
    bool captioned = false;
    const NewsLabels& news = p->dashboard.News;
    for (int i = 1; i <= news.LabelIndex; ++i)
      captioned = captioned || numtext::Trim(news.Llab[static_cast<std::size_t>(i)].Caption) == caption;
    EXPECT_TRUE(captioned) << caption;
    const QImage shown = OnScreen();
    EXPECT_TRUE(shown == DrawnAfresh());
    EXPECT_FALSE(shown == before);
    before = shown;
  }
}

// An unscheduled league game coached on the game screen: when the screen closes, the game is booked and
// over, and the dashboard shows it in the standings and the recent games; later acts repaint it too.
TEST_F(DashboardRepaintTest, ACoachedLeagueGameIsOnTheDashboardWhenItsScreenCloses) {
  OpenSampleLeague();
  ASSERT_EQ(RecentGames()->Rows(), 1);                 // nothing played yet
  p->gameStart.ShowGamePreferences = [](Program&) {};  // Ok: both benches stay with the user
  bool coached = false;
  // On the screen the user hands both benches to the computer, which plays the game to its final
  // buzzer; the game-done window's Exit follows the booking.
  p->gameStart.ShowGameScreen = [&coached](Program& q) {
    coached = q.session.game.Controllers[Side::Visitor] == Controller::Human &&
              q.session.game.Controllers[Side::Home] == Controller::Human;
    q.session.game.Controllers = {Controller::Computer, Controller::Computer};
    for (int calls = 0; !q.session.game.GameOver && calls < 1000; ++calls) ZQSETPLAYBOX::RunGameLoop(q);
    ZQGAMEDONE::Exit(q);
  };
  int visitor = 0, home = 0;
  ChooseTeamsAndPlay(visitor, home);
  ASSERT_TRUE(window->Menu->runCommand("LEAGUEGAME"));
  ASSERT_TRUE(coached);
  ZQLOAD::LoadScores(*p);
  ASSERT_EQ(p->league.ResultCount, 1);
  const ScheduleGameRecord& game = p->league.Results[1];
  ASSERT_EQ(game.Teams[1], visitor);
  ASSERT_EQ(game.Teams[2], home);
  const bool visitorWon = game.Scores[1] > game.Scores[2];

  EXPECT_FALSE(p->session.flags.GameInProgress);
  EXPECT_EQ(StandingsRecord(visitor), (std::pair{visitorWon ? 1 : 0, visitorWon ? 0 : 1}));
  EXPECT_EQ(StandingsRecord(home), (std::pair{visitorWon ? 0 : 1, visitorWon ? 1 : 0}));
  ASSERT_EQ(RecentGames()->Rows(), 2);
  const std::string line = RecentGames()->TextMatrix(1, 2);
  for (int t : {visitor, home})
    EXPECT_NE(line.find(p->league.Teams[static_cast<std::size_t>(t)].City.trimmed()), std::string::npos)
        << line;

  // A new draft league of four teams made next is what the dashboard then shows.
  const std::string sample = p->folders.LeagueFolder;
  work["ZqCreateNewDraftLeague"] = [&](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("LeagueFolderLabel")->setText("Draft Four");
    dialog.findChild<QRadioButton*>("TeamOption2")->click();
    dialog.findChild<QComboBox*>("DivisionsList")->setCurrentIndex(0);
    dialog.findChild<QComboBox*>("TeamsList")->setCurrentIndex(3);
    dialog.findChild<QPushButton*>("CreateCommand")->click();
  };
  ASSERT_TRUE(window->Menu->runCommand("CreateNewDraftLeagueMenu"));
  ASSERT_NE(p->folders.LeagueFolder, sample);
  EXPECT_EQ(StandingsTeams(), 4);
  EXPECT_EQ(RecentGames()->Rows(), 1);
}

// A league game coached on the real game screen, handed to the computer there and played to its final
// buzzer, whose box the screen shows at the end and the user closes: the dashboard then shows what a
// recount of the league shows, as after an auto-played game (the standings sorted again, the game in
// Recent Games, the leaders' points).
TEST_F(DashboardRepaintTest, ALeagueGamePlayedOnTheGameScreenIsOnTheDashboardAsARecountShowsIt) {
  OpenSampleLeague();
  p->settings.QXsetup.AutoBoxAfterGame = 1;
  ZQLOAD::SaveSetup(*p);
  p->gameStart.ShowGamePreferences = [](Program&) {};  // Ok: both benches stay with the user
  bool onScreen = false;
  int waits = 0;
  std::function<void()> play = [&] {
    auto* screen = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (screen == nullptr || screen->objectName() != "ZQGAMESCREEN") {
      if (++waits < 1000) QTimer::singleShot(0, window.get(), play);
      return;
    }
    onScreen = true;
    GameState& g = p->session.game;
    if (g.GameOver || ++waits > 20000) return;
    g.Controllers = {Controller::Computer, Controller::Computer};
    g.FastMode = 1;  // the rest of the game at once; its end is shown on the screen
    ZQSETPLAYBOX::RunGameLoop(*p);
    QTimer::singleShot(0, window.get(), play);
  };
  int visitor = 0, home = 0;
  ChooseTeamsAndPlay(visitor, home);
  const auto choose = work["ZQGameTeams2008"];
  work["ZQGameTeams2008"] = [&](QDialog& dialog) {
    QTimer::singleShot(0, window.get(), play);
    choose(dialog);
  };
  ASSERT_TRUE(window->Menu->runCommand("LEAGUEGAME"));
  Settle();
  ASSERT_TRUE(onScreen);
  ASSERT_EQ(ResultsOnDisk(), 1);
  EXPECT_FALSE(p->session.flags.GameInProgress);
  ASSERT_EQ(RecentGames()->Rows(), 2);

  // What a recount of the league paints.
  const NewsLabels shown = p->dashboard.News;
  p->dashboard.NewsRefresh = true;
  window->SetNews();
  window->PaintNews();
  const NewsLabels& recounted = p->dashboard.News;
  ASSERT_EQ(shown.SlabCount, recounted.SlabCount);
  ASSERT_EQ(shown.LabelIndex, recounted.LabelIndex);
  for (int i = 1; i <= recounted.SlabCount; ++i)
    EXPECT_EQ(shown.Slab[static_cast<std::size_t>(i)].Caption,
              recounted.Slab[static_cast<std::size_t>(i)].Caption)
        << "standings label " << i;
  for (int i = 1; i <= recounted.LabelIndex; ++i)
    EXPECT_EQ(shown.Llab[static_cast<std::size_t>(i)].Caption,
              recounted.Llab[static_cast<std::size_t>(i)].Caption)
        << "view label " << i;
}

// Create New League opens the league it makes: the dashboard shows its name, its teams and no games.
TEST_F(DashboardRepaintTest, ANewLeagueIsOnTheDashboardWhenItsWindowCloses) {
  OpenSampleLeague();
  ASSERT_EQ(StandingsTeams(), 30);
  MakeFourTeamLeague();
  ASSERT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Four Teams");
  EXPECT_TRUE(window->SeasonModeLabel->text().startsWith("Four Teams"));
  EXPECT_EQ(StandingsTeams(), 4);
  EXPECT_EQ(RecentGames()->Rows(), 1);
  EXPECT_EQ(p->dashboard.TeamGrid.Rows(), 5);
}

// Model League opens the league it makes: modelled on the sample league while a league of four teams is
// open, the dashboard shows the model's thirty teams under the sample league's name.
TEST_F(DashboardRepaintTest, AModelLeagueIsOnTheDashboardWhenItsWindowCloses) {
  OpenSampleLeague();
  const std::string sample = p->folders.LeagueFolder;
  const std::string sampleName = p->league.LeagueRules.LeagueName.trimmed();
  MakeFourTeamLeague();
  ASSERT_EQ(StandingsTeams(), 4);
  const std::string model = base::JoinPath(p->folders.SeasonsFolder, "Model");
  work["ZQMODEL"] = [&](QDialog& dialog) {
    for (const char* box : {"OldText", "SourceText"})
      dialog.findChild<QLineEdit*>(box)->setText(platform::Q(sample));
    dialog.findChild<QLineEdit*>("NewText")->setText(platform::Q(model));
    dialog.findChild<QPushButton*>("Command1")->click();
  };
  ASSERT_TRUE(window->Menu->runCommand("MODELLEAGUEMENU"));
  Settle();
  ASSERT_TRUE(std::filesystem::equivalent(p->folders.LeagueFolder, model));
  EXPECT_TRUE(window->SeasonModeLabel->text().startsWith(platform::Q(sampleName)));
  EXPECT_EQ(StandingsTeams(), 30);
  EXPECT_TRUE(ShownAsItStands());
}

// Copy Database leaves the open league open and has it read again: the dashboard is recomputed and
// painted at once, no recompute left waiting for the main window to be activated.
TEST_F(DashboardRepaintTest, CopyDatabaseLeavesTheDashboardRecomputedAndPainted) {
  OpenSampleLeague();
  const std::string open = p->folders.LeagueFolder;
  work["ZQCOPYDATABASE"] = [](QDialog& dialog) { dialog.findChild<QPushButton*>("Command2")->click(); };
  ASSERT_TRUE(window->Menu->runCommand("COPYCURRENTDATABASE"));
  Settle();
  ASSERT_TRUE(
      std::filesystem::exists(base::JoinPath(base::WithoutTrailingSeparators(open) + "b", "ZQTEAMS")));
  EXPECT_EQ(p->folders.LeagueFolder, open);
  EXPECT_FALSE(p->dashboard.NewsRefresh);
  EXPECT_EQ(StandingsTeams(), 30);
  EXPECT_TRUE(ShownAsItStands());
}

// The games the auto-play window plays are on the dashboard when the window goes, whether it is closed
// after a day's games or left with Exit during a run.
TEST_F(DashboardRepaintTest, TheAutoPlayWindowsGamesAreOnTheDashboardWhenItGoes) {
  OpenSampleLeague();
  // Computer games in the window's frame, without holds at key plays.
  p->settings.QXsetup.WatchComputerGames = 0;
  ZQLOAD::SaveSetup(*p);
  for (int t = 0; t <= kLeagueTeams; ++t) p->league.LeagueRules.PauseTeams[t] = 0;
  ZQLOAD::SaveRules(*p);
  const auto runOn = [this] {
    for (int round = 0; round < 20000 && p->autoplay.AutoPlayRunning; ++round)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
  };
  const std::pair<const char*, std::function<void(ui::ZQAUTOPLAY&)>> ways[] = {
      {"the close box after the first day's games",
       [&](ui::ZQAUTOPLAY& autoplay) {
         autoplay.PlayDayCommand[1]->click();
         runOn();
         autoplay.close();
       }},
      {"Exit during a run of every game",
       [](ui::ZQAUTOPLAY& autoplay) {
         autoplay.PlayDayCommand[4]->click();  // the first game is played at once
         ASSERT_TRUE(autoplay.ExitCommand->isEnabled());
         autoplay.ExitCommand->click();
       }},
  };
  int before = 0;
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    work["ZQAUTOPLAY"] = [&leave](QDialog& dialog) {
      auto& autoplay = static_cast<ui::ZQAUTOPLAY&>(dialog);
      autoplay.Activate();
      autoplay.Timer1->start();
      leave(autoplay);
    };
    ASSERT_TRUE(window->Menu->runCommand("SCHEDULEDGAME"));
    Settle();
    const int played = ResultsOnDisk();
    ASSERT_GT(played, before);
    before = played;
    EXPECT_FALSE(p->session.flags.GameInProgress);
    EXPECT_EQ(StandingsWins(), played);
    EXPECT_GT(RecentGames()->Rows(), 1);
    EXPECT_TRUE(ShownAsItStands());
  }
}

// A league game left on the game screen before its tip is saved; resumed from the Play menu and played
// to its end, it is on the dashboard when its screen closes.
TEST_F(DashboardRepaintTest, AResumedLeagueGamePlayedToItsEndIsOnTheDashboard) {
  OpenSampleLeague();
  p->gameStart.ShowGamePreferences = [](Program&) {};  // Ok: both benches stay with the user
  bool left = false;
  p->gameStart.ShowGameScreen = [&left](Program& q) {
    static_cast<base::ScriptedPrompts&>(*q.prompts).yesNo.push_back(true);  // "Are you sure?"
    left = ZQGAMESCREEN::Form_QueryUnload(q);
  };
  int visitor = 0, home = 0;
  ChooseTeamsAndPlay(visitor, home);
  ASSERT_TRUE(window->Menu->runCommand("LEAGUEGAME"));
  ASSERT_TRUE(left);
  ASSERT_EQ(ResultsOnDisk(), 0);

  // Resumed, the game is handed to the computer on both benches and played to its final buzzer.
  p->gameStart.ShowGameScreen = [](Program& q) {
    q.session.game.Controllers = {Controller::Computer, Controller::Computer};
    for (int calls = 0; !q.session.game.GameOver && calls < 1000; ++calls) ZQSETPLAYBOX::RunGameLoop(q);
    ZQGAMEDONE::Exit(q);
  };
  work["ZQRESUMECHOICES"] = [](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("File1");
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->count(), 1);
    emit list->itemDoubleClicked(list->item(0));
  };
  ASSERT_TRUE(window->Menu->runCommand("RESUMEGAMEMENU"));
  Settle();
  ASSERT_TRUE(p->session.game.GameOver);
  ASSERT_EQ(ResultsOnDisk(), 1);
  EXPECT_FALSE(p->session.flags.GameInProgress);
  const auto [visitorWins, visitorLosses] = StandingsRecord(visitor);
  const auto [homeWins, homeLosses] = StandingsRecord(home);
  EXPECT_EQ(visitorWins + visitorLosses, 1);
  EXPECT_EQ(homeWins + homeLosses, 1);
  EXPECT_EQ(visitorWins + homeWins, 1);
  EXPECT_EQ(RecentGames()->Rows(), 2);
  EXPECT_TRUE(ShownAsItStands());
}

// Active Season opens the league chosen in its window: with a league of four teams open, the sample
// league chosen and saved is what the dashboard shows.
TEST_F(DashboardRepaintTest, ALeagueOpenedAsTheActiveSeasonIsOnTheDashboardWhenItsWindowCloses) {
  OpenSampleLeague();
  const std::string sample = p->folders.LeagueFolder;
  MakeFourTeamLeague();
  ASSERT_EQ(StandingsTeams(), 4);
  work["ZQSETUPFORM"] = [&sample](QDialog& dialog) {
    auto& form = static_cast<ui::ZQSETUPFORM&>(dialog);
    form.SetFolderPath(platform::Q(sample));
    form.SaveCommand->click();
  };
  ASSERT_TRUE(window->Menu->runCommand("SETUP"));
  Settle();
  ASSERT_TRUE(std::filesystem::equivalent(p->folders.LeagueFolder, sample));
  EXPECT_EQ(StandingsTeams(), 30);
  EXPECT_TRUE(ShownAsItStands());
}

// Install Season from the menu opens the season it installs: with a league of four teams open, the
// shipped package installed again into a folder of its own is what the dashboard shows.
TEST_F(DashboardRepaintTest, ASeasonInstalledFromTheMenuIsOnTheDashboardWhenItsWindowCloses) {
  OpenSampleLeague();
  MakeFourTeamLeague();
  ASSERT_EQ(StandingsTeams(), 4);
  work["ZQINSTALLFORM"] = [](QDialog& dialog) {
    auto& form = static_cast<ui::ZQINSTALLFORM&>(dialog);
    ASSERT_EQ(form.ZipFileList->count(), 1);
    form.ZipFileList->setCurrentItem(form.ZipFileList->item(0));
    emit form.ZipFileList->itemClicked(form.ZipFileList->item(0));
    form.NewFolderText->setText("Sample Again");
    form.BeginInstallCommand->click();
  };
  ASSERT_TRUE(window->Menu->runCommand("INSTALLSEASONFORM"));
  Settle();
  ASSERT_EQ(base::LastComponent(base::WithoutTrailingSeparators(p->folders.LeagueFolder)), "Sample Again");
  EXPECT_EQ(StandingsTeams(), 30);
  EXPECT_TRUE(ShownAsItStands());
}

}  // namespace
