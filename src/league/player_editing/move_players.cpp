#include "league/player_editing/move_players.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "league/transactions/all_or_nothing.h"
#include "league/transactions/teams_by_name.h"
#include "league/transactions/trade.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace ZqMoveMultiplePlayers {

namespace {

constexpr const char* kTradePrompt = "Select A Trade Team";

// The selected rows that name a listed player, ascending and once each.
std::vector<int> ListedRows(const std::vector<int>& rows, std::size_t listed) {
  std::vector<int> kept;
  for (int r : rows)
    if (r >= 0 && base::Ix(r) < listed) kept.push_back(r);
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  return kept;
}

std::string Count(const char* one, const std::string& before, int n, const char* after) {
  return n == 1 ? std::string(one) : before + " " + std::to_string(n) + after;
}

}  // namespace

void Window::Tell(const std::string& text) { p_.prompts->Message(text, text); }

void Window::Form_Activate(TeamSlot slot, int team, const std::string& rosterTeamLabel) {
  slot_ = TeamSlot{std::clamp(slot.Number(), 0, TeamSlots::kSlotCount - 1)};
  team_ = team;
  view_.TeamLabel = "  " + rosterTeamLabel + "  ";
  if (team >= 0 && team < static_cast<int>(p_.league.Teams.size())) {
    // The roster screen's team label colours: the home text colour on the home background.
    const TeamRecord& t = p_.league.Teams.at(base::Ix(team));
    view_.LabelBackColor = t.HomeBackColor;
    view_.LabelForeColor = t.HomeForeColor;
  }
  DisplayPlayers();

  tradeTeams_ = {0};
  view_.TeamRows = {kTradePrompt};
  for (int t : ZqTransactions::TeamsByName(p_)) {
    tradeTeams_.push_back(t);
    const TeamRecord& record = p_.league.Teams.at(base::Ix(t));
    std::string entry = record.City.str();
    const int division = p_.league.TeamDivision.at(base::Ix(t));
    if (record.TeamType.str() == "C" && division >= 1 && division <= kDivisions) {
      const std::string name = p_.league.LeagueRules.DivisionNames[division].trimmed();
      if (name.size() > 1) entry = name + " - " + record.City.trimmed();
    }
    view_.TeamRows.push_back(entry);
  }
  tradeTeam_ = 0;
}

void Window::DisplayPlayers() {
  playerSlots_.clear();
  view_.PlayerRows.clear();
  const int team = team_;
  const int rows = std::clamp<int>(p_.roster.RosterRowCount, 0, 100);
  for (int r = 1; r <= rows && playerSlots_.size() < 30; ++r) {
    const int place = p_.roster.RosterOrder[base::Ix(r)];
    if (place < 0 || place >= TeamSlots::kPlacesPerSlot) continue;
    const PlayerRecord& player = p_.teamSlots.Player(slot_, place);
    if (player.TeamNumber != team) continue;
    playerSlots_.push_back(place);
    const int position = player.PrimaryPosition;
    const std::string abbrev =
        position >= 0 && position <= 5 ? p_.settings.PositionAbbrev[base::Ix(position)] : std::string();
    view_.PlayerRows.push_back(abbrev + " " + player.FirstName.trimmed() + " " + player.LastName.trimmed());
  }
}

void Window::TeamList_Click(int row) {
  tradeTeam_ = row >= 0 && base::Ix(row) < tradeTeams_.size() ? tradeTeams_[base::Ix(row)] : 0;
}

void Window::TradeCommand_Click() {
  if (tradeTeam_ == 0) Tell("You must select a team to trade these player(s) to!");
}

int Window::CountSelection(const std::vector<int>& rows) {
  if (playerSlots_.empty()) return 0;
  const int n = static_cast<int>(ListedRows(rows, playerSlots_.size()).size());
  if (n == 0) Tell("No Players Selected!");
  return n;
}

