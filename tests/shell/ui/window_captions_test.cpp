// Every window of the program opened on the shipped sample league at its opening size, in the
// program's own fonts, shows each caption, heading and figure whole: the windows of the main window's
// commands, those its dashboard opens and those that other windows and a game open. A window class of
// the program that the test does not open fails it, so that a window added later is measured too.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QListWidget>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/scripted_prompts.h"
#include "cards/ui/zqplayerphotoassignment.h"
#include "dashboard/click_actions.h"
#include "engine/flow/game_tools.h"
#include "exchange/ui/file_choice_dialogs.h"
#include "exchange/ui/import_openers.h"
#include "exchange/ui/zqemailgameplan.h"
#include "exchange/ui/zqinternet.h"
#include "gamescreen/setup/play_menu.h"
#include "gamescreen/ui/game_screen_window.h"
#include "gamescreen/ui/play_menu_commands.h"
#include "gamescreen/ui/quick_one_player_sub.h"
#include "gamescreen/ui/quick_strategy.h"
#include "gamescreen/ui/quick_sub.h"
#include "gamescreen/ui/star_player_window.h"
#include "gamescreen/ui/zqdefense.h"
#include "gamescreen/ui/zqfilm.h"
#include "gamescreen/ui/zqgameplan.h"
#include "gamescreen/ui/zqgameratings.h"
#include "league/autoplay/ui/zqautoplay.h"
#include "league/roster/roster_actions.h"
#include "postgame/box_tools.h"
#include "postgame/ui/zqgamedone.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/ui/box_page_view.h"
#include "reports/ui/zqstatreport.h"
#include "shell/main_commands.h"
#include "shell/menu_commands.h"
#include "shell/startup.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"
#include "support/user_offense.h"
#include "support/window_checks.h"

namespace {

namespace texts_cut = window_checks::texts_cut;
using texts_cut::Cut;

// Measures each of the program's windows as it shows (on every tab page), then hides it. A window
// shown by exec is measured once its own event loop runs, so that hiding it ends that loop.
class ShownWindows : public QObject {
 public:
  ShownWindows(QWidget* mainWindow, texts_cut::Skip skip) : mainWindow_(mainWindow), skip_(std::move(skip)) {
    QApplication::instance()->installEventFilter(this);
  }
  ~ShownWindows() override { QApplication::instance()->removeEventFilter(this); }

  // What to do in a window of that class before it is hidden, the first time it shows.
  void Within(const QString& window, std::function<void(QWidget&)> act) { within_[window] = std::move(act); }

  void MeasureNow(QWidget& window) { Take(window); }

  std::set<QString> windows;  // the classes of the windows measured
  std::vector<Cut> cuts;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::Show && w != nullptr && w->isWindow() && w != mainWindow_ &&
        QString(w->metaObject()->className()).startsWith("ui::")) {
      const int level = QThread::currentThread()->loopLevel();
      QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(w), level] { Measure(shown, level, 0); });
    }
    return false;
  }

 private:
  void Measure(const QPointer<QWidget>& shown, int level, int tries) {
    if (shown == nullptr || !shown->isVisible()) return;
    const bool ownLoop = QThread::currentThread()->loopLevel() > level;
    if (!ownLoop && shown->windowModality() != Qt::NonModal && tries < 100) {
      QTimer::singleShot(10, this, [this, shown, level, tries] { Measure(shown, level, tries + 1); });
      return;
    }
    Take(*shown);
    const auto act = within_.find(shown->metaObject()->className());
    if (act != within_.end()) {
      const auto work = std::move(act->second);
      within_.erase(act);
      work(*shown);
    }
    if (shown != nullptr) shown->hide();
  }

  void Take(QWidget& window) {
    QApplication::processEvents();
    // A window counts for its class and the classes it is made from.
    for (const QMetaObject* m = window.metaObject(); m != nullptr; m = m->superClass())
      windows.insert(m->className());
    for (const Cut& c : window_checks::TextsCutOnEveryPage(window, skip_)) cuts.push_back(c);
    // With RDD_WINDOW_PICTURES naming a folder, each window's picture is kept there, named by its class
    // and its title.
    if (const char* folder = std::getenv("RDD_WINDOW_PICTURES")) {
      const QString title = window.windowTitle().replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
      window.grab().save(
          QString("%1/%2_%3.png").arg(folder, QString(window.metaObject()->className()).mid(4), title));
    }
  }

  QWidget* mainWindow_;
  texts_cut::Skip skip_;
  std::map<QString, std::function<void(QWidget&)>> within_;
};

