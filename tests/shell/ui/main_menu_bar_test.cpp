#include "shell/ui/main_menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/folders/folder_maintenance.h"
#include "folders/active_season.h"
#include "folders/program_folders.h"
#include "gamescreen/ui/zqtranslationeditor.h"
#include "league/schedule/ui/zqcomputerschedule.h"
#include "league/schedule/ui/zqimportcsvschedule.h"
#include "league/schedule/ui/zqschedule.h"
#include "league/ui/zqcreatefictionalplayer.h"
#include "platform/qt_conversions.h"
#include "program/head_to_head_link.h"
#include "shell/internet_commands.h"
#include "shell/menu_commands.h"
#include "shell/season_league_fixture.h"
#include "shell/ui/zqabout.h"
#include "shell/ui/zqsetupform.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "storage/ui/zqeraform.h"
#include "storage/ui/zqrulesform.h"
#include "support/build_folders.h"

namespace {

using platform::Q;

class MainMenuBarTest : public season_test::SeasonLeagueTest {
 protected:
  MainMenuBarTest() {
    bar = new ui::MainMenuBar(*p, &mainWindow);
    // Windows are looked at, not run modally; a test's `work` acts on them.
    bar->setModalRunner([this](QDialog& window, const std::function<void()>&) {
      shownWindows.push_back(window.objectName());
      if (work) work(window);
    });
    bar->setUrlOpener([this](const QUrl& url) {
      opened.push_back(url);
      return openerWorks;
    });
    QObject::connect(bar, &ui::MainMenuBar::paintNewsRequested, [this] { ++paints; });
    QObject::connect(bar, &ui::MainMenuBar::exitRequested, [this] { ++exits; });
    QObject::connect(bar, &ui::MainMenuBar::connectionClosed, [this] { ++closed; });
  }

  void WriteProgramFile(const std::string& name, std::size_t bytes) const {
    std::ofstream(base::JoinPath(p->folders.ProgramFolder, name), std::ios::binary)
        << std::string(bytes, 'x');
  }

  QWidget mainWindow;
  ui::MainMenuBar* bar = nullptr;
  std::vector<QString> shownWindows;
  std::function<void(QDialog&)> work;
  std::vector<QUrl> opened;
  bool openerWorks = true;
  int paints = 0;
  int exits = 0;
  int closed = 0;
};

TEST_F(MainMenuBarTest, HoldsTheWholeTreeWithCaptionsNamesAndDisabledEntries) {
  QStringList top;
  for (QAction* a : bar->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"Play", "Organize", "Reports", "Draft", "Internet", "Setup", "Import", "Export",
                              "Utilities", "Install", "Help", "Exit"}));

  for (const ZQMAINMENU::MenuEntry& e : ZQMAINMENU::MenuTree()) {
    const std::string name(e.name.value);
    QAction* action = bar->findChild<QAction*>(Q(name));
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->text(), Q(e.caption)) << name;
    if (e.kind == ZQMAINMENU::MenuKind::Command) {
      EXPECT_EQ(action->isEnabled(), bar->commandAvailable(e.name)) << name;
    } else {
      EXPECT_NE(bar->findChild<QMenu*>(Q(name)), nullptr) << name;
      EXPECT_TRUE(action->isEnabled()) << name;
    }
    if (!e.parent.empty()) {
      QMenu* parent = bar->menu(ui::EntryObjectName(e.parent));
      ASSERT_NE(parent, nullptr);
      EXPECT_TRUE(parent->actions().contains(action)) << name << " in " << e.parent.value;
    }
  }
  EXPECT_EQ(bar->entry("FINDIPADDRESS")->text(), "Find My &IP Address");
  EXPECT_EQ(bar->entry("ReportPlayersSubMenu_7")->text(), "Road Games");

  // Menus and unknown names do not run.
  EXPECT_FALSE(bar->runCommand("PLAYGAME"));
  EXPECT_FALSE(bar->runCommand("NoSuchEntry"));
  EXPECT_TRUE(shownWindows.empty());
}

