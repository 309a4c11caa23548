// The efficiency rating of a player: his contributions per 48 minutes valued in points through the
// value of a possession, adjusted for his team's pace and scaled so that the league's average player
// rates 15; for his real season against the era and for his replay season against the league.
#pragma once

#include <array>

#include "program/team_slot.h"
#include "teams/default_salary.h"

struct Program;
struct PlayerRecord;

namespace zqratings {

// PlayerPer: element 1 the rating of the real statistics, element 2 of the replay statistics; element
// 0 is always 0. A set without minutes or games, or whose league figures are missing, rates 0. Sets
// RatingYear to his base season year, kept within the era table (2012 for seasons after it).
using PlayerPer = std::array<double, 3>;
PlayerPer CalculatePlayerPer(Program& p, const PlayerRecord& player, RatingSource source);

// The same for the player at roster place `place` of team slot `slot`.
PlayerPer CalculatePlayerPer(Program& p, TeamSlot slot, int place);

}  // namespace zqratings
