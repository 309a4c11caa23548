// The team choice window "Choose teams for ...": each side's team picked from the team list of a league
// folder, the game date on a calendar, the starting state of a scenario game, and Play.
#pragma once

#include <QDialog>
#include <array>

#include "gamescreen/setup/team_choice.h"
#include "program/side.h"

class QCalendarWidget;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQGameTeams2008 : public QDialog {
  Q_OBJECT
 public:
  explicit ZQGameTeams2008(Program& p, QWidget* parent = nullptr);

  // Shows the window modally; returns when Play's game is over or the window is left.
  void ShowModal() { exec(); }
  const ::ZQGameTeams2008::TeamChoice& Choice() const { return c_; }

  // Controls by side use indexes 1 (visitor) and 2 (home); object names end in "_1" and "_2".
  std::array<QGroupBox*, 3> Frame{};
  std::array<QListWidget*, 3> TeamDir{};
  std::array<QListWidget*, 3> TeamList{};
  std::array<QLabel*, 3> TeamLabel{};
  std::array<QLabel*, 3> TeamRosterPicture{};
  QLabel* LeagueGamePicture = nullptr;
  QCalendarWidget* MonthView = nullptr;
  QGroupBox* ScenarioFrame = nullptr;
  QComboBox* ScenarioPeriodList = nullptr;
  QLineEdit* ScenarioMinutesText = nullptr;
  QLineEdit* ScenarioSecondsText = nullptr;
  std::array<QLineEdit*, 3> ScenarioPointsText{};
  std::array<QLabel*, 3> ScenarioPointsLabel{};
  QComboBox* ScenarioSituationList = nullptr;
  QPushButton* PlayCommand = nullptr;
  QPushButton* CancelCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void MakeSide(Side side, int x);
  // Shows the window's values.
  void Draw();

  Program& p_;
  ::ZQGameTeams2008::TeamChoice c_;
  bool drawing_ = false;
};

}  // namespace ui
