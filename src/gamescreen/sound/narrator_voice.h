// The narrator's voice: whether it may speak now, the chosen voice, speed and volume, and the text
// rewritten for the ear before it is spoken.
#pragma once

#include <string>

#include "gamescreen/sound/sound_devices.h"

struct Program;

namespace ZqSoundSpeech {

// The voice's rate for the narrator speed 0..20: 1 - speed / 10 to the nearest whole number, halves to
// even (speeds 0..4 give 1, 5..15 give 0, 16..20 give -1).
int NarratorRate(int narratorSpeed);

// True when the narrator may speak now: always outside a game; during one only with the narrator on
// and while the computer is not calling the user's plays.
bool MaySpeak(const Program& p);

// Speaks `text` with the chosen voice (the first installed voice when the chosen one is not
// installed), the narrator's speed and volume and PbpState::SpeechFlags; `text` comes back as the
// narrator said it. An empty text, or a moment the narrator may not speak, leaves everything alone;
// without a speech engine (no voice installed) the text is rewritten and nothing is spoken.
void SpeakText(Program& p, SpeechVoice& voice, std::string& text);

}  // namespace ZqSoundSpeech