TEST_F(MainMenuBarTest, EraDataAsksFirstAndOnlyYesOpensTheEditor) {
  scripted->yesNo = {false, true};
  EXPECT_TRUE(bar->runCommand("ERAMENU"));
  ASSERT_EQ(scripted->shown.size(), 1u);
  EXPECT_EQ(scripted->shown[0].kind, "yesnostop");
  EXPECT_EQ(scripted->shown[0].text,
            "Warning: Changing era data affects all aspects of the game...continue?");
  EXPECT_EQ(scripted->shown[0].title, "Warning!");
  EXPECT_TRUE(shownWindows.empty());

  work = [](QDialog& w) { EXPECT_NE(qobject_cast<ui::ZQERAFORM*>(&w), nullptr); };
  EXPECT_TRUE(bar->runCommand("ERAMENU"));
  EXPECT_EQ(shownWindows, (std::vector<QString>{"ZQERAFORM"}));
}

TEST_F(MainMenuBarTest, EditNarratorTranslationsOpensTheEditor) {
  work = [](QDialog& w) { EXPECT_NE(qobject_cast<ui::ZqTranslationEditor*>(&w), nullptr); };
  EXPECT_TRUE(bar->runCommand("EditNarratorTranslationsMenu"));
  EXPECT_EQ(shownWindows, (std::vector<QString>{"ZqTranslationEditor"}));
}

// The counts start at 0 and the players go to the league; the one window is kept for the next use;
// the news is refreshed after it.
TEST_F(MainMenuBarTest, CreateFictionalPlayersOpensTheWindowForTheLeague) {
  int refreshes = 0;
  QObject::connect(bar, &ui::MainMenuBar::newsRefreshRequested, [&refreshes] { ++refreshes; });
  p->dashboard.NewsRefresh = true;  // asked for: the dashboard is recomputed after the window
  p->fiction.AssignedPlayerCount = 4;
  p->fiction.FreeAgentCount = 2;
  p->teamSlots.CurrentTeam = 3;
  std::vector<QDialog*> windows;
  work = [&](QDialog& window) {
    windows.push_back(&window);
    EXPECT_EQ(p->fiction.AssignedPlayerCount, 0);
    EXPECT_EQ(p->fiction.FreeAgentCount, 0);
    EXPECT_EQ(p->teamSlots.CurrentTeam, 999);
    EXPECT_EQ(refreshes, static_cast<int>(windows.size()) - 1);
    // Opened for the league: the limit can be chosen.
    window.show();
    EXPECT_TRUE(window.findChild<QWidget*>("MaxAssignList")->isEnabled());
    window.hide();
  };
  EXPECT_TRUE(bar->runCommand("CreateFictionalPlayersMenu"));
  EXPECT_TRUE(bar->runCommand("CreateFictionalPlayersMenu"));
  EXPECT_EQ(shownWindows, (std::vector<QString>{"ZqCreateFictionalPlayer", "ZqCreateFictionalPlayer"}));
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0], windows[1]);
  EXPECT_EQ(refreshes, 2);
}

// The transactions window is made once and kept, so that it can show again what it showed.
TEST_F(MainMenuBarTest, TransactionsOpensTheOneTransactionsWindow) {
  std::vector<QDialog*> windows;
  work = [&](QDialog& w) { windows.push_back(&w); };
  EXPECT_TRUE(bar->runCommand("TransactionsAndRosterToolsMenu"));
  EXPECT_TRUE(bar->runCommand("TransactionsAndRosterToolsMenu"));
  EXPECT_EQ(shownWindows, (std::vector<QString>{"ZqTransactions", "ZqTransactions"}));
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0], windows[1]);
}

TEST_F(MainMenuBarTest, RulesOpensTheOneRulesWindow) {
  std::vector<QDialog*> windows;
  work = [&](QDialog& w) { windows.push_back(&w); };
  EXPECT_TRUE(bar->runCommand("RULES"));
  EXPECT_TRUE(bar->runCommand("RULES"));
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_NE(qobject_cast<ui::ZQRULESFORM*>(windows[0]), nullptr);
  EXPECT_EQ(windows[0], windows[1]);
}

