// Playing-time targets with the source of each player's value named by the caller.
// ZQLOADTEAM::CalculatePlayingTimeTargets(Program&) (team_loader.h) takes the value from the default
// salary routine in its value-only mode.
#pragma once

#include <functional>

#include "teams/post_load_slot.h"

struct Program;
struct PlayerRecord;

namespace ZQLOADTEAM {

// The value 0..10 of a player of the slot.
using PlayerValueSource = std::function<double(Program& p, PlayerRecord& player)>;

// Sets MinutesTarget, RestTarget, LineupPlayTarget, LineupRestTarget and PlayerValue of every player
// of the loaded slot who belongs to the slot's team (SlotTeam), with the loaded team's type and
// schedule; draws twice per such player. Holds his real games at 0 or more and his UsageMinutes at 50
// or less in the record.
void CalculatePlayingTimeTargets(Program& p, LoadedSlot at, const PlayerValueSource& playerValue);

}  // namespace ZQLOADTEAM
