#include "league/ui/zqleaguetools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "league/tools/league_reset.h"
#include "league/transactions/league_tools.h"
#include "platform/choice_controls.h"
#include "platform/form_kit.h"
#include "platform/wait_cursor.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

// The hourglass only while a tool works, not over its question or its closing message: `wait` holds it,
// and takes it away when the click ends whatever happens.
::ZQLEAGUETOOLS::BusyPointer Hourglass(std::optional<platform::WaitCursor>& wait) {
  return [&wait](bool on) { on ? (void)wait.emplace() : wait.reset(); };
}

std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> entries;
  for (int n = from; n <= to; ++n) entries.push_back(std::to_string(n));
  return entries;
}

}  // namespace

ZQLEAGUETOOLS::ZQLEAGUETOOLS(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  using platform::CheckBox;
  setObjectName("ZQLEAGUETOOLS");
  setWindowTitle("Veltro! Ruduvadodu League Tools");
  SetWindowTexture(*this, p);
  TakeOwnerIcon(*this);
  setModal(true);
  resize(905, 600);

  Frame2 = platform::Frame(this, "Frame2", "Draft Tools", 5, 5, 210, 300);
  ReleaseALLPlayersCheck = CheckBox(Frame2, "ReleaseALLPlayersCheck", "Release All Players", 10, 25, 190);
  DeleteALLTeamsCheck = CheckBox(Frame2, "DeleteALLTeamsCheck", "Delete All Teams", 10, 50, 190);
  Command1 = platform::Button(Frame2, "Command1", "Execute &Draft Tools", 10, 85, 190);

  Frame3 = platform::Frame(this, "Frame3", "Coaching Tools", 220, 5, 320, 300);
  SetAllPlayersActiveCheck.assign(2, nullptr);
  int y = 22;
  auto coaching = [&](const char* name, const char* caption) {
    QCheckBox* box = CheckBox(Frame3, name, caption, 10, y, 300);
    y += 24;
    return box;
  };
  SetAllRostersToLeagueLimitCheck =
      coaching("SetAllRostersToLeagueLimitCheck", "Set All Rosters To League Limit (N/A)");
  RealLifeUsage = coaching("RealLifeUsage", "Set All Players To Real Life Usage");
  SetAllPlayersActiveCheck[1] = coaching("SetAllPlayersActiveCheck_1", "Set All Players Active");
  ComputerSpecialtyLineupsCheck = coaching("ComputerSpecialtyLineupsCheck", "Computer Specialty Lineups");
  ClearDepthCheck = coaching("ClearDepthCheck", "Clear Depth Charts");
  SetStartStopCheck = coaching("SetStartStopCheck", "Set All Players Available Sept 1 Through Aug 31");
  GameplansCheck = coaching("GameplansCheck", "Computer Game Plans");
  ComputerDepthCheck = coaching("ComputerDepthCheck", "Computer Depth Charts");
  ClearRotationsCheck = coaching("ClearRotationsCheck", "Clear Rotations");
  Command2 = platform::Button(Frame3, "Command2", "Execute &Coaching Tools", 10, y + 6, 300);

  Frame5 = platform::Frame(this, "Frame5", "Team Setup Tools", 545, 5, 355, 300);
  SetTeamTypeCheck = CheckBox(Frame5, "SetTeamTypeCheck", "Team Type", 10, 22, 100);
  TeamTypeList =
      platform::DropDown(Frame5, "TeamTypeList", {"Pro", "College", "ABA", "Olympic"}, 110, 22, 80);
  TeamDraftList = platform::DropDown(Frame5, "TeamDraftList", {"Stock", "Draft"}, 195, 22, 70);
  TeamSexList = platform::DropDown(Frame5, "TeamSexList", {"Men", "Women"}, 270, 22, 75);
  SetTeamYearCheck = CheckBox(Frame5, "SetTeamYearCheck", "Team Year", 10, 48, 100);
  YearList = platform::DropDown(Frame5, "YearList", Numbers(1946, 2050), 110, 48, 80);
  SetTeamStrengthOfScheduleCheck = CheckBox(Frame5, "SetTeamStrengthOfScheduleCheck",
                                            "Team Strength Of Schedule (College or Olympic)", 10, 74, 280);
  StrengthOfScheduleList = platform::DropDown(Frame5, "StrengthOfScheduleList", Numbers(0, 10), 290, 74, 55);
  AssignTeamNameCheck =
      CheckBox(Frame5, "AssignTeamNameCheck", "Assign Team Logo As 'TeamName.jpg'", 10, 100, 335);
  AssignTeamCourtGraphicCheck =
      CheckBox(Frame5, "AssignTeamCourtGraphicCheck", "Assign Team Court Graphic As 'VLT-Court-TeamName.jpg'",
               10, 124, 335);
  ResetSalariesCheck = CheckBox(Frame5, "ResetSalariesCheck", "Reset Player Salaries", 10, 148, 335);
  ClearPlayerPreviousTeamAbbreviationsCheck =
      CheckBox(Frame5, "ClearPlayerPreviousTeamAbbreviationsCheck",
               "Clear Player Previous Team Abbreviations", 10, 172, 335);
  Command4 = platform::Button(Frame5, "Command4", "Execute Team Setup Tools", 10, 205, 335);
  TeamTypeList->setCurrentIndex(0);
  TeamDraftList->setCurrentIndex(0);
  TeamSexList->setCurrentIndex(0);

  Frame4 = platform::Frame(this, "Frame4", "Player Photo Tools", 5, 310, 330, 240);
  FirstLastCheck = CheckBox(Frame4, "FirstLastCheck", "Default Photo Names - First_Last", 10, 22, 310);
  LastFirstCheck = CheckBox(Frame4, "LastFirstCheck", "Default Photo Names - Last_First", 10, 46, 310);
  ComaFirstLastCheck =
      CheckBox(Frame4, "ComaFirstLastCheck", "Default Photo Names - First,Last", 10, 70, 310);
  ComaLastFirstCheck =
      CheckBox(Frame4, "ComaLastFirstCheck", "Default Photo Names - Last,First", 10, 94, 310);
  PlayerYearPrefixCheck =
      CheckBox(Frame4, "PlayerYearPrefixCheck", "Player Year Prefix (Year-Name)", 10, 118, 310);
  PlayerYearSuffixCheck =
      CheckBox(Frame4, "PlayerYearSuffixCheck", "Player Year Suffix (Name-Year)", 10, 142, 310);
  platform::Label(Frame4, "Photo File Type", 10, 170, 110)->setObjectName("Label3");
  PhotoTypeList = platform::DropDown(Frame4, "PhotoTypeList", {"jpg", "bmp"}, 120, 168, 70);
  PhotoTypeList->setCurrentIndex(0);
  Command3 = platform::Button(Frame4, "Command3", "Default &Photo Names", 10, 200, 310);

  Frame1 = platform::Frame(this, "Frame1", "Reset Statistics", 340, 310, 400, 240);
  ZEROCheck = CheckBox(Frame1, "ZEROCheck", "Set Statistics To Zero", 10, 22, 380);
  EncyclopediaCheck = CheckBox(Frame1, "EncyclopediaCheck", "Add Data To Encyclopedia", 10, 46, 380);
  InjuryCheck = CheckBox(Frame1, "InjuryCheck", "Reset Injuries", 10, 70, 380);
  SetAllPlayersActiveCheck[0] = CheckBox(Frame1, "SetAllPlayersActiveCheck_0",
                                         "Set All Players To Original Active\\Inactive Status", 10, 94, 380);
  RECORDCheck = CheckBox(Frame1, "RECORDCheck", "Reset LEAGUE Records", 10, 118, 380);
  AllTimeRecordCheck = CheckBox(Frame1, "AllTimeRecordCheck", "Reset ALL-TIME Records", 10, 142, 380);
  RESETCommand = platform::Button(Frame1, "RESETCommand", "Begin &Reset", 10, 172, 185);
  DeletePlayoffFolderCommand = platform::Button(Frame1, "DeletePlayoffFolderCommand",
                                                "Delete Playoff Folder For This League", 200, 172, 190);

  Label2 = platform::Label(this, "", 5, 560, 735);
  Label2->setObjectName("Label2");
  Label2->setTextFormat(Qt::PlainText);
  EXITCommand = platform::Button(this, "EXITCommand", "Cancel", 750, 520, 150);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(RESETCommand, &QPushButton::clicked, this, [this] { RESETCommand_Click(); });
  connect(DeletePlayoffFolderCommand, &QPushButton::clicked, this,
          [this] { DeletePlayoffFolderCommand_Click(); });
  connect(EXITCommand, &QPushButton::clicked, this, [this] { reject(); });
}

