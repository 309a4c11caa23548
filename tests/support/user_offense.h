// A game on screen between two user sides, set up by the game's own preparation: the visitor on offense
// with the ball handler in slot 2, each side's places 1..5 on court, in the first period.
#pragma once

#include "engine/flow/game_tools.h"
#include "program/program.h"

namespace testsupport {

// The visitors are on offense and decide the play; the game is under way.
inline void PutVisitorsOnOffense(Program& p) {
  GameState& g = p.session.game;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.DecidingSide = Side::Visitor;
  g.Situation = Situation::Offense;
  p.session.flow.GameUnderway = true;
}

inline void PrepareUserOffense(Program& p) {
  GameState& g = p.session.game;
  p.session.flags.GameType = GameType::Exhibition;
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][slot] = slot;
  }
  g.FastMode = 0;
  g.Controllers = {Controller::Human, Controller::Human};
  g.Period = 1;
  g.ShotClock = 200;
  g.BallHandler = 2;
  PutVisitorsOnOffense(p);
}

}  // namespace testsupport
