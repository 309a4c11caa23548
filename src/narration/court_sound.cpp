#include "narration/flow_narrators.h"
#include "narration/narrator_tools.h"

namespace ZQDESCRIPTIONS {

// Half of the lines without a sound get one: a shoe squeak (the bounce of the draw counts as a
// squeak), a pass or a dribble. Both draws are made whether or not the line already has a sound.
void AddCourtSoundEvent(Program& p) {
  const int line = p.session.narration.PbpLineCount;
  const int chance = narrate::Roll(p, 2);
  if (pbp::Sound(p, line) == 0 && chance == 1) {
    int sound = 2 + narrate::Roll(p, 4);
    if (sound == 4) sound = 3;
    pbp::SetSound(p, sound);
  }
}

}  // namespace ZQDESCRIPTIONS
