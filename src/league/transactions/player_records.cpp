#include "league/transactions/player_records.h"

#include <utility>

#include "base/numtext.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "league/tools/statistics_zeroing.h"
#include "league/transactions/all_or_nothing.h"
#include "league/transactions/trade.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/team_loader.h"

namespace ZqTransactions {

namespace {

TeamRecord& TeamOf(Program& p, int team) { return p.league.Teams.at(static_cast<std::size_t>(team)); }

}  // namespace

void TakeAllPlayers(Program& p, std::vector<PlayerRecord> players) {
  if (players.empty()) players.emplace_back();
  p.league.AllPlayersCount = static_cast<int>(players.size()) - 1;
  p.league.AllPlayers = std::move(players);
}

void FillNewPlayer(Program& p, TeamSlot slot, RosterPlace place, int team, int id) {
  TeamRecord& teamRecord = TeamOf(p, team);
  ZQLEAGUETOOLS::ZeroPlayer(p, slot, place, kRealSet);
  ZQLEAGUETOOLS::ZeroPlayer(p, slot, place, kReplaySet);
  PlayerRecord& player = p.teamSlots.Player(slot, place);
  player.PlayerId = static_cast<std::int16_t>(id);
  teamRecord.Roster[place.Number()] = static_cast<std::int16_t>(id);
  for (int i = 1; i <= 10; ++i) player.SpecialLineups[i] = 0;
  for (int i = 1; i <= 5; ++i) player.DepthRank[i] = 0;
  player.BaseYear = teamRecord.SeasonYear;
  player.FirstName.set("Noname");
  player.LastName.set("Noname");
  player.ShortName.set("Noname");
  player.Age = 0;
  player.HeightInches = 0;
  player.HeightFeet = 6;
  player.TeamNumber = static_cast<std::int16_t>(team);
  player.Weight = 0;
  player.AvailableStartMonth = 1;
  player.AvailableStartDay = 1;
  player.AvailableEndMonth = 12;
  player.AvailableEndDay = 31;
}

void DeletePlace(Program& p, base::RecordFile& players, TeamSlot slot, RosterPlace place, int team) {
  PlayerRecord& player = p.teamSlots.Player(slot, place);
  player.TeamNumber = 0;
  TeamOf(p, team).Roster[place.Number()] = 0;
  if (player.PlayerId >= 1) players.writeRecord(player.PlayerId, player);
}

void ReleasePlace(Program& p, base::RecordFile& players, TeamSlot slot, RosterPlace place, int team,
                  int unplayedTeam) {
  PlayerRecord& player = p.teamSlots.Player(slot, place);
  TeamRecord& teamRecord = TeamOf(p, team);
  for (int i = 1; i <= 5; ++i) player.DepthRank[i] = 0;
  for (int period = 1; period <= 5; ++period)
    for (int segment = 1; segment <= 20; ++segment) player.Rotation(period, segment) = 0;
  // A player released again keeps the team that released him first.
  if (player.OriginalTeamMarker != 22) {
    player.OriginalTeamMarker = 22;
    player.OriginalTeam.set(numtext::LeftField(numtext::CStr(team), 3));
  }
  if (player.Stats[kReplaySet].Games != 0) {
    // He played for the team: a copy of his record becomes the free agent, at the end of the player
    // file, and the team keeps his record with the statistics earned for it.
    const int freeAgentId = ZQTRADEPLAYER::NewRecordNumber(players.length());
    if (freeAgentId >= kMaxPlayerRecord) throw DataBaseFull();
    PlayerRecord freeAgent = player;
    freeAgent.PlayerId = static_cast<std::int16_t>(freeAgentId);
    freeAgent.TeamNumber = kFreeAgentTeam;
    players.writeRecord(freeAgentId, freeAgent);
    player.TeamNumber = static_cast<std::int16_t>(team + 1000);
    teamRecord.Roster[place.Number()] = player.PlayerId;
  } else {
    teamRecord.Roster[place.Number()] = 0;
    player.TeamNumber = static_cast<std::int16_t>(unplayedTeam);
    if (player.PlayerId >= 1) players.writeRecord(player.PlayerId, player);
  }
}

std::optional<std::string> ChangeRosterAndSave(Program& p, TeamSlot slot, int team, const std::string& failed,
                                               const std::function<void(base::RecordFile& players)>& change,
                                               bool saveTeam) {
  const TeamSlots slotsBefore = p.teamSlots;
  const TeamRecord teamBefore = TeamOf(p, team);
  bool full = false;
  std::optional<std::string> failure =
      WriteAllOrNothing(p, failed, "the change", [&](base::RollbackJournal& journal) {
        base::RecordFile players(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName),
                                 kPlayerRecordLength, &journal);
        try {
          change(players);
        } catch (const DataBaseFull&) {
          full = true;
          throw;
        }
        if (saveTeam) ZQLOADTEAM::SaveTeam(p, slot, team);
      });
  if (failure && full) failure = DataBaseFull().what();
  if (failure) {
    p.teamSlots = slotsBefore;
    TeamOf(p, team) = teamBefore;
  }
  return failure;
}

}  // namespace ZqTransactions
