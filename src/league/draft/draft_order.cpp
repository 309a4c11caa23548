#include "league/draft/draft_order.h"

#include <algorithm>
#include <cstdint>

#include "base/record_file.h"
#include "league/transactions/teams_by_name.h"
#include "league/transactions/transactions_window.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/draft_files.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/random_number.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQDRAFTORDER {

namespace {

DraftRegisterRow& Row(Program& p, int round) {
  return p.sideFiles.DraftRegister.at(static_cast<std::size_t>(round));
}
const DraftRegisterRow& Row(const Program& p, int round) {
  return p.sideFiles.DraftRegister.at(static_cast<std::size_t>(round));
}
int TeamCount(const DraftOrder& order) { return static_cast<int>(order.OrderTeams.size()); }

// Takes back the pick of `round` and `pick`, made with player `id`: his team, loaded in slot 1, loses
// him from its roster and is saved, and he is written back to the player file as a free agent.
void TakeBack(Program& p, int round, int pick, int id) {
  LeagueState& league = p.league;
  // Kept (b): without the draft pool loaded the league-wide table is not indexed by record number, and its
  // entry `id` (another player) would be written over record `id`; that record is read from the file,
  // and written back only where the file holds it.
  const bool pooled = p.draft.DraftPoolLoaded && id < static_cast<int>(league.AllPlayers.size());
  PlayerRecord filed = pooled ? PlayerRecord{} : FiledPlayer(p, id);
  const bool held = pooled || filed.PlayerId == id;
  PlayerRecord& player = pooled ? league.AllPlayers[static_cast<std::size_t>(id)] : filed;
  const int team = player.TeamNumber;
  storage::LeagueJournalScope scope(p);
  // Kept (a): a team number outside the teams' table (below 0, or past its last entry) would index past it.
  if (team >= 0 && team < static_cast<int>(league.Teams.size())) {
    constexpr TeamSlot slot{1};
    ZQLOADTEAM::LoadTeamCurrentInSlotOne(p, team);
    TeamRecord& record = league.Teams.at(static_cast<std::size_t>(team));
    for (int spot = 1; spot <= 30; ++spot)
      if (record.Roster[spot] == id) record.Roster[spot] = 0;
    ZQLOADTEAM::SaveTeam(p, slot, team);
  }
  player.TeamNumber = kFreeAgentTeam;
  if (held && id >= 1 && id <= kMaxPlayerRecord)
    base::RecordFile(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength,
                     &scope.journal())
        .writeRecord(id, player);
  scope.Commit();
  Row(p, round).PickPlayers[pick] = 0;
}

}  // namespace

PlayerRecord FiledPlayer(const Program& p, int id) {
  PlayerRecord player{};
  if (id < 1 || id > kMaxPlayerRecord) return player;
  base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
  if (static_cast<std::uint64_t>(id - 1) * kPlayerRecordLength < file.length()) file.readRecord(id, player);
  return player;
}

void Activate(Program& p, DraftOrder& order) {
  ZQLOAD::LoadDraftFiles(p);
  order.OrderTeams = ZqTransactions::TeamsByName(p);
}

int RoundsShown(const Program& p) {
  return std::min<int>(p.sideFiles.DraftSettings.at(1).Rounds, kDraftRegisterRounds);
}

std::vector<std::string> TeamEntries(const Program& p, const DraftOrder& order) {
  std::vector<std::string> names;
  for (int t : order.OrderTeams) names.push_back(ZqTransactions::ListName(p, t));
  return names;
}

