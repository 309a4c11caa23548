#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"

namespace ZqVideoFullCourt {

void ChooseDrivePath(Program&) {}
void AnimateDrive(Program&, ZQshowPBP::PbpScreen&) {}

}  // namespace ZqVideoFullCourt
