// The default salary of a player and his overall value 0..10, from his real statistics weighed against
// the era of his season, his defence and a few ratings, and his share of the season's minutes.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "program/roster_place.h"
#include "program/team_slot.h"
#include "storage/era_lookup.h"

struct Program;
struct PlayerRecord;

namespace zqratings {

// Where the valued record comes from: a player of a team slot, or the league-wide player table. The
// two differ in the position of the primary defence term and in an extra halving below 10 minutes.
enum class RatingSource { Player, Data };

// The era row of a table and season year.
using EraRowLookup = std::function<ZQLOAD::EraFigures(ZQLOAD::EraTable, int)>;

struct SalaryValuation {
  double SalaryResult = 0;  // the overall value 0..10
  int RatingYear = 0;       // the season year the player was valued against (1946..2050)
};

// Family names of players of the season 2018 whose recorded positions and turnovers are known to be
// wrong: such a player is valued as a point guard (shooting guard second) with 68 turnovers, and the
// record keeps the correction. The built-in list holds none.
constexpr int kCorrectedSeason = 2018;
std::span<const std::string_view> BuiltInSalaryCorrections();
// Applies the correction to a player of the season 2018 on the list; true when it did.
bool ApplySalaryCorrection(PlayerRecord& player, std::span<const std::string_view> familyNames);

// The salary's raise for high values (taken of 0.7 x the value): 5 % more for each k = 20 down to 5 that
// the value so far exceeds. A value just above k gains it once for every k from there down to 5: 12.5
// eight times, 25 sixteen times, 5 not at all.
double SalaryRaise(double v);

// Values `player`. His primary position is set to 0 in the record when it is not 1..5. With
// storeSalary (its opposite is also named SalaryValueOnly or OverallValueOnly), the salary (thousands, a
// whole number, at least 300) is written into player.Salary; otherwise the record keeps its salary.
// `eraGamesFactor` multiplies the pro season's games in the full season's minutes.
SalaryValuation ValuePlayer(PlayerRecord& player, RatingSource source, bool storeSalary,
                            const EraRowLookup& eraRow, double eraGamesFactor);

// ValuePlayer with the program's era tables. Returns the overall value 0..10.
double DefaultSALARY(Program& p, PlayerRecord& player, RatingSource source, bool storeSalary);

// The same for the player at roster place `place` (1..30) of slot `slot`. With storeSalary the salary
// is stored in the player's Salary; without, only the value is computed (the player's value 0..10 that
// the playing-time targets use). Returns the overall value 0..10 in both modes.
double DefaultSALARY(Program& p, TeamSlot slot, RosterPlace place, bool storeSalary);

}  // namespace zqratings
