// The passing rating, the availability period, durability and sportsmanship of a player of a team slot.
#pragma once

#include "program/team_slot.h"

struct Program;

namespace zqratings {

// The passing rating: assists per minute against the era, corrected by his team's pace. 0..10 as a
// rule; a player far above the era's rate can get more.
void DefaultPassing(Program& p, TeamSlot slot, int place);

// Available the whole season: season month 1 day 1 (September 1) to month 12 day 31 (August 31).
void DefaultAllSeason(Program& p, TeamSlot slot, int place);

// The durability rating 0..10: his games against the part of the season (months 2 to 7) in which he
// was available.
void DefaultDurability(Program& p, TeamSlot slot, int place);

// The sportsmanship rating 1..10: his personal fouls per 48 minutes against the era's. Off a college
// team it first sets RatingYear to his base season year.
void DefaultSportsmanship(Program& p, TeamSlot slot, int place);

}  // namespace zqratings
