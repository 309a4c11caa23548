// The active season window "Veltro! Ruduvadodu Active Season": a drive list and a folder list to choose
// the folder of the league to open. Save opens the chosen league and hides the window (the owner keeps
// it); Cancel and the close box discard it.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQSETUPFORM : public QDialog {
  Q_OBJECT
 public:
  // `installSeasonAvailable`: the season installation command can run, so that the window's button to
  // install a season works as the menu entries do.
  ZQSETUPFORM(Program& p, bool installSeasonAvailable, QWidget* parent = nullptr);

  // Shows the window modally; returns when Save hides it or Cancel discards it.
  void ShowModal();

  // Hides the window and discards it: Discarded() tells the owner to destroy it, so that the next use
  // creates it afresh.
  void EXITSETUP();
  bool Discarded() const { return discarded_; }

  // The folder list's path. Setting it lists the folder's folders and shows it as the chosen folder.
  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

  QComboBox* Drive1 = nullptr;
  QListWidget* Dir1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* PLAYERDIRLABEL = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* SaveCommand = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* InstallSeasonCommand = nullptr;

  // Closing the window (Escape, the close box) cancels.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void FillDrives();
  void Drive1Change(int index);
  void Dir1Open(QListWidgetItem* item);
  void SaveCommandClick();
  void Command1Click();
  void InstallSeasonCommandClick();

  Program& p_;
  QString folderPath_;
  bool discarded_ = false;
};

}  // namespace ui
