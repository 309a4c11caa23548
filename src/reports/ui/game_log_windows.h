// The game-log windows: "Box Search: Players" (ZQPLAYERGAMELOGS), "Box Search: Teams" (ZqTeamGameLogs)
// and "Team vs Team Game Logs" (ZqTeamVsTeam). Each lists its lines in Grid, sorts them by a press on a
// caption, writes them as a report with View/Print and opens a line's game as its box score on a
// double-click. The windows are kept: Exit and Close only hide them.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "reports/gamelogs/game_logs.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZQPLAYERGAMELOGS : public QDialog {
  Q_OBJECT
 public:
  explicit ZQPLAYERGAMELOGS(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }

  platform::FlexGrid* Grid = nullptr;
  QGroupBox* Frame1 = nullptr;
  QComboBox* TeamList = nullptr;
  QComboBox* PlayerList = nullptr;
  std::array<QLineEdit*, ::ZQPLAYERGAMELOGS::kMinimums> MinimumBoxes{};  // PTSText .. PFText
  QPushButton* Command1 = nullptr;                                       // E&xit
  QPushButton* Command2 = nullptr;                                       // &Refresh
  QPushButton* Command3 = nullptr;                                       // &Clear Filter
  QPushButton* Command4 = nullptr;                                       // View/Print

  const std::vector<gamelogs::LogRow>& Rows() const { return rows_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void TeamList_Click(int item);
  void Refresh();
  void FillGrid();
  void CaptionPressed(int column);
  void Grid_DblClick(int row);
  void ViewPrint();

  Program& p_;
  std::vector<int> listTeam_;
  std::vector<int> listPlayerSlot_;
  std::vector<gamelogs::LogRow> rows_;
  std::vector<std::string> captions_;  // the grid's present captions
  std::vector<int> widths_;
  int gridSortOrder_ = 0;
};

class ZqTeamGameLogs : public QDialog {
  Q_OBJECT
 public:
  explicit ZqTeamGameLogs(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }

  platform::FlexGrid* Grid = nullptr;
  QGroupBox* Frame1 = nullptr;
  QComboBox* TeamList = nullptr;
  // Element 0 the One Team set, element 1 the Both Teams set (object names "PTSText_0" ...).
  std::array<std::array<QLineEdit*, ::ZqTeamGameLogs::kMinimums>, 2> MinimumBoxes{};
  QPushButton* Command1 = nullptr;  // E&xit
  QPushButton* Command2 = nullptr;  // &Refresh
  QPushButton* Command3 = nullptr;  // &Clear Filter
  QPushButton* Command4 = nullptr;  // View/Print/Disk

  const std::vector<gamelogs::LogRow>& Rows() const { return rows_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void Refresh();
  void FillGrid();
  void CaptionPressed(int column);
  void Grid_DblClick(int row);
  void ViewPrint();

  Program& p_;
  std::vector<int> listTeam_;
  std::vector<gamelogs::LogRow> rows_;
  std::vector<std::string> captions_;  // the grid's present captions
  std::vector<int> widths_;
  int gridSortOrder_ = 0;
};

class ZqTeamVsTeam : public QDialog {
  Q_OBJECT
 public:
  explicit ZqTeamVsTeam(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }
  // Cuts both grids back to their caption row (the menu entry does so before each showing).
  void ClearGrids();

  QListWidget* TeamList = nullptr;
  QComboBox* MustIncludeList = nullptr;
  platform::FlexGrid* Grid = nullptr;
  platform::FlexGrid* SumGrid = nullptr;
  QPushButton* RefreshCommand = nullptr;
  QPushButton* ViewPrintCommand = nullptr;
  QPushButton* ClearCommand = nullptr;
  QPushButton* SelectAllCommand = nullptr;
  QPushButton* CloseCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void Clear();
  // Selects the TeamList item of `team` and gives its row; -1 when the list does not hold it.
  int SelectTeam(int team);
  void Refresh();
  void Grid_DblClick(int row);
  void ViewPrint();

  Program& p_;
  std::vector<int> listTeam_;
  ::ZqTeamVsTeam::Listing listing_;
};

}  // namespace ui
