#include "league/autoplay/ui/zqautoplay.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "gamescreen/setup/play_menu.h"
#include "gamescreen/ui/court_scene.h"
#include "gamescreen/ui/game_screen_window.h"
#include "league/autoplay/autoplay_activation.h"
#include "league/autoplay/autoplay_league.h"
#include "league/autoplay/bulk_test.h"
#include "league/autoplay/leaders.h"
#include "league/autoplay/leaders_photos.h"
#include "league/autoplay/standings.h"
#include "league/autoplay/ui/zqstandingsbydate.h"
#include "league/tools/statistics_zeroing.h"
#include "platform/flex_grid.h"
#include "postgame/game_records.h"
#include "storage/builtin_phrases.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/free_space.h"
#include "support/recording_report_windows.h"
#include "support/shown_whole.h"
#include "support/window_checks.h"

namespace {

using autoplay_league::GameSpec;

// The four teams of the fixture league over three days of November, two games a day, and a game a week
// later; the window opened on it as the main window opens it.
class ZqAutoPlayTest : public autoplay_league::AutoPlayTest {
 protected:
  ZqAutoPlayTest() {
    // The window writes the settings into the program folder: a copy of the staged one, so that the
    // staged folder stays as built.
    const std::string program = base::JoinPath(root.path(), "Program");
    std::filesystem::create_directories(program);
    for (const auto& entry : std::filesystem::directory_iterator(p.folders.ProgramFolder))
      if (entry.is_regular_file())
        std::filesystem::copy_file(entry.path(), std::filesystem::path(program) / entry.path().filename());
    p.folders.ProgramFolder = program;
    ZQLOAD::FillMonthNames(p.phrases);
    p.settings.QXsetup.WatchComputerGames = 0;  // computer games in the frame, not on the game screen
    RulesRecord& r = p.league.LeagueRules;
    r.PauseTeamsMarker = 77;                                      // the key-play settings as set here
    for (int t = 0; t <= kLeagueTeams; ++t) r.PauseTeams[t] = 0;  // no holds
  }
  ~ZqAutoPlayTest() override { window.reset(); }

  void week(const char* secondDayCoaches = "CC") {
    schedule({{1, 2, 11, 1},
              {3, 4, 11, 1},
              {1, 3, 11, 2},
              {2, 4, 11, 2, secondDayCoaches},
              {1, 4, 11, 3},
              {2, 3, 11, 3},
              {1, 2, 11, 10}});
  }
  // Every team of the league holds at key plays: the end of each period, counted down from `seconds`.
  void holdAtPeriodEnds(int seconds) {
    RulesRecord& r = p.league.LeagueRules;
    for (int t = 1; t <= 4; ++t) r.PauseTeams[t] = 255;
    r.PauseEndOfPeriod = 1;
    r.KeyPlayPauseTime = static_cast<std::uint8_t>(seconds);
  }
  void open() {
    ZQLOAD::SaveRules(p);
    p.settings.QXsetup.AutoPlayTab = 1;  // the Live tab, on which the frame follows a game and holds it
    ZQLOAD::SaveSetup(p);
    p.presentation = std::make_unique<ui::IdlePresentation>();  // as the main window puts it in place
    ZQMAINMENU::SetScheduledGames(p, false);
    window = std::make_unique<ui::ZQAUTOPLAY>(p);
    window->Activate();
    window->show();
    window->Timer1->start();
  }
  template <class T>
  T* find(const char* name) const {
    T* w = window->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QPushButton* button(const char* name) const { return find<QPushButton>(name); }
  std::string text(const char* name) const { return find<QLabel>(name)->text().toStdString(); }
  // The poll timer carries the run on; the events are let through until the run ends (bounded by a
  // count of rounds, not by time).
  void runOn() {
    const AutoPlayState& a = p.autoplay;
    for (int round = 0; round < 20000 && a.AutoPlayRunning && a.AutoPlayFinish == 0 && !a.AutoPlayStopped;
         ++round)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
  }
  // At each hold of the now-playing frame, `act` runs inside the hold with the hold's number (from 1).
  void onHold(std::function<void(int)> act) {
    holdAct = std::move(act);
    watcher = std::make_unique<QTimer>();
    watcher->setInterval(0);
    QObject::connect(watcher.get(), &QTimer::timeout, [this] {
      if (!window->Holding() || p.autoplay.NowPlayingWait != 1) return;
      holdAct(++holds);
    });
    watcher->start();
  }
  int results() {
    ZQLOAD::LoadScores(p);
    return p.league.ResultCount;
  }

  std::unique_ptr<ui::ZQAUTOPLAY> window;
  std::unique_ptr<QTimer> watcher;
  std::function<void(int)> holdAct;
  int holds = 0;
};

TEST_F(ZqAutoPlayTest, OpensOnTheEarliestOpenDayWithAPanelAndARowForEachGame) {
  week();
  open();
  EXPECT_EQ(window->windowTitle().toStdString(), "Veltro! Ruduvadodu Scheduled Games");
  EXPECT_EQ(text("DateLabel"), "November 1");
  EXPECT_EQ(p.autoplay.ShownMonth, 11);
  EXPECT_EQ(p.autoplay.ShownDay, 1);
  EXPECT_EQ(window->MonthView->selectedDate().month(), 11);
  EXPECT_EQ(window->MonthView->selectedDate().day(), 1);
  EXPECT_EQ(button("PlayDayCommand_1")->text().toStdString(), "Play Nov 1");
  EXPECT_EQ(button("PlayDayCommand_2")->text().toStdString(), "Play Through Nov 1");
  EXPECT_EQ(button("PlayDayCommand_3")->text().toStdString(), "Play November");
  EXPECT_EQ(window->SelectList->item(0)->text().toStdString(), "November 1 only");
  ASSERT_EQ(window->Grid->Rows(), 3);
  EXPECT_EQ(window->Grid->TextMatrix(0, 1), "Visitor");
  EXPECT_EQ(window->PanelsShown(), 2);
  const std::string visitor = p.league.Teams[3].City.trimmed();
  EXPECT_EQ(window->Grid->TextMatrix(2, 1).substr(0, visitor.size()), visitor);
  EXPECT_EQ(window->Grid->TextMatrix(2, 0), "Unplayed");
  // The score and the two team columns stand at the top left of their cells; the others and the
  // heading row keep the grid's own alignment.
  for (int r = 0; r < 3; ++r) {
    for (int c : {0, 1, 3, 2, 5}) {
      const bool topLeft = r >= 1 && (c == 0 || c == 1 || c == 3);
      EXPECT_EQ(window->Grid->item(r, c)->textAlignment() == (Qt::AlignLeft | Qt::AlignTop), topLeft)
          << r << c;
    }
  }
  ASSERT_NE(window->Panel(1), nullptr);
  EXPECT_EQ(window->Panel(1)->VisitorLabel->text().toStdString().substr(0, visitor.size()), visitor);
  EXPECT_TRUE(window->Panel(1)->GameAutoCommand->isVisible());
  EXPECT_FALSE(window->Panel(1)->GameBoxCommand->isVisible());
  EXPECT_EQ(window->SelectTeamList->count(), 4);
  EXPECT_FALSE(window->SeasonCompleteLabel->isVisible());
  // The window is drawn: the panel area holds more than a blank.
  const QImage shot = window->AutoplayOutsidePicture->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 3u);
}

// A highlight of the league goes on top of the highlights list while the window is shown, as asterisks
// once "Ticker (Hide Scores)" is ticked (whatever the shown date's games); the file gets its text
// either way, also while the window is hidden.
TEST_F(ZqAutoPlayTest, AHighlightGoesOnTopOfTheListWhileTheWindowIsShown) {
  week();
  open();
  QListWidget* list = find<QListWidget>("HighlightGrid");
  ZQGAMEDONEMODULE::AddHighlightLine(p, "Nov   1 ", "ATL Abbott", " Injured");
  ZQGAMEDONEMODULE::AddHighlightLine(p, "Nov   1 ", "BOS Barker", " 31 Pts");
  ASSERT_GE(list->count(), 2);
  EXPECT_EQ(list->item(0)->text().toStdString(), "Nov   1 BOS Barker 31 Pts");
  EXPECT_EQ(list->item(1)->text().toStdString(), "Nov   1 ATL Abbott Injured");
  find<QCheckBox>("TickerCheck")->click();
  ASSERT_EQ(p.league.LeagueRules.ScoreTicker, 1);
  ASSERT_EQ(p.dayDisplay.HideScores, 0);  // no game of the shown date is played yet
  ZQGAMEDONEMODULE::AddHighlightLine(p, "Nov   2 ", "ATL Abbott", " Ejected");
  EXPECT_EQ(list->item(0)->text().toStdString(), std::string(99, '*'));
  const int shown = list->count();
  window->hide();
  ZQGAMEDONEMODULE::AddHighlightLine(p, "Nov   3 ", "ATL Abbott", " Ejected");
  EXPECT_EQ(list->count(), shown);
  const std::string file = base::ReadWholeFile(
      ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, ZQGAMEDONEMODULE::kHighlightsFileName));
  EXPECT_NE(file.find("\"Nov   2 ATL Abbott Ejected\""), std::string::npos);
  EXPECT_NE(file.find("\"Nov   3 ATL Abbott Ejected\""), std::string::npos);
}

