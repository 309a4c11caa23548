#include "narration/shot_narrators.h"
#include "program/program.h"

namespace ZQDESCRIPTIONS {

// A putback is told as the inside or outside shot its rebound left; a three-point putback goes to the
// three-point narration. A putback is never assisted: the booking clears the assist before telling it.
ShotFacts NarrateOffensiveReboundShot(Program& p) {
  p.session.narration.PlainShotLine = 0;
  ShotFacts facts;
  if (p.session.possession.ReboundState == 1) facts.Add(NarrateInsideShot(p));
  if (p.session.possession.ReboundState == 2) facts.Add(NarrateOutsideShot(p));
  return facts;
}

}  // namespace ZQDESCRIPTIONS
