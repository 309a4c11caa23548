// The player pictures beside the markers: size, place, tooltip, source (photo, uniform or the generic
// picture of the player's position) and whether each is shown.
#pragma once

#include "program/roster_place.h"
#include "program/side.h"

struct Program;

namespace ZqGameDisplayPlayerPix {

// Picture `n` (1..10, tied to court slot n or n - 5) of player `place` of game side `side`; any other
// n changes nothing.
void ShowPlayerPictures(Program& p, int n, Side side, RosterPlace place);

}  // namespace ZqGameDisplayPlayerPix

namespace ZqGameDisplay {

// Side PictureSide's uniform (road for side 1, home for side 2) into picture n, shown; hidden when the
// file is missing.
void ShowUniformPicture(Program& p, int n);

}  // namespace ZqGameDisplay

namespace ZqGameDisplayCourtPlayers {

// Hides the ten pictures, except in the photo icon style.
void HidePlayerImages(Program& p);

}  // namespace ZqGameDisplayCourtPlayers
