// Leaving the program from the main window: every way ends it at once, without a question.
#pragma once

struct Program;

namespace ZQMAINMENU {

// The Exit menu and the main window's "Seasons" label end an internet game's connection before the
// program ends (the other ways of leaving drop it with the process).
void CloseConnectionBeforeExit(Program& p);

}  // namespace ZQMAINMENU
