#include "platform/game_sound.h"

#include <espeak-ng/speak_lib.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "gamescreen/sound/narrator_voice.h"
#include "gamescreen/sound/sound_effects.h"
#include "narration/narrator_calls.h"
#include "program/program.h"

namespace platform {

namespace {

// The speech engine, set up once for the process (it keeps one state of its own); its sample rate, or
// 0 when it is not installed.
int SpeechEngine() {
  static const int rate = [] {
    const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    return r > 0 ? r : 0;
  }();
  return rate;
}

int Collect(short* wav, int count, espeak_EVENT* events) {
  if (wav != nullptr && count > 0 && events != nullptr && events->user_data != nullptr) {
    auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
    out->insert(out->end(), wav, wav + count);
  }
  return 0;
}

struct VoiceEntry {
  std::string Name;
  std::string Identifier;
};

const std::vector<VoiceEntry>& VoiceTable() {
  static const std::vector<VoiceEntry> table = [] {
    std::vector<VoiceEntry> english, others;
    if (SpeechEngine() == 0) return english;
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    for (int i = 0; voices != nullptr && voices[i] != nullptr; ++i) {
      const espeak_VOICE* v = voices[i];
      if (v->name == nullptr || v->identifier == nullptr) continue;
      // The languages field is a priority byte followed by the language name.
      const std::string language = v->languages != nullptr && v->languages[0] != 0 ? v->languages + 1 : "";
      (language.rfind("en", 0) == 0 ? english : others).push_back({v->name, v->identifier});
    }
    english.insert(english.end(), others.begin(), others.end());
    return english;
  }();
  return table;
}

// A rate of the narrator (0 normal, -10..10) as words per minute: three times faster or slower at
// the ends.
int WordsPerMinute(int rate) {
  const double wpm = espeakRATE_NORMAL * std::pow(3.0, std::clamp(rate, -10, 10) / 10.0);
  return std::clamp(static_cast<int>(std::lround(wpm)), espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
}

QAudioOutput* NewOutput(QObject* parent) {
  return new QAudioOutput(QMediaDevices::defaultAudioOutput(), parent);
}

}  // namespace

std::vector<std::string> InstalledVoiceNames() {
  std::vector<std::string> names;
  for (const VoiceEntry& v : VoiceTable()) names.push_back(v.Name);
  return names;
}

SpeechAudio SynthesizeSpeech(const std::string& text, int voiceIndex, int rate, int volume) {
  SpeechAudio audio;
  const std::vector<VoiceEntry>& voices = VoiceTable();
  if (SpeechEngine() == 0 || voices.empty() || text.empty()) return audio;
  const std::size_t v = voiceIndex >= 0 && static_cast<std::size_t>(voiceIndex) < voices.size()
                            ? static_cast<std::size_t>(voiceIndex)
                            : 0;
  if (espeak_SetVoiceByName(voices[v].Identifier.c_str()) != EE_OK &&
      espeak_SetVoiceByName(voices[v].Name.c_str()) != EE_OK) {
    return audio;
  }
  espeak_SetParameter(espeakRATE, WordsPerMinute(rate), 0);
  espeak_SetParameter(espeakVOLUME, std::clamp(volume, 0, 100), 0);
  espeak_SetSynthCallback(Collect);
  // Plain text only: neither espeakSSML nor espeakPHONEMES, so names are never read as markup.
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &audio.Samples);
  espeak_Synchronize();
  audio.SampleRate = SpeechEngine();
  return audio;
}

// --- media players ---------------------------------------------------------------------------------

QtMediaPlayers::QtMediaPlayers(QObject* parent) : QObject(parent) {
  for (std::size_t i = 0; i < players_.size(); ++i) {
    players_[i] = new QMediaPlayer(this);
    outputs_[i] = NewOutput(this);
    players_[i]->setAudioOutput(outputs_[i]);
  }
}

QtMediaPlayers::~QtMediaPlayers() = default;

bool QtMediaPlayers::Playing(int player) const {
  if (player < 0 || player > 2) return false;
  const QMediaPlayer* m = players_[static_cast<std::size_t>(player)];
  return m->playbackState() == QMediaPlayer::PlayingState && m->mediaStatus() != QMediaPlayer::EndOfMedia &&
         m->mediaStatus() != QMediaPlayer::InvalidMedia;
}

int QtMediaPlayers::Volume(int player) const {
  if (player < 0 || player > 2) return 0;
  return static_cast<int>(std::lround(outputs_[static_cast<std::size_t>(player)]->volume() * 100));
}

void QtMediaPlayers::SetVolume(int player, int volume) {
  if (player < 0 || player > 2) return;
  outputs_[static_cast<std::size_t>(player)]->setVolume(static_cast<float>(std::clamp(volume, 0, 100)) /
                                                        100.0f);
}

void QtMediaPlayers::Play(int player, const std::string& path) {
  if (player < 0 || player > 2) return;
  QMediaPlayer* m = players_[static_cast<std::size_t>(player)];
  m->stop();
  m->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  m->play();
}

void QtMediaPlayers::Stop(int player) {
  if (player < 0 || player > 2) return;
  QMediaPlayer* m = players_[static_cast<std::size_t>(player)];
  m->stop();
  m->setSource(QUrl());
}

// --- the voice --------------------------------------------------------------------------------------

EspeakVoice::EspeakVoice(QObject* parent) : QObject(parent) {}

EspeakVoice::~EspeakVoice() {
  if (sink_) sink_->stop();
}

std::vector<std::string> EspeakVoice::Voices() const { return InstalledVoiceNames(); }

bool EspeakVoice::Speaking() const { return playingId_ != 0 || !queue_.empty(); }

void EspeakVoice::Speak(const std::string& text, int flags) {
  if (flags == ZqSoundSpeech::kSpeakPurgeFirst) Purge();
  Utterance u;
  u.Audio = SynthesizeSpeech(text, voice_, rate_, volume_);
  if (u.Audio.Samples.empty()) return;
  u.Id = nextId_++;
  const std::uint64_t id = u.Id;
  const int ms =
      static_cast<int>(u.Audio.Samples.size() * 1000 / static_cast<std::size_t>(u.Audio.SampleRate));
  queue_.push_back(std::move(u));
  if (playingId_ == 0) StartNext();
  if (flags != ZqSoundSpeech::kSpeakAsynchronous) WaitFor(id, ms + 2000);
}

void EspeakVoice::Purge() {
  queue_.clear();
  if (sink_) {
    sink_->disconnect(this);
    sink_->stop();
  }
  if (playingId_ != 0) doneId_ = std::max(doneId_, playingId_);
  playingId_ = 0;
}

void EspeakVoice::StartNext() {
  while (!queue_.empty()) {
    Utterance u = std::move(queue_.front());
    queue_.pop_front();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(u.Audio.SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
      doneId_ = std::max(doneId_, u.Id);  // no output: the text is not heard
      continue;
    }
    if (sink_) sink_->disconnect(this);
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(reinterpret_cast<const char*>(u.Audio.Samples.data()),
                     static_cast<qsizetype>(u.Audio.Samples.size() * sizeof(std::int16_t)));
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    playingId_ = u.Id;
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
      if (state == QAudio::IdleState || state == QAudio::StoppedState) Finished();
    });
    sink_->start(buffer_.get());
    if (sink_->error() != QAudio::NoError) {
      Finished();
      continue;
    }
    return;
  }
}

