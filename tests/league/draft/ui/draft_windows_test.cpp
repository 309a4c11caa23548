// The draft windows on the shipped league, worked through the main window's menu as a user works them:
// a new draft league made from the league's teams and players, its eligibility rules, its draft order,
// its general managers, and a round-by-round draft by computer general managers that fills the rosters;
// a manual pick made and logged in the draft room.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/draft/ui/zqcreatenewdraftleague.h"
#include "league/draft/ui/zqdrafteligibility.h"
#include "league/draft/ui/zqdraftform.h"
#include "league/draft/ui/zqdraftgeneralmanagers.h"
#include "league/draft/ui/zqdraftorder.h"
#include "platform/flex_grid.h"
#include "platform/qt_conversions.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/startup.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/draft_files.h"
#include "storage/league_file_path.h"
#include "storage/records/draft_records.h"
#include "support/build_folders.h"
#include "support/desktop_keys.h"
#include "support/drawn_image.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"
#include "support/window_checks.h"

namespace {

class DraftWindowsTest : public ::testing::Test {
 protected:
  DraftWindowsTest() {
    auto prompts = std::make_unique<base::ScriptedPrompts>();
    scripted = prompts.get();
    p.prompts = std::move(prompts);
    ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
    installed = testsupport::InstallSampleLeague(p);
    sampleFolder = p.folders.LeagueFolder;
    bar = new ui::MainMenuBar(p, &mainWindow);
    // Each window is shown, worked by the test's work for it, and hidden.
    bar->setModalRunner([this](QDialog& window, const std::function<void()>&) {
      shown.push_back(window.objectName().toStdString());
      window.show();
      QApplication::processEvents();
      const auto at = work.find(window.objectName().toStdString());
      if (at != work.end()) at->second(window);
      window.hide();
    });
  }

  // Runs the menu entry's command.
  void Menu(const char* entry) { ASSERT_TRUE(bar->runCommand(ZQMAINMENU::CommandName{entry})) << entry; }
  static void Open(QDialog& window) {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
  }
  // Leaves the window by Esc or by the title bar's close.
  static void Leave(QDialog& window, bool esc) {
    if (esc)
      testsupport::PressKeyOn(window, Qt::Key_Escape);
    else
      window.close();
    EXPECT_FALSE(window.isVisible());
  }
  static void Drawn(QWidget& window, const char* caption) {
    EXPECT_EQ(window.windowTitle().toStdString(), caption);
    EXPECT_TRUE(testsupport::Drawn(window.grab().toImage())) << caption;
  }
  std::string file(const char* name) const { return ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, name); }
  TeamRecord filedTeam(int team) const {
    TeamRecord t{};
    base::RecordFile(file(kTeamFileName), kTeamRecordLength).readRecord(team, t);
    return t;
  }
  PlayerRecord filedPlayer(int id) const {
    PlayerRecord r{};
    base::RecordFile(file(kPlayerFileName), kPlayerRecordLength).readRecord(id, r);
    return r;
  }
  int rosterCount(int team) const {
    const TeamRecord t = filedTeam(team);
    int n = 0;
    for (int spot = 1; spot <= 30; ++spot) n += t.Roster[spot] != 0;
    return n;
  }
  // Makes the draft league `name` through the window: the sample league's players, and its teams or
  // `created` placeholder teams in one division.
  void CreateDraftLeague(const std::string& name, int created) {
    work["ZqCreateNewDraftLeague"] = [&](QDialog& w) {
      auto& form = static_cast<ui::ZqCreateNewDraftLeague&>(w);
      Drawn(form, "Create New Draft League");
      const std::string source = base::LastComponent(sampleFolder);
      form.LeagueFolderLabel->setText(platform::Q(name));
      if (created == 0) {
        form.TeamOption[1]->click();
        form.TeamFolderList->setCurrentText(platform::Q(source));
      } else {
        form.TeamOption[2]->click();
        form.DivisionsList->setCurrentIndex(0);
        form.TeamsList->setCurrentIndex(created - 1);
      }
      form.PlayerOptions[1]->click();
      form.PlayerFolderList->setCurrentText(platform::Q(source));
      form.CreateCommand->click();
    };
    Menu("CreateNewDraftLeagueMenu");
    ASSERT_EQ(scripted->Messages().back(), "New Folder Created!");
  }

  testsupport::TempFolder home;
  Program p;
  base::ScriptedPrompts* scripted = nullptr;
  bool installed = false;
  std::string sampleFolder;
  QWidget mainWindow;
  ui::MainMenuBar* bar = nullptr;
  std::vector<std::string> shown;
  std::map<std::string, std::function<void(QDialog&)>> work;
  int chosen = 0;
};

