// Another league folder that an import reads: it is only read.
#pragma once

#include <string>
#include <vector>

#include "storage/records/team_record.h"

struct Program;

namespace exchange_import {

// Team records 1..720 of the team file in `folder`, by team number (entry 0 unused); records past the
// file's end are empty. Nothing is written.
std::vector<TeamRecord> ReadLeagueTeams(const std::string& folder);

// Points LeagueFolder at another folder for its lifetime and back at the open league afterwards, on
// every path out.
class LeagueFolderSwitch {
 public:
  LeagueFolderSwitch(Program& p, const std::string& folder);
  ~LeagueFolderSwitch();
  LeagueFolderSwitch(const LeagueFolderSwitch&) = delete;
  LeagueFolderSwitch& operator=(const LeagueFolderSwitch&) = delete;

 private:
  Program& p_;
  std::string saved_;
};

}  // namespace exchange_import
