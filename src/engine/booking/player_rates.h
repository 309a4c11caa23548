// A player's shooting percentages and per-game and per-48-minute rates from one statistic line. College
// teams play 40-minute games, so their rates are per 40 minutes.
#pragma once

#include "program/roster_place.h"
#include "program/team_slot.h"

struct Program;
struct StatLine;

namespace ZQFORMULAS {

struct PlayerRates {
  // Fractions (0.5 for half), 0 when there was no attempt.
  double FieldGoalPct = 0, ThreePointPct = 0, FreeThrowPct = 0;
  double MinutesPerGame = 0;
  // Per 48 minutes (per 40 for a college team); 0 without minutes.
  double FieldGoalsAttPer48 = 0, FieldGoalsMadePer48 = 0, ThreesAttPer48 = 0, ThreesMadePer48 = 0;
  double FreeThrowsAttPer48 = 0, FreeThrowsMadePer48 = 0, OffReboundsPer48 = 0, ReboundsPer48 = 0;
  double AssistsPer48 = 0, BlocksPer48 = 0, StealsPer48 = 0, TurnoversPer48 = 0, FoulsPer48 = 0;
  double PointsPer48 = 0;
};

// The rates of one line; the team's type decides the minutes base ("C" college: 40, else 48).
PlayerRates CalculatePlayerRates(const StatLine& line, bool collegeTeam);
// The rates of statistic line `line` (1 real, 2 replay season, 3 this game) of player `place` of team
// slot `slot`, for team number `team` (its type decides the minutes base).
PlayerRates CalculatePlayerRates(const Program& p, TeamSlot slot, RosterPlace place, int line, int team);

}  // namespace ZQFORMULAS
