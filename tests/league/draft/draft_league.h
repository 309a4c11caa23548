// The fixture league made ready for a draft: free agents appended to its player file, rosters cut to
// chosen places, and the draft room's pool loaded through the real pool load.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/draft/draft_pool.h"
#include "league/draft/draft_room.h"
#include "program/league_limits.h"
#include "storage/league_file_path.h"
#include "storage/rules_file.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"

namespace draft_league {

class DraftLeagueTest : public fixture_league::FixtureLeagueTest {
 protected:
  // The rules as a league's rules file gives them: the eligibility ranges get their defaults.
  DraftLeagueTest() {
    ZQLOAD::SaveRules(p);
    ZQLOAD::LoadRules(p);
  }
  std::string path(const char* name) const { return ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, name); }
  PlayerRecord filedPlayer(int id) const {
    PlayerRecord r{};
    base::RecordFile(path(kPlayerFileName), kPlayerRecordLength).readRecord(id, r);
    return r;
  }
  TeamRecord filedTeam(int team) const {
    TeamRecord t{};
    base::RecordFile(path(kTeamFileName), kTeamRecordLength).readRecord(team, t);
    return t;
  }
  // Appends a free agent made from fixture player (1, place) at primary position `position`; returns
  // his record number.
  int addFreeAgent(int place, int position) {
    base::RecordFile file(path(kPlayerFileName), kPlayerRecordLength);
    const int id = static_cast<int>((file.length() + kPlayerRecordLength - 1) / kPlayerRecordLength) + 1;
    PlayerRecord player = fixture_league::MakePlayer(1, place);
    player.PlayerId = static_cast<std::int16_t>(id);
    player.TeamNumber = kFreeAgentTeam;
    player.PrimaryPosition = static_cast<std::uint8_t>(position);
    player.FirstName = "Free" + std::to_string(id);
    file.writeRecord(id, player);
    return id;
  }
  // Keeps only the listed roster places of fixture team `team` (the others emptied), in the file and in
  // memory.
  void keepPlaces(int team, std::initializer_list<int> places) {
    TeamRecord& t = p.league.Teams.at(static_cast<std::size_t>(team));
    std::vector<std::int16_t> kept(31, 0);
    for (int place : places)
      kept[static_cast<std::size_t>(place)] =
          static_cast<std::int16_t>(fixture_league::PlayerId(team, place));
    for (int place = 1; place <= 30; ++place) t.Roster[place] = kept[static_cast<std::size_t>(place)];
    ZQLOAD::SaveAllTeams(p);
  }
  void loadPool() { ZQDRAFTFORM::LoadAgents(p, room); }
  std::vector<std::string> messages() const {
    return static_cast<base::ScriptedPrompts&>(*p.prompts).Messages();
  }
  DraftSettingsRecord& settings() { return p.sideFiles.DraftSettings.at(1); }
  DraftRegisterRow& round(int r) { return p.sideFiles.DraftRegister.at(static_cast<std::size_t>(r)); }

  ZQDRAFTFORM::DraftRoom room;
  const int fixturePlayers = fixture_league::kTeams * fixture_league::kPlayersPerTeam;
};

}  // namespace draft_league
