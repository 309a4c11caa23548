#include "engine/setup/auto_play.h"

#include "program/program.h"

namespace setup {

void MarkGamesToPlay(Program& p, bool marked) { p.session.game.GamesMarked = marked; }

void BeginComputerLeagueGame(Program& p) {
  GameState& g = p.session.game;
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::League;
  p.session.flow.GameUnderway = false;
  g.GameOver = false;
  g.Situation = Situation::Offense;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Controllers = {Controller::Computer, Controller::Computer};
  g.FastMode = 1;
}

void BeginCoachedLeagueGame(Program& p, Controller visitor, Controller home) {
  GameState& g = p.session.game;
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::League;
  p.session.flow.GameUnderway = false;
  g.GameOver = false;
  g.PostGameDone = false;
  g.Situation = Situation::Offense;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Controllers[Side::Visitor] = visitor;
  g.Controllers[Side::Home] = home;
}

void CloseAutoPlayGame(Program& p) {
  p.session.game.ComputerPlaysUntil = StopPoint::None;
  p.session.flow.GameUnderway = false;
  p.session.game.GameOver = false;
  p.session.flags.GameInProgress = false;
}

void SetAutoPlayExit(Program& p, int exit) { p.session.flow.AutoPlayExit = exit; }

void JoinComputerGame(Program& p) {
  GameState& g = p.session.game;
  g.Controllers = {Controller::Human, Controller::Human};
  p.session.flow.GameUnderway = true;
  g.PostGameDone = false;
  g.FastMode = 0;
}

}  // namespace setup
