// The power ranking of the league's active teams as the last ranking left it, by rank (the power
// rankings report writes it; the dashboard, the quick league report, tournament creation and the roster
// header read it).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "program/league_limits.h"

// By rank 1..PowerRankCount, best first; entry 0 unused.
struct PowerRankTables {
  std::array<int, kLeagueTeams + 2> PowerRankTeam{};  // the team at each rank (also named PowerRankOrder)
  std::array<double, kLeagueTeams + 2> PowerRankValue{};
  std::array<std::string, kLeagueTeams + 2> PowerRankRecord{};  // " 7-3", "12-9"
  int PowerRankCount = 0;

  // PowerRankTeam's entries 0..PowerRankCount.
  std::span<const int> Order() const {
    return {PowerRankTeam.data(), static_cast<std::size_t>(PowerRankCount) + 1};
  }
};
