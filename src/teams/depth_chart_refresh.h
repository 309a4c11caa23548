// The team loader's builds of the depth chart, special-situation lineups and computer game plan of a
// loaded team, once per team behind marker bytes, and the built-in position corrections.
#pragma once

#include <span>
#include <string_view>

#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// A correction of one real player's positions on one team and season: a player whose trimmed first and
// last names, base year and primary position match gets the new primary and secondary positions.
struct PositionCorrection {
  std::string_view teamName;  // compared with the team's trimmed City
  int seasonYear;             // the team's SeasonYear
  std::string_view firstName;
  std::string_view lastName;
  int baseYear;
  int primaryPosition;  // his primary position before the correction
  int newPrimaryPosition;
  int newSecondaryPosition;
};

// The corrections that ship with the product data (none yet).
std::span<const PositionCorrection> BuiltInPositionCorrections();

// For each entry whose team name and season year match the loaded team: the first roster place 1..30
// of the loaded slot whose player matches gets the entry's positions, and the depth chart is built anew.
void ApplyPositionCorrections(Program& p, LoadedSlot at, std::span<const PositionCorrection> table);

// Once per team: the depth chart and special lineups (team DepthChartMarker 2), then the computer game
// plan with a depth chart and a cleared rotation (game plan version 20).
void RefreshDepthChartAndGamePlan(Program& p, LoadedSlot at);

// Once per team: the special lineups built a second time (team SpecialLineupsMarker 99).
void RegenerateSpecialLineupsOnce(Program& p, LoadedSlot at);

}  // namespace ZQLOADTEAM
