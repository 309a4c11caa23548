// The derived man and inside defence ratings of a player, from his two base defence ratings weighted
// over his primary, secondary and spot positions. ZQLOADTEAM::CalculateManInsideDefense (team_loader.h)
// applies it to a player of the loaded team slot.
#pragma once

struct PlayerRecord;

namespace ZQLOADTEAM {

// Sets ManDefense and InsideDefense from BaseManDefense, BaseInsideDefense and the three positions
// (weights 70, 25, 5; positions outside 1..5 count for nothing, and none valid gives 0 and 0), and
// sets DefenseMarker to 99.
void DeriveManInsideDefense(PlayerRecord& player);

// For a league-wide entry: ManDefense and InsideDefense become plain copies of the base ratings; the
// marker is left as it is.
void CopyBaseDefense(PlayerRecord& player);

}  // namespace ZQLOADTEAM
