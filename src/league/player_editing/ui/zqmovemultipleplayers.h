// "Move Multiple Players": several players of the roster screen's team chosen at once, deleted from the
// league or released to the free-agent pool.
#pragma once

#include <QDialog>
#include <string>

#include "league/player_editing/move_players.h"
#include "program/team_slot.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

class ZqMoveMultiplePlayers : public QDialog {
  Q_OBJECT
 public:
  explicit ZqMoveMultiplePlayers(Program& p, QWidget* parent = nullptr);
  // The team slot shown, its team and the roster screen's team label, for the next showing.
  void SetSlot(TeamSlot slot, int team, const std::string& teamLabel) {
    slot_ = slot;
    team_ = team;
    teamLabel_ = teamLabel;
  }
  ::ZqMoveMultiplePlayers::Window& logic() { return logic_; }

  QComboBox* TeamList = nullptr;
  QPushButton* TradeCommand = nullptr;
  QPushButton* DeleteCommand = nullptr;
  QPushButton* ReleaseCommand = nullptr;
  QPushButton* ExitCommand = nullptr;
  QListWidget* PlayerList = nullptr;
  QLabel* TeamLabel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Draw();
  std::vector<int> SelectedRows() const;

  Program& p_;
  ::ZqMoveMultiplePlayers::Window logic_;
  TeamSlot slot_{1};
  int team_ = 0;
  std::string teamLabel_;
};

}  // namespace ui
