// Who committed the foul, which defender comes over to help, and when two court spots count as next
// to each other.
#pragma once

#include "program/side.h"

struct Program;

namespace ZQFINDTOOLS {

// Charges a player of `side` with the foul of the play: a weighted draw over his five by foul rate,
// play, spots, minutes, foul trouble and court slot, then the quick-foul and fast-break overrides; sets
// Fouler, FoulerSide, FoulerSlot and FoulerName.
void FindFouler(Program& p, Side side);
// Draws the court slot of a defender who helps (HelpDefenderSlot, 0 none) when none is set, then clears
// a slot above 5 or one that is the shot blocker's or the fouler's.
void FindHelpDefender(Program& p);
// SpotsAdjacent = 1 when CheckSpotA counts as next to CheckSpotB (looked up by A; on a drive also the
// lanes to the basket), else 0.
void CheckSpotsAdjacent(Program& p);

}  // namespace ZQFINDTOOLS
