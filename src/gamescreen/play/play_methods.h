// The game screen's public methods that carry out a call: each sets the offensive call and the values
// the play needs, then runs one possession step or lets the defence answer first ("DEFENSE-CALL"), and
// re-enters the game loop. The loop runs every computer-decided play that follows and returns when a
// side coached by the user must decide again or the game is over, so each method returns only then.
// On the host of an internet game the remote player's calls arrive here as well.
#pragma once

#include <optional>

#include "program/side.h"

struct Program;

namespace ZQGAMESCREEN {

// The offense's calls.
void ShootChosen(Program& p);
void DriveChosen(Program& p);
void FastBreakChosen(Program& p);
void FreeThrowChosen(Program& p);
void BurnChosen(Program& p);
void PassChosen(Program& p);
// The play grid's call for the court slot in ChosenPlayerSlot.
void PlayGridChosen(Program& p);
// The computer decides for the user's side.
void ComputerChosen(Program& p);

// The dead-ball advance by one step (the opening ceremony and the jump ball at the start of the game).
// `pressing` is the side whose press this is: at the second stop before the jump ball its anthem and
// lineups come first when due.
void ContinueChosen(Program& p, std::optional<Side> pressing);
// The same for a press whose side is the one the team slot was last left at (SlotIndex): the internet
// peer's "READY".
void ContinueChosen(Program& p);
// The deciding side takes a timeout (the caller has checked that it has one left).
void TimeoutChosen(Program& p);

// The defence's answer with the one-play call in DefenseCallCoverage; runs the possession step.
void DefensePlayCallChosen(Program& p);

// The custom play in CustomPlayType and CustomPlayPlayer: who gets the ball and the call; the defence
// always answers first.
void UsePlayNowRoutine(Program& p);

// On the host of an internet game: the guest's call, whose code and settings the receiver has put in
// NetPlayCode and the call values, run by the matching method above ("BURN" runs BurnChosen); the play
// buttons are coloured afterwards. An unknown code runs nothing.
void RunRemotePlayCall(Program& p);

// Takes the play boxes away and returns the play buttons to their normal colour before a call is
// carried out, so that nothing can be called meanwhile.
void GrayButtons(Program& p);

}  // namespace ZQGAMESCREEN
