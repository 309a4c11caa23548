// The team slot and team that the team loader and its passes work on.
#pragma once

#include <optional>

#include "program/team_slot.h"
#include "program/team_slots.h"

namespace ZQLOADTEAM {

// A slot and a team that index their tables. LoadTeam checks them once (CheckedLoadedSlot); the
// per-player stages and the post-load passes take the checked pair and do not check it again.
struct LoadedSlot {
  TeamSlot slot;  // 0..4
  int team;  // 1..721: indexes both Teams and GamePlans
};

// The pair when the slot is 0..4 and the team 1..721; nothing otherwise.
inline std::optional<LoadedSlot> CheckedLoadedSlot(TeamSlot slot, int team) {
  if (!slot.InRange()) return std::nullopt;
  if (team < 1 || team >= kGamePlanTeams) return std::nullopt;
  return LoadedSlot{slot, team};
}

}  // namespace ZQLOADTEAM
