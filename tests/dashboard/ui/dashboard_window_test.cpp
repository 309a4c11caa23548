#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QObject>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "dashboard/ui/news_view.h"
#include "league/autoplay/ui/zqstandingsbydate.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"
#include "support/recording_report_windows.h"
#include "support/temp_folder.h"

namespace {

void Click(QWidget* w, const QPoint& at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// The main window on the fixture league with a schedule of two games, the first one played.
class DashboardWindowTest : public ::testing::Test {
 protected:
  DashboardWindowTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p->prompts = std::move(scripted);
    window = std::make_unique<ui::ZQMAINMENU>(
        *p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
    const std::string league = base::JoinPath(p->folders.SeasonsFolder, "Fixture League");
    base::EnsureFolder(league);
    fixture_league::OpenFixtureLeague(*p, p->folders.ProgramFolder, league);
    ZQLOAD::SaveRules(*p);
    ZQLOAD::SaveSetup(*p);
    p->league.ScheduleCount = 2;
    for (int g = 1; g <= 2; ++g) {
      ScheduleGameRecord& e = p->league.Schedule[static_cast<std::size_t>(g)];
      e.Teams[1] = static_cast<std::int16_t>(g == 1 ? 1 : 3);
      e.Teams[2] = static_cast<std::int16_t>(g == 1 ? 2 : 4);
      e.Month = 11;
      e.Day = static_cast<std::uint8_t>(g);
      e.Status = "U";
    }
    ZQLOAD::SaveSchedule(*p);
    p->rng.seed(5);
    p->session.game.CurrentMonthOrder = 3;
    p->session.game.CurrentDay = 1;
    fixture_league::PlayScheduledComputerGame(*p, 1);
    p->session.flags.GameInProgress = false;
    p->dashboard.NewsRefresh = true;
    window->SetNews();
    window->PaintNews();
  }
  std::string TeamName(int t) const { return p->league.Teams[static_cast<std::size_t>(t)].City.trimmed(); }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  base::ScriptedPrompts* prompts = nullptr;
  std::unique_ptr<ui::ZQMAINMENU> window;
};

TEST_F(DashboardWindowTest, ShowsThePlayedAndTheComingGames) {
  platform::FlexGrid* recent = window->findChild<platform::FlexGrid*>("RecentGamesGrid");
  platform::FlexGrid* upcoming = window->findChild<platform::FlexGrid*>("UpcomingGamesGrid");
  ASSERT_NE(recent, nullptr);
  ASSERT_NE(upcoming, nullptr);
  EXPECT_TRUE(prompts->Messages().empty());
  EXPECT_FALSE(recent->isHidden());
  EXPECT_FALSE(upcoming->isHidden());
  ASSERT_EQ(recent->Rows(), 2);
  EXPECT_EQ(recent->TextMatrix(0, 2), "Recent Games");
  const std::string line = recent->TextMatrix(1, 2);
  EXPECT_NE(line.find(TeamName(1)), std::string::npos) << line;
  EXPECT_NE(line.find(TeamName(2)), std::string::npos) << line;
  EXPECT_EQ(recent->TextMatrix(1, 1), "Nov 1");
  ASSERT_EQ(upcoming->Rows(), 2);
  EXPECT_EQ(upcoming->TextMatrix(1, 1), TeamName(3) + " @ " + TeamName(4));
  // The lists lie side by side below the news panel's middle.
  EXPECT_EQ(recent->y(), upcoming->y());
  EXPECT_LT(recent->geometry().right(), upcoming->x());
  EXPECT_GE(recent->y(), static_cast<int>(0.55 * window->NewsPicture->height()) - 1);

  // The standings: the division's header and a row for each team, the played game's winner 1-0.
  const NewsLabels& news = p->dashboard.News;
  int teamRows = 0;
  bool oneWin = false;
  for (int i = 1; i <= news.SlabCount; ++i) {
    const NewsLabel& l = news.Slab[static_cast<std::size_t>(i)];
    EXPECT_TRUE(l.Visible) << i;
    if (news.SlabKind[static_cast<std::size_t>(i)] == 1 &&
        l.Caption.find(TeamName(news.SlabTeam[static_cast<std::size_t>(i)])) != std::string::npos)
      ++teamRows;
    if (numtext::Trim(l.Caption) == "1" && news.SlabKind[static_cast<std::size_t>(i)] == 1) oneWin = true;
  }
  EXPECT_EQ(teamRows, 4);
  EXPECT_TRUE(oneWin);

  // The season mode (the league has no name: the season year) and the view list.
  EXPECT_EQ(window->SeasonModeLabel->text().toStdString(), "2016\nRegular Season");
  EXPECT_TRUE(window->PlayoffBracketsCommand->isHidden());
  EXPECT_EQ(window->LeaderPictureList->count(), 7 + 4);
  EXPECT_EQ(window->LeaderPictureList->currentText(), "Snapshot");
}

// The game lists draw as lists: their heading rows white on black, their cells on the lists' own
// background rather than the dark panel's, and no sideways scroll bar.
TEST_F(DashboardWindowTest, TheGameListsDrawTheirHeadingsWhiteOnBlack) {
  const QColor panel(0, 40, 24);
  for (platform::FlexGrid* grid : {window->RecentGamesGrid, window->UpcomingGamesGrid}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    const int heading = grid->objectName() == "RecentGamesGrid" ? 2 : 1;
    ASSERT_GE(grid->Rows(), 2);
    const QImage image = grid->grab().toImage();
    const auto pixel = [&](int row, int col, int dx) {
      const QRect cell = grid->visualRect(grid->model()->index(row, col));
      return QColor(image.pixel(grid->viewport()->mapTo(grid, QPoint(cell.right() - dx, cell.center().y()))));
    };
    EXPECT_EQ(pixel(0, heading, 3), QColor(Qt::black));
    EXPECT_EQ(grid->item(0, heading)->foreground().color(), QColor(Qt::white));
    const QColor cell = pixel(1, heading, 3);
    EXPECT_NE(cell, panel);
    EXPECT_GT(cell.lightness(), 200);
    EXPECT_TRUE(grid->horizontalScrollBar()->isHidden() ||
                grid->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
  }
  // The standings scroll bar lies on the panel without taking its colour.
  const QImage bar = window->StandingsScroll->grab().toImage();
  EXPECT_NE(QColor(bar.pixel(bar.width() / 2, bar.height() / 2)), panel);
}

// Each game list's column is its share of the list's width, to the nearest twip; a share of 0 hides it.
TEST_F(DashboardWindowTest, TheGameListsShareTheirWidthsAmongTheirColumns) {
  const std::pair<platform::FlexGrid*, std::vector<double>> lists[] = {
      {window->RecentGamesGrid, {0, 0.13, 0.87}}, {window->UpcomingGamesGrid, {0.13, 0.61, 0.26, 0, 0}}};
  for (const auto& [grid, shares] : lists) {
    SCOPED_TRACE(grid->objectName().toStdString());
    ASSERT_EQ(grid->Cols(), static_cast<int>(shares.size()));
    for (int c = 0; c < grid->Cols(); ++c) {
      const long twips = std::lround(grid->WidthTwips() * shares[static_cast<std::size_t>(c)]);
      EXPECT_EQ(grid->columnWidth(c), twips / 15) << c;
    }
  }
}

// The game line of a result, and an upcoming game's matchup and spread, stand left and top in their
// cells; the dates keep the grid's own alignment.
TEST_F(DashboardWindowTest, TheGameListsLayTheirGameLinesLeftAndTop) {
  const std::pair<platform::FlexGrid*, std::vector<int>> lists[] = {{window->RecentGamesGrid, {2}},
                                                                    {window->UpcomingGamesGrid, {1, 2}}};
  for (const auto& [grid, topLeft] : lists) {
    SCOPED_TRACE(grid->objectName().toStdString());
    ASSERT_GE(grid->Rows(), 2);
    for (int r = 1; r < grid->Rows(); ++r) {
      for (int c = 0; c < grid->Cols(); ++c) {
        const int alignment = grid->item(r, c)->textAlignment();
        if (std::find(topLeft.begin(), topLeft.end(), c) != topLeft.end()) {
          EXPECT_EQ(alignment, static_cast<int>(Qt::AlignLeft | Qt::AlignTop)) << r << " " << c;
        } else {
          EXPECT_EQ(alignment & Qt::AlignTop, 0) << r << " " << c;
        }
      }
    }
  }
}

// The shapes the main window's pointer takes, in turn (a change can be told more than once).
class PointerChanges : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::CursorChange) return false;
    const Qt::CursorShape shape = static_cast<QWidget*>(watched)->cursor().shape();
    if (shapes.empty() || shapes.back() != shape) shapes.push_back(shape);
    return false;
  }
  std::vector<Qt::CursorShape> shapes;
};

