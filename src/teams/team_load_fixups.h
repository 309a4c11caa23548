// The team loader's work on the team record and the game plan of the team being loaded: records of
// older versions are brought up to date behind their marker bytes, bad values are repaired, missing
// names get defaults. Everything changes Teams and GamePlans at the loaded team only; nothing is
// written to a file (a caller's save stores it).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// A team and season whose blank coach gets a fixed coach's name and arena name.
struct CoachArenaDefault {
  std::string City;  // compared with the trimmed city
  std::int16_t SeasonYear = 0;
  std::string Coach;
  std::string ArenaName;
};

// The product's entries: none are shipped.
std::span<const CoachArenaDefault> BuiltInCoachArenaDefaults();

// Team record fix-ups of Teams at `team` (1..721, checked by the loader), in their fixed order. Calls
// AssignAbbreviationAndColors, AssignTimeZone, AssignFullCourtImage and AssignHalfCourtImage where a
// marker asks for them.
void FixUpTeamRecord(Program& p, int team,
                     std::span<const CoachArenaDefault> coachArena = BuiltInCoachArenaDefaults());

// Reads the loaded team's record of the game plan file into GamePlans at the team, then FixUpGamePlan.
// A file error goes to the caller (base::FileError).
void LoadGamePlan(Program& p, LoadedSlot at);

// Game plan upgrades and repairs, the computer game plan once per team (ZQcomputerCoach::
// GenerateGamePlan, from the players of the loaded slot) and the repairs of the team's logo file name.
void FixUpGamePlan(Program& p, LoadedSlot at);

}  // namespace ZQLOADTEAM
