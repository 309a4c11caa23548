// The roster window on the shipped sample league, opened as the program opens it (a dashboard team
// label, the game screen's team heading, the team list), driven as a user would, with the league and
// settings files read back afterwards.
#include "league/ui/zqroster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "cards/ui/zqplayercard.h"
#include "dashboard/click_actions.h"
#include "dashboard/season_aggregates.h"
#include "dashboard/ui/news_view.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/ui/roster_grids_panel.h"
#include "exchange/internet/head_to_head.h"
#include "gamescreen/ui/game_screen_window.h"
#include "gamescreen/ui/game_stat_panels.h"
#include "league/autoplay/autoplay_activation.h"
#include "league/autoplay/autoplay_league.h"
#include "league/autoplay/autoplay_run.h"
#include "league/roster/roster_team_tab.h"
#include "league/ui/zqcreatefictionalplayer.h"
#include "league/ui/zqmodifyteam.h"
#include "league/ui/zqratings.h"
#include "platform/flex_grid.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/startup.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/recording_report_windows.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"
#include "teams/team_loader.h"

namespace {

void Click(QWidget* w, const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// A tab of the roster chosen with the mouse.
void ChooseTab(ui::ZQROSTER& roster, int tab) {
  Click(roster.SSTab1, roster.SSTab1->tabRect(tab).center());
  QApplication::processEvents();
}

// Runs `work` on the roster window as soon as it is shown modally; the window is closed afterwards if
// `work` left it open. Returns whether a roster window was shown.
std::function<void()> OnRoster(const std::function<void(ui::ZQROSTER&)>& work, bool& shown) {
  return [work, &shown] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* roster = qobject_cast<ui::ZQROSTER*>(modal);
    shown = roster != nullptr;
    if (roster != nullptr) work(*roster);
    if (modal != nullptr && modal->isVisible()) modal->close();
  };
}

std::vector<char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PlayerRecord PlayerInFile(const Program& p, int id) {
  PlayerRecord rec{};
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
  base::RecordFile(path, kPlayerRecordLength).readRecord(id, rec);
  return rec;
}

TeamRecord TeamInFile(const Program& p, int team) {
  TeamRecord rec{};
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, kTeamFileName));
  base::RecordFile(path, kTeamRecordLength).readRecord(team, rec);
  return rec;
}

