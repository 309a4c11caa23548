// The leader boards on the shipped sample league after a day of games: the "Leader Boards" entry
// opens the leaders window, whose tabs, filters, highlight and report work as a user works them, and
// its "Custom Leaders" opens the custom leader boards, whose default report builds and shows.
#include "reports/ui/zqleaders2010.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "base/scripted_prompts.h"
#include "league/autoplay/autoplay_activation.h"
#include "league/autoplay/autoplay_league.h"
#include "league/autoplay/autoplay_run.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "program/report_windows.h"
#include "reports/leaders/leaders_fixture.h"
#include "reports/ui/zqleaderboard.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/setup_file.h"
#include "support/build_folders.h"
#include "support/recording_report_windows.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"
#include "support/window_checks.h"

namespace {

using window_checks::ColoursDrawn;
using window_checks::Find;

// A report viewer that runs `shown` while it shows.
class HookedViewer final : public ReportWindows {
 public:
  std::function<void(Program&)> shown;
  bool ViewerVisible(const Program&) const override { return false; }
  void ShowViewer(Program& p) override { shown(p); }
  void ResetViewerWheel(Program&) override {}
  bool OpenDocument(Program&, const std::string&) override { return true; }
};

class Leaders2010Test : public ::testing::Test {
 protected:
  Leaders2010Test() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p->prompts = std::move(scripted);
    window = std::make_unique<ui::ZQMAINMENU>(
        *p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 7, ""});
  }

  // The sample league installed and its first day played by the auto-play driver.
  void PlayFirstDay() {
    ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
    p->settings.QXsetup.WatchComputerGames = 0;
    p->settings.QXsetup.ReportOutput = 0;
    ZQLOAD::SaveSetup(*p);  // the leaders window reads the settings file when it loads
    p->autoplay.Window = std::make_unique<autoplay_league::RecordingWindow>(autoplayCalls);
    ZQAUTOPLAY::Form_Activate(*p);
    ZQAUTOPLAY::PlayDayCommand_Click(*p, static_cast<int>(ZQAUTOPLAY::PlayRange::Day));
    while (ZQAUTOPLAY::Timer1_Timer(*p)) {
    }
    int played = 0;
    for (int g = 1; g <= p->league.ScheduleCount; ++g)
      played += p->league.Schedule[static_cast<std::size_t>(g)].Status.str() == "P";
    ASSERT_GE(played, 5);
  }

  // The abbreviation a primary line carries.
  static std::string Abbreviation(const std::string& line) {
    return line.size() >= 21 ? line.substr(18, 3) : "";
  }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  base::ScriptedPrompts* prompts = nullptr;
  std::unique_ptr<ui::ZQMAINMENU> window;
  std::vector<std::string> autoplayCalls;
};

