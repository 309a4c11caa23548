#include "reports/ui/game_log_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "dashboard/click_actions.h"
#include "dashboard/season_aggregates.h"
#include "league/autoplay/autoplay_activation.h"
#include "league/autoplay/autoplay_league.h"
#include "league/autoplay/autoplay_run.h"
#include "league/ui/zqroster.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "reports/gamelogs/game_logs.h"
#include "reports/graphicalbox/box_page.h"
#include "reports/ui/box_page_view.h"
#include "reports/ui/database_windows.h"
#include "reports/ui/viewer_report_windows.h"
#include "reports/ui/zqstatreport.h"
#include "shell/startup.h"
#include "storage/film_file.h"
#include "storage/records/setup_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/record_bytes.h"
#include "support/recording_report_windows.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

// What the report viewer showed when the router opened it.
struct Shown {
  std::string key;
  bool graphical = false;
  std::string tab;
  std::vector<std::string> cells;
  bool has(const std::string& caption) const {
    for (const std::string& c : cells)
      if (c == caption || c.starts_with(caption)) return true;
    return false;
  }
};

// The shipped league with its first day's games auto-played (films saved), shared by the tests.
class GameLogWindowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    home = new testsupport::TempFolder;
    p = new Program;
    p->prompts = std::make_unique<base::ScriptedPrompts>();
    ZQMAINMENU::StartUp(*p, {home->path(), testsupport::DataDir(), 11, ""});
    ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
    windowCalls = new std::vector<std::string>;
    p->autoplay.Window = std::make_unique<autoplay_league::RecordingWindow>(*windowCalls);
    p->settings.QXsetup.WatchComputerGames = 0;
    p->league.LeagueRules.FilmsComputerGames = 1;
    ZQAUTOPLAY::Form_Activate(*p);
    ZQAUTOPLAY::PlayDayCommand_Click(*p, static_cast<int>(ZQAUTOPLAY::PlayRange::Day));
    while (ZQAUTOPLAY::Timer1_Timer(*p)) {
    }
  }
  static void TearDownTestSuite() {
    delete p;
    delete windowCalls;
    delete home;
  }

  void SetUp() override {
    p->prompts = std::make_unique<base::ScriptedPrompts>();
    p->settings.QXsetup.BoxScoringPlays = 1;
    p->settings.QXsetup.ReportOutput = 0;
    p->settings.QXsetup.BoxReportOutput = 0;
    auto windows = std::make_unique<ui::ViewerReportWindows>(nullptr);
    viewer = windows.get();
    viewer->SetModalRunner([this](ui::ZQSTATREPORT& report) {
      report.show();
      QApplication::processEvents();
      Shown s;
      s.key = std::string(reports::ReportKey(p->reports.ReportType));
      s.graphical = report.BoxView->isVisible();
      s.tab = p->reports.BoxTabCaption;
      const graphicalbox::BoxPage& page = report.BoxView->Page();
      for (int i = 1; i <= page.TempLong; ++i)
        s.cells.push_back(page.BoxLabel[static_cast<std::size_t>(i)].caption);
      shown.push_back(s);
      report.ExitForm();
    });
    p->reportWindows = std::move(windows);
  }

  static void DoubleClickRow(platform::FlexGrid& grid, int row) {
    grid.scrollToItem(grid.item(row, 0));
    QApplication::processEvents();
    const QPoint at = grid.visualItemRect(grid.item(row, 0)).center();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                      QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, QPointF(at), grid.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(grid.viewport(), &e);
    }
    QApplication::processEvents();
  }
  // The report that `viewPrint` writes: two lines, both blank (the viewer's record of it is dropped).
  void ExpectTwoBlankLines(QPushButton& viewPrint) {
    viewPrint.click();
    const std::vector<std::string> lines = testsupport::ReportFileLines(*p);
    EXPECT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_not_of(' '), std::string::npos);
    shown.clear();
  }
  static void PressCaption(platform::FlexGrid& grid, int column) {
    const QPoint at = grid.visualItemRect(grid.item(0, column)).center();
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), grid.viewport()->mapToGlobal(QPointF(at)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &e);
    QApplication::processEvents();
  }

  static testsupport::TempFolder* home;
  static Program* p;
  static std::vector<std::string>* windowCalls;
  ui::ViewerReportWindows* viewer = nullptr;
  std::vector<Shown> shown;
};

testsupport::TempFolder* GameLogWindowsTest::home = nullptr;
Program* GameLogWindowsTest::p = nullptr;
std::vector<std::string>* GameLogWindowsTest::windowCalls = nullptr;

