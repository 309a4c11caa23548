#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"

namespace ZqVideoFullCourt {

void AnimateBankShotToRim(Program&, ZQshowPBP::PbpScreen&) {}
void AnimateBallFlight(Program&, ZQshowPBP::PbpScreen&) {}

}  // namespace ZqVideoFullCourt
