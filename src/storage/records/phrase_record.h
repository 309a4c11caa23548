// PhraseRecord: one phrase of a phrase file.
#pragma once

#include <cstddef>

#include "base/fixed_text.h"

#pragma pack(push, 1)
// Record (slot - 1) * 20 + variant of a phrase file holds that variant of the slot.
struct PhraseRecord {
  FixedText<40> Phrase;  // left-aligned, blank-padded
};
#pragma pack(pop)

static_assert(sizeof(PhraseRecord) == 40);
static_assert(offsetof(PhraseRecord, Phrase) == 0);
