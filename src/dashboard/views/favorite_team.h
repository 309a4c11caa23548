// The dashboard's page of one team, chosen by its entry in the view list: its name and record, its
// players' season figures best scorer first with its own and its opponents' totals, its games played
// (newest first) and to come (with their point spreads), and its coach.
#pragma once

#include <cstdint>
#include <string>

#include "dashboard/views/view_cells.h"

struct Program;

namespace ZQMAINMENU {

// The height of the title and coach labels, twips.
inline constexpr std::int32_t kTeamLabelHeight = 360;

// The name the title gives a team: its nickname, or its city and nickname when the city does not begin
// with a number and differs from it; a closing " L", " C", " N", " A" or " K" of either is dropped.
std::string TeamDisplayName(const std::string& city, const std::string& nickname);

// The page of view list entry `listIndex` (team TeamsByName(listIndex - 6)), loaded into slot 1 as the
// current team; its title and coach in News.TeamLabel and News.CoachLabel. Returns the team shown, 0
// when the entry names none.
int DisplaySnapShotFavoriteTeam(Program& p, const ViewArea& area, int listIndex);

// The spread text of a coming game: the favourite's abbreviation, " by" and the points, or "NL" when
// either team has no power value or the spread rounds to nothing. Slots 1 and 2 are left holding the
// game's teams and NeutralCourt its court, as the spread is worked out on them.
std::string SpreadText(Program& p, int visitor, int home, bool neutral);

}  // namespace ZQMAINMENU
