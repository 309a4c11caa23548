// ZqCsv ("Save CSV As File"): writes a grid that its caller copied into it as a comma-separated file in
// a folder and under a name the user picks. It is kept after its first showing (the name box keeps the
// last name typed).
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "platform/folder_lists.h"
#include "shell/ui/command_registry.h"
#include "storage/report_output/csv_file.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;
namespace platform {
class FlexGrid;
}

namespace ui {

// Its controls (Drive1 ... CancelCommand) are those of every window that saves a file.
class ZqCsv : public QDialog, public platform::SaveFileControls {
  Q_OBJECT
 public:
  explicit ZqCsv(Program& p, QWidget* parent = nullptr);

  // The caller's copy of its grid: cells by row (row 0 the headings) and column widths in twips.
  ::ZqCsv::CsvGrid Grid;

  // The folder list's folder: shown by its path as the list's first and current entry above its
  // folders, its ".csv" files listed and its volume chosen in the drive list. A path that is not a
  // folder leaves everything as it was.
  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Activate();
  void SaveCommandClick();

  Program& p_;
  QString folderPath_;
};

// The calling contract of every window that saves its grid: the owner's ZqCsv (made on first use) takes
// `cells` and `widths` and is shown through `runModal`.
void ShowCsvWindow(Program& p, QWidget* owner, const ModalRunner& runModal,
                   const std::vector<std::vector<std::string>>& cells, const std::vector<int>& widths);
// The same with a grid's cells and column widths (a hidden column's width 0).
void ShowGridCsvWindow(Program& p, QWidget* owner, const ModalRunner& runModal,
                       const platform::FlexGrid& grid);

}  // namespace ui
