// The draft room's outputs: the printable free-agent list, one team's draft report (its picks of the
// register and the free agents it signed) and the team snapshot of per-game figures by position.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQDRAFTFORM {

struct AgentGrid;

// The free-agent list as the grid shows it: `widths` the grid's column widths in twips (a column's
// characters are its twips / 100, the Salary column 13 and the College column 25; width 0 prints
// nothing).
std::vector<std::string> FreeAgentListLines(const AgentGrid& grid, const std::vector<int>& widths);

// The draft report of team `team`: its name and " Draft Report", a line per pick the team holds in the
// rounds of the draft (" 1-5" and the player from column 8, or nothing for an open pick), then " FA"
// lines for the logged players not listed under a pick.
std::vector<std::string> DraftReportLines(const Program& p, int team);

// The snapshot of team `team`, loaded into slot 3, which it leaves in SlotIndex: by position PG..C,
// players by games most first, with games, minutes, assists, rebounds and points a game; a line of hyphens
// between positions that listed players, none after the centres.
std::vector<std::string> TeamSnapshotLines(Program& p, int team);

// The snapshot's heading: the figures in the order the lines give them.
inline constexpr const char* kSnapshotHeading = "G   Min   Ast   Reb   Avg";

}  // namespace ZQDRAFTFORM
