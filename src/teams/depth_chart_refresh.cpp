#include "teams/depth_chart_refresh.h"

#include <cstddef>
#include <cstdint>

#include "engine/computer_game_plan.h"
#include "engine/depth_chart.h"
#include "program/program.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/post_load_slot.h"

namespace ZQLOADTEAM {
namespace {

constexpr std::uint8_t kDepthChartBuilt = 2;
constexpr std::uint8_t kSpecialLineupsRebuilt = 99;

bool Matches(const PlayerRecord& r, const PositionCorrection& c) {
  return r.FirstName.trimmed() == c.firstName && r.LastName.trimmed() == c.lastName &&
         r.BaseYear == c.baseYear && r.PrimaryPosition == c.primaryPosition;
}

}  // namespace

std::span<const PositionCorrection> BuiltInPositionCorrections() { return {}; }

void ApplyPositionCorrections(Program& p, LoadedSlot at, std::span<const PositionCorrection> table) {
  const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(at.team));
  for (const PositionCorrection& c : table) {
    if (team.City.trimmed() != c.teamName || team.SeasonYear != c.seasonYear) continue;
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& r = p.teamSlots.Player(at.slot, place);
      if (!Matches(r, c)) continue;
      r.PrimaryPosition = static_cast<std::uint8_t>(c.newPrimaryPosition);
      r.SecondaryPosition = static_cast<std::uint8_t>(c.newSecondaryPosition);
      ZQROSTER::GenerateDepth(p, at.slot, at.team);
      break;
    }
  }
}

void RefreshDepthChartAndGamePlan(Program& p, LoadedSlot at) {
  TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(at.team));
  if (team.DepthChartMarker != kDepthChartBuilt) {
    ZQROSTER::GenerateDepth(p, at.slot, at.team);
    ZQROSTER::GenerateSpecials(p, at.slot, at.team);
    team.DepthChartMarker = kDepthChartBuilt;
  }
  GamePlanRecord& plan = p.teamSlots.GamePlans.at(static_cast<std::size_t>(at.team));
  if (plan.PlanVersion != kGamePlanVersion) {
    ZQcomputerCoach::GenerateGamePlan(p, at.slot, at.team);
    ZQROSTER::GenerateDepth(p, at.slot, at.team);
    ZQROSTER::ClearRotationGrid(p, at.slot, at.team);
    plan.PlanVersion = kGamePlanVersion;
  }
}

void RegenerateSpecialLineupsOnce(Program& p, LoadedSlot at) {
  TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(at.team));
  if (team.SpecialLineupsMarker == kSpecialLineupsRebuilt) return;
  ZQROSTER::GenerateSpecials(p, at.slot, at.team);
  team.SpecialLineupsMarker = kSpecialLineupsRebuilt;
}

}  // namespace ZQLOADTEAM
