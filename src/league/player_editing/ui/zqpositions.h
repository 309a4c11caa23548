// "Real Life Positions Played": the roster screen's players with their primary, secondary and spot
// positions, each stepped by a click on its cell.
#pragma once

#include <QDialog>

#include "program/team_slot.h"

class QPushButton;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZQPOSITIONS : public QDialog {
  Q_OBJECT
 public:
  explicit ZQPOSITIONS(Program& p, QWidget* parent = nullptr);
  void SetSlot(TeamSlot slot) { slot_ = slot; }
  // Fills the grid from the slot's records.
  void DisplayGrid();

  platform::FlexGrid* PlayerList = nullptr;
  QPushButton* Command1 = nullptr;   // "&Clear Positions"
  QPushButton* OKCOMMAND = nullptr;  // "&OK"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  TeamSlot slot_{1};
};

}  // namespace ui