class ZqRosterTest : public ::testing::Test {
 protected:
  ZqRosterTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p.prompts = std::move(scripted);
  }
  void openSampleLeague() {
    ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
    ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  }
  // The roster of `team` (loaded into slot 1) shown modally over `owner`, a stand-in main window.
  void showRosterOver(QWidget& owner, int team) {
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.CurrentTeam = team;
    ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
    ui::ZQROSTER::ShowFor(p, &owner);
  }
  // The roster of `team` opened as the league's windows open it (the team loaded into slot 1), with
  // `work` done on it while it is shown.
  bool openRoster(int team, const std::function<void(ui::ZQROSTER&)>& work) {
    bool shown = false;
    ZQMAINMENU::DashboardWindows windows;
    windows.ShowRoster = [](Program& q) { ui::ZQROSTER::ShowFor(q, nullptr); };
    QTimer::singleShot(0, OnRoster(work, shown));
    ZQMAINMENU::OpenTeamRoster(p, team, windows);
    return shown;
  }
  std::string city(int team) const {
    return p.league.Teams.at(static_cast<std::size_t>(team)).City.trimmed();
  }

  testsupport::TempFolder home;
  Program p;
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(ZqRosterTest, ADashboardTeamLabelOpensTheRosterWhoseTabsAllFillAndItsLastTabReopensAfterARestart) {
  auto window = std::make_unique<ui::ZQMAINMENU>(
      p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  p.dashboard.NewsRefresh = true;
  window->SetNews();
  window->PaintNews();
  // The standings row of a team: its name label stands for the team.
  const NewsLabels& news = p.dashboard.News;
  int row = 0, team = 0;
  for (int i = 1; i <= news.SlabCount && row == 0; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (news.SlabKind[at] == 1 && news.Slab[at].Visible &&
        news.Slab[at].Caption.find(city(news.SlabTeam[at])) != std::string::npos) {
      row = i;
      team = news.SlabTeam[at];
    }
  }
  ASSERT_GT(row, 0);

  bool shown = false;
  QTimer::singleShot(
      0, OnRoster(
             [&](ui::ZQROSTER& roster) {
               EXPECT_EQ(roster.windowTitle().toStdString(), city(team) + " Roster");
               EXPECT_NE(roster.TeamLabel->text().toStdString().find(city(team)), std::string::npos);
               EXPECT_TRUE(roster.TeamLabel->isVisible());
               EXPECT_EQ(roster.TeamList->currentText().toStdString(), city(team));
               EXPECT_TRUE(roster.TeamList->isEnabled());
               std::vector<std::string> captions;
               for (int t = 0; t < roster.SSTab1->count(); ++t)
                 captions.push_back(roster.SSTab1->tabText(t).toStdString());
               EXPECT_EQ(captions, (std::vector<std::string>{"Real", "Real/48", "Replay", "Ratings",
                                                             "Offense", "Defense", "Special", "Info", "Highs",
                                                             "Usage", "Status", "Team", "History"}));
               EXPECT_TRUE(testsupport::Drawn(roster.grab().toImage()));
               EXPECT_NE(roster.ActivePlayersLabel->text().indexOf(" Active"), -1);
               // The built commands are offered; the windows not given are not.
               for (const char* name : {"GamePlanMenu2", "ExportGamePlanMenu", "GamePlanReport",
                                        "ScoutingReportMenu", "DailyLineupsMenu", "DEFAULTRATINGS",
                                        "PLAYERRATINGSMENU", "PLAYERPHOTOSMENU", "MODIFYTEAMMENU"})
                 EXPECT_TRUE(roster.MenuEntry(name)->isEnabled()) << name;
               // The coaching commands sit in the "Coach" menu.
               for (const char* name : {"GamePlanMenu2", "ExportGamePlanMenu", "DailyLineupsMenu"})
                 EXPECT_TRUE(roster.COACHMENU->actions().contains(roster.MenuEntry(name))) << name;

               // Every tab fills: the player views their grid, Team its games and
               // ranks, History its title row.
               for (int t = 0; t <= 12; ++t) {
                 SCOPED_TRACE(t);
                 ChooseTab(roster, t);
                 EXPECT_EQ(roster.SSTab1->currentIndex(), t);
                 if (t <= 10) {
                   ASSERT_TRUE(roster.RosterGrid->isVisible());
                   EXPECT_EQ(roster.RosterGridHeader->TextMatrix(0, 2), "Player");
                   EXPECT_GE(roster.RosterGrid->Rows(), 8);
                   EXPECT_NE(roster.RosterGrid->TextMatrix(0, 2).find(", "), std::string::npos);
                   EXPECT_EQ(roster.PlaySpurtFrame->isVisible(), t == 10);
                 } else {
                   EXPECT_FALSE(roster.RosterGrid->isVisible());
                   EXPECT_FALSE(roster.PlayerPhotoBox->isVisible());
                 }
                 EXPECT_EQ(roster.RankGrid->isVisible(), t == 11);
                 EXPECT_EQ(roster.Grid->isVisible(), t == 12);
               }
               EXPECT_EQ(roster.RecentGamesGrid->TextMatrix(0, 1), "Recent Games");
               EXPECT_EQ(roster.RankGrid->Rows(), 17);
               // Each Team-tab column takes its share of its grid's own width (15 twips a pixel).
               const auto shares = [](platform::FlexGrid* grid, std::initializer_list<double> of) {
                 std::vector<int> px;
                 for (int w : ::ZQROSTER::ShareWidths(grid->WidthTwips(), of)) px.push_back(w / 15);
                 std::vector<int> shown;
                 for (std::size_t c = 0; c < px.size(); ++c)
                   shown.push_back(grid->columnWidth(static_cast<int>(c)));
                 EXPECT_EQ(shown, px) << grid->objectName().toStdString();
               };
               shares(roster.RecentGamesGrid, {0.17, 0.83});
               shares(roster.UpcomingGamesGrid, {0.2, 0.45, 0.35});
               shares(roster.RankGrid,
                      {0.55, 0.2, 0.2});  // the empty last one is held at the grid's least width
               EXPECT_EQ(roster.Grid->TextMatrix(0, 0), "Year");
               // The photo strip shows the rows' players.
               ChooseTab(roster, 0);
               if (!roster.PhotosCheck->isChecked()) roster.PhotosCheck->click();
               EXPECT_TRUE(roster.PlayerPhotoBox->isVisible());
               auto* first = roster.findChild<QLabel*>("PlayerImageLabel_1");
               ASSERT_NE(first, nullptr);
               const std::string last = roster.RosterGrid->TextMatrix(0, 2);
               EXPECT_EQ(first->text().toStdString().substr(0, last.find(',')),
                         last.substr(0, last.find(',')));
               EXPECT_DOUBLE_EQ(first->font().pointSizeF(), 8.25);
               EXPECT_TRUE(first->font().bold());
               EXPECT_FALSE(roster.findChild<QLabel*>("PlayerImage_1")->pixmap().isNull());

               ChooseTab(roster, 7);  // "Info"
               roster.OkCommand->click();
               EXPECT_FALSE(roster.isVisible());
             },
             shown));
  const QRect label = window->NewsLabelsView->LabelRect(QString("Slab_%1").arg(row));
  ASSERT_FALSE(label.isEmpty());
  Click(window->NewsLabelsView, label.center());
  ASSERT_TRUE(shown);
  window.reset();

  // A restart: the program starts again on the same folders; the roster opens on the "Info" tab.
  Program again;
  again.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(again, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_EQ(again.folders.LeagueFolder, p.folders.LeagueFolder);
  shown = false;
  ZQMAINMENU::DashboardWindows windows;
  windows.ShowRoster = [](Program& q) { ui::ZQROSTER::ShowFor(q, nullptr); };
  QTimer::singleShot(0, OnRoster(
                            [&](ui::ZQROSTER& roster) {
                              EXPECT_EQ(roster.SSTab1->currentIndex(), 7);
                              EXPECT_TRUE(roster.RosterGrid->isVisible());
                              EXPECT_GT(roster.RosterGridHeader->columnWidth(3), 0);  // the season column
                            },
                            shown));
  ZQMAINMENU::OpenTeamRoster(again, team, windows);
  EXPECT_TRUE(shown);
}

// The depth ranks of a team's players as the files hold them, added up.
int DepthRanksInFile(Program& p, int team) {
  int ranks = 0;
  const TeamRecord t = TeamInFile(p, team);
  for (int k = 1; k <= 30; ++k) {
    if (t.Roster[k] <= 0) continue;
    const PlayerRecord pl = PlayerInFile(p, t.Roster[k]);
    for (int q = 1; q <= 5; ++q) ranks += pl.DepthRank[q];
  }
  return ranks;
}

TEST_F(ZqRosterTest, TheTeamListSwitchesTeamsSavingTheTeamShownFirst) {
  openSampleLeague();
  const int first = 1;
  // The first team's players have depth charts in the files.
  auto depthInFile = [&](int team) { return DepthRanksInFile(p, team); };
  ASSERT_GT(depthInFile(first), 0);
  int chosen = 0;
  const bool shown = openRoster(first, [&](ui::ZQROSTER& roster) {
    // "Clear Depth" in memory, then another team chosen in the list.
    roster.Grids->Command1->click();
    const int index = roster.TeamList->currentIndex() == 0 ? 1 : 0;
    chosen = p.roster.TeamListTeams.at(static_cast<std::size_t>(index));
    roster.TeamList->setCurrentIndex(index);
    emit roster.TeamList->activated(index);
    EXPECT_EQ(p.teamSlots.CurrentTeam, chosen);
    EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], chosen);
    EXPECT_EQ(roster.windowTitle().toStdString(), city(chosen) + " Roster");
    EXPECT_EQ(roster.TeamList->currentText().toStdString(), city(chosen));
    EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, p.roster.RosterOrder[1]).TeamNumber, chosen);
    // The team shown before was saved as it stood: its depth chart cleared.
    EXPECT_EQ(depthInFile(first), 0);
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
  ASSERT_NE(chosen, first);
  EXPECT_GT(depthInFile(chosen), 0);
}