// The statistics reset empties the highlights file and clears the list to one empty row, so that the
// next redraw reads the file again.
TEST_F(ZqAutoPlayTest, TheStatisticsResetClearsTheHighlightsList) {
  week();
  open();
  QListWidget* list = find<QListWidget>("HighlightGrid");
  ZQGAMEDONEMODULE::AddHighlightLine(p, "Nov   1 ", "ATL Abbott", " Injured");
  ZQGAMEDONEMODULE::AddHighlightLine(p, "Nov   1 ", "BOS Barker", " 31 Pts");
  ASSERT_GE(list->count(), 2);
  ZQLOAD::LoadScores(p);
  ZQLEAGUETOOLS::zeroSTATS(p);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "");
  ZQGAMEDONEMODULE::AddHighlightLine(p, "Nov   2 ", "ATL Abbott", " Ejected");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text().toStdString(), "Nov   2 ATL Abbott Ejected");
}

// At the size it opens at, the window shows every button whole on each of its side tabs, the Live tab
// with its now-playing frame too, and the grab of it is drawn.
TEST_F(ZqAutoPlayTest, EveryButtonIsShownWholeAtTheOpeningSizeOnEachSideTab) {
  week();
  open();
  window->ShowNowPlayingFrame(true);
  for (int tab = 0; tab < window->SSTab2->count(); ++tab) {
    window->SSTab2->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_EQ(testsupport::ButtonsCut(*window, {"AltLCommand"}).toStdString(), "")
        << window->SSTab2->tabText(tab).toStdString();
  }
  window->SSTab2->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_TRUE(window->ContinueCommand->isVisible());
  EXPECT_GT(window_checks::ColoursDrawn(*window), 20);
  // The standings tabs, their captions on one line, stand centred in the window with the grid below.
  EXPECT_EQ(window->SSTab1->tabText(4).toStdString(), "Divisions 25-30");
  const int centredLeft = window->width() / 2 - window->SSTab1->width() / 2;
  EXPECT_NEAR(window->SSTab1->mapTo(window.get(), QPoint(0, 0)).x(), centredLeft, 1);
  EXPECT_NEAR(window->StandingsGrid->mapTo(window.get(), QPoint(0, 0)).x(), centredLeft, 1);
  // The frame grows with the window and keeps every button whole.
  const QSize frame = window->NowPlayingFrame->size();
  window->resize(window->size() + QSize(300, 200));
  QApplication::processEvents();
  EXPECT_GT(window->NowPlayingFrame->width(), frame.width());
  EXPECT_GT(window->NowPlayingFrame->height(), frame.height());
  EXPECT_EQ(testsupport::ButtonsCut(*window, {"AltLCommand"}).toStdString(), "");
}

// A played game of a team with a long name: its name label's caption is the name, a blank and the
// score, as its tool tip holds it; in the label's width the caption breaks before the score, so that no
// part of a figure shows.
TEST_F(ZqAutoPlayTest, APanelsNameLabelHoldsTheNameAndTheScoreWhole) {
  p.league.Teams[1].City = "Washington Generals";
  ZQLOAD::SaveAllTeams(p);
  schedule({{1, 2, 11, 1, "CC", "P"}, {3, 4, 11, 1}});
  ScheduleGameRecord& played = p.league.Schedule[1];
  played.Scores[1] = 118;
  played.Scores[2] = 104;
  ZQLOAD::SaveSchedule(p);
  open();
  ASSERT_EQ(window->PanelsShown(), 2);
  const QLabel* name = window->Panel(0)->VisitorLabel;
  EXPECT_EQ(name->text().toStdString(), "Washington Generals 118");
  EXPECT_EQ(name->toolTip().toStdString(), "  Washington Generals 118  ");
  EXPECT_TRUE(name->wordWrap());
  EXPECT_EQ(window->Panel(0)->HomeLabel->text().toStdString().substr(0, 1),
            p.league.Teams[2].City.str().substr(0, 1));
  EXPECT_TRUE(window->Panel(0)->HomeLabel->text().endsWith(" 104"));
}

// At the opening size the eight leader grids stand 1 to 4 down the left column at 180 twips and 5 to 8
// down the right at 2700, at tops 45, 1575, 3105 and 4635, each 2310 wide and as high as the scoring
// grid's 1545; their headings in the day grid's orange with black text, their other cells white.
TEST_F(ZqAutoPlayTest, TheLeaderGridsStandInTwoColumnsUnderOrangeHeadings) {
  week();
  open();
  window->SSTab2->setCurrentIndex(0);
  QApplication::processEvents();
  const auto at = [this](int k) { return window->LeaderGrid[static_cast<std::size_t>(k)]->geometry(); };
  const int tops[] = {45, 1575, 3105, 4635};
  for (int k = 1; k <= 8; ++k)
    EXPECT_EQ(at(k), QRect((k <= 4 ? 180 : 2700) / 15, tops[(k - 1) % 4] / 15, 2310 / 15, 1545 / 15)) << k;
  const QTableWidgetItem* heading = window->LeaderGrid[6]->item(0, 0);
  EXPECT_EQ(heading->background().color(), QColor(255, 128, 0));
  EXPECT_EQ(heading->foreground().color(), QColor(Qt::black));
  EXPECT_EQ(window->Grid->item(0, 0)->background().color(), QColor(255, 128, 0));
  EXPECT_EQ(window->LeaderGrid[6]->item(2, 1)->background().color(), QColor(Qt::white));
  // One typeface, Arial; the scoring and assists grids at 8.25 points, the others at 9.75.
  for (int k = 1; k <= 8; ++k) {
    const QFont font = window->LeaderGrid[static_cast<std::size_t>(k)]->font();
    EXPECT_EQ(font.family(), "Arial") << k;
    EXPECT_DOUBLE_EQ(font.pointSizeF(), k == 1 || k == 3 ? 8.25 : 9.75) << k;
    EXPECT_FALSE(font.bold()) << k;
  }
  // Each grid shows its heading and all five ranks at once: its six rows share out its height, each
  // at least as high as its type, and no scroll bar shows.
  for (int k = 1; k <= 8; ++k) {
    const platform::FlexGrid* g = window->LeaderGrid[static_cast<std::size_t>(k)];
    EXPECT_EQ(g->rowHeight(5), g->viewport()->height() / 6) << k;
    EXPECT_GE(g->rowHeight(5), g->fontMetrics().height()) << k;
    EXPECT_LE(g->rowViewportPosition(5) + g->rowHeight(5), g->viewport()->height()) << k;
    EXPECT_FALSE(g->verticalScrollBar()->isVisible()) << k;
  }
  // The columns take 0.52, 0.21 and 0.25 of the grid's own width, and fit inside it.
  for (int k = 1; k <= 8; ++k) {
    const platform::FlexGrid* g = window->LeaderGrid[static_cast<std::size_t>(k)];
    const auto twips = ZQAUTOPLAY::LeaderColumnWidths(g->width() * 15.0);
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(g->columnWidth(c), twips[static_cast<std::size_t>(c)] / 15) << k << c;
    EXPECT_FALSE(g->horizontalScrollBar()->isVisible()) << k;
  }
  // They grow with the window and stay whole in their page.
  window->resize(window->size() + QSize(300, 200));
  QApplication::processEvents();
  EXPECT_GT(at(8).width(), 2310 / 15);
  EXPECT_GT(at(8).height(), 1545 / 15);
  EXPECT_LE(at(8).right(), window->LeaderGrid[8]->parentWidget()->width());
  EXPECT_LE(at(8).bottom(), window->LeaderGrid[8]->parentWidget()->height());
  EXPECT_FALSE(window->LeaderGrid[8]->verticalScrollBar()->isVisible());
}

