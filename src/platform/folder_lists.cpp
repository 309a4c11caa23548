#include "platform/folder_lists.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <algorithm>

namespace platform {

QStringList DriveRoots() {
  QStringList roots{"/"};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) {
      roots.append(volume.rootPath());
    }
  }
  std::sort(roots.begin(), roots.end());
  return roots;
}

void FillDriveList(QComboBox& drives) {
  drives.clear();
  drives.addItems(DriveRoots());
}

int DriveHolding(const QComboBox& drives, const QString& path) {
  int best = -1;
  qsizetype bestLength = -1;
  for (int i = 0; i < drives.count(); ++i) {
    const QString root = drives.itemText(i);
    const bool holds = path == root || path.startsWith(root.endsWith('/') ? root : root + "/");
    if (holds && root.size() > bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  return best;
}

QString FillFolderList(QListWidget& list, const QString& path, int pathRole) {
  if (path.isEmpty() || !QFileInfo(path).isDir()) return {};
  const QDir dir(path);
  const QString folder = QDir::cleanPath(dir.absolutePath());
  list.clear();
  // A long path (the list's first entry) is shown whole, over as many lines as it needs.
  list.setWordWrap(true);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setTextElideMode(Qt::ElideLeft);
  auto* here = new QListWidgetItem(folder, &list);
  here->setData(pathRole, folder);
  here->setToolTip(folder);
  if (!dir.isRoot()) {
    auto* up = new QListWidgetItem("..", &list);
    up->setData(pathRole, QDir::cleanPath(folder + "/.."));
  }
  for (const QString& name :
       dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(name, &list);
    item->setData(pathRole, QDir::cleanPath(folder + "/" + name));
  }
  list.setCurrentItem(here);
  return folder;
}

SaveFileControls MakeSaveFileControls(QWidget& parent, int pathRole,
                                      const std::function<void(const QString&)>& setFolder) {
  SaveFileControls c;
  const auto named = [](auto* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
  };
  c.Drive1 = named(new QComboBox(&parent), "Drive1", 10, 10, 240, 24);
  c.Dir1 = named(new QListWidget(&parent), "Dir1", 10, 40, 240, 250);
  c.File1 = named(new QListWidget(&parent), "File1", 260, 10, 250, 280);
  c.FileNameText = named(new QLineEdit(&parent), "FileNameText", 10, 300, 400, 24);
  c.FileNameExtLabel = named(new QLabel(&parent), "FileNameExtLabel", 416, 300, 94, 24);
  c.SaveCommand = named(new QPushButton("Save", &parent), "SaveCommand", 10, 336, 120, 32);
  c.SaveCommand->setDefault(true);
  c.CancelCommand = named(new QPushButton("Cancel", &parent), "CancelCommand", 140, 336, 120, 32);

  QComboBox* drives = c.Drive1;
  QObject::connect(drives, &QComboBox::activated, &parent, [drives, setFolder](int index) {
    if (index >= 0) setFolder(drives->itemText(index));
  });
  QObject::connect(c.Dir1, &QListWidget::itemActivated, &parent,
                   [pathRole, setFolder](QListWidgetItem* item) {
                     if (item != nullptr) setFolder(item->data(pathRole).toString());
                   });
  FillDriveList(*drives);
  return c;
}

}  // namespace platform