TEST_F(GameLogWindowsTest, BoxSearchPlayersListsLinesLimitsThemAndOpensTheGraphicalBox) {
  ZQMAINMENU::LoadPlayerTable(*p);
  ui::ZQPLAYERGAMELOGS w(*p);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Box Search: Players");
  EXPECT_EQ(w.TeamList->itemText(0), "All Teams");
  EXPECT_GT(w.TeamList->count(), 10);
  // Before any search the grid has no captions: the report is a caption line without captions and a
  // line of blanks.
  EXPECT_EQ(w.Grid->TextMatrix(0, 17), "");
  ExpectTwoBlankLines(*w.Command4);
  w.Command2->click();
  const std::size_t all = w.Rows().size();
  ASSERT_GT(all, 100u);
  // The caption row, a hidden empty row 1, the lines from row 2 on.
  EXPECT_EQ(w.Grid->Rows(), static_cast<int>(all) + 2);
  EXPECT_TRUE(w.Grid->isRowHidden(1));
  EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
  EXPECT_EQ(w.Grid->TextMatrix(0, 17), "  Pts");

  w.findChild<QLineEdit*>("PTSText")->setText("30");
  w.Command2->click();
  EXPECT_LT(w.Rows().size(), all);
  for (const gamelogs::LogRow& row : w.Rows()) EXPECT_GE(std::stoi(row.cells[17]), 30);
  w.Command3->click();
  w.Command2->click();
  EXPECT_EQ(w.Rows().size(), all);

  PressCaption(*w.Grid, 17);
  ASSERT_GE(w.Grid->Rows(), 4);
  EXPECT_GE(std::stoi(w.Grid->TextMatrix(2, 17)), std::stoi(w.Grid->TextMatrix(3, 17))) << "descending";
  EXPECT_TRUE(w.Grid->isRowHidden(1));
  EXPECT_EQ(w.Grid->TextMatrix(1, 17), "") << "the hidden row stays empty through a sort";

  p->settings.QXsetup.BoxViewMarker = 222;
  p->settings.QXsetup.BoxViewTab = 1;
  // Back from the box view the window is activated again: "All Teams" chosen, the grid kept.
  w.TeamList->setCurrentIndex(2);
  ASSERT_GT(w.PlayerList->count(), 1);
  DoubleClickRow(*w.Grid, 2);
  EXPECT_EQ(w.TeamList->currentIndex(), 0);
  EXPECT_EQ(w.PlayerList->count(), 0);
  EXPECT_EQ(p->teamSlots.CurrentTeam, 0);
  EXPECT_EQ(w.Rows().size(), all);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].key, "BOX");
  EXPECT_TRUE(shown[0].graphical);
  EXPECT_EQ(shown[0].tab, "Complete");
  EXPECT_TRUE(shown[0].has("     TOTAL "));
  EXPECT_TRUE(shown[0].has(" Shooting"));
  // The game notes (a box of thirteen players a side holds no MVP row in its 65 stored lines).
  EXPECT_TRUE(shown[0].has(" Lead Changes"));
  EXPECT_TRUE(shown[0].has("Qtr")) << "the scoring plays";

  // The film of the game shown, as the game's booking names it, in the league folder.
  PostgameState& pg = p->session.postgame;
  pg.FilmPlays.assign(2, FilmPlayRecord{});
  pg.FilmPlays[1].PlayPeriod = 1;
  pg.FilmPlays[1].PlayClock = 6654;
  pg.FilmPlays[1].LineCount = 1;
  pg.FilmPlays[1].Lines[1] = "The opening tip goes up.";
  pg.FilmPlayCount = 1;
  ZQshowPBP::WriteFilm(*p, ZQSTATREPORT::ShownGameFilmName(*p));
  p->settings.QXsetup.BoxViewTab = 8;
  DoubleClickRow(*w.Grid, 2);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].tab, "Game Film");
  ASSERT_EQ(shown[1].cells.size(), 3u) << "the play of the game's film";
  EXPECT_EQ(shown[1].cells[0], "1  11:05");
  EXPECT_EQ(shown[1].cells[2], " The opening tip goes up.");

  w.TeamList->setCurrentIndex(2);
  w.Command4->click();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].key, "GAMELOGS");
  EXPECT_FALSE(shown[2].graphical);
  EXPECT_EQ(w.TeamList->currentIndex(), 0) << "activated again back from the report";
}

TEST_F(GameLogWindowsTest, BoxSearchTeamsListsEachClubsLinePrintsAndOpensItsGame) {
  ZQLOAD::LoadAllTeams(*p);
  ui::ZqTeamGameLogs w(*p);
  w.show();
  QApplication::processEvents();
  // Before any search the grid has no captions and the report only blank lines.
  EXPECT_EQ(w.Grid->TextMatrix(0, 18), "");
  ExpectTwoBlankLines(*w.Command4);
  w.Command2->click();
  ASSERT_GE(w.Rows().size(), 20u);
  EXPECT_EQ(w.Rows().size() % 2, 0u) << "a line per club and game";
  EXPECT_EQ(w.Grid->Rows(), static_cast<int>(w.Rows().size()) + 2);
  EXPECT_TRUE(w.Grid->isRowHidden(1));
  EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
  w.findChild<QLineEdit*>("PTSText_1")->setText("400");
  w.Command2->click();
  EXPECT_TRUE(w.Rows().empty());
  w.Command3->click();
  w.Command2->click();
  // Back from the report viewer and from the box view the window is activated again: "All Teams".
  w.TeamList->setCurrentIndex(2);
  w.Command4->click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].key, "GAMELOGS");
  EXPECT_EQ(w.TeamList->currentIndex(), 0);
  EXPECT_EQ(p->teamSlots.CurrentTeam, 0);
  const std::vector<std::string> lines = testsupport::ReportFileLines(*p);
  EXPECT_EQ(lines.size(), w.Rows().size() + 2);
  w.TeamList->setCurrentIndex(2);
  DoubleClickRow(*w.Grid, 2);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[1].graphical);
  EXPECT_EQ(w.TeamList->currentIndex(), 0);
}

