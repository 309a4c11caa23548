// The roster screen's grid controls: the rotation grid with its period tabs, minute cycle and grid
// options, the depth chart grid with its "Computer Depth" and "Clear Depth" buttons and the situational
// lineups grid with its "Computer Lineups" and "Clear Lineups" buttons. Each control's event runs the
// grid logic and the grids then show its texts.
#pragma once

#include <QWidget>
#include <functional>

#include "program/team_slot.h"

class QComboBox;
class QPushButton;
class QTabBar;
class QTabWidget;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class RosterGridsPanel : public QWidget {
  Q_OBJECT
 public:
  // The slot and the team the roster window shows, asked of it at each event.
  struct Shown {
    TeamSlot Slot;
    int Team = 0;
  };
  RosterGridsPanel(Program& p, std::function<Shown()> shown, QWidget* parent = nullptr);

  // The grids' part of the roster screen's activation.
  void Activate();
  // Shows the grid texts the logic holds (after DisplayRotation / DisplaySubGrid).
  void Refresh();

  platform::FlexGrid* ROTgrid = nullptr;
  QTabBar* QUARTERtab = nullptr;
  QComboBox* CycleList = nullptr;
  QComboBox* OptionList = nullptr;
  QTabWidget* SSTab2 = nullptr;
  platform::FlexGrid* SubGrid = nullptr;
  QPushButton* ComputerCommand = nullptr;  // "Computer Depth", beside the depth chart grid
  QPushButton* Command1 = nullptr;         // "Clear Depth", beside the depth chart grid
  platform::FlexGrid* SpecialGrid = nullptr;
  QPushButton* Command3 = nullptr;  // "Computer Lineups", beside the situational lineups grid
  QPushButton* Command2 = nullptr;  // "Clear Lineups", beside the situational lineups grid

 private:
  TeamSlot Slot() const { return shown_().Slot; }
  int Team() const { return shown_().Team; }

  Program& p_;
  std::function<Shown()> shown_;
};

}  // namespace ui
