// The narrators of a shot's end and of its scoring: the made and missed finishes with their notes, the
// short shot phrases, the buzzer and basket-interference lines, the three-point shot, the dunk line and
// the assist line. Each writes into the play-by-play buffer from the current line.
#pragma once

#include "narration/narration_facts.h"

struct Program;

namespace ZQDESCRIPTIONS {

// How a made field goal ends, then the statistic notes (unless the make became goaltending).
void NarrateMadeShotFinish(Program& p);
// The statistic notes after a made shot.
void NarrateMadeShotNotes(Program& p);
// How a missed jump shot ends.
bool NarrateMissedShotFinish(Program& p);  // true as NarrateBlockedShot

void NarrateToughShot(Program& p);
void NarrateSpinMove(Program& p);
void NarrateGoaltending(Program& p);
void NarrateBallStuckOnRim(Program& p);
void NarrateLayup(Program& p);
void NarrateGoAheadShot(Program& p);
void NarrateTyingShot(Program& p);

// A shot released as the period clock runs out; the shooter (a player of the offense) is named in the
// highlight of a go-ahead buzzer beater.
void NarrateBuzzerBeater(Program& p, int shooter);
// A missed shot that rolls in but is waved off for basket interference by the offense. The defense gets
// the ball with a full shot clock: the shot's narrator returns that as its fact.
void NarrateBasketInterferenceCall(Program& p);

ShotFacts NarrateThreePointShot(Program& p);
void NarrateDunk(Program& p);
bool NarrateMissedDunk(Program& p);  // true as NarrateBlockedShot
void NarrateAssist(Program& p);

}  // namespace ZQDESCRIPTIONS

namespace ZQDESCRIPTIONS {

// Commentary on the officials' calls: doubt about a foul call, the reaction of the player the call went
// against, and a ball handler begging for a foul (written over the current line).
void NarrateQuestionableCall(Program& p);
void NarrateReactionToCall(Program& p);
// The reaction with the foul away from the ball as the narrator that calls it has decided it.
void NarrateReactionToCall(Program& p, bool foulAwayFromBall);
void NarrateBeggingForCall(Program& p);

}  // namespace ZQDESCRIPTIONS

namespace ZQDESCRIPTIONS {

// The foul on a shot: who fouled the shooter, how hard, and how the call was taken. Returns the
// defender the hard-foul decision settled.
[[nodiscard]] BallDefenderFacts NarrateShootingFoul(Program& p);
// Whether the foul of the play is a hard one; may settle the ball handler's defender again (returned).
[[nodiscard]] BallDefenderFacts DecideHardFoul(Program& p);
// The sentence naming the player called for the foul, on the current line.
void NarrateFoulCalled(Program& p);

}  // namespace ZQDESCRIPTIONS

namespace ZQDESCRIPTIONS {

// One free throw: the approach, the shot with its ordinal, the result, a lane violation and a streak.
// Returns the free throws of the trip taken after this one, which the booking keeps (a lane violation
// on the defense gives the missed one again).
int NarrateFreeThrow(Program& p);

}  // namespace ZQDESCRIPTIONS

namespace ZQDESCRIPTIONS {

// The ball out of bounds: who touched it last, how it went out, and the side that inbounds (which it
// decides, counting the turnover when the ball changes sides).
OutOfBoundsFacts NarrateOutOfBounds(Program& p);
// The shot-clock violation.
void NarrateShotClockViolation(Program& p);

}  // namespace ZQDESCRIPTIONS

namespace ZQDESCRIPTIONS {

// A foul not committed on a shot: a reach, a hold, a foul in the backcourt or away from the ball, a foul
// on purpose, a hard foul.
// Returns the defender the hard-foul decision settled.
[[nodiscard]] BallDefenderFacts NarrateNonShootingFoul(Program& p);

}  // namespace ZQDESCRIPTIONS

namespace ZQDESCRIPTIONS {

// Two opposing players fouled on one whistle, each told with his fouls counting this one (the booking
// charges both).
void NarrateDoubleFoul(Program& p);
// The review of a hard foul and its ruling (common, flagrant 1 or flagrant 2).
void NarrateFlagrantFoul(Program& p);
// The officials at the monitor; tells no outcome.
void NarrateReplayReview(Program& p);

}  // namespace ZQDESCRIPTIONS

namespace ZQDESCRIPTIONS {

// The charge or the illegal screen; an illegal screen away from the ball makes the screener the ball
// handler (the player charged).
OffensiveFoulFacts NarrateOffensiveFoul(Program& p);

}  // namespace ZQDESCRIPTIONS