// Both box searches leave the team chosen in their list current, and none while "All Teams" is chosen.
TEST_F(GameLogWindowsTest, TheBoxSearchesLeaveTheTeamChosenInTheirListCurrent) {
  ZQLOAD::LoadAllTeams(*p);
  ui::ZQPLAYERGAMELOGS players(*p);
  ui::ZqTeamGameLogs teams(*p);
  const struct {
    const char* name;
    QWidget* window;
    QComboBox* list;
  } searches[] = {{"players", &players, players.TeamList}, {"teams", &teams, teams.TeamList}};
  for (const auto& s : searches) {
    SCOPED_TRACE(s.name);
    p->teamSlots.CurrentTeam = 5;
    s.window->show();
    QApplication::processEvents();
    EXPECT_EQ(p->teamSlots.CurrentTeam, 0);
    ASSERT_GT(s.list->count(), 2);
    p->teamSlots.SlotIndex = TeamSlot{3};
    s.list->setCurrentIndex(2);
    const int team = p->teamSlots.CurrentTeam;
    ASSERT_GT(team, 0);
    EXPECT_EQ(p->teamSlots.SlotIndex, TeamSlot{1});
    EXPECT_NE(s.list->itemText(2).toStdString().find(
                  p->league.Teams[static_cast<std::size_t>(team)].City.trimmed()),
              std::string::npos);
    s.list->setCurrentIndex(0);
    EXPECT_EQ(p->teamSlots.CurrentTeam, 0);
    s.window->hide();
  }
}

// Both box searches put their grid's caption row on the colour of the main window's season-mode label.
TEST_F(GameLogWindowsTest, TheBoxSearchesCaptionRowTakesTheMainWindowsSeasonModeColour) {
  ZQLOAD::LoadAllTeams(*p);
  QWidget main;
  main.setObjectName("ZQMAINMENU");
  auto* label = new QLabel(&main);
  label->setObjectName("SeasonModeLabel");
  label->setStyleSheet("color: black; background-color: #ff0000;");  // as a playoff league shows it
  ui::ZQPLAYERGAMELOGS players(*p);
  ui::ZqTeamGameLogs teams(*p);
  const struct {
    const char* name;
    QWidget* window;
    platform::FlexGrid* grid;
    QPushButton* refresh;
  } searches[] = {{"players", &players, players.Grid, players.Command2},
                  {"teams", &teams, teams.Grid, teams.Command2}};
  for (const auto& s : searches) {
    SCOPED_TRACE(s.name);
    s.window->show();
    QApplication::processEvents();
    s.refresh->click();
    ASSERT_GT(s.grid->Rows(), 2);
    for (int c = 0; c < s.grid->Cols(); ++c)
      EXPECT_EQ(s.grid->item(0, c)->background().color(), QColor(Qt::red));
    EXPECT_NE(s.grid->item(2, 0)->background().color(), QColor(Qt::red))
        << "a listed line keeps its own colour";
    s.window->hide();
  }
}

TEST_F(GameLogWindowsTest, TeamVsTeamListsTheGamesAmongTheChosenTeamsPrintsAndOpensThem) {
  ui::ZqTeamVsTeam w(*p);
  w.show();
  QApplication::processEvents();
  w.RefreshCommand->click();
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p->prompts);
  ASSERT_FALSE(prompts.Messages().empty());
  EXPECT_EQ(prompts.Messages().back(), "You must select 2 or more teams!");
  w.SelectAllCommand->click();
  w.RefreshCommand->click();
  ASSERT_GE(w.Grid->Rows(), 11);
  EXPECT_GE(w.SumGrid->Rows(), 21);
  EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
  const std::string series = w.Grid->TextMatrix(1, 7);
  EXPECT_TRUE(series.ends_with(" 1") || series.find(" 1 ") != std::string::npos) << series;
  // Back from the report viewer and from the box view the window is activated again: its lists are
  // rebuilt without a selection (no roster window, no game), its grids keep their rows.
  const int rows = w.Grid->Rows();
  w.ViewPrintCommand->click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].key, "TEAM-VERSUS-GAME-LOGS");
  EXPECT_TRUE(w.TeamList->selectedItems().isEmpty());
  EXPECT_EQ(w.Grid->Rows(), rows);
  w.SelectAllCommand->click();
  DoubleClickRow(*w.Grid, 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[1].graphical);
  EXPECT_TRUE(w.TeamList->selectedItems().isEmpty());

  // The grids and the controls at the right in 9.75 points, the latter bold; the must-include list on
  // its light yellow.
  const struct {
    QWidget* control;
    bool bold;
  } fonts[] = {{w.Grid, false},           {w.SumGrid, false},       {w.findChild<QLabel*>("Label1"), true},
               {w.MustIncludeList, true}, {w.RefreshCommand, true}, {w.ViewPrintCommand, true},
               {w.CloseCommand, true}};
  for (const auto& f : fonts) {
    ASSERT_NE(f.control, nullptr);
    EXPECT_EQ(f.control->font().pointSizeF(), 9.75) << f.control->objectName().toStdString();
    EXPECT_EQ(f.control->font().bold(), f.bold) << f.control->objectName().toStdString();
  }
  const QImage list = w.MustIncludeList->grab().toImage();
  int yellow = 0;
  for (int y = 0; y < list.height(); ++y)
    for (int x = 0; x < list.width(); ++x) yellow += list.pixelColor(x, y) == QColor(255, 255, 192);
  EXPECT_GT(yellow, list.width() * list.height() / 3);
}

