#include "exchange/import/other_league.h"

#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace exchange_import {

std::vector<TeamRecord> ReadLeagueTeams(const std::string& folder) {
  std::vector<TeamRecord> teams(kLeagueTeams + 1);
  const std::string path = base::ExistingPath(base::JoinPath(folder, kTeamFileName));
  if (path.empty()) return teams;
  // A RecordFile opens for writing only at a first write: reading leaves the folder as it is.
  base::RecordFile file(path, kTeamRecordLength);
  for (int t = 1; t <= kLeagueTeams; ++t) file.readRecord(t, teams[static_cast<std::size_t>(t)]);
  return teams;
}

LeagueFolderSwitch::LeagueFolderSwitch(Program& p, const std::string& folder)
    : p_(p), saved_(p.folders.LeagueFolder) {
  p_.folders.LeagueFolder = folder;
}

LeagueFolderSwitch::~LeagueFolderSwitch() { p_.folders.LeagueFolder = saved_; }

}  // namespace exchange_import
