#include "exchange/ui/file_choice_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>
#include <string>

#include "platform/folder_lists.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/report_output/file_choice.h"

namespace ui {

namespace {

using platform::Q;

constexpr int kPathRole = Qt::UserRole;

}  // namespace

ZqMakerSaveFile::ZqMakerSaveFile(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqMakerSaveFile");
  setWindowTitle("Choose file name and location.");
  setFixedSize(520, 380);

  static_cast<platform::SaveFileControls&>(*this) = platform::MakeSaveFileControls(
      *this, kPathRole, [this](const QString& folder) { SetFolderPath(folder); });

  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (item != nullptr)
      FileNameText->setText(Q(::ZqMakerSaveFile::ClickedFileName(item->text().toStdString())));
  });
  connect(SaveCommand, &QPushButton::clicked, this, [this] { SaveCommandClick(); });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { CancelCommandClick(); });

  TakeOwnerIcon(*this);
}

void ZqMakerSaveFile::ShowModal() { exec(); }

void ZqMakerSaveFile::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

// Escape presses Cancel; the frame's close box closes the window.
void ZqMakerSaveFile::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    CancelCommand->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ZqMakerSaveFile::reject() {
  ::ZqMakerSaveFile::CloseWindow(p_);
  discarded_ = true;
  QDialog::reject();
}

void ZqMakerSaveFile::Activate() {
  ::ZqMakerSaveFile::Activate(p_);
  // The drive list shows the drive of the program folder.
  if (const int drive = platform::DriveHolding(*Drive1, Q(p_.folders.ProgramFolder)); drive >= 0)
    Drive1->setCurrentIndex(drive);
  SetFolderPath(Q(p_.folders.LeagueFolder));
  FileNameText->clear();
  FileNameExtLabel->setText(Q(p_.exportFile.ExportExtension));
}

void ZqMakerSaveFile::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, kPathRole);
  if (folder.isEmpty()) return;  // the lists stay as they were
  folderPath_ = folder;
  p_.exportFile.ExportFolder = folderPath_.toStdString();
  File1->clear();
  for (const std::string& name :
       ::ZqMakerSaveFile::ListFiles(p_.exportFile.ExportFolder, p_.exportFile.ExportExtension)) {
    File1->addItem(Q(name));
  }
}

void ZqMakerSaveFile::SaveCommandClick() {
  if (::ZqMakerSaveFile::SaveCommand(p_, FileNameText->text().toStdString())) accept();
}

void ZqMakerSaveFile::CancelCommandClick() {
  ::ZqMakerSaveFile::CancelCommand(p_);
  accept();  // answered: hidden, kept for the next use
}

ZQDISKCHOICE::ZQDISKCHOICE(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQDISKCHOICE");
  setWindowTitle("File already exits");
  setFixedSize(420, 120);
  Label1 = new QLabel("Warning , this file already exists!", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 10, 400, 24);
  Command1 = new QPushButton("&Overwrite file", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(10, 60, 130, 32);
  Command2 = new QPushButton("&Add to existing file", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(145, 60, 150, 32);
  Command3 = new QPushButton("&Cancel", this);
  Command3->setObjectName("Command3");
  Command3->setGeometry(300, 60, 110, 32);
  connect(Command1, &QPushButton::clicked, this, [this] {
    ::ZQDISKCHOICE::Command1(p_);
    accept();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    ::ZQDISKCHOICE::Command2(p_);
    accept();
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    QApplication::beep();
    ::ZQDISKCHOICE::Command3(p_);
    accept();
  });
  TakeOwnerIcon(*this);
}

void ZQDISKCHOICE::ShowModal() { exec(); }

void ZQDISKCHOICE::reject() {
  ::ZQDISKCHOICE::Command3(p_);
  QDialog::reject();
}

}  // namespace ui