// Opened while the roster window shows a team, the window selects that team and makes it the one the
// games must include; "Clear" selects it again and keeps the must-include choice. Without the roster
// nothing is selected.
TEST_F(GameLogWindowsTest, TeamVsTeamPreselectsTheTeamOfTheRosterWindow) {
  const auto selectedNames = [](const ui::ZqTeamVsTeam& w) {
    std::vector<std::string> names;
    for (const QListWidgetItem* item : w.TeamList->selectedItems())
      names.push_back(item->text().toStdString());
    return names;
  };
  const int team = gamelogs::TeamsByName(*p).at(2);
  const std::string name = p->league.Teams.at(static_cast<std::size_t>(team)).City.trimmed();
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* roster = qobject_cast<ui::ZQROSTER*>(QApplication::activeModalWidget());
    if (roster == nullptr) return;
    ui::ZqTeamVsTeam w(*p);
    w.show();
    QApplication::processEvents();
    shown = true;
    EXPECT_EQ(selectedNames(w), std::vector<std::string>{name});
    EXPECT_EQ(w.MustIncludeList->currentText().toStdString(), name);
    w.MustIncludeList->setCurrentIndex(0);
    w.SelectAllCommand->click();
    w.ClearCommand->click();
    EXPECT_EQ(selectedNames(w), std::vector<std::string>{name});
    EXPECT_EQ(w.MustIncludeList->currentIndex(), 0);
    w.close();
    roster->close();
  });
  ZQMAINMENU::DashboardWindows windows;
  windows.ShowRoster = [](Program& q) { ui::ZQROSTER::ShowFor(q, nullptr); };
  ZQMAINMENU::OpenTeamRoster(*p, team, windows);
  ASSERT_TRUE(shown);

  ui::ZqTeamVsTeam w(*p);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(selectedNames(w).empty());
  EXPECT_EQ(w.MustIncludeList->currentIndex(), 0);
  w.SelectAllCommand->click();
  w.ClearCommand->click();
  EXPECT_TRUE(selectedNames(w).empty());
}

}  // namespace

namespace {

TEST_F(GameLogWindowsTest, TheDatabaseShowsTheExpandedReportFiltersSortsAndPrints) {
  ZQMAINMENU::LoadPlayerTable(*p);
  // A namesake of the first player: a double click on either opens the first of that name.
  PlayerRecord& namesake = p->league.AllPlayers[2];
  namesake.FirstName = p->league.AllPlayers[1].FirstName.str();
  namesake.LastName = p->league.AllPlayers[1].LastName.str();
  p->settings.QXsetup.PlayerViewLayout = 1;
  ZQLOAD::SaveSetup(*p);
  const std::string league = p->folders.LeagueFolder;
  ui::ZQVIEWDATAPLAYER w(*p);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(p->folders.LeagueFolder, league);
  EXPECT_EQ(w.ReportList->currentText().trimmed(), "Expanded");
  EXPECT_EQ(w.DATAgrid->TextMatrix(0, 1), "Expanded");
  const std::size_t all = w.Shown().rows.size();
  ASSERT_GT(all, 100u);
  EXPECT_EQ(w.DATAgrid->Rows(), static_cast<int>(all) + 1);
  EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
  EXPECT_FALSE(w.CsvCommand->isEnabled()) << "no CSV window yet";

  const std::string name = w.Shown().rows[0][1];
  const std::string last = name.substr(0, name.find(','));
  w.LastNameText->setText(QString::fromStdString(last.substr(0, 2)).toLower());
  w.RefreshCommand->click();
  ASSERT_FALSE(w.Shown().rows.empty());
  EXPECT_LT(w.Shown().rows.size(), all);
  for (const auto& row : w.Shown().rows) EXPECT_EQ(row[1].substr(0, 2), last.substr(0, 2)) << row[1];
  w.LastNameText->clear();
  w.RefreshCommand->click();

  PressCaption(*w.DATAgrid, 3);
  const std::string top = w.DATAgrid->TextMatrix(1, 3), next = w.DATAgrid->TextMatrix(2, 3);
  EXPECT_GE(std::stod(top), std::stod(next)) << "the first click sorts descending";
  EXPECT_EQ(w.DATAgrid->TextMatrix(1, 0), "1");

  w.PrintCommand->click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].key, "DATABASE");
  const std::vector<std::string> lines = testsupport::ReportFileLines(*p);
  EXPECT_EQ(lines.size(), all + 1);
  EXPECT_EQ(lines[0].substr(5, 8), "Expanded");

  // The card shows the entry as the table in memory holds it, the roster's one row.
  p->league.AllPlayers[1].College = "Memory U";
  int card = 0;
  std::string college;
  w.SetPlayerCard([&](Program& q, QWidget*) {
    card = q.teamSlots.Player(ZQMAINMENU::kDashboardTeamSlot, 1).PlayerId;
    college = q.teamSlots.Player(ZQMAINMENU::kDashboardTeamSlot, 1).College.trimmed();
    EXPECT_EQ(q.roster.RosterRowCount, 1);
    EXPECT_EQ(q.roster.RosterOrder[1], 1);
    EXPECT_EQ(q.roster.SelectedPlayer, 1);
  });
  int row = 0;
  for (int r = 0; r < static_cast<int>(w.Shown().rows.size()); ++r)
    if (ZQVIEWDATAPLAYER::RowEntry(w.Shown(), r) == 2) row = r + 1;
  ASSERT_GT(row, 0);
  emit w.DATAgrid->cellDoubleClicked(row, 1);
  EXPECT_EQ(card, static_cast<int>(p->league.AllPlayers[1].PlayerId));
  EXPECT_NE(card, static_cast<int>(p->league.AllPlayers[2].PlayerId));
  EXPECT_EQ(college, "Memory U");
}

