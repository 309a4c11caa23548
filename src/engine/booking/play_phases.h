// The phases of the play booking, in the order the booking runs them. Each reads and writes the game
// in progress; a phase that can end the step returns Flow.
#pragma once

#include <string>

#include "engine/booking/game_statistics.h"
#include "program/play_result.h"

struct Program;

namespace booking {

// Play start: snapshot, per-play draws and resets, late-game shot flags, the points milestone, the
// cleared buffer, the altercation check, the calibration tallies, the side names and the ball-handler
// check.
void StartPlay(Program& p);
// The two altercation players exchange words: the exchange is counted for the fight trigger (up to
// the largest 16-bit count) and told.
void ExchangeWords(Program& p);
// The display names of the two sides.
void SetSideNames(Program& p);
// A ball handler who plays for the offense, drawn on court when needed; the long surnames completed.
void CheckBallHandler(Program& p);
// The ball handler's narration name of the lead-in.
void NameBallHandler(Program& p);
// The running tallies of the calibration report.
void TallyPlay(Program& p);
void TallyFastbreak(Program& p);

// Burning clock, the advance into the frontcourt and the throw-in.
Flow BookClockUseStep(Program& p);
bool IsClockUseStep(PlayResult result);

// The lead-in: defense getting back, lineups of a new period, a pending substitution, the press, the
// assisted-shot decision, the bring-up and set-up lines.
void LeadIn(Program& p);
// The assist chance in percent of the ball handler's play.
int AssistChance(Program& p);

// Build-up: assist adjustments, the passes to the shooter, clock lines, fumble, the drive and its
// kick-out pass, the shot-type counters, the held-ball and forced-timeout lines.
void BuildUp(Program& p);
void DriveKickOut(Program& p);
void CountShotType(Program& p);
void HeldBallLines(Program& p);
void ForcedTimeoutLines(Program& p);

// Result narration: possession count, violations, staged waved-off shot, narration by result.
void NarrateResult(Program& p);
// Counts one possession in the clubs' records, the season's and this game's: the offense's own, the
// defense's against it.
void CountPossession(Program& p);
// Flagrant fouls and ejections.
void GradeFlagrantFoul(Program& p);
// Foul-count lines, the free-throw award, the flagrant award, the free-throw record and the streaks.
void FoulCountAndAward(Program& p);
void StreakLines(Program& p, bool freeThrowRecord);

// Assist count line; shot defence and blocks; inbound spot, tie-up, forced timeout and on-court counts.
void AssistCountLine(Program& p);
void BookShotDefence(Program& p);
void BookBlock(Program& p);
void DeadBallFollowUps(Program& p);

// End-of-play tail: the tip-in, the fumbled rebound, the game-decided saying.
void TipIn(Program& p);
void FumbledRebound(Program& p);
void GameDecidedSaying(Program& p);

// The closing phase: the situation kept and temporarily injured players back.
void ClosePlay(Program& p);

}  // namespace booking
