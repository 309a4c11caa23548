#include "gamescreen/ui/zqplayanalysis.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <string>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "program/program.h"
#include "support/fixture_league.h"
#include "support/window_checks.h"

namespace {

using window_checks::ColoursDrawn;
using window_checks::Find;
using window_checks::Mouse;

using base::Ix;

// Chooses the item at `row` as the user does.
void Choose(QComboBox* list, int row) {
  ASSERT_LT(row, list->count());
  list->setCurrentIndex(row);
  emit list->activated(row);
}

// The analysis on the fixture league, in the middle of nothing: between games, with a few values of
// the last game left in the state.
class PlayAnalysisWindowTest : public fixture_league::FixtureLeagueTest {
 protected:
  PlayAnalysisWindowTest() : FixtureLeagueTest(3, 4) {
    p.rng.seed(3311);
    p.session.game.Score[Side::Visitor] = 88;
    p.session.game.Period = 4;
    p.session.possession.WhatIfMode = 0;
    p.session.possession.NeutralCourt = false;
    p.session.flags.GameType = GameType::Exhibition;
  }

  // The result grid shows the logic's rows cell by cell.
  void ExpectResultsShown(const ui::ZqPlayAnalysis& window) {
    auto* grid = Find<platform::FlexGrid>(window, "ResultGrid");
    const auto& rows = window.view().ResultGrid;
    for (int r = 0; r <= 5; ++r)
      for (int c = 0; c <= 6; ++c) EXPECT_EQ(grid->TextMatrix(r, c), rows[Ix(r)][Ix(c)]) << r << "," << c;
  }
};

TEST_F(PlayAnalysisWindowTest, OpeningLoadsTheTeamsAndShowsEveryRowsRates) {
  ui::ZqPlayAnalysis window(p);
  window.Open();
  EXPECT_EQ(window.windowTitle(), "Veltro! Ruduvadodu Play Analysis");
  EXPECT_GT(ColoursDrawn(window), 2);
  EXPECT_EQ(Find<QPushButton>(window, "ExitCommand")->text(), "Exit");
  EXPECT_EQ(Find<QPushButton>(window, "NewCourtSetupCommand")->toolTip(),
            " Display A New Random Court Situation. ");
  auto* tabs = Find<QTabBar>(window, "PlayTab");
  ASSERT_EQ(tabs->count(), 5);
  EXPECT_EQ(tabs->tabText(4), "Drive");
  EXPECT_EQ(Find<QComboBox>(window, "OffenseTeamList")->count(), 4);
  EXPECT_EQ(Find<QComboBox>(window, "TypeList")->currentText(), "Man");
  EXPECT_EQ(Find<QComboBox>(window, "PaceList")->currentText(), "Normal");
  EXPECT_EQ(Find<QComboBox>(window, "TiredList_3")->currentText(), "100");
  EXPECT_EQ(Find<QComboBox>(window, "UsageList_1")->itemText(0), QString(14, '-'));
  EXPECT_EQ(Find<QComboBox>(window, "DefUsageList_1")->itemText(0), QString(17, '-'));
  EXPECT_FALSE(Find<QLabel>(window, "LineupWarningLabel")->isVisible());
  EXPECT_EQ(Find<QLabel>(window, "TeamLabel_1")->text().toStdString(),
            p.league.Teams[Ix(p.teamSlots.SlotTeam[Side::Visitor])].City.trimmed());
  auto* grid = Find<platform::FlexGrid>(window, "ResultGrid");
  EXPECT_EQ(grid->TextMatrix(0, 2), "     Shoot");
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(grid->TextMatrix(r, 0), p.settings.PositionAbbrev[Ix(r)]);
    EXPECT_TRUE(grid->TextMatrix(r, 6).ends_with(".0 ")) << r;
  }
  ExpectResultsShown(window);
  EXPECT_EQ(Find<QListWidget>(window, "DefenseMatchupList")->count(), 5);

  // A double-click on a row opens the card of that player; back from it, everything stays.
  int carded = -1;
  window.ShowPlayerCard = [&](Program&, int player, QWidget*) { carded = player; };
  const auto before = window.view().ResultGrid;
  emit grid->cellDoubleClicked(0, 1);
  EXPECT_EQ(carded, -1) << "the header row names no player";
  emit grid->cellDoubleClicked(2, 1);
  EXPECT_EQ(carded, p.session.game.OnCourt[Side::Visitor][2]);
  EXPECT_EQ(window.view().ResultGrid, before);
  EXPECT_FALSE(window.view().ReturningFromCard);
  window.reject();
}