// The points leader's photo panel is 0.66 of its height wide, the rebounds and assists panels take its
// size, the steals and blocks panels keep their designed 825 x 1140 twips.
TEST_F(ZqAutoPlayTest, TheLeaderPhotoPanelsTakeTheirSizesAtEachRedraw) {
  week();
  open();
  const auto size = [this](int k) { return window->LeaderImage[static_cast<std::size_t>(k)]->size(); };
  for (int k : {1, 2, 3}) EXPECT_EQ(size(k), QSize(50, 76)) << k;  // 752 x 1140 twips
  for (int k : {4, 5}) EXPECT_EQ(size(k), QSize(55, 76)) << k;
  // In one row under the grids, at equal spacing.
  const auto at = [this](int k) { return window->LeaderImage[static_cast<std::size_t>(k)]->pos(); };
  EXPECT_GT(at(1).y(), window->LeaderGrid[4]->geometry().bottom());
  for (int k = 2; k <= 5; ++k) {
    EXPECT_EQ(at(k).y(), at(1).y()) << k;
    EXPECT_EQ(at(k).x() - at(k - 1).x(), at(2).x() - at(1).x()) << k;
  }
  window->DisplaySked();
  EXPECT_EQ(size(1), QSize(50, 76));
}

// The day grid's columns share out the grid's own width at each redraw; while the bulk test's frame is
// shown the day is not redrawn.
TEST_F(ZqAutoPlayTest, TheDayGridFollowsItsWidthAndTheBulkFrameHoldsTheDayStill) {
  week();
  open();
  window->Grid->setFixedWidth(1000);
  QApplication::processEvents();
  window->DisplaySked();
  ASSERT_EQ(window->Grid->width(), 1000);
  EXPECT_EQ(window->Grid->columnWidth(0), 80);
  EXPECT_EQ(window->Grid->columnWidth(1), 180);
  EXPECT_EQ(window->Grid->columnWidth(2), 20);
  EXPECT_EQ(window->Grid->columnWidth(5), 130);  // a quarter of what the first five leave

  window->BulkFrame->show();
  p.league.Schedule[1].Status = "N";
  window->DisplaySked();
  EXPECT_EQ(window->Grid->TextMatrix(1, 0), "Unplayed");
  window->BulkFrame->hide();
  window->DisplaySked();
  EXPECT_EQ(window->Grid->TextMatrix(1, 0), "Play Now");
}

// Behind the standings grid's cells the colour of its heading cells shows.
TEST_F(ZqAutoPlayTest, TheStandingsGridShowsItsHeadingColourBehindItsCells) {
  week();
  open();
  const QColor heading = window->StandingsGrid->item(0, 0)->background().color();
  EXPECT_EQ(window->StandingsGrid->viewport()->palette().color(QPalette::Base), heading);
}

// While the bulk test's frame is shown the standings are not redrawn either.
TEST_F(ZqAutoPlayTest, TheBulkFrameHoldsTheStandingsStill) {
  week();
  open();
  const std::string before = window->StandingsGrid->TextMatrix(1, 0);
  ASSERT_FALSE(before.empty());
  window->StandingsGrid->SetTextMatrix(1, 0, "as it was");
  window->BulkFrame->show();
  window->DisplayStandings();
  EXPECT_EQ(window->StandingsGrid->TextMatrix(1, 0), "as it was");
  window->BulkFrame->hide();
  window->DisplayStandings();
  EXPECT_EQ(window->StandingsGrid->TextMatrix(1, 0), before);
}

// The calendar shows the season of the lowest-numbered team in use that has a season year: its year from
// July on, the next from January to June. A team out of use does not count, whatever year it holds.
TEST_F(ZqAutoPlayTest, TheCalendarTakesTheSeasonOfTheLowestTeamInUseWithAYear) {
  const struct {
    int teamOneInUse, teamOneYear, month, year;
  } cases[] = {{0, 2030, 11, 2012}, {0, 2030, 3, 2013}, {1, 2014, 3, 2015}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.teamOneInUse) + " " + std::to_string(c.teamOneYear) + " " +
                 std::to_string(c.month));
    window.reset();
    schedule({{2, 3, c.month, 5}});
    ZQLOAD::LoadAllTeams(p);
    p.league.Teams[1].InUse = static_cast<std::int16_t>(c.teamOneInUse);
    p.league.Teams[1].SeasonYear = static_cast<std::int16_t>(c.teamOneYear);
    for (int t = 2; t <= 4; ++t) p.league.Teams[static_cast<std::size_t>(t)].SeasonYear = 2012;
    ZQLOAD::SaveAllTeams(p);
    open();
    EXPECT_EQ(window->MonthView->selectedDate().toString(Qt::ISODate).toStdString(),
              QDate(c.year, c.month, 5).toString(Qt::ISODate).toStdString());
  }
}

// Loaded and not yet activated: the range lists hold their fixed items, the calendar stands on 1 April
// of team 1's season year, the panel area has the main window's leaders picture, and a panel's name
// labels have their designed widths.
TEST_F(ZqAutoPlayTest, TheLoadedWindowHoldsItsFixedListsCalendarAndPicture) {
  week();
  p.league.Teams[1].SeasonYear = 2012;
  QWidget owner;
  auto* leaders = new QFrame(&owner);
  leaders->setObjectName("LeaderPicture");
  leaders->setStyleSheet("#LeaderPicture { background-color: rgb(0, 40, 24); }");
  window = std::make_unique<ui::ZQAUTOPLAY>(p, &owner);
  const auto items = [](const QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
  };
  EXPECT_EQ(items(window->SelectList),
            (std::vector<std::string>{"Play Entire Day", "Play Entire Month", "Play Entire Season"}));
  EXPECT_EQ(
      items(window->UnselectList),
      (std::vector<std::string>{"Deselect Entire Day", "Deselect Entire Month", "Deselect Entire Season"}));
  EXPECT_EQ(window->MonthView->selectedDate(), QDate(2012, 4, 1));
  const auto* notAvailable = window->findChild<QLabel*>("NotAvailableLabel");
  ASSERT_NE(notAvailable, nullptr);
  EXPECT_EQ(notAvailable->text().toStdString(), "  No Games Selected  ");
  EXPECT_EQ(window->Panel(0)->VisitorLabel->width(), 76);  // 1140 twips
  EXPECT_EQ(window->Panel(0)->HomeLabel->width(), 74);     // 1110 twips
  // The pool of panels is made whole at load: the template and 200 hidden copies, the names and status
  // lines empty; the template's Box stands 405 twips below its frame's top, every copy's 495.
  ASSERT_NE(window->Panel(200), nullptr);
  EXPECT_EQ(window->Panel(201), nullptr);
  EXPECT_EQ(window->Panel(0)->GameBoxCommand->y(), 27);
  for (int k = 1; k <= 200; ++k) {
    const ui::AutoPlayGamePanel* panel = window->Panel(k);
    EXPECT_TRUE(panel->isHidden()) << k;
    EXPECT_TRUE(panel->VisitorLabel->text().isEmpty() && panel->HomeLabel->text().isEmpty()) << k;
    EXPECT_TRUE(panel->GameLabel->text().isEmpty()) << k;
    EXPECT_EQ(panel->GameBoxCommand->y(), 33) << k;
  }
  window->show();
  QApplication::processEvents();
  const QImage area =
      window->AutoplayInsidePicture->grab(QRect(0, 0, window->AutoplayInsidePicture->width(), 40)).toImage();
  EXPECT_EQ(area.pixelColor(area.width() - 2, area.height() / 2), QColor(0, 40, 24));
  window.reset();  // before its owner
}

// The panel area scrolls by steps of a panel's height and a gap from the room beside the three panels
// of a row: an outer area 12705 twips wide puts the area's top at -3261 twips at scroll value 2. A day
// of 21 games gives the scroll bar a maximum of 3.
TEST_F(ZqAutoPlayTest, ThePanelAreaScrollsByAPanelAndAGapAStep) {
  std::vector<GameSpec> games;
  for (int g = 0; g < 21; ++g) games.push_back({1 + g % 4, 1 + (g + 1) % 4, 11, 1});
  schedule(games);
  open();
  EXPECT_EQ(window->AutoPlayScroll->maximum(), 3);
  window->AutoplayOutsidePicture->setFixedWidth(12705 / 15);
  QApplication::processEvents();
  ASSERT_EQ(window->AutoPlayScroll->width(), 16);
  window->AutoPlayScroll->setValue(2);
  EXPECT_EQ(window->AutoplayInsidePicture->y(), -217);  // -3261 twips
  window->AutoPlayScroll->setValue(0);
  EXPECT_EQ(window->AutoplayInsidePicture->y(), 0);
}

