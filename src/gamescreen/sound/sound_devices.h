// What the sound and speech logic needs of the machine: the game screen's three media players and the
// narrator's speech voice. The platform layer implements them; tests record what is asked of them.
#pragma once

#include <string>
#include <vector>

namespace ZqSoundEffects {

// The media players: 0 carries the sound effects and the anthem, 1 and 2 the crowd.
constexpr int kEffectPlayer = 0;
constexpr int kCrowdPlayer1 = 1;
constexpr int kCrowdPlayer2 = 2;

class MediaPlayers {
 public:
  virtual ~MediaPlayers() = default;
  // True while the player is opening, connecting or playing a file.
  virtual bool Playing(int player) const = 0;
  virtual int Volume(int player) const = 0;
  // Volume 0..100.
  virtual void SetVolume(int player, int volume) = 0;
  // Stops what the player plays and starts the file at once (nothing plays when it is missing).
  virtual void Play(int player, const std::string& path) = 0;
  // Stops the player (its source becomes empty).
  virtual void Stop(int player) = 0;
};

}  // namespace ZqSoundEffects

namespace ZqSoundSpeech {

// How Speak waits: 0 until the text is spoken, 1 not at all (the text queues behind speech in
// progress), 2 after first discarding what is queued or being spoken, until the text is spoken.
constexpr int kSpeakSynchronous = 0;
constexpr int kSpeakAsynchronous = 1;
constexpr int kSpeakPurgeFirst = 2;

class SpeechVoice {
 public:
  virtual ~SpeechVoice() = default;
  // The installed voices in the speech engine's order; empty without a speech engine.
  virtual std::vector<std::string> Voices() const = 0;
  // Makes voice `index` of Voices() the one that speaks.
  virtual void SelectVoice(int index) = 0;
  // Rate: 0 normal, positive faster, negative slower (-10..10). Volume 0..100.
  virtual void SetRate(int rate) = 0;
  virtual void SetVolume(int volume) = 0;
  // Speaks plain text (never read as markup) with the flags above.
  virtual void Speak(const std::string& text, int flags) = 0;
};

}  // namespace ZqSoundSpeech