TEST_F(MainMenuBarTest, ScheduleOpensTheScheduleEditor) {
  std::vector<QDialog*> generators;
  int importers = 0;
  work = [&](QDialog& w) {
    if (auto* editor = qobject_cast<ui::ZQSCHEDULE*>(&w)) {
      EXPECT_EQ(w.windowTitle(), "Veltro! Ruduvadodu Schedule");
      ASSERT_TRUE(editor->COMPUTERGENERATESCHEDULE->isEnabled());
      ASSERT_TRUE(editor->ImportCsvSchedule->isEnabled());
      editor->COMPUTERGENERATESCHEDULE->trigger();
      editor->ImportCsvSchedule->trigger();
      return;
    }
    if (auto* generator = qobject_cast<ui::ZQCOMPUTERSCHEDULE*>(&w)) {
      // A later showing of the editor finds the generator's choices of the last one.
      if (generators.empty()) {
        generator->GAMETEXT->setText("40");
        generator->DayList->setCurrentIndex(4);
      } else {
        EXPECT_EQ(generator->GAMETEXT->text(), "40");
        EXPECT_EQ(generator->DayList->currentText(), "5");
      }
      generators.push_back(generator);
    } else if (qobject_cast<ui::ZqImportCSVSchedule*>(&w) != nullptr) {
      ++importers;
    }
  };
  p->fiction.NewLeagueBatch = true;
  EXPECT_TRUE(bar->runCommand("SCHEDULEMENU"));
  EXPECT_TRUE(bar->runCommand("SCHEDULEMENU"));
  EXPECT_EQ(shownWindows, (std::vector<QString>{"ZQSCHEDULE", "ZQCOMPUTERSCHEDULE", "ZqImportCSVSchedule",
                                                "ZQSCHEDULE", "ZQCOMPUTERSCHEDULE", "ZqImportCSVSchedule"}));
  ASSERT_EQ(generators.size(), 2u);
  EXPECT_EQ(importers, 2);
  EXPECT_FALSE(p->fiction.NewLeagueBatch);
}

// The dashboard's aggregates are recomputed after the editor, and the dashboard is not repainted. With a
// game played the user is warned first, and No opens nothing.
TEST_F(MainMenuBarTest, ScheduleRecomputesTheNewsAfterTheEditorWithoutARepaintAndWarnsOfPlayedGames) {
  int recomputed = 0, refreshes = 0;
  QObject::connect(bar, &ui::MainMenuBar::setNewsRequested, [&recomputed] { ++recomputed; });
  QObject::connect(bar, &ui::MainMenuBar::newsRefreshRequested, [&refreshes] { ++refreshes; });
  p->folders.LeagueFolder = MakeLeague("Schedule League", "Schedule League");
  for (int t = 1; t <= 2; ++t) {
    p->league.Teams[static_cast<std::size_t>(t)].InUse = 1;
    p->league.Teams[static_cast<std::size_t>(t)].City = "Team " + std::to_string(t);
  }
  ZQLOAD::SaveAllTeams(*p);
  ScheduleGameRecord& game = p->league.Schedule[1];
  game.Teams.set(1, 1);
  game.Teams.set(2, 2);
  game.Month = 11;
  game.Day = 2;
  game.Status.set("U");
  p->league.ScheduleCount = 1;
  ZQLOAD::SaveSchedule(*p);

  EXPECT_TRUE(bar->runCommand("SCHEDULEMENU"));
  EXPECT_EQ(shownWindows, (std::vector<QString>{"ZQSCHEDULE"}));
  EXPECT_TRUE(scripted->shown.empty());
  EXPECT_EQ(recomputed, 1);
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(paints, 0);

  game.Status.set("P");
  ZQLOAD::SaveSchedule(*p);
  scripted->yesNo = {false};
  EXPECT_TRUE(bar->runCommand("SCHEDULEMENU"));
  EXPECT_EQ(shownWindows.size(), 1u);
  // (The load also says that the league has no results file to go with its played game.)
  ASSERT_FALSE(scripted->shown.empty());
  EXPECT_EQ(scripted->shown.back().text, "Warning: Games have already been played! Continue?");
  EXPECT_EQ(scripted->shown.back().kind, "yesnostop");
  EXPECT_EQ(recomputed, 1);
}

