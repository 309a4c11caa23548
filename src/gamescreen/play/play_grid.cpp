#include "gamescreen/play/play_grid.h"

#include "program/program.h"

namespace ZqSetOffensePlayGrid {

void ShowOffensePlayGrid(Program&) {}
BallMarker BoxBallPlace(double, double, double, int) { return {}; }

}  // namespace ZqSetOffensePlayGrid
