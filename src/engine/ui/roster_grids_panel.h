// The roster screen's grid controls: the rotation grid with its period tabs, minute cycle and grid
// options, and the depth chart grid with its "Clear Depth" button and the situational lineups grid. Each
// control's event runs the grid logic and the grids then show its texts.
#pragma once

#include <QWidget>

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
  explicit RosterGridsPanel(Program& p, QWidget* parent = nullptr);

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
  QPushButton* Command1 = nullptr;  // "Clear Depth", beside the depth chart grid
  platform::FlexGrid* SpecialGrid = nullptr;

 private:
  Program& p_;
};

}  // namespace ui
