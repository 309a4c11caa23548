// The narration phrases and the word tables filled with them.
#pragma once

#include <array>
#include <string>
#include <vector>

struct PhraseState {
  static constexpr int kSlots = 300;         // phrase slots 1..300 (slot 0 stays empty)
  static constexpr int kVariants = 20;       // variants 1..20 of a slot (variant 0 stays empty)
  static constexpr int kBuiltinSlots = 253;  // slots with a built-in phrase

  using SlotVariants = std::array<std::string, kVariants + 1>;

  // PhraseTable[slot][variant], slot 0..300, variant 0..20. Held on the heap: 6,321 texts.
  std::vector<SlotVariants> PhraseTable = std::vector<SlotVariants>(kSlots + 1);
  // The built-in phrase of each slot 0..300 (slots 1..253 filled).
  std::array<std::string, kSlots + 1> DefaultPhrases{};
  // Pass wordings 0..20 (1..20 filled), followed by the receiver's name.
  std::array<std::string, 21> PassPhrases{};
  // Missed-shot lines 0..20 (1..20 filled).
  std::array<std::string, 21> MissPhrases{};
  // Ordinals 0..99 ("1st", "2nd" ...; 1..99 filled).
  std::array<std::string, 100> OrdinalWords{};
  // Month names by season month 0..12: 1 "September" to 12 "August".
  std::array<std::string, 13> MonthNames{};
};
