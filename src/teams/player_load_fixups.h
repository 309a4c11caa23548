// The team loader's first work on each roster player it reads: records of older versions are brought
// up to date behind their marker bytes, bad values are repaired, and the player's shooting form for the
// coming game is rolled. Each procedure works on the player at roster place `place` (1..30) of the
// loaded slot and on the loaded team's record. Nothing is written to a file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "teams/post_load_slot.h"

struct Program;
struct PlayerRecord;
struct TeamRecord;

namespace ZQLOADTEAM {

// First names (upper case) of the players whom narration may call by their first name.
std::span<const std::string> BuiltInFirstNameCallers();

// The first fix-ups after the read: first-name flag, last name from the short name, the byte behind
// marker 638, suspensions when the league has none, the drift of an injured player's return date
// during a league game (draws through ZQLOAD::RandomNumber), college names, per-position arrays,
// injury fields, entered salary, the tired flag of players of almost every minute, the replay flag
// and the photo file name.
void RunFirstPlayerFixups(Program& p, LoadedSlot at, int place,
                          std::span<const std::string> firstNameCallers = BuiltInFirstNameCallers());

// Short-name comma, derived man and inside defence (DeriveManInsideDefense), the copy of the team's
// real totals and the depth-rank shift.
void RunPlayerUpgrades(Program& p, LoadedSlot at, int place);

// The player's copy of his real team's totals (RealTeamStats, kept in EfficiencyInputs by (side 1 the
// team or 2 its opponents, pair FGA, FGM, FTA, FTM, rebounds, offensive rebounds, turnovers, assists)):
// unless the team is a draft team ("D") or the copy is valid (marker 11, attempts not 0, made below
// attempts on both sides), the team's real totals are copied when its own line has field-goal and
// free-throw attempts and makes, and VersionMarker7 (RealTeamStatsMarker) becomes `marker`.
void CopyRealTeamTotals(PlayerRecord& r, const TeamRecord& t, std::uint8_t marker);

// The shooting form of the coming game: 0 for most players, a small triangular spread for some, in
// ShootingForm at the slot and place.
void RollShootingForm(Program& p, LoadedSlot at, int place);

// A draft player type becomes the pro type; player type and sex are taken from the team once.
void RunPlayerTypeFixups(Program& p, LoadedSlot at, int place);

}  // namespace ZQLOADTEAM
