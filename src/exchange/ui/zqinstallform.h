// The season installation window "Veltro! Ruduvadodu Season Installation": lists the season packages of
// a chosen folder, proposes a league folder name from the chosen package and installs it as the open
// league. A completed installation hides the window (the owner keeps it); Cancel, Escape and the close
// box discard it, so the next use creates it afresh.
#pragma once

#include <QDialog>
#include <QString>

#include "exchange/folders/season_install.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQINSTALLFORM : public QDialog {
  Q_OBJECT
 public:
  explicit ZQINSTALLFORM(Program& p, QWidget* parent = nullptr);

  // Shows the window modally; returns when an installation hides it or Cancel discards it.
  void ShowModal();

  // Refills the package list from the folder list's folder.
  void BuildZipFileList();

  // The folder list's folder: setting it lists its folders and its packages, and empties the folder
  // name. A path that is not a folder leaves everything as it was.
  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

  // What the last installation did.
  const ::ZQINSTALLFORM::InstallResult& Result() const { return result_; }
  bool Discarded() const { return discarded_; }

  QLabel* Label1 = nullptr;  // "Highlight Season To Install:"
  QListWidget* ZipFileList = nullptr;
  QCheckBox* ZipDisplayAllZipFilesCheck = nullptr;
  QGroupBox* Frame1 = nullptr;  // "Install From:"
  QLabel* Label3 = nullptr;     // "Drive:"
  QComboBox* Drive1 = nullptr;
  QListWidget* Dir1 = nullptr;
  QPushButton* LookInSeasonFolderCommand = nullptr;
  QPushButton* LookInDownloadsFolderCommand = nullptr;
  QPushButton* LookInGameCommand = nullptr;
  QLabel* Label2 = nullptr;  // "Install To:"
  QLineEdit* NewFolderText = nullptr;
  QLabel* GameDirLabel = nullptr;
  QPushButton* BeginInstallCommand = nullptr;
  QPushButton* Command2 = nullptr;  // "&Cancel"
  // The maker's commands, kept hidden: no user reaches them.
  QPushButton* CompleteInstallCommand = nullptr;
  QPushButton* MassiveInstallCommand = nullptr;

  // Closing the window (Escape, the close box) cancels.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void FillDrives();
  void ZipFileListClick(QListWidgetItem* item);
  void NewFolderTextChange();
  void LookInDownloadsFolderClick();
  void BeginInstallClick();

  Program& p_;
  QString folderPath_;
  ::ZQINSTALLFORM::InstallResult result_;
  bool discarded_ = false;
};

}  // namespace ui
