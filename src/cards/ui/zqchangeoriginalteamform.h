// The original-team editor of the player on the card: his three-character original team.
#pragma once

#include <QDialog>

#include "program/team_slot.h"

class QLineEdit;
class QPushButton;
struct Program;

namespace ui {

class ZqChangeOriginalTeamForm : public QDialog {
  Q_OBJECT
 public:
  ZqChangeOriginalTeamForm(Program& p, TeamSlot slot, int place, QWidget* parent = nullptr);

  // Form_Activate: the caption and the stored original team.
  void Activate();

  QLineEdit* Text1 = nullptr;
  QPushButton* SaveCommand = nullptr;
  QPushButton* CancelCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  TeamSlot slot_;
  int place_;
};

// Shows the editor modally for the player at `place` of `slot`.
void ShowChangeOriginalTeam(Program& p, TeamSlot slot, int place, QWidget* owner);

}  // namespace ui
