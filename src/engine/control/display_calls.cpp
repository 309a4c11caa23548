#include "engine/control/display_calls.h"

#include "base/index.h"
#include "program/program.h"

namespace ZQGAMECALLS {

using base::Ix;

void SetCourtIconStyle(Program& p, int style) { p.session.offenseSet.CourtIconStyle = style; }

}  // namespace ZQGAMECALLS
