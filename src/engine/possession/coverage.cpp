// The defensive coverage of a play: how the five defenders on court cover the five offensive players,
// which the make chances read.
#include <array>

#include "engine/possession/find_result.h"
#include "engine/possession/step_values.h"
#include "program/codes.h"

namespace ZQFINDRESULT {
namespace {

using possession::At;
using possession::OnCourtPlace;
using possession::PlayerOf;

// Help factor of a defender by the coverage his man gets: "Off" 1.2, "Loose" 1.1, "Tight" 0.8, "Deny"
// and "Foul" 0.6, anything else 1.
double HelpFactor(int coverage) {
  switch (coverage) {
    case 1:
      return 1.2;
    case 2:
      return 1.1;
    case 4:
      return 0.8;
    case 5:
    case 6:
      return 0.6;
    default:
      return 1.0;
  }
}

// Weight of an offensive player in the coverage factor by how much of his game is inside: by the ranges
// 0..20, 30, 40, 50..60, 70..80 and 90..100; a value between them (21..29, 31..39, 41..49, 61..69,
// 81..89) or above 100 weighs 0.
double InsideShareWeight(int realInside) {
  if (realInside >= 0 && realInside <= 20) return 0.92;
  if (realInside == 30) return 0.97;
  if (realInside == 40) return 1.0;
  if (realInside >= 50 && realInside <= 60) return 1.1;
  if (realInside >= 70 && realInside <= 80) return 1.14;
  if (realInside >= 90 && realInside <= 100) return 1.15;
  return 0;
}

// Term weights by call: OFFREB, DRIVE, INSIDE, OUTSIDE, THREE.
constexpr int kTermWeights[5][6] = {
    {1, 9, 1, 2, 1, 8}, {8, 2, 2, 2, 1, 10}, {1, 11, 1, 1, 1, 6}, {9, 1, 3, 0, 1, 0}, {7, 1, 2, 0, 0, 0}};
// Term norms by the ball handler's court slot 1..5.
constexpr double kTermNorms[5][6] = {{6.3, 1.7, 13.2, 9.8, 3.9, 7.5},
                                     {6.0, 2.3, 13.7, 9.2, 3.9, 7.5},
                                     {5.8, 3.4, 14.2, 8.3, 3.4, 7.2},
                                     {3.2, 5.5, 17.5, 8.5, 2.8, 5.3},
                                     {2.2, 6.2, 18.2, 9.1, 3.0, 3.8}};
// The shift of the norms on an "INSIDE" call: slot 1, slots 2 and 3, slots 4 and 5.
constexpr double kInsideShift[3][6] = {{-1, 1, 2, -1, 1, -2}, {0, 0, 1, -1, 1, -1}, {0, 0, 1, -0.5, 0.5, -1}};

// The coverage factor's blend of the five matchups, from the records of the offensive players and of
// the defenders assigned to them (by offensive slot 1..5).
double BlendedCoverage(const std::array<const PlayerRecord*, 6>& men,
                       const std::array<const PlayerRecord*, 6>& guards) {
  std::array<double, 6> weight{};
  double sum = 0;
  for (int j = 1; j <= 5; ++j) {
    weight[static_cast<std::size_t>(j)] = InsideShareWeight(men[static_cast<std::size_t>(j)]->RealInsidePct);
    sum += weight[static_cast<std::size_t>(j)];
  }
  if (sum == 0) {
    // No offensive player on the inside grid: the five count alike.
    for (int j = 1; j <= 5; ++j) weight[static_cast<std::size_t>(j)] = 1;
    sum = 5;
  }
  double factor = 0;
  for (int j = 1; j <= 5; ++j) {
    const PlayerRecord& man = *men[static_cast<std::size_t>(j)];
    const PlayerRecord& guard = *guards[static_cast<std::size_t>(j)];
    double year = man.BaseYear;
    if (year < 1940 || year > 2050) year = 2013;
    const double r = man.RealInsidePct;
    const double m = 0.001238602 * year + (0.019325 - 0.000012571 * year) * r - 1.716306;
    factor += (m * guard.ManDefense + (1 - m) * guard.InsideDefense) *
              (5 * weight[static_cast<std::size_t>(j)] / sum);
  }
  return factor;
}

}  // namespace

void CalculateDefenseFactors(Program& p) {
  const GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;

  // The defender assigned to each offensive slot, and the records of both, looked up once.
  std::array<int, 6> offense{}, defender{};
  std::array<const PlayerRecord*, 6> men{}, guards{};
  for (int j = 1; j <= 5; ++j) {
    const auto J = static_cast<std::size_t>(j);
    offense[J] = OnCourtPlace(p, off, j);
    const int matchup = At(p.session.coach.ActiveMatchups, def, j);
    defender[J] = matchup >= 1 && matchup <= 5 ? OnCourtPlace(p, def, matchup) : 0;
    men[J] = &PlayerOf(p, off, offense[J]);
    guards[J] = &PlayerOf(p, def, defender[J]);
  }

  // The six terms: the ball defender's own ratings, then the help of the others by their men's options.
  s.CoverageTermSum.fill(0);
  auto& term = s.CoverageTermSum;
  for (int j = 1; j <= 5; ++j) {
    const int o = offense[static_cast<std::size_t>(j)], d = defender[static_cast<std::size_t>(j)];
    const PlayerRecord& guard = *guards[static_cast<std::size_t>(j)];
    if (d == s.BallDefender) {
      term[1] = guard.ManDefense;
      term[2] = guard.InsideDefense;
      continue;
    }
    const int option = At(g.ShotOption, off, o);
    int coverage = 0;
    if (option == 1) coverage = At(s.CoverageInside, off, o);
    if (option == 2) coverage = At(s.CoverageOutside, off, o);
    if (option == 3) coverage = At(s.CoverageThree, off, o);
    const double factor = HelpFactor(coverage);
    if (option == 1) {
      term[5] = numtext::CLng(term[5] + guard.ManDefense * factor);
      term[6] = numtext::CLng(term[6] + guard.InsideDefense * factor);
    } else if (option == 2 || option == 3) {
      term[3] = numtext::CLng(term[3] + guard.ManDefense * factor);
      term[4] = numtext::CLng(term[4] + guard.InsideDefense * factor);
    }
  }

  // The coverage factor: each defender's ratings blended for the man he guards, weighted so that the
  // five weights sum to 5. In fast mode kept while the matchups' places stay.
  PossessionState::CoverageBlend& blend = At(s.KeptCoverageBlend, off);
  const bool keep = g.FastMode == 1;
  if (!(keep && blend.Known && blend.Offense == offense && blend.Defender == defender)) {
    blend.Known = keep;
    blend.Offense = offense;
    blend.Defender = defender;
    blend.Factor = BlendedCoverage(men, guards);
  }
  s.CoverageFactor = blend.Factor;
  s.CoverageAverage = 23.1;
  const double courtDefense = At(s.CourtDefenseTotal, def);
  if (g.OffenseCall == OffenseCall::Fastbreak) s.CoverageFactor = 0.95 * courtDefense;
  if (At(g.DefenseType, def) != 0) s.CoverageFactor = (2 * courtDefense + s.CoverageFactor) / 3;

  CalibrationState& cal = p.calibration;
  cal.CoverageFactorTotal = numtext::CLng(cal.CoverageFactorTotal + s.CoverageFactor);
  ++cal.CoverageFactorCount;

  s.CoverageTermWeight.fill(0);
  int row = -1;
  if (g.OffenseCall == OffenseCall::OffensiveRebound) row = 0;
  if (g.OffenseCall == OffenseCall::Drive) row = 1;
  if (g.OffenseCall == OffenseCall::Inside) row = 2;
  if (g.OffenseCall == OffenseCall::Outside) row = 3;
  if (g.OffenseCall == OffenseCall::Three) row = 4;
  if (row >= 0) {
    for (int k = 1; k <= 6; ++k) s.CoverageTermWeight[static_cast<std::size_t>(k)] = kTermWeights[row][k - 1];
  }

  const int slot = s.BallHandlerSlot;
  if (slot >= 1 && slot <= 5) {
    for (int k = 1; k <= 6; ++k) {
      double norm = kTermNorms[slot - 1][k - 1];
      if (g.OffenseCall == OffenseCall::Inside)
        norm += kInsideShift[slot == 1 ? 0 : (slot <= 3 ? 1 : 2)][k - 1];
      s.CoverageTermNorm[static_cast<std::size_t>(k)] = norm;
    }
  }
}

std::int32_t ApplyCoverageAdjustment(const Program& p, std::int32_t chance, double ratio) {
  const PossessionState& s = p.session.possession;
  for (std::size_t k = 1; k <= 6; ++k) {
    chance = numtext::CLng(chance +
                           (s.CoverageTermNorm[k] - s.CoverageTermSum[k] * ratio) * s.CoverageTermWeight[k]);
  }
  return chance;
}

}  // namespace ZQFINDRESULT