void ZQLEAGUETOOLS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ZQLEAGUETOOLS::Activate() {
  Label2->clear();
  DeletePlayoffFolderCommand->setEnabled(::ZQLEAGUETOOLS::CanDeletePlayoffFolder(p_));
  savedGameFiles_ = ::ZQLEAGUETOOLS::SavedGameAndFilmFiles(p_.folders.LeagueFolder);
  SetAllRostersToLeagueLimitCheck->setText(QString::fromStdString(::ZQLEAGUETOOLS::RosterLimitCaption(p_)));
  SetAllRostersToLeagueLimitCheck->setEnabled(::ZQLEAGUETOOLS::RosterLimitOffered(p_));
  // The one-shot boxes; the depth, availability, usage, roster-limit and photo boxes keep their state.
  for (QCheckBox* box : {ClearPlayerPreviousTeamAbbreviationsCheck,
                         SetTeamStrengthOfScheduleCheck,
                         SetTeamTypeCheck,
                         SetTeamYearCheck,
                         AssignTeamCourtGraphicCheck,
                         AssignTeamNameCheck,
                         ClearRotationsCheck,
                         ComputerDepthCheck,
                         RECORDCheck,
                         AllTimeRecordCheck,
                         ReleaseALLPlayersCheck,
                         DeleteALLTeamsCheck,
                         ZEROCheck,
                         InjuryCheck,
                         SetAllPlayersActiveCheck[0],
                         SetAllPlayersActiveCheck[1],
                         EncyclopediaCheck,
                         ComputerSpecialtyLineupsCheck,
                         GameplansCheck,
                         ResetSalariesCheck})
    box->setChecked(false);
}