TEST_F(GameLogWindowsTest, TheDatabaseShownAgainAfterAPrintedReportReloadsItsReport) {
  ZQMAINMENU::LoadPlayerTable(*p);
  p->settings.QXsetup.PlayerViewLayout = 1;
  ZQLOAD::SaveSetup(*p);
  ui::ZQVIEWDATAPLAYER w(*p);
  w.show();
  QApplication::processEvents();
  w.PrintCommand->click();
  ASSERT_EQ(shown.size(), 1u);
  w.ExitCommand->click();
  // The report last chosen changes while the viewer is hidden; its next showing takes it up.
  p->settings.QXsetup.PlayerViewLayout = 2;
  ZQLOAD::SaveSetup(*p);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.ReportList->currentIndex(), 1);
  EXPECT_EQ(w.DATAgrid->TextMatrix(0, 1), "Basic");
  p->settings.QXsetup.PlayerViewLayout = 1;
  ZQLOAD::SaveSetup(*p);
}

// Cancel, View/Print and Layout write the settings record as it stands: the last league folder stored
// in it stays, whatever league is open.
TEST_F(GameLogWindowsTest, TheDatabasesCommandsWriteTheSettingsKeepingTheStoredLeagueFolder) {
  ZQMAINMENU::LoadPlayerTable(*p);
  const std::string league = p->folders.LeagueFolder;
  const std::string setup = base::JoinPath(p->folders.ProgramFolder, kSetupFileName);
  p->settings.QXsetup.PlayerViewLayout = 1;
  ZQLOAD::SaveSetup(*p);
  const record_bytes::Bytes before = record_bytes::ReadFileBytes(setup);
  ASSERT_GE(before.size(), 13720u);
  const std::string stored(before.begin() + 13520, before.begin() + 13720);
  testsupport::TempFolder other;
  ui::ZQVIEWDATAPLAYER w(*p);
  w.SetLayoutEditor([](Program&, QWidget*) {});
  w.show();
  QApplication::processEvents();
  for (QPushButton* command : {w.PrintCommand, w.PreferencesCommand, w.ExitCommand}) {
    p->folders.LeagueFolder = other.path() + "/";
    command->click();
    p->folders.LeagueFolder = league;
    const record_bytes::Bytes after = record_bytes::ReadFileBytes(setup);
    ASSERT_GE(after.size(), 13720u);
    EXPECT_EQ(std::string(after.begin() + 13520, after.begin() + 13720), stored)
        << command->objectName().toStdString();
  }
}

// With the data grid's current row at 0 (after a refresh) the salary heading sorts on the hidden
// amount; once the user has pressed a data row below row 1 it sorts on the grouped text itself.
TEST_F(GameLogWindowsTest, TheSalaryHeadingSortsOnTheHiddenAmountOnlyFromTheTopRows) {
  ZQMAINMENU::LoadPlayerTable(*p);
  p->settings.QXsetup.PlayerViewLayout = 1;
  ZQLOAD::SaveSetup(*p);
  ui::ZQVIEWDATAPLAYER w(*p);
  w.show();
  QApplication::processEvents();
  w.SalaryCheck->setChecked(true);
  const int salary = w.DATAgrid->Cols() - 2;
  const int rows = w.DATAgrid->Rows();
  ASSERT_GT(rows, 10);
  PressCaption(*w.DATAgrid, salary);
  for (int r = 2; r < rows; ++r)
    ASSERT_GE(std::stoi(w.DATAgrid->TextMatrix(r - 1, salary + 1)),
              std::stoi(w.DATAgrid->TextMatrix(r, salary + 1)))
        << "first click: descending by the amount";
  const QPoint at = w.DATAgrid->visualItemRect(w.DATAgrid->item(3, 1)).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w.DATAgrid->viewport()->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.DATAgrid->viewport(), &press);
  QApplication::processEvents();
  PressCaption(*w.DATAgrid, salary);
  bool amountsOutOfOrder = false;
  for (int r = 2; r < rows; ++r) {
    EXPECT_LE(w.DATAgrid->TextMatrix(r - 1, salary), w.DATAgrid->TextMatrix(r, salary))
        << "ascending as text";
    amountsOutOfOrder = amountsOutOfOrder || std::stoi(w.DATAgrid->TextMatrix(r - 1, salary + 1)) >
                                                 std::stoi(w.DATAgrid->TextMatrix(r, salary + 1));
  }
  EXPECT_TRUE(amountsOutOfOrder) << "the text order is not the amounts' order";
}

// The report list and the team list restored at each showing refresh the grid once each, so real
// statistics with report 5 tell the user twice.
TEST_F(GameLogWindowsTest, TheDatabaseRefreshesOncePerRestoredList) {
  ZQMAINMENU::LoadPlayerTable(*p);
  p->settings.QXsetup.PlayerViewLayout = 5;
  ZQLOAD::SaveSetup(*p);
  {
    ui::ZQVIEWDATAPLAYER w(*p);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.Zlist->currentIndex(), 0);
  }
  const auto& prompts = static_cast<const base::ScriptedPrompts&>(*p->prompts);
  EXPECT_EQ(prompts.Messages(),
            std::vector<std::string>(2, "This report is not available for real statistics"));
  p->settings.QXsetup.PlayerViewLayout = 1;
  ZQLOAD::SaveSetup(*p);
}

