// The shot narrators: blocked shots, fast breaks and putbacks, time running out before a shot, drives,
// inside and outside two-point shots. Each writes into the play-by-play buffer from the current line;
// a shot's narrator returns what it decided of the play for the booking to apply.
#pragma once

#include "narration/narration_facts.h"

struct Program;

namespace ZQDESCRIPTIONS {

// The blocked shot, told once in a step. True when the block of a lob or alley-oop is not told: the
// booking counts the shot as not blocked.
bool NarrateBlockedShot(Program& p);
ShotFacts NarrateFastbreakShot(Program& p);
ShotFacts NarrateOffensiveReboundShot(Program& p);
void NarrateNoShotAtHorn(Program& p);
ShotFacts NarrateDriveShot(Program& p);
ShotFacts NarrateInsideShot(Program& p);
ShotFacts NarrateOutsideShot(Program& p);

}  // namespace ZQDESCRIPTIONS
