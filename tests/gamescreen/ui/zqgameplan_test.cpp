#include "gamescreen/ui/zqgameplan.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <memory>
#include <string>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "engine/lineups/roster_reports.h"
#include "gamescreen/ui/zqgameplanteamchoose.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "support/fixture_league.h"

namespace {

// The window's control of that object name.
template <class T>
T* Find(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

using fixture_league::FixtureLeagueTest;

// Runs `act` on the visible window of type W once the event loop turns (inside its modal showing).
template <class W>
void WhenShown(const std::function<void(W&)>& act) {
  QTimer::singleShot(0, [act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<W*>(w); window != nullptr && window->isVisible()) {
        act(*window);
        return;
      }
    }
    ADD_FAILURE() << "no window shown";
  });
}

void PressCell(platform::FlexGrid* grid, int row, int column) {
  grid->scrollToItem(grid->item(row, column));
  const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
  QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), grid->viewport()->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &event);
}

class GamePlanWindowTest : public FixtureLeagueTest {
 protected:
  GamePlanWindowTest() { p.teamSlots.CurrentTeam = kTeam; }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  static constexpr int kTeam = 1, kOpponent = 3, kPlan = 3;
};

// The roster screen opens the window; plan 3 is aimed at team 3, a coverage and the "Double" bar are
// set and the pace chosen, and once the window is closed with Ok the game-plan file holds them.
TEST_F(GamePlanWindowTest, APlanEditedForAnOpponentIsReadBackFromTheGamePlanFile) {
  const std::string opponentName = p.league.Teams[kOpponent].City.trimmed();
  const std::uint8_t otherDouble = p.teamSlots.GamePlans[kTeam].DoubleTeams[2];
  QString title, frameCaption, planItem, chooserCaption, coverCell, firstPlayer;
  bool refusedOwnTeam = false;
  int colours = 0;
  WhenShown<ui::ZQGAMEPLAN>([&](ui::ZQGAMEPLAN& window) {
    title = window.windowTitle();
    auto* frame = Find<QGroupBox>(window, "Frame2");
    auto* plans = Find<QListWidget>(window, "GamePlanList");
    auto* grid = Find<platform::FlexGrid>(window, "Grid");
    EXPECT_EQ(frame->title(), "Game Plan vs All Opponents");
    EXPECT_EQ(grid->Rows(), 0);
    // The chooser opens modally over the window: the plan's own team is refused, then team 3 chosen.
    WhenShown<ui::ZqGamePlanTeamChoose>([&](ui::ZqGamePlanTeamChoose& chooser) {
      chooserCaption = chooser.windowTitle();
      QListWidget* teams = Find<QListWidget>(chooser, "TeamList");
      auto entryOf = [teams](const std::string& name) {
        for (int i = 1; i < teams->count(); ++i)
          if (teams->item(i)->text().trimmed().toStdString() == name) return teams->item(i);
        return static_cast<QListWidgetItem*>(nullptr);
      };
      emit teams->itemDoubleClicked(entryOf(p.league.Teams[kTeam].City.trimmed()));
      refusedOwnTeam = chooser.isVisible() &&
                       prompts().Messages() == std::vector<std::string>{"Please choose a different team!"};
      emit teams->itemDoubleClicked(entryOf(opponentName));
    });
    emit plans->itemDoubleClicked(plans->item(kPlan));
    frameCaption = frame->title();
    planItem = plans->item(kPlan)->text();
    ASSERT_GT(grid->Rows(), 1);
    firstPlayer = QString::fromStdString(grid->TextMatrix(1, 1));
    PressCell(grid, 1, 7);  // "In": from "Normal" (an empty cell) to "Tight"
    coverCell = QString::fromStdString(grid->TextMatrix(1, 7));
    Find<QScrollBar>(window, "OffScroll_14")->setValue(4);           // "Double"
    Find<QComboBox>(window, "OverallPaceList")->setCurrentIndex(3);  // "Fast"
    const QImage image = window.grab().toImage();
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
    colours = static_cast<int>(seen.size());
    Find<QPushButton>(window, "Command1")->click();
  });
  ZQROSTER::GamePlanMenu2_Click(p, kTeam, [this] { ui::ZQGAMEPLAN::ShowFor(p); });

  EXPECT_EQ(title, "Veltro! Ruduvadodu Game Plan");
  EXPECT_EQ(chooserCaption, "Choose Opponent For Game Plan Number 3");
  EXPECT_TRUE(refusedOwnTeam);
  EXPECT_EQ(frameCaption.toStdString(), "Game Plan vs " + opponentName);
  EXPECT_EQ(planItem.toStdString(), " #3 vs " + opponentName);
  EXPECT_EQ(coverCell, "Tight");
  EXPECT_GT(colours, 2);

  base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kGamePlanFileName),
                        kGamePlanRecordLength);
  auto stored = std::make_unique<GamePlanRecord>();
  file.readRecord(kTeam, *stored);
  EXPECT_EQ(stored->PlanOpponents[kPlan], kOpponent);
  // The first listed player of team 3 is the first of its roster in the opponent slot.
  int first = 0;
  for (int r = 1; r <= 30 && first == 0; ++r)
    if (p.teamSlots.Player(Side::Home, r).TeamNumber == kOpponent) first = r;
  ASSERT_GT(first, 0);
  EXPECT_EQ(p.teamSlots.Player(Side::Home, first).ShortName.rtrimmed(), firstPlayer.toStdString());
  EXPECT_EQ(stored->CoverInside(kPlan, first), 4);
  EXPECT_EQ(stored->CoverOutside(kPlan, first), 3);  // the new opponent's entries start at "Normal"
  EXPECT_EQ(stored->DefenseUsage(kPlan, first), 3);  // and the default usage, "100%"
  EXPECT_EQ(stored->DoubleTeams[kPlan], 4);
  EXPECT_EQ(stored->DoubleTeams[2], otherDouble);
  EXPECT_EQ(stored->OverallPace, 3);
  EXPECT_EQ(stored->PlanVersion, 20);
}

