#include "gamescreen/sound/sound_effects.h"

#include <algorithm>
#include <cstdlib>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZqSoundEffects {

namespace {

using draws::Fraction;
using draws::Roll;

// "text" + n + ".mp3": the number in decimal without blanks.
std::string Numbered(std::string_view text, int n) { return std::string(text) + std::to_string(n) + ".mp3"; }

float& Intensity(Program& p, int line) {
  return p.sound.PbpLineCrowdIntensity[static_cast<std::size_t>(line)];
}
std::int16_t& CrowdCode(Program& p, int line) {
  return p.session.narration.PbpLineCrowdSound[static_cast<std::size_t>(line)];
}

// The file of a crowd code ("" for none), drawing its number.
std::string CrowdFile(Program& p, int code) {
  switch (code) {
    case 40:
      return "VLT AirBall.mp3";
    case 50:
      return std::string(kDefenseChantFile);
    case 55:
      return "VLT Organ Charge.mp3";
    case 60:
      return Numbered("VLT Short Cheer ", Roll(p, 5));
    case 61:
      return Numbered("VLT Cheer Loud ", Roll(p, 3));
    case 66:
    case 90:
      return Numbered("VLT Boo ", Roll(p, 2));
    case 70:
      return Numbered("VLT Ohh ", Roll(p, 2));
    case 80:
      return Numbered("VLT Applause ", Roll(p, 5));
    default:
      return "";
  }
}

bool FullCrowd(int code) { return code == 40 || code == 50 || code == 55; }

// Plays crowd code `code` with the line's intensity `intensity` (which the chant, the organ charge and
// the air ball replace by the crowd volume's share).
void PlayCrowd(Program& p, MediaPlayers& players, int code, float& intensity) {
  const GameState& g = p.session.game;
  if (g.GameClock == p.league.LeagueRules.MinutesPerPeriod * 600 && g.Period == 1) return;
  if (!(intensity > 0 && intensity < 1)) intensity = 1;
  std::string& last = p.sound.SoundFileName;
  if (last == kDefenseChantFile) {
    players.Stop(kCrowdPlayer1);
    players.Stop(kCrowdPlayer2);
  }
  const int crowdVolume = p.settings.QXsetup.VolumeCrowd;
  last = CrowdFile(p, code);
  if (FullCrowd(code)) intensity = static_cast<float>(crowdVolume / 100.0);
  const int player = players.Playing(kCrowdPlayer1) ? kCrowdPlayer2 : kCrowdPlayer1;
  if (last.empty()) return;
  const double v = std::clamp(crowdVolume * static_cast<double>(intensity), 0.0, 100.0);
  players.SetVolume(player, numtext::CInt(v));
  players.Play(player, p.folders.SoundsFolder + last);
  // The presentation waits while the reaction plays, but never longer than the limit.
  for (int waited = 0; players.Playing(player) && waited < kCrowdWaitLimitMs; waited += kCrowdPollMs) {
    p.prompts->Yield();
    p.prompts->SleepMs(kCrowdPollMs);
  }
  if (code == 50 || code == 55) {
    p.prompts->Yield();
    p.prompts->SleepMs(1500);
  }
}

}  // namespace

