// What the play presentation asks of the game screen window, its sounds, its voice and the internet
// peer. The window implements it; a game without a screen uses the no-op defaults.
#pragma once

#include <string>

#include "program/side.h"

struct Program;

namespace ZQshowPBP {

// The media players of the game screen: 0 effects and anthem, 1 and 2 the crowd.
constexpr int kMediaPlayers = 3;

class PbpScreen {
 public:
  virtual ~PbpScreen() = default;

  // Time: a millisecond sleep and a yield to the event loop.
  virtual void Sleep(Program&, int /*ms*/) {}
  virtual void Yield(Program&) {}
  // A yield that waits for the next event to arrive (a peer's answer) and delivers it.
  virtual void AwaitEvents(Program& p) { Yield(p); }

  // The game screen's drawing. Repaint: the court as the animation left it (its markers, the ball and
  // the result pop-up) is drawn at once; RepaintScreen: the whole screen is.
  virtual void RefreshGameScreen(Program&) {}
  virtual void Repaint(Program&) {}
  virtual void RepaintScreen(Program&) {}
  virtual void SetEnabled(Program&, bool /*enabled*/) {}
  virtual void SetBusyPointer(Program&, bool /*busy*/) {}
  virtual void ShowScoreboard(Program&, bool /*shown*/) {}
  virtual void ShowCourt(Program&, bool /*shown*/) {}
  virtual void SetPlayPictureGrey(Program&) {}
  virtual void ShowBoxBackground(Program&) {}
  virtual void ShowPlayPicture(Program&) {}
  virtual void ClearIntentionalMissCheck(Program&) {}
  // The box's height and background colour in twips and as a colour value.
  virtual int BoxHeight(const Program&) const { return 0; }
  virtual int BoxBackColor(const Program&) const { return 16777215; }
  // The background colour of the main window's current-game label.
  virtual int CurrentLabelBackColor(const Program&) const { return 0; }
  // The side's scoreboard label colours (background, text).
  virtual int ScoreLabelBackColor(const Program&, Side /*side*/) const { return 0; }
  virtual int ScoreLabelForeColor(const Program&, Side /*side*/) const { return 16777215; }
  // Draws the box after a line was written (labels in PbpState::Box).
  virtual void DrawBox(Program&) {}
  // The result banner: shown with PbpState's caption and colours, or hidden.
  virtual void ShowBanner(Program&, bool /*shown*/) {}
  // The same banner shown where the label already stands (the shape takes the label's place).
  virtual void ShowBannerInPlace(Program& p) { ShowBanner(p, true); }

  // The full court.
  virtual void HideCourtExtras(Program&) {}  // coach and dead-ball images, tags, photos, stat labels
  virtual void PlaceFullCourtJumpBall(Program&) {}
  virtual void PlaceFullCourtFastbreak(Program&) {}
  virtual void PlaceFullCourtFreeThrow(Program&) {}

  // Animation of the line PbpLineIndex.
  virtual void AnimateHalfCourtStep(Program&) {}
  virtual void AnimateFullCourtStep(Program&) {}
  virtual void AnimateFastbreakAdvance(Program&) {}
  virtual void AnimateDefenderToBall(Program&) {}
  // Markers morphed to their new set-up spots (the tip animation's hook included).
  virtual void MorphMarkersToSpots(Program&) {}

  // Sound and speech.
  virtual bool MediaPlaying(const Program&, int /*player*/) const { return false; }
  virtual int MediaVolume(const Program&, int /*player*/) const { return 0; }
  virtual void SetMediaVolume(Program&, int /*player*/, int /*volume*/) {}
  virtual void StopMedia(Program&, int /*player*/) {}
  virtual std::string LastSoundFileName(const Program&) const { return ""; }
  virtual void PlayEffectSound(Program&) {}
  virtual void PlayCrowdSound(Program&) {}
  // Speaks the text with the narrator's voice and PbpState::SpeechFlags.
  virtual void SpeakText(Program&, const std::string& /*text*/) {}
  virtual std::string ComposeLineupIntro(Program&) { return ""; }

  // Whether the game screen is shown.
  virtual bool GameScreenVisible(const Program&) const { return false; }

  // The internet peer: the host's play message and the client's viewed answer.
  virtual void SendPlayByPlay(Program&) {}
  virtual void SendViewed(Program&) {}
};

}  // namespace ZQshowPBP
