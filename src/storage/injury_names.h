// The injury words shown for a player's injury code.
#pragma once

struct Program;

namespace ZQLOAD {
// Writes the named injury codes (0..21, 51..59, 80..101) into p.settings.InjuryNames; every other entry
// is left as it is (empty unless someone else wrote it).
void LoadInjuryNames(Program& p);
}  // namespace ZQLOAD
