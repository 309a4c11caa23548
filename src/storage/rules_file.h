// Opening a league: its rules with version defaults, and the rules save.
#pragma once

#include <string>

#include "base/record_file.h"

struct Program;
struct RulesRecord;

namespace ZQLOAD {

// Opens the league in p.folders.LeagueFolder: first puts back what the league journal holds of a procedure
// that did not finish (a failure there reaches the caller as base::FileError and changes nothing in memory)
// and removes the temporary files that killed rewrites left there (base::RemoveRewriteLeftovers), then
// reads team 1 (the team file is created empty when it is missing) and the rules record, gives every
// newer group of rule fields its defaults, saves the rules and sets ScheduleFileName (the stored name
// without its blanks; a file is opened by ScheduleFileNameOf), the position labels and PhotoFolder. Does
// nothing while a team import runs. When the league folder or its team file cannot be read, the folder is
// created and nothing else changes. When the rules cannot be read or saved (a folder that may not be written
// included), the data root becomes the league folder and its rules are opened instead; an error there
// reaches the caller (base::FileError), with team 1, the data root as the league folder and what the
// openings set before the error kept.
void LoadRules(Program& p);

// Puts the team-foul steps in order and writes LeagueRules as record 1 of the rules file in the league
// folder (the rest of the 10000-byte slot keeps what it held). Errors reach the caller.
void SaveRules(Program& p);

// The rules of a modern pro game: four periods of twelve minutes, five-minute overtimes, the three-point
// line, a 24-second shot clock, six fouls to foul out, the modern game era, and two shots from the
// fifth team foul of a period and from the second in its last two minutes.
void SetModernProRules(RulesRecord& r);

// The schedule file's name in the rules, trimmed; the default "Sked.skd" when the stored name is
// blank or not a bare file name (a path, ".."). The stored name is not changed.
std::string ScheduleFileNameOf(const RulesRecord& rules);

}  // namespace ZQLOAD