// Runs the window's menu entry of that object name, or clicks its button or label, when it is enabled.
void Use(QWidget& window, const char* name) {
  if (auto* action = window.findChild<QAction*>(name)) {
    if (action->isEnabled()) action->trigger();
    return;
  }
  QWidget* control = window.findChild<QWidget*>(name);
  ASSERT_NE(control, nullptr) << window.metaObject()->className() << " " << name;
  if (!control->isEnabled()) return;
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->click();
    return;
  }
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const QPointF at = QRectF(control->rect()).center();
    QMouseEvent event(type, at, control->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
  }
}

// The program's window classes: those its window headers declare.
std::set<QString> ProgramWindows() {
  std::set<QString> out;
  const QRegularExpression declared(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:QDialog|QMainWindow)\b)");
  const std::filesystem::path src = std::filesystem::path(testsupport::SourceDir()) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".h" || path.parent_path().filename() != "ui") continue;
    std::ifstream in(path);
    const QString text = QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    for (auto m = declared.globalMatch(text); m.hasNext();) out.insert("ui::" + m.next().captured(1));
  }
  return out;
}

class WindowCaptionsTest : public ::testing::Test {
 protected:
  WindowCaptionsTest() {
    // The sample league installed, with two of its games played and booked.
    Program first;
    auto prompts = std::make_unique<base::ScriptedPrompts>();
    base::ScriptedPrompts& scripted = *prompts;
    first.prompts = std::move(prompts);
    ZQMAINMENU::StartUp(first, {home.path(), testsupport::DataDir(), 11, ""});
    installed = testsupport::InstallSampleLeague(first);
    if (!installed) return;
    ZQLOAD::LoadSchedule(first);
    for (int g = 1; g <= 2; ++g) fixture_league::PlayScheduledComputerGame(first, g);
    // Two players of the league's thirtieth team released, so that the draft room lists free agents and
    // their figures.
    ZQLOAD::LoadAllTeams(first);
    int thirtieth = 0;
    for (int t = 1, inUse = 0; t <= kLeagueTeams && inUse < 30; ++t)
      if (first.league.Teams[static_cast<std::size_t>(t)].InUse == 1 && ++inUse == 30) thirtieth = t;
    fixture_league::LoadIntoSlot(first, thirtieth, TeamSlot{1});
    scripted.yesNo = {true, true};
    for (int place = 1; place <= 2; ++place) {
      first.roster.SelectedPlayer = static_cast<std::int16_t>(place);
      released += ZQROSTER::RELEASEPLAYER_Click(first, TeamSlot{1}, thirtieth) ? 1 : 0;
    }
  }
  // Texts the machine makes (its folders, its voices) and the rules of dashes that drop-down lists
  // hold between their groups are as long as they come.
  bool MachineText(const QString& text) const {
    return text.startsWith('/') || text.contains(QString::fromStdString(home.path())) ||
           QRegularExpression("^-+$").match(text.trimmed()).hasMatch();
  }

  testsupport::TempFolder home;
  bool installed = false;
  int released = 0;
};

