// The records of a league folder's player and team files as stored, for checks after a transaction.
#pragma once

#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace transactions_test {

inline PlayerRecord PlayerInFile(const std::string& leagueFolder, int id) {
  PlayerRecord r{};
  base::RecordFile(base::ResolveCase(base::JoinPath(leagueFolder, kPlayerFileName)), kPlayerRecordLength)
      .readRecord(id, r);
  return r;
}

inline TeamRecord TeamInFile(const std::string& leagueFolder, int team) {
  TeamRecord t{};
  base::RecordFile(base::ResolveCase(base::JoinPath(leagueFolder, kTeamFileName)), kTeamRecordLength)
      .readRecord(team, t);
  return t;
}

}  // namespace transactions_test