TEST_F(GameLogWindowsTest, TheDatabaseShowsTheLeagueLogoAndTheMainWindowsLabelColour) {
  ZQMAINMENU::LoadPlayerTable(*p);
  QWidget main;
  main.setObjectName("ZQMAINMENU");
  auto* label = new QLabel(&main);
  label->setObjectName("CurrentLabel");
  QPalette colours = label->palette();
  colours.setColor(label->backgroundRole(), QColor(10, 200, 30));
  label->setPalette(colours);
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(QString::fromStdString(p->folders.LogoFolder + "DbLogo.bmp"), "BMP"));
  const std::string kept = p->league.LeagueRules.LeagueLogo.str();
  p->league.LeagueRules.LeagueLogo.set("DbLogo.bmp");
  {
    ui::ZQVIEWDATAPLAYER w(*p);
    w.show();
    QApplication::processEvents();
    EXPECT_FALSE(w.LeagueLogoImage->isHidden());
    EXPECT_FALSE(w.LeagueLogoImage->pixmap().isNull());
    EXPECT_EQ(w.LeagueLogoImage->width(), w.LeagueLogoImage->height());
    // The grid's headings and the season label take the background of the main window's label.
    EXPECT_EQ(w.DATAgrid->item(0, 1)->background().color(), QColor(10, 200, 30));
    EXPECT_EQ(w.SeasonModeLabel->text(), "Regular Season");
    EXPECT_EQ(w.SeasonModeLabel->grab().toImage().pixelColor(1, 1), QColor(10, 200, 30));
  }
  p->league.LeagueRules.LeagueLogo.set("Missing.bmp");
  {
    ui::ZQVIEWDATAPLAYER w(*p);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.LeagueLogoImage->isHidden());
  }
  p->league.LeagueRules.LeagueLogo.set(kept);
}

TEST_F(GameLogWindowsTest, ThePlayerSearchAndTheLayoutEditorScaleTheirControlsWithTheWindow) {
  ui::ZQPLAYERSEARCH search(*p);
  ui::ZQVIEWDATAPREFERENCES editor(*p);
  const std::vector<std::pair<QWidget*, QWidget*>> windows = {{&search, search.Command2},
                                                              {&editor, editor.Command1}};
  for (const auto& [window, button] : windows) {
    window->show();
    QApplication::processEvents();
    const QRect before = button->geometry();
    window->resize(window->width() * 2, window->height() * 2);
    QApplication::processEvents();
    EXPECT_EQ(button->geometry(), QRect(2 * before.topLeft(), 2 * before.size()))
        << window->objectName().toStdString();
    window->hide();
  }
}

TEST_F(GameLogWindowsTest, TheLayoutEditorWritesTheSettingsKeepingTheStoredLeagueFolder) {
  const std::string league = p->folders.LeagueFolder;
  const int report = p->settings.QXsetup.PlayerViewLayout;
  const std::string name = p->settings.QXsetup.PlayerViewLayoutNames[report].str();
  ZQLOAD::SaveSetup(*p);
  const std::string path = base::JoinPath(p->folders.ProgramFolder, kSetupFileName);
  const auto storedFolder = [&] {
    const record_bytes::Bytes bytes = record_bytes::ReadFileBytes(path);
    return std::string(bytes.begin() + 13520, bytes.begin() + 13720);
  };
  const std::string before = storedFolder();
  p->folders.LeagueFolder = "/leagues/elsewhere";
  {
    ui::ZQVIEWDATAPREFERENCES editor(*p);
    editor.show();
    QApplication::processEvents();
    EXPECT_EQ(storedFolder(), before) << "activation";
    editor.ReportText->setText("Kept Folder");
    editor.Command1->click();
    EXPECT_EQ(storedFolder(), before) << "Ok";
    const record_bytes::Bytes bytes = record_bytes::ReadFileBytes(path);
    EXPECT_EQ(std::string(bytes.begin() + 106 + 20 * report, bytes.begin() + 126 + 20 * report),
              "Kept Folder         ");
  }
  p->folders.LeagueFolder = league;
  p->settings.QXsetup.PlayerViewLayoutNames[report].set(name);
  ZQLOAD::SaveSetup(*p);
}

