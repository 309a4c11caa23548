#include "league/transactions/transactions_window.h"

#include <cmath>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "league/tools/statistics_zeroing.h"
#include "league/transactions/all_or_nothing.h"
#include "league/transactions/player_records.h"
#include "league/transactions/teams_by_name.h"
#include "league/transactions/trade.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZqTransactions {

namespace {

constexpr const char* kTitle = "Transactions and Roster Tools";
constexpr TeamSlot kShownSlot{1};  // the slot that holds the team shown
// The stored bytes of a text without its blanks, for sorts in character-code order.
template <std::size_t N>
std::string RawTrimmed(const FixedText<N>& text) {
  std::size_t begin = 0, end = N;
  auto blank = [](char c) { return c == ' ' || c == '\0'; };
  while (begin < end && blank(text.bytes[begin])) ++begin;
  while (end > begin && blank(text.bytes[end - 1])) --end;
  return std::string(text.bytes + begin, end - begin);
}

int LeagueGames(const PlayerRecord& player) { return player.Stats[kReplaySet].Games; }

// The window marks and counts active the players whose inactive marker is 0 (99 = inactive; the
// computer general manager's 1, a player brought back to the roster's limit, is not 0).
bool IsActivePlayer(const PlayerRecord& player) { return player.Availability == 0; }

bool IsLeagueTeam(int team) { return team >= 1 && team <= kLeagueTeams; }

std::string FullName(const PlayerRecord& player) {
  return player.FirstName.rtrimmed() + " " + player.LastName.rtrimmed();
}

}  // namespace

std::string RosterLine(const PlayerRecord& player, const std::string& positionAbbrev) {
  const StatLine real = player.Stats[kRealSet];
  const int perGame =
      real.Games <= 0 ? 0
                      : static_cast<int>(std::floor(static_cast<double>(real.Minutes) / real.Games + 0.5));
  return std::string(IsActivePlayer(player) ? "A " : "  ") +
         numtext::LeftField(player.LastName.trimmed() + ", " + player.FirstName.trimmed(), 25) + " " +
         numtext::LeftField(positionAbbrev, 8) + " " + numtext::RightField(numtext::Str(real.Games), 3) +
         numtext::RightField(numtext::Str(perGame), 6);
}

std::vector<int> RosterOrder(const Program& p, TeamSlot slot, int team) {
  std::vector<std::pair<int, std::string>> rows;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& player = p.teamSlots.Player(slot, place);
    if (player.TeamNumber == team)
      rows.emplace_back(place, RawTrimmed(player.LastName) + RawTrimmed(player.FirstName));
  }
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (rows[i].second > rows[j].second) std::swap(rows[i], rows[j]);
  std::vector<int> order;
  for (const auto& row : rows) order.push_back(row.first);
  return order;
}

std::string RosterSummary(const Program& p, TeamSlot slot, int team) {
  int players = 0, active = 0;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& player = p.teamSlots.Player(slot, place);
    if (player.TeamNumber != team) continue;
    ++players;
    if (IsActivePlayer(player)) ++active;
  }
  return "  " + p.league.Teams.at(static_cast<std::size_t>(team)).City.trimmed() +
         "       Players:" + numtext::Str(players) + " (" + numtext::CStr(active) + " Active)" + "  ";
}

int FreeRosterSlot(const Program& p, TeamSlot slot, int team) {
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& player = p.teamSlots.Player(slot, place);
    const int number = player.TeamNumber;
    if (number == team) continue;
    const bool formerOrFree = number == team + 1000 || number == kFreeAgentTeam;
    if (!formerOrFree || LeagueGames(player) == 0) return place;
  }
  return 0;
}

int NewPlayerRecordNumber(const Program& p) {
  const std::string path = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  base::RecordFile players(path, kPlayerRecordLength);
  const auto count = static_cast<std::int64_t>(
      std::floor(static_cast<double>(players.length()) / kPlayerRecordLength + 0.5));
  // The record after the last reads as an empty record, whose team is 0.
  constexpr std::size_t kThroughTeam = offsetof(PlayerRecord, TeamNumber) + sizeof(std::int16_t);
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord r{};
    players.read(n, &r, kThroughTeam);
    if (r.TeamNumber == 0) return static_cast<int>(n);
  }
  return static_cast<int>(count + 1);
}

// --- the window ---

int Window::Team() const { return team_; }
int Window::SelectedPlayer() const { return p_.roster.SelectedPlayer; }

PlayerRecord* Window::Selected() {
  const int k = p_.roster.SelectedPlayer;
  if (k < 1 || k > 30) return nullptr;
  return &p_.teamSlots.Player(kShownSlot, k);
}

void Window::Tell(const std::string& text, const std::string& title) { p_.prompts->Message(text, title); }

