#include "engine/setup/point_spread.h"

#include "engine/flow/game_tools.h"
#include "program/program.h"

namespace setup {

void SetNeutralCourt(Program& p, bool neutral) { p.session.possession.NeutralCourt = neutral; }

void WorkOutPointSpread(Program& p, bool neutral) {
  p.session.possession.NeutralCourt = neutral;
  ZQGAMETOOLS::CalculatePointSpread(p);
}

void PutBackPointSpread(Program& p, bool neutral, double spread, int favourite) {
  p.session.possession.NeutralCourt = neutral;
  p.session.flow.PointSpread = spread;
  p.session.flow.SpreadFavorite = favourite;
}

void SetPointSpread(Program& p, double spread, int favourite) {
  p.session.flow.PointSpread = spread;
  p.session.flow.SpreadFavorite = favourite;
}

}  // namespace setup
