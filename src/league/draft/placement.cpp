#include "league/draft/placement.h"

#include "base/record_file.h"
#include "league/draft/draft_room.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"

namespace ZQDRAFTFORM {

bool RosterSpotFree(const Program& p, int team, int spot) {
  const int id = p.league.Teams.at(static_cast<std::size_t>(team)).Roster[spot];
  if (id == 0) return true;
  if (id < 1 || id > p.league.AllPlayersCount || id >= static_cast<int>(p.league.AllPlayers.size()))
    return false;
  const PlayerRecord& held = p.league.AllPlayers[static_cast<std::size_t>(id)];
  if (held.TeamNumber == 0) return true;
  const bool unplayed = held.Stats[kReplaySet].Games == 0;
  return unplayed && (held.TeamNumber == team + 1000 || held.TeamNumber == kFreeAgentTeam);
}

bool PutPlayerOnTeam(Program& p, DraftRoom& room) {
  const int id = room.SelectedPlayer;
  const int team = p.draft.DraftPickTeam;
  LeagueState& league = p.league;
  // Kept (b): a player no longer a free agent would be filed on a second team's roster; he is refused.
  if (id < 1 || id > league.AllPlayersCount || id >= static_cast<int>(league.AllPlayers.size()) ||
      league.AllPlayers[static_cast<std::size_t>(id)].TeamNumber != kFreeAgentTeam) {
    p.prompts->Message("No Player Selected!");
    return false;
  }
  if (team < 1 || team > kLeagueTeams) return false;
  PlayerRecord& player = league.AllPlayers[static_cast<std::size_t>(id)];
  for (int k = 1; k <= 5; ++k) player.DepthRank[k] = 0;
  for (int period = 1; period <= 5; ++period)
    for (int segment = 1; segment <= 20; ++segment) player.Rotation(period, segment) = 0;
  for (int k = 1; k <= 10; ++k) player.SpecialLineups[k] = 0;

  const std::string teamPath = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kTeamFileName);
  const std::string playerPath = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  TeamRecord& record = p.league.Teams.at(static_cast<std::size_t>(team));
  base::RecordFile(teamPath, kTeamRecordLength).readRecord(team, record);
  int spot = 0;
  for (int s = 30; s >= 1; --s)
    if (RosterSpotFree(p, team, s)) spot = s;
  if (spot == 0) {
    p.prompts->Message("This team is full!", "This team is full!");
    return false;
  }

  TeamRecord placed = record;
  placed.Roster[spot] = static_cast<std::int16_t>(id);
  PlayerRecord drafted = player;
  drafted.TeamNumber = static_cast<std::int16_t>(team);
  {
    storage::LeagueJournalScope scope(p);
    base::RecordFile(teamPath, kTeamRecordLength, &scope.journal()).writeRecord(team, placed);
    base::RecordFile(playerPath, kPlayerRecordLength, &scope.journal()).writeRecord(id, drafted);
    scope.Commit();
  }
  record = placed;
  player = drafted;
  return true;
}

}  // namespace ZQDRAFTFORM