// A date from the calendar: the next mouse move over the range frame gives the standings the keyboard
// focus, once. During a game a change of the calendar only names the new date in the label.
TEST_F(ZqAutoPlayTest, TheCalendarHandsTheFocusOnAndIsHeldOffDuringAGame) {
  week();
  open();
  window->activateWindow();
  window->MonthView->setSelectedDate(QDate(window->MonthView->selectedDate().year(), 11, 2));
  EXPECT_EQ(window->CalendarFocusPending, 1);
  window->SelectList->setFocus();
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(window->Frame1, &move);
  EXPECT_EQ(window->CalendarFocusPending, 0);
  EXPECT_EQ(window->focusWidget(), window->StandingsGrid);
  window->SelectList->setFocus();
  QApplication::sendEvent(window->Frame1, &move);
  EXPECT_EQ(window->focusWidget(), window->SelectList);

  p.session.flags.GameInProgress = true;
  window->MonthView->setSelectedDate(QDate(window->MonthView->selectedDate().year(), 11, 3));
  EXPECT_EQ(text("DateLabel"), "November 3");
  EXPECT_EQ(p.autoplay.ShownDay, 2);
  EXPECT_EQ(button("PlayDayCommand_1")->text().toStdString(), "Play Nov 2");
  EXPECT_EQ(window->SelectList->item(0)->text().toStdString(), "November 2 only");
  p.session.flags.GameInProgress = false;
}

// Marking games from the list shows the now-playing frame on its tab, its team pictures hidden, and
// leaves the side tabs on the tab shown.
TEST_F(ZqAutoPlayTest, MarkingGamesShowsTheNowPlayingFrameWithoutItsTeamPictures) {
  week();
  open();
  window->SSTab2->setCurrentIndex(0);
  window->TeamImage[1]->show();
  window->TeamImage[2]->show();
  window->SelectList->setCurrentRow(0);
  QListWidgetItem* day = window->SelectList->item(0);
  emit window->SelectList->itemClicked(day);
  EXPECT_EQ(statuses(), "NNUUUUU");
  EXPECT_FALSE(window->NowPlayingFrame->isHidden());
  EXPECT_TRUE(window->TeamImage[1]->isHidden());
  EXPECT_TRUE(window->TeamImage[2]->isHidden());
  EXPECT_EQ(window->SSTab2->currentIndex(), 0);
}

// The calendar moves the shown day; "Play Through" marks the games up to it and plays the first in the
// click; the poll timer plays the rest one at a time. The schedule, the results, the team records, the
// standings and the progress follow.
TEST_F(ZqAutoPlayTest, PlaysAMarkedWeekThroughTheButtonsAndThePollTimer) {
  week();
  open();
  window->MonthView->setSelectedDate(QDate(window->MonthView->selectedDate().year(), 11, 3));
  EXPECT_EQ(text("DateLabel"), "November 3");
  ASSERT_EQ(button("PlayDayCommand_2")->text().toStdString(), "Play Through Nov 3");
  button("PlayDayCommand_2")->click();
  EXPECT_EQ(p.autoplay.RunGamesMarked, 6);
  EXPECT_EQ(statuses(), "PNNNNNU");
  EXPECT_EQ(text("ProgressLabel"), "Played 1 of 6 games\nNovember 1");
  runOn();
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);
  EXPECT_EQ(statusesOnDisk(), "PPPPPPU");
  EXPECT_EQ(results(), 6);
  EXPECT_EQ(text("ProgressLabel"), "Played 6 of 6 games\nNovember 3");
  // The last day shown: both games with their scores, Box in place of Auto.
  EXPECT_EQ(text("DateLabel"), "November 3");
  ASSERT_EQ(window->PanelsShown(), 2);
  for (int row = 1; row <= 2; ++row) EXPECT_NE(window->Grid->TextMatrix(row, 0).find('-'), std::string::npos);
  EXPECT_TRUE(window->Panel(0)->GameBoxCommand->isVisible());
  EXPECT_FALSE(window->Panel(0)->GameAutoCommand->isVisible());
  // Each team played three games; the team file and the standings grid agree.
  Program fresh;
  fresh.folders = p.folders;
  ZQLOAD::LoadAllTeams(fresh);
  int wins = 0;
  for (int t = 1; t <= 4; ++t) {
    const TeamRecord& team = fresh.league.Teams[static_cast<std::size_t>(t)];
    EXPECT_EQ(team.Wins + team.Losses, 3) << t;
    wins += team.Wins;
  }
  EXPECT_EQ(wins, 6);
  int shownWins = 0;
  for (int r = 1; r < ZQAUTOPLAY::kStandingsRows; ++r) {
    const std::string w = window->StandingsGrid->TextMatrix(r, 1);
    if (!w.empty()) shownWins += std::stoi(w);
  }
  EXPECT_EQ(shownWins, 6);
  EXPECT_EQ(messages().back(), "All requested games have been played.");
  // Resting on a played game's Box opens its hover box score; a move over the window closes it.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(window->Panel(0)->GameBoxCommand, &enter);
  EXPECT_TRUE(window->MouseBox->isVisible());
  // Over the side tabs at their size, " X" in its bottom-right corner 40 twips (3 pixels) in.
  EXPECT_EQ(window->MouseBox->geometry(),
            QRect(window->SSTab2->mapTo(window.get(), QPoint(0, 0)), window->SSTab2->size()));
  EXPECT_EQ(window->MouseBoxX->geometry().bottomRight() + QPoint(1, 1),
            QPoint(window->MouseBox->width() - 3, window->MouseBox->height() - 3));
  const std::string visitor =
      p.league.Teams[static_cast<std::size_t>(p.league.Schedule[5].Teams[1])].City.trimmed();
  EXPECT_EQ(window->MouseVisitorLabel->text().toStdString().substr(0, visitor.size()), visitor);
  EXPECT_FALSE(window->GameBoxStatLabel[1]->text().isEmpty());
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(window.get(), &move);
  EXPECT_FALSE(window->MouseBox->isVisible());
  // Every move over the Box button shows the box again, also after its " X" closed it.
  QMouseEvent overBox(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(window->Panel(0)->GameBoxCommand, &overBox);
  EXPECT_TRUE(window->MouseBox->isVisible());
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(window->MouseBoxX, &press);
  EXPECT_FALSE(window->MouseBox->isVisible());
  QApplication::sendEvent(window->Panel(0)->GameBoxCommand, &overBox);
  EXPECT_TRUE(window->MouseBox->isVisible());
}