// The Reinstall entries unpack the packages of the program folder, and are on whether or not the folder
// holds them: a package that is not there is told instead of "Reinstall Complete!". The sound package
// the program ships unpacks the program's sounds.
TEST_F(MainMenuBarTest, ReinstallEntriesAreOnAndAMissingPackageIsTold) {
  for (const char* name : {"ReinstallSoundEffectsMenu", "ReinstallCourtsMenu", "ReinstallGenericLogosMenu"}) {
    QAction* entry = bar->entry(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_TRUE(entry->isEnabled()) << name;
    EXPECT_TRUE(entry->toolTip().isEmpty() || entry->toolTip() == entry->text().remove('&')) << name;
  }
  EXPECT_TRUE(bar->runCommand("ReinstallCourtsMenu"));
  ASSERT_EQ(scripted->Messages().size(), 1u);
  EXPECT_NE(scripted->Messages()[0].find(ZQMAINMENU::kCourtPackage), std::string::npos)
      << scripted->Messages()[0];
  scripted->shown.clear();

  p->folders.ShippedDataFolder = testsupport::DataDir();
  ZQMAINMENU::InstallShippedData(*p);  // as the start-up does
  if (!std::filesystem::exists(base::JoinPath(p->folders.ProgramFolder, "BasketballSoundPackage.zip")))
    GTEST_SKIP() << "this build could not make the sound files";
  ui::MainMenuBar started(*p, &mainWindow);
  QAction* sounds = started.entry("ReinstallSoundEffectsMenu");
  EXPECT_TRUE(sounds->isEnabled());
  std::filesystem::remove_all(p->folders.SoundsFolder);
  sounds->trigger();
  EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"Reinstall Complete!"});
  EXPECT_TRUE(std::filesystem::exists(p->folders.SoundsFolder + "VLT Buzzer.mp3"));
}

TEST_F(MainMenuBarTest, GameCommandsOpenTheTeamChoiceForTheirKindOfGameAndResumeOpensTheSavedGames) {
  EXPECT_TRUE(bar->runCommand("ScenarioGameMenu"));
  EXPECT_EQ(p->gameStart.ScenarioGame, 1);
  EXPECT_TRUE(bar->runCommand("UnscheduledPlayoffGamesMenu"));
  EXPECT_EQ(p->session.flags.GameType, GameType::League);
  EXPECT_TRUE(p->session.flags.PlayoffMode);
  EXPECT_TRUE(bar->runCommand("RESUMEGAMEMENU"));
  // The team choice window is made once; leaving the saved games without a choice resumes nothing.
  EXPECT_EQ(shownWindows, (std::vector<QString>{"ZQGameTeams2008", "ZQGameTeams2008", "ZQRESUMECHOICES"}));
  EXPECT_EQ(mainWindow.findChildren<QDialog*>("ZQGameTeams2008").size(), 1);
}

TEST_F(MainMenuBarTest, ScheduledGamesAndStandingsByDateOpenTheirWindows) {
  EXPECT_TRUE(bar->runCommand("SCHEDULEDGAME"));
  // The standings-by-date window is only hidden when it is left: shown again, it keeps its month list's
  // choice.
  work = [](QDialog& window) {
    auto* months = window.findChild<QListWidget*>("MonthList");
    if (months->currentRow() < 0) months->setCurrentRow(3);
  };
  EXPECT_TRUE(bar->runCommand("StandingsByDateMenu"));
  work = [](QDialog& window) { EXPECT_EQ(window.findChild<QListWidget*>("MonthList")->currentRow(), 3); };
  EXPECT_TRUE(bar->runCommand("StandingsByDateMenu"));
  work = nullptr;
  EXPECT_EQ(shownWindows, (std::vector<QString>{"ZQAUTOPLAY", "ZqStandingsByDate", "ZqStandingsByDate"}));
  EXPECT_EQ(mainWindow.findChildren<QDialog*>("ZqStandingsByDate").size(), 1);
  EXPECT_FALSE(p->session.flags.PlayoffMode);
}

TEST_F(MainMenuBarTest, LeagueToolsOpensTheLeagueToolsWindow) {
  EXPECT_TRUE(bar->runCommand("LEAGUETOOLSMENU"));
  EXPECT_EQ(shownWindows, std::vector<QString>{"ZQLEAGUETOOLS"});
}

