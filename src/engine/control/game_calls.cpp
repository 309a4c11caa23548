#include "engine/control/game_calls.h"

#include "base/index.h"
#include "program/program.h"

namespace ZQGAMECALLS {

using base::Ix;

void SetComputerPlaysUntil(Program& p, StopPoint until) { p.session.game.ComputerPlaysUntil = until; }

void MarkGameNotInProgress(Program& p) { p.session.flags.GameInProgress = false; }

void ClearSaveGameKind(Program& p) { p.session.possession.SaveGameKind.clear(); }

void LeaveGame(Program& p) {
  FlowState& f = p.session.flow;
  f.NetOpponentSide = std::nullopt;
  f.NetLocalSide = std::nullopt;
  f.NetHostTeam = std::nullopt;
  f.ScheduledGame = 0;
  p.session.flags.GameInProgress = false;
  p.session.game.Controllers = {Controller::Human, Controller::Human};
}

void SetOffenseSide(Program& p, Side side) {
  p.session.game.OffenseSide = side;
  p.session.game.DefenseSide = Opposite(side);
}

void StartTestSituation(Program& p, Situation situation, int slot) {
  GameState& g = p.session.game;
  g.Situation = situation;
  g.ShotClock = 220;
  p.session.possession.BallHandlerSlot = slot;
  g.BallHandler = g.OnCourt[g.OffenseSide][Ix(slot)];
}

}  // namespace ZQGAMECALLS
