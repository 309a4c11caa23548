// Playing the next game of a playoff series: "Play" (the game set-up window, then the game screen for a
// user-coached game) and "Auto" (two computer coaches, in fast mode unless computer games are watched).
// The game is booked into the series by the post-game processing.
#pragma once

#include <functional>

struct Program;

namespace ZqPlayoffs2011 {

enum class SeriesGameOutcome {
  Played,          // the game was started (and, unless a user left it, played to its end)
  Refused,         // a check refused it with its message
  DatesDeclined,   // the user declined the invalid dates: the series panel is to be shown
};

// The next game of series `series` (1 to 15) of the current bracket. Refused while a series of the
// previous round (PreviousRoundSeries) is still open. The dates of
// the series panel are saved before the record is reloaded, so that dates just chosen are kept.
// `checked`, when given, runs once the checks and the dating have let the game go ahead, before the
// teams are loaded.
SeriesGameOutcome PlaySeriesGame(Program& p, int series, bool autoPlay,
                                 const std::function<void()>& checked = {});

// Whether any series in `first`..`last` of the current bracket is still to be played (has a team and is
// not decided), as the grid's "Play" buttons show it.
bool SeriesOpen(Program& p, int first, int last);

}  // namespace ZqPlayoffs2011