TEST_F(PlayAnalysisWindowTest, ChoicesInTheListsAreAnalysed) {
  ui::ZqPlayAnalysis window(p);
  window.Open();
  Choose(Find<QComboBox>(window, "DefenseTeamList"), 2);
  EXPECT_EQ(window.view().DefenseTeamIndex, 2);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], window.view().TeamListOrder[3]);
  // A player off the court goes in at slot 2.
  const auto& court = p.session.game.OnCourt[Side::Visitor];
  int bench = 1;
  while (std::find(court.begin() + 1, court.end(), window.view().OffenseListPlayers[Ix(bench)][2]) !=
         court.end())
    ++bench;
  Choose(Find<QComboBox>(window, "OffensePlayerList_2"), bench);
  EXPECT_EQ(court[2], window.view().OffenseListPlayers[Ix(bench)][2]);
  Choose(Find<QComboBox>(window, "LocationList_1"), 2);  // "Three"
  EXPECT_EQ(p.session.game.ShotOption[Side::Visitor][Ix(p.session.game.OnCourt[Side::Visitor][1])], 3);
  Choose(Find<QComboBox>(window, "OpenList_1"), 4);  // "Ball"
  Choose(Find<QComboBox>(window, "TiredList_1"), 30);
  ExpectResultsShown(window);
  EXPECT_NE(window.view().ResultGrid[1][2], std::string(999, '-'));

  // The drive tab shows no drive for a player whose location is inside.
  Choose(Find<QComboBox>(window, "LocationList_4"), 0);
  Find<QTabBar>(window, "PlayTab")->setCurrentIndex(4);
  EXPECT_EQ(window.view().PlayTab, ZqPlayAnalysis::PlayTabKind::Drive);
  EXPECT_EQ(Find<platform::FlexGrid>(window, "ResultGrid")->TextMatrix(4, 2), std::string(99, '-'));
  ExpectResultsShown(window);

  // A press in the coverage grid steps the player's coverage; a second ball holder stops the update.
  auto* defGrid = Find<platform::FlexGrid>(window, "DefGrid");
  EXPECT_EQ(defGrid->TextMatrix(3, 0), "Normal");
  defGrid->scrollToItem(defGrid->item(3, 0));
  Mouse(defGrid->viewport(), defGrid->visualItemRect(defGrid->item(3, 0)).center(), QEvent::MouseButtonPress);
  EXPECT_EQ(defGrid->TextMatrix(3, 0), "Tight");
  Choose(Find<QComboBox>(window, "OpenList_2"), 4);
  auto* warning = Find<QLabel>(window, "LineupWarningLabel");
  EXPECT_TRUE(warning->isVisible());
  EXPECT_EQ(warning->text(), " Only One Player May Hold The Ball! ");
  EXPECT_EQ(defGrid->TextMatrix(3, 0), std::string(999, '-'));
  Choose(Find<QComboBox>(window, "OpenList_2"), 1);
  EXPECT_FALSE(warning->isVisible());

  // Dragging the first defender onto the third swaps them.
  auto* defenders = Find<QListWidget>(window, "DefenseMatchupList");
  Mouse(defenders->viewport(), defenders->visualItemRect(defenders->item(0)).center(),
        QEvent::MouseButtonPress);
  Mouse(defenders->viewport(), defenders->visualItemRect(defenders->item(2)).center(),
        QEvent::MouseButtonRelease);
  EXPECT_EQ(p.session.game.DefenseMatchups[Side::Home][1], 3);
  EXPECT_EQ(p.session.game.DefenseMatchups[Side::Home][3], 1);
  EXPECT_TRUE(defenders->item(0)->text().startsWith('*'));
  window.reject();
}

// Leaving by "Exit" or the title bar keeps what the tool set: the teams it analysed, their lineups and
// its neutral court; the last game's score and period are cleared; the what-if mode ends.
TEST_F(PlayAnalysisWindowTest, LeavingKeepsWhatTheToolSet) {
  for (bool byExit : {true, false}) {
    ui::ZqPlayAnalysis window(p);
    window.Open();
    EXPECT_TRUE(p.session.possession.NeutralCourt);
    Choose(Find<QComboBox>(window, "OffenseTeamList"), 3);
    Find<QPushButton>(window, "ComputerSuggestMatchupsCommand")->click();
    Find<QPushButton>(window, "NewCourtSetupCommand")->click();
    const auto onCourt = p.session.game.OnCourt;
    if (byExit) {
      Find<QPushButton>(window, "ExitCommand")->click();
    } else {
      window.close();  // the title bar's close
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(p.session.possession.WhatIfMode, 0) << byExit;
    EXPECT_TRUE(p.session.possession.NeutralCourt) << byExit;
    EXPECT_FALSE(p.session.possession.PlayAnalysisShown);
    EXPECT_EQ(p.session.game.Score[Side::Visitor], 0);
    EXPECT_EQ(p.session.game.Period, 1);
    EXPECT_EQ(p.session.flags.GameType, GameType::League);
    EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], window.view().TeamListOrder.at(4));
    EXPECT_EQ(p.session.game.OnCourt, onCourt);
    EXPECT_NE(p.session.game.OnCourt[Side::Visitor][1], 0);
  }
}