// A refresh shows the hourglass until it ends; a refresh skipped (a game on, or no refresh asked for)
// leaves the pointer alone.
TEST_F(DashboardWindowTest, TheRefreshShowsTheHourglassUntilItEnds) {
  struct Case {
    bool gameInProgress, refresh;
    std::vector<Qt::CursorShape> shapes;
  };
  const Case cases[] = {
      {false, true, {Qt::WaitCursor, Qt::ArrowCursor}}, {true, true, {}}, {false, false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gameInProgress << " " << c.refresh);
    p->session.flags.GameInProgress = c.gameInProgress;
    p->dashboard.NewsRefresh = c.refresh;
    PointerChanges changes;
    window->installEventFilter(&changes);
    window->SetNews();
    window->removeEventFilter(&changes);
    EXPECT_EQ(changes.shapes, c.shapes);
  }
  p->session.flags.GameInProgress = false;
}

// A league file that cannot be read ends the paint at that step: the hourglass stays until the next.
TEST_F(DashboardWindowTest, APaintThatAFileEndsLeavesTheHourglass) {
  const std::string players = base::ExistingPath(base::JoinPath(p->folders.LeagueFolder, kPlayerFileName));
  ASSERT_FALSE(players.empty());
  std::filesystem::remove(players);
  std::filesystem::create_directory(players);
  window->PaintNews();
  EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
  ASSERT_FALSE(prompts->shown.empty());
}

