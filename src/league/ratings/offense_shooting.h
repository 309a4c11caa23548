// The offense rating and the free-throw and shot-selection ratings of a player of a team slot, from his
// real statistics against the era of his season.
#pragma once

#include "program/team_slot.h"

struct Program;

namespace zqratings {

// The offense rating 0..100 (more on a college team) of the player at `place` of `slot`, rated for
// the team RatedTeam. Off a college team it first sets RatingYear to his base season year.
void DefaultScoring(Program& p, TeamSlot slot, int place);

// The free-throw rating and the three-point, outside, inside, drive and fast-break shot selections
// (0..10 each), bounded by his offense rating and real inside percentage. Reads RatingYear as set.
void DefaultShooting(Program& p, TeamSlot slot, int place);

}  // namespace zqratings
