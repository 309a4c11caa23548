// The division leaders' logos of the standings panel, and the panel's closing stage: a league without
// teams, the labels shown and measured, and the standings scroll bar.
#pragma once

#include <string>

#include "dashboard/news_standings.h"

struct Program;

namespace ZQMAINMENU {

// The path of the logo `name` (a team record's logo field) in the logo folder `logoFolder`, or "" when
// it is refused: the name, trimmed, must be one file name of at least 6 characters ending in ".jpg",
// ".jpe", ".jpeg", ".gif", ".bmp" or ".wmf" in any letter case, of an ordinary, not hidden file there of
// at least 50 bytes.
std::string AcceptedLogoPath(const std::string& logoFolder, const std::string& name);

// The logo step for the team row just placed (labels SlabCount - 4 .. SlabCount) of team `team` in group
// `group`: the first row of a group that has played records the team as the group's leader in
// `leader` and places the group's logo square over the header just above, showing the team's logo (its
// name read afresh from the team file) when it is accepted. Later rows do nothing.
void PlaceLeaderLogo(Program& p, const NewsArea& area, int group, int team, int& leader);

// After the groups: a league without teams (ListCount 0, which also hides both game lists) shows
// " This League Contains No Teams. " alone; labels
// 1..SlabCount are shown and LowestSlabTop measured; the scroll bar goes to the bottom centre and shows
// when fewer groups were shown than there are active divisions (in a league with teams).
StandingsScroll CloseStandings(Program& p, const NewsArea& area, int groupsShown);

}  // namespace ZQMAINMENU