// After a day is played the five leader panels show each leader's photo from the photo folder (a
// subfolder's too), or where the photo is no readable picture the generic picture of his position,
// drawn, with the tooltip the panels' logic gives.
TEST_F(ZqAutoPlayTest, TheLeaderPanelsShowEachLeadersPhotoOrTheGenericPictureOfHisPosition) {
  p.folders.DataRoot = root.path();
  week();
  open();
  window->MonthView->setSelectedDate(QDate(window->MonthView->selectedDate().year(), 11, 1));
  button("PlayDayCommand_2")->click();
  runOn();
  ASSERT_FALSE(p.autoplay.AutoPlayRunning);

  // The photos: players of even numbers have one in a subfolder of the photo folder, the others a file
  // that is no picture.
  const std::string folder = p.folders.PhotoFolder;
  ASSERT_EQ(folder, base::JoinPath(root.path(), "PlayerPhotos") + "/");
  std::filesystem::create_directories(folder + "Pros");
  QImage blue(30, 45, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  ASSERT_TRUE(blue.save(QString::fromStdString(folder + "Pros/Good.bmp"), "BMP"));
  std::ofstream(folder + "Bad.jpg", std::ios::binary) << std::string(40, 'x');
  {
    base::RecordFile players(
        base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName)),
        kPlayerRecordLength);
    for (std::int64_t n = 1; n < players.slotCount(); ++n) {
      PlayerRecord r{};
      players.readRecord(n, r);
      r.PhotoFile = n % 2 == 0 ? "Pros\\Good.bmp" : "Bad.jpg";
      r.PrimaryPosition = static_cast<std::uint8_t>(1 + n % 5);
      players.writeRecord(n, r);
    }
  }
  // The day shown again (another date clicked, then the first): the leaders are read again.
  window->MonthView->setSelectedDate(QDate(window->MonthView->selectedDate().year(), 11, 2));
  window->MonthView->setSelectedDate(QDate(window->MonthView->selectedDate().year(), 11, 1));
  for (int tab = 0; tab < window->SSTab2->count(); ++tab)
    if (window->SSTab2->tabText(tab) == "Leaders") window->SSTab2->setCurrentIndex(tab);
  const ZQAUTOPLAY::LeadersView leaders = ZQAUTOPLAY::DisplayLeaders(p);
  const auto panels = ZQAUTOPLAY::DisplayLeaderPhotos(p, leaders);
  int photos = 0, generic = 0;
  for (int c = 1; c <= 5; ++c) {
    SCOPED_TRACE(c);
    const QLabel* image = window->LeaderImage[static_cast<std::size_t>(c)];
    const int id = leaders.Lists.LeaderPlayerId(c, 1);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(image->isVisible());
    EXPECT_EQ(image->toolTip().toStdString(), panels[static_cast<std::size_t>(c)].ToolTip.value_or("?"));
    EXPECT_TRUE(image->text().isEmpty());  // a picture, never a caption
    const QImage shown = image->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), image->size());  // stretched to the panel
    const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    if (id % 2 == 0) {
      EXPECT_EQ(centre, QColor(Qt::blue));
      ++photos;
    } else {
      EXPECT_NE(centre, QColor(Qt::blue));
      std::set<QRgb> colours;
      for (int y = 0; y < shown.height(); y += 3)
        for (int x = 0; x < shown.width(); x += 3) colours.insert(shown.pixel(x, y));
      EXPECT_GE(colours.size(), 2u);  // drawn, not a blank
      ++generic;
    }
  }
  EXPECT_EQ(photos + generic, 5);
}

// Pause between two games: the marks come off on disk, the run stops, the window stays open.
TEST_F(ZqAutoPlayTest, PauseStopsTheRunAfterTheGameInPlay) {
  week();
  open();
  button("PlayDayCommand_4")->click();
  EXPECT_EQ(statuses(), "PNNNNNN");
  button("PauseCommand")->click();
  runOn();
  for (int round = 0; round < 50; ++round) QApplication::processEvents();
  EXPECT_EQ(statusesOnDisk(), "PUUUUUU");
  EXPECT_EQ(results(), 1);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);
}

// Exit between two games: every marked game is unplayed on disk, the window is hidden, nothing starts.
TEST_F(ZqAutoPlayTest, ExitDuringARunHidesTheWindowAndStartsNothingMore) {
  week();
  open();
  button("PlayDayCommand_4")->click();
  ASSERT_TRUE(button("ExitCommand")->isEnabled());
  button("ExitCommand")->click();
  for (int round = 0; round < 50; ++round) QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(statusesOnDisk(), "PUUUUUU");
  EXPECT_EQ(results(), 1);
}

// A hold at the end of a period counts down :03, :02, :01, :00 (the count-down timer ticked by hand) and
// then lets the game go on; Finish at the next hold plays the game out without holds and starts no
// further game, which stays marked.
TEST_F(ZqAutoPlayTest, AHoldCountsDownAndReleasesAndFinishEndsTheRunAfterTheGame) {
  week();
  holdAtPeriodEnds(3);
  open();
  std::vector<std::string> shown;
  onHold([&](int hold) {
    if (hold == 1) {
      EXPECT_TRUE(window->NowPlayingFrame->isVisible());
      EXPECT_FALSE(window->TeamLabel[1]->text().isEmpty());
      EXPECT_FALSE(window->ScoreLabel[2]->text().isEmpty());
      // The plays' lines, each play closed by a row of 99 dashes, the last row selected.
      const int rows = window->PbpList->count();
      ASSERT_GT(rows, 0);
      EXPECT_EQ(window->PbpList->item(rows - 1)->text().toStdString(), std::string(99, '-'));
      EXPECT_EQ(window->PbpList->currentRow(), rows - 1);
      EXPECT_TRUE(window->ContinueCommand->isEnabled());
      EXPECT_TRUE(window->FinishGameCommand->isEnabled());
      EXPECT_FALSE(window->Frame1->isEnabled());
      EXPECT_FALSE(window->Grid->isEnabled());
      EXPECT_TRUE(window->NowPlayingTimer->isActive());
      shown.push_back(window->NowPlayingTimerLabel->text().toStdString());
      for (int tick = 0; tick < 3; ++tick) {
        window->NowPlayingTimer_Timer();
        shown.push_back(window->NowPlayingTimerLabel->text().toStdString());
      }
      EXPECT_FALSE(window->NowPlayingTimer->isActive());
    } else {
      window->FinishGameCommand->click();
    }
  });
  button("PlayDayCommand_1")->click();
  EXPECT_EQ(shown, (std::vector<std::string>{":03", ":02", ":01", ":00"}));
  EXPECT_EQ(holds, 2);
  EXPECT_FALSE(window->Holding());
  EXPECT_FALSE(window->ContinueCommand->isEnabled());
  EXPECT_TRUE(window->Frame1->isEnabled());
  EXPECT_TRUE(p.session.game.GameOver);
  runOn();
  for (int round = 0; round < 50; ++round) QApplication::processEvents();
  EXPECT_EQ(holds, 2);
  EXPECT_EQ(statuses().substr(0, 2), "PN");
  EXPECT_EQ(results(), 1);
}

// A run held at the end of each game and carried on with Continue ends with "All requested games have
// been played."; the fixture's end-of-game phrases are all empty, so each blank last line of the last half
// minute of a decided game holds too (seven more holds in the week). Then the range buttons, Pause and
// Cancel are at hand, and the six buttons of the now-playing frame, Exit among them, wait greyed for the
// next hold.
TEST_F(ZqAutoPlayTest, AfterARunHeldAtEachGamesEndTheRangeButtonsAreAtHandAndTheFrameWaitsForAHold) {
  week();
  RulesRecord& r = p.league.LeagueRules;
  for (int t = 1; t <= 4; ++t) r.PauseTeams[t] = 255;
  r.PauseEndOfGame = 1;
  open();
  onHold([&](int) { window->ContinueCommand->click(); });
  window->MonthView->setSelectedDate(QDate(window->MonthView->selectedDate().year(), 11, 3));
  button("PlayDayCommand_2")->click();
  runOn();
  EXPECT_EQ(holds, 13);
  EXPECT_EQ(statusesOnDisk(), "PPPPPPU");
  EXPECT_EQ(messages().back(), "All requested games have been played.");
  for (const char* name : {"PlayDayCommand_1", "PlayDayCommand_2", "PlayDayCommand_3", "PlayDayCommand_4",
                           "PauseCommand", "Command1"})
    EXPECT_TRUE(button(name)->isEnabled() && button(name)->isEnabledTo(window.get())) << name;
  for (const char* name : {"ExitCommand", "NextPlayCommand", "FinishGameCommand", "BoxCommand",
                           "JoinGameCommand", "ContinueCommand"})
    EXPECT_FALSE(button(name)->isEnabled()) << name;
  EXPECT_TRUE(window->Grid->isEnabled());
}

// During a hold only the range buttons and the day grid are disabled: the day's panels stay at hand, and
// a played game's Box leaves the held game as it was (its teams and score), which then plays on.
TEST_F(ZqAutoPlayTest, DuringAHoldThePanelsStayEnabledAndAPlayedGamesBoxLeavesTheHeldGameAlone) {
  week();
  holdAtPeriodEnds(0);
  open();
  bool clicked = false;
  onHold([&](int) {
    if (!clicked && p.teamSlots.SlotTeam[Side::Visitor] == 3) {
      clicked = true;
      ui::AutoPlayGamePanel* played = window->Panel(p.dayDisplay.PanelOfGame[1]);
      ASSERT_NE(played, nullptr);
      EXPECT_TRUE(played->GameBoxCommand->isVisible());
      EXPECT_TRUE(played->GameBoxCommand->isEnabled());
      EXPECT_TRUE(window->AutoplayInsidePicture->isEnabled());
      EXPECT_FALSE(window->Frame1->isEnabled());
      const std::array<std::int16_t, 2> score{p.session.game.Score[Side::Visitor],
                                              p.session.game.Score[Side::Home]};
      played->GameBoxCommand->click();
      EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
      EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 4);
      EXPECT_EQ(p.session.game.Score[Side::Visitor], score[0]);
      EXPECT_EQ(p.session.game.Score[Side::Home], score[1]);
    }
    window->ContinueCommand->click();
  });
  button("PlayDayCommand_1")->click();
  runOn();
  EXPECT_TRUE(clicked);
  EXPECT_EQ(statuses().substr(0, 2), "PP");
}

