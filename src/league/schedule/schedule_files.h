// The league's schedule files: choosing the schedule in use, a new blank schedule and a schedule's name
// change (the name dialog ZQNEWSCHEDULE). A league keeps each schedule as a ".skd" file of its folder;
// the rules name the one in use.
#pragma once

#include <string>

struct Program;

namespace ZQSCHEDULE {

// Whether the schedule in use may be switched: not once any team 1..720 in use has a win or a loss.
bool ScheduleChoiceOpen(const Program& p);

// Makes the schedule file `name` (a file of the league folder, as the schedule file list shows it) the
// schedule in use: the rules' name and ScheduleFileName become it, the rules are written and read again.
// Does nothing when the choice is closed or `name` is not one bare file name. The caller loads the
// schedule (UpdateScheduleLists). Errors are told to the user; false then.
bool ChooseScheduleFile(Program& p, const std::string& name);

}  // namespace ZQSCHEDULE

namespace ZQNEWSCHEDULE {

// What the dialog's OK does (ScheduleNameMode "NEW" or "MODIFY").
enum class NameMode { New, Modify };

// The dialog's first text: "NewSchedule" for a new schedule; for a name change the name in use without
// its extension ".skd" (a name without that extension whole).
std::string StartingText(const Program& p, NameMode mode);

// The schedule file name for the typed text: the text trimmed, then ".skd" (whatever the user typed).
std::string ScheduleFileNameFor(const std::string& typed);

// Why `fileName` cannot name a schedule ("" when it can): not held whole by the rules' 30-character
// field, or not read back by the rules as that one file of the league folder (a path, "..", ":").
std::string ScheduleNameProblem(const std::string& fileName);

// The dialog's OK. Refuses a name that ScheduleNameProblem rejects, telling the user, and gives false:
// the dialog stays open. Otherwise, in the league folder:
// - New: creates the file empty (an existing file of that name is emptied) and sets ScheduleCount to 0.
//   A new "Sked.skd" also empties its copy SKED, which would otherwise fill it again when it is loaded.
// - Modify: moves the schedule in use to the new name: a copy, then the old file removed. A name that
//   differs from the old one only in letter case renames the file in place; the same name changes
//   nothing. When the copy fails the old file stays and keeps its name.
// Then the rules' name and ScheduleFileName become the new name, the rules are written and read again and
// the schedule is loaded. A failed create or copy is told to the user and leaves the name in use as it
// was; an old file that cannot be removed after the copy is left as it is. Gives true: the dialog closes.
bool Command1_Click(Program& p, NameMode mode, const std::string& typed);

}  // namespace ZQNEWSCHEDULE