TEST_F(DraftWindowsTest, TheNewDraftLeagueWindowScalesItsControlsWithItsSize) {
  ui::ZqCreateNewDraftLeague form(p, &mainWindow);
  form.show();
  QApplication::processEvents();
  const QRect design = form.CreateCommand->geometry();
  form.resize(form.width() * 2, form.height() * 2);
  QApplication::processEvents();
  EXPECT_NEAR(form.CreateCommand->geometry().left(), 2 * design.left(), 2);
  EXPECT_NEAR(form.CreateCommand->geometry().width(), 2 * design.width(), 2);
}

// The division and team counts sit in a frame without a caption inside the teams frame.
TEST_F(DraftWindowsTest, TheNewDraftLeagueWindowsCountListsSitInACaptionlessFrame) {
  ui::ZqCreateNewDraftLeague form(p, &mainWindow);
  auto* frame = form.findChild<QGroupBox*>("Frame4");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->parentWidget(), form.Frame3);
  EXPECT_EQ(frame->title(), "");
  for (const char* name : {"Label2", "DivisionsList", "Label3", "TeamsList"})
    EXPECT_EQ(form.findChild<QWidget*>(name)->parentWidget(), frame) << name;
  EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), "Divisions/League");
  EXPECT_EQ(form.findChild<QLabel*>("Label3")->text(), "Teams/Division");
}

TEST_F(DraftWindowsTest, NewDraftLeagueOfTheShippedLeagueAndItsRulesOrderAndManagers) {
  ASSERT_TRUE(installed);
  CreateDraftLeague("Sample Draft", 0);
  EXPECT_NE(p.folders.LeagueFolder, sampleFolder);
  EXPECT_EQ(p.league.ActiveTeamCount, 30);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (p.league.Teams[static_cast<std::size_t>(t)].InUse != 1) continue;
    EXPECT_EQ(rosterCount(t), 0) << t;
  }
  ASSERT_GT(p.league.AllPlayersCount, 300);
  for (int id = 1; id <= p.league.AllPlayersCount; ++id) {
    const int team = filedPlayer(id).TeamNumber;
    EXPECT_TRUE(team == kFreeAgentTeam || team == 0) << id;
  }

  work["ZqDraftEligibility"] = [&](QDialog& w) {
    auto& form = static_cast<ui::ZqDraftEligibility&>(w);
    Drawn(form, "Set Draft Eligibility");
    EXPECT_EQ(form.YearMinText->text(), "0");
    EXPECT_EQ(form.YearMaxText->text(), "9999");
    EXPECT_EQ(form.AgeMinText->text(), "0");
    EXPECT_EQ(form.AgeMaxText->text(), "99");
    EXPECT_EQ(form.GMinText->text(), "0");
    EXPECT_EQ(form.GMaxText->text(), "999");
    EXPECT_EQ(form.MMinText->text(), "0");
    EXPECT_EQ(form.MMaxText->text(), "9999");
    form.AgeMinText->setText("50");
    form.AgeMaxText->setText("20");
    form.Command1->click();
  };
  Menu("DraftEligibityRulesMenu");
  EXPECT_EQ(+p.league.LeagueRules.DraftAgeMin, 0);
  EXPECT_EQ(+p.league.LeagueRules.DraftAgeMax, 20);

  work["ZQDRAFTORDER"] = [&](QDialog& w) {
    auto& form = static_cast<ui::ZQDRAFTORDER&>(w);
    Drawn(form, "Veltro! Ruduvadodu Draft Order");
    EXPECT_EQ(form.TeamList->count(), 30);
    form.RoundsList->setCurrentIndex(9);
    form.DraftStyle[1]->click();
    scripted->yesNo = {true};
    form.RANDOMDRAFTORDER->trigger();
    EXPECT_EQ(form.Grid->Cols(), 11);
    EXPECT_EQ(form.Grid->Rows(), 31);
    EXPECT_EQ(form.Grid->TextMatrix(0, 10), "Round 10");
    EXPECT_FALSE(form.Grid->TextMatrix(30, 10).empty());
    form.Command1->click();
  };
  Menu("DraftOrderMenu");
  ZQLOAD::LoadDraftFiles(p);
  EXPECT_EQ(p.sideFiles.DraftSettings[1].Rounds, 10);
  std::set<int> teams;
  for (int pick = 1; pick <= 30; ++pick) teams.insert(p.sideFiles.DraftRegister[1].PickTeams[pick]);
  EXPECT_EQ(teams.size(), 30u);
  EXPECT_EQ(+p.sideFiles.DraftRegister[2].PickTeams[30], +p.sideFiles.DraftRegister[1].PickTeams[1]);

  work["ZQDRAFTGENERALMANAGERS"] = [&](QDialog& w) {
    auto& form = static_cast<ui::ZQDRAFTGENERALMANAGERS&>(w);
    Drawn(form, "Veltro! Ruduvadodu General Managers");
    EXPECT_TRUE(form.GMOption[1]->isChecked());
    form.ALLCOMPUTERGM->trigger();
    EXPECT_TRUE(form.GMOption[2]->isChecked());
    form.Scroll[2]->setValue(7);
    form.Command1->click();
  };
  Menu("DraftGeneralManagersMenu");
  ZQLOAD::LoadDraftFiles(p);
  for (int t : teams) EXPECT_EQ(p.sideFiles.DraftSettings[1].GeneralManagers(t, 0), 1) << t;
}

