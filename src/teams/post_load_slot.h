// The team slot and team that the team loader's post-load passes work on.
#pragma once

#include <optional>

#include "program/program.h"

namespace ZQLOADTEAM {

struct LoadedSlot {
  int slot;  // 0..4
  int team;  // 1..721: indexes both Teams and GamePlans
};

// SlotIndex and CurrentTeam when both can index their tables; nothing otherwise, and the pass that
// asks does nothing.
inline std::optional<LoadedSlot> CurrentLoadedSlot(const Program& p) {
  const TeamSlots& ts = p.teamSlots;
  if (ts.SlotIndex < 0 || ts.SlotIndex >= TeamSlots::kSlotCount) return std::nullopt;
  if (ts.CurrentTeam < 1 || ts.CurrentTeam >= kGamePlanTeams) return std::nullopt;
  return LoadedSlot{ts.SlotIndex, ts.CurrentTeam};
}

}  // namespace ZQLOADTEAM
