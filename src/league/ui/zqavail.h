// The window "Player Usage and Availability": the roster of one loaded team and, for the chosen player,
// his availability (active flag, window, inactive periods) and usage preferences, each edit made at once
// in his record.
#pragma once

#include <QDialog>
#include <vector>

#include "league/transactions/availability.h"
#include "program/team_slot.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

class ZQAVAIL : public QDialog {
  Q_OBJECT
 public:
  // For the team loaded in team slot `slot`.
  ZQAVAIL(Program& p, TeamSlot slot, int team, QWidget* parent = nullptr);
  // The team the next showing edits: the window is made once and only hidden afterwards.
  void SetTeam(TeamSlot slot, int team);

  // The activation: the shot-selection lists filled, the roster and the chosen player shown.
  void Activate();
  // Fills PLAYERList with the roster as the roster screen last showed it.
  void DisplayRoster();
  // Shows the settings of player SelectedPlayer.
  void DisplayPlayer();

  QListWidget* PLAYERList = nullptr;
  QGroupBox* Frame2 = nullptr;  // "Roster Availability"
  QCheckBox* ActiveCheck = nullptr;
  QComboBox *StartMonthList = nullptr, *StartDayList = nullptr, *EndMonthList = nullptr,
            *EndDayList = nullptr;
  QGroupBox* Frame5 = nullptr;  // "Additional Inactive Periods"
  // 1..5 (element 0 unused), one row per period.
  std::vector<QComboBox*> InactiveStartMonth, InactiveStartDay, InactiveStopMonth, InactiveStopDay;
  QPushButton* Command2 = nullptr;  // "Clear Inactive Dates"
  QGroupBox* Frame3 = nullptr;      // "Usage Preferences"
  QCheckBox *DontPlayCrunchTimeCheck = nullptr, *PlayAtCrunchTimeCheck = nullptr,
            *DontPlayWhenTiredCheck = nullptr;
  QCheckBox *OnlyPlayInBlowoutsCheck = nullptr, *NeverPlayInBlowoutsCheck = nullptr;
  QLineEdit* MinutesText = nullptr;
  std::vector<QCheckBox*> PositionCheck;  // 1..5
  QPushButton* RealLifeUsageCommand = nullptr;
  QGroupBox* Frame1 = nullptr;          // "Offensive Shot Selection"
  std::vector<QComboBox*> OffenseList;  // 1..5
  QPushButton* Command1 = nullptr;      // "&Ok"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void PLAYERList_Click(int row);
  // Forwards one edit of the shown player; `redisplay` shows him again afterwards.
  void Forward(::ZQAVAIL::Edit edit, int value, int index = 0, bool redisplay = false);

  Program& p_;
  TeamSlot slot_;
  int team_;
  std::vector<int> rows_;  // the roster place of each PLAYERList row
};

// The roster screen's "Player Usage and Availability" and "Player Usage": the window shown modally for
// team `team` loaded in slot `slot`; one window for each owner, made at its first showing and hidden by
// "&Ok", so that a showing without a chosen player leaves the controls as they were.
void ShowPlayerUsage(Program& p, TeamSlot slot, int team, QWidget* owner);

}  // namespace ui