// The team list shows the name of the team shown, also of one it does not list (the free agents).
TEST_F(ZqRosterTest, TheTeamListShowsTheNameOfTheTeamShownEvenWhenItDoesNotListIt) {
  openSampleLeague();
  p.league.Teams[kFreeAgentTeam].City.set("Free Agents");
  const bool shown = openRoster(kFreeAgentTeam, [&](ui::ZQROSTER& roster) {
    ASSERT_EQ(city(kFreeAgentTeam), "Free Agents");
    EXPECT_EQ(roster.TeamList->currentIndex(), -1);
    EXPECT_EQ(roster.TeamList->placeholderText().toStdString(), "Free Agents");
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
}

// Opened for a team other than the one the team slots hold, the roster shows its own team, and its
// rotation and depth grids, which read the team from the team slots, work on it as well.
TEST_F(ZqRosterTest, TheRosterOpenedForATeamLeavesItForTheGridsThatReadTheTeamSlots) {
  openSampleLeague();
  const int shownTeam = 1, otherTeam = 2;
  auto depthInFile = [&](int team) { return DepthRanksInFile(p, team); };
  const int otherDepth = depthInFile(otherTeam);
  ASSERT_GT(depthInFile(shownTeam), 0);
  ASSERT_GT(otherDepth, 0);
  p.teamSlots.SlotTeam[TeamSlot{1}] = shownTeam;
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, shownTeam);
  p.teamSlots.SlotTeam[TeamSlot{2}] = otherTeam;
  ZQLOADTEAM::LoadTeam(p, TeamSlot{2}, otherTeam);
  p.teamSlots.SlotIndex = TeamSlot{2};
  p.teamSlots.CurrentTeam = otherTeam;
  bool shown = false;
  QTimer::singleShot(0, OnRoster(
                            [&](ui::ZQROSTER& roster) {
                              EXPECT_EQ(roster.windowTitle().toStdString(), city(shownTeam) + " Roster");
                              EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
                              EXPECT_EQ(p.teamSlots.CurrentTeam, shownTeam);
                              roster.Grids->Command1->click();  // "Clear Depth"
                              roster.OkCommand->click();
                            },
                            shown));
  ui::ZQROSTER::ShowFor(p, TeamSlot{1}, shownTeam, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(depthInFile(shownTeam), 0);
  EXPECT_EQ(depthInFile(otherTeam), otherDepth);
}

TEST_F(ZqRosterTest, AReleaseFromThePlayerMenuOfAClickedRowWritesAFreeAgent) {
  openSampleLeague();
  prompts->defaultYes = true;
  testsupport::RecordingReportWindows& reports = testsupport::RecordReports(p);
  p.settings.QXsetup.ReportOutput = 0;  // the report viewer
  int id = 0;
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    const int rows = roster.RosterGrid->Rows();
    ASSERT_GT(rows, 1);
    // A click on the "Player" title sorts the rows by name, a second one the other way round; the
    // rows' players follow.
    const QPoint title =
        roster.RosterGridHeader->visualItemRect(roster.RosterGridHeader->item(0, 2)).center();
    for (bool descending : {false, true}) {
      Click(roster.RosterGridHeader->viewport(), title);
      for (int r = 0; r + 1 < rows; ++r) {
        const std::string a = roster.RosterGrid->TextMatrix(r, 2),
                          b = roster.RosterGrid->TextMatrix(r + 1, 2);
        EXPECT_TRUE(descending ? a >= b : a <= b) << a << " / " << b;
      }
      EXPECT_EQ(std::to_string(p.roster.RosterOrder[1]), roster.RosterGrid->TextMatrix(0, 0));
    }
    // The roster report prints the rows in the order shown.
    roster.MenuEntry("RosterReport")->trigger();
    ASSERT_FALSE(reports.calls.empty());
    EXPECT_EQ(reports.calls[0], "viewer ROSTER");
    const std::vector<std::string> report = testsupport::ReportFileLines(p);
    ASSERT_EQ(report.size(), static_cast<std::size_t>(rows + 3));
    EXPECT_EQ(report[0], city(3));
    EXPECT_EQ(report[2].substr(0, 6), "Player");
    const PlayerRecord& firstRow = p.teamSlots.Player(TeamSlot{1}, p.roster.RosterOrder[1]);
    EXPECT_EQ(report[3].substr(0, firstRow.LastName.trimmed().size()), firstRow.LastName.trimmed());
    // Nothing highlighted yet: refused.
    roster.MenuEntry("RELEASEPLAYER")->trigger();
    EXPECT_EQ(prompts->shown.back().text, "You must highlight a player to release!");
    const QPoint cell = roster.RosterGrid->visualItemRect(roster.RosterGrid->item(0, 2)).center();
    Click(roster.RosterGrid->viewport(), cell);
    const int place = p.roster.SelectedPlayer;
    ASSERT_GT(place, 0);
    id = p.teamSlots.Player(TeamSlot{1}, place).PlayerId;
    // The right button opens the player menu and keeps the player highlighted.
    Click(roster.RosterGrid->viewport(), cell, Qt::RightButton);
    EXPECT_TRUE(roster.PLAYERMENU->isVisible());
    roster.PLAYERMENU->close();
    EXPECT_EQ(p.roster.SelectedPlayer, place);
    roster.MenuEntry("RELEASEPLAYER")->trigger();
    EXPECT_EQ(roster.RosterGrid->Rows(), rows - 1);
    EXPECT_EQ(p.roster.SelectedPlayer, 0);
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
  ASSERT_GT(id, 0);
  EXPECT_EQ(+PlayerInFile(p, id).TeamNumber, kFreeAgentTeam);
  const TeamRecord team = TeamInFile(p, 3);
  for (int k = 1; k <= 30; ++k) EXPECT_NE(team.Roster[k], id);
}

// The player reports print one entry for each row of the grid: after "Release All Players" the grid's
// one row gives one block of "Real Vs Replay" and one line of the maker's test report.
TEST_F(ZqRosterTest, ThePlayerReportsOfAnEmptiedRosterPrintTheGridsOneRow) {
  openSampleLeague();
  prompts->defaultYes = true;
  testsupport::RecordReports(p);
  p.settings.QXsetup.ReportOutput = 0;  // the report viewer
  p.folders.MakerFolder = home.path();
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    roster.MenuEntry("ReleaseAllPlayersMenu")->trigger();
    ASSERT_EQ(roster.RosterGrid->Rows(), 1);
    ASSERT_EQ(p.roster.RosterRowCount, 0);
    roster.MenuEntry("RealVsReplayMenu")->trigger();
    std::vector<std::string> report = testsupport::ReportFileLines(p);
    ASSERT_EQ(report.size(), 6u);
    EXPECT_EQ(report[0], city(3) + " Real vs Replay");
    ASSERT_GE(report[2].size(), 16u);
    EXPECT_EQ(
        report[2].substr(16),
        "  G  GS Min  FGM  FGA   FG%  F3M  F3A   F3%  FTM  FTA   FT% OReb  Reb  Ast  St  Bk  To  Pf Dq  "
        "Pts  Avg");
    EXPECT_EQ(report[3].substr(0, 16), "Real            ");
    EXPECT_EQ(report[4].substr(0, 16), "Replay          ");
    EXPECT_EQ(report[5], "");
    ASSERT_TRUE(roster.AltLCommand->isEnabled());
    roster.AltLCommand->click();
    report = testsupport::ReportFileLines(p);
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0].substr(23, 6), "OffReb");
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
}

