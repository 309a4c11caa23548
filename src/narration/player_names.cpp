#include "narration/player_names.h"

#include "narration/field_text.h"

namespace narrate {

template <std::size_t N>
void RenewNameTexts(NarrationState::FieldTexts<N>& texts, const FixedText<N>& field) {
  texts.source = field;
  AssignTrimmed(texts.trimmed, field);
  AssignRtrimmed(texts.rtrimmed, field);
  texts.known = true;
}
template void RenewNameTexts(NarrationState::FieldTexts<15>&, const FixedText<15>&);
template void RenewNameTexts(NarrationState::FieldTexts<20>&, const FixedText<20>&);

}  // namespace narrate