// A hold gives the window the default pointer and its release, the game not over, the hourglass; after
// Finish no hold comes, and once the game is over the window is back to the default pointer.
TEST_F(ZqAutoPlayTest, AReleasedHoldShowsTheHourglassUntilTheGameIsOver) {
  week();
  holdAtPeriodEnds(0);
  open();
  struct Change {
    Qt::CursorShape shape;
    bool holding, gameOver;
  };
  std::vector<Change> changes;
  struct Recorder : QObject {
    std::function<void()> record;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::CursorChange) record();
      return false;
    }
  } recorder;
  recorder.record = [&] {
    const Qt::CursorShape shape = window->cursor().shape();
    if (changes.empty() || changes.back().shape != shape)
      changes.push_back({shape, window->Holding(), p.session.game.GameOver});
  };
  window->installEventFilter(&recorder);
  onHold([&](int hold) { (hold == 1 ? window->ContinueCommand : window->FinishGameCommand)->click(); });
  button("PlayDayCommand_1")->click();
  for (int round = 0; round < 50; ++round) QApplication::processEvents();  // the poll sees the game over
  window->removeEventFilter(&recorder);
  EXPECT_EQ(holds, 2);
  int hourglasses = 0;
  for (const Change& c : changes) {
    if (c.shape == Qt::WaitCursor) {
      ++hourglasses;
      EXPECT_FALSE(c.gameOver);
      EXPECT_FALSE(c.holding);
    }
  }
  EXPECT_EQ(hourglasses, 3);  // the game's start and the two releases
  std::vector<Qt::CursorShape> shapes;
  for (const Change& c : changes) shapes.push_back(c.shape);
  EXPECT_EQ(shapes, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor, Qt::WaitCursor,
                                                  Qt::ArrowCursor, Qt::WaitCursor, Qt::ArrowCursor}));
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

// While a game plays, its panel is the light yellow "Now Playing" panel with only Box shown (disabled);
// once it is booked the panel shows the result again.
TEST_F(ZqAutoPlayTest, TheGameInPlayIsShownOnItsPanelAsNowPlaying) {
  week();
  holdAtPeriodEnds(1);
  open();
  ui::AutoPlayGamePanel* playing = nullptr;
  onHold([&](int hold) {
    if (hold == 1) {
      playing = window->Panel(p.dayDisplay.PanelOfGame[1]);
      ASSERT_NE(playing, nullptr);
      EXPECT_EQ(playing->GameLabel->text().toStdString(), "***** Now Playing *****");
      EXPECT_TRUE(playing->GameLabel->isVisible());
      EXPECT_TRUE(playing->GameLabel->font().bold());
      EXPECT_FALSE(playing->GamePlayCommand->isVisible());
      EXPECT_FALSE(playing->GameAutoCommand->isVisible());
      EXPECT_TRUE(playing->GameBoxCommand->isVisible());
      EXPECT_FALSE(playing->GameBoxCommand->isEnabled());
      const QRect label = playing->GameLabel->geometry();
      EXPECT_NEAR(label.center().x(), playing->width() / 2, 1);
      EXPECT_EQ(label.bottom() + 1, playing->height() - 2);
      const QImage image = playing->grab().toImage();
      EXPECT_EQ(QColor(image.pixel(4, 4)), QColor(255, 255, 192));
    }
    window->FinishGameCommand->click();
  });
  button("PlayDayCommand_1")->click();
  ASSERT_NE(playing, nullptr);
  EXPECT_NE(playing->GameLabel->text().toStdString(), "***** Now Playing *****");
  EXPECT_FALSE(playing->GameBoxCommand->isHidden());
  EXPECT_TRUE(playing->GameBoxCommand->isEnabled());
}

// A range button scrolls the day's panels back to the top once its step has played. Here the day's
// one game between computer coaches, which the step plays first, stands on the last of 21 panels, out
// of view until it is played.
TEST_F(ZqAutoPlayTest, ARangeButtonScrollsThePanelsBackToTheTop) {
  std::vector<GameSpec> games;
  for (int g = 1; g <= 20; ++g) games.push_back({1 + g % 2, 3 + g % 2, 11, 1, "HH"});
  games.push_back({1, 2, 11, 1});
  schedule(games);
  open();
  const QScrollBar* scroll = window->AutoPlayScroll;
  ASSERT_GT(scroll->maximum(), 0);
  button("PlayDayCommand_1")->click();
  EXPECT_EQ(statuses(), std::string(20, 'N') + "P");
  EXPECT_EQ(scroll->value(), 0);
}

// A game on a panel above 200 is shown now playing on panel 1, which becomes its panel. Here the day's
// one game between computer coaches, which the step plays first, stands on panel 205.
TEST_F(ZqAutoPlayTest, AGameOnPanel205IsShownNowPlayingOnPanel1) {
  std::vector<GameSpec> games;
  for (int g = 1; g <= 205; ++g) games.push_back({1 + g % 2, 3 + g % 2, 11, 1, "HH"});
  games.push_back({1, 2, 11, 1});
  schedule(games);
  holdAtPeriodEnds(0);
  open();
  bool held = false;
  onHold([&](int hold) {
    if (hold == 1) {
      held = true;
      EXPECT_EQ(p.dayDisplay.PanelOfGame[206], 1);
      EXPECT_TRUE(window->Panel(1)->NowPlaying);
      EXPECT_EQ(window->Panel(1)->GameLabel->text().toStdString(), "***** Now Playing *****");
      EXPECT_FALSE(window->Panel(205)->NowPlaying);
    }
    window->FinishGameCommand->click();
  });
  button("PlayDayCommand_1")->click();
  EXPECT_TRUE(held);
}

// Exit during a hold abandons the game: every marked game, the running one too, is unplayed on disk,
// nothing is booked and the window is hidden.
TEST_F(ZqAutoPlayTest, ExitDuringAHoldLeavesEveryMarkedGameUnplayedOnDisk) {
  week();
  holdAtPeriodEnds(0);
  open();
  onHold([&](int) {
    EXPECT_FALSE(window->NowPlayingTimerLabel->isVisible());  // held until a button
    window->ExitCommand->click();
  });
  button("PlayDayCommand_3")->click();
  EXPECT_EQ(holds, 1);
  for (int round = 0; round < 50; ++round) QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(p.session.game.PostGameDone);
  EXPECT_EQ(statusesOnDisk(), "UUUUUUU");
  EXPECT_EQ(results(), 0);
}

// A day whose commit finds too little room on the disk, at the run's end on the poll timer's step, is
// told as a game of the day that fails: why, and that the files are as they were before the day; the
// marks are off, nothing is booked, no journal stays, and the window stays open without the message of
// a run played whole.
TEST_F(ZqAutoPlayTest, ADayWhoseCommitFindsNoRoomIsToldAndPutBack) {
  schedule({{1, 2, 11, 1}, {3, 4, 11, 1}, {1, 3, 11, 2}});
  open();
  // Too little room for the journal's old bytes, and for the growth of a league file.
  for (const std::int64_t kilobytes : {16, 160}) {
    SCOPED_TRACE(kilobytes);
    static_cast<base::ScriptedPrompts&>(*p.prompts).shown.clear();
    button("PlayDayCommand_1")->click();
    EXPECT_EQ(statuses(), "PNU");
    {
      testsupport::LimitedFreeSpace room(kilobytes * 1024);
      runOn();
    }
    EXPECT_FALSE(p.autoplay.AutoPlayRunning);
    EXPECT_EQ(statuses(), "UUU");
    EXPECT_EQ(statusesOnDisk(), "UUU");
    EXPECT_EQ(results(), 0);
    EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));
    const std::vector<std::string> told = messages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("The game could not be played: ", 0), 0u) << told[0];
    EXPECT_NE(told[0].find("The league files are as they were before the day's games."), std::string::npos)
        << told[0];
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(button("PlayDayCommand_1")->isEnabled());
  }
}

