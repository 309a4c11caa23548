// The usage preferences the team loader sets once from a player's real minutes.
#pragma once

#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// For every player of the loaded team in the loaded slot, from his real minutes a game m (minutes /
// games + 0.75, 0 without games): once (VersionMarker18 33) his preferred minutes (the whole part of m)
// and preferred positions (his primary, secondary and spot positions); once (UsageMarker 33) his
// blowout, crunch-time and tired flags, weighed against a game of 48 minutes (40 for college players).
void SetUsagePreferences(Program& p, LoadedSlot at);

}  // namespace ZQLOADTEAM