// The draft order window is one window, whether the main window or the draft room shows it: the team
// chosen in it stays chosen for the next click on an open pick.
TEST_F(DraftWindowsTest, TheTeamChosenForTheDraftOrderStaysChosenWhereverItsWindowOpens) {
  ASSERT_TRUE(installed);
  CreateDraftLeague("Order Draft", 2);
  work["ZQDRAFTORDER"] = [&](QDialog& w) {
    auto& form = static_cast<ui::ZQDRAFTORDER&>(w);
    form.RoundsList->setCurrentIndex(0);
    form.TeamList->setCurrentIndex(1);
    form.Command1->click();
  };
  Menu("DraftOrderMenu");
  work["ZQDRAFTORDER"] = [&](QDialog& w) {
    auto& form = static_cast<ui::ZQDRAFTORDER&>(w);
    EXPECT_EQ(form.TeamList->currentIndex(), -1);
    scripted->yesNo = {false};  // not for every round
    const QRect cell = form.Grid->visualItemRect(form.Grid->item(1, 1));
    window_checks::Mouse(form.Grid->viewport(), cell.center(), QEvent::MouseButtonPress);
    EXPECT_EQ(form.Grid->TextMatrix(1, 1), "Team2");
    form.Command1->click();
  };
  work["ZQDRAFTFORM"] = [&](QDialog& w) {
    static_cast<ui::ZQDRAFTFORM&>(w).Command2->click();  // "Modify Draft &Order"
    static_cast<ui::ZQDRAFTFORM&>(w).Command1->click();
  };
  const std::size_t told = scripted->Messages().size();
  Menu("DraftPlayersMenu");
  EXPECT_EQ(scripted->Messages().size(), told);
  EXPECT_EQ(mainWindow.findChildren<ui::ZQDRAFTORDER*>().size(), 1u);
}

// A small draft league (two placeholder teams and the shipped league's players) drafted round by round
// by computer general managers, ten rounds, and a manual pick logged.
TEST_F(DraftWindowsTest, ComputerManagersFillTheRostersRoundByRound) {
  ASSERT_TRUE(installed);
  CreateDraftLeague("Small Draft", 2);
  ASSERT_EQ(p.league.ActiveTeamCount, 2);
  // Ten rounds in the order of the team list, every team's general manager the computer's.
  work["ZQDRAFTORDER"] = [&](QDialog& w) {
    auto& form = static_cast<ui::ZQDRAFTORDER&>(w);
    form.RoundsList->setCurrentIndex(9);
    form.DraftStyle[2]->click();
    for (int k = 0; k < 2; ++k) {
      form.TeamList->setCurrentIndex(k);
      scripted->yesNo = {true};
      const QRect cell = form.Grid->visualItemRect(form.Grid->item(k + 1, 1));
      window_checks::Mouse(form.Grid->viewport(), cell.center(), QEvent::MouseButtonPress);
    }
    EXPECT_EQ(form.Grid->TextMatrix(2, 10), "Team2");
    form.Command1->click();
  };
  work["ZQDRAFTGENERALMANAGERS"] = [&](QDialog& w) {
    static_cast<ui::ZQDRAFTGENERALMANAGERS&>(w).ALLCOMPUTERGM->trigger();
    static_cast<ui::ZQDRAFTGENERALMANAGERS&>(w).Command1->click();
  };
  work["ZQDRAFTFORM"] = [&](QDialog& w) {
    auto& room = static_cast<ui::ZQDRAFTFORM&>(w);
    Drawn(room, "Veltro! Ruduvadodu Draft");
    EXPECT_GT(room.Grid->Rows(), 300);
    room.Command2->click();  // "Modify Draft &Order"
    room.Command3->click();  // "&General Managers"
    room.DraftOption[2]->click();
    EXPECT_FALSE(room.TeamList->isEnabled());
    EXPECT_FALSE(room.DraftCommand->isEnabled());
    room.ContinueCommand->click();
    EXPECT_EQ(scripted->Messages().back(), "Round-By-Round Draft Is Complete!");
    EXPECT_EQ(room.PickLabel->text(), "Round:10");
    room.Command1->click();
  };
  Menu("DraftPlayersMenu");
  EXPECT_EQ(shown, (std::vector<std::string>{"ZqCreateNewDraftLeague", "ZQDRAFTFORM", "ZQDRAFTORDER",
                                             "ZQDRAFTGENERALMANAGERS"}));
  for (int t = 1; t <= 2; ++t) {
    ASSERT_EQ(rosterCount(t), 10) << t;
    const TeamRecord team = filedTeam(t);
    for (int spot = 1; spot <= 10; ++spot) EXPECT_EQ(+filedPlayer(team.Roster[spot]).TeamNumber, t);
  }
  ZQLOAD::LoadDraftFiles(p);
  for (int r = 1; r <= 10; ++r)
    for (int pick = 1; pick <= 2; ++pick) EXPECT_GT(+p.sideFiles.DraftRegister[r].PickPlayers[pick], 0);

  // A manual pick: the team chosen, a player clicked in the grid, "&Draft".
  work["ZQDRAFTFORM"] = [&](QDialog& w) {
    auto& room = static_cast<ui::ZQDRAFTFORM&>(w);
    room.DraftOption[1]->click();
    room.TeamList->setCurrentIndex(1);  // Team2 in name order
    const QRect cell = room.Grid->visualItemRect(room.Grid->item(1, 1));
    window_checks::Mouse(room.Grid->viewport(), cell.center(), QEvent::MouseButtonPress);
    chosen = room.room().SelectedPlayer;
    EXPECT_GT(chosen, 0);
    EXPECT_FALSE(room.PlayerFrame->title().isEmpty());
    room.DraftCommand->click();
    room.Command1->click();
  };
  Menu("DraftPlayersMenu");
  EXPECT_EQ(+filedPlayer(chosen).TeamNumber, 2);
  EXPECT_EQ(rosterCount(2), 11);
  ZQLOAD::LoadDraftFiles(p);
  EXPECT_EQ(+p.sideFiles.DraftPicksLog[1].Teams[1], 2);
  EXPECT_EQ(+p.sideFiles.DraftPicksLog[1].Players[1], chosen);
}