TEST_F(Leaders2010Test, TheLeaderBoardsRankTheDaysPlayersAndBuildTheirReports) {
  PlayFirstDay();
  testsupport::RecordingReportWindows& viewer = testsupport::RecordReports(*p);
  bool shown = false;
  bool customShown = false;
  window->Menu->setModalRunner([&](QDialog& dialog, const std::function<void()>&) {
    auto* leaders = qobject_cast<ui::ZQLeaders2010*>(&dialog);
    if (leaders == nullptr) return;
    shown = true;
    leaders->show();
    QApplication::processEvents();
    const ::ZQLeaders2010::LeadersWindow& m = leaders->Model();
    EXPECT_EQ(leaders->windowTitle().toStdString(), "Veltro! Ruduvadodu Leader Boards");
    EXPECT_GT(ColoursDrawn(*leaders), 3);
    EXPECT_EQ(leaders->SSTab1->tabText(1).toStdString(), "Per 48");
    EXPECT_EQ(leaders->LeaderCheck[2]->text().toStdString(), "Per 48");

    // "Basic" with the replay statistics: the day's scorers beside twelve categories.
    Find<QComboBox>(*leaders, "LeaderZlist")->setCurrentIndex(1);
    EXPECT_EQ(p->settings.QXsetup.LeaderStatSource, 2);
    ASSERT_FALSE(m.List1.empty());
    EXPECT_EQ(m.List3.size(), 12u);
    EXPECT_EQ(leaders->Panels->MainLeaderLabel(1).Caption, m.List1[0]);
    EXPECT_EQ(leaders->Panels->SecLabel(0).Caption, "Minutes");
    EXPECT_FALSE(leaders->Panels->SecLabel(1).Caption.empty());
    const std::vector<std::string> leagueRows = m.List1;
    EXPECT_GT(numtext::Val(numtext::Right(m.List1[0], 5)), 0);

    // A division: only its teams' players (and free agents).
    std::set<std::string> division{"FA "};
    for (int t = 1; t <= 720; ++t)
      if (p->league.Teams[static_cast<std::size_t>(t)].InUse == 1 &&
          p->league.TeamDivision[static_cast<std::size_t>(t)] == 1)
        division.insert(p->league.Teams[static_cast<std::size_t>(t)].Abbreviation.str());
    Find<QComboBox>(*leaders, "ConferenceList")->setCurrentIndex(1);
    ASSERT_FALSE(m.List1.empty());
    EXPECT_NE(m.List1, leagueRows);
    for (const std::string& line : m.List1) EXPECT_TRUE(division.count(Abbreviation(line)) == 1) << line;
    Find<QComboBox>(*leaders, "ConferenceList")->setCurrentIndex(0);

    // The highlighted team's rows in its colours.
    const std::string first = Abbreviation(m.List1[0]);
    QComboBox* highlight = Find<QComboBox>(*leaders, "HighlightList");
    highlight->setCurrentIndex(highlight->findText(QString::fromStdString(first)));
    EXPECT_EQ(p->settings.QXsetup.LeadersHighlight.str(), first);
    int team = 0;
    for (int t = 1; t <= 720; ++t)
      if (p->league.Teams[static_cast<std::size_t>(t)].Abbreviation.str() == first) team = t;
    const std::int32_t firstColour = p->league.Teams[static_cast<std::size_t>(team)].HomeForeColor;
    const std::int32_t secondColour = p->league.Teams[static_cast<std::size_t>(team)].HomeBackColor;
    EXPECT_EQ(leaders->Panels->MainLeaderLabel(1).BackColor, firstColour);
    EXPECT_EQ(leaders->Panels->MainLeaderLabel(1).ForeColor, secondColour);

    // "High": the day's best scoring games, best first.
    leaders->SSTab1->setCurrentIndex(5);
    ASSERT_FALSE(m.List1.empty());
    EXPECT_LE(m.List1.size(), 40u);
    EXPECT_EQ(m.List1[0].substr(0, 5), "   1 ");
    EXPECT_FALSE(Find<QLabel>(*leaders, "ComputerOnlyLabel")->isVisible());

    // Build/View Report with every box ticked: the report file under "LEADERS" in the viewer.
    Find<QPushButton>(*leaders, "Command4")->click();
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(leaders->LeaderCheck[static_cast<std::size_t>(k)]->isChecked());
    Find<QPushButton>(*leaders, "VIEWCommand")->click();
    ASSERT_FALSE(viewer.calls.empty());
    EXPECT_EQ(viewer.calls.front(), "viewer LEADERS");
    const std::vector<std::string> lines = testsupport::ReportFileLines(*p);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0].rfind("  League Leaders:", 0), 0u);
    // The report went through the last ticked tab's categories: its last one stands chosen.
    ASSERT_FALSE(m.List3.empty());
    EXPECT_EQ(Find<QListWidget>(*leaders, "List3")->currentRow(), static_cast<int>(m.List3.size()) - 1);

    // Custom Leaders: the custom leader boards, whose report "Basic" builds and shows.
    leaders->RunModal = [&](QDialog& custom) {
      auto* board = qobject_cast<ui::ZQLEADERBOARD*>(&custom);
      ASSERT_NE(board, nullptr);
      customShown = true;
      board->show();
      QApplication::processEvents();
      EXPECT_GT(ColoursDrawn(*board), 3);
      // Entry n: its number, a blank and the report's 20-character name.
      EXPECT_EQ(board->ReportList->itemText(0).toStdString(), "1 Basic               ");
      Find<QComboBox>(*board, "ReportList")->setCurrentIndex(0);
      // A default report keeps its grid: a click on a cell is refused.
      platform::FlexGrid* grid = board->LeaderGrid;
      for (int c = 1; c <= 3; ++c) EXPECT_EQ(grid->columnWidth(c), 2000 / 15);  // twips
      window_checks::Mouse(grid->viewport(), grid->visualRect(grid->model()->index(2, 2)).center(),
                           QEvent::MouseButtonPress);
      EXPECT_EQ(prompts->Messages().back(), "You may not change default reports 1 thru 7");
      EXPECT_EQ(p->settings.QXsetup.LeaderLayoutColumns(1, 5), 5);
      EXPECT_EQ(board->Model().ReportNumber, 1);
      EXPECT_EQ(board->Frame2->title().toStdString(), "Current Leader Report:Basic");
      EXPECT_EQ(board->LeaderGrid->TextMatrix(1, 1), p->settings.StatisticNames[1]);
      Find<QListWidget>(*board, "Zlist")->setCurrentRow(1);
      Find<QListWidget>(*board, "TeamList")->setCurrentRow(0);
      EXPECT_EQ(p->settings.QXsetup.LeaderTeam, 0);
      Find<QComboBox>(*board, "SubList")->setCurrentIndex(1);
      viewer.calls.clear();
      Find<QPushButton>(*board, "BuildViewCommand")->click();
      ASSERT_FALSE(viewer.calls.empty());
      EXPECT_EQ(viewer.calls.front(), "viewer LEADERS");
      const std::vector<std::string> report = testsupport::ReportFileLines(*p);
      ASSERT_GT(report.size(), 4u);
      EXPECT_EQ(report[0], "   Veltro! Ruduvadodu Leader Boards");
      // The sections of "Basic": its first heading, then the ranked players of the day.
      const auto heading = std::find_if(report.begin(), report.end(), [](const std::string& line) {
        return line.rfind("   Games Played", 0) == 0;
      });
      ASSERT_NE(heading, report.end());
      ASSERT_NE(heading + 1, report.end());
      EXPECT_EQ((heading + 1)->substr(0, 3), " 1 ");

      // Back from the report viewer the window is activated again: it reads the settings file anew and
      // shows the current report, here with a cell that the file was given while the viewer showed.
      Find<QComboBox>(*board, "ReportList")->setCurrentIndex(7);
      const int stored = p->settings.QXsetup.LeaderLayoutColumns(8, 1);
      std::unique_ptr<ReportWindows> recording = std::move(p->reportWindows);
      auto hooked = std::make_unique<HookedViewer>();
      hooked->shown = [](Program& q) {
        q.settings.QXsetup.LeaderLayoutColumns(8, 1) = 2;
        ZQLOAD::SaveSetup(q);
      };
      p->reportWindows = std::move(hooked);
      Find<QPushButton>(*board, "BuildViewCommand")->click();
      p->reportWindows = std::move(recording);
      EXPECT_EQ(board->LeaderGrid->TextMatrix(1, 1), p->settings.StatisticNames[2]);
      p->settings.QXsetup.LeaderLayoutColumns(8, 1) = static_cast<std::int16_t>(stored);
      ZQLOAD::SaveSetup(*p);
      board->hide();
    };
    Find<QPushButton>(*leaders, "CustomCommand")->click();
    leaders->hide();
  });
  ASSERT_TRUE(window->Menu->runCommand("LEAGUELEADERS"));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(customShown);
}

