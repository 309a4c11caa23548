// The team loader's pass that fills in the historical facts (uniform number, nickname, favourite shot)
// once per player, the college and debut season by base-year band, and clears the old info line.
#pragma once

#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// The college band of a base year: 155 from 2016, 123 for 2014 and 2015, 210 before.
int CollegeBand(int baseYear);

// For every roster place 1..30 of the loaded slot (filled or not): the three historical lookups behind
// their markers, the place's PlayerNicknames entry, the college assignment of a team player who is not
// a college player (again whenever his band changed or his debut season is not valid), the info line.
void SetHistoricalFactsAndColleges(Program& p, LoadedSlot at);

}  // namespace ZQLOADTEAM
