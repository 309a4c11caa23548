#include "engine/setup/roster_changes.h"

#include "program/program.h"

namespace setup {

void TakeOffCourt(Program& p, Side side, int place) {
  for (int c = 1; c <= 5; ++c) {
    int& onCourt = p.session.game.OnCourt[side][c];
    if (onCourt == place) onCourt = 0;
  }
}

void ClearPlayingTimes(Program& p) {
  for (auto& side : p.session.game.PlayingTime) side.fill(0);
}

void ClearInGameInjuries(Program& p) { p.session.possession.InjuredInGame = {}; }

void ForceRosterToLimit(Program& p, bool force) { p.session.lineups.ForceRosterToLimit = force; }

}  // namespace setup
