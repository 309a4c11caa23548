// Game set-up and per-step services of the game flow: the court ratings of the five on court, the
// point spread, the era calibration, the game preparation and start and the jump ball.
#pragma once

#include "program/side.h"
#include "program/team_slot.h"

struct Program;

namespace ZQGAMETOOLS {

// Rates each side's five on court as a unit into the court totals.
void CalculateCourtRatings(Program& p);
// The season-usage level 0..3 of a player of a side.
int UsagePenaltyLevel(Program& p, Side side, int player);
// The predicted margin of the coming game and its favourite.
void CalculatePointSpread(Program& p);
// Sets the era correction values of a league game from a sample of the league's replay statistics.
void CalibrateEra(Program& p);

// Leaves team slot `slot` in SlotIndex for the game screen, which reads it once the engine has returned:
// its jump-ball Continue takes the side there as the side whose press it is, its matchup buttons fall
// back to it where the situation names no side, and a game-plan window opened during the game plays
// the side other than it. 0 and 3 name no side.
void LeaveSlotForGameScreen(Program& p, TeamSlot slot);
// The slot a loop over both game sides ends past, left where a procedure has worked on both sides.
inline constexpr TeamSlot kSlotPastTheSides{3};

}  // namespace ZQGAMETOOLS

namespace ZQGAMETOOLS {

// A game's preparation starts here, before its teams load and its kind, date and coaches are chosen:
// the session of the last game gives way to a fresh one. Only what outlasts one game is kept: the
// playoff mode of a playoff run, whether the end of the last game was shown, and a caller's own
// possession step. The new game is no resumed game (GameStartState::ResumedGame) until the resume marks
// it.
void NewGameSession(Program& p);
// Brings every per-game value to its start for the two loaded sides.
void SetupGame(Program& p);
// The game's score, fouls, playing times, logs and the tallies the play booking keeps, cleared (part of
// a game's preparation).
void ClearGameTallies(Program& p);
// Both defences start from no settings of their own: no steal or quick fouls, pressure, coverage or
// double teams (a scheduled game, before its coaches choose).
void ClearDefenseSettings(Program& p);
// The coverage and double teams that the defence puts on the players 1..30 of `side`, kept as the
// confirmed settings that the possession step puts back after a one-play call.
void KeepCoverageSettings(Program& p, Side side);
// Both sides' coverage and double teams kept so, and with them each side's help.
void KeepDefenseSettings(Program& p);
// Marks the game in progress, takes a provisional offense and enters the main loop at the first
// jump-ball stage.
void StartGame(Program& p);
// The opening narration and the tip; leaves the winner on offense with the situation "OFFENSE".
void RunJumpBall(Program& p);
// Whether the lineups must be looked at at a dead ball (also when the user asked for a substitution);
// when so, the lineups are chosen again. Leaves LineupUpdateSide at both sides.
bool CheckSubstitutions(Program& p);

}  // namespace ZQGAMETOOLS
