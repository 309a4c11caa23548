// One free throw of a trip to the line: the shooter's chance against his era, carried to the game's
// level, one draw, a miss chosen on the game screen, and the shooter's free-throw streak.
#pragma once

struct Program;

namespace ZQPLAYBYPLAY {

// The ball handler shoots one free throw: PlayResult becomes "FTG" (made) or "FTM" (missed); the chance
// per 1000 is left in FreeThrowChance.
void ShootFreeThrow(Program& p);

}  // namespace ZQPLAYBYPLAY
