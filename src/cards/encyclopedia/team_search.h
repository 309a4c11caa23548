// DisplayTeamData's logic: the team season search of the encyclopedia window. Every record of the
// current team file is read and filtered; each passing team season is a row of the result grid, in the
// "General", "Team Stats" or "Opponent Stats" layout, with a totals strip under the two statistics
// layouts.
#pragma once

#include <string>
#include <vector>

#include "cards/encyclopedia/player_search.h"

struct Program;

namespace ZQENCYCLOPEDIA {

// The team search with the filter's abbreviations, year range, Pro and College boxes and its two team
// report lists. The records listed become the found list of Delete Found Records (in the team file).
SearchResult DisplayTeamData(Program& p, const SearchFilter& filter);

// The totals of a team search grid: "Total", then for the statistics layouts the totals strip by each
// column's heading (ratios from their own made and attempted columns, Avg the points over the games,
// Pct the wins over the games, other columns summed); for the "General" layout the games, wins and
// losses summed, Pct the wins over the games and the per-game columns over all the listed games.
std::vector<std::string> TeamTotals(const std::vector<std::vector<std::string>>& rows);

// "  1 Record Found  ", "  2 Records Found  ".
std::string TeamFoundLabel(int count);

}  // namespace ZQENCYCLOPEDIA
