#include "cards/ui/zqcsv.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include "platform/flex_grid.h"
#include "platform/folder_lists.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/report_output/file_choice.h"

namespace ui {

namespace {

using platform::Q;

constexpr int kCsvPathRole = Qt::UserRole;

}  // namespace

ZqCsv::ZqCsv(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqCsv");
  setWindowTitle("Save CSV As File");
  setFixedSize(520, 380);

  static_cast<platform::SaveFileControls&>(*this) = platform::MakeSaveFileControls(
      *this, kCsvPathRole, [this](const QString& folder) { SetFolderPath(folder); });
  FileNameExtLabel->setText(".csv");

  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (item != nullptr)
      FileNameText->setText(Q(::ZqMakerSaveFile::ClickedFileName(item->text().toStdString())));
  });
  connect(SaveCommand, &QPushButton::clicked, this, [this] { SaveCommandClick(); });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { accept(); });

  TakeOwnerIcon(*this);
}

void ZqCsv::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZqCsv::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    CancelCommand->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ZqCsv::Activate() {
  ::ZqCsv::Activate(p_);
  SetFolderPath(Q(p_.folders.LeagueFolder));
}

void ZqCsv::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, kCsvPathRole);
  if (folder.isEmpty()) return;
  folderPath_ = folder;
  // The folder list heads itself with the folder the file goes to; the drive list shows its volume.
  const int drive = platform::DriveHolding(*Drive1, folder);
  if (drive >= 0) Drive1->setCurrentIndex(drive);
  File1->clear();
  for (const std::string& name : ::ZqCsv::ListFiles(folderPath_.toStdString())) File1->addItem(Q(name));
}

void ZqCsv::SaveCommandClick() {
  if (::ZqCsv::SaveCommand_Click(p_, folderPath_.toStdString(), FileNameText->text().toStdString(), Grid))
    accept();
}

void ShowCsvWindow(Program& p, QWidget* owner, const ModalRunner& runModal,
                   const std::vector<std::vector<std::string>>& cells, const std::vector<int>& widths) {
  ZqCsv* window = owner != nullptr ? owner->findChild<ZqCsv*>("ZqCsv", Qt::FindDirectChildrenOnly) : nullptr;
  if (window == nullptr) window = new ZqCsv(p, owner);
  window->Grid.cells = cells;
  window->Grid.widths = widths;
  runModal(*window, [window] { window->exec(); });
}

void ShowGridCsvWindow(Program& p, QWidget* owner, const ModalRunner& runModal,
                       const platform::FlexGrid& grid) {
  std::vector<std::vector<std::string>> cells;
  for (int r = 0; r < grid.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.Cols(); ++c) row.push_back(grid.TextMatrix(r, c));
    cells.push_back(std::move(row));
  }
  std::vector<int> widths;
  for (int c = 0; c < grid.Cols(); ++c)
    widths.push_back(grid.isColumnHidden(c) ? 0 : grid.columnWidth(c) * 15);
  ShowCsvWindow(p, owner, runModal, cells, widths);
}

}  // namespace ui