// The standings as of a date reach the dashboard for one paint; the team records stay as stored.
TEST_F(DashboardWindowTest, TheStandingsOfADateShowUntilTheNextPaint) {
  auto winShown = [this] {
    const NewsLabels& news = p->dashboard.News;
    for (int i = 1; i <= news.SlabCount; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (news.SlabKind[at] == 1 && numtext::Trim(news.Slab[at].Caption) == "1") return true;
    }
    return false;
  };
  ASSERT_TRUE(winShown());
  // Each date's standings report goes to report windows that only record it.
  testsupport::RecordReports(*p);
  ui::ZqStandingsByDate byDate(*p);
  byDate.Activate();
  byDate.MonthView_DateDblClick(10, 31);  // the day before the game
  EXPECT_FALSE(winShown());
  EXPECT_EQ(p->league.Teams[1].Wins + p->league.Teams[2].Wins, 1);
  byDate.MonthView_DateDblClick(11, 1);
  EXPECT_TRUE(winShown());
  byDate.MonthView_DateDblClick(10, 31);
  window->PaintNews();
  EXPECT_TRUE(winShown());
}

TEST_F(DashboardWindowTest, ATeamLabelOpensThatTeamsRosterModally) {
  std::vector<std::string> rosters;
  window->DashboardWindows.ShowRoster = [&](Program& q) {
    QDialog roster(window.get());
    roster.setObjectName("ZQROSTER");
    QTimer::singleShot(0, &roster, &QDialog::accept);
    roster.exec();
    rosters.push_back(std::to_string(q.teamSlots.CurrentTeam) + " " +
                      std::to_string(q.teamSlots.Player(TeamSlot{1}, 1).TeamNumber));
  };
  // The standings row of team 3 as the paint placed it: its name label stands for the team.
  const NewsLabels& news = p->dashboard.News;
  int row = 0;
  for (int i = 1; i <= news.SlabCount && row == 0; ++i)
    if (news.SlabKind[static_cast<std::size_t>(i)] == 1 && news.SlabTeam[static_cast<std::size_t>(i)] == 3 &&
        news.Slab[static_cast<std::size_t>(i)].Caption.find(TeamName(3)) != std::string::npos)
      row = i;
  ASSERT_GT(row, 0);

  const QRect label = window->NewsLabelsView->LabelRect(QString("Slab_%1").arg(row));
  ASSERT_FALSE(label.isEmpty());
  Click(window->NewsLabelsView, label.center());
  EXPECT_EQ(rosters, std::vector<std::string>{"3 3"});

  // During a game the label does nothing.
  p->session.flags.GameInProgress = true;
  Click(window->NewsLabelsView, label.center());
  EXPECT_EQ(rosters.size(), 1u);
}

