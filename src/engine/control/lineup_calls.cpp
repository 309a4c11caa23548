#include "engine/control/lineup_calls.h"

#include "base/index.h"
#include "program/program.h"

namespace ZQGAMECALLS {

using base::Ix;

void PutOnCourt(Program& p, Side side, int slot, RosterPlace player) {
  p.session.game.OnCourt[side][Ix(slot)] = player.Number();
}

void RequestSubstitution(Program& p, Side side) {
  p.session.flow.LineupUpdateSide = std::nullopt;
  p.session.lineups.SubRequested[side] = 1;
}

void SetFreeThrowSub(Program& p, int player) { p.session.possession.FreeThrowSub = player; }

void MarkDefenseBenchVisit(Program& p) { p.session.flow.LastFreeThrowBreak = 1; }

}  // namespace ZQGAMECALLS