EffectChoice ChooseEffect(Program& p, int code) {
  const SetupRecord& s = p.settings.QXsetup;
  const double action = s.VolumeAction;
  EffectChoice c;
  switch (code) {
    case 2: {
      c.Volume = s.VolumeWhistle * (0.4 + 0.4 * Fraction(p));
      const int n = Roll(p, 10);
      c.File = n <= 3   ? "VLT Referee Whistle 3.mp3"
               : n <= 6 ? "VLT Referee Whistle 2.mp3"
                        : "VLT Referee Whistle 1.mp3";
      if (Roll(p, 100) == 1) c.File = "VLT Referee Whistle 4.mp3";
      break;
    }
    case 3:
      c.Volume = action * (0.2 + 0.2 * Fraction(p));
      c.File = Roll(p, 50) == 1 ? "VLT Squeek 2.mp3" : "VLT Squeek 1.mp3";
      break;
    case 4: {
      c.Volume = action * 0.5;
      const int n = Roll(p, 10);
      c.File = n <= 7 ? "VLT Bounce 1.mp3" : n <= 9 ? "VLT Bounce 3.mp3" : "VLT Bounce 2.mp3";
      break;
    }
    case 5:
      c.Volume = action * 0.6;
      c.File = Numbered("VLT Pass ", Roll(p, 5));
      break;
    case 6: {
      c.Volume = action * 0.5;
      const int n = Roll(p, 10);
      c.File = n == 1   ? "VLT Dribble 4.mp3"
               : n == 2 ? "VLT Dribble 2.mp3"
               : n == 3 ? "VLT Dribble 3.mp3"
                        : "VLT Dribble 1.mp3";
      break;
    }
    case 7: {
      const int n = Roll(p, 10);
      c.Volume = action * (n <= 3 ? 0.3 : 0.7);
      c.File = n <= 3 ? "VLT Rim 2.mp3" : n <= 7 ? "VLT Rim 1.mp3" : "VLT Rim 3.mp3";
      if (Roll(p, 2) == 1) c.File = Numbered("VLT Bounce ", Roll(p, 2));
      // Drawn on every call, so that a three and any other shot leave the generator alike.
      const int three = Roll(p, 10);
      if (p.session.game.OffenseCall == OffenseCall::Three && three == 1) c.File = "VLT Rim 1.mp3";
      break;
    }
    case 8: {
      c.Volume = action * 0.7;
      const int n = Roll(p, 10);
      c.File = n <= 3 ? "VLT Dunk 2.mp3" : n <= 6 ? "VLT Dunk 3.mp3" : "VLT Dunk 1.mp3";
      break;
    }
    case 9: {
      c.Volume = action * 0.8;
      const int n = Roll(p, 10);
      c.File = n == 1 ? "VLT Swish 1.mp3" : n <= 7 ? "VLT Swish 2.mp3" : "VLT Swish 4.mp3";
      break;
    }
    case 22:
    case 23:
      c.Volume = s.VolumeHorn * (code == 23 ? 0.5 : 1.0);
      c.File = "VLT Buzzer.mp3";
      break;
    case 31:
      c.Volume = action * (0.7 + 0.3 * Fraction(p));
      c.File = Numbered("VLT Blocked Shot ", Roll(p, 2));
      break;
    case 41:
      c.Volume = action * (0.7 + 0.3 * Fraction(p));
      c.File = Numbered("VLT Board ", Roll(p, 4) + 1);
      break;
    case 43:
      c.Volume = action * (0.7 + 0.3 * Fraction(p));
      c.File = Numbered("VLT Made ", Roll(p, 4));
      break;
    case 51:
      c.Volume = action * (0.3 + 0.2 * Fraction(p));
      c.File = Numbered("VLT Hard Contact ", Roll(p, 5));
      break;
    case 81:
      c.Volume = 100;
      c.File = Numbered("USA_anthem_short ", 3);
      break;
    case 82:
      c.Volume = 100;
      c.File = Numbered("CAN_anthem_short ", 3);
      break;
    default:
      break;
  }
  return c;
}

void PlayEffectSound(Program& p, MediaPlayers& players) {
  p.sound.SoundFileName.clear();
  const int step = p.session.narration.PlayStep;
  if (step < 0 || step >= static_cast<int>(p.session.narration.PlayStepEvent.size())) return;
  const EffectChoice c = ChooseEffect(p, p.session.narration.PlayStepEvent[static_cast<std::size_t>(step)]);
  p.sound.SoundFileName = c.File;
  if (c.File.empty() || !(c.Volume > 0 && c.Volume <= 100)) return;
  players.SetVolume(kEffectPlayer, numtext::CInt(c.Volume));
  players.Play(kEffectPlayer, p.folders.SoundsFolder + c.File);
}

void PlayCrowdSound(Program& p, MediaPlayers& players) {
  const int line = p.session.narration.PlayStep;
  if (line < 0 || line >= SoundState::kCrowdLines) return;
  PlayCrowd(p, players, CrowdCode(p, line), Intensity(p, line));
}

void PlayCrowdCode(Program& p, MediaPlayers& players, int code) {
  const SetupRecord& s = p.settings.QXsetup;
  if (s.SoundEffects != 1 || s.VolumeCrowd == 0 || p.session.game.FastMode == 1 || code <= 0) return;
  float intensity = 1;
  PlayCrowd(p, players, code, intensity);
}

std::vector<std::string> SoundFileNames() {
  std::vector<std::string> names;
  auto numbered = [&](std::string_view text, int from, int to) {
    for (int n = from; n <= to; ++n) names.push_back(Numbered(text, n));
  };
  numbered("VLT Referee Whistle ", 1, 4);
  numbered("VLT Squeek ", 1, 2);
  numbered("VLT Bounce ", 1, 3);
  numbered("VLT Pass ", 1, 5);
  numbered("VLT Dribble ", 1, 4);
  numbered("VLT Rim ", 1, 3);
  numbered("VLT Dunk ", 1, 3);
  for (int n : {1, 2, 4}) names.push_back(Numbered("VLT Swish ", n));
  names.push_back("VLT Buzzer.mp3");
  numbered("VLT Blocked Shot ", 1, 2);
  numbered("VLT Board ", 2, 5);
  numbered("VLT Made ", 1, 4);
  numbered("VLT Hard Contact ", 1, 5);
  names.push_back(Numbered("USA_anthem_short ", 3));
  names.push_back(Numbered("CAN_anthem_short ", 3));
  names.push_back("VLT AirBall.mp3");
  names.push_back(std::string(kDefenseChantFile));
  names.push_back("VLT Organ Charge.mp3");
  numbered("VLT Short Cheer ", 1, 5);
  numbered("VLT Cheer Loud ", 1, 3);
  numbered("VLT Boo ", 1, 2);
  numbered("VLT Ohh ", 1, 2);
  numbered("VLT Applause ", 1, 5);
  return names;
}

}  // namespace ZqSoundEffects
