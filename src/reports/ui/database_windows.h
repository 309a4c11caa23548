// The player database viewer "Veltro! Ruduvadodu Database " (ZQVIEWDATAPLAYER): the league's players in
// the columns of a chosen key report, filtered by team, division, position, name, college, years and a
// minimum, sorted by a click on a column's heading and printed as the "DATABASE" report; and the
// "Player Search" window (ZQPLAYERSEARCH). The player card, the CSV window and the layout editor are
// opened through hooks that stay disabled while no window is given.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "reports/database/layout_editor.h"
#include "reports/database/player_database.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

// Opens a window over `owner` for the viewer or the search (the player card of the player in team slot
// 1, place 1; the CSV window; the layout editor).
using DatabaseHook = std::function<void(Program& p, QWidget* owner)>;

class ZQVIEWDATAPREFERENCES;

class ZQVIEWDATAPLAYER : public QDialog {
  Q_OBJECT
 public:
  explicit ZQVIEWDATAPLAYER(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }
  void SetPlayerCard(DatabaseHook hook);
  void SetCsvWindow(DatabaseHook hook);
  void SetLayoutEditor(DatabaseHook hook);

  QComboBox* ReportList = nullptr;
  QComboBox* Zlist = nullptr;
  QComboBox* TeamList = nullptr;
  QComboBox* PositionList = nullptr;
  QComboBox* MinimumList = nullptr;
  QComboBox* PrintMaxList = nullptr;
  QLineEdit* FirstNameText = nullptr;
  QLineEdit* LastNameText = nullptr;
  QLineEdit* CollegeText = nullptr;
  QLineEdit* FirstYearText = nullptr;
  QLineEdit* LastYearText = nullptr;
  QCheckBox* YearCheck = nullptr;
  QCheckBox* PositionCheck = nullptr;
  QCheckBox* CollegeCheck = nullptr;
  QCheckBox* AgeCheck = nullptr;
  QCheckBox* SalaryCheck = nullptr;
  QCheckBox* FreeAgentCheck = nullptr;
  QLabel* SeasonModeLabel = nullptr;
  QLabel* LeagueLogoImage = nullptr;
  platform::FlexGrid* DATAgrid = nullptr;
  QPushButton* RefreshCommand = nullptr;
  QPushButton* ExitCommand = nullptr;
  QPushButton* PrintCommand = nullptr;
  QPushButton* CsvCommand = nullptr;
  QPushButton* PreferencesCommand = nullptr;

  const ::ZQVIEWDATAPLAYER::Grid& Shown() const { return grid_; }
  // The key report shown (ReportList's position + 1), or the one the layout command raised it to while
  // the layout editor is open.
  int CurrentKeyReport() const;
  // The refresh (RefreshReport).
  void RefreshReport();
  // The league's logo beside the command row, hidden when the league has none.
  void DisplayLeagueLogo();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void ShowGrid();
  void HeaderPressed(int column);
  void RowDoubleClicked(int row);
  void Print();

  Program& p_;
  ::ZQVIEWDATAPLAYER::TeamChoices choices_;
  ::ZQVIEWDATAPLAYER::Grid grid_;
  int sortToggle_ = 0;
  int dataRow_ = 0;  // the data grid's current row: 0 after a refresh, else the data row last pressed
  bool loading_ = false;
  int raisedKeyReport_ = 0;  // 0 unless the layout command raised the current key report
  DatabaseHook card_, csv_, layout_;
  QPointer<ZQVIEWDATAPREFERENCES> editor_;
};

// The key reports' layout editor "Report Layout".
class ZQVIEWDATAPREFERENCES : public QDialog {
  Q_OBJECT
 public:
  explicit ZQVIEWDATAPREFERENCES(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }
  // Shows the current report's slots 1..20 in ColumnList.
  void DisplayKeyReport();
  // Activation: the settings written, the viewer's report made current, the lists filled.
  void Activate();
  // The current report (CurrentKeyReport) the viewer hands over before the editor shows.
  void SetCurrentKeyReport(int report) { editor_.report = report; }

  QComboBox* ReportList = nullptr;
  QLineEdit* ReportText = nullptr;
  QPushButton* Command1 = nullptr;                                          // &Ok
  std::array<QComboBox*, ::ZQVIEWDATAPREFERENCES::kLists> CategoryLists{};  // MainList .. RatingsList
  platform::FlexGrid* ColumnList = nullptr;
  QPushButton* DELETECommand2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  // The close box unloads the window: the next opening starts as a first one, no slot chosen.
  void closeEvent(QCloseEvent* event) override;

 private:
  Program& p_;
  ::ZQVIEWDATAPREFERENCES::Editor editor_;
};

class ZQPLAYERSEARCH : public QDialog {
  Q_OBJECT
 public:
  explicit ZQPLAYERSEARCH(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }
  void SetPlayerCard(DatabaseHook hook);

  QLineEdit* FirstText = nullptr;
  QLineEdit* LastText = nullptr;
  QLineEdit* CollegeText = nullptr;
  QLineEdit* YearStartText = nullptr;
  QLineEdit* YearEndText = nullptr;
  QLineEdit* AgeStartText = nullptr;
  QLineEdit* AgeEndText = nullptr;
  QLineEdit* GText = nullptr;
  QLineEdit* Mintext = nullptr;
  QLineEdit* RebText = nullptr;
  QLineEdit* AstText = nullptr;
  QLineEdit* PTSText = nullptr;
  QPushButton* ClearCommand = nullptr;
  QPushButton* Command2 = nullptr;  // &Search
  QPushButton* Command1 = nullptr;  // E&xit
  platform::FlexGrid* Grid = nullptr;

  // The grid's data rows; after a search the empty, hidden row is among them.
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }

 protected:
  // The close box unloads the window: the next opening starts with empty boxes and an empty list.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Search();
  void ShowRows();

  Program& p_;
  std::vector<std::vector<std::string>> rows_;
  DatabaseHook card_;
};

}  // namespace ui
