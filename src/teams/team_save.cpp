// Saving the team of a slot: its game plan, its players, its team record and its players' daily
// lineups, each a single record of its file. A failing file operation throws base::FileError to the
// caller (a write is flushed before its file is left, so a full disk is not passed over); files
// written before the failure keep what was written.
#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {

namespace {

// A player id names a record of the player file only when it is 1..32767; a damaged (negative) id is
// never written, so it cannot reach a slot before the start of the file.
bool IsRecordNumber(int playerId) { return playerId >= 1; }

}  // namespace

void SaveTeam(Program& p, int slot, int team) {
  TeamSlots& ts = p.teamSlots;
  // Team 0 means no team. A team number or slot without a table row is refused the same way: nothing
  // is opened or written.
  if (team < 1 || team > LeagueState::kLeagueTeams) return;
  if (slot < 0 || slot >= TeamSlots::kSlotCount) return;
  const std::string& folder = p.folders.LeagueFolder;
  TeamRecord& teamRecord = p.league.Teams.at(static_cast<std::size_t>(team));

  {
    base::RecordFile plans(ZQLOAD::LeagueFilePath(folder, kGamePlanFileName), kGamePlanRecordLength);
    plans.writeRecord(team, ts.GamePlans.at(static_cast<std::size_t>(team)));
    plans.flush();
  }

  // Each roster entry in use writes the player of its place at the player's own id; a place whose
  // player is gone (id 0) empties the roster entry, which the team record below then saves.
  {
    base::RecordFile players(ZQLOAD::LeagueFilePath(folder, kPlayerFileName), kPlayerRecordLength);
    for (int place = 1; place <= 30; ++place) {
      if (teamRecord.Roster[place] <= 0) continue;
      const PlayerRecord& player = ts.Player(slot, place);
      if (player.PlayerId == 0) {
        teamRecord.Roster[place] = 0;
      } else if (IsRecordNumber(player.PlayerId)) {
        players.writeRecord(player.PlayerId, player);
      }
    }
    players.flush();
  }

  {
    base::RecordFile teams(ZQLOAD::LeagueFilePath(folder, kTeamFileName), kTeamRecordLength);
    teams.writeRecord(team, teamRecord);
    teams.flush();
  }

  // Daily lineups only for the players still on this team: one moved away since the load keeps the
  // record his new team writes.
  {
    base::RecordFile daily(ZQLOAD::LeagueFilePath(folder, kDailyLineupFileName), kDailyLineupRecordLength);
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& player = ts.Player(slot, place);
      if (player.TeamNumber != team || !IsRecordNumber(player.PlayerId)) continue;
      daily.writeRecord(
          player.PlayerId,
          ts.DailyLineups.at(static_cast<std::size_t>(slot * TeamSlots::kPlacesPerSlot + place)));
    }
    daily.flush();
  }
}

void SaveTeam(Program& p) { SaveTeam(p, p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam); }

}  // namespace ZQLOADTEAM
