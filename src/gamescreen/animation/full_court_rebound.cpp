#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"

namespace ZqVideoFullCourt {

void SetReboundPositions(Program&) {}
void AnimateRebound(Program&, ZQshowPBP::PbpScreen&) {}

}  // namespace ZqVideoFullCourt
