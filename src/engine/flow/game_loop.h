// The main loop over the situation string, with its per-pass preparation, the computer's late-game
// settings and timeouts, the fast-break set-up, the inbound phase and the computer's calls.
#pragma once

struct Program;

namespace ZQSETPLAYBOX {

// Drives the game from the current situation: computer calls run at once, pass after pass; returns
// when a user-coached side must call, when the game is over or auto-play is being left. A new period
// and the jump ball continue inside the same call.
void RunGameLoop(Program& p);
// The screen's Continue of a watched computer game that its Pause held: the held pass goes on from the
// step after the pause, then the loop as RunGameLoop.
void ContinuePausedGame(Program& p);
// SideName of each side: its team's name, less a closing " C" or " L" unless the two names would then
// be the same.
void BuildSideNames(Program& p);
// Whether the coming possession plays its inbound phase first (InboundPhase).
void DecideInboundPhase(Program& p);
// The fast break's numbers, runners, lanes, spots and defenders back.
void SetUpFastbreak(Program& p);
void ChooseFastbreakPlayers(Program& p);
// At a free throw every defender is shown, and plays, guarding the offensive court slot of his own
// number (slot k guards slot k), in fast mode as on the screen.
void MatchFreeThrowDefenders(Program& p);
// The computer's late-game settings and the timeouts whose moment has come (one pass).
void LateGameSettingsAndTimeouts(Program& p);

}  // namespace ZQSETPLAYBOX
