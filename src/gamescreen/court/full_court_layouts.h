// The full-court layouts: the inbound, the free throws, the fastbreak and the jump ball.
#pragma once

#include "program/side.h"

struct Program;

namespace ZqGameDisplayFullCourt {

// The thrower-in and the receiver (chosen here, or as received on the internet client, checked), the
// offense formation, the ball at the thrower-in (hidden) and the defense around the basket.
void PlaceFullCourtInbound(Program& p);
// The shooter on the line, the lane spots, or the two columns at half court for technical free throws.
void PlaceFullCourtFreeThrow(Program& p);
// The runners in their lanes past half court, the trailers, the defenders back and the others; one
// random exchange of two runners' places; the ball hidden.
void PlaceFullCourtFastbreak(Program& p);
// The captions and stat text of side `side`'s marker at court slot `slot` for a jump ball.
void SetJumpBallCaptions(Program& p, Side side, int slot);
// The ten markers around the jump circle, the jumpers at the centre, JumpBallX set.
void PlaceFullCourtJumpBall(Program& p);

}  // namespace ZqGameDisplayFullCourt