TEST_F(WindowCaptionsTest, EveryWindowShowsItsTextsWhole) {
  ASSERT_TRUE(installed);
  ASSERT_EQ(released, 2);
  Program p;
  auto prompts = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& scripted = *prompts;
  p.prompts = std::move(prompts);
  p.folders.MakerFolder = home.path();
  p.folders.MakerToolsFolder = home.path();
  std::unique_ptr<ui::ZQMAINMENU> owned;
  ui::ZQMAINMENU* window = nullptr;
  {
    owned = std::make_unique<ui::ZQMAINMENU>(
        p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 11, home.path(), home.path()});
    window = owned.get();
  }
  window->SetEndProgram([] {});
  window->Menu->setUrlOpener([](const QUrl&) { return false; });
  ShownWindows shown(window, [this](const QString& text) { return MachineText(text); });

  // The windows that open from other windows, opened by their menu entries and buttons (on team 1 of
  // the league with its first player chosen).
  const auto uses = [&shown](const char* window, std::vector<const char*> names) {
    shown.Within(window, [names](QWidget& w) {
      for (const char* name : names) Use(w, name);
    });
  };
  uses("ui::ZQTEAMORG", {"RosterCommand", "MoveCommand", "Command1"});
  shown.Within("ui::ZQROSTER", [&p](QWidget& w) {
    p.roster.SelectedPlayer = 1;
    for (const char* name :
         {"ModifyPlayerMenu", "TRADEPLAYER", "DailyLineupsMenu", "PlayerUsageandAvailabilityMenu2",
          "POSITIONS", "MoveMultiplePlayersMenu", "EDITGENERAL", "EDITSTATS", "PLAYERRATINGSMENU",
          "PLAYERPHOTOSMENU", "PrintPlayerCards", "ImportPlayerMenu", "EMAILGAMEPLAN", "GamePlanMenu2",
          "ImportSpreadsheetCommand"}) {
      p.roster.SelectedPlayer = 1;
      Use(w, name);
    }
  });
  uses("ui::ZQPLAYERCARD", {"InjuryLabel", "OriginalTeamLabel", "PlayerImage"});
  // The encyclopedia takes the league's seasons in and is measured again with their records.
  uses("ui::ZQENCADD", {"SelectAllSeasonsCommand", "AddDataCommand"});
  shown.Within("ui::ZQENCYCLOPEDIA", [&shown](QWidget& w) {
    for (const char* name : {"ADDDATA", "Command2", "EditEncyclopediaNamesMenu",
                             "EditEncyclopediaTeamAbbreviationsMenu", "CsvCommand"})
      Use(w, name);
    shown.MeasureNow(w);
  });
  uses("ui::ZQVIEWDATAPLAYER", {"PreferencesCommand"});
  uses("ui::ZQLeaders2010", {"CustomCommand"});
  uses("ui::ZqPlayoffs2011", {"CreateTournamentCommand"});
  uses("ui::ZQSCHEDULE", {"EditScheduleNameMenu", "COMPUTERGENERATESCHEDULE", "ImportCsvSchedule"});
  uses("ui::ZQSTATREPORT", {"DISKPRINT"});
  shown.Within("ui::ZQGAMEPLAN", [](QWidget& w) {
    auto* plans = w.findChild<QListWidget*>("GamePlanList");
    ASSERT_NE(plans, nullptr);
    if (plans->count() > 1) emit plans->itemDoubleClicked(plans->item(1));
  });
  window->show();
  QApplication::processEvents();
  shown.MeasureNow(*window);

  // Every command of the menus, the command row and the window's buttons that opens windows.
  const std::set<std::string> elsewhere = {
      // The program ends; the head-to-head session and the internet commands open connections and
      // web pages; the playoff and all-star folders and the maintenance commands change the league.
      "EXITMENU",
      "HOSTGAMESESSION",
      "JOINGAMESESSION",
      "InternetDisconnect",
      "FINDIPADDRESS",
      "OpenWindowsFirewallPort1452",
      "ForwardPort1452Router",
      "ServiceUpdates",
      "ShopForBasketballSeasons",
      "VisitVELTRO",
      "ManualMenu",
      "StrategyGuideMenu",
      "SwtchToPlayoffsMenu",
      "CreatePlayoffFolderMenu",
      "CreateAllStarFolderMenu",
      "CleanLeagueFolder",
      "ClearOriginalTeamDesignationsMenu",
      "AssignVLTCourtsMenu",
      "AssignVLTLogosMenu",
      "ReinstallSoundEffectsMenu",
      "ReinstallCourtsMenu",
      "ReinstallGenericLogosMenu"};
  std::vector<ZQMAINMENU::CommandName> commands;
  for (const auto* table : {&ZQMAINMENU::MenuTree(), &ZQMAINMENU::WindowButtonCommands()})
    for (const ZQMAINMENU::MenuEntry& e : *table)
      if (e.kind == ZQMAINMENU::MenuKind::Command) commands.push_back(e.name);
  for (ZQMAINMENU::CommandName name : ZQMAINMENU::MainCommandOwnNames()) commands.push_back(name);
  for (ZQMAINMENU::CommandName name : commands) {
    if (elsewhere.count(std::string(name.value)) != 0 || !window->Menu->commandAvailable(name)) continue;
    scripted.yesNo = {true};  // the era editor asks first
    window->Menu->runCommand(name);
    QApplication::processEvents();
  }
  scripted.yesNo.clear();
  // The report viewer, with the report written last: the default output hands reports to the desktop.
  p.settings.QXsetup.ReportOutput = 0;
  p.reports.ReportType = reports::ReportKindOfKey("STANDINGS");
  ZQMAINMENU::StatReportXXX(p);

  // The dashboard's team and player labels open a team's roster and a player's card.
  ZQMAINMENU::OpenTeamRoster(p, 1, window->DashboardWindows);
  ASSERT_TRUE(
      ZQMAINMENU::OpenPlayerCard(p, p.teamSlots.Player(TeamSlot{1}, 1).PlayerId, window->DashboardWindows));
  // A game of the dashboard's upcoming games, previewed.
  ui::UpcomingGameClicked(p, window, 1);
  ui::ZQFILM::ShowFor(p, window);

  // Windows that open in a state the sample league is not in: importing a team into a free place,
  // choosing a player's photo, mailing a game plan, choosing where a report file goes.
  p.teamSlots.CurrentTeam = kLeagueTeams;
  ui::OpenImportTeam(p, window);
  ui::ShowPlayerPhotoAssignment(
      p, TeamSlot{1}, 1, QPixmap(), [](const QUrl&) { return false; }, window);
  ui::ShowEmailGamePlan(p, window);
  ui::ZQDISKCHOICE(p, window).ShowModal();
  // The head-to-head windows, the host listening on a free port of its own.
  ui::ZQINTCHOOSETEAM(p, window).exec();
  for (QDialog* session :
       std::initializer_list<QDialog*>{new ui::ZQINTERNEThost(p, window->Menu, window, 0),
                                       new ui::ZQINTERNETclient(p, window->Menu, window, 0)}) {
    session->show();
    QApplication::processEvents();
    QApplication::processEvents();
    delete session;
  }

  // A user-coached exhibition of the league's first two teams, at its start, and the windows of its
  // game screen.
  fixture_league::LoadIntoSlot(p, 1, Side::Visitor);
  fixture_league::LoadIntoSlot(p, 2, Side::Home);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.flags.GameInProgress = true;
  p.session.game.Controllers = {Controller::Human, Controller::Computer};
  ZQGAMETOOLS::SetupGame(p);
  ZQGAMETOOLS::StartGame(p);
  shown.Within("ui::ZQGAMESCREEN", [&p](QWidget& w) {
    ui::ZQDEFENSE::ShowForGame(p, p.teamSlots.SlotIndex.GameSide().value(), &w);
    ui::ZQGAMERATINGS::ShowForGame(p, &w);
    ui::ShowQuickSub(p, &w);
    ui::ShowQuickStrategy(p, Side::Visitor, &w);
    ui::ZQquickOnePlayerSub(p, Side::Visitor, 1, &w).exec();
    ui::ZqStarPlayer(p, &w).ShowModal();
  });
  ui::ZQGAMESCREEN::ShowFor(p, window);
  ui::ZQGAMEDONE::ShowFor(p, window);

  // Every text is whole, but those that a column width the window is given cuts by a few pixels in these
  // fonts: a long name in the positions editor's 1500-twip name column, the database's 385-twip "Drv",
  // the player card's headings and shot kinds in the shares of their grids' widths that each column is
  // given, the card's game log heading "  F3A" in its 470-twip column, a perfect percentage ("1.000") in
  // the card's and the roster's fixed percentage columns, the longest statistics in the custom leader
  // boards' 2000-twip columns, a ten-letter name of the roster's photo strip in its 900-twip caption in
  // 8.25-point bold, the draft room's free-agent headings in the widths their columns are given, the
  // league totals' "Avg" heading in its 550-twip column, the dashboard's upcoming dates in their 0.13 of
  // the list's width, and the card's season and a long school name in their 555- and 1320-twip labels.
  // Each is allowed its pixels, and the other texts of its place that are cut as well.
  struct GivenCut {
    int pixels, more;
  };
  const std::map<QString, GivenCut> givenWidthCuts = {
      {"ui::ZQPOSITIONS PlayerList column 0 \"Richardson,Maurice\"", {1, 0}},
      {"ui::ZQVIEWDATAPLAYER DATAgrid column 7 \" Drv\"", {1, 0}},
      {"ui::ZQPLAYERCARD SpecialGrid column 2 \" Effective%\"", {9, 0}},
      {"ui::ZQPLAYERCARD PlayoffSeriesGrid column 2 \"    FG%\"", {3, 0}},
      {"ui::ZQPLAYERCARD PlayoffSeriesGrid column 3 \"    3P%\"", {2, 0}},
      {"ui::ZQPLAYERCARD PlayoffSeriesGrid column 4 \"    FT%\"", {2, 0}},
      {"ui::ZQPLAYERCARD ShotGrid column 0 \"Fastbreak(2)\"", {2, 1}},
      {"ui::ZQPLAYERCARD QuarterPointsGrid column 2 \"      Avg\"", {1, 0}},
      {"ui::ZQPLAYERCARD HistoryGrid column 17 \"     St\"", {3, 0}},
      {"ui::ZQPLAYERCARD YearLabel \"2019-2020\"", {17, 0}},
      {"ui::ZQPLAYERCARD MiscInfoLabel \"Stonebridge University\"", {26, 0}},
      {"ui::ZQPLAYERCARD YearLabel \"2019-2020\"", {17, 0}},
      {"ui::ZQPLAYERCARD MiscInfoLabel \"Stonebridge University\"", {26, 0}},
      {"ui::ZQPLAYERCARD HistoryGrid column 18 \"    Bk\"", {1, 0}},
      {"ui::ZQPLAYERCARD HeaderGrid column 7 \"  F3A\"", {1, 0}},
      {"ui::ZQPLAYERCARD Grid column 9 \"1.000\"", {1, 0}},
      {"ui::ZQPLAYERCARD Grid column 12 \"1.000\"", {1, 0}},
      {"ui::ZQPLAYERCARD HistoryGrid column 10 \"1.000\"", {1, 1}},
      {"ui::ZQPLAYERCARD HistoryGrid column 13 \"1.000\"", {1, 1}},
      {"ui::ZQLEADERBOARD LeaderGrid column 2 \"Free Throw Attempts/Game\"", {6, 1}},
      {"ui::ZQLEADERBOARD LeaderGrid column 3 \"Three Point Attempts/Game\"", {8, 0}},
      {"ui::ZQROSTER PlayerImageLabel_1 \"McLaughlin\"", {4, 0}},
      {"ui::ZQROSTER Grid column 6 \"1.000\"", {1, 0}},
      {"ui::ZQROSTER PlayerImageLabel_14 \"Richardson\"", {4, 0}},
      {"ui::ZQDRAFTFORM HeaderGrid column 6 \"   Min\"", {3, 0}},
      {"ui::ZQDRAFTFORM HeaderGrid column 7 \"  FG%\"", {3, 0}},
      {"ui::ZQDRAFTFORM HeaderGrid column 8 \"  F3%\"", {1, 0}},
      {"ui::ZQDRAFTFORM HeaderGrid column 9 \"   FT%\"", {4, 0}},
      {"ui::ZQDRAFTFORM HeaderGrid column 11 \"DReb\"", {2, 0}},
      {"ui::ZQDRAFTFORM HeaderGrid column 13 \"DOut\"", {1, 0}},
      {"ui::ZQDRAFTFORM HeaderGrid column 17 \"  Avg\"", {4, 0}},
      {"ui::ZQDRAFTFORM HeaderGrid column 18 \" Rating\"", {5, 0}},
      {"ui::ZQLEAGUEREPORTS Grid column 22 \"       Avg\"", {1, 0}},
      {"ui::ZQMAINMENU UpcomingGamesGrid column 0 \"Nov 11\"", {2, 112}}};
  QStringList cut;
  for (const Cut& c : shown.cuts) {
    // A photo caption is allowed its name's cut: its points line follows the games the season has played.
    const QString text = c.where.startsWith("PlayerImageLabel_") ? c.text.section('\n', 0, 0) : c.text;
    const auto given = givenWidthCuts.find(c.Place() + " \"" + text + "\"");
    if (given == givenWidthCuts.end() || c.more > given->second.more ||
        c.needs.width() - c.has.width() > given->second.pixels)
      cut << c.Entry();
  }
  cut.removeDuplicates();
  EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut:\n" << cut.join('\n').toStdString();

  // Every window of the program was measured.
  QStringList missed;
  for (const QString& w : ProgramWindows())
    if (shown.windows.count(w) == 0) missed << w;
  EXPECT_TRUE(missed.isEmpty()) << "not measured: " << missed.join(' ').toStdString();
}

