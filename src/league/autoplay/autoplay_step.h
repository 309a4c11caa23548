// The auto-play step: one call plays at most one marked game of the schedule. It chooses the next game
// marked "N" in date order, shows its day and panel, and plays a game between two computer coaches in
// fast mode inside the call (the quick computer game). A game with a human coach stops the run with a
// message and stays marked: auto-play plays only games between two computer coaches.
//
// Computer games of one day are booked under one league journal, made durable once when the run leaves
// the day, so that a day of games costs one sync and a stopped program leaves the league at the last
// finished day.
#pragma once

struct Program;
struct ScheduleGameRecord;

namespace ZQAUTOPLAY {

// The largest valid date key (December 31 in the season order) plus one: a game with this key or a
// larger one is never chosen.
inline constexpr int kNoDateKey = 1232;

// The season month order of calendar month `month`: September 1 to December 4, January 5 to August 12.
int SeasonMonthOrder(int month);
// The date key of a game: month order x 100 + day; the month order is the calendar month itself when
// `calendarOrder`. A month outside 1 to 12 gives kNoDateKey.
int DateKey(const ScheduleGameRecord& game, bool calendarOrder);
// The next marked game to play, 0 when none can be chosen: the earliest computer-only game not later
// than the earliest game with a human coach (on the same date the computer-only game first), unless a
// marked game lies before it, when the earliest marked game of all is taken. Among equal keys the first
// entry wins.
int ChooseNextGame(const Program& p);

// The step. Returns true when it chose a game (played, or stopped at a human coach), false when nothing
// was marked or no marked game could be chosen (the run then ends with its message).
bool PlayCommandChosen(Program& p);
// The quick computer game: prepares game `game` between two computer-coached teams and plays it, in
// fast mode unless the settings ask to watch such games. Does nothing while the run is stopped.
void QuickAutoLoadAndPlay(Program& p, int game);

// Commits the journal of the day of computer games being booked, if one is open. A commit that fails
// (too little room on the disk) puts the day back, tells the user and ends the run, as a game of the day
// that fails: false then.
bool CommitDayJournal(Program& p);

}  // namespace ZQAUTOPLAY
