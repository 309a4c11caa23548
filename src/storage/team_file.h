// The team file ZQTEAMS: all teams of the league, with their upgrades on load and the division and
// conference tables derived from them.
#pragma once

#include <string>
#include <vector>

#include "storage/records/team_record.h"

struct Program;

namespace ZQLOAD {

// Reads teams 1..720 of the league folder's team file into p.league.Teams, upgrades old records and
// fills defaults, rewrites the records that need the conference or split-record upgrade (a team without
// games whose record holds split records included), and recomputes ActiveTeamCount and the division and
// conference tables. A file whose records are up to date is not written. Teams 0 and 721..999 stay as
// they are. A file that ends inside one of records 1..720 is damaged: it is kept as "ZQTEAMS.damaged",
// the user is told, and that record is written whole. A file of fewer whole records is upgraded
// silently. A folder that may not be written keeps its file as it is, the upgrades held in memory (a
// damaged file is reported). Without a team file the teams 1..720 load empty and nothing is written.
// Other errors reach the caller (base::FileError) with the tables unchanged.
void LoadAllTeams(Program& p);

// Teams 1..720 (elements 1..720; element 0 empty) of the team file in `folder` with the upgrades and
// defaults of a load, read without writing anything there; all empty when the folder has no team file.
std::vector<TeamRecord> ReadFolderTeams(const std::string& folder);

// Writes p.league.Teams 1..720 as records 1..720 of the team file (records past 720 keep what they
// hold). Does not recompute the derived tables. Errors reach the caller (base::FileError).
void SaveAllTeams(Program& p);

// Recomputes ActiveTeamCount and the division and conference tables from p.league.Teams 1..720.
void ComputeTeamTables(Program& p);

}  // namespace ZQLOAD
