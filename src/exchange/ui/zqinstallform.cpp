#include "exchange/ui/zqinstallform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "base/paths.h"
#include "engine/control/setup_calls.h"
#include "exchange/folders/player_catalog.h"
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

ZQINSTALLFORM::ZQINSTALLFORM(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQINSTALLFORM");
  setWindowTitle("Veltro! Ruduvadodu Season Installation");
  setFixedSize(640, 470);

  Label1 = new QLabel("Highlight Season To Install:", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 10, 300, 20);
  ZipFileList = new QListWidget(this);
  ZipFileList->setObjectName("ZipFileList");
  ZipFileList->setGeometry(10, 32, 300, 300);
  ZipDisplayAllZipFilesCheck = new QCheckBox("Display All Zip Files", this);
  ZipDisplayAllZipFilesCheck->setObjectName("ZipDisplayAllZipFilesCheck");
  ZipDisplayAllZipFilesCheck->setGeometry(10, 338, 300, 22);

  Frame1 = new QGroupBox("Install From:", this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(320, 10, 310, 350);
  Label3 = new QLabel("Drive:", Frame1);
  Label3->setObjectName("Label3");
  Label3->setGeometry(10, 24, 50, 22);
  Drive1 = new QComboBox(Frame1);
  Drive1->setObjectName("Drive1");
  Drive1->setGeometry(60, 22, 240, 24);
  Dir1 = new QListWidget(Frame1);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(10, 52, 290, 190);
  LookInSeasonFolderCommand = new QPushButton("Look In Seasons Folder", Frame1);
  LookInSeasonFolderCommand->setObjectName("LookInSeasonFolderCommand");
  LookInSeasonFolderCommand->setGeometry(10, 248, 290, 28);
  LookInDownloadsFolderCommand = new QPushButton("Look In Downloads Folder", Frame1);
  LookInDownloadsFolderCommand->setObjectName("LookInDownloadsFolderCommand");
  LookInDownloadsFolderCommand->setGeometry(10, 280, 290, 28);
  LookInGameCommand = new QPushButton("Look In Game Folder", Frame1);
  LookInGameCommand->setObjectName("LookInGameCommand");
  LookInGameCommand->setGeometry(10, 312, 290, 28);

  Label2 = new QLabel("Install To:", this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(10, 368, 100, 22);
  NewFolderText = new QLineEdit(this);
  NewFolderText->setObjectName("NewFolderText");
  NewFolderText->setGeometry(110, 366, 520, 24);
  GameDirLabel = new QLabel(this);
  GameDirLabel->setObjectName("GameDirLabel");
  GameDirLabel->setGeometry(10, 396, 620, 22);

  BeginInstallCommand = new QPushButton("Begin &Installation", this);
  BeginInstallCommand->setObjectName("BeginInstallCommand");
  BeginInstallCommand->setGeometry(10, 428, 200, 32);
  Command2 = new QPushButton("&Cancel", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(220, 428, 120, 32);

  CompleteInstallCommand = new QPushButton("Complete Install Command", this);
  CompleteInstallCommand->setObjectName("CompleteInstallCommand");
  CompleteInstallCommand->setGeometry(350, 428, 130, 32);
  CompleteInstallCommand->hide();
  MassiveInstallCommand = new QPushButton("Create CATALOG", this);
  MassiveInstallCommand->setObjectName("MassiveInstallCommand");
  MassiveInstallCommand->setGeometry(490, 428, 140, 32);
  MassiveInstallCommand->hide();

  connect(ZipFileList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ZipFileListClick(item); });
  connect(ZipDisplayAllZipFilesCheck, &QCheckBox::clicked, this, [this] { BuildZipFileList(); });
  connect(Drive1, &QComboBox::activated, this, [this](int index) {
    if (index >= 0) SetFolderPath(Drive1->itemText(index));
  });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (item != nullptr) SetFolderPath(item->data(kPathRole).toString());
  });
  connect(LookInSeasonFolderCommand, &QPushButton::clicked, this,
          [this] { SetFolderPath(Q(p_.folders.SeasonsFolder)); });
  connect(LookInGameCommand, &QPushButton::clicked, this,
          [this] { SetFolderPath(Q(p_.folders.ProgramFolder)); });
  connect(LookInDownloadsFolderCommand, &QPushButton::clicked, this,
          [this] { LookInDownloadsFolderClick(); });
  connect(NewFolderText, &QLineEdit::textChanged, this, [this] { NewFolderTextChange(); });
  connect(BeginInstallCommand, &QPushButton::clicked, this, [this] { BeginInstallClick(); });
  connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
  connect(CompleteInstallCommand, &QPushButton::clicked, this, [this] {
    SetFolderPath(Q(p_.folders.MakerFolder));
    ::ZQINSTALLFORM::CompleteInstallCommand_Click(p_, [this](const std::string& folder) {
      NewFolderText->setText(Q(folder));
      NewFolderText->repaint();
    });
  });
  connect(MassiveInstallCommand, &QPushButton::clicked, this, [this] {
    std::vector<std::string> packages;
    for (int i = 0; i < ZipFileList->count(); ++i)
      packages.push_back(ZipFileList->item(i)->text().toStdString());
    ::ZQINSTALLFORM::MassiveInstallCommand_Click(p_, folderPath_.toStdString(), packages);
  });

  // Loading: the background picture, and the program folder's own packages go to the seasons folder.
  SetWindowTexture(*this, p_);
  ::ZQINSTALLFORM::CopyProgramPackages(p_);
  FillDrives();
}

