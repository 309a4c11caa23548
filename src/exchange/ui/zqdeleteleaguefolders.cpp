#include "exchange/ui/zqdeleteleaguefolders.h"

#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <string>

#include "exchange/folders/league_copy.h"
#include "platform/folder_lists.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using platform::Q;

constexpr int kPathRole = Qt::UserRole;

}  // namespace

ZqDeleteLeagueFolders::ZqDeleteLeagueFolders(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqDeleteLeagueFolders");
  setWindowTitle("Delete League Folder");
  setFixedSize(420, 400);

  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(10, 10, 400, 330);
  DeleteCommand = new QPushButton("Delete Highlighted Folder", this);
  DeleteCommand->setObjectName("DeleteCommand");
  DeleteCommand->setGeometry(10, 352, 200, 32);
  ExitCommand = new QPushButton("Exit", this);
  ExitCommand->setObjectName("ExitCommand");
  ExitCommand->setGeometry(290, 352, 120, 32);

  connect(Dir1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetFolderPath(item->data(kPathRole).toString()); });
  connect(DeleteCommand, &QPushButton::clicked, this, [this] { DeleteCommandClick(); });
  connect(ExitCommand, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
}

void ZqDeleteLeagueFolders::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) SetFolderPath(Q(::ZqDeleteLeagueFolders::StartFolder(p_)));
}

void ZqDeleteLeagueFolders::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, kPathRole);
  if (folder.isEmpty()) return;  // the lists stay as they were
  folderPath_ = folder;
}

void ZqDeleteLeagueFolders::DeleteCommandClick() {
  if (!::ZqDeleteLeagueFolders::DeleteLeagueFolder(p_, folderPath_.toStdString())) return;
  // The list shows the folders that remain.
  SetFolderPath(Q(::ZqDeleteLeagueFolders::StartFolder(p_)));
}

}  // namespace ui
