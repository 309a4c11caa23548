// The schedule editor "Veltro! Ruduvadodu Schedule": one date's games in a grid, the calendar that picks
// the date, the two team lists that build a game, one team's games, the favourite team and the schedule
// files. What it shows and changes is the logic of league/schedule/schedule_editor.h; the window draws it
// and forwards the user's acts.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "league/schedule/schedule_editor.h"
#include "league/schedule/schedule_files.h"

class QAction;
class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
struct Program;

namespace platform {
class FlexGrid;
class ScaleWithWindow;
}  // namespace platform

namespace ui {

class ZQSCHEDULE : public QDialog {
  Q_OBJECT
 public:
  // Shows a window the editor opens modally; a test puts a runner that works the window and returns.
  using ModalRunner = std::function<void(QDialog& window)>;
  // Opens another window of the schedule area modally (the schedule generator, the schedule import).
  using WindowHook = std::function<void(Program& p, QWidget* owner)>;

  explicit ZQSCHEDULE(Program& p, QWidget* parent = nullptr);

  // Shows the editor modally; returns when Save or Cancel hid it.
  int ShowModal();

  // The generator window ("Computer Generate Schedule") and the import window ("Import .csv Schedule");
  // their menu entries stay disabled until these are set.
  void setGeneratorWindow(WindowHook hook);
  void setImportWindow(WindowHook hook);
  void setModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }

  // Each time the editor becomes active, also on return from a window it opened: the caption over the
  // team's games emptied (its lines stay), the schedule reloaded from its file (unsaved changes are
  // dropped, the date moves to the earliest unplayed game), the team lists and the grid rebuilt.
  void Activate();
  void BuildTeamLists();
  void DisplaySked();
  void UpdateScheduleLists();
  const ::ZQSCHEDULE::EditorState& State() const { return s_; }

  platform::FlexGrid* Grid = nullptr;
  QCalendarWidget* MonthView = nullptr;
  std::vector<QListWidget*> TEAMList;  // elements 1 (visitor) and 2 (home); element 0 unused
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPushButton* Command1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QComboBox* SkedTeamList = nullptr;
  QListWidget* BoxList = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* PrintCommand = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* FavoriteTeamList = nullptr;
  QComboBox* ScheduleFileList = nullptr;
  QLabel* ScheduleFileLabel = nullptr;
  QPushButton* SAVECommand = nullptr;
  QPushButton* CANCELCOMMAND = nullptr;
  QComboBox* Combo1 = nullptr;
  QMenuBar* MenuBar = nullptr;
  QMenu* TOOLSMENU = nullptr;
  QAction* ERASESCHEDULE = nullptr;
  QAction* EditScheduleNameMenu = nullptr;
  QAction* CreateNewBlanScheduleMenu = nullptr;
  QAction* COMPUTERGENERATESCHEDULE = nullptr;
  QAction* PRINTSCHEDULE = nullptr;
  QAction* ImportCsvSchedule = nullptr;
  QAction* ExportCsvSchedule = nullptr;
  QMenu* CoachesMenu = nullptr;
  QAction* SETALLCOMPUTER = nullptr;
  QAction* SETALLHUMAN = nullptr;
  platform::ScaleWithWindow* ReSize2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  // Moves the calendar to the selected date without taking it for a pick.
  void ShowSelectedDate();
  void MonthView_SelectionChanged();
  void Grid_Click(int row, int column);
  void Command1_Click();
  void SkedTeamList_Click(int index);
  // The listed team's games (BoxList and Label4) as the schedule table holds them now.
  void ShowTeamGames();
  void BoxList_DblClick(int line);
  void FavoriteTeamList_Click(int index);
  void ScheduleFileList_Click(int index);
  void ERASESCHEDULE_Click();
  void NameDialog(::ZQNEWSCHEDULE::NameMode mode);
  void COMPUTERGENERATESCHEDULE_Click();
  void ImportCsvSchedule_Click();
  void PrintCommand_Click();
  void SAVECommand_Click();
  // The box report of a game; the editor is active again when the report closes.
  void ShowBox(int game);

  Program& p_;
  ::ZQSCHEDULE::EditorState s_;
  ModalRunner runModal_;
  WindowHook generatorWindow_;
  WindowHook importWindow_;
};

}  // namespace ui
