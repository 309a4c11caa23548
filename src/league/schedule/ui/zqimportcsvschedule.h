// The import window "Import CSV Schedule": a drive list, a folder list and a file list of comma-separated
// and text files; Import replaces the schedule by the chosen file's games. Save and Cancel only hide the
// window; the owner keeps it, and the lists keep their folder for the next opening.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
struct Program;

namespace ui {

class ZqImportCSVSchedule : public QDialog {
  Q_OBJECT
 public:
  explicit ZqImportCSVSchedule(Program& p, QWidget* parent = nullptr);

  // The folder the folder and file lists show. Setting it lists the folder's folders and files.
  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

  QComboBox* Drive1 = nullptr;
  QListWidget* Dir1 = nullptr;
  QListWidget* File1 = nullptr;
  QPushButton* ImportCommand = nullptr;
  QPushButton* SaveCommand = nullptr;
  QPushButton* CancelCommand = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;

 private:
  void FillDrives();
  void Drive1Change(int index);
  void Dir1Open(QListWidgetItem* item);
  void ImportCommandClick();

  Program& p_;
  QString folderPath_;
};

}  // namespace ui
