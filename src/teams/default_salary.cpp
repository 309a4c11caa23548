#include "teams/default_salary.h"

#include <cstdint>
#include <limits>
#include <string>

#include "base/numtext.h"
#include "program/program.h"
#include "program/ratings_state.h"
#include "storage/defense_value.h"
#include "storage/records/player_record.h"

namespace zqratings {

namespace {

constexpr int kReferenceSeason = 2000;
constexpr std::int32_t kMinimumSalary = 300;
// The season whose row values players of seasons after the era table.
constexpr int kLateSeason = 2012;

// Ratio of the reference season's figure to the player's season's (never a division by zero).
double EraRatio(float reference, float season) { return reference / (season + 0.01); }

}  // namespace

double SalaryRaise(double v) {
  for (int k = 20; k >= 5; --k) {
    if (v > k) v = v * 1.05;
  }
  return v;
}

SalaryValuation ValuePlayer(PlayerRecord& player, RatingSource source, bool storeSalary,
                            const EraRowLookup& eraRow, double eraGamesFactor) {
  const int primaryAsRead = player.PrimaryPosition;
  int ratingYear = player.BaseYear;
  const std::string type = player.PlayerType.str();
  if (primaryAsRead < 1 || primaryAsRead > 5) player.PrimaryPosition = 0;
  ratingYear = ZQLOAD::EraYear(ratingYear, kLateSeason);
  ApplySalaryCorrection(player, BuiltInSalaryCorrections());

  // Each statistic is scaled by the ratio of the reference season's league average to his season's.
  const bool collegeScale = type == "C" || type == "O";
  const ZQLOAD::EraTable table = collegeScale ? ZQLOAD::EraTable::College : ZQLOAD::EraTable::Pro;
  const ZQLOAD::EraFigures reference = eraRow(table, kReferenceSeason);
  const ZQLOAD::EraFigures season = eraRow(table, ratingYear);
  const double rFGA = EraRatio(reference.FGA, season.FGA);
  const double rFGM = EraRatio(reference.FGM, season.FGM);
  const double rFTA = EraRatio(reference.FTA, season.FTA);
  const double rFTM = EraRatio(reference.FTM, season.FTM);
  double r3PM = EraRatio(reference.ThreePM, season.ThreePM);
  const double rTO = EraRatio(reference.TO, season.TO);
  // Seasons with few or no threes would otherwise multiply made threes without bound.
  if (ratingYear <= 1985 && r3PM > 4) r3PM = 4;

  const StatLine& real = player.Stats[kRealSet];
  const double fgm = real.FieldGoalsMade, fga = real.FieldGoalsAttempted;
  const double ftm = real.FreeThrowsMade, fta = real.FreeThrowsAttempted;
  const double threes = real.ThreesMade, turnovers = real.Turnovers, minutes = real.Minutes;
  // Made threes of the early three-point seasons count as they are.
  const double t3 = player.BaseYear <= 1976 && real.ThreesAttempted >= 1 ? threes : threes * r3PM;
  double v = 2 * fgm * rFGM + ftm * rFTM + t3 + 0.4 * fgm * rFGM - 0.7 * fga * rFGA -
             0.4 * (fta * rFTA - ftm * rFTM) - turnovers * rTO;

  if (collegeScale) {
    v = v / (minutes + 0.1) * 40;
    v = (player.StrengthOfSchedule + 10) / 17.0 * v;
  } else {
    v = v / (minutes + 0.1) * 48;
  }

  // Defence at his positions, weighted 70 / 25 / 5. The team-slot source takes the primary position as
  // read, the league-table source the record's (0 when it was not a position).
  const int primary = source == RatingSource::Data ? player.PrimaryPosition : primaryAsRead;
  const int positions[3] = {primary, player.SecondaryPosition, player.SpotPosition};
  const double weights[3] = {70, 25, 5};
  double defenseSum = 0, defenseWeight = 0;
  for (int k = 0; k < 3; ++k) {
    if (positions[k] > 0) {
      defenseWeight += weights[k];
      defenseSum += weights[k] * ZQLOAD::OverallDefenseValue(player, positions[k]);
    }
  }
  if (defenseWeight == 0) defenseWeight = 1;
  v = v + defenseSum / defenseWeight * 0.37;
  v = v + 0.24 * player.ForceTurnoverRating + 0.45 * player.PassingRating + 0.29 * player.DefReboundRating +
      0.22 * player.OffReboundRating;

  // Little playing time counts for little.
  if (source == RatingSource::Data && minutes < 10) v = v * 0.5;
  if (minutes < 20) {
    v = v * 0.1;
  } else if (minutes < 50) {
    v = v * 0.3;
  } else if (minutes < 150) {
    v = v * 0.5;
  } else if (minutes < 250) {
    v = v * 0.7;
  }

  SalaryValuation result;
  result.RatingYear = ratingYear;
  result.SalaryResult = v / 2.85;
  if (result.SalaryResult > 10) result.SalaryResult = 10;
  if (!(result.SalaryResult >= 0)) result.SalaryResult = 0;
  if (!storeSalary) return result;

  v = SalaryRaise(v * 0.7);

  // His share of a full season's minutes.
  double fullSeason;
  if (type == "C") {
    fullSeason = eraRow(ZQLOAD::EraTable::College, ratingYear).GamesPerTeam * 40;
  } else {
    fullSeason = eraRow(ZQLOAD::EraTable::Pro, ratingYear).GamesPerTeam * 48 * eraGamesFactor;
  }
  // A season without games (or a damaged factor) leaves the minimum salary.
  double salary = fullSeason > 0 ? v * 1000 * (minutes / fullSeason) : 0;
  if (!(salary >= kMinimumSalary)) salary = kMinimumSalary;
  if (salary > std::numeric_limits<std::int32_t>::max()) salary = std::numeric_limits<std::int32_t>::max();
  player.Salary = numtext::CLng(salary);
  return result;
}

std::span<const std::string_view> BuiltInSalaryCorrections() { return {}; }

bool ApplySalaryCorrection(PlayerRecord& player, std::span<const std::string_view> familyNames) {
  if (player.BaseYear != kCorrectedSeason) return false;
  const std::string familyName = player.LastName.trimmed();
  for (const std::string_view name : familyNames) {
    if (familyName != name) continue;
    player.PrimaryPosition = 1;
    player.SecondaryPosition = 2;
    player.Stats[kRealSet].Turnovers = 68;
    return true;
  }
  return false;
}

double DefaultSALARY(Program& p, PlayerRecord& player, RatingSource source, bool storeSalary) {
  // Like every valuation of the defence, the salary leaves its record source for later callers.
  ZQLOAD::SetOverallDefenseSource(
      p, source == RatingSource::Data ? ZQLOAD::kDefenseSourceData : ZQLOAD::kDefenseSourcePlayer);
  const double eraGamesFactor = p.dashboard.SeasonGamesFactor;
  const EraRowLookup eraRow = [&p](ZQLOAD::EraTable table, int year) {
    return ZQLOAD::EraRow(p, table, year);
  };
  // The season valued against stays the rating year of the routines that run after the salary.
  const SalaryValuation valuation = ValuePlayer(player, source, storeSalary, eraRow, eraGamesFactor);
  p.ratings.RatingYear = valuation.RatingYear;
  return valuation.SalaryResult;
}

double DefaultSALARY(Program& p, TeamSlot slot, RosterPlace place, bool storeSalary) {
  PlayerRecord& player = p.teamSlots.Player(slot, place);
  return DefaultSALARY(p, player, RatingSource::Player, storeSalary);
}

}  // namespace zqratings
