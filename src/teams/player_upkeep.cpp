#include "teams/player_upkeep.h"

#include <cstddef>

#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/player_derived_ratings.h"
#include "teams/player_marker_upgrades.h"
#include "teams/player_value_checks.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {

void RunPlayerUpkeepStages(Program& p, LoadedSlot at, int place,
                           std::span<const SecondCorrectionRow> corrections) {
  const int team = at.team;
  PlayerRecord& r = p.teamSlots.Player(at.slot, place);
  TeamRecord& t = p.league.Teams.at(static_cast<std::size_t>(team));

  // The order matters: the dunk upgrade, the corrections and the early-defence limits test the base
  // year as loaded, before a missing one takes the team's season; the positions a correction sets are
  // range-checked after it; a player whose id is cleared no longer counts as the team's.
  CheckScheduleStrength(r, t);
  CheckPlayerType(r);
  CheckSex(r);
  UpgradeFlagrantCounts(r);
  UpgradeLastGame(r);
  UpgradeDunkRating(r);
  UpgradeSpecialLineups(r);
  CheckOpponentShooting(r);
  CheckShareBases(r);
  UpgradeDunkCounts(r);
  UpgradeEjectionCounts(r);
  ApplySecondCorrectionTable(r, corrections);
  CheckShotSelection(r);
  CheckPhotoFile(r, t);
  CheckPlayerIds(r, t, place);
  CheckDepthRanks(r);
  LimitEarlyDefense(r, team);
  CheckBaseYear(r, t);
  CheckPositions(r);
  SetTeamShares(r, t);
}

void RunPlayerUpkeepStages(Program& p, LoadedSlot at, int place) {
  RunPlayerUpkeepStages(p, at, place, BuiltInSecondCorrectionTable());
}

}  // namespace ZQLOADTEAM
