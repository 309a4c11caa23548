// The roster screen's team header: the window caption, the record line with streak and power rank, the
// team label with its season, the players-and-payroll summary with the league kind, and the values
// the views share (the schedule games of the team, whether the season column shows, the candidate
// rows). Texts are computed here; the window shows them.
#pragma once

#include <span>
#include <string>

#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

// The season as a blank, the year, "-" and the next year's last two digits: " 1999-00", " 2004-05".
std::string SeasonText(int year);

// The record line (WLLabel) of team `team`: "10-5", then "  3 game winning streak" or "  4 game losing
// streak" for a streak of 3 or more either way, then "  Rank: k" at the team's last place k in
// `powerRankOrder` (entry k = the team at place k, entry 0 unused; absent = no rank; never on the
// internet client side). Empty without a game played, and during an exhibition in progress.
std::string RecordLine(const Program& p, int team, std::span<const int> powerRankOrder);

// The team label: the season text before the name when the team's players of slot `slot` share one
// base season and the name does not start with a number, a league mark (" L", " C", " N", " A", " K")
// taken off the name's end, the nickname after it when it differs, one blank at each end.
std::string TeamLabelText(const Program& p, TeamSlot slot, int team);

// The league kind: "Pro", "ABA", "College" or "Olympic", "-", "Stock" or "Draft", "-", "Men" or "Women",
// or "Coed" when a player of the team in slot `slot` has another sex than the team's.
std::string TeamKindText(const Program& p, TeamSlot slot, int team);

// The count line from the counts of slot `slot` that ZqGeneralManager::CountRosterAndPayroll left:
// "12 Players, 11 Active", then "Salary: 12,345,000" when the payroll (in thousands) is 1 or more;
// '\n' between the lines.
std::string CountLineText(const Program& p, TeamSlot slot);

// The summary label (ActivePlayersLabel) that the roster's redraw writes: the count line, then the
// league kind on a line of its own.
std::string ActivePlayersText(const Program& p, TeamSlot slot, int team);

// Tab 1's caption: "Real/40" for a college team, else "Real/48".
std::string RealTabCaption(const Program& p, int team);

// The photo strip's places: Int(boxWidth / (labelWidth + 1.5 * labelLeft) + 0.5), at most 20 (twips).
int PhotoBarPlaces(int boxWidth, int labelWidth, int labelLeft);

// The schedule's games 1..ScheduleCount, whatever their status, with `team` as visitor or home team.
int CountTeamScheduleGames(const Program& p, int team);

// Whether the season column shows: a player of the slot's team has another base season than the
// team, the teams in use do not all share one season, or the "Info" tab is shown.
bool ShowSeasonColumn(const Program& p, TeamSlot slot, bool infoTab);

// The candidate rows: p.roster.RosterOrder 1.. = the places 1..30 of slot `slot` whose player belongs
// to `team`, in place order, counted in RosterRowCount; the other entries 0.
void ListRosterCandidates(Program& p, TeamSlot slot, int team);

}  // namespace ZQROSTER
