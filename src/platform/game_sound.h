// The game's sounds and the narrator's voice on this machine: three media players (Qt Multimedia) for
// the effects and the crowd, and a speech voice (espeak-ng, synthesized to memory and played through
// Qt Multimedia). Without an audio output or a speech engine they play and say nothing, and the game
// goes on.
#pragma once

#include <QByteArray>
#include <QObject>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "gamescreen/sound/sound_devices.h"

class QAudioOutput;
class QAudioSink;
class QBuffer;
class QMediaPlayer;
struct Program;

namespace platform {

// The installed speech voices: English voices first, then the others, each group in the speech
// engine's order. Empty without a speech engine.
std::vector<std::string> InstalledVoiceNames();

// Speech as 16-bit mono samples at `sampleRate`; empty without a speech engine. The text is plain text:
// no markup and no phoneme codes are read from it.
struct SpeechAudio {
  std::vector<std::int16_t> Samples;
  int SampleRate = 0;
};
SpeechAudio SynthesizeSpeech(const std::string& text, int voiceIndex, int rate, int volume);

class QtMediaPlayers final : public QObject, public ZqSoundEffects::MediaPlayers {
 public:
  explicit QtMediaPlayers(QObject* parent = nullptr);
  ~QtMediaPlayers() override;
  bool Playing(int player) const override;
  int Volume(int player) const override;
  void SetVolume(int player, int volume) override;
  void Play(int player, const std::string& path) override;
  void Stop(int player) override;

 private:
  std::array<QMediaPlayer*, 3> players_{};
  std::array<QAudioOutput*, 3> outputs_{};
};

class EspeakVoice final : public QObject, public ZqSoundSpeech::SpeechVoice {
 public:
  explicit EspeakVoice(QObject* parent = nullptr);
  ~EspeakVoice() override;
  std::vector<std::string> Voices() const override;
  void SelectVoice(int index) override { voice_ = index; }
  void SetRate(int rate) override { rate_ = rate; }
  void SetVolume(int volume) override { volume_ = volume; }
  void Speak(const std::string& text, int flags) override;

  // True while speech plays or waits to.
  bool Speaking() const;

 private:
  struct Utterance {
    SpeechAudio Audio;
    std::uint64_t Id = 0;
  };
  void StartNext();
  void Finished();
  void Purge();
  void WaitFor(std::uint64_t id, int limitMs);

  int voice_ = 0, rate_ = 0, volume_ = 100;
  std::deque<Utterance> queue_;
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QBuffer> buffer_;
  std::uint64_t nextId_ = 1, playingId_ = 0, doneId_ = 0;
};

// What the game screen's presentation forwards its sound and speech to: the three media players and the
// narrator's voice, used through the sound and speech logic.
class GameSound final : public QObject {
 public:
  explicit GameSound(QObject* parent = nullptr);
  ~GameSound() override;

  // The effect of step PlayStep; with an event, that event as step 1 (the anthem before the tip-off).
  void PlayEffectSound(Program& p);
  void PlayEffectSound(Program& p, int event);
  // The crowd's reaction of line PlayStep; with a code, that code (the chant or the organ charge).
  void PlayCrowdSound(Program& p);
  void PlayCrowdSound(Program& p, int code);
  // Speaks the text with the narrator's voice and PbpState::SpeechFlags.
  void SpeakText(Program& p, const std::string& text);
  bool MediaPlaying(const Program& p, int player) const;
  int MediaVolume(const Program& p, int player) const;
  void SetMediaVolume(Program& p, int player, int volume);
  void StopMedia(Program& p, int player);
  // Stops all three media players.
  void StopMediaPlayers(Program& p);
  // The file of the sound started last (SoundState::SoundFileName).
  std::string LastSoundFileName(const Program& p) const;
  std::string ComposeLineupIntro(Program& p);

  ZqSoundEffects::MediaPlayers& Players() { return *players_; }
  ZqSoundSpeech::SpeechVoice& Voice() { return *voice_; }

 private:
  QtMediaPlayers* players_;
  EspeakVoice* voice_;
};

}  // namespace platform
