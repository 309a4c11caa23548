// The roster screen's game-plan commands: the game-plan and scouting reports, opening the game-plan
// window and the address-book check before mailing a game plan.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

// The game-plan report's lines: the depth chart of team `team` and its rotation for each period, from
// the roster places of slot `slot` that belong to the team.
std::vector<std::string> GamePlanReportLines(const Program& p, TeamSlot slot, int team);
// Writes the game-plan report to the report file and shows it ("GAMEPLAN").
void GamePlanReport_Click(Program& p, TeamSlot slot, int team);

// The scouting report's body: how often team `team` used each offensive play kind and each defensive
// setting, from the season tallies of its team record.
void ScoutingReport(const Program& p, int team, std::vector<std::string>& lines);
// Writes the title and body of the scouting report to the report file and shows it ("SCOUT").
void ScoutingReportMenu_Click(Program& p, int team);

// Opens the game-plan window through showWindow on the general plan (the window works on the team
// the roster left current), leaves the roster's team `team` current again afterwards and writes its
// game plan to the game-plan file.
void GamePlanMenu2_Click(Program& p, int team, const std::function<void()>& showWindow);

// Reads the league's address book; true when a member is usable for mailing (in use, an e-mail
// address longer than 6 characters and a name longer than 2). Otherwise tells the user the book is
// empty and returns false.
bool EMAILGAMEPLAN_Click(Program& p);

}  // namespace ZQROSTER