TEST_F(GamePlanWindowTest, TheGeneralPlanKeepsItsOpponentAndAGameLocksThePlanList) {
  ui::ZQGAMEPLAN window(p);
  window.show();
  auto* list = Find<QListWidget>(window, "GamePlanList");
  EXPECT_TRUE(list->isEnabled());
  ASSERT_EQ(list->count(), 11);
  EXPECT_EQ(list->item(0)->text(), " General Game Plan");
  EXPECT_TRUE(list->item(10)->text().startsWith("#10 vs "));
  emit list->itemDoubleClicked(list->item(0));
  EXPECT_EQ(prompts().Messages(), std::vector<std::string>{"You can't change the team for this gameplan!"});
  EXPECT_EQ(window.TeamChoose, nullptr);
  // The chooser names the plan it was opened for at every showing; Cancel changes nothing.
  const GamePlanRecord& plans = p.teamSlots.GamePlans[kTeam];
  const std::int16_t opponentOfPlan7 = plans.PlanOpponents[7];
  QStringList captions;
  for (int plan : {2, 7}) {
    WhenShown<ui::ZqGamePlanTeamChoose>([&](ui::ZqGamePlanTeamChoose& chooser) {
      captions << chooser.windowTitle();
      EXPECT_EQ(Find<QListWidget>(chooser, "TeamList")->item(0)->text(), "No specific team");
      Find<QPushButton>(chooser, "Command1")->click();
    });
    emit list->itemDoubleClicked(list->item(plan));
  }
  EXPECT_EQ(captions, QStringList({"Choose Opponent For Game Plan Number 2",
                                   "Choose Opponent For Game Plan Number 7"}));
  EXPECT_EQ(plans.PlanOpponents[7], opponentOfPlan7);
  EXPECT_EQ(p.strategy.CurrentPlan, 7);
  window.hide();
  p.session.flags.GameInProgress = true;
  window.show();
  EXPECT_FALSE(list->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(window, "Command4")->isEnabled());
}

}  // namespace
