#include "narration/shot_narrators.h"
#include "program/program.h"

namespace ZQDESCRIPTIONS {

// A putback is told as the inside or outside shot its rebound left; a three-point putback goes to the
// three-point narration.
void NarrateOffensiveReboundShot(Program& p) {
  p.session.narration.PlainShotLine = 0;
  p.session.game.ShotAssisted = false;
  if (p.session.possession.ReboundState == 1) NarrateInsideShot(p);
  if (p.session.possession.ReboundState == 2) NarrateOutsideShot(p);
}

}  // namespace ZQDESCRIPTIONS
