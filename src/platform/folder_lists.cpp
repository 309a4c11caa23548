#include "platform/folder_lists.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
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
  if (!dir.isRoot()) {
    auto* up = new QListWidgetItem("..", &list);
    up->setData(pathRole, QDir::cleanPath(folder + "/.."));
  }
  for (const QString& name :
       dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(name, &list);
    item->setData(pathRole, QDir::cleanPath(folder + "/" + name));
  }
  return folder;
}

}  // namespace platform