TEST_F(Leaders2010Test, TheMainWindowKeepsTheBusyPointerUntilTheLeaderBoardsClose) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
  bool busyWhileShown = false;
  window->Menu->setModalRunner([&](QDialog& dialog, const std::function<void()>&) {
    if (qobject_cast<ui::ZQLeaders2010*>(&dialog) == nullptr) return;
    busyWhileShown = window->cursor().shape() == Qt::WaitCursor;
  });
  ASSERT_TRUE(window->Menu->runCommand("LEAGUELEADERS"));
  EXPECT_TRUE(busyWhileShown);
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Leaders2010Test, ExitKeepsTheWindowWithItsTicksAndTabWhileTheCloseBoxUnloadsIt) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(*p));
  // Loading reads the settings file: the statistics choice saved there, not the one in memory.
  p->settings.QXsetup.LeaderStatSource = 2;
  ZQLOAD::SaveSetup(*p);
  p->settings.QXsetup.LeaderStatSource = 0;
  int showing = 0;
  window->Menu->setModalRunner([&](QDialog& dialog, const std::function<void()>&) {
    auto* leaders = qobject_cast<ui::ZQLeaders2010*>(&dialog);
    if (leaders == nullptr) return;
    ++showing;
    leaders->show();
    QApplication::processEvents();
    if (showing == 1) {
      EXPECT_EQ(Find<QComboBox>(*leaders, "LeaderZlist")->currentIndex(), 1);
      EXPECT_EQ(Find<QLabel>(*leaders, "Label1")->text().toStdString(), "Sort Options");
      EXPECT_EQ(Find<QLabel>(*leaders, "Label2")->text().toStdString(), "Optional Leaders");
      leaders->SSTab1->setCurrentIndex(2);
      // The computations' captions and lists are on the window.
      const ::ZQLeaders2010::LeadersWindow& m = leaders->Model();
      EXPECT_EQ(Find<QLabel>(*leaders, "Label3")->text().toStdString(), "Per Game");
      EXPECT_EQ(Find<QLabel>(*leaders, "Label4")->text().toStdString(), m.Label4);
      const std::vector<std::pair<const char*, const std::vector<std::string>*>> lists{
          {"List1", &m.List1}, {"List2", &m.List2}, {"List3", &m.List3}};
      for (const auto& [name, lines] : lists) {
        const QListWidget* list = Find<QListWidget>(*leaders, name);
        ASSERT_EQ(list->count(), static_cast<int>(lines->size())) << name;
        for (int i = 0; i < list->count(); ++i)
          EXPECT_EQ(list->item(i)->text().toStdString(), (*lines)[static_cast<std::size_t>(i)]) << name;
      }
      EXPECT_FALSE(m.List3.empty());
      leaders->LeaderCheck[3]->setChecked(true);
      leaders->SSTab1->setCurrentIndex(4);
      Find<QPushButton>(*leaders, "Command2")->click();  // "Exit "
    } else if (showing == 2) {
      EXPECT_TRUE(leaders->LeaderCheck[3]->isChecked());
      EXPECT_EQ(leaders->SSTab1->currentIndex(), 4);
      EXPECT_EQ(leaders->Model().SelectedTab, 4);
      EXPECT_EQ(leaders->Model().Label3, "Defense");
      leaders->close();
    } else {
      EXPECT_FALSE(leaders->LeaderCheck[3]->isChecked());
      EXPECT_EQ(leaders->SSTab1->currentIndex(), 0);
      leaders->hide();
    }
  });
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(window->Menu->runCommand("LEAGUELEADERS"));
  EXPECT_EQ(showing, 3);
}

