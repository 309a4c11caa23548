// The roster screen's player photos window: the team's players, the photo folder's files, the files
// that match a player's name, and the photo, nickname, uniform and default-name edits.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "program/team_slot.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

class ZQPHOTOS : public QDialog {
  Q_OBJECT
 public:
  // The team of `slot`, team number `team`, as the roster screen shows it.
  ZQPHOTOS(Program& p, TeamSlot slot, int team, QWidget* parent = nullptr);

  // Form_Activate: the rules read again for the photo folder, the player list and the photo lists.
  void Activate();
  // Shows the window modally again for the team of `slot`, team number `team`; what it showed and the
  // photo last chosen stay until a player is chosen.
  void ShowFor(TeamSlot slot, int team);

  QLabel *TEAMLABEL = nullptr, *PLAYERlabel = nullptr, *FileNameLabel = nullptr, *LOGOImage = nullptr,
         *Label1 = nullptr, *AVAILImage = nullptr, *FolderLabel = nullptr, *PleaseWaitLabel = nullptr;
  QListWidget* PLAYERlist = nullptr;
  QLineEdit *NicknameText = nullptr, *UniformText = nullptr;
  QGroupBox *Frame1 = nullptr, *Frame4 = nullptr;
  std::array<QListWidget*, 4> PhotoList{};  // 1..3
  QListWidget* SuggestedList = nullptr;
  QPushButton *USECommand = nullptr, *DeleteCommand = nullptr, *DELETEALLCommand = nullptr,
              *AssignAllCommand = nullptr, *Command1 = nullptr, *DefaultPhotoCommand = nullptr;
  QCheckBox *FirstLastCheck = nullptr, *LastFirstCheck = nullptr, *ComaFirstLastCheck = nullptr,
            *ComaLastFirstCheck = nullptr, *PlayerYearPrefixCheck = nullptr, *PlayerYearSuffixCheck = nullptr;
  QLineEdit* CustomSuffixText = nullptr;
  QComboBox* PhotoTypeList = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void PlayerList_Click(int row);
  void PhotoClicked(const QString& text);
  void ShowCurrentPhoto();

  Program& p_;
  TeamSlot slot_;
  int team_ = 0;
  int place_ = 0;  // the chosen player's roster row (LoopI); 0 before one is chosen
  std::vector<int> rows_;
  std::vector<std::string> files_;
  std::string chosen_;
};

// Shows the window modally for the roster screen's team: `slot`, team number `team`. The window is made
// once, beside the outermost window that `owner` belongs to, and kept hidden for the next showing.
void ShowPhotos(Program& p, TeamSlot slot, int team, QWidget* owner);

}  // namespace ui
