// The trade window "Trade Players": the teams of the league by name, and the trade of the player at a
// roster place of team slot 1 to the team chosen.
#pragma once

#include <QDialog>

#include "league/transactions/trade.h"

class QLabel;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

class ZQTRADEPLAYER : public QDialog {
  Q_OBJECT
 public:
  // For the player at roster place `selectedPlayer` of slot 1, which holds team `sourceTeam`.
  ZQTRADEPLAYER(Program& p, int sourceTeam, int selectedPlayer, QWidget* parent = nullptr);

  // Shows the window modally for that player, as the roster screen's "Trade Player" and the
  // transactions window's "Trade Player" open it; true when the player was traded.
  static bool Trade(Program& p, int sourceTeam, int selectedPlayer, QWidget* owner);

  QLabel* Label1 = nullptr;
  QListWidget* TeamList = nullptr;
  QPushButton* TRADECommand = nullptr;
  QPushButton* CANCELCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Activate();
  void TradeCommand_Click();

  Program& p_;
  int sourceTeam_, selectedPlayer_;
  ::ZQTRADEPLAYER::TradeView view_;
};

}  // namespace ui