// "Default Ratings" shows the generator the main window keeps: a box ticked before a Cancel is still
// ticked at the next opening from the roster, and in the main window's "Generate Default Player Data".
TEST_F(ZqRosterTest, DefaultRatingsFindsTheGeneratorsBoxesAsTheyWereLeft) {
  openSampleLeague();
  QWidget mainWindow;
  // Runs `work` on the generator once it is shown over the roster, then cancels it.
  const auto onGenerator = [](const std::function<void(ui::zqratings&)>& work) {
    QTimer::singleShot(0, [work] {
      auto* generator = qobject_cast<ui::zqratings*>(QApplication::activeModalWidget());
      ASSERT_NE(generator, nullptr);
      work(*generator);
      generator->Command1->click();
    });
  };
  std::vector<bool> ticked;
  QTimer::singleShot(0, [&] {
    auto* roster = qobject_cast<ui::ZQROSTER*>(QApplication::activeModalWidget());
    ASSERT_NE(roster, nullptr);
    onGenerator([](ui::zqratings& g) { g.DunkCheck->setChecked(true); });
    roster->MenuEntry("DEFAULTRATINGS")->trigger();
    onGenerator([&](ui::zqratings& g) { ticked.push_back(g.DunkCheck->isChecked()); });
    roster->MenuEntry("DEFAULTRATINGS")->trigger();
    roster->close();
  });
  showRosterOver(mainWindow, 3);

  ui::MainMenuBar bar(p, &mainWindow);
  bar.setModalRunner([&](QDialog& window, const std::function<void()>&) {
    auto* generator = qobject_cast<ui::zqratings*>(&window);
    ASSERT_NE(generator, nullptr);
    ticked.push_back(generator->DunkCheck->isChecked());
  });
  ASSERT_TRUE(bar.runCommand("GENERATEDEFAULT"));
  EXPECT_EQ(ticked, (std::vector<bool>{true, true}));
}

// "Create Fictional Player(s)" shows the window the main window keeps: a position chosen before a
// Cancel is still chosen at the next opening from the roster, and in the main window's command.
TEST_F(ZqRosterTest, CreateFictionalPlayersFindsTheChoicesAsTheyWereLeft) {
  openSampleLeague();
  QWidget mainWindow;
  const auto onFiction = [](const std::function<void(ui::ZqCreateFictionalPlayer&)>& work) {
    QTimer::singleShot(0, [work] {
      auto* fiction = qobject_cast<ui::ZqCreateFictionalPlayer*>(QApplication::activeModalWidget());
      ASSERT_NE(fiction, nullptr);
      work(*fiction);
      fiction->CancelCommand->click();
    });
  };
  std::vector<std::string> shown;  // the position and the create button's caption at each later opening
  const auto note = [&](ui::ZqCreateFictionalPlayer& f) {
    shown.push_back((f.PositionPlayerList->currentText() + " / " + f.CreateCommand->text()).toStdString());
  };
  QTimer::singleShot(0, [&] {
    auto* roster = qobject_cast<ui::ZQROSTER*>(QApplication::activeModalWidget());
    ASSERT_NE(roster, nullptr);
    onFiction([](ui::ZqCreateFictionalPlayer& f) { f.PositionPlayerList->setCurrentText("SF"); });
    roster->MenuEntry("CreateFictionalPlayerMenu")->trigger();
    onFiction(note);
    roster->MenuEntry("CreateFictionalPlayerMenu")->trigger();
    roster->close();
  });
  showRosterOver(mainWindow, 3);

  ui::MainMenuBar bar(p, &mainWindow);
  bar.setModalRunner([&](QDialog& window, const std::function<void()>&) {
    auto* fiction = qobject_cast<ui::ZqCreateFictionalPlayer*>(&window);
    ASSERT_NE(fiction, nullptr);
    note(*fiction);
  });
  ASSERT_TRUE(bar.runCommand("CreateFictionalPlayersMenu"));
  EXPECT_EQ(shown, (std::vector<std::string>{"SF / Create SF", "SF / Create SF"}));
}

