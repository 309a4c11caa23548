// Estimates of the turnovers, steals and blocked shots that early seasons did not record, and the
// clutch and dunk ratings, for a player of a team slot.
#pragma once

#include <span>
#include <string_view>

#include "program/team_slot.h"

struct Program;
struct PlayerRecord;

namespace zqratings {

// Turnovers from field-goal attempts and assists, for seasons before 1973 on teams other than college.
void DefaultTurnovers(Program& p, TeamSlot slot, int place);
// Steals and blocked shots from his team's rate per player-minute (the era's where the team has none),
// moved by his position, times his minutes. Not on college teams.
void DefaultSteals(Program& p, TeamSlot slot, int place);
void DefaultBlockedShots(Program& p, TeamSlot slot, int place);

// Clutch 0..10: the offense rating scaled by minutes per game and age.
void DefaultClutch(Program& p, TeamSlot slot, int place);
// Dunk 0..10: height above 6-3, scaled by age, fewer threes and more blocks.
void DefaultDunk(Program& p, TeamSlot slot, int place);

// A center who blocks more than his height says: his full name ("First Last") on one team (its city).
struct BlockedShotsBoost {
  std::string_view fullName;
  std::string_view teamName;
};
// The built-in list holds none.
std::span<const BlockedShotsBoost> BuiltInBlockedShotsBoosts();
// DefaultBlockedShots with the list of boosted centers `boosts` in place of the built-in one.
void DefaultBlockedShots(Program& p, TeamSlot slot, int place, std::span<const BlockedShotsBoost> boosts);
// Whether the player, on the team named `teamName`, is on the list.
bool HasBlockedShotsBoost(const PlayerRecord& player, std::string_view teamName,
                          std::span<const BlockedShotsBoost> boosts);

}  // namespace zqratings
