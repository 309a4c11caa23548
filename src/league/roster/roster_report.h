// The roster screen's "Roster" report: the roster grid as shown (its visible columns, in its row order),
// one line per player, written to the report file and shown through the report router.
#pragma once

#include <string>
#include <vector>

#include "league/roster/roster_grid.h"
#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

// The report's lines of team `team`'s players in slot `slot`: the team's name, an empty line, the titles and
// one line per grid row. The name column starts each line (a player's "Last,First", at most 22 characters),
// the values from column 24 on, each right-aligned in a field as wide as its title asks. Columns from 4 on
// narrower than 200 twips, and the salary sort column, are left out.
std::vector<std::string> RosterReportLines(const Program& p, TeamSlot slot, int team,
                                           const RosterGridModel& grid);

// Writes the report ("ROSTER") and shows it, the dashboard's repaint held meanwhile.
void RosterReport_Click(Program& p, TeamSlot slot, int team, const RosterGridModel& grid);

// The "Salary" report's lines: the players of the team by salary (the shown one, in thousands), highest
// first, from column 25, and the total payroll. During a game the team is the slot's, left as CurrentTeam.
std::vector<std::string> SalaryReportLines(Program& p, TeamSlot slot, int team);
void SalaryReport2_Click(Program& p, TeamSlot slot, int team);

// The "Draft" report's lines from the draft files as loaded: the roster players the team took with its
// picks (" 1-15", rounds 1 to the draft's rounds, at most 15), then the other roster players its draft
// log holds, as free agents (" FA"). DraftReport_Click loads the draft files first.
std::vector<std::string> DraftReportLines(const Program& p, TeamSlot slot, int team);
void DraftReport_Click(Program& p, TeamSlot slot, int team);

// The "Real Vs Replay" report's lines: for each of the `rows` grid rows' players (RosterOrder, the order
// shown) his stored last name with the heading, then his real and his replay season lines from column 17.
std::vector<std::string> RealVsReplayLines(const Program& p, TeamSlot slot, int team, int rows);
void RealVsReplayMenu_Click(Program& p, TeamSlot slot, int team, int rows);

// The maker's "&L Test" report's lines: for each of the `rows` grid rows' players, "Last, First" (23
// characters at most) and his five two-point shot shares (putback, inside, outside, drive, fastbreak).
std::vector<std::string> AltLTestLines(const Program& p, TeamSlot slot, int rows);
// Writes the report ("ALT-L") and shows it only where the maker folder exists; false (nothing written)
// elsewhere.
bool AltLCommand_Click(Program& p, TeamSlot slot, int rows);

}  // namespace ZQROSTER