// The menu bar stands above the roster, tall enough to be seen and clicked: a click on a title opens
// its menu, and a click on an entry runs it.
// A fictional player created from the roster joins its team on the lowest empty place; his card is
// shown, and the roster saves its team with him once the window is done.
TEST_F(ZqRosterTest, AFictionalPlayerCreatedFromTheRosterIsSavedWithItsTeam) {
  openSampleLeague();
  const int team = 3;
  int place = 0;
  for (int k = 30; k >= 1; --k)
    if (TeamInFile(p, team).Roster[k] == 0) place = k;
  ASSERT_GT(place, 0);
  bool carded = false;
  const bool shown = openRoster(team, [&](ui::ZQROSTER& roster) {
    QTimer::singleShot(0, [&] {
      auto* fiction = qobject_cast<ui::ZqCreateFictionalPlayer*>(QApplication::activeModalWidget());
      ASSERT_NE(fiction, nullptr);
      fiction->PositionPlayerList->setCurrentText("PG");
      fiction->QualityPlayerList->setCurrentText("Rookie Mix");
      // The card of the new player opens over the window.
      QTimer::singleShot(0, [&] {
        QWidget* card = QApplication::activeModalWidget();
        carded = card != nullptr && card->objectName() == "ZQPLAYERCARD";
        if (card != nullptr) card->close();
      });
      fiction->CreateCommand->click();
    });
    roster.MenuEntry("CreateFictionalPlayerMenu")->trigger();
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
  EXPECT_TRUE(carded);
  const int id = TeamInFile(p, team).Roster[place];
  ASSERT_GT(id, 0);
  EXPECT_EQ(+PlayerInFile(p, id).TeamNumber, team);
}

// The player editor opens on the created player; the highlighted place stays what it was.
TEST_F(ZqRosterTest, CreatePlayerOpensTheEditorAndLeavesTheHighlight) {
  openSampleLeague();
  bool edited = false;
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    p.roster.SelectedPlayer = 2;
    // The roster is drawn again only when the editor has closed.
    const int rows = roster.RosterGrid->Rows();
    int rowsWhileEditing = 0;
    Qt::CursorShape pointerWhileEditing = Qt::WaitCursor;
    QTimer::singleShot(0, [&] {
      QWidget* editor = QApplication::activeModalWidget();
      edited = editor != nullptr && editor->objectName() == "ZqModifyPlayer";
      pointerWhileEditing = roster.cursor().shape();
      rowsWhileEditing = roster.RosterGrid->Rows();
      if (editor != nullptr) editor->close();
    });
    roster.MenuEntry("CREATEPLAYER")->trigger();
    EXPECT_EQ(p.roster.SelectedPlayer, 2);
    EXPECT_EQ(rowsWhileEditing, rows);
    // The hourglass of the creation is gone once the editor is open.
    EXPECT_EQ(pointerWhileEditing, Qt::ArrowCursor);
    EXPECT_EQ(roster.RosterGrid->Rows(), rows + 1);
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
  EXPECT_TRUE(edited);
}

// After Active/Inactive and after the usage window the count line is the counts (and the payroll)
// alone, without the league kind that the roster's redraw writes under them.
TEST_F(ZqRosterTest, ActiveInactiveAndTheUsageWindowLeaveTheCountLine) {
  openSampleLeague();
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    const TeamSlot slot = p.teamSlots.SlotIndex;
    const auto countLine = [&] {
      std::string line = std::to_string(p.session.lineups.RosterPlayerCount[slot]) + " Players, " +
                         std::to_string(p.session.lineups.ActivePlayerCount[slot]) + " Active";
      if (p.session.lineups.TeamPayroll >= 1) line += "\nSalary: ";
      return line;
    };
    const auto shows = [&](const std::string& line) {
      return roster.ActivePlayersLabel->text().toStdString().substr(0, line.size()) == line &&
             roster.ActivePlayersLabel->text().count('\n') == (p.session.lineups.TeamPayroll >= 1 ? 1 : 0);
    };
    ASSERT_FALSE(shows(countLine()));  // the redraw's label has the kind line
    p.roster.SelectedPlayer = p.roster.RosterOrder[1];
    roster.MenuEntry("ActiveInactiveMenu")->trigger();
    EXPECT_TRUE(shows(countLine())) << roster.ActivePlayersLabel->text().toStdString();
    roster.DisplayRoster();
    QTimer::singleShot(0, [&] {
      if (QWidget* usage = QApplication::activeModalWidget()) usage->close();
    });
    roster.PlayerUsageCommand->click();
    EXPECT_TRUE(shows(countLine())) << roster.ActivePlayersLabel->text().toStdString();
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
}

TEST_F(ZqRosterTest, TheMenuBarIsShownAndAMouseClickOnItsTitleAndEntryRunsTheEntry) {
  openSampleLeague();
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    QMenuBar* bar = roster.MenuBar;
    EXPECT_GE(bar->height(), bar->sizeHint().height());
    EXPECT_GT(bar->height(), 10);
    EXPECT_LE(bar->geometry().bottom(), roster.Form->geometry().top());
    EXPECT_LE(roster.Form->geometry().bottom(), roster.height() - 1);
    const QRect title = bar->actionGeometry(roster.PLAYERMENU->menuAction());
    ASSERT_FALSE(title.isEmpty());
    const QPoint at = bar->mapTo(&roster, title.center());
    EXPECT_EQ(roster.childAt(at), bar);
    Click(bar, title.center());
    ASSERT_TRUE(roster.PLAYERMENU->isVisible());
    QAction* modify = roster.MenuEntry("ModifyPlayerMenu");
    Click(roster.PLAYERMENU, roster.PLAYERMENU->actionGeometry(modify).center());
    EXPECT_FALSE(roster.PLAYERMENU->isVisible());
    ASSERT_FALSE(prompts->shown.empty());
    EXPECT_EQ(prompts->shown.back().text, "You must highlight a player!");
  });
  ASSERT_TRUE(shown);
}

// A click on the team's title opens the team editor on that team: its list, which cannot switch teams
// here, marks that team.
TEST_F(ZqRosterTest, TheTitleOpensTheTeamEditorOnTheRostersTeamWithItsListOnTheFirstEntry) {
  openSampleLeague();
  bool edited = false;
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<ui::ZQMODIFYTEAM*>(QApplication::activeModalWidget());
      edited = editor != nullptr;
      if (editor == nullptr) return;
      EXPECT_EQ(editor->windowTitle().toStdString(), "Modify " + city(3));
      QListWidget* list = editor->TeamList;
      EXPECT_FALSE(list->isEnabled());
      ASSERT_GT(list->count(), 1);
      EXPECT_NE(list->item(0)->text().toStdString(), city(3));
      EXPECT_EQ(editor->CITYText->text().toStdString(), city(3));
      EXPECT_EQ(list->currentRow(), 0);
      ASSERT_EQ(list->selectedItems().size(), 1);
      EXPECT_EQ(list->selectedItems()[0], list->currentItem());
      editor->Command2->click();
    });
    Click(roster.TeamLabel, roster.TeamLabel->rect().center());
  });
  ASSERT_TRUE(shown);
  EXPECT_TRUE(edited);
}

// The editor's coach photo, previewed from its list and assigned, stays shown; the editor is one window
// shown again, on the tab it was left on.
TEST_F(ZqRosterTest, TheModifyTeamButtonOpensTheTeamEditorWhoseAssignKeepsThePreview) {
  openSampleLeague();
  std::filesystem::create_directories(p.folders.PhotoFolder);
  QImage red(20, 30, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(base::JoinPath(p.folders.PhotoFolder, "Preview.bmp"))));
  bool edited = false;
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    auto* button = roster.findChild<QPushButton*>("ModifyTeamCommand");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), "Modify Team");
    EXPECT_TRUE(button->isVisible());
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<ui::ZQMODIFYTEAM*>(QApplication::activeModalWidget());
      edited = editor != nullptr && editor->windowTitle().toStdString() == "Modify " + city(3);
      if (editor == nullptr) return;
      EXPECT_EQ(editor->Image[0]->toolTip(), "Width/Height = 1.0");
      EXPECT_EQ(editor->Image[1]->toolTip(), "Width/Height = .66");
      const QList<QListWidgetItem*> files = editor->FileList[1]->findItems("Preview.bmp", Qt::MatchExactly);
      EXPECT_EQ(files.size(), 1);
      if (files.size() == 1) {
        editor->FileList[1]->setCurrentItem(files[0]);
        editor->AssignButton[1]->click();
        EXPECT_EQ(editor->FileNameLabel[1]->text(), "File: Preview.bmp");
        const QImage coach = editor->Image[1]->pixmap().toImage();
        EXPECT_FALSE(coach.isNull());
        if (!coach.isNull()) {
          EXPECT_EQ(coach.pixelColor(5, 5), QColor(Qt::red));
        }
      }
      editor->SSTab1->setCurrentIndex(6);  // "Arena"
      editor->Command2->click();
    });
    button->click();
    // Shown again, the editor is the same window: it keeps its tab.
    int tab = -1;
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<ui::ZQMODIFYTEAM*>(QApplication::activeModalWidget());
      if (editor == nullptr) return;
      tab = editor->SSTab1->currentIndex();
      editor->Command2->click();
    });
    button->click();
    EXPECT_EQ(tab, 6);
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
  EXPECT_TRUE(edited);
}

