#include "teams/player_marker_upgrades.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "storage/records/player_record.h"
#include "storage/version_marker.h"
#include "teams/player_derived_ratings.h"

namespace ZQLOADTEAM {

void UpgradeFlagrantCounts(PlayerRecord& r) {
  if (!storage::UpgradeMarker(r.VersionMarker20, 99)) return;
  r.FlagrantPoints.fill(0);
}

void UpgradeLastGame(PlayerRecord& r) {
  if (!storage::UpgradeMarker(r.VersionMarker8, 99)) return;
  r.LastGamePoints = r.LastGameRebounds = r.LastGameAssists = 0;
  r.LastGameOpponent.clear();
}

void UpgradeDunkRating(PlayerRecord& r) {
  if (r.VersionMarker11 == 99 || r.BaseYear >= 1960) return;
  r.DunkRating = DunkRatingFromHeight(r.HeightFeet, r.HeightInches);
  r.VersionMarker11 = 99;
}

void UpgradeSpecialLineups(PlayerRecord& r) {
  if (r.VersionMarker15 == 22) return;
  r.SpecialLineups.fill(0);
  r.VersionMarker15 = 22;
}

// The markers of these two groups sit in the statistic lines themselves: byte 38 of the replay line and
// byte 39 of the real line; the same bytes of the other lines are not touched.
void UpgradeDunkCounts(PlayerRecord& r) {
  if (!storage::UpgradeMarker(r.Stats[kReplaySet].DunksMarker, 99)) return;
  for (int set = kRealSet; set <= kGameSet; ++set) r.Stats[set].Dunks = 0;
}

void UpgradeEjectionCounts(PlayerRecord& r) {
  if (!storage::UpgradeMarker(r.Stats[kRealSet].EjectionsMarker, 99)) return;
  for (int set = kRealSet; set <= kGameSet; ++set) {
    r.Stats[set].Flagrant2Fouls = 0;
    r.Stats[set].Ejections = 0;
  }
}

}  // namespace ZQLOADTEAM