TEST_F(MainMenuBarTest, GameRecapsOpensTheRecapsWindow) {
  EXPECT_TRUE(bar->runCommand("GameRecapsMenu"));
  EXPECT_EQ(shownWindows, std::vector<QString>{"ZqGameRecaps"});
}

TEST_F(MainMenuBarTest, ActiveSeasonSaveOpensTheChosenFolderEvenWithoutLeagueFiles) {
  const std::string alpha = MakeLeague("Alpha", "Alpha");
  const std::string beta = MakeLeague("Beta", "Beta");
  const std::string bare = LeaguePath("Bare");
  base::EnsureFolder(bare);  // no league files
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, alpha));
  scripted->shown.clear();

  QPointer<ui::ZQSETUPFORM> form;
  work = [&](QDialog& w) {
    form = qobject_cast<ui::ZQSETUPFORM*>(&w);
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_EQ(form->windowTitle(), "Veltro! Ruduvadodu Active Season");
    EXPECT_EQ(form->Label2->text(), Q(" " + alpha));
    EXPECT_EQ(form->PLAYERDIRLABEL->text(), Q(" " + p->folders.SeasonsFolder));
    EXPECT_TRUE(form->InstallSeasonCommand->isEnabled());

    // The seasons folder itself is refused, with the critical-error icon and OK and Cancel, the text
    // as its title; the window stays open.
    form->SaveCommand->click();
    ASSERT_EQ(scripted->shown.size(), 1u);
    EXPECT_EQ(scripted->shown[0].kind, "messagestopokcancel");
    EXPECT_EQ(scripted->shown[0].text, "Please select a season or hit cancel.");
    EXPECT_EQ(scripted->shown[0].title, "Please select a season or hit cancel.");
    EXPECT_TRUE(form->isVisible());

    // A folder without league files opens as the loaders make it.
    form->SetFolderPath(Q(bare));
    form->SaveCommand->click();
    EXPECT_EQ(scripted->Messages().size(), 1u);
    EXPECT_FALSE(form->isVisible());
  };
  EXPECT_TRUE(bar->runCommand("SETUP"));
  EXPECT_EQ(p->folders.LeagueFolder, bare);
  EXPECT_EQ(StoredLastLeague(), bare);
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(base::JoinPath(bare, kTeamFileName)));

  work = [&](QDialog& w) {
    EXPECT_EQ(&w, form.data());
    form->show();
    EXPECT_EQ(form->Label2->text(), Q(" " + bare));
    // Opening "Beta" in the folder list, from the seasons folder, and saving switches.
    form->SetFolderPath(Q(p->folders.SeasonsFolder));
    const QList<QListWidgetItem*> items = form->Dir1->findItems("Beta", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    emit form->Dir1->itemActivated(items[0]);
    EXPECT_EQ(form->PLAYERDIRLABEL->text(), Q(" " + beta));
    form->SaveCommand->click();
    EXPECT_FALSE(form->isVisible());
  };
  EXPECT_TRUE(bar->runCommand("SETUP"));
  EXPECT_EQ(p->folders.LeagueFolder, beta);
  EXPECT_EQ(StoredLastLeague(), beta);
  EXPECT_TRUE(p->dashboard.NewsRefresh);
  ASSERT_FALSE(form.isNull());  // Save keeps the window

  // Cancel discards it and changes nothing.
  work = [&](QDialog& w) {
    EXPECT_EQ(&w, form.data());
    form->show();
    form->SetFolderPath(Q(alpha));
    form->Command1->click();
  };
  EXPECT_TRUE(bar->runCommand("SETUP"));
  EXPECT_TRUE(form.isNull());
  EXPECT_EQ(p->folders.LeagueFolder, beta);
  EXPECT_FALSE(p->dashboard.NewsRefresh);
}

