// The dashboard's views on the shipped sample league after a day of games: each view chosen in the view
// list draws its page in the view area, and a click on a row opens the card, roster or box score it
// stands for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "base/numtext.h"
#include "base/scripted_prompts.h"
#include "dashboard/ui/news_view.h"
#include "league/autoplay/ui/zqautoplay.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/ui/viewer_report_windows.h"
#include "reports/ui/zqstatreport.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/report_output/report_kind.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

class DashboardViewsTest : public ::testing::Test {
 protected:
  DashboardViewsTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    p->prompts = std::move(scripted);
    window = std::make_unique<ui::ZQMAINMENU>(
        *p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
  }

  // The shipped league installed and its first day played from the auto-play window.
  void playFirstDay() {
    ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
    p->settings.QXsetup.WatchComputerGames = 0;
    ZQLOAD::SaveSetup(*p);
    RulesRecord& rules = p->league.LeagueRules;
    for (int t = 0; t <= kLeagueTeams; ++t) rules.PauseTeams[t] = 0;
    ZQLOAD::SaveRules(*p);
    window->Menu->setModalRunner([&](QDialog& dialog, const std::function<void()>& showModal) {
      auto* autoplay = qobject_cast<ui::ZQAUTOPLAY*>(&dialog);
      if (autoplay == nullptr) return;
      QTimer::singleShot(0, autoplay, [&, autoplay] {
        autoplay->PlayDayCommand[1]->click();
        auto* watch = new QTimer(autoplay);
        QObject::connect(watch, &QTimer::timeout, autoplay, [&, autoplay, watch] {
          if (p->autoplay.AutoPlayRunning) return;
          watch->stop();
          autoplay->close();
        });
        watch->start(1);
      });
      showModal();
    });
    ASSERT_TRUE(window->Menu->runCommand("SCHEDULEDGAME"));
    ZQLOAD::LoadScores(*p);
    ASSERT_GT(p->league.ResultCount, 0);
    window->Form_Activate();
  }

  // The user picks `entry` in the view list.
  void chooseView(const std::string& entry) {
    auto* list = window->findChild<QComboBox*>("LeaderPictureList");
    ASSERT_NE(list, nullptr);
    const int index = list->findText(QString::fromStdString(entry));
    ASSERT_GE(index, 0) << entry;
    list->setCurrentIndex(index);
    emit list->activated(index);
    QApplication::processEvents();
  }

  ui::NewsView* viewLabels() const { return window->findChild<ui::NewsView*>("LlabView"); }

  // A press and release on view label `index`.
  void clickLabel(int index) {
    ui::NewsView* view = viewLabels();
    const QPoint at = view->LabelRect(QString("Llab_%1").arg(index)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view, &release);
  }

  // The first shown view label whose caption is `caption` (blanks around it ignored), 0 for none.
  int findLabel(const std::string& caption) const {
    const NewsLabels& news = p->dashboard.News;
    for (int i = 1; i <= news.LabelIndex; ++i) {
      const NewsLabel& l = news.Llab[static_cast<std::size_t>(i)];
      if (l.Visible && numtext::Trim(l.Caption) == caption) return i;
    }
    return 0;
  }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  std::unique_ptr<ui::ZQMAINMENU> window;
};