void Window::Form_Activate() {
  // The window starts on the team the last window left current, also when it shows what it showed.
  team_ = ZQLOADTEAM::CurrentTeamLeft(p_).Team;
  if (skipActivate_) {
    skipActivate_ = false;
    return;
  }
  teamListOrder_ = TeamsByName(p_);
  view_.TeamNames.clear();
  for (int t : teamListOrder_) view_.TeamNames.push_back(ListName(p_, t));
  view_.TeamRow = -1;
  DateLists& d = view_.Dates;
  d = DateLists{};
  d.StartMonth = 3;  // December
  d.EndMonth = 9;    // June
  d.StartDay = 0;
  d.EndDay = 30;

  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p_, team_);
  if (IsLeagueTeam(team_)) {
    p_.teamSlots.SlotTeam[kShownSlot] = static_cast<std::int16_t>(team_);
    ZQLOADTEAM::LoadTeam(p_, kShownSlot, team_);
  }
  unsaved_ = false;
  DisplayRoster();
  // A league without a team in use shows no team and offers nothing to act on.
  p_.roster.SelectedPlayer = 0;
  view_.PlayerRow = -1;
  view_.RosterLabel.clear();
  view_.PlayerLabel = " Available Dates ";
  view_.Frame1Caption = "Select A Player To Edit";
  view_.PlayerButtonsEnabled = view_.AvailabilityEnabled = false;
  TeamList_Click(0);
}

bool Window::SaveShownTeam() {
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p_, team_);
  if (!IsLeagueTeam(team_)) return true;
  p_.teamSlots.SlotTeam[kShownSlot] = static_cast<std::int16_t>(team_);
  try {
    ZQLOADTEAM::SaveTeam(p_, kShownSlot, team_);
  } catch (const base::JournalStopped&) {
    throw;
  } catch (const std::exception& e) {
    Tell(e.what(), kTitle);
    return false;
  }
  unsaved_ = false;
  return true;
}

void Window::TeamList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(teamListOrder_.size())) return;
  DisplayTeam(row);
}

void Window::DisplayTeam(int row) {
  // The team shown until now is written first; when that fails it stays shown with its changes.
  if (!SaveShownTeam()) return;
  view_.TeamRow = row;
  team_ = teamListOrder_.at(static_cast<std::size_t>(view_.TeamRow));
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p_, team_);
  p_.teamSlots.SlotTeam[kShownSlot] = static_cast<std::int16_t>(team_);
  ZQLOADTEAM::LoadTeam(p_, kShownSlot, team_);
  DisplayRoster();
  p_.roster.SelectedPlayer = 0;
  view_.PlayerRow = -1;
  view_.Frame1Caption = "Select A Player To Edit";
  view_.PlayerLabel = " Available Dates ";
  view_.RosterLabel = RosterSummary(p_, kShownSlot, team_);
  const TeamRecord& team = p_.league.Teams.at(static_cast<std::size_t>(team_));
  // The record's first colour (+65) is the labels' background, its second (+69) their text.
  view_.LabelBackColor = team.HomeForeColor;
  view_.LabelForeColor = team.HomeBackColor;
  view_.PlayerButtonsEnabled = false;
  view_.AvailabilityEnabled = false;
}

void Window::DisplayRoster() {
  rosterOrder_.clear();
  view_.PlayerLines.clear();
  if (!IsLeagueTeam(team_)) return;
  rosterOrder_ = RosterOrder(p_, kShownSlot, team_);
  for (int place : rosterOrder_) {
    const PlayerRecord& player = p_.teamSlots.Player(kShownSlot, place);
    const int position = player.PrimaryPosition;
    const std::string abbrev =
        position >= 1 && position <= 5 ? p_.settings.PositionAbbrev[static_cast<std::size_t>(position)] : "";
    view_.PlayerLines.push_back(RosterLine(player, abbrev));
  }
}

void Window::PlayerList_Click(int row) {
  const bool listed = row >= 0 && row < static_cast<int>(rosterOrder_.size());
  view_.PlayerRow = listed ? row : -1;
  p_.roster.SelectedPlayer =
      static_cast<std::int16_t>(listed ? rosterOrder_[static_cast<std::size_t>(row)] : 0);
  DisplayPlayer();
}