std::vector<std::vector<std::string>> GridTexts(const Program& p, const DraftOrder& order) {
  const int rounds = RoundsShown(p);
  const int picks = std::min(TeamCount(order), kLeagueTeams);
  std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(picks) + 1,
                                              std::vector<std::string>(static_cast<std::size_t>(rounds) + 1));
  for (int j = 1; j <= rounds; ++j) texts[0][static_cast<std::size_t>(j)] = "Round " + std::to_string(j);
  for (int i = 1; i <= picks; ++i) {
    auto& row = texts[static_cast<std::size_t>(i)];
    row[0] = "Pick " + std::to_string(i);
    for (int j = 1; j <= rounds; ++j) {
      const int team = Row(p, j).PickTeams[i];
      const int id = Row(p, j).PickPlayers[i];
      const TeamRecord* holder =
          team >= 1 && team <= kLeagueTeams ? &p.league.Teams.at(static_cast<std::size_t>(team)) : nullptr;
      std::string cell = holder != nullptr ? holder->City.rtrimmed() : "";
      if (id > 0) {
        const PlayerRecord player = FiledPlayer(p, id);
        const int position = player.PrimaryPosition;
        const std::string abbrev = position >= 1 && position <= 5
                                       ? p.settings.PositionAbbrev[static_cast<std::size_t>(position)]
                                       : "";
        cell = (holder != nullptr ? holder->Abbreviation.rtrimmed() : "") + " - " +
               player.ShortName.rtrimmed() + "(" + abbrev + ") ";
      }
      row[static_cast<std::size_t>(j)] = cell;
    }
  }
  return texts;
}

void FillEveryRound(Program& p, const DraftOrder& order, int team, int pick) {
  const bool loop = p.sideFiles.DraftSettings.at(1).DraftStyle == 1;
  for (int r = 2; r <= RoundsShown(p); ++r) {
    const int at = loop && r % 2 == 0 ? TeamCount(order) + 1 - pick : pick;
    if (at < 1 || at > kLeagueTeams) continue;
    if (Row(p, r).PickPlayers[at] == 0) Row(p, r).PickTeams[at] = static_cast<std::int16_t>(team);
  }
}

void ClickCell(Program& p, DraftOrder& order, int row, int col) {
  if (row < 1 || col < 1 || row > std::min(TeamCount(order), kLeagueTeams) || col > RoundsShown(p)) return;
  const int id = Row(p, col).PickPlayers[row];
  if (id < 1) {
    if (order.EnteringTeam == 0) {
      p.prompts->Message("You must select a team to enter.", "You must select a team to enter.");
      return;
    }
    Row(p, col).PickTeams[row] = static_cast<std::int16_t>(order.EnteringTeam);
    if (col == 1 &&
        p.prompts->AskYesNo("Fill this selection for every round?", "Fill this selection for every round?"))
      FillEveryRound(p, order, order.EnteringTeam, row);
    return;
  }
  const PlayerRecord player = FiledPlayer(p, id);
  if (p.prompts->AskYesNo("Cancel This Selection?", player.ShortName.rtrimmed() + " was selected here!"))
    TakeBack(p, col, row, id);
}

void RandomDraftOrder(Program& p, DraftOrder& order) {
  const int n = std::min(TeamCount(order), kLeagueTeams);
  for (int r = 1; r <= RoundsShown(p); ++r)
    for (int i = 1; i <= n; ++i)
      if (Row(p, r).PickPlayers[i] > 0) {
        p.prompts->Message("The draft has already begun!", "The draft has already begun!");
        return;
      }
  if (!p.prompts->AskYesNo("Create random draft order?", "Create random draft order?")) return;
  std::vector<bool> used(kLeagueTeams + 1, false);
  const bool loop = p.sideFiles.DraftSettings.at(1).DraftStyle == 1;
  for (int i = 1; i <= n; ++i) {
    int team = 0;
    do {
      team =
          order
              .OrderTeams[static_cast<std::size_t>(ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(n)) - 1)];
    } while (used[static_cast<std::size_t>(team)]);
    used[static_cast<std::size_t>(team)] = true;
    order.EnteringTeam = team;
    Row(p, 1).PickTeams[i] = static_cast<std::int16_t>(team);
    for (int r = 2; r <= kDraftRegisterRounds; ++r)
      Row(p, r).PickTeams[loop && r % 2 == 0 ? n + 1 - i : i] = static_cast<std::int16_t>(team);
  }
}

void ClearDraftGrid(Program& p, const DraftOrder& order) {
  if (!p.prompts->AskYesNo("Clear all undrafted positions?", "Clear all undrafted positions?")) return;
  const int n = std::min(TeamCount(order), kLeagueTeams);
  for (int r = 1; r <= RoundsShown(p); ++r)
    for (int i = 1; i <= n; ++i)
      if (Row(p, r).PickPlayers[i] == 0) Row(p, r).PickTeams[i] = 0;
  ZQLOAD::SaveDraftFiles(p);
  ZQLOAD::LoadDraftFiles(p);
}

}  // namespace ZQDRAFTORDER