// One day is played for all views: each is chosen in turn.
TEST_F(DashboardViewsTest, EachViewShowsTheDayAndOpensWhatItsRowsStandFor) {
  playFirstDay();
  int cardPlayer = 0, cardRecord = 0;
  std::string cardName;
  window->DashboardWindows.ShowPlayerCard = [&](Program& q) {
    cardPlayer = q.roster.SelectedPlayer;
    cardRecord = q.teamSlots.Player(TeamSlot{1}, 1).PlayerId;
    cardName = q.teamSlots.Player(TeamSlot{1}, 1).FirstName.trimmed() + " " +
               q.teamSlots.Player(TeamSlot{1}, 1).LastName.trimmed();
  };
  int rosterTeam = 0;
  window->DashboardWindows.ShowRoster = [&](Program& q) { rosterTeam = q.teamSlots.CurrentTeam; };
  chooseView("Snapshot");

  ui::NewsView* view = viewLabels();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(testsupport::Drawn(view->grab().toImage()));
  for (const char* caption : {"Scoring Leaders", "Rebounds", "Assists", "Steals", "Blocks", "Offense",
                              "Defense", "Power Rankings", "All-Stars"})
    EXPECT_GT(findLabel(caption), 0) << caption;
  const NewsLabels& news = p->dashboard.News;
  // The scoring leader: rank 1 on label 5, his name on label 6, his photo or position's picture beside.
  EXPECT_EQ(news.Llab[5].Caption, " 1 ");
  EXPECT_FALSE(window->ScoringLeaderImage->isHidden());
  EXPECT_FALSE(window->ScoringLeaderImage->pixmap().isNull());
  ASSERT_EQ(news.LlabKind[6], 2);
  const int leader = news.LlabNumber[6];
  const std::string name = numtext::Trim(news.Llab[6].Caption);
  clickLabel(6);
  EXPECT_EQ(cardPlayer, 1);
  EXPECT_EQ(cardName, name);
  // Packed record fields are copied out before the comparison binds them to references.
  const int cardTeam = p->teamSlots.Player(TeamSlot{1}, 1).TeamNumber;
  const int leaderTeam = p->league.AllPlayers[static_cast<std::size_t>(leader)].TeamNumber;
  EXPECT_EQ(cardTeam, leaderTeam);

  // The best offense's row opens its team's roster.
  chooseView("Snapshot");
  const int offense = findLabel("Offense");
  ASSERT_GT(offense, 0);
  ASSERT_EQ(news.LlabKind[static_cast<std::size_t>(offense + 1)], 1);
  const int team = news.LlabNumber[static_cast<std::size_t>(offense + 1)];
  EXPECT_EQ(numtext::Trim(news.Llab[static_cast<std::size_t>(offense + 1)].Caption),
            p->league.Teams[static_cast<std::size_t>(team)].City.trimmed());
  clickLabel(offense + 2);
  EXPECT_EQ(rosterTeam, team);

  // Team Statistics: both tables; a team's row opens its roster.
  chooseView("Team Statistics");
  EXPECT_TRUE(testsupport::Drawn(view->grab().toImage()));
  EXPECT_EQ(findLabel("Team Stats"), 2);
  const int opponents = findLabel("Opponent Stats");
  ASSERT_GT(opponents, 2);
  const int firstRow = 12 + (p->league.LeagueRules.ThreePointShot == 1 ? 1 : 0);
  EXPECT_EQ(news.LlabNumber[static_cast<std::size_t>(firstRow + 1)],
            news.LlabNumber[static_cast<std::size_t>(firstRow + 2)]);
  rosterTeam = 0;
  clickLabel(firstRow + 2);
  EXPECT_GT(rosterTeam, 0);
  EXPECT_EQ(numtext::Trim(news.Llab[static_cast<std::size_t>(firstRow + 2)].Caption),
            p->league.Teams[static_cast<std::size_t>(rosterTeam)].City.trimmed());
  EXPECT_EQ(news.LlabNumber[static_cast<std::size_t>(firstRow + 1)], rosterTeam);

  // Scoring: the leading scorer's row, after the title and its headers, opens his card.
  chooseView("Scoring");
  EXPECT_TRUE(testsupport::Drawn(view->grab().toImage()));
  const int scoringRow = findLabel("1");
  ASSERT_GT(scoringRow, 1);
  ASSERT_EQ(news.LlabKind[static_cast<std::size_t>(scoringRow)], 2);
  const int scorer = news.LlabNumber[static_cast<std::size_t>(scoringRow)];
  cardName.clear();
  clickLabel(scoringRow + 1);
  EXPECT_EQ(cardName, numtext::Trim(news.Llab[static_cast<std::size_t>(scoringRow + 1)].Caption));
  EXPECT_EQ(cardName, p->league.AllPlayers[static_cast<std::size_t>(scorer)].FirstName.trimmed() + " " +
                          p->league.AllPlayers[static_cast<std::size_t>(scorer)].LastName.trimmed());

  // The Best: the day's highest-scoring team game opens its box score in the viewer.
  chooseView("The Best");
  EXPECT_TRUE(testsupport::Drawn(view->grab().toImage()));
  for (const char* caption : {"High Scoring Games", "High Scoring Games - Team", "All-Stars", "League MVP"})
    EXPECT_GT(findLabel(caption), 0) << caption;
  const int teamHigh = findLabel("High Scoring Games - Team");
  ASSERT_EQ(news.LlabKind[static_cast<std::size_t>(teamHigh + 1)], 3);
  const std::string box = news.LlabBoxFile[static_cast<std::size_t>(teamHigh + 1)];
  auto* reports = dynamic_cast<ui::ViewerReportWindows*>(p->reportWindows.get());
  ASSERT_NE(reports, nullptr);
  std::string shownReport;
  reports->SetModalRunner([&](ui::ZQSTATREPORT& viewer) {
    shownReport = std::string(reports::ReportKey(p->reports.ReportType));
    viewer.ExitForm();
  });
  clickLabel(teamHigh + 2);
  EXPECT_EQ(shownReport, "BOX");
  EXPECT_FALSE(numtext::Trim(box).empty());

  // A team's page: its title, its players, its game of the day under "Recent Games" and its coming
  // games under "Upcoming Games".
  const int shownTeam = p->dashboard.TeamsByName[1];
  chooseView(p->dashboard.LeaderPictureList[7]);
  EXPECT_TRUE(testsupport::Drawn(view->grab().toImage()));
  EXPECT_FALSE(window->TeamLabel->isHidden());
  const TeamRecord& record = p->league.Teams[static_cast<std::size_t>(shownTeam)];
  EXPECT_NE(window->TeamLabel->text().toStdString().find(std::to_string(record.Wins) + "-" +
                                                         std::to_string(record.Losses)),
            std::string::npos);
  const int recentHeading = findLabel("Recent Games");
  const int upcomingHeading = findLabel("Upcoming Games");
  ASSERT_GT(recentHeading, 0);
  ASSERT_GT(upcomingHeading, recentHeading + 2);
  EXPECT_EQ(news.LlabKind[static_cast<std::size_t>(recentHeading + 1)], 3);
  const std::string& line = news.Llab[static_cast<std::size_t>(recentHeading + 2)].Caption;
  EXPECT_NE(line.find(p->league.Teams[static_cast<std::size_t>(shownTeam)].City.trimmed()), std::string::npos)
      << line;
  EXPECT_GT(news.LabelIndex, upcomingHeading + 2);  // a coming game: date, pairing, spread
  EXPECT_EQ(news.LlabKind[static_cast<std::size_t>(upcomingHeading + 1)], 0);
  EXPECT_EQ(p->teamSlots.CurrentTeam, shownTeam);

  // Its game of the day opens the box score in the viewer.
  shownReport.clear();
  clickLabel(recentHeading + 2);
  EXPECT_EQ(shownReport, "BOX");
  // Its best scorer's row, below the heading row, opens his card with his record.
  chooseView(p->dashboard.LeaderPictureList[7]);
  ASSERT_EQ(news.LlabKind[16], 2);
  const int rowPlayer = news.LlabNumber[16];
  cardRecord = 0;
  cardName.clear();
  clickLabel(17);
  EXPECT_EQ(cardRecord, rowPlayer);
  EXPECT_EQ(cardName, numtext::Trim(news.Llab[16].Caption));
  EXPECT_EQ(p->teamSlots.Player(TeamSlot{1}, 1).TeamNumber, shownTeam);

  // League Analysis: the title, the three columns and the table by position; its team loop leaves
  // CurrentTeam past the last team and slot 1 holding the last team in use.
  int lastInUse = 0;
  for (int t = 1; t <= 720; ++t) {
    if (p->league.Teams[static_cast<std::size_t>(t)].InUse == 1) lastInUse = t;
  }
  chooseView("League Analysis");
  EXPECT_TRUE(testsupport::Drawn(view->grab().toImage()));
  const std::string title = news.Llab[1].Caption;
  EXPECT_EQ(title.substr(title.size() - std::string(" League Analysis").size()), " League Analysis");
  for (const char* caption :
       {"Per Game", "Shooting", "Game Results", "By Position", "Average", "Home Winning%"})
    EXPECT_GT(findLabel(caption), 0) << caption;
  EXPECT_NE(numtext::Trim(news.Llab[static_cast<std::size_t>(findLabel("Points") + 1)].Caption), "0.0");
  EXPECT_EQ(p->teamSlots.CurrentTeam, 721);
  EXPECT_EQ(p->teamSlots.SlotIndex, TeamSlot{1});
  EXPECT_EQ(p->teamSlots.Player(TeamSlot{1}, 1).TeamNumber, lastInUse);
}

}  // namespace