TEST_F(GameLogWindowsTest, TheCloseBoxUnloadsTheLayoutEditorAndThePlayerSearch) {
  // The editor forgets its chosen slot: a category chosen after the next opening changes nothing.
  const int report = p->settings.QXsetup.PlayerViewLayout;
  p->settings.QXsetup.PlayerViewLayout = 12;
  {
    ui::ZQVIEWDATAPREFERENCES editor(*p);
    editor.show();
    QApplication::processEvents();
    const std::int16_t kept = p->settings.QXsetup.PlayerViewLayoutColumns(12, 2);
    const QPoint at = editor.ColumnList->visualItemRect(editor.ColumnList->item(1, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at),
                      editor.ColumnList->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(editor.ColumnList->viewport(), &press);
    editor.close();
    editor.show();
    QApplication::processEvents();
    QComboBox* all = editor.CategoryLists[0];
    const int points = all->findText("Points");
    all->setCurrentIndex(points);
    emit all->activated(points);
    EXPECT_EQ(p->settings.QXsetup.PlayerViewLayoutColumns(12, 2), kept);
    editor.hide();
  }
  p->settings.QXsetup.PlayerViewLayout = static_cast<std::uint8_t>(report);

  // The search starts again with empty boxes and an empty list.
  ui::ZQPLAYERSEARCH search(*p);
  search.show();
  QApplication::processEvents();
  search.GText->setText("1");
  search.Command2->click();
  ASSERT_FALSE(search.Rows().empty());
  search.close();
  search.show();
  QApplication::processEvents();
  EXPECT_TRUE(search.GText->text().isEmpty());
  EXPECT_TRUE(search.Rows().empty());
  EXPECT_EQ(search.Grid->Rows(), 1);
}

TEST_F(GameLogWindowsTest, ThePlayerSearchsDoubleClickPassesThePlayerThroughTheViewPlayerFile) {
  ui::ZQPLAYERSEARCH search(*p);
  int cards = 0;
  search.SetPlayerCard([&](Program&, QWidget*) { ++cards; });
  search.show();
  QApplication::processEvents();
  search.Command2->click();
  ASSERT_GT(search.Rows().size(), 1u);
  emit search.Grid->cellDoubleClicked(1, 1);
  EXPECT_EQ(cards, 0) << "the hidden empty row holds no player";
  const int player = std::stoi(search.Rows()[1][0]);
  emit search.Grid->cellDoubleClicked(2, 1);
  EXPECT_EQ(cards, 1);
  const record_bytes::Bytes bytes =
      record_bytes::ReadFileBytes(base::JoinPath(p->folders.ProgramFolder, "VIEWPLAYER"));
  ASSERT_GE(bytes.size(), sizeof(PlayerRecord));
  const PlayerRecord& entry = p->league.AllPlayers[static_cast<std::size_t>(player)];
  EXPECT_EQ(std::memcmp(bytes.data(), &entry, sizeof entry), 0);
  const int shown = p->teamSlots.Player(TeamSlot{1}, 1).PlayerId, listed = entry.PlayerId;
  EXPECT_EQ(shown, listed);
  search.hide();
}

TEST_F(GameLogWindowsTest, ThePlayerSearchsHiddenFirstRowMakesAPressOnTheFirstDataRowSort) {
  ui::ZQPLAYERSEARCH w(*p);
  w.show();
  QApplication::processEvents();
  const auto press = [&](int row, int column) {
    const QPoint at = w.Grid->visualItemRect(w.Grid->item(row, column)).center();
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), w.Grid->viewport()->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Grid->viewport(), &event);
  };
  const auto column = [&](int c) {
    std::vector<std::string> texts;
    for (int r = 1; r < w.Grid->Rows(); ++r) texts.push_back(w.Grid->TextMatrix(r, c));
    return texts;
  };
  w.Command2->click();
  const int last = w.Grid->Rows() - 1;
  ASSERT_GT(last, 3);
  // The first data row is empty and not seen; the players follow it.
  EXPECT_EQ(w.Grid->TextMatrix(1, 0), "");
  EXPECT_TRUE(w.Grid->isRowHidden(1));
  EXPECT_FALSE(w.Grid->TextMatrix(2, 0).empty());
  // "  Year" sorts descending, which takes the empty row to the bottom, still hidden.
  press(0, 3);
  EXPECT_EQ(w.Grid->TextMatrix(last, 0), "");
  EXPECT_TRUE(w.Grid->isRowHidden(last));
  EXPECT_FALSE(w.Grid->isRowHidden(1));
  // A press on a later row leaves the order; a press on the first data row sorts by "Team", A to Z.
  const std::vector<std::string> byYear = column(0);
  press(3, 4);
  EXPECT_EQ(column(0), byYear);
  press(1, 4);
  EXPECT_EQ(w.Grid->TextMatrix(1, 0), "");
  EXPECT_TRUE(w.Grid->isRowHidden(1));
  const std::vector<std::string> teams = column(4);
  EXPECT_TRUE(std::is_sorted(teams.begin(), teams.end(), [](const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  }));
  EXPECT_NE(column(0), byYear);
  w.hide();
}

TEST_F(GameLogWindowsTest, ThePlayerSearchFindsTheFirstLettersOfAName) {
  ui::ZQPLAYERSEARCH w(*p);
  w.show();
  QApplication::processEvents();
  w.Command2->click();
  const std::size_t all = w.Rows().size();
  ASSERT_GT(all, 100u);
  const std::string last = w.Rows()[1][1].substr(0, 2);
  w.LastText->setText(" " + QString::fromStdString(last).toLower() + " ");
  w.Command2->click();
  ASSERT_GT(w.Rows().size(), 1u);
  EXPECT_LT(w.Rows().size(), all);
  for (auto row = std::next(w.Rows().begin()); row != w.Rows().end(); ++row)
    EXPECT_EQ((*row)[1].substr(0, 2), last);
  EXPECT_EQ(w.Grid->Rows(), static_cast<int>(w.Rows().size()) + 1);
  EXPECT_TRUE(testsupport::Drawn(w.grab().toImage()));
  w.ClearCommand->click();
  EXPECT_TRUE(w.LastText->text().isEmpty());
  EXPECT_EQ(w.Grid->Rows(), static_cast<int>(w.Rows().size()) + 1) << "the list stays";
}

}  // namespace

