// Narration tests read the built-in wordings: every variant of every phrase slot holds its slot's
// built-in text (fill the built-in phrases first).
#pragma once

#include "program/phrase_state.h"

namespace testsupport {

inline void UseBuiltInPhrasesForEveryVariant(PhraseState& phrases) {
  for (int slot = 0; slot <= PhraseState::kSlots; ++slot) {
    for (int v = 1; v <= PhraseState::kVariants; ++v) {
      phrases.PhraseTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(v)] =
          phrases.DefaultPhrases[static_cast<std::size_t>(slot)];
    }
  }
}

}  // namespace testsupport
