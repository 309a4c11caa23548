#include "exchange/ui/zqcreateblankleague.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <string>
#include <vector>

#include "exchange/folders/new_league.h"
#include "league/fiction/create_request.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using platform::Q;

QComboBox* MakeList(QWidget* parent, const char* name, const char* caption,
                    const std::vector<std::string>& entries, int chosen, int x, int y, int labelWidth = 160) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(x, y, labelWidth, 18);
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(x, y + 18, 150, 24);
  for (const std::string& e : entries) list->addItem(Q(e));
  list->setCurrentIndex(chosen);
  return list;
}

}  // namespace

ZQCREATEBLANKLEAGUE::ZQCREATEBLANKLEAGUE(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  using namespace ::ZQCREATEBLANKLEAGUE;
  setObjectName("ZQCREATEBLANKLEAGUE");
  setWindowTitle("Create New League");
  setFixedSize(540, 420);

  auto* prompt = new QLabel("Enter a new league folder name.", this);
  prompt->setGeometry(10, 10, 520, 18);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 30, 520, 18);
  BlankFolderText = new QLineEdit(this);
  BlankFolderText->setObjectName("BlankFolderText");
  BlankFolderText->setGeometry(10, 50, 520, 24);

  NewFolderOptionsFrame = new QGroupBox("Create Blank Teams", this);
  NewFolderOptionsFrame->setObjectName("NewFolderOptionsFrame");
  NewFolderOptionsFrame->setGeometry(10, 84, 520, 120);
  TeamYearList = MakeList(NewFolderOptionsFrame, "TeamYearList", "Year", YearEntries(), 100, 10, 20);
  CreateDivisionsList =
      MakeList(NewFolderOptionsFrame, "CreateDivisionsList", "Divisions", DivisionEntries(), 0, 180, 20);
  CreateTeamsPerDivisionList = MakeList(NewFolderOptionsFrame, "CreateTeamsPerDivisionList", "Teams/Division",
                                        TeamsPerDivisionEntries(), 0, 350, 20);
  TeamNamesList = MakeList(NewFolderOptionsFrame, "TeamNamesList", "Team Names",
                           {"Team 1, 2, 3, etc", "Random Cities!"}, 0, 10, 66);

  Frame1 = new QGroupBox("Create Fictional Players For This League", this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(10, 212, 520, 120);
  QuantityPlayerList = MakeList(Frame1, "QuantityPlayerList", "Quantity", QuantityEntries(), 0, 10, 20);
  PositionPlayerList = MakeList(Frame1, "PositionPlayerList", "Position",
                                ZqCreateFictionalPlayer::PositionEntries(), 0, 180, 20);
  QualityPlayerList =
      MakeList(Frame1, "QualityPlayerList", "Quality", ZqCreateFictionalPlayer::QualityEntries(), 3, 350, 20);
  MaxAssignList = MakeList(Frame1, "MaxAssignList", "Maximum Assigned Per Team (Others Will Be Free Agents)",
                           MaxAssignEntries(), 0, 10, 66, 500);

  ComputerGenerateScheduleCheck = new QCheckBox("Computer Generate Schedule", this);
  ComputerGenerateScheduleCheck->setObjectName("ComputerGenerateScheduleCheck");
  ComputerGenerateScheduleCheck->setGeometry(10, 340, 300, 24);

  Command2 = new QPushButton("C&reate League", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(10, 376, 160, 32);
  Command1 = new QPushButton("&Cancel", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(180, 376, 120, 32);

  connect(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);
}

void ZQCREATEBLANKLEAGUE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Label1->setText(Q(::ZQCREATEBLANKLEAGUE::SeasonsFolderLabel(p_)));
  // Random city names need a city list of some length; otherwise the teams are numbered.
  const bool cities = ::ZQCREATEBLANKLEAGUE::RandomCitiesOffered(p_);
  if (!cities) TeamNamesList->setCurrentIndex(0);
  TeamNamesList->setEnabled(cities);
}

void ZQCREATEBLANKLEAGUE::Command2Click() {
  ::ZQCREATEBLANKLEAGUE::NewLeagueRequest r;
  r.folderText = BlankFolderText->text().toStdString();
  r.yearPosition = TeamYearList->currentIndex();
  r.divisions = CreateDivisionsList->currentIndex();
  r.teamsPerDivision = CreateTeamsPerDivisionList->currentIndex();
  r.randomCities = TeamNamesList->currentIndex() == 1;
  r.quantityText = QuantityPlayerList->currentText().toStdString();
  r.position = PositionPlayerList->currentIndex();
  r.quality = QualityPlayerList->currentIndex();
  r.maxPerTeam = MaxAssignList->currentIndex();
  r.generateSchedule = ComputerGenerateScheduleCheck->isChecked();
  setCursor(Qt::WaitCursor);
  const bool created = ::ZQCREATEBLANKLEAGUE::CreateLeague(p_, r);
  unsetCursor();
  if (created) accept();  // hidden: the owner keeps the window
}

}  // namespace ui
