#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/flow/game_tools.h"
#include "engine/possession/run_play.h"
#include "narration/pbp_lines.h"
#include "storage/phrase_file.h"
#include "support/fixture_league.h"
#include "support/play_codes.h"

namespace {

using fixture_league::FixtureLeagueTest;

bool HalfCourtCall(OffenseCall call) {
  return call == OffenseCall::Inside || call == OffenseCall::Outside || call == OffenseCall::Three ||
         call == OffenseCall::Drive || call == OffenseCall::Fastbreak ||
         call == OffenseCall::OffensiveRebound;
}

// One shown play: its result, the call it was booked under, its lines with their markers, and where the
// game-flow commentary ended.
struct ShownPlay {
  PlayResult result = PlayResult::None;
  OffenseCall call = OffenseCall::None;
  std::vector<std::string> lines;
  std::vector<int> markers;
  int flowLine = 0;
};

// Keeps the first play shown in each step: the step's own lines (a lineup change may show its own
// lines after them).
class CapturingPresentation final : public GamePresentation {
 public:
  std::vector<ShownPlay> plays;
  bool stepShown = false;

  void RefreshGameScreen(Program&) override {}
  void ShowPlayByPlay(Program& p) override {
    if (stepShown) return;
    stepShown = true;
    ShownPlay play{p.session.game.PlayResult,
                   p.session.booking.LastOffenseCall,
                   {},
                   {},
                   p.session.narration.GameFlowLine};
    for (int line = 1; line <= pbp::ShownLineCount(p); ++line) {
      play.lines.push_back(pbp::Line(p, line));
      play.markers.push_back(pbp::Event(p, line));
    }
    plays.push_back(std::move(play));
  }
  void PlaceCourtMarkers(Program&) override {}
  void PlayCrowdSound(Program&, int) override {}
  void SpeakText(Program&, std::string_view) override {}
  void SendUpdate(Program&) override {}
  void HideReplayFrame(Program&) override {}
};

TEST_F(FixtureLeagueTest, EveryTurnoverOfASeededGameIsToldAndTaggedAndTheCommentaryRuns) {
  p.rng.seed(4242);
  // The built-in phrases, loaded as the program loads them (from a program folder of the test's own).
  const std::string programFolder = p.folders.ProgramFolder;
  p.folders.ProgramFolder = root.path();
  ZQLOAD::LoadPhraseTables(p);
  p.folders.ProgramFolder = programFolder;
  auto owned = std::make_unique<CapturingPresentation>();
  CapturingPresentation& shown = *owned;
  p.presentation = std::move(owned);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.game.FastMode = 1;
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][static_cast<std::size_t>(slot)] = slot;
  }
  int turnoverSteps = 0;
  p.session.flow.RunPlayStep = [&turnoverSteps, &shown](Program& q) {
    shown.stepShown = false;
    ZQPLAYBYPLAY::RunPlay(q);
    if (q.session.game.PlayResult == PlayResult::Turnover && HalfCourtCall(q.session.booking.LastOffenseCall))
      ++turnoverSteps;
  };
  ZQGAMETOOLS::StartGame(p);
  ASSERT_TRUE(p.session.game.GameOver);

  int shownTurnovers = 0, commentary = 0;
  for (const ShownPlay& play : shown.plays) {
    if (play.flowLine > 0) ++commentary;
    if (play.result != PlayResult::Turnover || !HalfCourtCall(play.call)) continue;
    ++shownTurnovers;
    bool tagged = false;
    for (std::size_t i = 0; i < play.lines.size(); ++i) {
      if (play.markers[i] == 23) tagged = !play.lines[i].empty();
    }
    std::string text;
    for (const std::string& line : play.lines) text += line + "|";
    EXPECT_TRUE(tagged) << text;
  }
  EXPECT_GT(turnoverSteps, 0);
  EXPECT_GE(shownTurnovers, turnoverSteps) << "a turnover step was left without a line";
  EXPECT_GT(commentary, 0);
}

}  // namespace
