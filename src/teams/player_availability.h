// The team loader's availability pass: whether each player of the loaded slot may play in the game
// being prepared, with his injury return date and games-missed count kept in order.
#pragma once

#include "program/team_slot.h"
#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// For every roster place 1..30 of the loaded slot (filled or not): expires a return date that has
// passed while a game is in progress, clears a return month above 12, and rebuilds PlayerInactive and
// PlayerDateInactive of the place. While a league game is in progress (GameInProgress set, GameType
// League) a suspension, the availability window and the extra inactive periods (with transaction dates
// on), an injury (injury option 1) and the daily lineups (when the team's game plan uses them) hold
// the player out; a player found unavailable that way has his GamesMissed raised by one.
void CheckPlayerAvailability(Program& p, LoadedSlot at);

// The players of a slot whose records came from another computer (an internet game's host): each place
// whose record carries the inactive mark (Availability 99) sits out, the others may play, as the loader
// marks them outside a league game; no record changes.
void MarkPlayersInactiveAsStored(Program& p, TeamSlot slot);

}  // namespace ZQLOADTEAM
