#include "league/schedule/ui/zqimportcsvschedule.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "league/schedule/csv_import.h"
#include "platform/folder_lists.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

ZqImportCSVSchedule::ZqImportCSVSchedule(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqImportCSVSchedule");
  setWindowTitle("Import CSV Schedule");
  setFixedSize(560, 470);

  Drive1 = new QComboBox(this);
  Drive1->setObjectName("Drive1");
  Drive1->setGeometry(10, 10, 260, 24);
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(10, 40, 260, 250);
  File1 = new QListWidget(this);
  File1->setObjectName("File1");
  File1->setGeometry(290, 10, 260, 280);

  Label2 = new QLabel("Required File Format:", this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(10, 300, 200, 20);
  Label1 = new QLabel(" Month, Day, Visitor, Home", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 320, 540, 20);
  Label4 = new QLabel("File Format Notes:", this);
  Label4->setObjectName("Label4");
  Label4->setGeometry(10, 346, 200, 20);
  Label3 = new QLabel(
      "Note: Month may be a number (1-12), full name (April) or three letter abbreviation (Apr). Team name "
      "must be the full city name used in your game folder.",
      this);
  Label3->setObjectName("Label3");
  Label3->setGeometry(10, 366, 540, 44);
  Label3->setWordWrap(true);
  for (QLabel* label : {Label1, Label2, Label3, Label4}) label->setTextFormat(Qt::PlainText);

  ImportCommand = new QPushButton("Import", this);
  ImportCommand->setObjectName("ImportCommand");
  ImportCommand->setGeometry(10, 424, 120, 32);
  SaveCommand = new QPushButton("Save", this);
  SaveCommand->setObjectName("SaveCommand");
  SaveCommand->setGeometry(140, 424, 120, 32);
  CancelCommand = new QPushButton("Cancel", this);
  CancelCommand->setObjectName("CancelCommand");
  CancelCommand->setGeometry(270, 424, 120, 32);

  connect(Drive1, &QComboBox::activated, this, [this](int index) { Drive1Change(index); });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Dir1Open(item); });
  connect(ImportCommand, &QPushButton::clicked, this, [this] { ImportCommandClick(); });
  connect(SaveCommand, &QPushButton::clicked, this, [this] { accept(); });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { reject(); });

  // Form_Load: the lists start in the process's current folder.
  TakeOwnerIcon(*this);
  FillDrives();
  SetFolderPath(QDir::currentPath());
}

void ZqImportCSVSchedule::FillDrives() { platform::FillDriveList(*Drive1); }

void ZqImportCSVSchedule::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, kPathRole);
  if (folder.isEmpty()) return;  // the lists stay as they were
  folderPath_ = folder;

  File1->clear();
  File1->addItems(
      QDir(folderPath_).entryList({"*.csv*", "*.txt*"}, QDir::Files, QDir::Name | QDir::IgnoreCase));

  const int drive = platform::DriveHolding(*Drive1, folderPath_);
  if (drive >= 0) Drive1->setCurrentIndex(drive);
}

void ZqImportCSVSchedule::Drive1Change(int index) {
  if (index < 0) return;
  const QString root = Drive1->itemText(index);
  if (QFileInfo(root).isDir() && QFileInfo(root).isReadable()) {
    SetFolderPath(root);
    return;
  }
  // A drive that cannot be read: back to the drive of the program folder.
  QApplication::beep();
  const int programDrive = platform::DriveHolding(*Drive1, QString::fromStdString(p_.folders.ProgramFolder));
  if (programDrive >= 0) Drive1->setCurrentIndex(programDrive);
}

void ZqImportCSVSchedule::Dir1Open(QListWidgetItem* item) {
  if (item != nullptr) SetFolderPath(item->data(kPathRole).toString());
}

void ZqImportCSVSchedule::ImportCommandClick() {
  QListWidgetItem* chosen = File1->currentItem();
  if (chosen == nullptr) {
    const std::string text = "Please choose the file to import.";
    p_.prompts->Message(text, text);
    return;
  }
  ::ZqImportCSVSchedule::ImportSchedule(p_, folderPath_.toStdString(), chosen->text().toStdString());
}

}  // namespace ui
