// The league tools window "Veltro! Ruduvadodu League Tools": the draft, coaching, team set-up, player
// photo and reset-statistics frames, each job forwarded to the league tools' logic.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
struct Program;

namespace ui {

class ZQLEAGUETOOLS : public QDialog {
  Q_OBJECT
 public:
  explicit ZQLEAGUETOOLS(Program& p, QWidget* parent = nullptr);

  // Form_Activate: the progress label cleared, the playoff-folder button and the roster-limit box set
  // from the rules, the one-shot boxes unchecked, the league's saved games and films listed.
  void Activate();

  QGroupBox* Frame2 = nullptr;  // "Draft Tools"
  QCheckBox* ReleaseALLPlayersCheck = nullptr;
  QCheckBox* DeleteALLTeamsCheck = nullptr;
  QPushButton* Command1 = nullptr;
  QGroupBox* Frame3 = nullptr;  // "Coaching Tools"
  QCheckBox* SetAllRostersToLeagueLimitCheck = nullptr;
  QCheckBox* RealLifeUsage = nullptr;
  std::vector<QCheckBox*> SetAllPlayersActiveCheck;  // 0 in "Reset Statistics", 1 in "Coaching Tools"
  QCheckBox* ComputerSpecialtyLineupsCheck = nullptr;
  QCheckBox* ClearDepthCheck = nullptr;
  QCheckBox* SetStartStopCheck = nullptr;
  QCheckBox* GameplansCheck = nullptr;
  QCheckBox* ComputerDepthCheck = nullptr;
  QCheckBox* ClearRotationsCheck = nullptr;
  QPushButton* Command2 = nullptr;
  QGroupBox* Frame5 = nullptr;  // "Team Setup Tools"
  QCheckBox* SetTeamTypeCheck = nullptr;
  QComboBox* TeamTypeList = nullptr;
  QComboBox* TeamDraftList = nullptr;
  QComboBox* TeamSexList = nullptr;
  QCheckBox* SetTeamYearCheck = nullptr;
  QComboBox* YearList = nullptr;
  QCheckBox* SetTeamStrengthOfScheduleCheck = nullptr;
  QComboBox* StrengthOfScheduleList = nullptr;
  QCheckBox* AssignTeamNameCheck = nullptr;
  QCheckBox* AssignTeamCourtGraphicCheck = nullptr;
  QCheckBox* ResetSalariesCheck = nullptr;
  QCheckBox* ClearPlayerPreviousTeamAbbreviationsCheck = nullptr;
  QPushButton* Command4 = nullptr;
  QGroupBox* Frame4 = nullptr;  // "Player Photo Tools"
  QCheckBox* FirstLastCheck = nullptr;
  QCheckBox* LastFirstCheck = nullptr;
  QCheckBox* ComaFirstLastCheck = nullptr;
  QCheckBox* ComaLastFirstCheck = nullptr;
  QCheckBox* PlayerYearPrefixCheck = nullptr;
  QCheckBox* PlayerYearSuffixCheck = nullptr;
  QComboBox* PhotoTypeList = nullptr;
  QPushButton* Command3 = nullptr;
  QGroupBox* Frame1 = nullptr;  // "Reset Statistics"
  QCheckBox* ZEROCheck = nullptr;
  QCheckBox* EncyclopediaCheck = nullptr;
  QCheckBox* InjuryCheck = nullptr;
  QCheckBox* RECORDCheck = nullptr;
  QCheckBox* AllTimeRecordCheck = nullptr;
  QPushButton* RESETCommand = nullptr;
  QPushButton* DeletePlayoffFolderCommand = nullptr;
  QLabel* Label2 = nullptr;  // the progress of a long job
  QPushButton* EXITCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void Command3_Click();
  void RESETCommand_Click();
  void DeletePlayoffFolderCommand_Click();
  void ShowProgress(const std::string& text);

  Program& p_;
  std::vector<std::string> savedGameFiles_;  // File1..File3: the league's saved games and films
};

}  // namespace ui