// "Install New Season" shows the installation window; when it closes the active season window is
// hidden and kept, with the news asked for.
TEST_F(MainMenuBarTest, ActiveSeasonInstallHidesTheWindowAfterTheInstallation) {
  QPointer<ui::ZQSETUPFORM> form;
  bool installShown = false;
  work = [&](QDialog& w) {
    form = qobject_cast<ui::ZQSETUPFORM*>(&w);
    ASSERT_NE(form, nullptr);
    form->show();
    ASSERT_TRUE(form->InstallSeasonCommand->isEnabled());
    // The installation window is closed as soon as it shows.
    QTimer::singleShot(0, [&] {
      QWidget* install = QApplication::activeModalWidget();
      installShown = install != nullptr && install->objectName() == "ZQINSTALLFORM";
      if (install != nullptr) install->close();
    });
    form->InstallSeasonCommand->click();
  };
  EXPECT_TRUE(bar->runCommand("SETUP"));
  EXPECT_TRUE(installShown);
  ASSERT_FALSE(form.isNull());
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(p->dashboard.NewsRefresh);
}

// Save opens the chosen league with its name as its rules hold it; only a pick from the main window's
// list takes the leading blanks off.
TEST_F(MainMenuBarTest, ActiveSeasonSaveKeepsTheLeagueNamesLeadingBlanks) {
  const std::string spaced = MakeLeague("Spaced", "  Spaced League");
  work = [&](QDialog& w) {
    auto* form = qobject_cast<ui::ZQSETUPFORM*>(&w);
    ASSERT_NE(form, nullptr);
    form->show();
    form->SetFolderPath(Q(spaced));
    form->SaveCommand->click();
  };
  EXPECT_TRUE(bar->runCommand("SETUP"));
  ASSERT_EQ(p->folders.LeagueFolder, spaced);
  EXPECT_EQ(p->league.LeagueRules.LeagueName.rtrimmed(), "  Spaced League");
}

TEST_F(MainMenuBarTest, HelpDocumentsOpenFromTheProgramFolderWhenLongEnough) {
  const std::string folder = p->folders.ProgramFolder;
  EXPECT_TRUE(bar->runCommand("ManualMenu"));
  EXPECT_TRUE(bar->runCommand("StrategyGuideMenu"));
  ASSERT_EQ(scripted->shown.size(), 2u);
  EXPECT_EQ(scripted->shown[0].text, "Unable to locate '2020 Veltro Ruduvadodu Manual.pdf' in " + folder);
  EXPECT_EQ(scripted->shown[0].title, scripted->shown[0].text);
  EXPECT_EQ(scripted->shown[1].text, "Unable to locate Ruduvadodu Strategy Guide.pdf in " + folder);
  EXPECT_TRUE(opened.empty());

  WriteProgramFile("2020 Veltro Ruduvadodu Manual.pdf", 99);
  WriteProgramFile("ruduvadodu strategy guide.PDF", 100);  // found whatever its case
  EXPECT_TRUE(bar->runCommand("ManualMenu"));
  EXPECT_EQ(scripted->shown.size(), 3u);
  EXPECT_TRUE(bar->runCommand("StrategyGuideMenu"));
  EXPECT_EQ(scripted->shown.size(), 3u);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(Q(folder + "/ruduvadodu strategy guide.PDF")));
}

// A document in the program folder that links to a file elsewhere is opened by its name there.
TEST_F(MainMenuBarTest, AHelpDocumentLinkingElsewhereOpensByItsNameInTheProgramFolder) {
  const std::string folder = p->folders.ProgramFolder;
  const std::string target = std::filesystem::path(folder).parent_path() / "manual elsewhere.pdf";
  std::ofstream(target, std::ios::binary) << std::string(100, 'x');
  std::filesystem::create_symlink(target, base::JoinPath(folder, "2020 Veltro Ruduvadodu Manual.pdf"));
  EXPECT_TRUE(bar->runCommand("ManualMenu"));
  EXPECT_TRUE(scripted->shown.empty());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(Q(folder + "/2020 Veltro Ruduvadodu Manual.pdf")));
}

