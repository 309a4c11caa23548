// The machine's sound and voice, offscreen and with or without an audio device: speech is synthesized
// to memory, and nothing waits for an output that is not there.
#include "platform/game_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "program/program.h"
#include "support/library_threads.h"

namespace {

TEST(GameSoundTest, ALineIsSynthesizedToSoundNotSilence) {
  const std::vector<std::string> voices = platform::InstalledVoiceNames();
  ASSERT_FALSE(voices.empty());
  const platform::SpeechAudio audio =
      platform::SynthesizeSpeech("foul is on Alder , his third personal", 0, 0, 100);
  ASSERT_GT(audio.SampleRate, 0);
  ASSERT_GT(audio.Samples.size(), static_cast<std::size_t>(audio.SampleRate / 2));  // half a second at least
  int loudest = 0;
  for (std::int16_t s : audio.Samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  EXPECT_GT(loudest, 2000);
  // A faster rate says the same line in fewer samples.
  const platform::SpeechAudio fast =
      platform::SynthesizeSpeech("foul is on Alder , his third personal", 0, 10, 100);
  EXPECT_LT(fast.Samples.size(), audio.Samples.size());
}

TEST(GameSoundTest, MarkupInANameIsReadAsText) {
  // Not read as markup: the brackets do not silence the name or switch to phoneme codes.
  const platform::SpeechAudio plain = platform::SynthesizeSpeech("Alder", 0, 0, 100);
  const platform::SpeechAudio marked =
      platform::SynthesizeSpeech("<audio src='x'/>[[a:ld@]] Alder", 0, 0, 100);
  EXPECT_GT(marked.Samples.size(), plain.Samples.size());
}

TEST(GameSoundTest, SoundsAndSpeechGoOnWithoutAnOutput) {
  Program p;
  p.folders.SoundsFolder = "/nonexistent/";
  p.settings.QXsetup.VolumeHorn = 100;
  platform::GameSound sound;
  sound.PlayEffectSound(p, 22);
  EXPECT_EQ(sound.LastSoundFileName(p), "VLT Buzzer.mp3");
  EXPECT_EQ(sound.MediaVolume(p, 0), 100);
  sound.StopMediaPlayers(p);
  EXPECT_FALSE(sound.MediaPlaying(p, 0));
  p.pbp.SpeechFlags = 0;  // waits until spoken, at most the text's length
  sound.SpeakText(p, "the 3rd");
  p.pbp.SpeechFlags = 2;
  sound.SpeakText(p, "and the 4th");
}

// The streaming thread that a sound's pipeline leaves with GLib when it stops ends when the window
// tests end such threads, not by itself seconds later (while the leak check at exit stops the process).
TEST(GameSoundTest, TheStreamingThreadOfAStoppedSoundEndsWithTheLibrariesThreads) {
  const auto streaming = [] {
    const std::vector<std::string> names = testsupport::ThreadNames();
    return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.ends_with(":src"); });
  };
  {
    Program p;
    p.folders.SoundsFolder = "/nonexistent/";
    platform::GameSound sound;
    sound.PlayEffectSound(p, 22);
    sound.StopMediaPlayers(p);
    p.pbp.SpeechFlags = 0;
    sound.SpeakText(p, "the 3rd");
  }
  ASSERT_TRUE(streaming()) << "no streaming thread was left";
  const int kept = g_thread_pool_get_max_unused_threads();
  testsupport::EndLibraryThreads();
  for (int i = 0; i < 200 && streaming(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(streaming());
  g_thread_pool_set_max_unused_threads(kept);
}

}  // namespace
