// The league reports of the main window's Reports menu: the record books, the top performances, the
// quick league report, the salaries, the season series between the teams and the highlights. Each
// report's lines are built from the league's files; its handler writes them as the report file and
// shows it.
#pragma once

#include <string>
#include <vector>

#include "storage/records/leaders_record.h"
#include "storage/records/player_record.h"
#include "storage/records/top40_record.h"

struct Program;

namespace ZQMAINMENU {

// IndividualRecords and TeamRecords: the record book of RecordsFolder (the league folder when empty)
// as the player categories' or the team categories' report; ReportType becomes "RECORDS".
std::vector<std::string> IndividualRecordsLines(Program& p);
std::vector<std::string> TeamRecordsLines(Program& p);
// The menu's four entries: the league's book (RecordsFolder = the league folder) or the all-time book
// of the data root, each written as the report file and shown.
void LeagueRecordsReport(Program& p, bool team);
void AllTimeRecordsReport(Program& p, bool team);

// TopPerformancesTeam: the 40 best team games of the results in nine categories; a line-score byte of
// 255 (not recorded) is no value, and a result naming no league team is passed over.
std::vector<std::string> TopPerformancesTeamLines(Program& p);
// TopPerformancesPlayer: the top-40 lists of the top-40 file.
std::vector<std::string> TopPerformancesPlayerLines(const Top40Record& lists);
void TopPerformancesTeam(Program& p);
void TopPerformancesPlayer(Program& p);

// QuickLeagueReportMenu_Click: the standings, the ten best of the power rankings, the leaders of eight
// categories, the top five of nine performance lists, the first three all-star teams and the first ten
// of the MVP standings, under the key "QUICKLEAGUEREPORT".
std::vector<std::string> QuickLeagueReportLines(Program& p, const LeadersRecord& leaders,
                                                const Top40Record& top);
void QuickLeagueReport(Program& p);

// INJURYMENU_Click.
void InjuryReport(Program& p);

// The player's amount in thousands: his computed salary, or with the rules' salary display on "User\Real
// Salary" his real salary.
long long SalaryAmount(const Program& p, const PlayerRecord& player);
// TeamSalaries_Click's "League Salary Cap Report": every team in use by payroll, highest first. Each
// is loaded in slot 1, which is left current with the last team in use; CurrentTeam is left at 721.
std::vector<std::string> TeamSalariesLines(Program& p);
// TopPlayerSaleriesMenu_Click's 50 best-paid players of league teams, from the player file, which
// replaces the league-wide table AllPlayers (at most 50000 records; a position above 5 reads 0 there).
std::vector<std::string> TopPlayerSalariesLines(Program& p);
void TeamSalaries(Program& p);
void TopPlayerSalaries(Program& p);

// TeamVsTeamMenu_Click: each team's record against every other from the results, for a league of at most
// 30 teams (the title line only for a larger one).
std::vector<std::string> TeamVsTeamLines(Program& p);
void TeamVsTeam(Program& p);

// HIghlightsMenu_Click: the highlights file's texts newest first under the title (the title alone without
// a highlights file); of more than the viewer's 10000 lines the newest are kept.
std::vector<std::string> HighlightsLines(Program& p);
void Highlights(Program& p);

// The league's all-star teams and MVP standings as the menu's reports ("ALLSTAR", "DATABASE").
void AllStarTeamsReport(Program& p);
void MvpAwardReport(Program& p);

}  // namespace ZQMAINMENU
