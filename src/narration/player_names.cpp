#include "narration/player_names.h"

#include "narration/field_text.h"

namespace narrate {

void RenewNameTexts(NarrationState::NameTexts& texts, const FixedText<15>& field) {
  texts.source = field;
  AssignTrimmed(texts.trimmed, field);
  AssignRtrimmed(texts.rtrimmed, field);
  texts.known = true;
}

}  // namespace narrate