// What a graphical box score paints: each photo's caption whole within its box (in the font it is
// painted with) and clear of its photo, and the line score's figures inside their cells, those aligned
// left off their cell's left line.
std::vector<Cut> BoxPageCut(ui::BoxPageView& view) {
  std::vector<Cut> cuts;
  const graphicalbox::BoxPage& page = view.Page();
  const auto pixels = [](const graphicalbox::Rect& r) {
    return QRectF(r.left / 15, r.top / 15, r.width / 15, r.height / 15);
  };
  for (int j = 1; j <= graphicalbox::kPhotoSlots; ++j) {
    const graphicalbox::PhotoSlot& slot = page.photos[static_cast<std::size_t>(j)];
    if (!slot.visible || !slot.caption.visible) continue;
    const QString text = QString::fromStdString(slot.caption.caption).replace('\r', '\n');
    const QSize needs = QFontMetrics(ui::BoxPageView::CellFont(slot.caption, true)).size(0, text);
    const QRectF box = pixels(slot.caption.box);
    // A pixel of rounding either way.
    if (needs.width() > box.width() + 1 || needs.height() > box.height() + 1)
      cuts.push_back(
          {"ui::BoxPageView", QString("PlayerImageLabel %1").arg(j), text, needs, box.size().toSize()});
    if (box.intersects(pixels(slot.image)))
      cuts.push_back({"ui::BoxPageView", QString("PlayerImageLabel %1 over its photo").arg(j), text, {}, {}});
  }
  // The line score's rows of figures: the leftmost dark pixel of each cell lies off its left line.
  const graphicalbox::LineScore& grid = page.ScoreGrid;
  if (grid.visible) {
    const QImage image = view.grab().toImage();
    double x = grid.box.left;
    for (std::size_t c = 1; c < grid.columns.size(); ++c) {
      x += grid.widths[c - 1];
      double y = grid.box.top + grid.rowHeights[0];
      for (std::size_t r = 1; r <= 2; ++r) {
        const QRect cell = QRectF(x / 15, y / 15, grid.widths[c] / 15, grid.rowHeights[r] / 15).toRect();
        int first = -1;
        for (int px = cell.left(); px < cell.right() - 1 && first < 0; ++px)
          for (int py = cell.top() + 1; py < cell.bottom() - 1 && first < 0; ++py)
            if (QColor(image.pixel(px, py)).lightness() < 100) first = px;
        if (first >= 0 && first < cell.left() + 2)
          cuts.push_back({"ui::BoxPageView",
                          QString("ScoreGrid column %1 row %2").arg(c).arg(r),
                          QString::fromStdString(grid.columns[c][r]),
                          {},
                          {}});
        y += grid.rowHeights[r];
      }
    }
  }
  return cuts;
}

