#include "cards/ui/zqencadd.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <exception>
#include <string>
#include <vector>

#include "base/paths.h"
#include "cards/encyclopedia/encyclopedia_add.h"
#include "cards/encyclopedia/encyclopedia_files.h"
#include "cards/ui/zqencyclopedia.h"
#include "platform/choice_controls.h"
#include "platform/flex_grid.h"
#include "platform/folder_lists.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using platform::Q;

constexpr int kAddPathRole = Qt::UserRole;

}  // namespace

ZQENCADD::ZQENCADD(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQENCADD");
  setWindowTitle("Add Data To Encyclopedia");
  resize(760, 470);

  Label2 = platform::Label(this, "", 10, 8, 740);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);
  Label2->setFixedHeight(36);
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(10, 50, 220, 300);
  FolderList = new QListWidget(this);
  FolderList->setObjectName("FolderList");
  FolderList->setGeometry(240, 50, 220, 300);
  FolderList->setSelectionMode(QAbstractItemView::MultiSelection);
  SelectAllSeasonsCommand =
      platform::Button(this, "SelectAllSeasonsCommand", "Select All Seasons", 240, 356, 108);
  DeSelectCommand = platform::Button(this, "DeSelectCommand", "Deselect All Seasons", 352, 356, 108);
  // As wide as the longest option.
  QGroupBox* options = platform::Frame(this, "Frame1", "Data Options", 470, 50, 280, 110);
  PlayerDataCheck = platform::CheckBox(options, "PlayerDataCheck", "Add Player Data", 10, 20, 260);
  TeamDataCheck = platform::CheckBox(options, "TeamDataCheck", "Add Team Data", 10, 46, 260);
  DeleteCurrentEncyCheck = platform::CheckBox(options, "DeleteCurrentEncyCheck",
                                              "Delete Current Encyclopedia Before Adding Data", 10, 72, 266);
  PlayerDataCheck->setChecked(true);
  TeamDataCheck->setChecked(true);
  platform::Label(this, "Years Already Present In Encyclopedia", 470, 168, 280)->setObjectName("Label24");
  IncludedList = new QListWidget(this);
  IncludedList->setObjectName("IncludedList");
  IncludedList->setGeometry(470, 190, 280, 160);
  CurrentEncyclopediaLabel = platform::Label(this, "", 10, 400, 460);
  CurrentEncyclopediaLabel->setObjectName("CurrentEncyclopediaLabel");
  AddDataCommand = platform::Button(this, "AddDataCommand", "&Add Data", 520, 430, 110);
  CancelCommand = platform::Button(this, "CancelCommand", "&Cancel", 640, 430, 110);

  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (item != nullptr) SetFolder(item->data(kAddPathRole).toString());
  });
  connect(SelectAllSeasonsCommand, &QPushButton::clicked, FolderList, &QListWidget::selectAll);
  connect(DeSelectCommand, &QPushButton::clicked, FolderList, &QListWidget::clearSelection);
  connect(AddDataCommand, &QPushButton::clicked, this, &ZQENCADD::AddDataCommandClick);
  connect(CancelCommand, &QPushButton::clicked, this, &QDialog::accept);

  TakeOwnerIcon(*this);
  SetFolder(Q(p_.folders.SeasonsFolder));
  new platform::ScaleWithWindow(this);
}

void ZQENCADD::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZQENCADD::Activate() {
  setWindowTitle(Q(::ZQENCADD::Caption(p_)));
  CurrentEncyclopediaLabel->setText(Q(::ZQENCADD::CurrentEncyclopediaLabel(p_)));
  Label2->setText(Q(::ZQENCADD::InstructionLabel(p_)));
  FillIncluded();
}

void ZQENCADD::FillIncluded() {
  IncludedList->clear();
  for (const std::string& label : ::ZQENCYCLOPEDIA::SeasonLabels(p_)) IncludedList->addItem(Q(label));
}

void ZQENCADD::SetFolder(const QString& folder) {
  const QString listed = platform::FillFolderList(*Dir1, folder, kAddPathRole);
  if (listed.isEmpty()) return;
  folder_ = listed;
  FolderList->clear();
  for (const std::string& name : ::ZQENCADD::ListFolders(folder_.toStdString())) FolderList->addItem(Q(name));
}

void ZQENCADD::AddDataCommandClick() {
  std::vector<std::string> chosen;
  for (int i = 0; i < FolderList->count(); ++i)
    if (FolderList->item(i)->isSelected())
      chosen.push_back(base::JoinPath(folder_.toStdString(), FolderList->item(i)->text().toStdString()));
  // The hourglass stands on this window while the seasons are added, not over the questions.
  const auto working = [this](bool on) {
    if (on) {
      setCursor(Qt::WaitCursor);
    } else {
      unsetCursor();
    }
  };
  try {
    const ::ZQENCADD::AddResult result =
        ::ZQENCADD::AddDataCommand_Click(p_, chosen, PlayerDataCheck->isChecked(), TeamDataCheck->isChecked(),
                                         DeleteCurrentEncyCheck->isChecked(), working);
    // The encyclopedia window's results came from the files just emptied.
    if (result == ::ZQENCADD::AddResult::ErasedAndAdded) {
      if (auto* encyclopedia = qobject_cast<ui::ZQENCYCLOPEDIA*>(parentWidget()))
        encyclopedia->Grid->SetRows(1);
    }
  } catch (const std::exception& e) {
    unsetCursor();
    p_.prompts->Message(e.what(), "Add Data To Encyclopedia");
  }
  FillIncluded();
}

void ShowEncAdd(Program& p, QWidget* owner, const ModalRunner& runModal) {
  ZQENCADD* window =
      owner != nullptr ? owner->findChild<ZQENCADD*>("ZQENCADD", Qt::FindDirectChildrenOnly) : nullptr;
  if (window == nullptr) window = new ZQENCADD(p, owner);
  runModal(*window, [window] { window->exec(); });
}

}  // namespace ui
