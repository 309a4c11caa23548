// ZQENCYCLOPEDIA ("Veltro! Encyclopedia"): browses the current encyclopedia of past seasons. Its filter
// panel, report lists and encyclopedia and season choosers feed the searches: the player season search
// and the team season search show in Grid with the totals strip under it, the player and team record
// books in three record grids; View/Print reports the current view; its Tools menu adds seasons, keeps
// the files and edits the names. Kept after its first showing: filters, choices and results survive
// until the program ends.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "cards/encyclopedia/player_search.h"
#include "cards/encyclopedia/record_books.h"
#include "shell/ui/command_registry.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QShowEvent;
class QTabBar;
struct Program;
namespace platform {
class FlexGrid;
}

namespace ui {

class ZQENCYCLOPEDIA : public QDialog {
  Q_OBJECT
 public:
  explicit ZQENCYCLOPEDIA(Program& p, QWidget* parent = nullptr);

  // How the windows opened from here are shown (modally, by default).
  void setModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }

  // Shows the grids of the current view and runs its search.
  void DisplayData();
  // Activation: the ten names listed and the current one chosen, which lists its seasons.
  void Activate();
  // The filter as the boxes and lists hold it now.
  ::ZQENCYCLOPEDIA::SearchFilter Filter() const;

  QMenuBar* MenuBar = nullptr;
  QAction* ADDDATA = nullptr;
  QAction* DELETEFOUNDRECORDS = nullptr;
  QAction* EditEncyclopediaTeamAbbreviationsMenu = nullptr;
  QAction* ERASEENCYCLOPEDIA = nullptr;
  QAction* CLEANENCYCLOPEDIA = nullptr;
  QAction* EditEncyclopediaNamesMenu = nullptr;
  QTabBar* EncTab = nullptr;
  platform::FlexGrid* Grid = nullptr;
  platform::FlexGrid* HeaderGrid = nullptr;
  std::array<platform::FlexGrid*, 3> RecordGrid{};  // the record books, left to right
  QLabel* Label2 = nullptr;                         // "First Name"
  QLabel* Label4 = nullptr;                         // "Last Name"
  QLineEdit* FirstText = nullptr;
  QLineEdit* LastText = nullptr;
  std::array<QLineEdit*, 5> AbbrevText{};  // 1..4
  QLineEdit* StartYearText = nullptr;
  QLineEdit* LastYearText = nullptr;
  QComboBox* PositionList = nullptr;
  std::array<QCheckBox*, 3> PlayerTypeCheck{};  // 0 Pro, 1 College, 2 Draft
  QLineEdit* GText = nullptr;
  QLineEdit* Mintext = nullptr;
  QLineEdit* PTStext = nullptr;
  QLineEdit* REBtext = nullptr;
  QLineEdit* ASTText = nullptr;
  QLineEdit* TOText = nullptr;
  QLineEdit* STText = nullptr;
  QLineEdit* BKtext = nullptr;
  QLineEdit* AveText = nullptr;
  QPushButton* Command4 = nullptr;  // "Clear Filter"
  QComboBox* PlayerZList = nullptr;
  QComboBox* PlayerSingleCareerList = nullptr;
  QComboBox* TeamReportList = nullptr;
  QComboBox* TeamStatsTypeList = nullptr;
  QComboBox* EncyclopediaList = nullptr;
  QComboBox* SeasonsIncludedList = nullptr;
  QComboBox* MaxRecordList = nullptr;
  QLabel* RecordsFoundLabel = nullptr;
  QPushButton* CsvCommand = nullptr;
  QPushButton* Command3 = nullptr;  // "View/Print"
  QPushButton* Command2 = nullptr;  // "&Refresh"
  QPushButton* Command1 = nullptr;  // "E&xit"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void EncyclopediaListClick(int index);
  void SeasonsIncludedListClick(int index);
  void ShowSeasons(const std::vector<std::string>& list);
  void ShowResult(const ::ZQENCYCLOPEDIA::SearchResult& result);
  void FitGridToRows();
  static constexpr int kGridRoom = 332;  // the height between the tab strip and the totals strip's place
  void ShowRecords(const ::ZQENCYCLOPEDIA::RecordGrids& grids, bool team);
  void EncTabClick(int index);
  void Command3Click();
  void GridClick(int row, int col);
  void ClearFilter();
  void CsvCommandClick();
  void Guarded(const std::function<void()>& act);

  Program& p_;
  ModalRunner runModal_;
  std::vector<std::string> seasons_;
  bool filling_ = false;
  bool loaded_ = false;  // the first showing has run its display
  int GridSortColumn = 0;
  int GridSortOrder = 0;  // 1 ascending, 2 descending
};

// The encyclopedia as the main window opens it: the owner's kept window shown through `runModal`.
void ShowEncyclopedia(Program& p, QWidget* owner, const ModalRunner& runModal);

}  // namespace ui