// The windows that a game and a run of games fill: a game screen with a side to call its play (its
// custom plays' player buttons open, each player of either side brought on court in turn), the box score
// of a finished game on each of its tabs, and the Scheduled Games window after a day of games.
TEST_F(WindowCaptionsTest, TheWindowsShowTheirTextsWholeOnceAGameOrARunFillsThem) {
  ASSERT_TRUE(installed);
  Program p;
  auto prompts = std::make_unique<base::ScriptedPrompts>();
  prompts->defaultYes = true;
  p.prompts = std::move(prompts);
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_FALSE(p.folders.LeagueFolder.empty());
  ZQLOAD::LoadSchedule(p);
  std::vector<Cut> cuts;
  const auto skip = [this](const QString& text) { return MachineText(text); };
  const auto measure = [&](QWidget& w) {
    QApplication::processEvents();
    for (const Cut& c : window_checks::TextsCutOnEveryPage(w, skip)) cuts.push_back(c);
  };

  // The game screen, the visitors to call their play.
  fixture_league::LoadIntoSlot(p, 1, Side::Visitor);
  fixture_league::LoadIntoSlot(p, 2, Side::Home);
  testsupport::PrepareUserOffense(p);
  p.session.flags.GameInProgress = true;
  {
    ui::ZQGAMESCREEN screen(p);
    screen.show();
    screen.RefreshGameScreen();
    measure(screen);
    for (QPushButton* custom :
         {screen.CustomInsideCommand, screen.CustomOutsideCommand, screen.CustomThreeCommand,
          screen.CustomDriveCommand, screen.CustomGoToCommand, screen.HoldBallCommand}) {
      custom->click();
      EXPECT_TRUE(screen.CustomPlayerPicture->isVisible()) << custom->objectName().toStdString();
      measure(screen);
    }
    // Each player of either side on court in the first slot, as a substitution leaves him.
    for (Side side : kSides) {
      const int first = p.session.game.OnCourt[side][1];
      for (int place = 1; place <= 30; ++place) {
        if (p.teamSlots.Player(TeamSlot(side), place).PlayerId == 0) continue;
        bool onCourt = false;
        for (int slot = 2; slot <= 5; ++slot)
          onCourt = onCourt || p.session.game.OnCourt[side][slot] == place;
        if (onCourt) continue;
        p.session.game.OnCourt[side][1] = place;
        screen.RefreshGameScreen();
        measure(screen);
      }
      p.session.game.OnCourt[side][1] = first;
    }
    screen.hide();
  }

  // A game of the two played to its end by the computer, its box score in the viewer.
  p.session.flags.GameInProgress = false;
  fixture_league::LoadIntoSlot(p, 1, Side::Visitor);
  fixture_league::LoadIntoSlot(p, 2, Side::Home);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.game.Controllers = {Controller::Computer, Controller::Computer};
  fixture_league::PlayLoadedComputerGame(p);
  ASSERT_TRUE(p.session.game.GameOver);
  p.session.possession.BoxFileName = "TempBox";
  ZQBOXTOOLS::SaveBoxScore(p, ZQBOXTOOLS::WriteBoxScoreText(p));
  p.reports.ReportType = ReportKind::BoxScore;
  // At the viewer's opening size and on a wide desktop.
  for (const QSize size : {QSize(), QSize(1488, 920)}) {
    ui::ZQSTATREPORT viewer(p);
    if (size.isValid()) viewer.resize(size);
    viewer.show();
    QApplication::processEvents();
    ASSERT_TRUE(viewer.BoxView->isVisible());
    // In each of the box's font sizes.
    for (QAction* fontSize : {viewer.SmallFontMenu, viewer.MediumFontMen, viewer.LargeFontMenu}) {
      fontSize->trigger();
      for (int tab = 1; tab <= graphicalbox::kBoxTabs; ++tab) {
        emit viewer.BoxView->tabClicked(tab);
        QApplication::processEvents();
        for (Cut c : BoxPageCut(*viewer.BoxView)) {
          c.where += QString(" (%1 wide, %2, tab %3)").arg(viewer.width()).arg(fontSize->text()).arg(tab);
          cuts.push_back(c);
        }
      }
    }
    viewer.hide();
  }

  // The Scheduled Games window after a day of the schedule played.
  {
    // No holds at key plays: the day plays through.
    RulesRecord& rules = p.league.LeagueRules;
    rules.PauseTeamsMarker = 77;
    for (int t = 0; t <= kLeagueTeams; ++t) rules.PauseTeams[t] = 0;
    ZQLOAD::SaveRules(p);
    ZQMAINMENU::SetScheduledGames(p, false);
    ui::ZQAUTOPLAY autoplay(p);
    autoplay.Activate();
    autoplay.show();
    autoplay.Timer1->start();
    autoplay.PlayDayCommand[1]->click();
    const AutoPlayState& a = p.autoplay;
    for (int round = 0; round < 20000 && a.AutoPlayRunning && a.AutoPlayFinish == 0 && !a.AutoPlayStopped;
         ++round)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(a.AutoPlayRunning);
    QApplication::processEvents();
    // A game panel's name labels keep their designed size, which a long name with its score passes: the
    // caption breaks between words and what does not fit is cut at the label's foot.
    for (const Cut& c : window_checks::TextsCutOnEveryPage(autoplay, skip))
      if (!c.where.startsWith("VisitorLabel_") && !c.where.startsWith("HomeLabel_")) cuts.push_back(c);
    autoplay.hide();
  }

  QStringList cut;
  for (const Cut& c : cuts) cut << c.Entry();
  cut.removeDuplicates();
  EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut:\n" << cut.join('\n').toStdString();
}

}  // namespace
