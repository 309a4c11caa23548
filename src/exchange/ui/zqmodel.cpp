#include "exchange/ui/zqmodel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <string>

#include "exchange/folders/model_league.h"
#include "platform/folder_lists.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using platform::Q;

constexpr int kPathRole = Qt::UserRole;

}  // namespace

ZQMODEL::ZQMODEL(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQMODEL");
  setWindowTitle("Veltro! Ruduvadodu Model League");
  setFixedSize(780, 420);

  MakeFrame(OldFrame, "Original League Folder", "Old", OldDrive, OldDir, OldText, 10);
  MakeFrame(FromFrame, "Use New Data From", "From", FromDrive, FromDir, SourceText, 265);
  MakeFrame(NewFrame, "New League Folder", "New", NewDrive, NewDir, NewText, 520);
  SourceText->setObjectName("SourceText");

  Command1 = new QPushButton("&Begin Model", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(10, 376, 150, 32);
  CancelCommand = new QPushButton("&Cancel", this);
  CancelCommand->setObjectName("CancelCommand");
  CancelCommand->setGeometry(170, 376, 120, 32);

  // A drive moves the folder list of its frame, except the team league's.
  connect(FromDrive, &QComboBox::activated, this,
          [this](int i) { OpenFolderList(FromDir, FromDrive->itemText(i)); });
  connect(NewDrive, &QComboBox::activated, this,
          [this](int i) { OpenFolderList(NewDir, NewDrive->itemText(i)); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);
}

void ZQMODEL::MakeFrame(QGroupBox*& frame, const char* caption, const char* prefix, QComboBox*& drive,
                        QListWidget*& dir, QLineEdit*& text, int x) {
  frame = new QGroupBox(caption, this);
  frame->setObjectName(QString(prefix) + "Frame");
  frame->setGeometry(x, 10, 250, 356);
  text = new QLineEdit(frame);
  text->setObjectName(QString(prefix) + "Text");
  text->setGeometry(8, 24, 234, 24);
  drive = new QComboBox(frame);
  drive->setObjectName(QString(prefix) + "Drive");
  drive->setGeometry(8, 54, 234, 24);
  drive->addItems(platform::DriveRoots());
  dir = new QListWidget(frame);
  dir->setObjectName(QString(prefix) + "Dir");
  dir->setGeometry(8, 84, 234, 262);
  QListWidget* list = dir;
  QLineEdit* box = text;
  // Choosing a folder opens it in the list and writes its path into the frame's text box.
  connect(dir, &QListWidget::itemActivated, this, [this, list, box](QListWidgetItem* item) {
    const QString path = item->data(kPathRole).toString();
    OpenFolderList(list, path);
    box->setText(path);
  });
}

void ZQMODEL::OpenFolderList(QListWidget* list, const QString& path) {
  platform::FillFolderList(*list, path, kPathRole);
}

void ZQMODEL::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  SourceText->setPalette(OldText->palette());
  SourceText->setFont(OldText->font());
  NewText->setPalette(OldText->palette());
  NewText->setFont(OldText->font());
  OldText->setText(Q(p_.folders.LeagueFolder));
  OpenFolderList(OldDir, Q(p_.folders.LeagueFolder));
  OpenFolderList(FromDir, Q(p_.folders.SeasonsFolder));
  OpenFolderList(NewDir, Q(p_.folders.SeasonsFolder));
  NewText->setText(Q(p_.folders.SeasonsFolder + "/"));
}

void ZQMODEL::Command1Click() {
  const ::ZQMODEL::ModelFolders folders{OldText->text().toStdString(), SourceText->text().toStdString(),
                                        NewText->text().toStdString()};
  setCursor(Qt::WaitCursor);
  std::string newText = NewText->text().toStdString();
  const bool done = ::ZQMODEL::BeginModel(p_, folders, &newText);
  NewText->setText(Q(newText));
  unsetCursor();
  if (done) accept();
}

}  // namespace ui