// The leaders window over a few players of the fixture league's teams ATL, BOS, CHI and DEN, each team
// in colours of its own.
class LeadersWindowTest : public leaders_fixture::LeadersTest {
 protected:
  void Open() {
    for (int team = 1; team <= 4; ++team) {
      TeamRecord t = TeamInFile(team);
      t.HomeForeColor = numtext::RGB(10 * team, 0, 0);
      t.HomeBackColor = numtext::RGB(0, 20 * team, 0);
      PutTeam(team, t);
    }
    Load({Player(1, "Ace", 1, {.games = 10, .fgm = 90}), Player(2, "Bee", 1, {.games = 10, .fgm = 80}),
          Player(1, "Cee", 1, {.games = 10, .fgm = 70}), Player(3, "Dee", 1, {.games = 10, .fgm = 60})});
    window = std::make_unique<ui::ZQLeaders2010>(p, p.leaderBoards);
    window->show();
    QApplication::processEvents();
  }
  // The primary panel's row of the player whose label starts with `name`.
  const ::ZQLeaders2010::PanelLabel& Row(const std::string& name) {
    for (int i = 1; i <= 35; ++i)
      if (window->Panels->MainLeaderLabel(i).Caption.find(name + " ") == 5)
        return window->Panels->MainLeaderLabel(i);
    ADD_FAILURE() << name;
    return window->Panels->MainLeaderLabel(0);
  }
  // The row number of that player in the primary panel.
  int RowNumber(const std::string& name) {
    for (int i = 1; i <= 35; ++i)
      if (&window->Panels->MainLeaderLabel(i) == &Row(name)) return i;
    return 0;
  }
  std::unique_ptr<ui::ZQLeaders2010> window;
};

TEST_F(LeadersWindowTest, APrimaryLinePaintsItsTeamsColourOnlyAsFarAsItsText) {
  Open();
  QComboBox* highlight = Find<QComboBox>(*window, "HighlightList");
  highlight->setCurrentIndex(highlight->findText("BOS"));
  const int j = RowNumber("Bee");
  ASSERT_GT(j, 0);
  const QRect at = window->Panels->MainLeaderRect(j);
  const int text = QFontMetrics(window->Panels->font())
                       .horizontalAdvance(QString::fromStdString(window->Panels->MainLeaderLabel(j).Caption));
  const QImage drawn = window->Panels->grab().toImage();
  EXPECT_EQ(drawn.pixel(at.left() + 1, at.center().y()), QColor(20, 0, 0).rgb());
  EXPECT_EQ(drawn.pixel(at.left() + text + 4, at.center().y()), QColor(Qt::white).rgb());
}

