// The shot of a possession and the overrides of a drawn result: the make chance of the shot's kind
// with its last corrections, made or missed with the and-one, the result overrides (hold ball, the
// late-game swing, the test field, the inbound, the move up the court, burning the clock), the block
// check and the scoring-play record.
#pragma once

struct Program;

namespace ZQPLAYBYPLAY {

// Works out the coverage and the make chance of the shot's kind, corrects the chances and draws made
// or missed: PlayResult "G", "GF", "M", "G3", "G3F" or "M3".
void ResolveShot(Program& p);

// The overrides right after the draw: hold ball, the late-game swing, the result test field, the
// inbound and the move up the court.
void ApplyResultOverrides(Program& p);

// Whether a missed shot was blocked: ShotBlocked.
void CheckBlockedShot(Program& p);

// An offense burning the clock keeps the ball: "BURN" in place of most results.
void ApplyBurnOverride(Program& p);

// The shot code of a made basket or free throw for the scoring plays ("I", "O", "D", "R", "B", "+",
// "F", "3", "-").
char ScoringPlayCode(const Program& p);

// Opens the scoring-play record of a made basket or free throw: scorer, side, period, code and his
// points in the game after the play. The scores and the clock are completed after the booking.
void OpenScoringPlay(Program& p);

}  // namespace ZQPLAYBYPLAY