void ZQINSTALLFORM::ShowModal() { exec(); }

void ZQINSTALLFORM::reject() {
  discarded_ = true;
  QDialog::reject();
}

void ZQINSTALLFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZQINSTALLFORM::Activate() {
  TakeOwnerIcon(*this);
  SetFolderPath(Q(p_.folders.SeasonsFolder));
  GameDirLabel->setText(Q(base::JoinPath(p_.folders.SeasonsFolder, "")));
  dashboard::RequestRefresh(p_);
  dashboard::ReleasePaint(p_);
  ZQGAMECALLS::SetGameInProgress(p_, false);
  NewFolderText->clear();
}

void ZQINSTALLFORM::FillDrives() { platform::FillDriveList(*Drive1); }

void ZQINSTALLFORM::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, kPathRole);
  if (folder.isEmpty()) return;  // the lists stay as they were
  folderPath_ = folder;
  NewFolderText->clear();
  BuildZipFileList();
}

void ZQINSTALLFORM::BuildZipFileList() {
  ZipFileList->clear();
  for (const std::string& name :
       ::ZQINSTALLFORM::ListPackages(folderPath_.toStdString(), ZipDisplayAllZipFilesCheck->isChecked())) {
    ZipFileList->addItem(Q(name));
  }
}

void ZQINSTALLFORM::ZipFileListClick(QListWidgetItem* item) {
  if (item == nullptr) return;
  const std::string folder = ::ZQINSTALLFORM::ProposedFolderName(item->text().toStdString());
  NewFolderText->setText(Q(folder));
  GameDirLabel->setText(Q(base::JoinPath(p_.folders.SeasonsFolder, folder)));
}

// The folder name loses its leading separators, wildcards, blanks and the like as they are typed.
void ZQINSTALLFORM::NewFolderTextChange() {
  const QString cleaned = Q(::ZQINSTALLFORM::CleanFolderName(NewFolderText->text().toStdString()));
  if (cleaned != NewFolderText->text()) NewFolderText->setText(cleaned);
}

// The user's "Downloads" folder among the users' folders (those beside the home folder), or the users'
// folder when the user name is empty; when it cannot be opened the list stays at the seasons folder.
void ZQINSTALLFORM::LookInDownloadsFolderClick() {
  const std::string userName = qEnvironmentVariable("USER").toStdString();
  const std::string usersFolder = QFileInfo(QDir::homePath()).absolutePath().toStdString();
  SetFolderPath(Q(p_.folders.SeasonsFolder));
  SetFolderPath(Q(::ZQINSTALLFORM::DownloadsFolder(usersFolder, userName)));
}

void ZQINSTALLFORM::BeginInstallClick() {
  const QListWidgetItem* chosen = ZipFileList->currentItem();
  const std::string package =
      chosen != nullptr ? base::JoinPath(folderPath_.toStdString(), chosen->text().toStdString()) : "";
  setCursor(Qt::WaitCursor);
  result_ = ::ZQINSTALLFORM::InstallSeason(p_, package, NewFolderText->text().toStdString());
  unsetCursor();
  if (!result_.installed) return;  // reported; the window stays for another choice
  NewFolderText->clear();
  accept();  // hidden: the owner keeps the window for the next use
}

}  // namespace ui
