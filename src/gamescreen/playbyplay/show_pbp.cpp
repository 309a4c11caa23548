#include "gamescreen/playbyplay/show_pbp.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/display_calls.h"
#include "engine/control/play_calls.h"
#include "gamescreen/films/film_capture.h"
#include "gamescreen/playbyplay/banner.h"
#include "gamescreen/playbyplay/line_effects.h"
#include "gamescreen/playbyplay/pbp_box.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "gamescreen/playbyplay/pronouns.h"
#include "gamescreen/playbyplay/spoken_calls.h"
#include "narration/pbp_lines.h"
#include "program/program.h"

namespace ZQshowPBP {

namespace {

using base::Ix;

bool Human(const GameState& g) {
  return g.Controllers[Side::Visitor] == Controller::Human || g.Controllers[Side::Home] == Controller::Human;
}

// Yields until the client's answer sets `flag`, or until the connection ends, since then the answer can
// no longer come. The wait has no time limit, and ends as soon as the answer is in.
void WaitForPeer(Program& p, PbpScreen& screen, const int& flag, bool untilNonZero) {
  while (!(untilNonZero ? flag != 0 : flag == 1) && p.exchange.NetHostSide) screen.AwaitEvents(p);
}

void FullCourtPreparation(Program& p, PbpScreen& screen) {
  const SetupRecord& setup = p.settings.QXsetup;
  const GameState& g = p.session.game;
  const PossessionState& s = p.session.possession;
  const BookingState& b = p.session.booking;
  screen.HideCourtExtras(p);
  // A chalkboard play shown in other icons than the play calling's is laid out again in them, by its
  // situation; a lineup change is not.
  if (p.session.narration.PbpLines[1] == "Lineup Changes.." || setup.VideoChalkboard != 1 ||
      setup.FullCourtIcon[0] == setup.FullCourtIcon[1]) {
    return;
  }
  const int savedSlot = s.BallHandlerSlot;
  const Situation savedSituation = g.Situation;
  ZQGAMECALLS::SetBallHandlerSlot(p, b.PlayBallHandlerSlot);
  ZQGAMECALLS::SetSituation(p, b.PlaySituation);
  screen.RefreshGameScreen(p);
  ZQGAMECALLS::SetBallHandlerSlot(p, savedSlot);
  ZQGAMECALLS::SetSituation(p, savedSituation);
  const std::string_view situation = SituationCode(b.PlaySituation);
  if (situation.starts_with("JUMP")) screen.PlaceFullCourtJumpBall(p);
  if (situation.starts_with("FAST")) screen.PlaceFullCourtFastbreak(p);
  if (situation.starts_with("FREE")) screen.PlaceFullCourtFreeThrow(p);
  for (int i = 0; i < 10; ++i) {
    screen.Sleep(p, 50);
    screen.Yield(p);
  }
}

void TidyLineCodes(Program& p, bool watched) {
  NarrationState& n = p.session.narration;
  if (watched && AnimationActive(p)) {
    for (int line = 0; line <= NarrationState::kLines; ++line) {
      const int e = n.PlayStepEvent[Ix(line)];
      if (e == 4 || e == 7 || e == 8 || e == 9 || e == 31 || e == 41 || e == 43)
        n.PlayStepEvent[Ix(line)] = 0;
    }
  }
  if (watched) {
    // Only the last line with the shot in the air keeps it.
    bool seen = false;
    for (int line = NarrationState::kLines; line >= 1; --line) {
      if (pbp::BallSlot(p, line) != 6) continue;
      if (seen) pbp::SetBallSlot(p, line, 0);
      seen = true;
    }
  }
}

void FeedAutoPlay(Program& p, PbpScreen& screen) {
  const GameState& g = p.session.game;
  AutoPlayWindow& window = *p.autoplay.Window;
  if (!window.ShownOnPlayTab(p) || screen.GameScreenVisible(p) || Human(g)) return;
  static const std::string kSeparator(99, '-');
  const int count = pbp::ShownLineCount(p);
  for (int line = 1; line <= count; ++line) window.AddPlayLine(p, p.session.narration.PbpLines[Ix(line)]);
  window.AddPlayLine(p, kSeparator);
  window.SelectLastPlayLine(p);
}

void TidyIcons(Program& p) {
  NarrationState& n = p.session.narration;
  bool seen = false;
  for (int line = 1; line <= NarrationState::kLines; ++line) {
    if (n.PbpLineEvent[Ix(line)] != 2) continue;
    if (seen) n.PbpLineEvent[Ix(line)] = 0;
    seen = true;
  }
}

void DisplayPlay(Program& p, PbpScreen& screen) {
  const SetupRecord& setup = p.settings.QXsetup;
  const GameState& g = p.session.game;
  PbpState& pbp = p.pbp;
  StoreReplay(p);
  screen.SetBusyPointer(p, true);
  if (p.session.playCall.PbpLinesShown == 0) LayOutBox(p, screen.BoxBackColor(p));
  screen.Sleep(p, OpeningPauseMs(setup.PlayByPlaySpeed));
  screen.Yield(p);
  FindFitLimit(p, screen.BoxHeight(p));
  const int count = pbp::ShownLineCount(p);
  int lastLabel = p.session.playCall.PbpLinesShown - 1;
  const int currentBack = screen.CurrentLabelBackColor(p);
  for (int line = 1; line <= count; ++line) {
    lastLabel = WriteBoxLine(p, line, currentBack);
    screen.DrawBox(p);
    pbp.PbpLineIndex = line;
    RunLineEffects(p, screen);
  }
  if (setup.CourtSize == 1 && setup.VideoChalkboard == 1) ShowResultBanner(p, screen);
  SpeakPlayCalls(p, screen);
  const bool spectator = g.Controllers[Side::Visitor] == Controller::Computer &&
                         g.Controllers[Side::Home] == Controller::Computer && setup.WatchComputerGames != 0;
  if (!spectator) {
    // Kept (a): the pause is figured in 16 bits: a stored value past 32 overflows, one below 0 never ends.
    screen.Sleep(p, BetweenPlaysPauseMs(std::clamp<int>(setup.PauseBetweenPlays, 0, 32)));
    screen.Yield(p);
  }
  if (setup.VideoChalkboard == 1) {
    bool moved = false;
    for (int line = 1; line <= count; ++line)
      moved = moved || p.session.narration.PbpLineAnimCue[Ix(line)] > 0;
    if (!moved) {
      for (int i = 0; i < 10; ++i) {
        screen.Sleep(p, 50);
        screen.Yield(p);
      }
    }
  }
  if (!p.exchange.NetClientSide) p.session.playCall.PbpLinesShown = lastLabel + 1;
  screen.ShowPlayPicture(p);
  screen.SetBusyPointer(p, false);
  pbp.ReplayList.push_back(std::string(100, '-'));
  if (p.exchange.NetHostSide) WaitForPeer(p, screen, pbp.NetPbpViewed, true);
  if (p.exchange.NetClientSide) {
    screen.SendViewed(p);
  } else {
    screen.SetEnabled(p, true);
  }
  if (p.pbp.HideScoreboardDuringPlay) screen.ShowScoreboard(p, true);
  if (p.pbp.HideCourtDuringPlay) screen.ShowCourt(p, true);
}

// A screen that draws nothing and never waits.
class NoScreen final : public PbpScreen {};

}  // namespace

bool Watched(const Program& p) {
  return p.session.game.ComputerPlaysUntil == StopPoint::None && p.session.game.FastMode != 1;
}

void ShowPlayByPlay(Program& p, PbpScreen& screen) {
  const GameState& g = p.session.game;
  const SetupRecord& setup = p.settings.QXsetup;
  const bool watched = Watched(p);
  const bool fast = g.FastMode == 1;

  p.session.playCall.MorphMarkers = 0;  // the glide a call asked for ran before the play it set up
  // The lines shown answer the play box's prompt: a ball it hid shows again as the court places it.
  p.session.screen.BallVisible = true;
  RewritePronouns(p);
  // (PbpPresenting is ShowingPlay; PbpLinesShown is PbpBoxLineCount.)
  p.gameDisplay.PbpPresenting = g.ComputerPlaysUntil == StopPoint::None ? 1 : 0;
  // The chalkboard's icons are the marker style in force (ActiveIconStyle).
  ZQGAMECALLS::SetCourtIconStyle(p, setup.FullCourtIcon[1]);
  p.session.narration.ShotSoundPlayed = 0;  // each play plays its end-of-shot sound once
  if (watched && setup.CourtSize == 1) FullCourtPreparation(p, screen);
  if (!fast && g.Period == 1 && setup.NationalAnthem == 1 &&
      g.GameClock == p.league.LeagueRules.MinutesPerPeriod * 600) {
    screen.StopMedia(p, 0);
  }
  TidyLineCodes(p, watched);
  FeedAutoPlay(p, screen);
  if (watched) TidyIcons(p);
  if (!fast && p.pbp.HideScoreboardDuringPlay) screen.ShowScoreboard(p, false);
  if (!fast && p.pbp.HideCourtDuringPlay) screen.ShowCourt(p, false);
  if (Human(g)) screen.SetPlayPictureGrey(p);
  if (g.ComputerPlaysUntil != StopPoint::None) ClearPlayCalls(p);
  if (setup.NarratorOn == 1 && !fast && g.FirstPlayOfPeriod == 1 && setup.NarratorLineupChanges == 1 &&
      g.Period >= 2) {
    const std::string intro = screen.ComposeLineupIntro(p);
    p.pbp.SpeechFlags = 2;
    screen.SpeakText(p, numtext::Trim(intro));
  }
  if (setup.SoundEffects == 1 && watched) {
    for (int m = 0; m < kMediaPlayers; ++m) {
      if (screen.MediaPlaying(p, m))
        screen.SetMediaVolume(p, m, numtext::CInt(0.3 * screen.MediaVolume(p, m)));
    }
  }
  for (int line = 1; line <= NarrationState::kLines; ++line) {
    if (pbp::BallSlot(p, line) == 6) pbp::SetBallSlot(p, line - 1, p.session.booking.PlayBallHandlerSlot);
  }
  p.session.playCall.PassCount = 0;           // (PossessionPassCount) the passes before this play
  ZQGAMECALLS::SetIntentionalMiss(p, false);  // (IntentionalMissRequest)
  screen.ClearIntentionalMissCheck(p);
  if (!fast) screen.SetEnabled(p, false);
  if (p.exchange.NetHostSide) {
    p.pbp.NetPbpReceived = 0;
    p.pbp.NetPbpViewed = 0;
    screen.SendPlayByPlay(p);
    WaitForPeer(p, screen, p.pbp.NetPbpReceived, false);
  }
  if (watched) screen.ShowBoxBackground(p);
  if (g.PlayResult != PlayResult::FreeThrowMade && g.PlayResult != PlayResult::FreeThrowMissed) {
    const Side off = g.OffenseSide;
    if (off == Side::Visitor || off == Side::Home) {
      for (int slot = 1; slot <= 5; ++slot) {
        if (g.OnCourt[off][Ix(slot)] == g.BallHandler) ZQGAMECALLS::SetBallHandlerSlot(p, slot);
      }
    }
  }
  if (!p.exchange.NetClientSide) CaptureFilmPlay(p);
  if (fast && p.autoplay.Window->ShownOnPlayTab(p)) p.autoplay.Window->CheckKeyPlayPause(p);
  if (watched) DisplayPlay(p, screen);
  // Kept (e): left 1 after a fast play, the next watched game's scoreboard and panels keep old figures.
  p.gameDisplay.PbpPresenting = 0;
}

FilmCapturePresentation::FilmCapturePresentation() : screen_(std::make_unique<NoScreen>()) {}
FilmCapturePresentation::~FilmCapturePresentation() = default;

void FilmCapturePresentation::ShowPlayByPlay(Program& p) { ZQshowPBP::ShowPlayByPlay(p, *screen_); }

}  // namespace ZQshowPBP
