// The team loader's late repairs and defaults of the loaded team and its players: real offensive
// rebounds, the old 0..100 rating scale, years, the real team statistics of pro teams, counters held
// in range, the original team and the opening-day inactive mark.
#pragma once

#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// Every roster place of the slot: a real line of more than 30 minutes and 35 rebounds without
// offensive rebounds gets a third of the rebounds as offensive rebounds.
void FillRealOffensiveRebounds(Program& p, LoadedSlot at);

// Every roster place of the slot whose ratings are on the old 0..100 scale (DefReboundRating above 25,
// or InsideRating or OutsideRating above 10): eleven ratings become the nearest tenth.
void CorrectRatingScale(Program& p, LoadedSlot at);

// Base years before 1946 (from the slot team's season year, 2011 without one), a team season year above
// 2050 (2005), the missing real offensive rebounds, turnovers, blocks and steals of a pro team (from
// the era season's per-game values times its games per team), three-point ratings above 10.
void CheckYearsAndRealTeamStatistics(Program& p, LoadedSlot at);

// Signed tallies held within -20000..20000, the team's schedule strength and possession counts, the
// team players' original team, and the opening inactive mark.
void KeepTalliesAndOriginalTeam(Program& p, LoadedSlot at);

}  // namespace ZQLOADTEAM
