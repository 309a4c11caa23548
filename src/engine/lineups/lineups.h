// The five on court of each game side during a game: who is taken off, who fills the empty slots,
// how the five are rearranged afterwards, and the commentary of the changes.
#pragma once

struct Program;
struct LineupState;

namespace ZQLOADLINEUPS {

// Recomputes the lineups of the side LineupUpdateSide asks for (none: both) by the removal rules and the
// fill, pass after pass until all ten slots are filled or 101 passes have run; a free-throw call with
// ten players on court changes nothing. Refreshes the game screen and narrates the changes.
void SetCourtLineups(Program& p);
// Keeps the lineups before a call for the commentary; both sides are narrated.
void SavePreviousLineups(Program& p);
// Tells the changes between PrevOnCourt and OnCourt in play-by-play lines and the spoken sentence, at
// most once per period and clock value.
void NarrateLineupChanges(Program& p);
// The game screen's quick-lineup command ends with it; it does nothing.
inline void QuickLineupStub(Program&) {}
// Forgets the moment of the last narration, so that the first change of a new game is told.
void ClearNarrationStamp(LineupState& l);
// Forgets every value the lineup calls keep from one call to the next, so that the next call works
// everything out afresh (a new game session starts without them as well).
void ForgetKeptValues(LineupState& l);

}  // namespace ZQLOADLINEUPS