// Box at every hold shows the box score so far and keeps the hold; the game is booked once all the same:
// one result, one game in each team's record and its points once in each team's season line.
TEST_F(ZqAutoPlayTest, BoxDuringAHoldShowsTheBoxSoFarAndTheGameIsBookedOnce) {
  week();
  holdAtPeriodEnds(0);
  p.league.LeagueRules.PauseEndOfGame = 1;
  open();
  const auto teamFile = [this](int team) {
    Program fresh;
    fresh.folders = p.folders;
    ZQLOAD::LoadAllTeams(fresh);
    return fresh.league.Teams[static_cast<std::size_t>(team)];
  };
  const TeamRecord visitorBefore = teamFile(1), homeBefore = teamFile(2);
  std::size_t reports = 0;
  onHold([&](int) {
    const std::size_t before = static_cast<const base::ScriptedPrompts&>(*p.prompts).shown.size();
    window->BoxCommand->click();
    const auto& shown = static_cast<const base::ScriptedPrompts&>(*p.prompts).shown;
    EXPECT_EQ(shown.size(), before + 1);
    if (shown.size() > before) {
      EXPECT_EQ(shown.back().kind, "textfile");
      EXPECT_GT(std::filesystem::file_size(shown.back().text), 0u);
      ++reports;
    }
    EXPECT_TRUE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "Temp.box")));
    EXPECT_TRUE(window->Holding());
    EXPECT_EQ(p.autoplay.NowPlayingWait, 1);
    EXPECT_FALSE(p.session.game.PostGameDone);
    window->ContinueCommand->click();
  });
  button("PlayDayCommand_1")->click();
  EXPECT_GE(holds, 4);  // the ends of periods 1 to 3 and the last minutes of the game
  EXPECT_EQ(reports, static_cast<std::size_t>(holds));
  runOn();
  EXPECT_EQ(statusesOnDisk().substr(0, 2), "PP");
  ASSERT_EQ(results(), 2);
  const ScheduleGameRecord& result = p.league.Results[1];
  ASSERT_EQ(result.Teams[1], 1);
  const TeamRecord visitor = teamFile(1), home = teamFile(2);
  EXPECT_EQ(visitor.Wins + visitor.Losses, visitorBefore.Wins + visitorBefore.Losses + 1);
  EXPECT_EQ(home.Wins + home.Losses, homeBefore.Wins + homeBefore.Losses + 1);
  EXPECT_EQ(visitor.SeasonTotals[1].Points(), visitorBefore.SeasonTotals[1].Points() + result.Scores[1]);
  EXPECT_EQ(home.SeasonTotals[1].Points(), homeBefore.SeasonTotals[1].Points() + result.Scores[2]);
}

// Join during a hold hands the game to the game screen, both sides coached by the user, from where the
// game stood; the run stops, and the game left there before its end is unplayed again, nothing booked.
TEST_F(ZqAutoPlayTest, JoinHandsTheHeldGameToTheGameScreenWithBothSidesCoachedByTheUser) {
  week();
  holdAtPeriodEnds(0);
  open();
  int heldPoints = -1, screenPoints = -1, screenPeriod = 0, screens = 0;
  bool humans = false, fast = true;
  std::string flags;
  QTimer screenWatch;
  screenWatch.setInterval(0);
  QObject::connect(&screenWatch, &QTimer::timeout, [&] {
    auto* screen = qobject_cast<ui::ZQGAMESCREEN*>(QApplication::activeModalWidget());
    if (screen == nullptr || !screen->isVisible()) return;
    const GameState& g = p.session.game;
    if (screens++ == 0) {
      humans =
          g.Controllers[Side::Visitor] == Controller::Human && g.Controllers[Side::Home] == Controller::Human;
      fast = g.FastMode == 1;
      screenPoints = g.Score[Side::Visitor] + g.Score[Side::Home];
      screenPeriod = g.Period;
      const ScheduleGameRecord& e = p.league.Schedule[1];
      flags = e.Coaches[1].str() + e.Coaches[2].str();
    }
    if (screens > 100) {
      ADD_FAILURE() << "the game screen did not close";
      screen->hide();
      return;
    }
    // The user leaves the game, answering Yes to its question.
    static_cast<base::ScriptedPrompts&>(*p.prompts).yesNo.push_back(true);
    screen->close();
  });
  screenWatch.start();
  onHold([&](int hold) {
    if (hold > 1) {
      window->ContinueCommand->click();  // a game that was not joined plays on
      return;
    }
    heldPoints = p.session.game.Score[Side::Visitor] + p.session.game.Score[Side::Home];
    ASSERT_TRUE(window->JoinGameCommand->isEnabled());
    EXPECT_EQ(testsupport::ClickAt(*window, window->JoinGameCommand), window->JoinGameCommand);
  });
  button("PlayDayCommand_1")->click();
  screenWatch.stop();
  EXPECT_EQ(holds, 1);
  EXPECT_EQ(screens, 1);
  EXPECT_TRUE(humans);
  EXPECT_FALSE(fast);
  EXPECT_EQ(flags, "HH");
  EXPECT_GE(screenPeriod, 2);  // the game went on from the end of the first period
  EXPECT_GE(screenPoints, heldPoints);
  EXPECT_FALSE(p.session.game.GameOver);
  EXPECT_FALSE(p.autoplay.AutoPlayRunning);
  EXPECT_EQ(statuses().substr(0, 1), "U");
  EXPECT_EQ(results(), 0);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->Holding());
  EXPECT_TRUE(window->Frame1->isEnabled());
}

// The window shown modally is hidden while the joined game's screen is up, and shown again, its modal
// run going on, when that screen closes.
TEST_F(ZqAutoPlayTest, JoinHidesTheModalWindowUntilTheGameScreenCloses) {
  week();
  holdAtPeriodEnds(0);
  open();
  int screens = 0;
  bool hiddenUnderScreen = false, modalAfter = false;
  QTimer screenWatch;
  screenWatch.setInterval(0);
  QObject::connect(&screenWatch, &QTimer::timeout, [&] {
    auto* screen = qobject_cast<ui::ZQGAMESCREEN*>(QApplication::activeModalWidget());
    if (screen == nullptr || !screen->isVisible()) return;
    if (screens++ == 0) hiddenUnderScreen = window->isHidden();
    static_cast<base::ScriptedPrompts&>(*p.prompts).yesNo.push_back(true);
    screen->close();
  });
  screenWatch.start();
  onHold([&](int hold) {
    if (hold > 1) {
      window->ContinueCommand->click();
      return;
    }
    window->JoinGameCommand->click();
  });
  QTimer::singleShot(0, window.get(), [&] {
    button("PlayDayCommand_1")->click();
    screenWatch.stop();
    // Looked at once the events of the run are through: the window's modal run is still the one going.
    QTimer::singleShot(0, window.get(), [&] {
      modalAfter = window->isVisible() && QApplication::activeModalWidget() == window.get();
      window->done(7);
    });
  });
  EXPECT_EQ(window->ShowModal(), 7);
  EXPECT_EQ(screens, 1);
  EXPECT_TRUE(hiddenUnderScreen);
  EXPECT_TRUE(modalAfter);
}

// A game with a human coach in the range stops the run before it, with the message, and stays marked.
TEST_F(ZqAutoPlayTest, AUserCoachedGameStopsTheRunAndStaysMarked) {
  week("CH");
  open();
  window->MonthView->setSelectedDate(QDate(window->MonthView->selectedDate().year(), 11, 2));
  button("PlayDayCommand_2")->click();
  runOn();
  EXPECT_EQ(statuses().substr(0, 4), "PPPN");
  EXPECT_EQ(statusesOnDisk().substr(0, 3), "PPP");
  EXPECT_EQ(
      messages().back(),
      "The next marked game has a human coach. Auto-play plays games between two computer coaches only: "
      "the game stays marked.");
  EXPECT_EQ(text("DateLabel"), "November 2");
}

// A panel's coach button switches the side and writes the schedule; Auto plays that one game.
TEST_F(ZqAutoPlayTest, APanelsCoachButtonAndAutoActOnItsGame) {
  week();
  open();
  ui::AutoPlayGamePanel* second = window->Panel(1);
  second->HomeGameCoachCommand->click();
  EXPECT_EQ(second->HomeGameCoachCommand->text().toStdString(), "H");
  Program fresh;
  fresh.folders = p.folders;
  fresh.league.LeagueRules = p.league.LeagueRules;
  ZQLOAD::LoadAllTeams(fresh);
  ZQLOAD::ReadSchedule(fresh);
  EXPECT_EQ(fresh.league.Schedule[2].Coaches[2].str(), "H");
  second->HomeGameCoachCommand->click();
  window->Panel(1)->GameAutoCommand->click();
  runOn();
  EXPECT_EQ(statuses(), "UPUUUUU");
  EXPECT_EQ(results(), 1);
}

