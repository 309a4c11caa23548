// The program's settings and the name tables filled with them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "storage/records/setup_record.h"

struct SettingsState {
  SetupRecord QXsetup{};

  // Words for the ratings 1..10 (index 0 unused).
  std::array<std::string, 11> RatingWords{};
  // Position labels 1..5 (index 0 unused): "PG", "SG", "SF", "PF", "C" from the settings load; the league
  // opening replaces them when the league uses the traditional labels.
  std::array<std::string, 6> PositionAbbrev{};
  // Position names 0..5; 0 is empty.
  std::array<std::string, 6> PositionNames{};
  // Share of the two pro conferences by season year 0..2050 (the share of games group-1 teams won against
  // group-2 teams, 0.5 = even), read by the possession engine and the rebound (its ConferenceStrength).
  std::array<double, 2051> ConferenceBalance{};
  // Season year preselected for new draft leagues.
  std::int16_t DefaultSeasonYear = 0;
  // Injury words by injury code 0..199; codes without a name hold "".
  std::array<std::string, 200> InjuryNames{};
  // Long and short names of the statistics by statistic code 0..400; unlisted codes hold "".
  std::array<std::string, 401> StatisticNames{};
  std::array<std::string, 401> StatisticShortNames{};
};
