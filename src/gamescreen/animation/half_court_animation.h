// The half-court play animation: after a narration line is shown, the ball flies from where it lies to
// the ball handler's marker or to the basket, the ball handler may first drive toward the basket, a
// missed shot bounces off the rim, and pop-ups announce steals, turnovers and blocks. Only the ball
// and the ball handler's marker (court slot PlayBallHandlerSlot) move; they are left where they end.
#pragma once

#include <cstdint>

struct Program;

namespace ZQshowPBP {
class PbpScreen;
}

namespace ZqVideo {

// Animates the line being presented (PbpState::PbpLineIndex, also named ShowLineIndex) when its ball
// slot names a new holder or the shot. The screen gives the sleeps, the yields, the repaints, the
// effect sound and nothing else. Any failure after the entry checks ends the step with the ball's
// colour reset; the presentation goes on with the next line.
void AnimateHalfCourtStep(Program& p, ZQshowPBP::PbpScreen& screen);

// The pause after each drive step and after each flight pass (two steps) at the ball speed 0..20 (0
// fastest): 7 ms a speed unit, and the speed times 200 / 21 rounded (190 ms at 20).
int DriveStepPauseMs(int ballSpeed);
int FlightPassPauseMs(int ballSpeed);
// The step count of a drive of `moveDistance` twips: one step a 300 twips, at least 7 (a fraction
// gives its whole part as the steps taken).
double DriveStepCount(std::int32_t moveDistance);
// The step count of a flight of `length` twips across a court picture of `diagonal` twips: 100 for the
// whole diagonal, three tenths of that for a blocked shot, kept within 5..100.
double FlightStepCount(std::int32_t length, std::int32_t diagonal, bool blockedShot);

}  // namespace ZqVideo
