// The file-choice dialogs before a report is written to a file. ZqMakerSaveFile ("Choose file name and
// location.") asks for a folder and a file name; ZQDISKCHOICE ("File already exits") asks what to do
// with a file that exists. Both are modal and hide themselves when answered; their answers are in
// p.exportFile.
#pragma once

#include <QDialog>
#include <QString>

#include "platform/folder_lists.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

// Its controls (Drive1 ... CancelCommand) are those of every window that saves a file.
class ZqMakerSaveFile : public QDialog, public platform::SaveFileControls {
  Q_OBJECT
 public:
  explicit ZqMakerSaveFile(Program& p, QWidget* parent = nullptr);

  // Shows the dialog modally; returns when it is answered or closed.
  void ShowModal();

  // The folder list's folder: setting it lists its folders and its files of the extension and makes
  // it the chosen folder. A path that is not a folder leaves everything as it was.
  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

  // True once the window was closed (not answered): the owner makes the dialog afresh next time.
  bool Discarded() const { return discarded_; }

  // Closing the window's frame.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Activate();
  void SaveCommandClick();
  void CancelCommandClick();

  Program& p_;
  QString folderPath_;
  bool discarded_ = false;
};

class ZQDISKCHOICE : public QDialog {
  Q_OBJECT
 public:
  explicit ZQDISKCHOICE(Program& p, QWidget* parent = nullptr);

  void ShowModal();

  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Overwrite file"
  QPushButton* Command2 = nullptr;  // "&Add to existing file"
  QPushButton* Command3 = nullptr;  // "&Cancel"

  // Closing the window in any way but its buttons answers "CANCEL".
  void reject() override;

 private:
  Program& p_;
};

}  // namespace ui