TEST_F(DashboardWindowTest, AChosenViewIsSavedAndTheNextPaintRestoresIt) {
  QComboBox* list = window->LeaderPictureList;
  list->setCurrentIndex(4);
  emit list->activated(4);
  EXPECT_EQ(p->settings.QXsetup.FavoriteTeam, 4);
  list->setCurrentIndex(0);
  window->PaintNews();
  EXPECT_EQ(list->currentText(), "Scoring");
  EXPECT_EQ(p->dashboard.ViewListRestoring, 0);
}

// A team's page names the team and its record in the title bar over the view area, in the team's colours
// and the bar's large bold type.
TEST_F(DashboardWindowTest, ATeamPageTitlesTheTeamInLargeBoldType) {
  p->league.Teams[1].HomeForeColor = 0x0000FF;
  p->league.Teams[1].HomeBackColor = 0xFFFF00;
  ZQLOAD::SaveAllTeams(*p);
  QComboBox* list = window->LeaderPictureList;
  ASSERT_EQ(list->itemText(7).toStdString().substr(0, 7), "Atlanta");
  list->setCurrentIndex(7);
  emit list->activated(7);
  window->PaintNews();
  const TeamRecord& shown = p->league.Teams[1];
  QLabel* title = window->TeamLabel;
  ASSERT_FALSE(title->isHidden());
  EXPECT_EQ(title->text().toStdString(), "Atlanta Hawks" + std::string(12, ' ') + std::to_string(shown.Wins) +
                                             "-" + std::to_string(shown.Losses));
  EXPECT_EQ(shown.Wins + shown.Losses, 1);
  EXPECT_EQ(title->font().family(), "Arial");
  EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 14.25);
  EXPECT_TRUE(title->font().bold());
  // At 40 twips from the view area's top left, 8800 twips (its width less 80) wide and 360 high.
  ASSERT_EQ(window->LeaderPicture->width(), 8880 / 15);
  EXPECT_EQ(title->geometry(), QRect(3, 3, 589 - 3, 27 - 3));
  EXPECT_EQ(title->palette().color(title->backgroundRole()), QColor(255, 0, 0));
  EXPECT_EQ(title->palette().color(title->foregroundRole()), QColor(0, 255, 255));
}

TEST_F(DashboardWindowTest, TheLeagueAndTeamLogosShowWhenTheirFilesDecode) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(QString::fromStdString(p->folders.LogoFolder + "LeagueLogo.jpg"), "JPG"));
  ASSERT_TRUE(picture.save(QString::fromStdString(p->folders.LogoFolder + "Team3.bmp"), "BMP"));
  window->PaintNews();
  QLabel* league = window->LeagueLogoImage;
  EXPECT_FALSE(league->isHidden());
  EXPECT_FALSE(league->pixmap().isNull());
  // A square as tall as the league label's mark, a fifth of its width left of it.
  const QRect shape = window->ActionImageShape->geometry();
  EXPECT_EQ(league->height(), shape.height());
  EXPECT_EQ(league->width(), shape.height());
  EXPECT_NEAR(league->x(), shape.x() - 1.2 * shape.height(), 1);
  EXPECT_EQ(league->y(), shape.y());

  // A file that does not decode leaves the logo hidden.
  std::ofstream(p->folders.LogoFolder + "LeagueLogo.jpg", std::ios::trunc) << std::string(200, 'x');
  window->PaintNews();
  EXPECT_TRUE(league->isHidden());

  // The team logo, sized and placed whether shown or not.
  p->league.Teams[3].LogoFile.set("team3.BMP");
  p->teamSlots.CurrentTeam = 3;
  window->DisplayLogo();
  QLabel* team = window->TeamImage;
  EXPECT_FALSE(team->isHidden());
  const int side = static_cast<int>(std::lround(0.12 * window->LeaderPicture->width()));
  EXPECT_NEAR(team->width(), side, 1);
  EXPECT_EQ(team->width(), team->height());
  p->league.Teams[3].LogoFile.set(" Team3.bmp");
  window->DisplayLogo();
  EXPECT_TRUE(team->isHidden());
  EXPECT_NEAR(team->width(), side, 1);
}

