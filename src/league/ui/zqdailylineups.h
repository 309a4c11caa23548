// The window "Daily Lineups": a loaded team's players for the date chosen on the calendar, with their
// dress status that day, and the tools for one date, one player and the whole season.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "program/team_slot.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZqDailyLineups : public QDialog {
  Q_OBJECT
 public:
  // For the team loaded in slot `slot`, team number `team`.
  ZqDailyLineups(Program& p, TeamSlot slot, int team, QWidget* parent = nullptr);

  // The activation: the calendar on the team's first unplayed game, the grid built.
  void Activate();
  // Rebuilds the whole window from the calendar's date.
  void DisplayDailyGrid();

  QCalendarWidget* Calendar = nullptr;
  QLabel* OpponentLabel = nullptr;
  platform::FlexGrid* Grid = nullptr;
  QLabel* DressedLabel = nullptr;
  QLabel* Label3 = nullptr;
  QGroupBox* Frame1 = nullptr;  // "Daily Lineup Tools"
  QPushButton *AllActiveDateCommand = nullptr, *AllInactiveDateCommand = nullptr;
  QPushButton *AllActiveSeasonCommand = nullptr, *AllInactiveSeasonCommand = nullptr;
  QComboBox *InactivatePlayerList = nullptr, *ActivatePlayerList = nullptr;
  QCheckBox* ActivateAdditionalPlayersCheck = nullptr;
  QCheckBox* UseDailyLinesIfAvailableCheck = nullptr;
  QPushButton* Command1 = nullptr;  // "Ok"

  // How the card of a player whose name is clicked is shown (the player card unless a test puts
  // another).
  std::function<void(Program&, TeamSlot slot, int team, QWidget*)> ShowPlayerCard;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Grid_Click(int row, int col);
  int Code() const;

  Program& p_;
  TeamSlot slot_;
  int team_;
  std::vector<int> rowPlayer_;  // RowPlayer: the roster place of grid row r at r - 1
};

// The roster screen's "Daily Lineups": the window shown modally for team `team` in slot `slot`.
void ShowDailyLineups(Program& p, TeamSlot slot, int team, QWidget* owner);

}  // namespace ui
