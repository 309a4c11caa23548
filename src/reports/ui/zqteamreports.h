// The team reports window "Veltro! Ruduvadodu Team Reports": the league's teams, one team's statistics
// grid on eight tabs, its roster list, totals, highs and lows, its games, the team reports and the box
// scores of its games. It draws the logic's view (reports/team/team_reports_window.h) and forwards the
// user's acts to it.
#pragma once

#include <QDialog>
#include <functional>

#include "reports/team/team_reports_window.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZQTEAMREPORTS : public QDialog {
  Q_OBJECT
 public:
  explicit ZQTEAMREPORTS(Program& p, QWidget* parent = nullptr);

  // Shows the window modally; it is activated (its teams listed anew, the first one shown) as it opens.
  void ShowModal();
  void Draw();
  ::ZQTEAMREPORTS::Window& logic() { return logic_; }

  // The player card of SelectedPlayer of slot 1, shown modally over the window; none while empty.
  std::function<void(Program&, QWidget* owner)> ShowPlayerCard;

  QListWidget* TeamList = nullptr;
  QTabBar* SSTab1 = nullptr;
  platform::FlexGrid* Grid = nullptr;
  QTabWidget* TeamTab = nullptr;
  platform::FlexGrid* RosterGrid = nullptr;
  platform::FlexGrid* TeamGrid = nullptr;
  platform::FlexGrid* HighGrid = nullptr;
  platform::FlexGrid* LowGrid = nullptr;
  QListWidget* BoxList = nullptr;
  QLabel* HeaderLabel = nullptr;
  QLabel* TeamLabel = nullptr;
  QLabel* RecordLabel = nullptr;
  QLabel* CoachLabel = nullptr;
  QLabel* AbbrevLabel = nullptr;
  QLabel* LogoImage = nullptr;
  QLabel* CoachImage = nullptr;
  QWidget* Picture1 = nullptr;
  QLabel* SeasonModeLabel = nullptr;
  QGroupBox* Frame2 = nullptr;
  QRadioButton* RealOption = nullptr;
  QRadioButton* ComputerOption = nullptr;
  QGroupBox* Frame1 = nullptr;
  QRadioButton* OneTeamOption = nullptr;
  QRadioButton* AllTeamsOption = nullptr;
  QPushButton* Command2 = nullptr;  // "View/Print"
  QPushButton* ViewPrintGameScoreCommand = nullptr;
  QPushButton* Command1 = nullptr;  // "&Ok"

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void BuildControls();
  // Runs one act of the logic and draws the window again.
  void Act(const std::function<void()>& act);
  // An act that shows a modal window (a report, the player card): the window is activated again when
  // it returns, as the modal window closes.
  void ActThenReturn(const std::function<void()>& act);
  void Command1_Click();

  Program& p_;
  ::ZQTEAMREPORTS::Window logic_;
};

}  // namespace ui
