// The fixture league with its files at hand: the player and team records as the league files hold
// them, read and written by record number.
#pragma once

#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "support/fixture_league.h"

namespace fixture_league {

class LeagueFileTest : public FixtureLeagueTest {
 protected:
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string file(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  PlayerRecord PlayerInFile(int id) {
    PlayerRecord r{};
    base::RecordFile(file(kPlayerFileName), kPlayerRecordLength).readRecord(id, r);
    return r;
  }
  void PutPlayer(int id, const PlayerRecord& r) {
    base::RecordFile(file(kPlayerFileName), kPlayerRecordLength).writeRecord(id, r);
  }
  TeamRecord TeamInFile(int team) {
    TeamRecord t{};
    base::RecordFile(file(kTeamFileName), kTeamRecordLength).readRecord(team, t);
    return t;
  }
  // Writes the team record and keeps it in memory too.
  void PutTeam(int team, const TeamRecord& t) {
    base::RecordFile(file(kTeamFileName), kTeamRecordLength).writeRecord(team, t);
    p.league.Teams[static_cast<std::size_t>(team)] = t;
  }
};

}  // namespace fixture_league