// The standings as of a date count the results up to it; a month counts its own; a date outside the
// calendar is refused.
TEST_F(ZqAutoPlayTest, TheStandingsByDateWindowCountsTheResultsUpToTheDate) {
  week();
  open();
  window->MonthView->setSelectedDate(QDate(window->MonthView->selectedDate().year(), 11, 3));
  button("PlayDayCommand_2")->click();
  runOn();
  ASSERT_EQ(results(), 6);
  ui::ZqStandingsByDate byDate(p);
  // The window holds the calendar, the month list and Cancel, nothing else.
  std::vector<std::string> controls;
  for (QWidget* child : byDate.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    controls.push_back(child->objectName().toStdString());
  std::sort(controls.begin(), controls.end());
  EXPECT_EQ(controls, (std::vector<std::string>{"Command2", "MonthList", "MonthView"}));
  byDate.Activate();
  // Each activation of the window, as after the report it showed, sets the calendar's year again.
  const int year = byDate.MonthView->selectedDate().year();
  byDate.MonthView->setSelectedDate(QDate(year + 3, 5, 5));
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&byDate, &activate);
  EXPECT_EQ(byDate.MonthView->selectedDate(), QDate(year, 5, 5));
  // Enter on the calendar's days chooses no date: only a double click does.
  auto* days = byDate.MonthView->findChild<QAbstractItemView*>();
  ASSERT_NE(days, nullptr);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(days, &enter);
  EXPECT_FALSE(byDate.Table());
  byDate.MonthList->setFocus();
  byDate.MonthView_DateDblClick(11, 1);
  ASSERT_TRUE(byDate.Table());
  const auto counted = [&byDate] {
    int games = 0;
    for (const auto& team : byDate.Table()->Teams) games += team.Wins + team.Losses;
    return games;
  };
  EXPECT_EQ(counted(), 4);  // two games, two sides each
  // The mouse's first move over the window after the double click takes the focus to Cancel.
  EXPECT_EQ(byDate.focusWidget(), byDate.MonthList);
  QMouseEvent move(QEvent::MouseMove, QPointF(270, 4), QPointF(270, 4), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&byDate, &move);
  EXPECT_EQ(byDate.focusWidget(), byDate.Command2);
  byDate.MonthList->setFocus();
  QApplication::sendEvent(&byDate, &move);
  EXPECT_EQ(byDate.focusWidget(), byDate.MonthList);
  // The league standings report of the recounted records, without the split columns.
  const std::vector<std::string> report = testsupport::ReportFileLines(p);
  ASSERT_GE(report.size(), 4u);
  EXPECT_NE(report[0].find(" Standings"), std::string::npos);
  EXPECT_EQ(report[2].find("  OT "), std::string::npos) << report[2];
  EXPECT_NE(report[2].find("  Home  Road     Pts   Opp  Diff "), std::string::npos) << report[2];
  byDate.MonthList_DblClick(2);  // November
  EXPECT_EQ(counted(), 12);
  byDate.MonthView_DateDblClick(13, 1);
  EXPECT_EQ(messages().back(), "Please select a date to view!");
  // A report file that cannot be written is told, and the window goes on.
  const std::string reportFile = base::JoinPath(p.folders.LeagueFolder, "VLT.txt");
  std::filesystem::remove(reportFile);
  std::filesystem::create_directory(reportFile);
  const std::size_t told = messages().size();
  byDate.MonthList_DblClick(2);
  EXPECT_EQ(messages().size(), told + 1);
  EXPECT_EQ(counted(), 12);
}

// Alt+L opens the bulk replay frame only in a build that carries the tool.
TEST_F(ZqAutoPlayTest, AltLOpensTheBulkFrameOnlyInADeveloperBuild) {
  week();
  open();
  auto* frame = find<QGroupBox>("BulkFrame");
  EXPECT_FALSE(frame->isVisible());
  auto* list = find<QComboBox>("BulkList");
  ASSERT_EQ(list->count(), 99);
  EXPECT_EQ(list->itemText(4).toStdString(), "5 Seasons");
  button("AltLCommand")->click();
  EXPECT_EQ(frame->isVisible(), ZQAUTOPLAY::BulkTestAvailable());
  EXPECT_EQ(testsupport::ButtonsCut(*window, {"AltLCommand"}).toStdString(), "");
}

}  // namespace

namespace {

// What a game screen shows on its court and in its play-by-play box.
struct CourtAndBox {
  std::vector<std::string> markers;  // each marker's slot, visibility, place and caption
  std::vector<std::string> box;      // the box's shown lines
  bool operator==(const CourtAndBox&) const = default;
};

CourtAndBox Shown(const ui::ZQGAMESCREEN& screen, const Program& p) {
  CourtAndBox shown;
  for (int j = 1; j <= 5; ++j) {
    for (const ui::CourtControlItem* item :
         {&screen.Court->OffenseMarker(j), &screen.Court->DefenseMarker(j)}) {
      const CourtControl& c = item->Control();
      shown.markers.push_back(std::to_string(j) + (item->isVisible() ? " shown " : " hidden ") +
                              std::to_string(static_cast<int>(c.Left)) + "," +
                              std::to_string(static_cast<int>(c.Top)) + " " + c.Caption);
    }
  }
  for (const PbpBoxLabel& label : p.pbp.Box)
    if (label.Visible || !label.Caption.empty()) shown.box.push_back(label.Caption);
  return shown;
}

// Two computer games watched one after the other on the game screen: the second screen opens at its
// opening tip with its own players on the court, placed as the first screen placed its players, and
// nothing of the first game in its play-by-play box.
TEST_F(ZqAutoPlayTest, ASecondWatchedGameOpensWithNothingOfTheFirstOnItsCourtOrInItsBox) {
  week();
  p.settings.QXsetup.WatchComputerGames = 1;
  p.settings.QXsetup.NotablesPause = 0;
  p.league.LeagueRules.MinutesPerPeriod = 1;
  open();
  std::vector<CourtAndBox> atTip;
  std::vector<std::string> listed;
  const ui::ZQGAMESCREEN* seen = nullptr;
  QTimer screenWatch;
  screenWatch.setInterval(0);
  QObject::connect(&screenWatch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* screen = qobject_cast<ui::ZQGAMESCREEN*>(modal);
    if (screen == nullptr) {
      // The screen seen has closed: the next game's screen may open at the same address.
      seen = nullptr;
      if (modal != nullptr && modal != window.get()) modal->close();  // the game-finished window
      return;
    }
    // A new screen waits at its opening tip for its Start button.
    if (screen == seen || !screen->isVisible() || screen->PauseCommand->text() != "Start") return;
    seen = screen;
    atTip.push_back(Shown(*screen, p));
    for (const std::string& line : screen->PlayByPlayLines()) listed.push_back(line);
    screen->SetPacingScale(0);
    if (atTip.size() == 1) {  // the first game is watched to its end
      QTimer::singleShot(0, screen->PauseCommand, [screen] { screen->PauseCommand->click(); });
    } else {  // the second is left: auto-play finishes it
      QTimer::singleShot(0, screen, [screen] { screen->close(); });
    }
  });
  screenWatch.start();
  button("PlayDayCommand_1")->click();  // a watched game stops the run
  ASSERT_EQ(atTip.size(), 1u);
  EXPECT_EQ(statuses().substr(0, 2), "PU");
  // The first game's last lines stay in the screen's box after it.
  ASSERT_TRUE(
      std::any_of(p.pbp.Box.begin(), p.pbp.Box.end(), [](const PbpBoxLabel& l) { return l.Visible; }));
  button("PlayDayCommand_1")->click();
  screenWatch.stop();
  ASSERT_EQ(atTip.size(), 2u);
  EXPECT_EQ(statuses().substr(0, 2), "PP");
  EXPECT_EQ(p.league.Schedule[2].Teams[1], 3);
  EXPECT_EQ(atTip[1].box, std::vector<std::string>{});
  EXPECT_EQ(atTip[1].markers, atTip[0].markers);
  EXPECT_EQ(listed, std::vector<std::string>{});
}

}  // namespace