void ZQLEAGUETOOLS::ShowProgress(const std::string& text) {
  Label2->setText(QString::fromStdString(text));
  Label2->repaint();
}

void ZQLEAGUETOOLS::Command1_Click() {
  ::ZQLEAGUETOOLS::DraftToolChoices c;
  c.ReleaseAllPlayers = ReleaseALLPlayersCheck->isChecked();
  c.DeleteAllTeams = DeleteALLTeamsCheck->isChecked();
  std::optional<platform::WaitCursor> wait;
  if (::ZQLEAGUETOOLS::DraftTools(p_, c, Hourglass(wait))) accept();
}

void ZQLEAGUETOOLS::Command2_Click() {
  ::ZQLEAGUETOOLS::CoachingToolChoices c;
  c.ClearDepth = ClearDepthCheck->isChecked();
  c.ClearRotations = ClearRotationsCheck->isChecked();
  c.ComputerDepth = ComputerDepthCheck->isChecked();
  c.GamePlans = GameplansCheck->isChecked();
  c.ComputerSpecialtyLineups = ComputerSpecialtyLineupsCheck->isChecked();
  c.SetStartStop = SetStartStopCheck->isChecked();
  c.RealLifeUsage = RealLifeUsage->isChecked();
  c.SetAllRostersToLeagueLimit = SetAllRostersToLeagueLimitCheck->isChecked();
  c.SetAllPlayersActive = SetAllPlayersActiveCheck[1]->isChecked();
  std::optional<platform::WaitCursor> wait;
  ::ZQLEAGUETOOLS::CoachingTools(p_, c, Hourglass(wait));
}

void ZQLEAGUETOOLS::Command4_Click() {
  ::ZQLEAGUETOOLS::TeamSetupChoices c;
  c.ClearPreviousTeamAbbreviations = ClearPlayerPreviousTeamAbbreviationsCheck->isChecked();
  c.SetTeamType = SetTeamTypeCheck->isChecked();
  c.TeamType = TeamTypeList->currentIndex();
  c.TeamDraft = TeamDraftList->currentIndex();
  c.TeamSex = TeamSexList->currentIndex();
  c.SetTeamYear = SetTeamYearCheck->isChecked();
  c.Year = YearList->currentIndex();
  c.SetStrengthOfSchedule = SetTeamStrengthOfScheduleCheck->isChecked();
  c.StrengthOfSchedule = StrengthOfScheduleList->currentIndex();
  c.AssignTeamLogo = AssignTeamNameCheck->isChecked();
  c.AssignCourtGraphic = AssignTeamCourtGraphicCheck->isChecked();
  c.ResetSalaries = ResetSalariesCheck->isChecked();
  std::optional<platform::WaitCursor> wait;
  if (::ZQLEAGUETOOLS::TeamSetupTools(p_, c, Hourglass(wait))) accept();
}

void ZQLEAGUETOOLS::Command3_Click() {
  ::ZQLEAGUETOOLS::PhotoChoices c;
  c.FirstLast = FirstLastCheck->isChecked();
  c.LastFirst = LastFirstCheck->isChecked();
  c.CommaFirstLast = ComaFirstLastCheck->isChecked();
  c.CommaLastFirst = ComaLastFirstCheck->isChecked();
  c.YearPrefix = PlayerYearPrefixCheck->isChecked();
  c.YearSuffix = PlayerYearSuffixCheck->isChecked();
  c.FileType = PhotoTypeList->currentText().toStdString();
  if (::ZQLEAGUETOOLS::DefaultPhotoNames(p_, c)) accept();
}

void ZQLEAGUETOOLS::RESETCommand_Click() {
  ::ZQLEAGUETOOLS::ResetChoices c;
  c.ZeroStatistics = ZEROCheck->isChecked();
  c.AddToEncyclopedia = EncyclopediaCheck->isChecked();
  c.ResetInjuries = InjuryCheck->isChecked();
  c.RestoreActiveStatus = SetAllPlayersActiveCheck[0]->isChecked();
  c.ResetLeagueRecords = RECORDCheck->isChecked();
  c.ResetAllTimeRecords = AllTimeRecordCheck->isChecked();
  std::optional<platform::WaitCursor> wait;
  if (::ZQLEAGUETOOLS::BeginReset(
          p_, c, savedGameFiles_, [this](const std::string& t) { ShowProgress(t); }, Hourglass(wait)))
    accept();
}

void ZQLEAGUETOOLS::DeletePlayoffFolderCommand_Click() {
  if (::ZQLEAGUETOOLS::DeletePlayoffFolder(p_)) accept();
}

}  // namespace ui
