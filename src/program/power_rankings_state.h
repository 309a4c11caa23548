// Totals of each team's opponents that the power rankings report prints beside the power value. Kept
// between calls: a call changes only the entries of the team it rates.
#pragma once

#include <array>
#include <cstdint>

#include "program/league_limits.h"

struct PowerRankingsState {
  // By team number 0..720. Over the team's games in the results list: the opponents' wins, their losses, and
  // their strength-of-schedule rating times their games played.
  std::array<std::int32_t, kLeagueTeams + 1> OpponentWinsTotal{};
  std::array<std::int32_t, kLeagueTeams + 1> OpponentLossesTotal{};
  std::array<std::int32_t, kLeagueTeams + 1> OpponentStrengthTotal{};
};
