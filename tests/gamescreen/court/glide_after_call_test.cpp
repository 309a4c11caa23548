// The full-court markers glide to their new spots after a call of the user's that changes the offense's
// set-up, and jump to them otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/scripted_prompts.h"
#include "engine/coach/court_spots.h"
#include "gamescreen/court/placement.h"
#include "gamescreen/play/play_methods.h"
#include "program/presentation.h"
#include "support/fixture_league.h"
#include "support/user_offense.h"

namespace {

// Places the markers as the game screen does and records whether each placement glided.
class GlideRecorder final : public NullPresentation {
 public:
  std::vector<bool> glided;
  void PlaceCourtMarkers(Program& p) override {
    ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
    glided.push_back(p.courtMarkers.MarkersGliding);
  }
};

class GlideAfterCallTest : public fixture_league::FixtureLeagueTest {
 protected:
  GlideAfterCallTest() {
    p.prompts = std::make_unique<base::ScriptedPrompts>();
    auto owned = std::make_unique<GlideRecorder>();
    recorder = owned.get();
    p.presentation = std::move(owned);
    testsupport::PrepareUserOffense(p);
    p.settings.QXsetup.CourtSize = 1;
    CourtMarkersState& s = p.courtMarkers;
    s.CourtPicture.Width = s.CourtImage.Width = 9066;
    s.CourtPicture.Height = s.CourtImage.Height = 4790;
    s.ZqBall.Width = s.ZqBall.Height = 240;
    // The possession step only ends the game, so that the loop returns at once.
    p.session.flow.RunPlayStep = [](Program& q) { q.session.game.GameOver = true; };
  }
  GameState& g = p.session.game;
  GlideRecorder* recorder = nullptr;
};

TEST_F(GlideAfterCallTest, AQuickShotFromThePlayGridGlidesTheMarkers) {
  ZqSetOpenStatus::AssignCourtSpots(p);
  p.presentation->PlaceCourtMarkers(p);  // the markers stand at their spots
  ASSERT_EQ(recorder->glided, std::vector<bool>{false});
  // The offense's quick shot overrides the grid's call: a new shooter and new spots; the screen's next
  // placement glides the markers there.
  p.session.possession.QuickShot[Side::Visitor] = 1;
  g.GameClock = 50;
  ZQGAMESCREEN::PlayGridChosen(p);
  g.Situation = Situation::Offense;
  p.presentation->PlaceCourtMarkers(p);
  EXPECT_TRUE(recorder->glided.back());
}

}  // namespace
