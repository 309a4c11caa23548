#include "shell/ui/zqsetupform.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>
#include <string>

#include "base/numtext.h"
#include "engine/setup/game_kind.h"
#include "exchange/ui/zqinstallform.h"
#include "folders/active_season.h"
#include "platform/folder_lists.h"
#include "platform/qt_conversions.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using platform::Q;

constexpr int kPathRole = Qt::UserRole;

}  // namespace

ZQSETUPFORM::ZQSETUPFORM(Program& p, bool installSeasonAvailable, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQSETUPFORM");
  setWindowTitle("Veltro! Ruduvadodu Active Season");
  setFixedSize(520, 420);

  Label1 = new QLabel("Player Folder:", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 10, 96, 20);
  PLAYERDIRLABEL = new QLabel(this);
  PLAYERDIRLABEL->setObjectName("PLAYERDIRLABEL");
  PLAYERDIRLABEL->setGeometry(106, 10, 404, 20);
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(10, 36, 500, 20);

  Drive1 = new QComboBox(this);
  Drive1->setObjectName("Drive1");
  Drive1->setGeometry(10, 64, 500, 24);
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(10, 94, 500, 270);

  SaveCommand = new QPushButton("&Save", this);
  SaveCommand->setObjectName("SaveCommand");
  SaveCommand->setGeometry(10, 376, 120, 32);
  Command1 = new QPushButton("&Cancel", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(140, 376, 120, 32);
  InstallSeasonCommand = new QPushButton("Install New Season", this);
  InstallSeasonCommand->setObjectName("InstallSeasonCommand");
  InstallSeasonCommand->setGeometry(330, 376, 180, 32);
  // The button opens the season installation, as the menu entries do, and is there when they are.
  InstallSeasonCommand->setEnabled(installSeasonAvailable);

  connect(Drive1, &QComboBox::activated, this, [this](int index) { Drive1Change(index); });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Dir1Open(item); });
  connect(SaveCommand, &QPushButton::clicked, this, [this] { SaveCommandClick(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
  connect(InstallSeasonCommand, &QPushButton::clicked, this, [this] { InstallSeasonCommandClick(); });

  // Form_Load: the background picture, once per window.
  SetWindowTexture(*this, p_);
  FillDrives();
}

void ZQSETUPFORM::ShowModal() { exec(); }

void ZQSETUPFORM::EXITSETUP() {
  discarded_ = true;
  QDialog::reject();
}

void ZQSETUPFORM::reject() { Command1Click(); }

void ZQSETUPFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZQSETUPFORM::Activate() {
  dashboard::RequestRefresh(p_);
  dashboard::ReleasePaint(p_);
  setup::ClearGameInProgress(p_);
  TakeOwnerIcon(*this);
  PLAYERDIRLABEL->setText(Q(" " + p_.folders.LeagueFolder));
  Label2->setText(Q(" " + p_.folders.LeagueFolder));
  SetFolderPath(Q(p_.folders.ProgramFolder));
  SetFolderPath(Q(p_.folders.SeasonsFolder));
}

void ZQSETUPFORM::FillDrives() { platform::FillDriveList(*Drive1); }

void ZQSETUPFORM::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, kPathRole);
  if (folder.isEmpty()) return;  // the lists stay as they were
  folderPath_ = folder;

  // The drive list shows the volume that holds the folder.
  const int drive = platform::DriveHolding(*Drive1, folderPath_);
  if (drive >= 0) Drive1->setCurrentIndex(drive);

  PLAYERDIRLABEL->setText(" " + folderPath_);
}

void ZQSETUPFORM::Drive1Change(int index) {
  if (index >= 0) SetFolderPath(Drive1->itemText(index));
}

void ZQSETUPFORM::Dir1Open(QListWidgetItem* item) {
  if (item != nullptr) SetFolderPath(item->data(kPathRole).toString());
}

void ZQSETUPFORM::SaveCommandClick() {
  const std::string chosen = PLAYERDIRLABEL->text().toStdString();
  if (::ZQSETUPFORM::NamesSeasonsFolder(chosen)) {
    const std::string text = "Please select a season or hit cancel.";
    p_.prompts->MessageStopOkCancel(text, text);  // either button leaves the window as it is
    return;
  }
  // A league that cannot be opened was reported; the window stays open for another choice.
  if (!::ZQSETUPFORM::OpenLeagueFolder(p_, numtext::Trim(chosen), ::ZQSETUPFORM::OpenedBy::SaveCommand))
    return;
  accept();  // hidden: the owner keeps the window for the next use
}

void ZQSETUPFORM::InstallSeasonCommandClick() {
  {
    ZQINSTALLFORM form(p_, this);
    form.ShowModal();
  }
  // Then this window is hidden and kept, as Save leaves it; the news stays asked for.
  accept();
}

void ZQSETUPFORM::Command1Click() {
  dashboard::WithdrawRefresh(p_);
  EXITSETUP();
}

}  // namespace ui
