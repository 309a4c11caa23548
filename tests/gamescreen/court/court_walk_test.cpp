// A seeded computer game walked step by step: at every situation it meets the placement is worked out
// on both court displays and every icon style, and the ten markers stay on the court; the ball, which
// stands beside a marker, overlaps it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/flow/game_tools.h"
#include "engine/possession/run_play.h"
#include "gamescreen/court/glide.h"
#include "gamescreen/court/placement.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

class CourtWalkTest : public FixtureLeagueTest {};

// `slack`: how far past the picture's edge the control may stand.
std::string Outside(const CourtMarkersState& s, const CourtControl& c, const char* name, int j,
                    double slack = 0) {
  const double w = s.CourtPicture.Width, h = s.CourtPicture.Height;
  if (!c.Visible) return {};  // a hidden marker is not drawn; it keeps its last place
  if (c.Left >= -slack && c.Top >= -slack && c.Left + c.Width <= w + slack && c.Top + c.Height <= h + slack)
    return {};
  return std::string(name) + std::to_string(j) + " at " + std::to_string(c.Left) + "," +
         std::to_string(c.Top);
}

TEST_F(CourtWalkTest, EveryMarkerStaysOnTheCourtAndTheBallOverlapsItThroughAGame) {
  GameState& g = p.session.game;
  p.session.flags.GameType = GameType::Exhibition;
  p.rng.seed(20240531);
  g.FastMode = 1;
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][slot] = slot;
  }
  p.gameDisplay.GameFontSize = 10;
  p.league.LeagueRules.ThreePointShot = 1;
  CourtMarkersState& s = p.courtMarkers;
  s.ZqBall.Width = s.ZqBall.Height = 240;
  std::set<Situation> met;
  int steps = 0;
  std::string failure;
  p.session.flow.RunPlayStep = [&](Program& q) {
    ++steps;
    met.insert(g.Situation);
    if (IsFreeThrow(g.Situation)) {
      for (int k = 1; k <= 5; ++k) EXPECT_EQ(q.session.coach.ActiveMatchups[g.DefenseSide][k], k);
    }
    // The game is drawn as a watched one while the placement runs.
    q.settings.QXsetup.WatchComputerGames = 1;
    for (int display = 0; display <= 1; ++display) {
      q.settings.QXsetup.CourtSize = static_cast<std::uint8_t>(display);
      q.settings.QXsetup.FullCourtIcon[0] = static_cast<std::uint8_t>(steps % 5);
      q.settings.QXsetup.PhotoSize[display] = static_cast<std::uint8_t>(steps % 3);
      s.CourtPicture.Width = s.CourtImage.Width = display == 0 ? 8115 : 9066;
      s.CourtPicture.Height = s.CourtImage.Height = display == 0 ? 6435 : 4790;
      q.session.playCall.MorphMarkers = steps % 2;
      // A label size that a placement gives reaches the spot table at the next placement: the check
      // follows the second placement of the step.
      for (int placement = 1; placement <= 2; ++placement) {
        ZqGameDisplayCourtPlayers::PlaceCourtMarkers(q);
        ZqGameDisplayCourtPlayers::FinishGlide(q);
      }
      if (!failure.empty()) continue;
      // Without targets (no spot given yet) the full court keeps the markers where they stood, here
      // the other display's places.
      const bool layout =
          IsFreeThrow(g.Situation) || g.Situation == Situation::Fastbreak || IsJumpBall(g.Situation);
      if (display == 1 && s.OffenseTargetX[1] <= 0 && !layout) continue;
      for (int j = 1; j <= 5; ++j)
        failure += Outside(s, s.Olab[j], "Olab", j) + Outside(s, s.Dlab[j], "Dlab", j);
      failure += Outside(s, s.ZqBall, "ball", 0, s.ZqBall.Width - 1);
      if (!failure.empty()) {
        failure += " in " + std::string(SituationCode(g.Situation)) + " display " + std::to_string(display) +
                   " style " + std::to_string(steps % 5);
      }
    }
    q.settings.QXsetup.CourtSize = 0;
    q.settings.QXsetup.WatchComputerGames = 0;
    ZQPLAYBYPLAY::RunPlay(q);
  };
  ZQGAMETOOLS::StartGame(p);
  EXPECT_EQ(failure, "");
  EXPECT_TRUE(g.GameOver);
  EXPECT_GT(steps, 100);
  EXPECT_TRUE(met.count(Situation::Offense));
  EXPECT_TRUE(met.count(Situation::FreeThrowShoot));
}

}  // namespace
