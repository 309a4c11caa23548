// The league organisation window "Organize Teams": six tabs of six division columns of team slots,
// the league and division names, and the commands on the selected slot.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "shell/ui/command_registry.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZQMODIFYTEAM;
class ZQMOVETEAM;

class ZQTEAMORG : public QDialog {
  Q_OBJECT
 public:
  // `runModal` shows the windows opened from here (the draft room) as the main window does.
  ZQTEAMORG(Program& p, const ModalRunner& runModal, QWidget* parent = nullptr);

  // The team import window on slot ImportTargetTeam behind AllPlayersCount player records; while empty
  // "Import Team" is disabled.
  std::function<void(Program&, QWidget* owner, int importTargetTeam, int allPlayersCount)> ImportTeam;
  void SetImportTeam(std::function<void(Program&, QWidget*, int, int)> window);

  // Fills the six grids and division boxes for the tab shown.
  void BuildTeamList();
  void Form_Activate();

  QTabBar* SSTab1 = nullptr;
  std::vector<platform::FlexGrid*> TeamList;  // 1..6 (element 0 unused)
  std::vector<QLineEdit*> DIVLABEL;           // 1..6
  QLineEdit* Text1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Image2 = nullptr;
  QPushButton* CreateCommand = nullptr;
  QPushButton* Command1 = nullptr;  // "Import Team"
  QPushButton* ModifyCommand = nullptr;
  QPushButton* RosterCommand = nullptr;
  QPushButton* MoveCommand = nullptr;
  QPushButton* EraseCommand = nullptr;
  QPushButton* FreeAgentsCommand = nullptr;
  QPushButton* Command6 = nullptr;  // "Exit"

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int Tab() const;
  void Child(const std::function<void()>& show);
  void CreateCommand_Click();
  void ImportCommand_Click();
  void ModifyCommand_Click();
  void RosterCommand_Click();
  void TeamList_DblClick();
  void MoveCommand_Click();
  void EraseCommand_Click();
  void FreeAgentsCommand_Click();
  void Command6_Click();
  ZQMODIFYTEAM& Editor();

  Program& p_;
  ModalRunner runModal_;
  ZQMOVETEAM* move_ = nullptr;
  int team_ = 0;  // the slot selected
  bool filling_ = false;
};

}  // namespace ui
