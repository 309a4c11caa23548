// The team choice window "Choose teams for ...": each side's team picked from the team list of a league
// folder, the game date on a calendar, the starting state of a scenario game, and Play.
#pragma once

#include <QDialog>
#include <array>

#include "gamescreen/setup/team_choice.h"
#include "program/game_tables.h"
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
  BySide<QGroupBox*> Frame{};
  BySide<QListWidget*> TeamDir{};
  BySide<QListWidget*> TeamList{};
  BySide<QLabel*> TeamLabel{};
  BySide<QLabel*> TeamRosterPicture{};
  QLabel* LeagueGamePicture = nullptr;
  QCalendarWidget* MonthView = nullptr;
  QGroupBox* ScenarioFrame = nullptr;
  QComboBox* ScenarioPeriodList = nullptr;
  QLineEdit* ScenarioMinutesText = nullptr;
  QLineEdit* ScenarioSecondsText = nullptr;
  BySide<QLineEdit*> ScenarioPointsText{};
  BySide<QLabel*> ScenarioPointsLabel{};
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
