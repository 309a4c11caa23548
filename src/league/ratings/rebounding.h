// The defensive and offensive rebounding ratings of a player of a team slot.
#pragma once

#include "program/team_slot.h"

struct Program;

namespace zqratings {

// Pro players: rebounds per minute against their team's, weighted by the team's share of the
// rebounds at each end and the era's split of offensive and defensive rebounds. College and Olympic
// players: against fixed rates.
void DefaultRebounding(Program& p, TeamSlot slot, int place);

}  // namespace zqratings
