#include "gamescreen/sound/narrator_voice.h"

#include "base/numtext.h"
#include "gamescreen/sound/pronunciation.h"
#include "program/program.h"

namespace ZqSoundSpeech {

int NarratorRate(int narratorSpeed) { return numtext::CInt(1 - 0.1 * narratorSpeed); }

bool MaySpeak(const Program& p) {
  if (!p.session.flags.GameInProgress) return true;
  return p.session.game.ComputerPlaysUntil == StopPoint::None && p.settings.QXsetup.NarratorOn != 0;
}

void SpeakText(Program& p, SpeechVoice& voice, std::string& text) {
  if (text.empty() || !MaySpeak(p)) return;
  const int voices = static_cast<int>(voice.Voices().size());
  const int chosen = p.settings.QXsetup.NarratorVoice;
  if (voices > 0) voice.SelectVoice(chosen >= 0 && chosen < voices ? chosen : 0);
  text = PronounceText(p, text);
  if (voices == 0) return;
  voice.SetRate(NarratorRate(p.settings.QXsetup.NarratorSpeed));
  voice.SetVolume(p.settings.QXsetup.NarratorVolume);
  p.prompts->Yield();
  voice.Speak(text, p.pbp.SpeechFlags);
}

}  // namespace ZqSoundSpeech
