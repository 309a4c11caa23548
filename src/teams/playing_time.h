// Playing-time targets with the source of each player's value named by the caller.
// ZQLOADTEAM::CalculatePlayingTimeTargets(Program&) (team_loader.h) takes the value from the default
// salary routine in its value-only mode.
#pragma once

#include <functional>

struct Program;

namespace ZQLOADTEAM {

// The value 0..10 of the player at `place` of slot SlotIndex.
using PlayerValueSource = std::function<double(Program& p, int place)>;

// Sets MinutesTarget, RestTarget, LineupPlayTarget, LineupRestTarget and PlayerValue of every player
// of slot SlotIndex who belongs to the slot's team; draws twice per such player. Holds his real games
// at 0 or more and his UsageMinutes at 50 or less in the record.
void CalculatePlayingTimeTargets(Program& p, const PlayerValueSource& playerValue);

}  // namespace ZQLOADTEAM
