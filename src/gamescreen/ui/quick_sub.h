// The window "Quick Sub": the deciding side's lineup by court slot and a grid of its available players;
// a picked player is placed into a slot for the chosen number of rotation minutes. Ok checks the lineup
// and hands the side to the lineup pass.
#pragma once

#include <QDialog>

#include "gamescreen/bench/quick_sub.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZQQUICKSUB : public QDialog {
  Q_OBJECT
 public:
  explicit ZQQUICKSUB(Program& p, QWidget* parent = nullptr);

  QGroupBox* Frame2 = nullptr;  // "Substitution Options"
  QCheckBox* AutoSubWhenTiredCheck = nullptr;
  QCheckBox* AutoSubWhenFoulTroubleCheck = nullptr;
  platform::FlexGrid* LineupGrid = nullptr;
  platform::FlexGrid* RosterGrid = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* MinuteList = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DrawLineup();

  Program& p_;
  ::ZQQUICKSUB::View view_;
};

// Shows the window modally for the deciding side of the game in progress.
void ShowQuickSub(Program& p, QWidget* parent = nullptr);

}  // namespace ui
