// The chalkboard tests' court and screen: a court picture of 10600 by 5600 twips measured as the marker
// placement measures it, ten markers standing on it, and a screen that records every sleep, yield,
// repaint (with the ball's and the labels' places at that moment), sound and banner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamescreen/court/court_geometry.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "program/program.h"
#include "program/side.h"

namespace full_court_a {

struct Event {
  enum Kind { Sleep, Yield, Repaint, Sound, Banner } kind;
  int ms = 0;    // Sleep: milliseconds
  int code = 0;  // Sound: PlayStepEvent(PlayStep) when it was played; Banner: 1 shown, 2 shown in place, 0 hidden
  double ballLeft = 0, ballTop = 0;  // Repaint and Sound: the ball's place
  std::int32_t ballColour = 0;       // Repaint: the ball's fill
};

class RecordingScreen final : public ZQshowPBP::PbpScreen {
 public:
  std::vector<Event> events;

  void Sleep(Program&, int ms) override { events.push_back({Event::Sleep, ms}); }
  void Yield(Program&) override { events.push_back({Event::Yield}); }
  void Repaint(Program& p) override {
    const CourtControl& b = p.courtMarkers.ZqBall;
    events.push_back({Event::Repaint, 0, 0, b.Left, b.Top, b.BackColor});
  }
  void PlayEffectSound(Program& p) override {
    const NarrationState& n = p.session.narration;
    const CourtControl& b = p.courtMarkers.ZqBall;
    const int step = n.PlayStep;
    const int code = step >= 0 && step <= 100 ? n.PlayStepEvent[static_cast<std::size_t>(step)] : -1;
    events.push_back({Event::Sound, 0, code, b.Left, b.Top});
  }
  void ShowBanner(Program&, bool shown) override { events.push_back({Event::Banner, 0, shown ? 1 : 0}); }
  void ShowBannerInPlace(Program&) override { events.push_back({Event::Banner, 0, 2}); }
  // Each side's scoreboard colours: back 100 + side, text 200 + side.
  int ScoreLabelBackColor(const Program&, Side side) const override { return 100 + SideNumber(side); }
  int ScoreLabelForeColor(const Program&, Side side) const override { return 200 + SideNumber(side); }

  std::vector<int> Sleeps() const {
    std::vector<int> out;
    for (const Event& e : events)
      if (e.kind == Event::Sleep) out.push_back(e.ms);
    return out;
  }
  std::vector<int> Sounds() const {
    std::vector<int> out;
    for (const Event& e : events)
      if (e.kind == Event::Sound) out.push_back(e.code);
    return out;
  }
  int Count(Event::Kind kind) const {
    int n = 0;
    for (const Event& e : events) n += e.kind == kind ? 1 : 0;
    return n;
  }
};

// A label of 300 by 200 twips and a shape of 400 by 300 around it, standing with its label at (x, y).
inline void Stand(CourtControl& label, CourtControl& shape, double x, double y) {
  label.Left = x;
  label.Top = y;
  label.Width = 300;
  label.Height = 200;
  shape.Width = 400;
  shape.Height = 300;
  shape.Left = x - 50;
  shape.Top = y - 50;
}

// The court measured (LeftBasketX 1000, RightBasketX 9600, CourtMidY 2800, lane 2200 to 3400, free-throw
// lines 2500 and 8100, end lines 600 and 10000), a ball of 240 twips, the offense's labels in a row at
// x = 3000 + 400 j and y = 400 + 800 j, the defenders 300 twips nearer the left basket; side 1 on
// offense with slot 1 handling the ball. Marker sizes: shape 400 x 300, label 300 x 200.
inline void SetUpCourt(Program& p) {
  CourtMarkersState& c = p.courtMarkers;
  c.CourtPicture.Width = c.CourtImage.Width = 10600;
  c.CourtPicture.Height = c.CourtImage.Height = 5600;
  ZqGameDisplayCourtPlayers::MeasureCourt(p);
  for (int j = 1; j <= 5; ++j) {
    Stand(c.Olab[j], c.OlabShape[j], 3000 + 400 * j, 400 + 800 * j);
    Stand(c.Dlab[j], c.DlabShape[j], 2700 + 400 * j, 400 + 800 * j);
  }
  c.MarkerWidth = 400;
  c.MarkerHeight = 300;
  c.NameLabelWidth = 300;
  c.NameLabelHeight = 200;
  c.ZqBall.Left = 3000;
  c.ZqBall.Top = 1300;
  p.fullCourtAnimation.BallWidth = 240;
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  p.session.booking.PlayOffenseSide = Side::Visitor;
  p.session.booking.PlayDefenseSide = Side::Home;
  p.session.booking.PlayBallHandlerSlot = 1;
  p.settings.QXsetup.ChalkboardSpeed = 0;
  p.settings.QXsetup.ChalkboardPauseAfterPlay = 0;
  p.settings.QXsetup.SoundEffects = 1;
  p.settings.QXsetup.VolumeAction = 100;
  p.settings.QXsetup.FullCourtGreenBall = 1;
}

}  // namespace full_court_a
