// The drive and folder lists of the windows that browse the disk: a drive list of the mounted volumes
// and a folder list that steps into a folder's subfolders.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

namespace platform {

// The root and every mounted, ready volume, sorted: the drive list's entries.
QStringList DriveRoots();

// Fills `drives` with DriveRoots().
void FillDriveList(QComboBox& drives);

// The entry of the drive list whose volume holds `path` (the longest root that contains it), or -1.
int DriveHolding(const QComboBox& drives, const QString& path);

// Lists the subfolders of `path` in `list`, sorted by name without regard to case, with ".." first
// below the root; each item holds its folder's clean path under `pathRole`. Returns the folder's clean
// absolute path, or an empty string, leaving the list as it was, when `path` is not a folder.
QString FillFolderList(QListWidget& list, const QString& path, int pathRole);

}  // namespace platform