void Window::DisplayPlayer() {
  view_.Frame1Caption = "Select A Player To Edit";
  const PlayerRecord* player = Selected();
  // Without a player the player's buttons and dates have nothing to act on.
  view_.PlayerButtonsEnabled = player != nullptr;
  view_.AvailabilityEnabled = player != nullptr;
  if (player == nullptr) return;
  view_.Frame1Caption = ListName(p_, team_);
  view_.PlayerLabel =
      " " + player->FirstName.trimmed() + " " + player->LastName.trimmed() + " Available Dates ";
  // A stored value the list cannot show leaves it without a selection.
  auto position = [](int stored, int offset, int last) {
    const int at = stored - offset;
    return at >= 0 && at <= last ? at : -1;
  };
  DateLists& d = view_.Dates;
  d.StartMonth = position(player->AvailableStartMonth, 1, 11);
  d.EndMonth = position(player->AvailableEndMonth, 1, 11);
  d.StartDay = position(player->AvailableStartDay, 1, 30);
  d.EndDay = position(player->AvailableEndDay, 1, 30);
  view_.Active = IsActivePlayer(*player);
  for (int k = 1; k <= 5; ++k) {
    d.InactiveStartMonth[k] = position(player->InactiveStartMonth[k], 0, 12);
    d.InactiveStopMonth[k] = position(player->InactiveStopMonth[k], 0, 12);
    d.InactiveStartDay[k] = position(player->InactiveStartDay[k], 0, 31);
    d.InactiveStopDay[k] = position(player->InactiveStopDay[k], 0, 31);
  }
}

void Window::ActiveCheck_Click(bool ticked) {
  PlayerRecord* player = Selected();
  if (player == nullptr) return;
  player->Availability = ticked ? 0 : 99;
  unsaved_ = true;
  // Written at once, with the roster and the active count shown again.
  keptPlayerRow_ = view_.PlayerRow;
  TeamList_Click(view_.TeamRow);
  PlayerList_Click(keptPlayerRow_);
}

void Window::SetDate(std::uint8_t PlayerRecord::*field, int position, int last, int offset) {
  PlayerRecord* player = Selected();
  if (player == nullptr || position < 0 || position > last) return;
  player->*field = static_cast<std::uint8_t>(position + offset);
  unsaved_ = true;
  DisplayPlayer();
}

template <class Field>
void Window::SetPeriod(Field PlayerRecord::*field, int k, int position, int last) {
  PlayerRecord* player = Selected();
  if (player == nullptr || k < 1 || k > 5 || position < 0 || position > last) return;
  (player->*field)[k] = static_cast<std::uint8_t>(position);
  unsaved_ = true;
  DisplayPlayer();
}

void Window::SetStartMonth(int position) { SetDate(&PlayerRecord::AvailableStartMonth, position, 11, 1); }
void Window::SetStartDay(int position) { SetDate(&PlayerRecord::AvailableStartDay, position, 30, 1); }
void Window::SetEndMonth(int position) { SetDate(&PlayerRecord::AvailableEndMonth, position, 11, 1); }
void Window::SetEndDay(int position) { SetDate(&PlayerRecord::AvailableEndDay, position, 30, 1); }
void Window::SetInactiveStartMonth(int k, int position) {
  SetPeriod(&PlayerRecord::InactiveStartMonth, k, position, 12);
}
void Window::SetInactiveStartDay(int k, int position) {
  SetPeriod(&PlayerRecord::InactiveStartDay, k, position, 31);
}
void Window::SetInactiveStopMonth(int k, int position) {
  SetPeriod(&PlayerRecord::InactiveStopMonth, k, position, 12);
}
void Window::SetInactiveStopDay(int k, int position) {
  SetPeriod(&PlayerRecord::InactiveStopDay, k, position, 31);
}

void Window::ClearInactiveDates() {
  PlayerRecord* player = Selected();
  if (player == nullptr) return;
  for (int k = 1; k <= 5; ++k) {
    player->InactiveStartMonth[k] = 0;
    player->InactiveStartDay[k] = 0;
    player->InactiveStopMonth[k] = 0;
    player->InactiveStopDay[k] = 0;
  }
  unsaved_ = true;
  DisplayPlayer();
}

bool Window::SaveRosterChange(const std::function<void(base::RecordFile& players)>& change) {
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p_, team_);
  p_.teamSlots.SlotTeam[kShownSlot] = static_cast<std::int16_t>(team_);
  const std::optional<std::string> failure =
      ChangeRosterAndSave(p_, kShownSlot, team_, "The roster could not be saved", change);
  if (failure) {
    Tell(*failure, *failure == DataBaseFull().what() ? *failure : std::string(kTitle));
    return false;
  }
  unsaved_ = false;
  return true;
}

int Window::CreateCommand_Click() {
  skipActivate_ = true;
  keptTeamRow_ = view_.TeamRow;
  const int team = team_;
  if (!IsLeagueTeam(team)) return 0;
  TeamRecord& teamRecord = p_.league.Teams.at(static_cast<std::size_t>(team));
  if (teamRecord.TeamType.str() == "D") {
    Tell("You can't create players for a draft team!", "Invalid Choice!");
    return 0;
  }
  const int k = FreeRosterSlot(p_, kShownSlot, team);
  if (k == 0) {
    Tell("This team is full!", "This team is full!");
    return 0;
  }
  int id = 0;
  try {
    id = NewPlayerRecordNumber(p_);
  } catch (const base::FileError& e) {
    Tell(e.what(), kTitle);
    return 0;
  }
  // Player ids are 16-bit: a full player file takes no new record.
  if (id >= kMaxPlayerRecord) {
    Tell("Data base is full!", "Data base is full!");
    return 0;
  }
  FillNewPlayer(p_, kShownSlot, RosterPlace{k}, team, id);
  unsaved_ = true;
  p_.roster.SelectedPlayer = static_cast<std::int16_t>(k);
  return k;
}

