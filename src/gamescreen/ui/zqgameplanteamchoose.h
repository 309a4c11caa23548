// The window "Choose Opponent For Game Plan": aims plan CurrentPlan of the game plan window's team
// PlanTeam at one team in use, or at no specific team; a double-click chooses, "Cancel" leaves the plan
// as it was.
#pragma once

#include <QDialog>

#include "gamescreen/strategy/opponent_choice.h"

class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqGamePlanTeamChoose : public QDialog {
  Q_OBJECT
 public:
  explicit ZqGamePlanTeamChoose(Program& p, QWidget* parent = nullptr);

  // Lists the teams in use again and names the plan in the caption (at every showing).
  void Refresh();

  QListWidget* TeamList = nullptr;
  QPushButton* Command1 = nullptr;  // "Cancel"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  ::ZqGamePlanTeamChoose::TeamChoice choice_;
};

}  // namespace ui
