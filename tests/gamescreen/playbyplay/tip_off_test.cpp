// The jump ball's animation on the video chalkboard: the tip-off marks its toss line, and the play's
// presentation runs the animation when it reaches that line.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/flow/game_tools.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "gamescreen/playbyplay/show_pbp.h"
#include "narration/pbp_lines.h"
#include "program/presentation.h"
#include "support/fixture_league.h"

namespace {

// A screen that records the lines at which the tip's animation ran.
class TipScreen final : public ZQshowPBP::PbpScreen {
 public:
  std::vector<int> tipLines;
  void MorphMarkersToSpots(Program& p) override { tipLines.push_back(p.pbp.PbpLineIndex); }
};

// The game screen's presentation of each play, on the screen above.
class ScreenPresentation final : public NullPresentation {
 public:
  explicit ScreenPresentation(TipScreen& screen) : screen_(screen) {}
  void ShowPlayByPlay(Program& p) override { ZQshowPBP::ShowPlayByPlay(p, screen_); }

 private:
  TipScreen& screen_;
};

class TipOffTest : public fixture_league::FixtureLeagueTest {
 protected:
  void SetUp() override {
    p.presentation = std::make_unique<ScreenPresentation>(screen);
    p.settings.QXsetup.CourtSize = 1;  // full court
    p.settings.QXsetup.VideoChalkboard = 1;
    p.settings.QXsetup.PlayByPlaySpeed = 0;
    p.session.flags.GameType = GameType::Exhibition;
    ZQGAMETOOLS::SetupGame(p);
    GameState& g = p.session.game;
    g.FastMode = 0;
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][static_cast<std::size_t>(slot)] = slot;
    }
  }
  TipScreen screen;
};

TEST_F(TipOffTest, TheOpeningTipIsAnimatedAtItsTossLineOnly) {
  GameState& g = p.session.game;
  g.GameClock = 7200;
  g.Situation = Situation::JumpBall;
  ZQGAMETOOLS::RunJumpBall(p);
  ASSERT_EQ(screen.tipLines.size(), 1u);
  const int toss = screen.tipLines.front();
  EXPECT_EQ(p.session.narration.PbpLines[static_cast<std::size_t>(toss)], pbp::Phrase(p, 95));

  // The next game's preparation empties the mark: a play shown then runs no tip.
  ZQGAMETOOLS::SetupGame(p);
  g.FastMode = 0;
  p.session.narration.PbpLineCount = toss;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(screen.tipLines.size(), 1u);
}

}  // namespace
