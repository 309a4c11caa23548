#include "engine/computer_game_plan.h"

#include <cstdint>
#include <vector>

#include "base/numtext.h"
#include "program/program.h"

namespace ZQcomputerCoach {

namespace {

// An adjustment level limited to 0..4 and rounded to the nearest whole level (halves to even).
std::uint8_t Level(double t) {
  if (t > 4) t = 4;
  if (t < 0) t = 0;
  return static_cast<std::uint8_t>(numtext::CInt(t));
}

// 2 moved by a tenth for each point that a scorer's rating lies above or below 5.
double ScorerAdjustment(const std::vector<const PlayerRecord*>& scorers, std::uint8_t PlayerRecord::*rating) {
  double t = 2;
  for (const PlayerRecord* player : scorers) t = t + (player->*rating - 5) * 0.1;
  return t;
}

}  // namespace

void GenerateGamePlan(Program& p, TeamSlot slot, int team, bool keepPlanPlayerGrids) {
  TeamSlots& slots = p.teamSlots;
  if (team < 0 || team >= kGamePlanTeams) return;
  GamePlanRecord& plan = slots.GamePlans[static_cast<std::size_t>(team)];

  // The team's players and, among them, the scorers (offense rating above 50), in roster order.
  std::vector<const PlayerRecord*> players, scorers;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    const PlayerRecord& player = slots.Player(slot, place);
    if (player.TeamNumber != team) continue;
    players.push_back(&player);
    if (player.OffenseRating > 50) scorers.push_back(&player);
  }

  // Three: guards who force turnovers raise it, then the scorers' three-point ratings move it.
  double s = 0;
  for (const PlayerRecord* player : players) {
    const double w = player->PrimaryPosition == 1 || player->PrimaryPosition == 2 ? 0.2 : 0.1;
    s = s + (player->ForceTurnoverRating - 5) * w;
  }
  double g = numtext::Int(s + 0.5);
  if (g > 5) g = 5;
  if (g < 0) g = 0;
  double three = (g + 5) / 2;
  for (const PlayerRecord* player : scorers) three = three + (player->ThreeRating - 5) * 0.1;
  const std::uint8_t threeLevel = Level(three);
  const std::uint8_t insideLevel = Level(ScorerAdjustment(scorers, &PlayerRecord::InsideRating));
  const std::uint8_t outsideLevel = Level(ScorerAdjustment(scorers, &PlayerRecord::OutsideRating));
  const std::uint8_t driveLevel = Level(ScorerAdjustment(scorers, &PlayerRecord::DriveRating));

  for (int j = 0; j < kPlanCount; ++j) {
    if (!keepPlanPlayerGrids) {
      for (int place = 1; place <= kRosterPlaces; ++place) {
        plan.CoverInside(j, place) = 3;
        plan.CoverOutside(j, place) = 3;
        plan.CoverThree(j, place) = 3;
        plan.DoubleInside(j, place) = 0;
        plan.DoubleOutside(j, place) = 0;
        plan.DoubleThree(j, place) = 0;
        plan.DefenseUsage(j, place) = 0;
      }
    }
    for (auto* adjustment :
         {&plan.CoverageOff, &plan.CoverageLoose, &plan.CoverageTight, &plan.CoverageDeny, &plan.CoverageFoul,
          &plan.PressTrap, &plan.InsideHelp, &plan.OutsideHelp, &plan.UseZones, &plan.DoubleTeams,
          &plan.FastbreakPlay, &plan.DrivePlay, &plan.InsidePlay, &plan.OutsidePlay, &plan.ThreePlay,
          &plan.OffenseCrashBoards, &plan.DefenseCrashBoards}) {
      (*adjustment)[j] = 2;
    }
    plan.ThreePlay[j] = threeLevel;
    plan.InsidePlay[j] = insideLevel;
    plan.OutsidePlay[j] = outsideLevel;
    plan.DrivePlay[j] = driveLevel;
  }
}

}  // namespace ZQcomputerCoach
