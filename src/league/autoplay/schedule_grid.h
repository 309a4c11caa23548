// The auto-play window's schedule grid: a click on a cell acts on the game of its row by the column.
// The status column marks or unmarks the game, a team column opens that team's roster, a coach column
// switches that side between the computer and a human coach, and a leader column shows the box score
// of a played game.
#pragma once

#include <string>

struct Program;

namespace ZQAUTOPLAY {

// Columns of the schedule grid.
enum GridColumn {
  kGridScore = 0,
  kGridVisitor = 1,
  kGridVisitorCoach = 2,
  kGridHome = 3,
  kGridHomeCoach = 4
};

// What the window does after a click.
struct GridClick {
  bool setCellText = false;  // the clicked cell shows `cellText`
  std::string cellText;
  bool openRoster = false;  // the roster window opens on the team loaded in team slot 1
};

// A click on cell (row, column) of the grid: the game is the day display's RowGame of the row (none: nothing
// happens). The mark and the coach switch change the schedule in memory; the coach switch also
// redraws the day and writes the schedule. Messages go through the prompts.
GridClick Grid_Click(Program& p, int row, int column);

}  // namespace ZQAUTOPLAY
