// The game plan window of one team: its general plan and ten plans aimed at one opponent each, the
// seventeen adjustment bars of the shown plan, the coverage, double teams and usage chosen against each
// player of the plan's opponent, the team's overall pace and computer matchups. Changes act on the
// team's game plan in memory; the roster screen writes it to the game-plan file when the window closes.
#pragma once

#include <QDialog>
#include <array>

#include "gamescreen/strategy/coverage_grid.h"
#include "gamescreen/strategy/game_plan.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QShowEvent;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZqGamePlanTeamChoose;

class ZQGAMEPLAN : public QDialog {
  Q_OBJECT
 public:
  explicit ZQGAMEPLAN(Program& p, QWidget* parent = nullptr);

  // Shows the window modally on the plan CurrentPlan of team CurrentTeam; returns when it is closed.
  static void ShowFor(Program& p, QWidget* parent = nullptr);

  // The window's activation at every showing: the plan list, then the shown plan.
  void Refresh();
  // Shows the plan CurrentPlan of PlanTeam, and its opponent's grid.
  void DisplayGamePlan();
  void DisplayGrid();

  QGroupBox* Frame2 = nullptr;  // "Game Plan vs ..."
  QListWidget* GamePlanList = nullptr;
  QPushButton* Command4 = nullptr;  // "Clear Player Defense"
  QComboBox* DefaultUsageList = nullptr;
  platform::FlexGrid* Grid = nullptr;
  std::array<QScrollBar*, ::ZQGAMEPLAN::kAdjustmentBars> OffScroll{};
  QComboBox* OverallPaceList = nullptr;
  QCheckBox* ComputerMatchupCheck = nullptr;
  QPushButton* Command1 = nullptr;  // "&Ok"
  QPushButton* Command2 = nullptr;  // "&Computer Game Plan"
  QLabel* TeamLabel = nullptr;
  QLabel* CoachImage = nullptr;
  QLabel* LogoImage = nullptr;
  // The opponent chooser, made at its first showing.
  ZqGamePlanTeamChoose* TeamChoose = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillPlanList();
  void ChoosePlan(int position);
  void ChangeOpponent(int position);
  void DisplayPictures();

  Program& p_;
  ::ZQDEFENSE::StrategyGrid view_;
};

}  // namespace ui
