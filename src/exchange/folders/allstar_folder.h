// The all-star league of a season: a league folder beside the season's folder, named after it with
// "-All-Star" added, holding the two teams East and West with the season's best players by position.
#pragma once

#include <array>
#include <functional>
#include <string>

struct LeagueState;
struct Program;

namespace ZQMAINMENU {

// By position 1..5 (PG..C), entries 1..200: indexes into the league-wide player table, best first; 0 is
// an empty entry. Entry 0 of each is not used.
using AllStarRanking = std::array<std::array<int, 201>, 6>;

// The all-star folder of a league folder: the folder without a trailing separator, then "-All-Star".
std::string AllStarFolderOf(const std::string& folder);
// True when the folder (without a trailing separator) ends in "All-Star".
bool IsAllStarFolder(const std::string& folder);

// The first division of the West: the first active division at which the running count of active
// divisions exceeds half the active divisions. The East holds the divisions below it.
int ConferenceSplit(const LeagueState& league);

// "Create All-Star Folder": refuses in a playoff module, in a league without results ("SCORES" shorter
// than 20 bytes, created empty when missing), in an all-star folder and with fewer than two active
// divisions; asks; then writes the all-star folder (asking before overwriting one that exists, No
// opening it as it is) and opens it as the league. `rank` gives the season's all-star ranking of the
// league-wide player table. Each conference takes, position by position, the first three ranked
// players of its teams; the coach of each conference is the coach of its team with the best winning
// percentage (the lower team number among equals). A file that cannot be written is reported.
void CreateAllStarFolder(Program& p, const std::function<AllStarRanking(Program&)>& rank);

}  // namespace ZQMAINMENU