TEST_F(ZqRosterTest, AUniformPictureThatCannotBeReadIsHiddenAndTheNextTakesItsPlace) {
  openSampleLeague();
  const std::string folder = p.folders.UniformsFolder;
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "roadkit.jpg") << "not a picture";
  QImage kit(20, 30, QImage::Format_RGB32);
  kit.fill(Qt::red);
  ASSERT_TRUE(kit.save(QString::fromStdString(folder + "homekit.jpg"), "JPG"));
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    GamePlanRecord& plan = p.teamSlots.GamePlans[3];
    plan.UniformPictures[1] = "roadkit.jpg";
    plan.UniformPictures[2] = "homekit.jpg";
    ChooseTab(roster, roster.SSTab1->currentIndex() == 0 ? 1 : 0);
    QLabel* road = roster.UniformImage[1];
    QLabel* homeKit = roster.UniformImage[2];
    EXPECT_TRUE(road->isHidden());
    EXPECT_FALSE(homeKit->isHidden());
    EXPECT_EQ(homeKit->x(), road->x());
  });
  ASSERT_TRUE(shown);
}

TEST_F(ZqRosterTest, AfterADayOfAutoPlayedGamesTheTeamTabListsTheGameAndTheRanks) {
  openSampleLeague();
  std::vector<std::string> windowCalls;
  p.autoplay.Window = std::make_unique<autoplay_league::RecordingWindow>(windowCalls);
  p.settings.QXsetup.WatchComputerGames = 0;
  ZQAUTOPLAY::Form_Activate(p);
  ZQAUTOPLAY::PlayDayCommand_Click(p, static_cast<int>(ZQAUTOPLAY::PlayRange::Day));
  while (ZQAUTOPLAY::Timer1_Timer(p)) {
  }
  ZQLOAD::LoadScores(p);
  ASSERT_GT(p.league.ResultCount, 0);
  // The dashboard's refresh: the team table and the power ranking the Team tab and the header read.
  ZQMAINMENU::RefreshPlayerAggregates(p);
  ZQMAINMENU::RefreshTeamAggregates(p);
  const ScheduleGameRecord game = p.league.Results[1];
  const int team = game.Teams[2];
  const bool shown = openRoster(team, [&](ui::ZQROSTER& roster) {
    const TeamRecord& t = p.league.Teams.at(static_cast<std::size_t>(team));
    ASSERT_EQ(t.Wins + t.Losses, 1);
    const std::string record = roster.WLLabel->text().toStdString();
    EXPECT_EQ(record.substr(0, 3), t.Wins == 1 ? "1-0" : "0-1");
    EXPECT_NE(record.find("  Rank: "), std::string::npos) << record;
    ChooseTab(roster, 11);
    ASSERT_TRUE(roster.RecentGamesGrid->isVisible());
    ASSERT_EQ(roster.RecentGamesGrid->Rows(), 2);
    EXPECT_EQ(roster.RecentGamesGrid->TextMatrix(1, 0), "Oct 30");
    EXPECT_NE(roster.RecentGamesGrid->TextMatrix(1, 1).find(city(game.Teams[1])), std::string::npos)
        << roster.RecentGamesGrid->TextMatrix(1, 1);
    EXPECT_GT(roster.UpcomingGamesGrid->Rows(), 1);
    ASSERT_EQ(roster.RankGrid->Rows(), 17);
    int ranked = 0;
    for (int r = 1; r < 17; ++r) {
      const int rank = std::atoi(roster.RankGrid->TextMatrix(r, 2).c_str());
      if (!roster.RankGrid->TextMatrix(r, 1).empty() && rank >= 1 && rank <= p.league.ActiveTeamCount)
        ++ranked;
    }
    EXPECT_GE(ranked, 10);
    roster.OkCommand->click();
  });
  EXPECT_TRUE(shown);
}

TEST_F(ZqRosterTest, TheGameScreensTeamHeadingOpensThatSidesRosterWhoseExitSavesNothing) {
  openSampleLeague();
  for (Side side : kSides) {
    p.teamSlots.CurrentTeam = SideNumber(side);
    p.teamSlots.SlotIndex = side;
    p.teamSlots.SlotTeam[side] = static_cast<std::int16_t>(side);
    ZQLOADTEAM::LoadTeam(p, side, SideNumber(side));
  }
  p.settings.QXsetup.CourtSize = 0;
  p.settings.QXsetup.NotablesPause = 0;
  p.session.flags.GameType = GameType::League;
  GameState& g = p.session.game;
  g.Controllers = {Controller::Human, Controller::Human};
  ZQGAMETOOLS::SetupGame(p);
  ZQGAMETOOLS::StartGame(p);
  g.Situation = g.OffenseSide == Side::Visitor ? Situation::DeadBallOffense : Situation::DeadBallDefense;
  g.DecidingSide = Side::Visitor;
  g.Period = 1;
  g.GameClock = 5000;
  const std::string playerFile = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
  const std::string teamFile = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, kTeamFileName));
  const std::vector<char> playersBefore = FileBytes(playerFile), teamsBefore = FileBytes(teamFile);

  ui::ZQGAMESCREEN screen(p);
  screen.show();
  QApplication::processEvents();
  screen.RefreshGameScreen();
  QApplication::processEvents();
  const auto labels = screen.StatPanels->SideLabels(Side::Home);
  ASSERT_FALSE(labels.empty());
  bool shown = false;
  QTimer::singleShot(0, OnRoster(
                            [&](ui::ZQROSTER& roster) {
                              EXPECT_EQ(roster.windowTitle().toStdString(), city(2) + " Roster");
                              EXPECT_FALSE(roster.TeamList->isEnabled());
                              EXPECT_FALSE(roster.PLAYERMENU->menuAction()->isEnabled());
                              EXPECT_FALSE(roster.MenuEntry("DailyLineupsMenu")->isEnabled());
                              EXPECT_FALSE(roster.MenuEntry("ActiveInactiveMenu")->isEnabled());
                              // Not one of the entries a game turns off (its menu is, though).
                              EXPECT_TRUE(roster.MenuEntry("CreateFictionalPlayerMenu")->isEnabled());
                              roster.Grids->Command1->click();  // "Clear Depth", in memory only
                              roster.OkCommand->click();
                              EXPECT_FALSE(roster.isVisible());
                            },
                            shown));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(labels[0]->mapToGlobal(QPoint(2, 2))),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(labels[0], &press);
  ASSERT_TRUE(shown);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{2});
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 1);
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{2}], 2);
  EXPECT_TRUE(FileBytes(playerFile) == playersBefore);
  EXPECT_TRUE(FileBytes(teamFile) == teamsBefore);
  screen.close();
}

