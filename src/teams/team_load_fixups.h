// The team loader's work on the team record and the game plan of the team being loaded: records of
// older versions are brought up to date behind their marker bytes, bad values are repaired, missing
// names get defaults. Everything changes Teams and GamePlans at CurrentTeam only; nothing is written to
// a file (a caller's save stores it).
#pragma once

#include <cstdint>
#include <span>
#include <string>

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

// Team record fix-ups of Teams at CurrentTeam, in their fixed order. Calls AssignAbbreviationAndColors,
// AssignTimeZone, AssignFullCourtImage and AssignHalfCourtImage where a marker asks for them. Does
// nothing when CurrentTeam is outside 1..721.
void FixUpTeamRecord(Program& p, std::span<const CoachArenaDefault> coachArena = BuiltInCoachArenaDefaults());

// Reads record CurrentTeam of the game plan file into GamePlans at CurrentTeam, then FixUpGamePlan.
// Does nothing when CurrentTeam is outside 1..721. A file error goes to the caller (base::FileError).
void LoadGamePlan(Program& p);

// Game plan upgrades and repairs, the computer game plan once per team (ZQcomputerCoach::
// GenerateGamePlan) and the repairs of the team's logo file name. Does nothing when CurrentTeam is
// outside 1..721.
void FixUpGamePlan(Program& p);

}  // namespace ZQLOADTEAM
