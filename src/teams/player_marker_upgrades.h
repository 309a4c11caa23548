// One-time upgrades of a player record behind its marker bytes: while a marker does not hold its value,
// the loader clears (or derives) the group of fields behind it and sets the marker. Until the team is
// saved, each upgrade is repeated with the same result on every load.
#pragma once

struct PlayerRecord;

namespace ZQLOADTEAM {

// Flagrant counts of the replay season and the current game (marker VersionMarker20, 99).
void UpgradeFlagrantCounts(PlayerRecord& r);
// Last game's points, rebounds, assists and opponent (marker VersionMarker8, 99).
void UpgradeLastGame(PlayerRecord& r);
// Dunk rating from the height for a player of a season before 1960 (marker VersionMarker11, 99); a
// later season leaves the rating and the marker alone.
void UpgradeDunkRating(PlayerRecord& r);
// The ten special-situation lineup flags (marker VersionMarker15, 22).
void UpgradeSpecialLineups(PlayerRecord& r);
// Dunks of the three overall statistic lines (marker: byte 38 of the replay line, 99).
void UpgradeDunkCounts(PlayerRecord& r);
// Flagrant-2 fouls and ejections of the three overall statistic lines (marker: byte 39 of the real
// line, 99).
void UpgradeEjectionCounts(PlayerRecord& r);

}  // namespace ZQLOADTEAM
