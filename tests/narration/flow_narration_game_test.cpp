// A seeded computer game of real possession steps, watched step by step for the possession-flow
// narration: the period ends, the throw-ins and the move-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/flow/game_tools.h"
#include "engine/possession/run_play.h"
#include "program/presentation.h"
#include "storage/builtin_phrases.h"
#include "support/builtin_phrase_table.h"
#include "support/fixture_league.h"
#include "support/pbp_text.h"

namespace {

using fixture_league::FixtureLeagueTest;

int Count(const std::vector<std::string>& texts, const std::string& part) {
  int n = 0;
  for (const std::string& text : texts) {
    if (text.find(part) != std::string::npos) ++n;
  }
  return n;
}

// Keeps the text of every play the engine shows, with the flags of its step.
class CapturingPresentation final : public GamePresentation {
 public:
  struct Shown {
    std::string text;
    bool periodEnded = false;
    bool broughtUp = false;
  };
  std::vector<Shown> plays;
  void RefreshGameScreen(Program&) override {}
  void ShowPlayByPlay(Program& p) override {
    // The tip that opens an overtime is shown by the loop before any step: it still has the flag of
    // the step that ended regulation.
    const bool tip = p.session.booking.PlaySituation == Situation::JumpBall;
    plays.push_back({testsupport::PbpText(p), p.session.narration.PeriodEnded == 1 && !tip,
                     p.session.narration.BallBroughtUp == 1});
  }
  void PlaceCourtMarkers(Program&) override {}
  void PlayCrowdSound(Program&, int) override {}
  void SpeakText(Program&, std::string_view) override {}
  void SendUpdate(Program&) override {}
  void HideReplayFrame(Program&) override {}
};

TEST_F(FixtureLeagueTest, ASeededGameTellsThePeriodEndsAndTheBallBroughtUp) {
  p.rng.seed(20161);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.game.FastMode = 1;
  auto owned = std::make_unique<CapturingPresentation>();
  CapturingPresentation& shown = *owned;
  p.presentation = std::move(owned);
  // The narration phrases at their built-in wordings.
  ZQLOAD::FillPassPhrases(p.phrases);
  ZQLOAD::FillDefaultPhrases(p.phrases);
  testsupport::UseBuiltInPhrasesForEveryVariant(p.phrases);
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) {
      p.session.game.OnCourt[side][static_cast<std::size_t>(slot)] = slot;
    }
  }
  ZQGAMETOOLS::StartGame(p);
  ASSERT_TRUE(p.session.game.GameOver);
  std::vector<std::string> periodEnds;
  int broughtUp = 0;
  for (const auto& play : shown.plays) {
    if (play.periodEnded) periodEnds.push_back(play.text);
    if (play.broughtUp) ++broughtUp;
  }
  // A period that ends on free throws is not told; every other end is told once, with its own line.
  const int overtimes = p.session.game.Period - 4;
  EXPECT_LE(Count(periodEnds, "end of the 1st quarter\n"), 1);
  EXPECT_LE(Count(periodEnds, "the end of the first half\n"), 1);
  EXPECT_LE(Count(periodEnds, "end of the 3rd quarter\n"), 1);
  EXPECT_LE(Count(periodEnds, "Overtime!\n") + Count(periodEnds, "Overtime\n"), overtimes);
  EXPECT_LE(Count(periodEnds, "Game Over\n"), 1);
  EXPECT_GE(periodEnds.size(), 3u);
  for (const std::string& text : periodEnds) {
    const int ends =
        Count({text}, "end of the 1st quarter\n") + Count({text}, "the end of the first half\n") +
        Count({text}, "end of the 3rd quarter\n") + Count({text}, "Overtime") + Count({text}, "Game Over\n");
    EXPECT_EQ(ends, 1) << text;
  }
  EXPECT_GT(broughtUp, 20);
  // Every told period end has the pause before the score.
  for (const std::string& text : periodEnds) EXPECT_NE(text.find("..\n"), std::string::npos) << text;
}

}  // namespace
