// The transactions window "Transactions and Roster Tools": the league's teams, the roster of the team
// chosen, the selected player's availability and the roster transactions, with the trade window it
// opens.
#pragma once

#include <QDialog>
#include <functional>
#include <utility>
#include <vector>

#include "league/transactions/transactions_window.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

// The windows the transactions window opens that other areas own: each is shown modally over `owner`
// and returns when closed. An empty one is not offered (its button stays disabled).
struct TransactionChildWindows {
  std::function<void(Program&, QWidget* owner)> PlayerEditor;  // on TeamPlayers(1, SelectedPlayer)
  std::function<void(Program&, QWidget* owner)> PlayerCard;    // on TeamPlayers(1, SelectedPlayer); the card
  std::function<void(Program&, QWidget* owner)> ImportPlayer;  // into CurrentTeam
};

class ZqTransactions : public QDialog {
  Q_OBJECT
 public:
  explicit ZqTransactions(Program& p, QWidget* parent = nullptr, TransactionChildWindows children = {});
  ZqTransactions(Program& p, TransactionChildWindows children, QWidget* parent)
      : ZqTransactions(p, parent, std::move(children)) {}

  // Draws the logic's view.
  void Draw();
  ::ZqTransactions::Window& logic() { return logic_; }

  QListWidget* TeamList = nullptr;
  QListWidget* PlayerList = nullptr;
  QLabel* RosterLabel = nullptr;
  QLabel* PlayerLabel = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QCheckBox* ActiveCheck = nullptr;
  QComboBox* StartMonthList = nullptr;
  QComboBox* StartDayList = nullptr;
  QComboBox* EndMonthList = nullptr;
  QComboBox* EndDayList = nullptr;
  QGroupBox* Frame5 = nullptr;
  std::vector<QComboBox*> InactiveStartMonth;  // 1..5 (element 0 unused)
  std::vector<QComboBox*> InactiveStartDay;
  std::vector<QComboBox*> InactiveStopMonth;
  std::vector<QComboBox*> InactiveStopDay;
  QPushButton* Command1 = nullptr;  // "Clear Inactive Dates"
  QPushButton* CreateCommand = nullptr;
  QPushButton* ImportPlayerCommand = nullptr;
  QPushButton* DeleteCommand = nullptr;
  QPushButton* ReleaseCommand = nullptr;
  QPushButton* TradeCommand = nullptr;
  QPushButton* ModifyRatingsCommand = nullptr;
  QPushButton* OKCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  // Runs one act of the logic and draws the window again.
  void Act(const std::function<void()>& act);
  void CreateCommand_Click();
  void ImportPlayerCommand_Click();
  void TradeCommand_Click();
  void OpenOnSelected(const std::function<void(Program&, QWidget*)>& child);
  void OKCommand_Click();

  Program& p_;
  TransactionChildWindows children_;
  ::ZqTransactions::Window logic_;
};

}  // namespace ui
