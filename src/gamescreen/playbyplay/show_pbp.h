// The presentation of one play. Every play of every game passes through ShowPlayByPlay once its lines
// are booked: the pronoun rewrite, the tidying of the per-line codes, the auto-play feed, the send to
// an internet client and the film capture run in every mode; a watched play is then written line by
// line into the game screen's box with its sounds, animation, pauses, speech, banner and calls.
#pragma once

#include <memory>
#include <string_view>

#include "program/presentation.h"

struct Program;

namespace ZQshowPBP {

class PbpScreen;

// A play is watched when the computer does not call the user's plays and the game is not in fast mode.
bool Watched(const Program& p);

// Presents the current play on `screen`.
void ShowPlayByPlay(Program& p, PbpScreen& screen);

// The presentation of a game shown on no screen: each play goes through ShowPlayByPlay on a screen
// that draws nothing, so that the film still records it.
class FilmCapturePresentation final : public GamePresentation {
 public:
  FilmCapturePresentation();
  ~FilmCapturePresentation() override;
  void RefreshGameScreen(Program&) override {}
  void ShowPlayByPlay(Program& p) override;
  void PlaceCourtMarkers(Program&) override {}
  void PlayCrowdSound(Program&, int) override {}
  void SpeakText(Program&, std::string_view) override {}
  void SendUpdate(Program&) override {}
  void HideReplayFrame(Program&) override {}

 private:
  std::unique_ptr<PbpScreen> screen_;
};

}  // namespace ZQshowPBP
