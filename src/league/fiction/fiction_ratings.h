// The default rating routines as the fictional player generator runs them.
#pragma once

#include "program/team_slot.h"

struct Program;
struct PlayerRecord;

namespace ZqFictionTools {

// Rates a fictional player from his real statistics line: every default rating and his salary, in the
// routines' fixed order (scoring, real inside, shooting, passing, rebounding, defence, all-season,
// durability, sportsmanship, salary, clutch, dunk, salary), with the era averages of his season in
// place of his team's own figures and the adjustments for men. The routines rate a team slot's place:
// the player is rated in place `place` of slot `slot`, whose own record is put back afterwards.
void RateFictionalPlayer(Program& p, TeamSlot slot, int place, PlayerRecord& player);

}  // namespace ZqFictionTools
