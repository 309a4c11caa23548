// The window "Create New Draft League": the new folder's name and season year, the teams (none, taken
// from a league or made as numbered placeholder teams) and the players (none, or a league's players as
// free agents). "Create League" makes the league and opens it; "Cancel" (also Esc) makes nothing.
#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqCreateNewDraftLeague : public QDialog {
  Q_OBJECT
 public:
  explicit ZqCreateNewDraftLeague(Program& p, QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  QComboBox* YearList = nullptr;
  QLineEdit* LeagueFolderLabel = nullptr;
  QGroupBox* Frame3 = nullptr;
  std::array<QRadioButton*, 3> TeamOption{};  // 0 "None", 1 import, 2 create
  QComboBox* TeamFolderList = nullptr;
  QComboBox* DivisionsList = nullptr;
  QComboBox* TeamsList = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QRadioButton*, 2> PlayerOptions{};  // 0 "None", 1 import
  QComboBox* PlayerFolderList = nullptr;
  QPushButton* CreateCommand = nullptr;
  QPushButton* CancelCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateCommandClick();
  Program& p_;
};

}  // namespace ui
