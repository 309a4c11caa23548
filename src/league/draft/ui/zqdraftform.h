// The draft room "Veltro! Ruduvadodu Draft": the free agents of the pool in a grid with its displays and
// filters, the chosen player's panel and tools, the draft specifications (manual or round by round,
// the pause), the team drafting, the pick commands, the draft reports, and the draft order, general
// managers and eligibility windows opened from it. "Exit" hides the window; it keeps its lists and
// choices for the next opening.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "league/draft/agent_grid.h"
#include "league/draft/draft_picks.h"
#include "league/draft/draft_room.h"
#include "shell/ui/command_registry.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QShowEvent;
struct Program;
struct PlayerRecord;
namespace platform {
class FlexGrid;
}

namespace ui {

class ZqDraftEligibility;
class ZQDRAFTGENERALMANAGERS;

class ZQDRAFTFORM : public QDialog {
  Q_OBJECT
 public:
  explicit ZQDRAFTFORM(Program& p, QWidget* parent = nullptr);

  // How the windows opened from the room are shown (modally, by default).
  void setModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }
  // The player card and the save-as-CSV window, built elsewhere: "&View" and "CSV" are disabled while
  // they are not given.
  using CardWindow = std::function<void(Program&, QWidget* owner, const PlayerRecord& player)>;
  using CsvWindow =
      std::function<void(Program&, QWidget* owner, const std::vector<std::vector<std::string>>& cells,
                         const std::vector<int>& widths)>;
  void setCardWindow(CardWindow card);
  void setCsvWindow(CsvWindow csv);

  // Activation: runs at each showing and after each window opened from the room closes.
  void Activate();
  // Redraws the free-agent grid (nothing while SkipAgentDisplay).
  void DisplayAgents();
  // Shows the chosen player in the panel.
  void DisplayPlayer();

  const ::ZQDRAFTFORM::DraftRoom& room() const { return room_; }
  ::ZQDRAFTFORM::DraftRoom& room() { return room_; }

  std::array<QRadioButton*, 3> DraftOption{};  // 1 "Manual Draft", 2 "Round-By-Round"
  std::array<QRadioButton*, 4> PauseOption{};  // 1..3
  QComboBox* TeamList = nullptr;
  QLabel* PickLabel = nullptr;
  QLabel* TeamLabel = nullptr;
  QGroupBox* PlayerFrame = nullptr;
  platform::FlexGrid* RatingsGrid = nullptr;
  QPushButton* DraftCommand = nullptr;
  QPushButton* ContinueCommand = nullptr;
  QPushButton* Command5 = nullptr;  // "&Computer Suggest"
  QPushButton* Command2 = nullptr;  // "Modify Draft &Order"
  QPushButton* Command3 = nullptr;  // "&General Managers"
  QPushButton* Command1 = nullptr;  // "Exit"
  QPushButton* Command4 = nullptr;  // "&View"
  QPushButton* Command8 = nullptr;  // "Delete"
  QPushButton* CsvCommand = nullptr;
  QGroupBox* Frame4 = nullptr;
  QComboBox* DisplayList = nullptr;
  QComboBox* PositionList = nullptr;
  QComboBox* MinimumList = nullptr;
  QLineEdit* SearchText = nullptr;
  QLineEdit* OriginalTeamText = nullptr;
  QLineEdit* CollegeText = nullptr;
  QLineEdit* FirstYearText = nullptr;
  QLineEdit* LastYearText = nullptr;
  QCheckBox* TendexCheck = nullptr;
  QCheckBox* PerCheck = nullptr;
  QCheckBox* OverallRatingCheck = nullptr;
  QCheckBox* SalaryCheck = nullptr;
  QCheckBox* CollegeCheck = nullptr;
  QPushButton* Command6 = nullptr;  // "&Refresh"
  QPushButton* Command7 = nullptr;  // "View/Print"
  platform::FlexGrid* HeaderGrid = nullptr;
  platform::FlexGrid* Grid = nullptr;
  QComboBox* ViewPicksList = nullptr;
  QComboBox* ViewTeamList = nullptr;
  QListWidget* RosterList = nullptr;
  QMenuBar* MenuBar = nullptr;
  QAction* SetDraftEligibilityMenu = nullptr;
  QAction* DELETEPARTIALPLAYERS = nullptr;

  void reject() override;  // closing the window leaves it as "Exit" does
  // A press on the list outside its cells chooses the player of the grid's current row.
  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ::ZQDRAFTFORM::AgentChoices Choices() const;
  void FillGrid();
  void SortByHeading(int heading);
  void ShowClockTeam(int team, bool reversed);
  void ShowRun(const ::ZQDRAFTFORM::PickRun& run);
  void ChooseMode(int mode);
  void TeamListClick(int index);
  void DraftCommandClick();
  void ContinueCommandClick();
  void Command1Click();
  void Command2Click();
  void Command3Click();
  void Command5Click();
  void Command4Click();
  void Command7Click();
  void ViewPicksListClick(int index);
  void ViewTeamListClick(int index);
  void RunChild(QDialog& window);
  // Runs `act`, telling the user of a file error.
  void Guarded(const std::function<void()>& act);

  Program& p_;
  ::ZQDRAFTFORM::DraftRoom room_;
  ::ZQDRAFTFORM::AgentGrid grid_;
  int currentColumn_ = 0;  // the grid's current column: of the last heading click or cell click
  int currentRow_ = 0;     // the grid's current row: the heading row after a redisplay, else the row clicked
  bool filling_ = false;   // lists filled from code: their handlers wait
  ModalRunner runModal_;
  CardWindow card_;
  CsvWindow csv_;
  ZQDRAFTGENERALMANAGERS* managers_ = nullptr;
  ZqDraftEligibility* eligibility_ = nullptr;
};

// Opens the draft room (made once, as a child of `owner`'s outermost window, and kept for the run) with
// `draftPickTeam` drafting: 0 from the main window's "Draft Players" and the league organisation's "Free
// Agents", the roster's team from the roster screen's "Draft Player".
void ShowDraftRoom(Program& p, QWidget* owner, const ModalRunner& runModal, int draftPickTeam);

}  // namespace ui
