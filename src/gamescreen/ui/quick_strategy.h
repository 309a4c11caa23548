// The window "Quick Strategy": a game side's defense and offense lists, stored as soon as an item is
// chosen, and its three substitution options, stored by Ok.
#pragma once

#include <QDialog>

#include "gamescreen/bench/quick_strategy.h"
#include "program/side.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQQUICKSTRATEGY : public QDialog {
  Q_OBJECT
 public:
  ZQQUICKSTRATEGY(Program& p, Side side, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QGroupBox* Frame3 = nullptr;  // "Defense"
  QComboBox* TypeList = nullptr;
  QComboBox* PressureList = nullptr;
  QComboBox* HelpList = nullptr;
  QComboBox* PaceList = nullptr;
  QComboBox* InsideOffenseList = nullptr;
  QComboBox* CrashBoardsList = nullptr;
  QCheckBox* AutoSubWhenTiredCheck = nullptr;
  QCheckBox* AutoSubWhenFoulTroubleCheck = nullptr;
  QCheckBox* UseRotationGridCheck = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  Side side_;
  ::ZQQUICKSTRATEGY::View view_;
};

// Shows the window modally for side `side` (1 or 2) of the game in progress.
void ShowQuickStrategy(Program& p, Side side, QWidget* parent = nullptr);

}  // namespace ui
