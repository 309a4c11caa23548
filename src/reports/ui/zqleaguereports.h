// The window "Veltro! Ruduvadodu League Reports": all teams or one division compared by their season
// totals or their opponents' in one table with the League row beneath, sorted by header clicks, printed,
// and the standings, power rankings and injury list. Made once and hidden by "&Ok", so that its choices
// and its table last until the program ends.
#pragma once

#include <QDialog>
#include <functional>

#include "reports/league/totals_grid.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZQLEAGUEREPORTS : public QDialog {
  Q_OBJECT
 public:
  explicit ZQLEAGUEREPORTS(Program& p, QWidget* parent = nullptr);

  // Form_Activate: the league name, both lists refilled from the rules and the stored choices (each
  // selection running its handler), the choices saved and the table drawn.
  void Activate();
  int ShowModal();

  void ReportList_Click();
  void TeamList_Click();
  // A press on a cell of the table: the header row (which makes row 1 current) or the first team row
  // sorts.
  void Grid_Click(int row, int col);
  void DisplayGrid();

  QComboBox* ReportList = nullptr;
  QComboBox* TeamList = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Image2 = nullptr;  // decoration
  platform::FlexGrid* Grid = nullptr;
  platform::FlexGrid* HeaderGrid = nullptr;
  QGroupBox* Frame1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Ok"
  QPushButton* Command2 = nullptr;  // "&Standings"
  QPushButton* Command3 = nullptr;  // "&Power Rankings"
  QPushButton* Command4 = nullptr;  // "&Refresh"
  QPushButton* Command5 = nullptr;  // "&View/Print"
  QPushButton* Command6 = nullptr;  // "&Injuries"

  const ::ZQLEAGUEREPORTS::TotalsGrid& Totals() const { return grid_; }
  int SortDirection() const { return sortDirection_; }
  int CurrentRow() const { return currentRow_; }

 private:
  void Draw();
  void RunReport(const char* title, const std::function<void()>& report);

  Program& p_;
  ::ZQLEAGUEREPORTS::TotalsGrid grid_;
  ::ZQLEAGUEREPORTS::IncludedTeams included_{};
  int lastSortColumn_ = 0;
  int sortDirection_ = 0;
  int currentRow_ = 1;
};

}  // namespace ui
