// The sound effects of a play step and the home crowd's reactions: the effect code of a step turned
// into a sound file and a volume on the effects player, and the crowd's reaction of a narration line
// (set while the line is written, narration/crowd_reactions.h) played when it is shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamescreen/sound/sound_devices.h"
#include "narration/crowd_reactions.h"

struct Program;

namespace ZqSoundEffects {

// The sound of an effect code: the file (without folder; "" for none) and the volume before rounding.
struct EffectChoice {
  std::string File;
  double Volume = 0;
};

// Chooses the sound of effect code `code`, drawing from the program's generator in the table's order
// (the volume fraction first, then the file draws).
EffectChoice ChooseEffect(Program& p, int code);

// Plays the effect of step PlayStep on the effects player; SoundFileName becomes its file ("" when the
// code has none, and then the player is left alone). A volume of 0 plays nothing.
void PlayEffectSound(Program& p, MediaPlayers& players);

// Plays the crowd's reaction of line PlayStep on a crowd player and holds the presentation while it
// plays (at most kCrowdWaitLimitMs); the chant and the organ charge hold it 1500 ms more.
void PlayCrowdSound(Program& p, MediaPlayers& players);
// The same for a crowd code that no line carries (the chant or the organ charge after a play), at the
// full crowd volume; only with the sound effects on, the crowd volume above 0 and outside fast mode.
void PlayCrowdCode(Program& p, MediaPlayers& players, int code);

// The longest the presentation waits for a crowd sound to end, and how often it looks.
constexpr int kCrowdWaitLimitMs = 8000;
constexpr int kCrowdPollMs = 25;

// The file of the defence chant, the last sound started while it goes on.
constexpr std::string_view kDefenseChantFile = "VLT Defense.mp3";

// Every sound file an effect or a crowd reaction may choose; the program ships one of each.
std::vector<std::string> SoundFileNames();

}  // namespace ZqSoundEffects
