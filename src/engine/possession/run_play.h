// Module ZQPLAYBYPLAY: one possession step, from the call to the booked, presented and timed result.
#pragma once

#include <string>

struct Program;

namespace ZQPLAYBYPLAY {

// One possession step: the opening, the court ratings and the end of a finished game, the play start,
// the competing chances and the draw, the outcome without a shot or the shot, the result overrides and
// free throws, then the time used, the booking, the presentation, the clock and the hand-over.
void RunPlay(Program& p);

// The clock text of the event log: the game clock after the play's time, "12:05", "1:05.3", "09.5",
// or with the tenths hidden "1:05", ":09" (the last second showing as ":01").
std::string FormatEventClock(const Program& p);

// The play start: the event-log entry, the ball moved to a teammate before the play, each side's
// off-position value. Returns true for a free-throw call. With `namedByWeighing` the entry's call, team
// and player fields and BallHandlerName are left to WritePlayEvent, which the weighing of a call that
// is no free throw runs: the entry keeps only its clock and period until then.
bool StartPlay(Program& p, bool namedByWeighing = false);

// The play's fields of the current event-log entry from the call and the ball handler as they stand:
// the call in lower case, the offense's abbreviation, and BallHandlerName (his last name, a cut surname
// completed), which it sets.
void WritePlayEvent(Program& p);

// The resume-save name of the game in progress: side 1's abbreviation, " at ", side 2's and ".ZAZ",
// each abbreviation made safe as part of one file name in the league folder.
std::string ResumeSaveName(const Program& p);

// The score text of the current event-log entry: side 1's score (its last three digits) right-aligned
// in three, "-", side 2's score.
void WriteScoreText(Program& p);

// The result code of the current event-log entry: the play result, cut or padded with blanks to six.
void WriteResultCode(Program& p);

}  // namespace ZQPLAYBYPLAY
