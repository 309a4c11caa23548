// The game screen's strategy option controls: the offense panel's pace, quick shot, last shot and
// timeout-after-score; the defence call box's quick foul, steal/foul, timeout and no-fouls; and the
// dead-ball bench panel's inside offense, pace, crash boards, defence type, pressure, help, timeout
// focus and free-throw shooter's substitute. Each click stores one strategy value of one side at once:
// the offense panel's that of the side on offense, the defence box's that of the side on defence, the
// bench panel's that of the deciding side. Nothing is sent or redrawn here.
#pragma once

#include <string>

#include "gamescreen/bench/strategy_lists.h"
#include "program/possession_state.h"

struct Program;

namespace ZQGAMESCREEN {

// Whether this computer may change the options now: always outside an internet game; in one, only
// while its own side decides. The offense panel's and defence box's controls store nothing otherwise.
bool LocalSideDecides(const Program& p);

// The offense panel. `entry` is the list entry chosen (0 = first); a check box gives its new value.
// A pace entry stores the pace it names ("Last Shot" is 6 whichever entry it is).
bool PaceList_Click(Program& p, int entry);
bool QuickShotCheck_Click(Program& p, bool checked);
bool LastShotCheck_Click(Program& p, bool checked);
bool TimeoutOffenseCheck_Click(Program& p, bool checked);

// The defence call box: the entry chosen is stored, the fourth (the offense's poorest free-throw
// shooter, when the play box listed him) as 3.
bool QuickFoulList_Click(Program& p, int entry);
bool StealFoulCheck_Click(Program& p, bool checked);
bool NoFoulCheck_Click(Program& p, bool checked);
bool TimeoutDefenseCheck_Click(Program& p, bool checked);

// The bench panel's strategy lists, as its last build offered them (BenchView): the entry stores the
// code behind it for the deciding side. False for an entry the list does not hold.
bool BenchList_Click(Program& p, bench::SideList list, int entry);
bool InsideOffenseList_Click(Program& p, int entry);
bool OffPaceCombo_Click(Program& p, int entry);
bool CrashBoardsList_Click(Program& p, int entry);
bool TypeList_Click(Program& p, int entry);
bool PressureList_Click(Program& p, int entry);
bool HelpList_Click(Program& p, int entry);

// The timeout focus of a list entry's text: "None" (or empty) none, "Offense", "Defense",
// "Fastbreak", "Pressure", and "Rebounding" the rebound focus; the text is taken without its blanks.
TimeoutFocusKind FocusOfEntry(const std::string& text);
// Stores the focus of the chosen entry's text for the deciding side.
bool TimeoutFocusList_Click(Program& p, const std::string& text);
// Stores the player behind the chosen entry as the free-throw shooter's substitute ("None" stores 0);
// no entry chosen (-1) or one past the list as the panel built it changes nothing.
bool FreeThrowShooterSubList_Click(Program& p, int entry);

}  // namespace ZQGAMESCREEN