TEST_F(LeadersWindowTest, TheHighlightListKeepsATypedTextAndAStoredOneThatIsNoEntry) {
  Open();
  QComboBox* highlight = Find<QComboBox>(*window, "HighlightList");
  ASSERT_NE(highlight->lineEdit(), nullptr);
  const std::string stored = p.settings.QXsetup.LeadersHighlight.str();
  // A typed text with a blank and small letters highlights BOS at the next display; nothing is stored.
  highlight->lineEdit()->setText(" bos");
  Find<QPushButton>(*window, "Command6")->click();
  EXPECT_EQ(Row("Bee").BackColor, numtext::RGB(20, 0, 0));
  EXPECT_EQ(Row("Bee").ForeColor, numtext::RGB(0, 40, 0));
  EXPECT_EQ(Row("Ace").BackColor, 0xFFFFFF);
  EXPECT_EQ(Row("Ace").ForeColor, 0);
  EXPECT_EQ(p.settings.QXsetup.LeadersHighlight.str(), stored);
  // "-----" is stored as "---", which the list shows again on the next showing.
  highlight->setCurrentIndex(0);
  EXPECT_EQ(p.settings.QXsetup.LeadersHighlight.str(), "---");
  EXPECT_EQ(Row("Bee").BackColor, 0xFFFFFF);
  Find<QPushButton>(*window, "Command2")->click();
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(highlight->currentText().toStdString(), "---");
}

TEST_F(LeadersWindowTest, TheSecondaryPanelGroupsItsFirstColumnBySixAndSpacesItsSecondColumnEvenly) {
  Open();
  const ui::LeaderPanels& panels = *window->Panels;
  constexpr double twip = 1.0 / 15;  // pixels
  // The first column: each row directly below the one before, 30 twips more before rows 6, 12, ... 30.
  for (int i = 1; i < 36; ++i)
    EXPECT_NEAR(panels.SecRect(i).top() - panels.SecRect(i - 1).bottom(), i % 6 == 0 ? 30 * twip : 0, 1e-9)
        << i;
  // The second column: at the top of row 0 and 200 twips right of it, each row 4 twips below the one before.
  EXPECT_DOUBLE_EQ(panels.SecRect(36).top(), panels.SecRect(0).top());
  EXPECT_NEAR(panels.SecRect(36).left() - panels.SecRect(0).right(), 200 * twip, 1e-9);
  for (int i = 37; i < 72; ++i)
    EXPECT_NEAR(panels.SecRect(i).top() - panels.SecRect(i - 1).bottom(), 4 * twip, 1e-9) << i;
  EXPECT_DOUBLE_EQ(panels.SecRect(37).left(), panels.SecRect(36).left());
}

TEST_F(LeadersWindowTest, TheControlsAndThePanelsLabelsScaleWithTheWindow) {
  Open();
  QPushButton* view = Find<QPushButton>(*window, "VIEWCommand");
  const QRect button = view->geometry();
  const QRect panels = window->Panels->geometry();
  const QRect line = window->Panels->MainLeaderRect(3);
  const QRectF cell = window->Panels->SecRect(40);
  window->resize(window->width() * 2, window->height() * 2);
  QApplication::processEvents();
  const auto twice = [](const QRect& r) {
    return QRect(2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height());
  };
  EXPECT_EQ(view->geometry(), twice(button));
  EXPECT_EQ(window->Panels->geometry(), twice(panels));
  EXPECT_EQ(window->Panels->MainLeaderRect(3).topLeft(), 2 * line.topLeft());
  EXPECT_EQ(window->Panels->MainLeaderRect(3).height(), 2 * line.height());
  EXPECT_EQ(window->Panels->SecRect(40), QRectF(2 * cell.topLeft(), 2 * cell.size()));
}

TEST_F(LeadersWindowTest, TheCategoryListIsLeftOnTheCategoryBuiltLast) {
  Open();
  const QListWidget* categories = Find<QListWidget>(*window, "List3");
  // "Basic" offers twelve categories, all built; "Defense" with the real statistics seven.
  for (const auto& [tab, last] : {std::pair{0, 11}, std::pair{4, 6}, std::pair{0, 11}}) {
    window->SSTab1->setCurrentIndex(tab);
    ASSERT_EQ(categories->count(), last + 1) << tab;
    EXPECT_EQ(categories->currentRow(), last) << tab;
  }
}

}  // namespace
