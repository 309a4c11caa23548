// The team loader's default salaries and the usage preferences set once from a player's real minutes.
#pragma once

struct Program;

namespace ZQLOADTEAM {

// Recomputes and stores the default salary of every player of team CurrentTeam in slot SlotIndex.
void SetDefaultSalaries(Program& p);

// For every player of team CurrentTeam in slot SlotIndex, from his real minutes a game m (minutes /
// games + 0.75, 0 without games): once (VersionMarker18 33) his preferred minutes (the whole part of m)
// and preferred positions (his primary, secondary and spot positions); once (UsageMarker 33) his
// blowout, crunch-time and tired flags, weighed against a game of 48 minutes (40 for college players).
void SetUsagePreferences(Program& p);

}  // namespace ZQLOADTEAM