namespace {

TEST_F(GameLogWindowsTest, TheLayoutEditorFillsASlotOfReport12AndTheViewerShowsIt) {
  ZQMAINMENU::LoadPlayerTable(*p);
  p->settings.QXsetup.PlayerViewLayout = 12;
  ZQLOAD::SaveSetup(*p);
  ui::ZQVIEWDATAPLAYER w(*p);
  bool edited = false;
  w.SetLayoutEditor([&](Program& program, QWidget* owner) {
    EXPECT_EQ(w.CurrentKeyReport(), 12);
    ui::ZQVIEWDATAPREFERENCES editor(program, owner);
    editor.show();
    QApplication::processEvents();
    EXPECT_EQ(editor.windowTitle(), "Report Layout");
    EXPECT_EQ(editor.ReportList->count(), 100);
    const QLabel* image2 = editor.findChild<QLabel*>("Image2");
    ASSERT_NE(image2, nullptr);
    EXPECT_TRUE(image2->pixmap().isNull());
    EXPECT_TRUE(testsupport::Drawn(editor.grab().toImage()));
    // The first slot, then "Points" from the list of all categories.
    const QPoint at = editor.ColumnList->visualItemRect(editor.ColumnList->item(0, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at),
                      editor.ColumnList->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(editor.ColumnList->viewport(), &press);
    QComboBox* all = editor.CategoryLists[0];
    const int points = all->findText("Points");
    ASSERT_GE(points, 0);
    all->setCurrentIndex(points);
    emit all->activated(points);
    EXPECT_EQ(editor.ColumnList->TextMatrix(0, 0), "  1-Points");
    editor.ReportText->setText("Scorers");
    editor.Command1->click();
    edited = true;
  });
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.PreferencesCommand->isEnabled());
  w.PreferencesCommand->click();
  ASSERT_TRUE(edited);
  EXPECT_EQ(p->settings.QXsetup.PlayerViewLayoutColumns(12, 1), 22);
  EXPECT_EQ(w.DATAgrid->TextMatrix(0, 1), "Scorers");
  EXPECT_EQ(w.DATAgrid->TextMatrix(0, 3), "    Pts");
  EXPECT_FALSE(w.DATAgrid->TextMatrix(1, 3).empty());

  // A default report is raised to 9 while the editor opens; the editor then shows the report shown.
  w.ReportList->setCurrentIndex(2);
  int raised = 0;
  QString shownName;
  w.SetLayoutEditor([&](Program& program, QWidget* owner) {
    raised = w.CurrentKeyReport();
    ui::ZQVIEWDATAPREFERENCES editor(program, owner);
    editor.SetCurrentKeyReport(raised);
    editor.show();
    QApplication::processEvents();
    shownName = editor.ReportText->text();
  });
  w.PreferencesCommand->click();
  EXPECT_EQ(raised, 9);
  EXPECT_EQ(shownName, QString::fromStdString(p->settings.QXsetup.PlayerViewLayoutNames[3].rtrimmed()));
  EXPECT_EQ(w.CurrentKeyReport(), 3);
}

}  // namespace

// The buttons and the must-include caption stand at their designed places and sizes (twips / 15).
TEST_F(GameLogWindowsTest, TheGameLogWindowsControlsStandAtTheirDesignedSizes) {
  ui::ZQPLAYERGAMELOGS players(*p);
  ui::ZqTeamGameLogs teams(*p);
  ui::ZqTeamVsTeam versus(*p);
  const struct {
    QWidget* window;
    const char* control;
    int x, y, w, h;
  } cases[] = {
      {&players, "Command3", 7470, 1035, 1815, 420},
      {&players, "Command1", 10350, 6570, 1365, 465},
      {&players, "Command4", 10350, 7110, 1365, 465},
      {&players, "Command2", 10350, 7650, 1365, 465},
      {&teams, "Command1", 10170, 6615, 1545, 510},
      {&teams, "Command3", 10170, 7380, 1545, 510},
      {&teams, "Command4", 10170, 8145, 1545, 510},
      {&teams, "Command2", 10170, 8910, 1545, 510},
      {&versus, "ClearCommand", 90, 9495, 1050, 420},
      {&versus, "SelectAllCommand", 1305, 9495, 1050, 420},
      {&versus, "Label1", 14265, 6030, 3210, 285},
      {&versus, "RefreshCommand", 14940, 7425, 1320, 510},
      {&versus, "ViewPrintCommand", 14940, 8235, 1320, 510},
      {&versus, "CloseCommand", 14940, 9045, 1320, 510},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window->objectName().toStdString()) + " " + c.control);
    const QWidget* control = c.window->findChild<QWidget*>(c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), QRect(c.x / 15, c.y / 15, c.w / 15, c.h / 15));
  }
}

// The controls scale with the window: at twice the designed size the grid stands at twice its place.
TEST_F(GameLogWindowsTest, TheGameLogWindowsControlsScaleWithTheWindow) {
  ui::ZQPLAYERGAMELOGS players(*p);
  ui::ZqTeamGameLogs teams(*p);
  ui::ZqTeamVsTeam versus(*p);
  const struct {
    QDialog* window;
    const char* control;
    int x, y, w, h;
  } cases[] = {{&players, "Grid", 90, 90, 11715, 6090},
               {&teams, "Command2", 10170, 8910, 1545, 510},
               {&versus, "SumGrid", 2565, 4635, 10815, 5280}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window->objectName().toStdString());
    c.window->show();
    QApplication::processEvents();
    c.window->resize(c.window->size() * 2);
    QApplication::processEvents();
    const QWidget* control = c.window->findChild<QWidget*>(c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), QRect(c.x / 15 * 2, c.y / 15 * 2, c.w / 15 * 2, c.h / 15 * 2));
    c.window->hide();
  }
}

// A game whose box file cannot be read lists no line, and the player search tells nothing of it.
TEST_F(GameLogWindowsTest, ThePlayerSearchTellsNothingOfABoxFileItCannotRead) {
  ZQMAINMENU::LoadPlayerTable(*p);
  ui::ZQPLAYERGAMELOGS w(*p);
  w.show();
  QApplication::processEvents();
  w.Command2->click();
  const std::size_t all = w.Rows().size();
  ASSERT_GT(p->league.ResultCount, 1);
  p->league.Results[1].BoxFile.set("../OUTSIDE.BOX");  // a name the reader refuses
  w.Command2->click();
  EXPECT_LT(w.Rows().size(), all);
  EXPECT_TRUE(static_cast<base::ScriptedPrompts&>(*p->prompts).Messages().empty());
  w.hide();
}
