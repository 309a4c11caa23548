// Recording stand-ins for the media players and the speech voice.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamescreen/sound/sound_devices.h"

namespace testsupport {

class RecordingPlayers final : public ZqSoundEffects::MediaPlayers {
 public:
  struct Start {
    int player;
    int volume;
    std::string path;
  };
  bool Playing(int player) const override { return alwaysPlaying || playing[Ix(player)]; }
  int Volume(int player) const override { return volume[Ix(player)]; }
  void SetVolume(int player, int v) override { volume[Ix(player)] = v; }
  void Play(int player, const std::string& path) override {
    playing[Ix(player)] = true;
    starts.push_back({player, volume[Ix(player)], path});
  }
  void Stop(int player) override {
    playing[Ix(player)] = false;
    stops.push_back(player);
  }

  std::array<bool, 3> playing{};
  std::array<int, 3> volume{};
  std::vector<Start> starts;
  std::vector<int> stops;
  bool alwaysPlaying = false;  // a sound that never ends

 private:
  static std::size_t Ix(int player) { return static_cast<std::size_t>(player); }
};

class RecordingVoice final : public ZqSoundSpeech::SpeechVoice {
 public:
  struct Spoken {
    std::string text;
    int flags;
    int voice;
    int rate;
    int volume;
  };
  std::vector<std::string> Voices() const override { return voices; }
  void SelectVoice(int index) override { selected = index; }
  void SetRate(int r) override { rate = r; }
  void SetVolume(int v) override { volume = v; }
  void Speak(const std::string& text, int flags) override {
    spoken.push_back({text, flags, selected, rate, volume});
  }

  std::vector<std::string> voices{"first voice", "second voice"};
  int selected = -1, rate = 99, volume = -1;
  std::vector<Spoken> spoken;
};

}  // namespace testsupport