// A team label shows the team's two colours as they stand: black on black for a team whose colours
// are both 0.
TEST_F(PlayAnalysisWindowTest, TeamLabelsTakeTheTeamsColoursEvenBothBlack) {
  {
    base::RecordFile teams(base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, kTeamFileName)),
                           kTeamRecordLength);
    for (int team = 1; team <= teams.slotCount(); ++team) {
      TeamRecord t{};
      teams.readRecord(team, t);
      t.City.set("Nowhere " + std::to_string(team));  // no city colours of the loader's
      t.HomeForeColor = t.HomeBackColor = 0;
      teams.writeRecord(team, t);
    }
  }
  ui::ZqPlayAnalysis window(p);
  window.Open();
  for (const char* name : {"TeamLabel_1", "TeamLabel_2"}) {
    EXPECT_EQ(Find<QLabel>(window, name)->styleSheet().toStdString(),
              QString("background-color: %1; color: %1;").arg(platform::CssColor(0)).toStdString())
        << name;
  }
  window.reject();
}

// The window's background is the program folder's "BasketballTexture.jpg", whatever TextureFile names.
TEST_F(PlayAnalysisWindowTest, TheBackgroundIsTheBasketballTexture) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(
      picture.save(QString::fromStdString(p.folders.ProgramFolder + "/BasketballTexture.jpg"), "PNG"));
  p.shell.TextureFile = "Other.jpg";
  ui::ZqPlayAnalysis window(p);
  EXPECT_EQ(window.palette().window().texture().toImage().pixelColor(2, 2), QColor(Qt::darkGreen));
}

// The result grid's columns take 0.08, 0.18 and 0.15 of its width, its rows a sixth of its height;
// the coverage grid's columns and shown rows a sixth each, its row 1 hidden.
TEST_F(PlayAnalysisWindowTest, TheGridsAreLaidOutInSharesOfTheirSize) {
  ui::ZqPlayAnalysis window(p);
  window.Open();
  auto* results = Find<platform::FlexGrid>(window, "ResultGrid");
  const int width = results->width() * 15, height = results->height() * 15;
  const double shares[] = {0.08, 0.18, 0.15, 0.15, 0.15, 0.15, 0.15};
  for (int c = 0; c <= 6; ++c)
    EXPECT_EQ(results->columnWidth(c), static_cast<int>(shares[c] * width + 0.5) / 15) << c;
  for (int r = 0; r <= 5; ++r) EXPECT_EQ(results->rowHeight(r), height / 6 / 15) << r;
  auto* coverage = Find<platform::FlexGrid>(window, "DefGrid");
  const int cw = coverage->width() * 15, ch = coverage->height() * 15;
  for (int c : {0, 2, 3, 4, 5}) EXPECT_EQ(coverage->columnWidth(c), cw / 6 / 15) << c;
  for (int r : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(coverage->rowHeight(r), ch / 6 / 15) << r;
  EXPECT_TRUE(coverage->isRowHidden(1));
  window.reject();
}

// A team without players: each of its five lists holds the dashes line alone and shows no choice, and
// the side's court slots are empty.
TEST_F(PlayAnalysisWindowTest, ATeamWithoutPlayersListsOnlyTheDashesAndChoosesNone) {
  ui::ZqPlayAnalysis window(p);
  window.Open();
  const int empty = window.view().TeamListOrder.at(1);
  {
    base::RecordFile teams(base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, kTeamFileName)),
                           kTeamRecordLength);
    TeamRecord t{};
    teams.readRecord(empty, t);
    for (int place = 1; place <= 30; ++place) t.Roster[place] = 0;
    teams.writeRecord(empty, t);
  }
  Choose(Find<QComboBox>(window, "OffenseTeamList"), 0);
  Choose(Find<QComboBox>(window, "DefenseTeamList"), 0);
  for (const char* name : {"OffensePlayerList", "DefensePlayerList"}) {
    for (int k = 1; k <= 5; ++k) {
      auto* list = Find<QComboBox>(window, (std::string(name) + "_" + std::to_string(k)).c_str());
      ASSERT_EQ(list->count(), 1) << name << k;
      EXPECT_EQ(list->itemText(0), QString(99, '-')) << name << k;
      EXPECT_EQ(list->currentIndex(), -1) << name << k;
      EXPECT_EQ(list->currentText().toStdString(), "") << name << k;
    }
  }
  for (Side side : kSides) {
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.session.game.OnCourt[side][Ix(k)], 0) << k;
  }
  window.reject();
}

// "Exit" only hides the window, which keeps its own choices for the next opening; the title bar's close
// ends it, and the next opening starts from a window made anew: full strength, the "Play" tab.
TEST_F(PlayAnalysisWindowTest, TheTitleBarsCloseMakesTheWindowAnew) {
  ui::ZqPlayAnalysis window(p);
  for (bool byExit : {true, false}) {
    window.Open();
    Choose(Find<QComboBox>(window, "TiredList_1"), 30);
    Find<QTabBar>(window, "PlayTab")->setCurrentIndex(2);
    if (byExit) {
      Find<QPushButton>(window, "ExitCommand")->click();
    } else {
      window.close();
    }
    window.Open();
    EXPECT_EQ(Find<QComboBox>(window, "TiredList_1")->currentIndex(), byExit ? 30 : 0) << byExit;
    EXPECT_EQ(Find<QTabBar>(window, "PlayTab")->currentIndex(), byExit ? 2 : 0) << byExit;
    Find<QPushButton>(window, "ExitCommand")->click();
  }
}

}  // namespace
