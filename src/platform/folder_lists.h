// The drive and folder lists of the windows that browse the disk: a drive list of the mounted volumes
// and a folder list that steps into a folder's subfolders.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace platform {

// The root and every mounted, ready volume, sorted: the drive list's entries.
QStringList DriveRoots();

// Fills `drives` with DriveRoots().
void FillDriveList(QComboBox& drives);

// The entry of the drive list whose volume holds `path` (the longest root that contains it), or -1.
int DriveHolding(const QComboBox& drives, const QString& path);

// Lists the folder `path` in `list`: the folder itself by its full path as the first and current entry
// (a long path keeps its last folders in view), ".." below the root, then its subfolders sorted by name
// without regard to case; each item holds its folder's clean path under `pathRole`. Returns the
// folder's clean absolute path, or an empty string, leaving the list as it was, when `path` is not a
// folder.
QString FillFolderList(QListWidget& list, const QString& path, int pathRole);

// The controls of a window that saves a file: drive list, folder list, file list, name box with its
// extension label, Save (the default button) and Cancel, placed as every such window places them on
// its 520 x 380 face. A drive chosen or a folder opened is handed to `setFolder`.
struct SaveFileControls {
  QComboBox* Drive1 = nullptr;
  QListWidget* Dir1 = nullptr;
  QListWidget* File1 = nullptr;
  QLineEdit* FileNameText = nullptr;
  QLabel* FileNameExtLabel = nullptr;
  QPushButton* SaveCommand = nullptr;
  QPushButton* CancelCommand = nullptr;
};
// The folder list's items hold their folder's path under `pathRole`; the drive list is filled.
SaveFileControls MakeSaveFileControls(QWidget& parent, int pathRole,
                                      const std::function<void(const QString&)>& setFolder);

}  // namespace platform
