// Ratings the team loader derives from a player's height and from real statistics: the dunk rating of
// early players, limits on the defence ratings of early seasons, and the team's assist and block
// shares copied into each of its players.
#pragma once

#include <cstdint>

struct PlayerRecord;
struct TeamRecord;

namespace ZQLOADTEAM {

// Dunk rating 0..7 from the height: 0 up to 6 feet 3, then 4, 5, 6 and 7 for each two inches more.
std::uint8_t DunkRatingFromHeight(int feet, int inches);

// For a player of the current team (`currentTeam`) of a season before 1973: with under 2000 real minutes
// a man-to-man defence or force-to rating of 10 becomes 8; with more, a force-to rating of 0 becomes 3.
void LimitEarlyDefense(PlayerRecord& r, int currentTeam);

// For a team that is not a draft team: the share of its real field goals that were assisted and the
// share of its opponents' missed field goals that it blocked. Implausible real totals are mended in the
// team record (assists above 0.75 of the field goals made raise the field goals made; blocks above 1000
// become 0), and those mends stay with the team.
void SetTeamShares(PlayerRecord& r, TeamRecord& team);

}  // namespace ZQLOADTEAM
