// The main window's Schedule command around the schedule editor.
#pragma once

struct Program;

namespace ZQMAINMENU {

// Before the editor opens: the schedule is read from its file, and when a game of it has been played
// the user is asked "Warning: Games have already been played! Continue?". False when the user chose No
// (the editor is not shown). A schedule that cannot be read is told and the editor still opens.
bool ScheduleMenuMayOpen(Program& p);

}  // namespace ZQMAINMENU
