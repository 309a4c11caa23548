// The one-player substitution window ("Sub for ..."): the players of a side who may come in for one
// court slot; a double-click puts one of them there. Ok keeps the two substitution options only.
#pragma once

#include <QDialog>

#include "gamescreen/bench/quick_one_player_sub.h"
#include "program/side.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQquickOnePlayerSub : public QDialog {
  Q_OBJECT
 public:
  ZQquickOnePlayerSub(Program& p, Side side, int slot, QWidget* parent = nullptr);

  QGroupBox* Frame2 = nullptr;  // "Substitution Options"
  QCheckBox* AutoSubWhenTiredCheck = nullptr;
  QCheckBox* AutoSubWhenFoulTroubleCheck = nullptr;
  QListWidget* PlayerList = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  Side side_;
  int slot_;
  ::ZQquickOnePlayerSub::View view_;
};

// Shows the window modally for court slot `slot` (1..5) of side `side` of the game in progress; the
// player now in the slot is the one replaced. True when a player was put into the slot.
bool ShowQuickOnePlayerSub(Program& p, Side side, int slot, QWidget* parent = nullptr);

}  // namespace ui
