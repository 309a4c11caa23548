// The calls through which the game screen's displays (the court markers, the animations, the
// play-by-play and the refresh) put right or set the few game values they show from.
//
// Sides are 1 (visitor) and 2 (home); court slots are 1..5.
#pragma once

struct Program;

namespace ZQGAMECALLS {

// The court markers' icon style in force: 0 position .. 3 name (large icon), 4 photo.
void SetCourtIconStyle(Program& p, int style);

}  // namespace ZQGAMECALLS
