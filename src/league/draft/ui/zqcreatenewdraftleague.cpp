#include "league/draft/ui/zqcreatenewdraftleague.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "league/draft/new_draft_league.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace league_logic = ::ZqCreateNewDraftLeague;

namespace {

QComboBox* List(QWidget* parent, const char* name, const std::vector<std::string>& entries, int x, int y,
                int w, bool editable) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(x, y, w, 24);
  list->setEditable(editable);
  if (editable) list->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& e : entries) list->addItem(platform::Q(e));
  return list;
}

int Chosen(const QRadioButton* const* options, int count) {
  for (int i = 0; i < count; ++i)
    if (options[i]->isChecked()) return i;
  return 0;
}

}  // namespace

ZqCreateNewDraftLeague::ZqCreateNewDraftLeague(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqCreateNewDraftLeague");
  setWindowTitle("Create New Draft League");
  resize(520, 420);
  Frame1 = platform::Frame(this, "Frame1", "League Folder", 10, 8, 500, 90);
  platform::Label(Frame1, "Year", 12, 24, 120)->setObjectName("Label4");
  YearList = List(Frame1, "YearList", league_logic::YearEntries(), 140, 24, 120, true);
  platform::Label(Frame1, "New Folder Name", 12, 56, 120)->setObjectName("Label5");
  LeagueFolderLabel = new QLineEdit(Frame1);
  LeagueFolderLabel->setObjectName("LeagueFolderLabel");
  LeagueFolderLabel->setGeometry(140, 56, 340, 24);

  Frame3 = platform::Frame(this, "Frame3", "Teams Names", 10, 104, 500, 160);
  const char* teamCaptions[3] = {"None", "Import Teams From Existing League", "Create New Teams"};
  for (int i = 0; i < 3; ++i) {
    TeamOption[static_cast<std::size_t>(i)] = new QRadioButton(teamCaptions[i], Frame3);
    TeamOption[static_cast<std::size_t>(i)]->setObjectName(QString("TeamOption%1").arg(i));
    TeamOption[static_cast<std::size_t>(i)]->setGeometry(12, 22 + 26 * i, 240, 22);
  }
  TeamFolderList = List(Frame3, "TeamFolderList", {}, 260, 48, 220, true);
  QGroupBox* Frame4 = platform::Frame(Frame3, "Frame4", "", 30, 96, 330, 60);
  platform::Label(Frame4, "Divisions/League", 10, 6, 120)->setObjectName("Label2");
  DivisionsList = List(Frame4, "DivisionsList", league_logic::DivisionEntries(), 140, 6, 180, false);
  platform::Label(Frame4, "Teams/Division", 10, 32, 120)->setObjectName("Label3");
  TeamsList = List(Frame4, "TeamsList", league_logic::TeamCountEntries(), 140, 32, 180, false);

  Frame2 = platform::Frame(this, "Frame2", "Players", 10, 270, 500, 90);
  const char* playerCaptions[2] = {"None", "Import Players From Existing League"};
  for (int i = 0; i < 2; ++i) {
    PlayerOptions[static_cast<std::size_t>(i)] = new QRadioButton(playerCaptions[i], Frame2);
    PlayerOptions[static_cast<std::size_t>(i)]->setObjectName(QString("PlayerOptions%1").arg(i));
    PlayerOptions[static_cast<std::size_t>(i)]->setGeometry(12, 22 + 26 * i, 240, 22);
  }
  PlayerFolderList = List(Frame2, "PlayerFolderList", {}, 260, 48, 220, true);

  CreateCommand = platform::Button(this, "CreateCommand", "Create League", 300, 376, 120);
  CancelCommand = platform::Button(this, "CancelCommand", "Cancel", 430, 376, 80);
  connect(CreateCommand, &QPushButton::clicked, this, &ZqCreateNewDraftLeague::CreateCommandClick);
  connect(CancelCommand, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

  // Load: the defaults.
  TakeOwnerIcon(*this);
  YearList->setCurrentText(
      QString::number(p_.settings.DefaultSeasonYear > 0 ? p_.settings.DefaultSeasonYear : 2020));
  DivisionsList->setCurrentIndex(1);
  TeamsList->setCurrentIndex(7);
  TeamOption[0]->setChecked(true);
  PlayerOptions[0]->setChecked(true);
  SetWindowTexture(*this, p_);
  new platform::ScaleWithWindow(this);  // ReSize1
}

void ZqCreateNewDraftLeague::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  LeagueFolderLabel->clear();
  const std::vector<std::string> folders = league_logic::FolderEntries(p_);
  for (QComboBox* list : {TeamFolderList, PlayerFolderList}) {
    list->clear();
    for (const std::string& f : folders) list->addItem(platform::Q(f));
    list->setCurrentIndex(0);
  }
}

void ZqCreateNewDraftLeague::CreateCommandClick() {
  league_logic::NewLeagueRequest r;
  r.name = LeagueFolderLabel->text().toStdString();
  r.yearText = YearList->currentText().toStdString();
  r.teamOption = Chosen(TeamOption.data(), 3);
  r.teamFolder = TeamFolderList->currentText().toStdString();
  r.divisions = DivisionsList->currentIndex() + 1;
  r.teamsPerDivision = TeamsList->currentIndex() + 1;
  r.playerOption = Chosen(PlayerOptions.data(), 2);
  r.playerFolder = PlayerFolderList->currentText().toStdString();
  setCursor(Qt::WaitCursor);
  const bool made = league_logic::CreateLeague(p_, r);
  unsetCursor();
  if (made) done(QDialog::Accepted);
}

}  // namespace ui
