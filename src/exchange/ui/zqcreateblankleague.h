// The window "Create New League": the new folder's name, the blank teams by division, the fictional
// players and the computer schedule; "C&reate League" runs the creation and hides the window when it
// is done. Made once and hidden afterwards, so a later showing keeps the last choices.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQCREATEBLANKLEAGUE : public QDialog {
  Q_OBJECT
 public:
  explicit ZQCREATEBLANKLEAGUE(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  QLabel* Label1 = nullptr;  // the seasons folder
  QLineEdit* BlankFolderText = nullptr;
  QGroupBox* NewFolderOptionsFrame = nullptr;
  QComboBox* TeamYearList = nullptr;
  QComboBox* CreateDivisionsList = nullptr;
  QComboBox* CreateTeamsPerDivisionList = nullptr;
  QComboBox* TeamNamesList = nullptr;
  QGroupBox* Frame1 = nullptr;
  QComboBox* QuantityPlayerList = nullptr;
  QComboBox* PositionPlayerList = nullptr;
  QComboBox* QualityPlayerList = nullptr;
  QComboBox* MaxAssignList = nullptr;
  QCheckBox* ComputerGenerateScheduleCheck = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Command2Click();

  Program& p_;
};

}  // namespace ui
