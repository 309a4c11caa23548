#include "gamescreen/playbyplay/line_effects.h"

#include <cstddef>

#include "base/index.h"
#include "base/numtext.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "narration/pbp_lines.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZQshowPBP {

namespace {

using base::Ix;

bool AnimationPlaysSound(int code) {
  return code == 4 || code == 7 || code == 8 || code == 9 || code == 31 || code == 41 || code == 43;
}

std::string_view ResultCode(const Program& p) { return PlayResultText(p.session.game); }

}  // namespace

int OpeningPauseMs(int pbpSpeed) { return numtext::CLng(pbpSpeed / 30.0 * 200); }
int LinePauseMs(int pbpSpeed, bool soundEffectsOn) {
  return numtext::CLng((pbpSpeed / 10.0 + (soundEffectsOn ? 1 : 0)) * 1000 / 6);
}
int BetweenPlaysPauseMs(int playPause) { return numtext::CLng(playPause * 1000 / 3.0); }
int CallPauseMs(int textLength) { return numtext::CLng(textLength * 70.0); }

bool AnimationActive(const Program& p) {
  const SetupRecord& s = p.settings.QXsetup;
  return (s.CourtSize == 0 && s.BallMovement == 1) || (s.CourtSize == 1 && s.VideoChalkboard == 1);
}

void RunLineEffects(Program& p, PbpScreen& screen) {
  const SetupRecord& setup = p.settings.QXsetup;
  NarrationState& n = p.session.narration;
  const int line = p.pbp.PbpLineIndex;
  n.PlayStep = line;
  const bool sound = setup.SoundEffects == 1;

  // The defence chant stops a few lines into the play.
  const int chantDraw = ZQLOAD::RandomWhole(p, 3);
  if (sound && n.PbpLineCrowdSound[1] == 50 && line >= 3 && line <= 4 + chantDraw &&
      screen.LastSoundFileName(p) == "VLT Defense.mp3") {
    screen.StopMedia(p, 1);
    screen.StopMedia(p, 2);
  }

  const int effect = n.PlayStepEvent[Ix(line)];
  if (sound && effect > 0 && !(AnimationActive(p) && AnimationPlaysSound(effect))) screen.PlayEffectSound(p);

  const int ballSlot = pbp::BallSlot(p, line);
  if (setup.CourtSize == 0) {
    if (ballSlot > 0) screen.AnimateHalfCourtStep(p);
  } else {
    if (setup.VideoChalkboard == 1) {
      if (p.session.booking.PlaySituation == Situation::Fastbreak && line == 1)
        screen.AnimateFastbreakAdvance(p);
      if (p.pbp.PbpLineMorph[Ix(line)] == 1) screen.MorphMarkersToSpots(p);
      bool step = false;
      const std::string_view result = ResultCode(p);
      auto byIcon = [&](int icon, int n2) {
        if (icon == 11) {
          const int draw = ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(n2));
          if (draw == 1 && result.starts_with("F")) step = true;
        } else if (icon == 21 || icon == 23) {
          const int draw = ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(n2));
          if (draw == 1) step = true;
        }
      };
      // (PbpLineEvent is PbpLineIcon, PbpLineAnimCue PbpLineFullCourtMove.)
      byIcon(n.PbpLineEvent[Ix(line + 1)], 2);
      byIcon(n.PbpLineEvent[Ix(line + 2)], 3);
      const int outDraw = ZQLOAD::RandomWhole(p, 10);
      if (p.session.game.PlayResult == PlayResult::OutOfBounds && outDraw <= 8) step = false;
      if (step) screen.AnimateDefenderToBall(p);
      if (ballSlot > 0 || n.PbpLineAnimCue[Ix(line)] > 0) screen.AnimateFullCourtStep(p);
    }
    p.pbp.BannerCaption.clear();
    screen.ShowBanner(p, false);
  }

  if (sound && n.PbpLineCrowdSound[Ix(line)] > 0 && setup.VolumeCrowd != 0) screen.PlayCrowdSound(p);

  screen.Sleep(p, LinePauseMs(setup.PlayByPlaySpeed, setup.SoundEffects != 0));
  screen.Yield(p);

  if (setup.NarratorOn == 1 && setup.NarratorFullPbp == 1 && p.session.game.FastMode != 1) {
    screen.Yield(p);
    p.pbp.SpeechFlags = 2;
    screen.SpeakText(p, numtext::Trim(n.PbpLines[Ix(line)]));
    screen.RepaintScreen(p);
  }
}

}  // namespace ZQshowPBP