// The whole-team entries stay offered during a game: each side emptied in mid-game, its players gone
// from the team in memory and in the player file, the game is played on to the final buzzer.
TEST_F(ZqRosterTest, DuringAGameTheTeamMenuEmptiesThePlayingSidesAndTheGamePlaysOnToItsEnd) {
  openSampleLeague();
  for (Side side : kSides) {
    p.teamSlots.SlotTeam[side] = static_cast<std::int16_t>(side);
    ZQLOADTEAM::LoadTeam(p, side, SideNumber(side));
  }
  p.settings.QXsetup.NotablesPause = 0;
  p.session.flags.GameType = GameType::League;
  GameState& g = p.session.game;
  g.Controllers = {Controller::Human, Controller::Human};
  ZQGAMETOOLS::SetupGame(p);
  ZQGAMETOOLS::StartGame(p);
  g.Situation = g.OffenseSide == Side::Visitor ? Situation::DeadBallOffense : Situation::DeadBallDefense;
  g.DecidingSide = Side::Visitor;
  g.Period = 1;
  g.GameClock = 5000;
  struct Case {
    Side side;
    const char* entry;
    int teamOfUnplayed;
  };
  for (const Case& c : {Case{Side::Home, "ReleaseAllPlayersMenu", kFreeAgentTeam},
                        Case{Side::Visitor, "DeleteAllPlayersMenu", 0}}) {
    SCOPED_TRACE(c.entry);
    const int team = SideNumber(c.side);
    const int id = p.teamSlots.Player(c.side, 1).PlayerId;
    // The side's roster, opened over the game.
    p.teamSlots.SlotIndex = c.side;
    p.teamSlots.CurrentTeam = team;
    prompts->yesNo = {true, true};
    bool shown = false;
    QTimer::singleShot(0, OnRoster(
                              [&](ui::ZQROSTER& roster) {
                                QAction* all = roster.MenuEntry(c.entry);
                                EXPECT_TRUE(all->isEnabled());
                                all->trigger();
                                roster.OkCommand->click();
                              },
                              shown));
    ui::ZQROSTER::ShowFor(p, nullptr);
    ASSERT_TRUE(shown);
    for (int place = 1; place <= 30; ++place)
      EXPECT_NE(+p.teamSlots.Player(c.side, place).TeamNumber, team) << place;
    EXPECT_EQ(+PlayerInFile(p, id).TeamNumber, c.teamOfUnplayed);
  }
  // The computer coaches both sides on from there.
  g.Controllers = {Controller::Computer, Controller::Computer};
  g.FastMode = 1;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_TRUE(g.GameOver);
  EXPECT_TRUE(g.PostGameDone);
}

}  // namespace

namespace {

TEST_F(ZqRosterTest, TheHiddenSpreadsheetButtonOpensTheImportOnlyWhereTheMakersFolderExists) {
  openSampleLeague();
  QString opened;
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    ASSERT_NE(roster.ImportSpreadsheetCommand, nullptr);
    EXPECT_EQ(roster.ImportSpreadsheetCommand->text(), "&Import From Spreadsheet");
    EXPECT_LT(roster.ImportSpreadsheetCommand->x(), 0);
    roster.ImportSpreadsheetCommand->click();
    EXPECT_EQ(prompts->shown.back().text, "Invalid Choice!");
    EXPECT_EQ(prompts->shown.back().title, "");  // the program's own title

    p.folders.MakerFolder = home.path();
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == &roster) return;
      opened = modal->windowTitle();
      EXPECT_TRUE(testsupport::Drawn(modal->grab().toImage()));
      modal->close();
    });
    roster.ImportSpreadsheetCommand->click();
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(opened, "Import Ruduvadodu Spreadsheet");
}

}  // namespace

namespace {

// The guest's end of a head-to-head connection: what it sends is kept.
class RosterGuestWire : public ZQINTERNET::ByteChannel {
 public:
  std::size_t Available() const override { return 0; }
  std::string Read(std::size_t) override { return {}; }
  void Write(std::string_view bytes) override { sent.append(bytes); }
  void Close() override {}
  std::string sent;
};

TEST_F(ZqRosterTest, TheGuestsExitDuringAHeadToHeadGameSendsItsSidesRotationAndDepthToTheHost) {
  openSampleLeague();
  for (Side side : kSides) {
    p.teamSlots.SlotIndex = side;
    p.teamSlots.CurrentTeam = SideNumber(side);
    p.teamSlots.SlotTeam[side] = static_cast<std::int16_t>(side);
    ZQLOADTEAM::LoadTeam(p, side, SideNumber(side));
  }
  p.session.flags.GameType = GameType::Exhibition;
  ZQGAMETOOLS::SetupGame(p);
  p.session.flags.GameInProgress = true;
  p.exchange.NetClientSide = true;
  p.session.flow.NetOpponentSide = Side::Home;
  p.session.flow.NetHostTeam = Side::Home;
  RosterGuestWire wire;
  ZQINTERNET::ConnectionEvents events;
  ZQINTERNET::Connection link(p, ZQINTERNET::Role::Client, wire, events);
  link.Attach();
  int rankedBefore = 0;
  for (int player = 1; player <= 30; ++player) {
    for (int k = 1; k <= 5; ++k)
      rankedBefore += p.teamSlots.Player(TeamSlot{2}, player).DepthRank[k] != 0 ? 1 : 0;
  }
  ASSERT_GT(rankedBefore, 0);

  bool shown = false;
  QTimer::singleShot(0, OnRoster(
                            [&](ui::ZQROSTER& roster) {
                              roster.Grids->Command1->click();  // "Clear Depth"
                              roster.OkCommand->click();
                            },
                            shown));
  ui::ZQROSTER::ShowFor(p, nullptr);
  ASSERT_TRUE(shown);
  ASSERT_EQ(wire.sent.size(), 3520u);
  EXPECT_EQ(wire.sent.substr(0, 20), "ROTATION            ");
  const std::string depth = wire.sent.substr(20 + 3000, 150);
  EXPECT_EQ(depth, std::string(150, '\0'));  // the cleared depth chart travels
  const PlayerRecord& first = p.teamSlots.Player(TeamSlot{2}, 1);
  EXPECT_EQ(static_cast<std::uint8_t>(wire.sent[20]), first.Rotation(1, 1));
}

}  // namespace