// The program ships its manual and strategy guide: the start-up puts them into the program folder, and
// the Help entries open them. A desktop that cannot open them is not noticed.
TEST_F(MainMenuBarTest, TheShippedHelpDocumentsOpenWhateverTheDesktopAnswers) {
  p->folders.ShippedDataFolder = testsupport::DataDir();
  ZQMAINMENU::InstallShippedData(*p);  // as the start-up does
  const std::string folder = p->folders.ProgramFolder;
  for (const char* document : {"2020 Veltro Ruduvadodu Manual.pdf", "Ruduvadodu Strategy Guide.pdf"}) {
    const std::string text = base::ReadWholeFile(base::JoinPath(folder, document));
    EXPECT_EQ(text.rfind("%PDF-", 0), 0u) << document;
    EXPECT_NE(text.find("Ruduvadodu"), std::string::npos) << document;
  }
  EXPECT_TRUE(bar->runCommand("ManualMenu"));
  EXPECT_TRUE(bar->runCommand("StrategyGuideMenu"));
  EXPECT_TRUE(scripted->shown.empty());
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(Q(folder + "/2020 Veltro Ruduvadodu Manual.pdf")));
  EXPECT_EQ(opened[1], QUrl::fromLocalFile(Q(folder + "/Ruduvadodu Strategy Guide.pdf")));

  openerWorks = false;
  EXPECT_TRUE(bar->runCommand("ManualMenu"));
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_TRUE(scripted->shown.empty());
}

// Each web page is asked of the desktop and the dashboard repainted, whatever the desktop makes of the
// request: a desktop that opens nothing is not noticed.
TEST_F(MainMenuBarTest, WebPagesAreAskedOfTheDesktopWhateverItAnswers) {
  for (const bool works : {true, false}) {
    SCOPED_TRACE(works);
    openerWorks = works;
    opened.clear();
    paints = 0;
    for (const char* name : {"ServiceUpdates", "ShopForBasketballSeasons", "VisitVELTRO", "FINDIPADDRESS",
                             "ForwardPort1452Router"}) {
      EXPECT_TRUE(bar->runCommand(name));
    }
    ASSERT_EQ(opened.size(), 5u);
    for (const QUrl& url : opened) EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "http");
    EXPECT_EQ(paints, 5);
    EXPECT_TRUE(scripted->shown.empty());
    EXPECT_EQ(mainWindow.cursor().shape(), Qt::ArrowCursor);
  }
}

TEST_F(MainMenuBarTest, FirewallDisconnectExitAndAbout) {
  // There are no firewall objects here: adding the port fails with its message under the program's
  // title, and the command ends without the success message or a repaint.
  paints = 0;
  EXPECT_TRUE(bar->runCommand("OpenWindowsFirewallPort1452"));
  ASSERT_EQ(scripted->shown.size(), 1u);
  EXPECT_EQ(scripted->shown[0].kind, "message");
  EXPECT_EQ(scripted->shown[0].text, "Adding the port failed. Error Number: 429");
  EXPECT_EQ(scripted->shown[0].title, "");
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(mainWindow.cursor().shape(), Qt::ArrowCursor);

  // The head-to-head client disables four menus; Disconnect enables them and ends the connection.
  p->exchange.NetClientSide = true;
  for (const char* menu : {"PLAYGAME", "ReportsMenu", "ORGANIZEMENU", "UTILITIESMENU"}) {
    bar->setEntryEnabled(menu, false);
  }
  EXPECT_FALSE(bar->entry("PLAYGAME")->isEnabled());
  EXPECT_TRUE(bar->runCommand("InternetDisconnect"));
  EXPECT_FALSE(p->exchange.NetClientSide);
  EXPECT_FALSE(p->exchange.NetHostSide);
  for (const char* menu : {"PLAYGAME", "ReportsMenu", "ORGANIZEMENU", "UTILITIESMENU"}) {
    EXPECT_TRUE(bar->entry(menu)->isEnabled()) << menu;
  }
  EXPECT_EQ(closed, 1);

  EXPECT_TRUE(bar->runCommand("EXITMENU"));
  EXPECT_EQ(exits, 1);

  std::vector<QDialog*> windows;
  work = [&](QDialog& w) {
    windows.push_back(&w);
    auto* about = qobject_cast<ui::ZqAbout*>(&w);
    ASSERT_NE(about, nullptr);
    about->show();
    EXPECT_EQ(about->windowTitle(), "Veltro! Ruduvadodu");
    EXPECT_EQ(about->CurrentFileLabel->text(), "2020 Edition: 5-21-2021");
    EXPECT_EQ(about->Command1->text(), "Ok");
    about->Command1->click();
    EXPECT_FALSE(about->isVisible());
  };
  EXPECT_TRUE(bar->runCommand("AboutMenu"));
  EXPECT_TRUE(bar->runCommand("AboutMenu"));
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0], windows[1]);  // "Ok" only hides it
}

