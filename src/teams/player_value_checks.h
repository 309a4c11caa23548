// Letters that are missing or unknown, and counts, ids, positions, depth ranks, the base year and the
// photo name out of range: the team loader's repairs of each roster player it reads. Each works on one
// player record (and the team being loaded where it says so) and never reports anything.
#pragma once

struct PlayerRecord;
struct TeamRecord;

namespace ZQLOADTEAM {

// A college or Olympic player without a strength of schedule takes the team's.
void CheckScheduleStrength(PlayerRecord& r, const TeamRecord& team);
// A player type other than "P", "C", "A" or "O" becomes "P" (a lower-case letter counts as unknown).
void CheckPlayerType(PlayerRecord& r);
// A sex other than "M" or "W" becomes "M".
void CheckSex(PlayerRecord& r);
// The replay season's opponent shooting counts: each 0..4000, made not above attempts, else 0.
void CheckOpponentShooting(PlayerRecord& r);
// The five share bases: all become 0 when any one is out of its range.
void CheckShareBases(PlayerRecord& r);
// Each shot-selection level outside 1..5 becomes 3 (normal).
void CheckShotSelection(PlayerRecord& r);
// A photo name that is not a picture type becomes the team's logo name.
void CheckPhotoFile(PlayerRecord& r, const TeamRecord& team);
// A roster entry at `place` (1..30) or a player id above 32000 clears the entry, the player's team
// number and his id. The player stays in his place.
void CheckPlayerIds(PlayerRecord& r, TeamRecord& team, int place);
// Each depth rank above 6 becomes 0.
void CheckDepthRanks(PlayerRecord& r);
// A base year before 1900 becomes the team's season year.
void CheckBaseYear(PlayerRecord& r, const TeamRecord& team);
// Each of the three positions above 5 becomes 0.
void CheckPositions(PlayerRecord& r);

}  // namespace ZQLOADTEAM
