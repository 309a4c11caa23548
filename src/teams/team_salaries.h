// The default salaries the team loader stores for the players of a team it loads.
#pragma once

#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// Recomputes and stores the default salary of every player of the loaded team in the loaded slot.
void SetDefaultSalaries(Program& p, LoadedSlot at);

}  // namespace ZQLOADTEAM
