// The roster screen's coaching export: the team's game plan with copies of its players' rotation,
// depth chart, situational lineups, usage preferences and availability, written as a coaching file.
#pragma once

#include <string>

#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

// Fills the export copies of the game plan of team `team` from slot `slot`; writes no file.
void BuildExportCoach(Program& p, TeamSlot slot, int team);
// Builds the copies and writes the game plan as record 1 of "<team name>.coa" in the league folder;
// returns the file's path.
std::string WriteGamePlanFile(Program& p, TeamSlot slot, int team);
// WriteGamePlanFile, then tells the user where the file is; returns its path.
std::string ExportGamePlan(Program& p, TeamSlot slot, int team);

}  // namespace ZQROSTER
