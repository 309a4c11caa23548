#include "engine/setup/game_kind.h"

#include "program/program.h"

namespace setup {

void ClearGameInProgress(Program& p) { p.session.flags.GameInProgress = false; }

void BeginPlayoffGame(Program& p, const PlayoffGameStart& start) {
  GameState& g = p.session.game;
  p.session.flags.PlayoffMode = true;
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::League;
  p.session.flow.GameUnderway = false;
  g.GameOver = false;
  g.FastMode = 0;
  g.Controllers = {Controller::Human, Controller::Human};
  g.Situation = Situation::Offense;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.PlayoffSeries = start.Series;
  g.PlayoffRound = start.Round;
  g.SeriesGameNumber = start.GameNumber;
}

void PlayAsComputerGame(Program& p) {
  GameState& g = p.session.game;
  g.Controllers = {Controller::Computer, Controller::Computer};
  g.FastMode = 1;
}

void SetFastMode(Program& p, bool fast) { p.session.game.FastMode = fast ? 1 : 0; }

void ClearGamesMarked(Program& p) { p.session.game.GamesMarked = false; }

void PutBackPlayoffGame(Program& p, const GameFlags& flags, int series, int round) {
  p.session.flags = flags;
  p.session.game.PlayoffSeries = series;
  p.session.game.PlayoffRound = round;
}

}  // namespace setup
