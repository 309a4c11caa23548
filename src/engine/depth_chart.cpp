#include "engine/depth_chart.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/numtext.h"
#include "engine/lineups/roster_grids.h"
#include "program/program.h"

namespace ZQROSTER {

namespace {

constexpr int kPositions = 5;
constexpr int kTopRank = 6;
constexpr int kUsedSituations = 7;

// Weight of a position for a player: the later test wins when a position is entered twice.
template <class T>
T PositionWeight(const PlayerRecord& player, int position, T spot, T secondary, T primary) {
  T w = 0;
  if (player.SpotPosition == position) w = spot;
  if (player.SecondaryPosition == position) w = secondary;
  if (player.PrimaryPosition == position) w = primary;
  return w;
}

// A player's depth-chart score at `position`.
double DepthScore(const PlayerRecord& player, int position, int salaryOption) {
  const StatLine& real = player.Stats[kRealSet];
  const double w = PositionWeight(player, position, 1, 3, 6);
  // Kept (a): games + 1 is never 0 on sound data; damaged data (games -1) would divide by zero, so such
  // a player scores no minutes.
  const int divisor = real.Games + 1;
  const double m = divisor != 0 ? static_cast<double>(real.Minutes) / divisor : 0;
  double score = m * w;
  if (m < 10) {
    if (real.Games < 10) {
      score = score * 0.1;
    } else if (real.Games < 20) {
      score = score * 0.2;
    } else if (real.Games < 30) {
      score = score * 0.3;
    } else if (real.Games < 40) {
      score = score * 0.4;
    }
  }
  if (player.PrimaryPosition == position) {
    const double salary = salaryOption == 1 ? player.RealSalary : player.Salary;
    const float factor = static_cast<float>((salary + 10000) / 10000);
    score = factor * score;
  }
  if (score > 10000) score = 10000;
  return score;
}

// The rating factor of a special situation 2..7.
double SituationFactor(const PlayerRecord& player, int situation) {
  const StatLine& real = player.Stats[kRealSet];
  switch (situation) {
    case 2:  // "Offense"
      return 3.0 * player.OffenseRating / 10 + player.PassingRating;
    case 3:  // "Three Point"
      return 100 * player.ThreeRating + player.OffenseRating;
    case 4:  // "Free Throw"
      return static_cast<double>(real.FreeThrowsMade) / (real.FreeThrowsAttempted + 1);
    case 5:  // "Fastbreak"
      return 100 * player.FastbreakRating + player.OffenseRating;
    case 6:  // "Defense"
      return player.ForceTurnoverRating + 3 * player.ManDefense;
    case 7:  // "Press"
      return 5 * player.ForceTurnoverRating + player.ManDefense;
    default:
      return 0;
  }
}

// A candidate's value for a special situation's lineup at `position`.
double SpecialValue(const PlayerRecord& player, int situation, int position) {
  const StatLine& real = player.Stats[kRealSet];
  // The base of a position entered twice is that of its last test, the spot's before the secondary's
  // before the primary's.
  double b = 0;
  if (player.PrimaryPosition == position) b = 1000;
  if (player.SecondaryPosition == position) b = 500;
  if (player.SpotPosition == position) b = 100;
  const double m = static_cast<double>(real.Minutes) / real.Games;
  // Each scaling rounds to the nearest whole number (halves to even) before the next.
  auto scale = [&b](double f) { b = numtext::CLng(b * f); };
  if (situation == 1) {
    // The blowout lineup favours players with few minutes.
    if (m > 40) scale(0.1);
    if (m > 30) scale(0.1);
    if (m > 20) scale(0.1);
  } else if (m < 10) {
    scale(0.5);
  }
  if (real.Games < 50) scale(0.3);
  if (real.Games < 30) scale(0.3);
  return situation == 1 ? b : b * SituationFactor(player, situation);
}

}  // namespace

void ClearDepthChart(Program& p, TeamSlot slot) {
  for (int place = 1; place <= kRosterPlaces; ++place) p.teamSlots.Player(slot, place).DepthRank.fill(0);
}

int ClearDepthChart(Program& p, TeamSlot slot, int team) {
  ClearDepthChart(p, slot);
  DisplaySubGrid(p, slot, team);
  return kRosterPlaces + 1;
}

void GenerateDepth(Program& p, TeamSlot slot, int team) {
  TeamSlots& slots = p.teamSlots;
  ClearDepthChart(p, slot);
  const int salaryOption = p.league.LeagueRules.SalaryValue;
  for (int position = 1; position <= kPositions; ++position) {
    // Candidates by the whole part of their score, largest first; equal whole parts keep roster order.
    struct Candidate {
      int place;
      int wholeScore;
    };
    std::vector<Candidate> candidates;
    for (int place = 1; place <= kRosterPlaces; ++place) {
      const PlayerRecord& player = slots.Player(slot, place);
      if (player.TeamNumber != team) continue;
      const double whole = numtext::Int(DepthScore(player, position, salaryOption));
      if (whole >= 1) candidates.push_back({place, static_cast<int>(whole)});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.wholeScore > b.wholeScore; });
    int rank = kTopRank;
    for (const Candidate& c : candidates) {
      if (rank == 0) break;
      slots.Player(slot, c.place).DepthRank[position] = static_cast<std::uint8_t>(rank--);
    }
  }
}

void GenerateSpecials(Program& p, TeamSlot slot, int team) {
  TeamSlots& slots = p.teamSlots;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    PlayerRecord& player = slots.Player(slot, place);
    player.SpecialLineups.fill(0);
  }
  for (int situation = 1; situation <= kUsedSituations; ++situation) {
    for (int position = 1; position <= kPositions; ++position) {
      double best = 0;
      int chosen = 0;
      for (int place = 1; place <= kRosterPlaces; ++place) {
        const PlayerRecord& player = slots.Player(slot, place);
        if (player.TeamNumber != team || player.SpecialLineups[situation] != 0 ||
            player.Stats[kRealSet].Games == 0) {
          continue;
        }
        const double value = SpecialValue(player, situation, position);
        if (value > best) {
          best = value;
          chosen = place;
        }
      }
      if (chosen != 0) {
        slots.Player(slot, chosen).SpecialLineups[situation] = static_cast<std::uint8_t>(position);
      }
    }
  }
}

void ClearRotationGrid(Program& p, TeamSlot slot, int team) {
  TeamSlots& slots = p.teamSlots;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    PlayerRecord& player = slots.Player(slot, place);
    player.Rotation.fill(0);
  }
  if (team >= 0 && team < kGamePlanTeams) {
    GamePlanRecord& plan = slots.GamePlans[static_cast<std::size_t>(team)];
    plan.RotationByPosition.fill(0);
  }
}

}  // namespace ZQROSTER