namespace {

// A double-click on a roster row opens that player's card, whose list of the roster's players selects no
// entry.
TEST_F(ZqRosterTest, ThePlayerCardOpenedFromARowShowsThatPlayerAndItsListSelectsNoEntry) {
  openSampleLeague();
  bool cardShown = false;
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    const int rows = roster.RosterGrid->Rows();
    ASSERT_GT(rows, 4);
    for (int row : {3, 1}) {
      SCOPED_TRACE(row);
      const QPoint cell = roster.RosterGrid->visualItemRect(roster.RosterGrid->item(row, 2)).center();
      Click(roster.RosterGrid->viewport(), cell);
      const int place = p.roster.SelectedPlayer;
      ASSERT_GT(place, 0);
      const PlayerRecord& player = p.teamSlots.Player(TeamSlot{1}, place);
      const std::string name = player.FirstName.rtrimmed() + " " + player.LastName.rtrimmed();
      QTimer::singleShot(0, [&] {
        auto* card = qobject_cast<ui::ZQPLAYERCARD*>(QApplication::activeModalWidget());
        ASSERT_NE(card, nullptr);
        cardShown = true;
        QApplication::processEvents();
        ASSERT_EQ(card->PlayerList->count(), rows);
        EXPECT_EQ(card->windowTitle().toStdString(), name);
        EXPECT_TRUE(card->PlayerList->selectedItems().isEmpty());
        card->Command1->click();
      });
      emit roster.RosterGrid->cellDoubleClicked(row, 2);
      ASSERT_TRUE(cardShown);
      cardShown = false;
    }
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
}

}  // namespace

namespace {

// The record line above the roster shows the whole of its text, the rank included, however long the
// streak makes it.
TEST_F(ZqRosterTest, TheRecordLineShowsTheStreakAndTheRankWhole) {
  openSampleLeague();
  TeamRecord& t = p.league.Teams.at(3);
  t.Wins = 12;
  t.Losses = 3;
  p.reports.PowerRanks.PowerRankCount = 11;
  p.reports.PowerRanks.PowerRankTeam[11] = 3;
  for (int streak : {5, -4, 0}) {
    SCOPED_TRACE(streak);
    t.Streak = static_cast<std::int16_t>(streak);
    ZQLOAD::SaveAllTeams(p);
    const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
      const QString text = roster.WLLabel->text();
      EXPECT_TRUE(text.endsWith("  Rank: 11")) << text.toStdString();
      EXPECT_LE(roster.WLLabel->fontMetrics().horizontalAdvance(text), roster.WLLabel->contentsRect().width())
          << text.toStdString();
      roster.OkCommand->click();
    });
    ASSERT_TRUE(shown);
  }
}

}  // namespace

namespace {

// The title cells of the roster's grids take the team's colours: the title row of each, and the
// position column of the rotation grid, the depth chart and the situational lineups.
TEST_F(ZqRosterTest, TheTitleRowsAndTitleColumnsOfTheGridsTakeTheTeamsColours) {
  openSampleLeague();
  TeamRecord& t = p.league.Teams.at(3);
  t.HomeForeColor = 0x0000FF;  // red text
  t.HomeBackColor = 0xFF0000;  // on blue
  ZQLOAD::SaveAllTeams(p);
  const QColor fore(255, 0, 0), back(0, 0, 255);
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    for (platform::FlexGrid* g :
         {roster.RosterGridHeader, roster.Grids->ROTgrid, roster.Grids->SubGrid, roster.Grids->SpecialGrid}) {
      SCOPED_TRACE(g->objectName().toStdString());
      const bool titleColumn = g != roster.RosterGridHeader;  // the title grid has one row only
      ASSERT_GE(g->Rows(), titleColumn ? 2 : 1);
      ASSERT_GE(g->Cols(), 2);
      for (const auto& [row, col] : {std::pair{0, 1}, std::pair{1, 0}}) {
        if (row == 1 && !titleColumn) continue;
        const QTableWidgetItem* cell = g->item(row, col);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->background().color(), back) << row << "," << col;
        EXPECT_EQ(cell->foreground().color(), fore) << row << "," << col;
      }
    }
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
}

}  // namespace

namespace {

// The photo strip stands under the player grid, its left edge at the grid's.
TEST_F(ZqRosterTest, ThePhotoStripLinesUpWithThePlayerGrid) {
  openSampleLeague();
  p.settings.QXsetup.RosterPhotos = 1;
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    ASSERT_TRUE(roster.PlayerPhotoBox->isVisible());
    EXPECT_EQ(roster.PlayerPhotoBox->x(), roster.RosterGrid->x());
    EXPECT_EQ(roster.RosterGrid->x(), roster.RosterGridHeader->x());
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
}

}  // namespace

namespace {

// "Display All Players" stored as neither 0 nor 1 shows checked, and the box's own handler then stores
// it as 1 in the settings file.
TEST_F(ZqRosterTest, ADisplayAllPlayersValueOtherThanZeroOrOneShowsCheckedAndIsStoredAsOne) {
  openSampleLeague();
  p.settings.QXsetup.RosterDisplayOption = 2;
  ZQLOAD::SaveSetup(p);
  const bool shown = openRoster(3, [&](ui::ZQROSTER& roster) {
    EXPECT_TRUE(roster.DisplayCheck->isChecked());
    roster.OkCommand->click();
  });
  ASSERT_TRUE(shown);
  const std::vector<char> bytes =
      FileBytes(base::ExistingPath(base::JoinPath(p.folders.ProgramFolder, "ZqSetup2020.dat")));
  ASSERT_GT(bytes.size(), 69u);
  EXPECT_EQ(bytes[69], 1);  // the "Display All Players" byte
}

}  // namespace
