// The computer's default game plan.
#pragma once

#include "program/team_slot.h"

struct Program;

namespace ZQcomputerCoach {

// Fills all 11 plans of GamePlans at `team` with the computer's settings: every one of the 17
// strategy adjustments 2 (the middle of 0..4), then Three, Inside, Outside and Drive derived from the
// ratings and primary positions of the players of slot `slot` whose TeamNumber is `team` (places 1 to
// 30). Unless keepPlanPlayerGrids, the per-player grids of every plan and place 1..30 are reset too:
// coverage 3 ("Normal"), no double teams, usage 0. Nothing else of the record changes; no file is
// written. A team outside the game plans' range 0..721 changes nothing.
void GenerateGamePlan(Program& p, TeamSlot slot, int team, bool keepPlanPlayerGrids = false);

}  // namespace ZQcomputerCoach
