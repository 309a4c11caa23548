// The narrators of the flow of possession: the ball brought up, throw-ins and the move-up, delays and
// altercations, the ball in a player's hands, loose balls and tie-ups, and the end of a period. Each
// writes into the step's play-by-play buffer; a few also decide game state (the inbounder, the rest of
// a delay, the jumpers of a tie-up, the kick-out's continued possession, the strategies and timeouts
// at a period end). A narrator that decides a game fact returns it for the booking to apply.
#pragma once

#include "narration/narration_facts.h"
#include "program/offense_call.h"

struct Program;

namespace ZQDESCRIPTIONS {

// The last line gets a random court sound (shoe squeak, pass or dribble) when it has none.
void AddCourtSoundEvent(Program& p);

// Ball advance.
void NarrateFastbreakStart(Program& p);
void NarrateBringBallUp(Program& p);
void NarratePressDefense(Program& p);
void NarrateShotClockWindingDown(Program& p);

// Throw-ins and the move-up, told with the inbounder holding the ball. A stolen throw-in or advance is
// told up to the steal; once the booking has found the stealer, the steal line follows.
void NarrateInbound(Program& p);
void NarrateStolenInbound(Program& p);
void NarrateInboundTrouble(Program& p);
void NarrateMoveUp(Program& p);
void NarrateStolenMoveUp(Program& p);

// Delays and altercations. The delay returns how long it rests every player (tenths of a second).
int NarrateDelay(Program& p);
// The two altercation players exchanging words (the booking counts the exchange).
void NarrateExchangingWords(Program& p);

// The ball in a player's hands. A putback when the ball is in the hands of an offensive rebounder (the
// booking makes the call the offensive rebound); else the defender the on-ball defense settled.
[[nodiscard]] ShooterWithBallFacts NarrateShooterWithBall(Program& p);
void NarratePassToReceiver(Program& p);
void SetReceiverLocationPhrase(Program& p);
void NarrateDribble(Program& p);

// Loose balls and tie-ups. The one-line narrators write the current line (the caller opened it).
void TurnoverNarrationHook(Program& p);
void NarrateLooseBall(Program& p);
void NarrateBallRecovered(Program& p);
void NarrateFloorScramble(Program& p);
void NarrateDiveForLooseBall(Program& p);
// True when the offensive rebounder passed the ball back out: the possession goes on in the half court.
bool NarrateKickOutPass(Program& p);
TieUpFacts NarrateTieUp(Program& p);

}  // namespace ZQDESCRIPTIONS

namespace ZQclock {

// The moment the period clock runs out: the narration's marks of the period's end and, unless free
// throws are still to come, the review of a basket at the buzzer and the spoken score.
void NarratePeriodHorn(Program& p, bool freeThrowsToCome);
// The lines of a period's end when the game goes on (the engine has made the call the period's end):
// the winner, the end of the quarter, half or game, the score and the leading scorers. `endingCall` is
// the call of the play that ended the period.
void NarrateEndOfPeriod(Program& p, OffenseCall endingCall);

}  // namespace ZQclock
