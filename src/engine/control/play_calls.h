// The calls through which the game screen changes the play in progress: the offense's call, the ball,
// the decision, the defence's one-play call, the timeout. Each writes the game state it names and
// nothing else; the screen decides, the engine keeps the game.
//
// A side is a Side (visitor or home); players are roster places of a side; court slots are 1..5.
#pragma once

#include "program/offense_call.h"
#include "program/roster_place.h"
#include "program/side.h"
#include "program/situation.h"

struct Program;

namespace ZQGAMECALLS {

// The offense's call of the coming play.
void SetOffenseCall(Program& p, OffenseCall call);
// What the main loop does next.
void SetSituation(Program& p, Situation situation);
// The side whose call is pending; none while the buttons are greyed.
void GiveDecisionTo(Program& p, std::optional<Side> side);
// The ball handler (0 = none chosen yet), and with a court slot the slot he holds.
void GiveBallTo(Program& p, int player);
void GiveBallTo(Program& p, RosterPlace player, int slot);
// The court slot of the ball handler.
void SetBallHandlerSlot(Program& p, int slot);
// A player's shot option: 1 inside, 2 outside, 3 three.
void SetShotOption(Program& p, Side side, RosterPlace player, int option);
// The step runs off a pass chosen on the screen (1) or not (0).
void SetPassStep(Program& p, int on);
// The offense no longer burns the clock: its play box offers a shot again.
void EndClockBurn(Program& p);
// The coming step's call was made in the play grid or by the play-now routine: the step moves the ball
// to another player less often.
void MarkPlayGridCall(Program& p);
// The pass being made is ruled a turnover.
void MarkBadPassTurnover(Program& p);
// The result of the last step is dropped before the next call.
void ClearPlayResult(Program& p);
// The result of the last step is kept as the last result and dropped as the current one.
void SetAsidePlayResult(Program& p);
// After a completed pass the possession goes on: the offense decides again, with no ball handler and
// no call.
void ResumeOffenseAfterPass(Program& p);
// The three-point attempt of a Force 3 play (1) or none (0).
void SetForceThreeCall(Program& p, int on);
// The coverage on the ball handler that the coming step weighs.
void SetBallCoverage(Program& p, int coverage);
// The defence's one-play call on the ball handler, in the tables of his shot option (1 inside,
// 2 outside, 3 three): his double team and coverage, and the ball coverage of the step.
void SetCoverageOnBallHandler(Program& p, int shotOption, int doubleTeam, int coverage);
// The coverage, double teams and help as they stand, kept so that the step puts them back after a
// one-play call.
void KeepDefenseBeforeOnePlayCall(Program& p);

// The free-throw shooter misses on purpose ("Intentionally Miss FT") or not.
void SetIntentionalMiss(Program& p, bool miss);

// A timeout called by `side`: the timeout focus time, the flags of a timeout in progress and called, one
// timeout fewer left (never below none) and the side's counts by period and by six-second bucket of the
// clock.
void CallTimeout(Program& p, Side side);
// A timeout is in progress until the next step's time is worked out.
void MarkTimeoutInProgress(Program& p);
// Play goes on after the timeout (Continue out of "TIMEOUT-OFFENSE", a completed pass): the offense's
// play box offers a shot again and the next step's time is an ordinary one.
void EndTimeoutInProgress(Program& p);
// After the user's pass the deciding side's next call stays with the user, whatever the play-calling
// share; the next possession step gives it back.
void KeepNextCallWithUser(Program& p);
// The abbreviation of the team of `side` as the team that took the timeout.
void NameTimeoutTeam(Program& p, Side side);
// The timeout has been played out by the game loop.
void MarkTimeoutTaken(Program& p);

}  // namespace ZQGAMECALLS
