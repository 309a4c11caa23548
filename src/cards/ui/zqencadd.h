// ZQENCADD ("Add Data To Encyclopedia"): picks season folders under the seasons folder and appends their
// player and team seasons to the current encyclopedia. Kept after its first showing: the folder and the
// selection survive.
#pragma once

#include <QDialog>
#include <QString>

#include "shell/ui/command_registry.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQENCADD : public QDialog {
  Q_OBJECT
 public:
  explicit ZQENCADD(Program& p, QWidget* parent = nullptr);

  // Dir1's folder: its subfolders are listed in FolderList, none selected.
  void SetFolder(const QString& folder);
  QString Folder() const { return folder_; }

  QListWidget* Dir1 = nullptr;
  QListWidget* FolderList = nullptr;
  QPushButton* SelectAllSeasonsCommand = nullptr;
  QPushButton* DeSelectCommand = nullptr;
  QCheckBox* PlayerDataCheck = nullptr;
  QCheckBox* TeamDataCheck = nullptr;
  QCheckBox* DeleteCurrentEncyCheck = nullptr;
  QListWidget* IncludedList = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* CurrentEncyclopediaLabel = nullptr;
  QPushButton* AddDataCommand = nullptr;
  QPushButton* CancelCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void FillIncluded();
  void AddDataCommandClick();

  Program& p_;
  QString folder_;
};

// The owner's kept ZQENCADD shown through `runModal`.
void ShowEncAdd(Program& p, QWidget* owner, const ModalRunner& runModal);

}  // namespace ui
