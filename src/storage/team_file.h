// The team file ZQTEAMS: all teams of the league, with their upgrades on load and the division and
// conference tables derived from them.
#pragma once

#include <string>
#include <vector>

#include "storage/records/team_record.h"

struct Program;

namespace ZQLOAD {

// Reads teams 1..720 of the league folder's team file into p.league.Teams, upgrades old records and
// fills defaults, writes back the records that get the conference or split-record upgrade and those of
// every team without games (the file is made when it is missing; a record it holds as written already is
// not written again), and recomputes ActiveTeamCount and the division and conference tables. Slots past
// the end of the file, or the part of one, read as zeros. Teams 0 and 721..999 stay as they are. A folder
// that may not be written keeps its file as it is, the upgrades held in memory. Other errors reach the
// caller (base::FileError) with the tables unchanged.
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