bool Window::DeleteCommand_Click(const std::vector<int>& selectedRows) {
  const int n = CountSelection(selectedRows);
  if (n == 0) return false;
  const std::string first =
      Count("Delete 1 Player From The League Folder?", "Delete", n, " Players From The League Folder?");
  if (!p_.prompts->AskYesNoStop(first, first)) return false;
  const std::string second = "Please confirm. " + first;
  if (!p_.prompts->AskYesNoStop(second, second)) return false;

  const int team = team_;
  TeamRecord* teamRecord = team >= 0 && team < static_cast<int>(p_.league.Teams.size())
                               ? &p_.league.Teams.at(base::Ix(team))
                               : nullptr;
  std::vector<std::pair<int, PlayerRecord>> writes;
  for (int row : ListedRows(selectedRows, playerSlots_.size())) {
    PlayerRecord player = p_.teamSlots.Player(slot_, playerSlots_[base::Ix(row)]);
    player.TeamNumber = 0;
    writes.emplace_back(+player.PlayerId, player);
  }
  const auto failure = ZqTransactions::WriteAllOrNothing(
      p_, "The players could not be deleted", "the deletion", [&](base::RollbackJournal& journal) {
        base::RecordFile file(ZQLOAD::LeagueFilePath(p_.folders.LeagueFolder, kPlayerFileName),
                              kPlayerRecordLength, &journal);
        for (const auto& [id, player] : writes)
          if (id >= 1) file.writeRecord(id, player);
      });
  if (failure) {
    p_.prompts->Message(*failure, "Move Multiple Players");
    return false;
  }
  for (int row : ListedRows(selectedRows, playerSlots_.size())) {
    const int place = playerSlots_[base::Ix(row)];
    p_.teamSlots.Player(slot_, place).TeamNumber = 0;
    if (teamRecord != nullptr && place >= 1 && place <= 30) teamRecord->Roster[place] = 0;
  }
  return true;
}

bool Window::ReleaseCommand_Click(const std::vector<int>& selectedRows) {
  const int n = CountSelection(selectedRows);
  if (n == 0) return false;
  const std::string question =
      Count("Release 1 Player To The Free Agent Pool?", "Release", n, " Players To The Free Agent Pool?");
  if (!p_.prompts->AskYesNo(question, question)) return false;

  const int team = team_;
  TeamRecord* teamRecord = team >= 0 && team < static_cast<int>(p_.league.Teams.size())
                               ? &p_.league.Teams.at(base::Ix(team))
                               : nullptr;
  const std::string path = ZQLOAD::LeagueFilePath(p_.folders.LeagueFolder, kPlayerFileName);
  int nextId = 0;
  try {
    nextId = ZQTRADEPLAYER::NewRecordNumber(base::FileLength(path));
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "Move Multiple Players");
    return false;
  }

  // Each player as he will be in the slot, and the records to write.
  struct Release {
    int place;
    PlayerRecord kept;  // the slot's record afterwards
    bool emptiesPlace;
  };
  std::vector<Release> releases;
  std::vector<std::pair<int, PlayerRecord>> writes;
  bool full = false;
  for (int row : ListedRows(selectedRows, playerSlots_.size())) {
    const int place = playerSlots_[base::Ix(row)];
    PlayerRecord player = p_.teamSlots.Player(slot_, place);
    for (int i = 1; i <= 5; ++i) player.DepthRank[i] = 0;
    for (int period = 1; period <= 5; ++period)
      for (int segment = 1; segment <= 20; ++segment) player.Rotation(period, segment) = 0;
    if (player.OriginalTeamMarker != 22) {
      player.OriginalTeamMarker = 22;
      player.OriginalTeam.set(std::to_string(team));
    }
    if (player.Stats[kReplaySet].Games == 0) {
      player.TeamNumber = kFreeAgentTeam;
      writes.emplace_back(+player.PlayerId, player);
      releases.push_back({place, player, true});
      continue;
    }
    // He played for the team: a copy at a new record is the free agent, the team keeps his record.
    // Kept (b): a record number past 32767 would not fit the copy's 16-bit id; that player stays as he was.
    if (nextId > std::numeric_limits<std::int16_t>::max()) {
      full = true;
      continue;
    }
    PlayerRecord freeAgent = player;
    freeAgent.PlayerId = static_cast<std::int16_t>(nextId);
    freeAgent.TeamNumber = kFreeAgentTeam;
    writes.emplace_back(nextId, freeAgent);
    ++nextId;
    player.TeamNumber = static_cast<std::int16_t>(team + 1000);
    releases.push_back({place, player, false});
  }
  const auto failure = ZqTransactions::WriteAllOrNothing(
      p_, "The players could not be released", "the release", [&](base::RollbackJournal& journal) {
        base::RecordFile file(path, kPlayerRecordLength, &journal);
        for (const auto& [id, player] : writes)
          if (id >= 1) file.writeRecord(id, player);
      });
  if (failure) {
    p_.prompts->Message(*failure, "Move Multiple Players");
    return false;
  }
  for (const Release& release : releases) {
    p_.teamSlots.Player(slot_, release.place) = release.kept;
    if (release.emptiesPlace && teamRecord != nullptr && release.place >= 1 && release.place <= 30)
      teamRecord->Roster[release.place] = 0;
  }
  if (full) Tell("Data base is full!");
  return true;
}

}  // namespace ZqMoveMultiplePlayers
