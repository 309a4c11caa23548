// The injury status editor window: the suspension and the injury return date of one loaded player.
#pragma once

#include <QDialog>

#include "program/team_slot.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

class ZqEditInjuryStatus : public QDialog {
  Q_OBJECT
 public:
  // The player at roster place `place` of team slot `slot`.
  ZqEditInjuryStatus(Program& p, TeamSlot slot, int place, QWidget* parent = nullptr);

  // Form_Activate: the caption, the suspension and the return date of the player.
  void Activate();

  QLabel* Label30 = nullptr;
  QLineEdit* SuspensionText = nullptr;
  QLabel* Label1 = nullptr;
  QListWidget* ReturnMonthList = nullptr;
  QListWidget* ReturnDayList = nullptr;
  QPushButton* Command1 = nullptr;  // "Ok"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Command1_Click();

  Program& p_;
  TeamSlot slot_;
  int place_;
};

// The player card's click on the injury label: the editor shown modally for the player at `place` of
// slot `slot`, only while no game is in progress. True when it was shown.
bool ShowEditInjuryStatus(Program& p, TeamSlot slot, int place, QWidget* owner);

}  // namespace ui
