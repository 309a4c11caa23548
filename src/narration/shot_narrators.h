// The shot narrators: blocked shots, fast breaks and putbacks, time running out before a shot, drives,
// inside and outside two-point shots. Each writes into the play-by-play buffer from the current line.
#pragma once

struct Program;

namespace ZQDESCRIPTIONS {

void NarrateBlockedShot(Program& p);
void NarrateFastbreakShot(Program& p);
void NarrateOffensiveReboundShot(Program& p);
void NarrateNoShotAtHorn(Program& p);
void NarrateDriveShot(Program& p);
void NarrateInsideShot(Program& p);
void NarrateOutsideShot(Program& p);

}  // namespace ZQDESCRIPTIONS
