// The full-court chalkboard animation's entry points and its ball-loss steps: the dispatcher that
// animates one narration line, the steal, the ball out of bounds and the violation banners, the
// jump-ball tip, the fast break coming up the floor and the defence closing out on the ball handler.
// The game screen forwards its hooks AnimateFullCourtStep, MorphMarkersToSpots (the tip),
// AnimateFastbreakAdvance and AnimateDefenderToBall here. They move the court markers
// (Program::courtMarkers), keep the working state (Program::fullCourtAnimation) and use the screen only
// to sleep, yield, repaint and show the result banner. Positions are twips on the court picture.
#pragma once

#include <cstdint>
#include <string>

#include "gamescreen/playbyplay/pbp_screen.h"

struct Program;

namespace ZqVideoFullCourt {

// --- Entry points.

// Animates the line being shown (PbpLineIndex) on the chalkboard: repairs the sides, takes the next
// ball holder, then runs the drive, the defence's close-out, the shot and the ball's flight, or the
// steal, out-of-bounds or violation step, and pauses after the play.
void AnimateFullCourtStep(Program& p, ZQshowPBP::PbpScreen& screen);
// The jump ball's tip: the jumpers' places beside the ball, the ball to the player who touches it and
// on to the one who ends up with it, then a pause.
void AnimateTipOff(Program& p, ZQshowPBP::PbpScreen& screen);
// Line 1 of a fast break: the ball handler blinks, the runners and the defenders who got back glide
// to their places in the attacked half with the ball beside its holder.
void AnimateFastbreakAdvance(Program& p, ZQshowPBP::PbpScreen& screen);
// The defence closes out on the ball handler: the fouling defender to one side of him, the help
// defender given a spot beside him, the others shifted a little.
void AnimateDefenderToBall(Program& p, ZQshowPBP::PbpScreen& screen);

// --- The ball-loss steps the dispatcher hands a line to.

// The ball to the stealer's marker, then " STEAL - NAME " in the defence's colours.
void AnimateSteal(Program& p, ZQshowPBP::PbpScreen& screen);
// The ball to the player it went out off, then over a sideline or the attacked baseline.
void AnimateOutOfBounds(Program& p, ZQshowPBP::PbpScreen& screen);
// The violation's banner while the ball flashes red.
void AnimateViolation(Program& p, ZQshowPBP::PbpScreen& screen);

// The turnover code of the line being shown (PbpLineTurnoverCode, the narration's PbpLineAnimCue): 90
// out of bounds, 91..95 violations, 101..105 a steal by that court slot's defender; 0 outside the table.
int TurnoverCode(const Program& p);
// The banner caption of violation code 91..95; empty for any other code.
std::string ViolationCaption(int code);
// The step count of a steal's flight over `distance` twips: 1.2 steps per 100 twips, at least 2.
int StealSteps(double distance);
// The step count of one leg of a ball going out of bounds: one step per 100 twips, at least 7.
int OutOfBoundsSteps(double distance);

// The glide steps of the fast-break advance for its longest move (whole twips): one step a whole 300
// twips, rounded to the nearest, at least 5.
int FastbreakGlideSteps(std::int32_t longestMove);

// --- Shared by the ball-loss steps.

// Sleeps `ms` milliseconds when it is above 0.
inline void Pause(Program& p, ZQshowPBP::PbpScreen& screen, int ms) {
  if (ms > 0) screen.Sleep(p, ms);
}
// Shows the result banner with `caption` in the colours given, flashes the ball ten times between its
// normal colour (BallColour, black border) and red (white border) with `flashMs` after each flash,
// holds it for 20 pauses of ChalkboardSpeed x 10 ms and hides it.
void ShowLossBanner(Program& p, ZQshowPBP::PbpScreen& screen, const std::string& caption, int backColour,
                    int foreColour, int flashMs);

}  // namespace ZqVideoFullCourt
