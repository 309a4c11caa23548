// The game screen as the play presentation's screen: its pauses run the event loop through a nested
// QEventLoop ended by a QTimer (play input is refused meanwhile), and its drawing hooks redraw the
// court scene, the play-by-play box, the result banner and the regions the presentation shows and
// hides.
//
// The half-court animation, the full-court chalkboard animation, the media players and the narrator's
// voice run from here, and the internet peer's messages go out through the open connection.
#pragma once

#include <cstdint>

#include "gamescreen/playbyplay/pbp_screen.h"
#include "program/side.h"

namespace ui {

class ZQGAMESCREEN;

class GameScreenPbp final : public ZQshowPBP::PbpScreen {
 public:
  explicit GameScreenPbp(ZQGAMESCREEN& w) : w_(w) {}

  // Every pause of the presentation lasts `scale` times its length; at 0 each still returns through
  // the event loop, at once.
  void SetPacingScale(double scale) { scale_ = scale < 0 ? 0 : scale; }
  double PacingScale() const { return scale_; }
  // A pause is running (its nested event loop is on the stack).
  bool Sleeping() const { return sleeping_; }
  // The presentation holds the busy pointer.
  bool Busy() const { return busy_; }

  void Sleep(Program& p, int ms) override;
  void Yield(Program& p) override;
  void AwaitEvents(Program& p) override;

  void RefreshGameScreen(Program& p) override;
  void Repaint(Program& p) override;
  void RepaintScreen(Program& p) override;
  void SetEnabled(Program& p, bool enabled) override;
  void SetBusyPointer(Program& p, bool busy) override;
  void ShowScoreboard(Program& p, bool shown) override;
  void ShowCourt(Program& p, bool shown) override;
  void SetPlayPictureGrey(Program& p) override;
  void ShowBoxBackground(Program& p) override;
  void ShowPlayPicture(Program& p) override;
  void ClearIntentionalMissCheck(Program& p) override;
  int BoxHeight(const Program& p) const override;
  int BoxBackColor(const Program& p) const override;
  int CurrentLabelBackColor(const Program& p) const override;
  int ScoreLabelBackColor(const Program& p, Side side) const override;
  int ScoreLabelForeColor(const Program& p, Side side) const override;
  void DrawBox(Program& p) override;
  void ShowBanner(Program& p, bool shown) override;
  void ShowBannerInPlace(Program& p) override;

  void HideCourtExtras(Program& p) override;
  void PlaceFullCourtJumpBall(Program& p) override;
  void PlaceFullCourtFastbreak(Program& p) override;
  void PlaceFullCourtFreeThrow(Program& p) override;

  bool GameScreenVisible(const Program& p) const override;

  void AnimateHalfCourtStep(Program& p) override;
  void AnimateFullCourtStep(Program& p) override;
  void AnimateFastbreakAdvance(Program& p) override;
  void AnimateDefenderToBall(Program& p) override;
  void MorphMarkersToSpots(Program& p) override;  // the jump ball's tip

  bool MediaPlaying(const Program& p, int player) const override;
  int MediaVolume(const Program& p, int player) const override;
  void SetMediaVolume(Program& p, int player, int volume) override;
  void StopMedia(Program& p, int player) override;
  std::string LastSoundFileName(const Program& p) const override;
  void PlayEffectSound(Program& p) override;
  void PlayCrowdSound(Program& p) override;
  void SpeakText(Program& p, const std::string& text) override;
  std::string ComposeLineupIntro(Program& p) override;

  void SendPlayByPlay(Program& p) override;
  void SendViewed(Program& p) override;

 private:
  // Runs the event loop for `ms` milliseconds (0: once through what is waiting).
  void RunLoop(int ms);
  // The animation's result pop-up over the court, while the screen model shows it.
  void DrawPopup(const Program& p);
  // Fills, colours and shows the result banner, centred low on the court or where the label stands.
  void FillBanner(Program& p, bool centred);

  ZQGAMESCREEN& w_;
  double scale_ = 1;
  bool sleeping_ = false;
  bool busy_ = false;
};

}  // namespace ui
