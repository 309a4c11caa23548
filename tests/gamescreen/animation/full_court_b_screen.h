// A recording game screen for the chalkboard's ball-loss steps, tip, fast-break advance and close-out,
// and a full court of 10600 by 5600 twips laid out by the marker placement.
#pragma once

#include <string>
#include <vector>

#include "gamescreen/court/placement.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "program/program.h"
#include "program/side.h"

namespace fcb {

// What the animation asked of the screen, in order: "sleep MS", "yield", "repaint", "banner CAPTION",
// "hide banner", "sound CODE"; the ball's place at each repaint.
class Screen final : public ZQshowPBP::PbpScreen {
 public:
  struct Place {
    double x, y;
  };
  std::vector<std::string> log;
  std::vector<int> sleeps;
  std::vector<Place> ball;
  int yields = 0;
  std::int32_t bannerBack = -1, bannerFore = -1;

  void Sleep(Program&, int ms) override {
    sleeps.push_back(ms);
    log.push_back("sleep " + std::to_string(ms));
  }
  void Yield(Program&) override {
    ++yields;
    log.push_back("yield");
  }
  void Repaint(Program& p) override {
    ball.push_back({p.courtMarkers.ZqBall.Left, p.courtMarkers.ZqBall.Top});
    log.push_back("repaint");
  }
  void ShowBanner(Program& p, bool shown) override {
    if (shown) {
      bannerBack = p.pbp.BannerBackColor;
      bannerFore = p.pbp.BannerForeColor;
    }
    log.push_back(shown ? "banner " + p.pbp.BannerCaption : "hide banner");
  }
  void PlayEffectSound(Program& p) override {
    log.push_back("sound " + std::to_string(p.session.narration.PlayStepEvent[p.session.narration.PlayStep]));
  }
  int ScoreLabelBackColor(const Program&, Side side) const override { return 100 + SideNumber(side); }
  int ScoreLabelForeColor(const Program&, Side side) const override { return 200 + SideNumber(side); }

  int SleptMs() const {
    int total = 0;
    for (int ms : sleeps) total += ms;
    return total;
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const std::string& e : log) n += e == entry ? 1 : 0;
    return n;
  }
  void Clear() {
    log.clear();
    sleeps.clear();
    ball.clear();
    yields = 0;
  }
};

// A full court with side 1 on offense in `situation` (a set offense unless told), the chalkboard on,
// players 1..5 on court in slots 1..5 on both sides, the markers laid out by the marker placement.
inline void LayOutCourt(Program& p, Situation situation = Situation::Offense) {
  SetupRecord& s = p.settings.QXsetup;
  s.CourtSize = 1;
  s.VideoChalkboard = 1;
  s.ChalkboardSpeed = 10;
  s.ChalkboardPauseAfterPlay = 1;
  s.PlayerFontSize[0] = s.PlayerFontSize[1] = 2;
  p.gameDisplay.GameFontSize = 10;
  GameState& g = p.session.game;
  g.Controllers[Side::Visitor] = Controller::Human;
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j) {
      g.OnCourt[side][j] = j;
      p.session.coach.ActiveMatchups[side][j] = j;
    }
  }
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Situation = situation;
  p.session.booking.PlayOffenseSide = Side::Visitor;
  p.session.booking.PlayDefenseSide = Side::Home;
  p.session.booking.PlaySituation = situation;
  CourtMarkersState& c = p.courtMarkers;
  c.CourtPicture.Width = c.CourtImage.Width = 10600;
  c.CourtPicture.Height = c.CourtImage.Height = 5600;
  c.ZqBall.Width = c.ZqBall.Height = 240;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
}

}  // namespace fcb