void Window::DeleteCommand_Click() {
  keptTeamRow_ = view_.TeamRow;
  PlayerRecord* selected = Selected();
  if (selected == nullptr) return;
  const int k = p_.roster.SelectedPlayer;
  if (LeagueGames(*selected) >= 1) {
    const std::string name = selected->ShortName.rtrimmed();
    Tell(name + " has already played games and may not be deleted!", name + " may not be deleted!");
    return;
  }
  const std::string question =
      "Delete " + selected->FirstName.trimmed() + " " + selected->LastName.trimmed() + "?";
  if (!p_.prompts->AskYesNoStop(question, question)) return;

  if (selected->PlayerId < 1) return;
  const int team = team_;
  if (!SaveRosterChange(
          [&](base::RecordFile& players) { DeletePlace(p_, players, kShownSlot, RosterPlace{k}, team); }))
    return;
  TeamList_Click(keptTeamRow_);
  p_.roster.SelectedPlayer = 0;
}

void Window::ReleaseCommand_Click() {
  PlayerRecord* selected = Selected();
  if (selected == nullptr) {
    Tell("You must highlight a player to release!", "No player highlighted!");
    return;
  }
  const int k = p_.roster.SelectedPlayer;
  const std::string question = "Release " + FullName(*selected) + "?";
  if (!p_.prompts->AskYesNoStop(question, question)) return;
  keptTeamRow_ = view_.TeamRow;
  skipActivate_ = true;

  const int team = team_;
  if (selected->Stats[kReplaySet].Games == 0 && selected->PlayerId < 1) return;
  if (!SaveRosterChange([&](base::RecordFile& players) {
        ReleasePlace(p_, players, kShownSlot, RosterPlace{k}, team, kFreeAgentTeam);
      }))
    return;
  TeamList_Click(keptTeamRow_);
  p_.roster.SelectedPlayer = 0;
}

int Window::TradeCommand_Click() {
  keptTeamRow_ = view_.TeamRow;
  if (Selected() == nullptr) return 0;
  skipActivate_ = true;
  return p_.roster.SelectedPlayer;
}

int Window::ChildOpening() {
  keptTeamRow_ = view_.TeamRow;
  keptPlayerRow_ = view_.PlayerRow;
  if (Selected() == nullptr) return 0;
  skipActivate_ = true;
  return p_.roster.SelectedPlayer;
}

void Window::ChildDone(bool samePlayer) {
  // The window's activation on the child's return only clears the skip mark.
  skipActivate_ = false;
  // The trade window leaves its own teams current; the team shown is current again.
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p_, team_);
  TeamList_Click(keptTeamRow_);
  p_.roster.SelectedPlayer = 0;
  if (samePlayer) PlayerList_Click(keptPlayerRow_);
}

bool Window::ImportCommand_Click() {
  keptTeamRow_ = view_.TeamRow;
  keptPlayerRow_ = view_.PlayerRow;
  skipActivate_ = true;
  const int team = team_;
  if (!IsLeagueTeam(team)) return false;
  if (FreeRosterSlot(p_, kShownSlot, team) == 0) {
    Tell("This team is full!", "This team is full!");
    return false;
  }
  if (!SaveShownTeam()) return false;
  savedLeagueFolder_ = p_.folders.LeagueFolder;
  try {
    base::RewriteWholeFile(base::JoinPath(p_.folders.ProgramFolder, kImportPlayerFileName), "");
  } catch (const base::FileError& e) {
    Tell(e.what(), kTitle);
    return false;
  }
  return true;
}

void Window::ImportDone() {
  skipActivate_ = false;
  // The import window may leave another league and team current; the team shown is current again.
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p_, team_);
  if (!savedLeagueFolder_.empty()) p_.folders.LeagueFolder = savedLeagueFolder_;
  ZQLOAD::LoadAllTeams(p_);
  p_.teamSlots.SlotTeam[kShownSlot] = static_cast<std::int16_t>(team_);
  ZQLOADTEAM::LoadTeam(p_, kShownSlot, team_);
  unsaved_ = false;
  TeamList_Click(keptTeamRow_);
  PlayerList_Click(keptPlayerRow_);
}

void Window::OKCommand_Click() {
  // Nothing is written: availability changes made since the team was last saved stay in slot 1.
  dashboard::RequestRefresh(p_);
}

}  // namespace ZqTransactions
