#include "teams/team_loader.h"

#include <algorithm>
#include <optional>

#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/player_load_fixups.h"
#include "teams/real_player_corrections.h"
#include "teams/team_load_fixups.h"

namespace ZQLOADTEAM {
namespace {

// The most slots a roster's run of player records may span to be read in one pass (a run wider than
// this holds records of other teams that are not wanted).
constexpr int kRosterRunSlots = 60;

// Reads each filled roster place's player and runs the per-player stages on it.
void LoadRosterPlayers(Program& p, LoadedSlot at) {
  base::RollbackJournal* journal = storage::LeagueFolderJournal(p);
  base::RecordFile players(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName),
                           kPlayerRecordLength, journal);
  TeamRecord& t = p.league.Teams.at(static_cast<std::size_t>(at.team));
  // The roster's records, from the lowest player number to the highest, in one read when they lie close
  // together; the file is not written while the team loads. Records the journal knows are read from its
  // bytes one by one, as one read would only copy them once more.
  int lowest = kMaxPlayerRecord + 1, highest = 0;
  for (int place = 1; place <= 30; ++place) {
    const int entry = t.Roster[place];
    if (entry < 1 || entry > kMaxPlayerRecord) continue;
    lowest = std::min(lowest, entry);
    highest = std::max(highest, entry);
  }
  base::SlotRun run;
  if (!storage::JournalKnowsFile(journal, players)) run.load(players, lowest, highest, kRosterRunSlots);
  for (int place = 1; place <= 30; ++place) {
    const int entry = t.Roster[place];
    if (entry < 1) continue;
    // An entry above the last player number is read too (past the file's end as zeros); the value
    // checks clear it with the player's team number and id.
    PlayerRecord& player = p.teamSlots.Player(at.slot, place);
    base::ReadSlot(players, run, entry, &player, sizeof player);
    RunFirstPlayerFixups(p, at, place);
    RunPlayerUpgrades(p, at, place);
    RollShootingForm(p, at, place);
    ApplyRealPlayerCorrections(p, at, place);
    RunPlayerTypeFixups(p, at, place);
    RunPlayerUpkeepStages(p, at, place);
  }
}

}  // namespace

void LoadTeam(Program& p, TeamSlot slot, int team) {
  // Team 0 means no team; a team or slot without a row in the tables loads nothing either. Every
  // stage below takes the checked pair and does not check it again.
  const std::optional<LoadedSlot> at = CheckedLoadedSlot(slot, team);
  if (!at) return;
  TeamSlots& ts = p.teamSlots;

  for (int place = 1; place <= 30; ++place) ts.Player(slot, place).TeamNumber = 0;

  {
    base::RecordFile teams(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength,
                           storage::LeagueFolderJournal(p));
    teams.readRecord(team, p.league.Teams.at(static_cast<std::size_t>(team)));
  }
  FixUpTeamRecord(p, team);
  LoadGamePlan(p, *at);

  for (int place = 1; place <= 30; ++place) {
    ts.PlayerNicknames[slot][static_cast<std::size_t>(place)].clear();
  }
  LoadRosterPlayers(p, *at);

  LoadDailyLineups(p, *at);
  RunPostLoadPasses(p, *at);
}

}  // namespace ZQLOADTEAM