// The Exit menu ends an internet game's connection before the program ends; without a game it only ends
// the program.
TEST_F(MainMenuBarTest, ExitClosesTheInternetGamesConnectionFirst) {
  struct Link : HeadToHeadLink {
    void Send(std::string_view) override {}
    void Close() override { ++closes; }
    int closes = 0;
  } link;
  p->headToHead = &link;
  EXPECT_TRUE(bar->runCommand("EXITMENU"));
  EXPECT_EQ(link.closes, 0);
  EXPECT_EQ(exits, 1);

  int closesAtExit = -1;
  QObject::connect(bar, &ui::MainMenuBar::exitRequested, [&] { closesAtExit = link.closes; });
  for (const bool host : {true, false}) {
    p->exchange.NetHostSide = host;
    p->exchange.NetClientSide = !host;
    EXPECT_TRUE(bar->runCommand("EXITMENU"));
    EXPECT_EQ(closesAtExit, host ? 1 : 2) << (host ? "host" : "client");
  }
  EXPECT_EQ(exits, 3);
  p->headToHead = nullptr;
}

}  // namespace

// Zip League Files lets its window go once it closes: the next use makes it anew, with nothing of the
// last one's.
TEST_F(MainMenuBarTest, ZipLeagueFilesMakesItsWindowAnewEachTime) {
  std::vector<QPointer<QDialog>> windows;
  work = [&](QDialog& w) {
    EXPECT_FALSE(w.property("usedBefore").isValid());
    w.setProperty("usedBefore", true);
    windows.emplace_back(&w);
  };
  EXPECT_TRUE(bar->runCommand("ZIPLEAGUEFILES"));
  EXPECT_TRUE(bar->runCommand("ZIPLEAGUEFILES"));
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(shownWindows, (std::vector<QString>{"ZQZIPLEAGUEFILES", "ZQZIPLEAGUEFILES"}));
  // Gone once its command ended.
  EXPECT_TRUE(windows[0].isNull());
  EXPECT_TRUE(windows[1].isNull());
}

// The commands that open a window and ask nothing of the dashboard leave it as the main window's return
// shows it: recomputed only when something asked for it (NewsRefresh), painted in any case.
TEST_F(MainMenuBarTest, WindowCommandsRecomputeTheDashboardOnlyWhenAskedTo) {
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, MakeLeague("Alpha", "Alpha League")));
  int refreshes = 0;
  QObject::connect(bar, &ui::MainMenuBar::newsRefreshRequested, [&refreshes] { ++refreshes; });
  for (const char* command : {"Teams", "TeamInformationMenu", "DraftPlayersMenu", "CreateFictionalPlayersMenu"}) {
    for (const bool asked : {false, true}) {
      p->dashboard.NewsRefresh = asked;
      refreshes = paints = 0;
      EXPECT_TRUE(bar->runCommand(command)) << command;
      EXPECT_EQ(refreshes, asked ? 1 : 0) << command << " asked " << asked;
      EXPECT_EQ(paints, asked ? 0 : 1) << command << " asked " << asked;
    }
  }
}

// "Import Team Colors, Nicknames, Logos" only shows its window: it asks nothing of the dashboard.
TEST_F(MainMenuBarTest, ImportTeamColorsOnlyShowsItsWindow) {
  p->dashboard.NewsRefresh = false;
  EXPECT_TRUE(bar->runCommand("ImportTeamColorsEtc"));
  EXPECT_EQ(shownWindows, std::vector<QString>{"ZqImportTeamColorsNicknamesLogos"});
  EXPECT_FALSE(p->dashboard.NewsRefresh);
  EXPECT_EQ(paints, 0);
}
