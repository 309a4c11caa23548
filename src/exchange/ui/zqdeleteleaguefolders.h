// The window "Delete League Folder": a folder list opened at the seasons folder; "Delete Highlighted
// Folder" deletes the folder the list has open (double-clicked into), never the open league's.
#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqDeleteLeagueFolders : public QDialog {
  Q_OBJECT
 public:
  explicit ZqDeleteLeagueFolders(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  // The folder the list has open; setting it lists its folders.
  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

  QListWidget* Dir1 = nullptr;
  QPushButton* DeleteCommand = nullptr;
  QPushButton* ExitCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DeleteCommandClick();

  Program& p_;
  QString folderPath_;
};

}  // namespace ui
