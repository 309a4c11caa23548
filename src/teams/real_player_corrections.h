// Built-in corrections of real players' data, applied by the team loader to every roster player it
// reads: availability windows of players traded during one old season, corrections of single players
// (statistics, salary, age, height, positions, ratings, availability by team) and one name repair.
// The entries are product data; the product ships none, and the applying code takes the tables as an
// argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// A date of the season: season month (1 = September .. 12 = August) and day.
struct SeasonDate {
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
};

// Table 1: the availability window of a traded player of one season, by his team's city.
struct TradeWindowEntry {
  std::string City;      // the team's trimmed city
  std::string LastName;  // the player's trimmed last name
  std::optional<SeasonDate> Start;
  std::optional<SeasonDate> End;
};

// The player fields a correction may test or set. MoveSecondaryToSpot sets the spot position to the
// secondary position and the secondary position to 0 (its value is not read).
enum class CorrectionField {
  RealFieldGoalsAttempted,
  RealFieldGoalsMade,
  RealThreesAttempted,
  RealThreesMade,
  RealFreeThrowsMade,
  Salary,
  Age,
  HeightInches,
  PrimaryPosition,
  SecondaryPosition,
  SpotPosition,
  MoveSecondaryToSpot,
  OffenseRating,
  InsideRating,
  RealInsidePct,
  DefReboundRating,
  OffReboundRating,
  ForceTurnoverRating,
  SportsmanshipRating,
  ManDefense,
  InsideDefense,
};

enum class GuardTest { Equals, LessThan, AtMost };

// A test of the current value of one field (on its stored width: bytes unsigned, integers signed).
struct CorrectionGuard {
  CorrectionField Field = CorrectionField::RealFieldGoalsAttempted;
  GuardTest Test = GuardTest::Equals;
  std::int32_t Value = 0;
};

struct CorrectionAssignment {
  CorrectionField Field = CorrectionField::RealFieldGoalsAttempted;
  std::int32_t Value = 0;
};

// An availability change chosen by the team's trimmed city: its start or its end.
struct CityWindow {
  std::string City;
  std::optional<SeasonDate> Start;
  std::optional<SeasonDate> End;
};

// Table 2: one player's correction. The key is FirstName and LastName compared one by one, or, when
// FullName is not empty, "first last" compared as one text (names trimmed).
struct PlayerCorrection {
  std::string FirstName;
  std::string LastName;
  std::string FullName;
  std::optional<std::int16_t> Season;  // required BaseYear
  std::optional<CorrectionGuard> Guard;
  std::vector<CorrectionAssignment> Assignments;  // applied in order
  std::vector<CityWindow> CityWindows;            // used by rows without assignments
};

// Table 3: a player known by a single name, stored with that name as his last name.
struct NameRepair {
  std::string SingleName;
  std::string FamilyName;
  std::int16_t Season = 0;
  std::uint8_t SecondaryPosition = 0;
};

struct RealPlayerCorrections {
  std::int16_t TradeWindowSeason = 1961;
  std::vector<TradeWindowEntry> TradeWindows;
  std::vector<PlayerCorrection> Players;
  std::vector<NameRepair> NameRepairs;
};

// The product's tables: none of their entries are shipped.
const RealPlayerCorrections& BuiltInRealPlayerCorrections();

// Applies the three tables, in order, to the player at roster place `place` (1..30) of the loaded slot,
// reading the city of the loaded team and LeagueRules.UseTransactionDates.
void ApplyRealPlayerCorrections(Program& p, LoadedSlot at, int place,
                                const RealPlayerCorrections& tables = BuiltInRealPlayerCorrections());

}  // namespace ZQLOADTEAM