// A logo shows when its file holds a JPEG, GIF or BMP picture, whatever its name ends in.
TEST_F(DashboardWindowTest, ALogoShowsByWhatItsFileHolds) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::green);
  struct Case {
    const char* name;
    const char* format;
    bool shown;
  };
  const Case cases[] = {
      {"crest.dat", "JPG", true},
      {"crest", "BMP", true},
      {"crest.png", "PNG", false},
      {"crest.jpg", "PNG", false},
  };
  p->teamSlots.CurrentTeam = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + std::string(" ") + c.format);
    const std::string file = p->folders.LogoFolder + c.name;
    ASSERT_TRUE(picture.save(QString::fromStdString(file), c.format));
    p->league.Teams[3].LogoFile.set(c.name);
    window->DisplayLogo();
    EXPECT_EQ(!window->TeamImage->isHidden(), c.shown);
    p->league.LeagueRules.LeagueLogo.set(c.name);
    window->DisplayLeagueLogo();
    EXPECT_EQ(!window->LeagueLogoImage->isHidden(), c.shown);
    std::filesystem::remove(file);
  }
}

TEST_F(DashboardWindowTest, TheSeasonModeLabelSwitchesModesAsTheMenuDoes) {
  p->dashboard.NewsRefresh = false;
  Click(window->SeasonModeLabel, {5, 5});
  // The switch asks about the unplayed game and, answered no, stays; the dashboard is refreshed anew.
  ASSERT_FALSE(prompts->shown.empty());
  EXPECT_EQ(prompts->shown.back().text, "There are unplayed games on the schedule. Continue?");
  EXPECT_FALSE(p->dashboard.NewsRefresh);
  EXPECT_EQ(window->SeasonModeLabel->text().toStdString(), "2016\nRegular Season");
}

TEST_F(DashboardWindowTest, ALeagueWithoutTeamsSaysSoAloneWithoutGameLists) {
  for (int t = 1; t <= 4; ++t) p->league.Teams[static_cast<std::size_t>(t)].InUse = 0;
  ZQLOAD::SaveAllTeams(*p);
  // Nor a game of them on the schedule or among the results.
  p->league.ScheduleCount = 0;
  ZQLOAD::SaveSchedule(*p);
  p->league.ResultCount = 0;
  ZQLOAD::SaveScores(*p);
  p->dashboard.NewsRefresh = true;
  window->SetNews();
  window->PaintNews();
  EXPECT_TRUE(prompts->shown.empty());
  EXPECT_TRUE(window->RecentGamesGrid->isHidden());
  EXPECT_TRUE(window->UpcomingGamesGrid->isHidden());
  EXPECT_TRUE(window->StandingsScroll->isHidden());
  const QRect band = window->NewsLabelsView->LabelRect("Slab_1");
  ASSERT_FALSE(band.isEmpty());
  EXPECT_TRUE(window->NewsLabelsView->LabelRect("Slab_2").isEmpty());
  EXPECT_EQ(p->dashboard.News.Slab[1].Caption, " This League Contains No Teams. ");
  // Drawn as a black band with the message in white.
  const QImage image = window->NewsLabelsView->grab().toImage();
  EXPECT_EQ(QColor(image.pixel(band.left() + 2, band.bottom() - 1)), QColor(Qt::black));
  bool white = false;
  for (int x = band.left(); x <= band.right() && !white; ++x)
    for (int y = band.top(); y <= band.bottom() && !white; ++y)
      white = QColor(image.pixel(x, y)).lightness() > 200;
  EXPECT_TRUE(white);
}

TEST_F(DashboardWindowTest, ABlockedPaintOnlyPlacesTheSplash) {
  p->league.LeagueRules.LeagueName.set("Renamed League");
  ZQLOAD::SaveRules(*p);
  for (int pass = 0; pass < 2; ++pass) {
    p->dashboard.DashboardPaintBlocked = pass == 0 ? 1 : 0;
    p->session.flags.GameInProgress = pass == 1;
    p->dashboard.NewsRefresh = true;
    window->PaintNews();
    EXPECT_TRUE(p->dashboard.NewsRefresh);
    EXPECT_EQ(window->SeasonModeLabel->text().toStdString(), "2016\nRegular Season");
  }
  p->session.flags.GameInProgress = false;
  window->PaintNews();
  EXPECT_FALSE(p->dashboard.NewsRefresh);
  EXPECT_EQ(window->SeasonModeLabel->text().toStdString(), "Renamed League\nRegular Season");
}

}  // namespace
