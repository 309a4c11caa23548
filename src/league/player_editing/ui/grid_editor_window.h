// The four grid editors of player editing: "Edit Roster", "Edit Player Stats", "Edit Ratings" and "Real
// Team Stats". Each edits a grid of texts through one floating text box laid over the cell clicked;
// every change of the box is the cell's text at once, and Enter moves the box to the next cell. The
// grid is built from the records at each showing and stored by the window's save command.
#pragma once

#include <QDialog>

#include "league/player_editing/grid_cells.h"
#include "league/player_editing/real_team_grid.h"
#include "program/team_slot.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class GridEditorWindow : public QDialog {
  Q_OBJECT
 public:
  GridEditorWindow(Program& p, QWidget* parent, const char* name, const char* caption, const char* gridName,
                   int maxLength);

  platform::FlexGrid* EditGrid = nullptr;  // EDITGRID (EDITGrid in "Real Team Stats")
  QLineEdit* Text1 = nullptr;

  // The grid's texts by [row][column].
  GridEditing::Grid Texts() const;

 protected:
  // Shows `view`: every cell emptied, then the rows, widths and texts of the view.
  void ShowView(const GridEditing::GridView& view);
  // The cell editor opened on cell (row, col), an editable cell: placed over it, focused, with the
  // cell's text without its blanks.
  void EditCell(int row, int col);
  QPushButton* MakeButton(const char* name, const char* caption, int x, int y, int w);

  Program& p_;

 private:
  void Enter();
  int row_ = -1, col_ = -1;
};

// "Edit Roster": the names, age, height, weight, salary, college year and uniform of the roster screen's
// players of one team slot.
class ZQEDITROSTER : public GridEditorWindow {
  Q_OBJECT
 public:
  explicit ZQEDITROSTER(Program& p, QWidget* parent = nullptr);
  void SetSlot(TeamSlot slot) { slot_ = slot; }
  QPushButton* SAVECHANGES = nullptr;
  QPushButton* Command1 = nullptr;  // "&Cancel"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TeamSlot slot_{1};
};

// "Edit Player Stats": one statistics line (1 the real one) of the roster screen's players.
class ZQEDITSTATS : public GridEditorWindow {
  Q_OBJECT
 public:
  explicit ZQEDITSTATS(Program& p, QWidget* parent = nullptr);
  void SetSlot(TeamSlot slot, int line) {
    slot_ = slot;
    line_ = line;
  }
  QPushButton* SAVECommand = nullptr;
  QPushButton* CANCELCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TeamSlot slot_{1};
  int line_ = 1;
};

// "Edit Ratings": seventeen ratings of the roster screen's players.
class ZQEDITRATINGS : public GridEditorWindow {
  Q_OBJECT
 public:
  explicit ZQEDITRATINGS(Program& p, QWidget* parent = nullptr);
  void SetSlot(TeamSlot slot) { slot_ = slot; }
  QPushButton* SAVECHANGES = nullptr;
  QPushButton* Command1 = nullptr;  // "&Cancel"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TeamSlot slot_{1};
};

// "Real Team Stats": every team's real offensive or defensive totals; "&Ok" writes the team file.
class ZQREALTEAM : public GridEditorWindow {
  Q_OBJECT
 public:
  explicit ZQREALTEAM(Program& p, QWidget* parent = nullptr);
  ::ZQREALTEAM::Window& logic() { return logic_; }
  QLabel* Label1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QRadioButton* Option1 = nullptr;  // "Offense"
  QRadioButton* Option2 = nullptr;  // "Defense"
  QPushButton* SAVECOMMAND = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Option_Click(bool defense);
  void DrawType();
  ::ZQREALTEAM::Window logic_;
};

}  // namespace ui
