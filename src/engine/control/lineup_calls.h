// The calls through which the game screen's bench and substitution windows change who is on court in
// the game in progress.
//
// A side is a Side (visitor or home); players are roster places of a side (0 = nobody); court slots
// are 1..5.
#pragma once

#include "program/roster_place.h"
#include "program/side.h"

struct Program;

namespace ZQGAMECALLS {

// `player` takes court slot `slot` of `side` (0 empties it).
void PutOnCourt(Program& p, Side side, int slot, RosterPlace player);
// The user asks for the substitution of `side`: the next lineup pass covers both sides and keeps this
// side to the five chosen.
void RequestSubstitution(Program& p, Side side);
// The substitute chosen for the free-throw shooter (0 = none).
void SetFreeThrowSub(Program& p, int player);
// The defence had its bench visit before the trip's last free throw.
void MarkDefenseBenchVisit(Program& p);

}  // namespace ZQGAMECALLS