void EspeakVoice::Finished() {
  if (playingId_ == 0) return;
  doneId_ = std::max(doneId_, playingId_);
  playingId_ = 0;
  if (sink_) sink_->disconnect(this);
  // The sink is stopped and replaced from the event loop, not inside its own signal.
  QTimer::singleShot(0, this, [this] {
    if (playingId_ == 0) StartNext();
  });
}

void EspeakVoice::WaitFor(std::uint64_t id, int limitMs) {
  if (doneId_ >= id) return;
  QEventLoop loop;
  QTimer poll, limit;
  connect(&poll, &QTimer::timeout, &loop, [&] {
    if (doneId_ >= id) loop.quit();
  });
  connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  poll.start(20);
  limit.setSingleShot(true);
  limit.start(limitMs);
  loop.exec();
}

// --- the game's sound -------------------------------------------------------------------------------

GameSound::GameSound(QObject* parent)
    : QObject(parent), players_(new QtMediaPlayers(this)), voice_(new EspeakVoice(this)) {}

GameSound::~GameSound() = default;

void GameSound::PlayEffectSound(Program& p) { ZqSoundEffects::PlayEffectSound(p, *players_); }

void GameSound::PlayEffectSound(Program& p, int event) {
  p.session.narration.PlayStep = 1;
  p.session.narration.PlayStepEvent[1] = static_cast<std::int16_t>(event);
  PlayEffectSound(p);
}

void GameSound::PlayCrowdSound(Program& p) { ZqSoundEffects::PlayCrowdSound(p, *players_); }

void GameSound::PlayCrowdSound(Program& p, int code) { ZqSoundEffects::PlayCrowdCode(p, *players_, code); }

void GameSound::SpeakText(Program& p, const std::string& text) {
  std::string spoken = text;
  ZqSoundSpeech::SpeakText(p, *voice_, spoken);
}

bool GameSound::MediaPlaying(const Program&, int player) const { return players_->Playing(player); }
int GameSound::MediaVolume(const Program&, int player) const { return players_->Volume(player); }
void GameSound::SetMediaVolume(Program&, int player, int volume) { players_->SetVolume(player, volume); }
void GameSound::StopMedia(Program&, int player) { players_->Stop(player); }

void GameSound::StopMediaPlayers(Program&) {
  for (int m = 0; m < 3; ++m) players_->Stop(m);
}

std::string GameSound::LastSoundFileName(const Program& p) const { return p.sound.SoundFileName; }

std::string GameSound::ComposeLineupIntro(Program& p) { return ZqSoundSpeech::ComposeLineupIntro(p); }

}  // namespace platform
