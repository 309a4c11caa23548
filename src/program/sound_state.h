// The game's sounds and the narrator's voice: the sound last started, the crowd's intensity per
// narration line, the narrator's translation table and the name the last call spoke of. (The event
// codes per step, the crowd codes per line and PlayStep are the narration's; the call texts and
// SpeechFlags the play presentation's.)
#pragma once

#include <array>
#include <string>
#include <vector>

// One entry of the narrator's translation table: a word and what the narrator says instead.
struct TranslationEntry {
  std::string Word;
  std::string Replacement;
};

struct SoundState {
  static constexpr int kCrowdLines = 101;          // narration lines 0..100
  static constexpr int kMaxTranslations = 100000;  // the table holds at most this many entries

  // The file name, without folder, of the effect or crowd sound chosen last; "" for a step without
  // one. (The play presentation calls it LastSoundFileName.)
  std::string SoundFileName;
  // The crowd sound's share of the crowd volume per line (PlayStepCrowdLevel); outside 0 < x < 1 it is 1.
  std::array<float, kCrowdLines> PbpLineCrowdIntensity{};

  // The narrator's translation table in the order its entries were added (TranslationWords and
  // TranslationReplacements; TranslationCount is its size). Loaded at start-up.
  std::vector<TranslationEntry> Translations;

  // The player the last foul or scoring call named.
  std::string CallPlayerName;
};
