// The introduction of the players on court: the full starting lineups before the opening tip, and
// the five of each side at the start of every later period and overtime.
#pragma once

struct Program;

namespace ZQGAMETOOLS {

void NarrateStartingLineups(Program& p);

}  // namespace ZQGAMETOOLS