// Esc presses "&Ok" and writes the draft files; the title bar's close hides the window and writes nothing.
TEST_F(DraftWindowsTest, GeneralManagersAreSavedByEscAndNotByTheTitleBar) {
  ASSERT_TRUE(installed);
  ui::ZQDRAFTGENERALMANAGERS form(p, &mainWindow);
  for (const bool esc : {false, true}) {
    SCOPED_TRACE(esc);
    Open(form);
    const int shown = form.ShownTeam();
    ASSERT_GT(shown, 0);
    ASSERT_EQ(p.sideFiles.DraftSettings[1].GeneralManagers(shown, 0), 0);
    form.ALLCOMPUTERGM->trigger();
    Leave(form, esc);
    ZQLOAD::LoadDraftFiles(p);
    EXPECT_EQ(p.sideFiles.DraftSettings[1].GeneralManagers(shown, 0), esc ? 1 : 0);
  }
}

// Esc presses "Ok" and stores the ranges; the title bar's close hides the window and stores nothing.
TEST_F(DraftWindowsTest, EligibilityIsStoredByEscAndNotByTheTitleBar) {
  ASSERT_TRUE(installed);
  ui::ZqDraftEligibility form(p, &mainWindow);
  for (const bool esc : {false, true}) {
    SCOPED_TRACE(esc);
    Open(form);
    ASSERT_EQ(form.AgeMaxText->text(), "99");
    form.AgeMaxText->setText("20");
    Leave(form, esc);
    EXPECT_EQ(+p.league.LeagueRules.DraftAgeMax, esc ? 20 : 99);
  }
}

// Enter on an open drop-down of the window only chooses the item and closes the list; the league is not
// created. The rule holds without the window or the test doing anything for it.
TEST_F(DraftWindowsTest, EnterOnAnOpenDropDownOnlyChoosesItsItem) {
  ui::ZqCreateNewDraftLeague form(p, &mainWindow);
  int creates = 0;
  QObject::connect(form.CreateCommand, &QPushButton::pressed, [&] { ++creates; });
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  for (QComboBox* list : {form.YearList, form.DivisionsList, form.TeamsList, form.TeamFolderList}) {
    SCOPED_TRACE(list->objectName().toStdString());
    list->setFocus();
    list->setCurrentIndex(0);
    list->showPopup();
    QApplication::processEvents();
    ASSERT_TRUE(list->view()->isVisible());
    testsupport::PressKeyOn(form, Qt::Key_Down);
    testsupport::PressKeyOn(form, Qt::Key_Return);
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(creates, 0);
    EXPECT_TRUE(form.isVisible());
  }
}

}  // namespace
