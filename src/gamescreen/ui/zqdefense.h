// The strategy window of one game side during a game: its defense (type, pressure, help, crash boards,
// matchups, coverage and double teams of each opposing player), its offense (pace, inside players, crash
// boards, each player's preferred shot and defensive style), substitution switches and late-game
// tactics. It edits the side it is opened for; list choices act at once, the check boxes on Ok.
#pragma once

#include <QDialog>
#include <vector>

#include "gamescreen/strategy/coverage_grid.h"
#include "gamescreen/strategy/defense_settings.h"
#include "program/side.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZQDEFENSE : public QDialog {
  Q_OBJECT
 public:
  // The window of side `side` of the game in progress.
  ZQDEFENSE(Program& p, Side side, QWidget* parent = nullptr);

  // Shows the window modally for side `side` of the game in progress; returns once Ok hid it. The window
  // of `parent` is made on first use and kept, so what an opening does not set stays from the last
  // showing; without a parent, a window of this showing alone.
  static void ShowForGame(Program& p, Side side, QWidget* parent = nullptr);

  // Draws the window from the side's settings again (its activation at every showing).
  void Refresh();
  // The display routines of the matchup lists, the coverage grid (with the matchups), and the grids of
  // the side's own players.
  void DisplayMatchupGrid();
  void DisplayGrid();
  void DisplayOffenseGrid();
  void DisplaySafeGrid();

  QLabel* Label1 = nullptr;
  QLabel* CoachImage = nullptr;
  QLabel* LogoImage = nullptr;
  // "Defense"
  QComboBox* TypeList = nullptr;
  QComboBox* PressureList = nullptr;
  QComboBox* HelpList = nullptr;
  QComboBox* CrashBoardsDefenseList = nullptr;
  // "Defensive Matchups"
  QListWidget* OffenseMatchupList = nullptr;
  QListWidget* DefenseMatchupList = nullptr;
  QPushButton* MatchByPositionCommand = nullptr;
  QPushButton* ComputerSuggestMatchupsCommand = nullptr;
  QCheckBox* ComputerMatchupCheck = nullptr;
  // "Global Coverage" and "Global Double Teams"
  QComboBox* InsideList = nullptr;
  QComboBox* OutsideList = nullptr;
  QComboBox* ThreeList = nullptr;
  QComboBox* DoubleInList = nullptr;
  QComboBox* DoubleOutList = nullptr;
  QComboBox* DoubleThreeList = nullptr;
  // "Player Coverage"
  QPushButton* Command4 = nullptr;  // "Clear Defense"
  QPushButton* Command2 = nullptr;  // "Computer Defense"
  platform::FlexGrid* Grid = nullptr;
  // "Aggressiveness"
  platform::FlexGrid* SafeGrid = nullptr;
  // "Offensive Strategy"
  QComboBox* GlobalOffenseList = nullptr;
  platform::FlexGrid* OffenseGrid = nullptr;
  QComboBox* CrashBoardsOffenseList = nullptr;
  QComboBox* PaceList = nullptr;
  QComboBox* InsideOffenseList = nullptr;
  QCheckBox* AutoSubWhenTiredCheck = nullptr;
  QCheckBox* AutoSubWhenFoulTroubleCheck = nullptr;
  QCheckBox* UseRotationGridCheck = nullptr;
  // "Special Strategy"
  QComboBox* QuickFoulList = nullptr;
  QCheckBox* StealFoulCheck = nullptr;
  QCheckBox* NoFoulsCheck = nullptr;
  QCheckBox* LastShotCheck = nullptr;
  QCheckBox* QuickShotCheck = nullptr;
  QCheckBox* TimeoutAfterOpponentPossesionCheck = nullptr;
  QCheckBox* TimeoutAfterScoreCheck = nullptr;
  QPushButton* Command1 = nullptr;  // "Ok"

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The side the window was opened for.
  Side EditedSide() const { return side_; }
  // Fills a stored list with the items offered now and selects the side's value (no row when the value
  // is not offered).
  void FillList(QComboBox* list, ::ZQDEFENSE::StrategyList which);
  void ConnectList(QComboBox* list, ::ZQDEFENSE::StrategyList which);
  void DisplayCoachImage();
  // In a game, the window stands over its game screen, below the scoreboard.
  void PlaceOverGameScreen();
  void WriteCoverageRow(int row);
  void OkClicked();

  Program& p_;
  Side side_;
  ::ZQDEFENSE::StrategyGrid coverage_;
  ::ZQDEFENSE::StrategyGrid offense_;
  ::ZQDEFENSE::StrategyGrid safe_;
};

}  // namespace ui
