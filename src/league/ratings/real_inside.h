// The real inside percentage of a player of a team slot: how much of his play is inside, 0..90 in steps
// of ten, from his positions, offensive rebounds, assists, threes and free throws against the era.
#pragma once

#include "program/team_slot.h"

struct Program;

namespace zqratings {

// Sets RatingYear to his base season year and stores the percentage.
void DefaultRealInside(Program& p, TeamSlot slot, int place);

}  // namespace zqratings
