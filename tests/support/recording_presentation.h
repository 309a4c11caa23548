// A presentation that records what the engine asked of it, for tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamescreen/play/play_grid.h"
#include "program/presentation.h"
#include "program/program.h"

namespace testsupport {

class RecordingPresentation final : public GamePresentation {
 public:
  // One entry per call: "refresh", "show", "markers", "crowd <code>", "speak <text>", "update",
  // "hide replay", "offense markers", "send play box", "focus", "send game done", "scoreboard", "box grid",
  // "game done window", "hide game screen", "clear play by play", "bench screen", "court image",
  // "enable game screen".
  std::vector<std::string> calls;

  void RefreshGameScreen(Program&) override { calls.emplace_back("refresh"); }
  // The title each show was given.
  std::vector<std::string> shownTitles;
  void ShowPlayByPlay(Program& p) override {
    calls.emplace_back("show");
    shownTitles.push_back(p.session.possession.PlayEventTitle);
  }
  void PlaceCourtMarkers(Program&) override { calls.emplace_back("markers"); }
  void LoadCourtImage(Program&) override { calls.emplace_back("court image"); }
  // The game screen's play grid, worked out as the game screen does (its own calls are recorded).
  void ShowOffensePlayGrid(Program& p) override { ZqSetOffensePlayGrid::ShowOffensePlayGrid(p); }
  void PlayCrowdSound(Program&, int code) override { calls.push_back("crowd " + std::to_string(code)); }
  void SpeakText(Program&, std::string_view text) override { calls.push_back("speak " + std::string(text)); }
  void SendUpdate(Program&) override { calls.emplace_back("update"); }
  void EnableGameScreen(Program&) override { calls.emplace_back("enable game screen"); }
  void HideReplayFrame(Program&) override { calls.emplace_back("hide replay"); }
  void RedrawOffenseMarkers(Program&) override { calls.emplace_back("offense markers"); }
  void PlaceBallMarker(Program&) override { calls.emplace_back("ball marker"); }
  void SendPlayBox(Program&) override { calls.emplace_back("send play box"); }
  void FocusPlayList(Program&) override { calls.emplace_back("focus"); }
  void SendGameDone(Program&) override { calls.emplace_back("send game done"); }
  void UpdateScoreboard(Program&) override { calls.emplace_back("scoreboard"); }
  void FillGameGrid(Program&) override { calls.emplace_back("box grid"); }
  void ShowBenchScreen(Program&) override { calls.emplace_back("bench screen"); }
  void ShowGameDoneWindow(Program&) override { calls.emplace_back("game done window"); }
  void HideGameScreen(Program&) override {
    calls.emplace_back("hide game screen");
    screenVisible = false;
  }
  // Whether the game screen is on show: set by a test while its stand-in screen is shown.
  bool screenVisible = false;
  bool GameScreenVisible(const Program&) const override { return screenVisible; }
  // The play-by-play list: what was put into it.
  std::vector<std::string> playList;
  std::vector<std::string> PlayByPlayListLines(const Program&) const override { return playList; }
  void SetPlayByPlayListLines(Program&, const std::vector<std::string>& lines) override { playList = lines; }
  void ClearPlayByPlay(Program&) override {
    calls.emplace_back("clear play by play");
    playList.clear();
  }
};

// Installs a recording presentation in `p` and returns it.
inline RecordingPresentation& Record(Program& p) {
  auto owned = std::make_unique<RecordingPresentation>();
  RecordingPresentation& r = *owned;
  p.presentation = std::move(owned);
  return r;
}

}  // namespace testsupport
