#include "exchange/import/team_player_import.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "exchange/import/other_league.h"
#include "exchange/import/statistics_import.h"
#include "league/transactions/all_or_nothing.h"
#include "league/transactions/transactions_window.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/player_file.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace exchange_import {

std::string CutRecordProblem(const Program& p, const std::string& folder, int team, int place) {
  auto other = std::make_unique<Program>();
  other->folders = p.folders;
  other->folders.LeagueFolder = folder;
  other->league.Teams = ReadLeagueTeams(folder);
  return ZQLOAD::CutRosterRecordText(*other, team, place, folder);
}

}  // namespace exchange_import

namespace ZQIMPORTTEAM {
namespace {

constexpr const char* kTitle = "Import Team";

}  // namespace

std::vector<exchange_import::TeamRow> FillTeamList(const Program&, const std::string& folder) {
  std::vector<exchange_import::TeamRow> rows;
  const std::vector<TeamRecord> teams = exchange_import::ReadLeagueTeams(folder);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& r = teams[base::Ix(t)];
    if (r.InUse == 1) rows.push_back({t, r.City.str()});
  }
  return rows;
}

bool ImportTeam(Program& p, const std::string& folder, int chosen, int target) {
  if (chosen < 1 || chosen > kLeagueTeams) {
    p.prompts->Beep();
    p.prompts->Message("A team has not been selected!", "No team selected!");
    return false;
  }
  if (target < 1 || target > kLeagueTeams || p.league.Teams.at(base::Ix(target)).InUse == 1) {
    p.prompts->Message("You must select a blank location!", "You must select a blank location!");
    return false;
  }
  // Guard (b): a roster record that the other league's player file cuts short would be copied as a
  // partial record into this league's player file.
  if (const std::string problem = exchange_import::CutRecordProblem(p, folder, chosen, 0); !problem.empty()) {
    p.prompts->Message("The team could not be imported from the folder \"" + folder + "\": " + problem +
                           ". Nothing was imported.",
                       kTitle);
    return false;
  }
  const int base = ZqImportSpreadsheet::PlayerRecordCount(p);
  if (base + kRosterPlaces > kMaxPlayerRecord) {
    p.prompts->Message("Data base is full!", "Data base is full!");
    return false;
  }

  TeamSlots& t = p.teamSlots;
  TeamRecord team{};
  std::array<PlayerRecord, kRosterPlaces + 1> players{};
  {
    exchange_import::LeagueFolderSwitch other(p, folder);
    // A refused team stays current in slot 1 for the league organisation window.
    ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, chosen);
    ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, chosen);
    team = p.league.Teams.at(base::Ix(chosen));
    for (int i = 1; i <= kRosterPlaces; ++i) players[base::Ix(i)] = t.Player(TeamSlot{1}, i);
  }
  if (team.InUse != 1) {
    ZQLOAD::LoadAllTeams(p);
    p.prompts->Message("A team has not been selected!", "No team selected!");
    return false;
  }
  for (int i = 1; i <= kRosterPlaces; ++i) {
    PlayerRecord& r = players[base::Ix(i)];
    if (r.TeamNumber > 0) {
      r.TeamNumber = static_cast<std::int16_t>(target);
      r.PlayerId = static_cast<std::int16_t>(base + i);
      team.Roster[i] = static_cast<std::int16_t>(base + i);
    } else {
      team.Roster[i] = 0;
    }
  }
  const std::optional<std::string> failure = ZqTransactions::WriteAllOrNothing(
      p, "The team could not be imported", "the import", [&](base::RollbackJournal& journal) {
        base::RecordFile teams(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kTeamFileName),
                               kTeamRecordLength, &journal);
        teams.writeRecord(target, team);
        base::RecordFile playerFile(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName),
                                    kPlayerRecordLength, &journal);
        for (int i = 1; i <= kRosterPlaces; ++i)
          if (team.Roster[i] > 0) playerFile.writeRecord(team.Roster[i], players[base::Ix(i)]);
        teams.flush();
        playerFile.flush();
      });
  if (failure) {
    // The other league's team record that the loader put into the table goes.
    ZQLOAD::LoadAllTeams(p);
    p.prompts->Message(*failure, kTitle);
    return false;
  }
  // The league organisation window goes on from the team imported.
  ZQLOADTEAM::LeaveCurrentTeam(p, target);
  ZQLOAD::LoadAllTeams(p);
  dashboard::RequestRefresh(p);
  return true;
}

}  // namespace ZQIMPORTTEAM

namespace ZqImportPlayer {
namespace {

// The first roster place of team `held` (loaded in slot 1) that is not his own player's: an empty place,
// or one whose player is of another team, a free agent or a former player (team number + 1000), games
// played or not.
int FirstPlaceNotHeld(const Program& p, int held) {
  for (int place = 1; place <= kRosterPlaces; ++place)
    if (p.teamSlots.Player(TeamSlot{1}, place).TeamNumber != held) return place;
  return 0;
}

}  // namespace

std::string Caption(const Program& p, int held) {
  const std::string name = held >= 0 && held < static_cast<int>(p.league.Teams.size())
                               ? p.league.Teams[base::Ix(held)].City.str()
                               : std::string(20, ' ');
  return "Import A Player To " + name;
}

std::vector<exchange_import::TeamRow> FillTeamList(const Program&, const std::string& folder, int current) {
  std::vector<exchange_import::TeamRow> rows;
  const std::vector<TeamRecord> teams = exchange_import::ReadLeagueTeams(folder);
  const int year = current >= 1 && current <= kLeagueTeams ? teams[base::Ix(current)].SeasonYear : 0;
  std::vector<int> order;
  for (int t = 1; t <= kLeagueTeams; ++t)
    if (teams[base::Ix(t)].InUse == 1) order.push_back(t);
  // Exchange sort by the 20-character names: each row swaps with every later row whose name is smaller.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i + 1; j < order.size(); ++j)
      if (teams[base::Ix(order[j])].City.str() < teams[base::Ix(order[i])].City.str())
        std::swap(order[i], order[j]);
  for (int t : order) {
    rows.push_back({t, std::to_string(year) + " " + teams[base::Ix(t)].City.str()});
  }
  return rows;
}

std::string PlayerLine(const Program& p, TeamSlot slot, int place) {
  const PlayerRecord& r = p.teamSlots.Player(slot, place);
  const int position = r.PrimaryPosition;
  static const char* const kAbbrev[] = {"", "PG", "SG", "SF", "PF", "C"};
  const std::string pos = position >= 1 && position <= 5 ? kAbbrev[position] : "";
  const StatLine s = r.Stats[kRealSet];
  const int games = s.Games;
  auto perGame = [&](double total) {
    return numtext::RightField(numtext::Format(games == 0 ? 0.0 : total / games, "#0.0"), 5);
  };
  return numtext::LeftField(pos, 3) +
         numtext::LeftField(r.LastName.trimmed() + ", " + r.FirstName.trimmed(), 20) + " " +
         numtext::RightField(std::to_string(games), 4) + perGame(s.Assists) + perGame(s.Rebounds) +
         perGame(s.Points());
}

std::vector<PlayerRow> LoadOtherTeam(Program& p, const std::string& folder, int team) {
  std::vector<PlayerRow> rows;
  if (team < 1 || team > kLeagueTeams) return rows;
  TeamSlots& t = p.teamSlots;
  {
    exchange_import::LeagueFolderSwitch other(p, folder);
    t.SlotTeam[TeamSlot{2}] = static_cast<std::int16_t>(team);
    ZQLOADTEAM::LoadTeam(p, TeamSlot{2}, team);
    for (int i = 1; i <= kRosterPlaces; ++i)
      if (t.Player(TeamSlot{2}, i).TeamNumber == team) rows.push_back({i, PlayerLine(p, TeamSlot{2}, i)});
  }
  // The loader put the other league's team record into the table: the open league's comes back.
  ZQLOAD::LoadAllTeams(p);
  return rows;
}

bool ImportPlayer(Program& p, const std::string& folder, int held, RosterPlace place) {
  if (held < 1 || held > kLeagueTeams || place.Number() < 1 || place.Number() > kRosterPlaces) return false;
  TeamSlots& t = p.teamSlots;
  if (t.Player(TeamSlot{2}, place).TeamNumber == 0) return false;
  // Guard (b): a record that the other league's player file cuts short would be copied as a partial
  // record into this league's player file.
  if (const std::string problem =
          exchange_import::CutRecordProblem(p, folder, t.SlotTeam[TeamSlot{2}], place.Number());
      !problem.empty()) {
    p.prompts->Message("The player could not be imported from the folder \"" + folder + "\": " + problem +
                           ". Nothing was imported.",
                       "Import Player");
    return false;
  }
  // The player goes through the program folder's transfer file as its record 1 and is read back from it.
  PlayerRecord copy = t.Player(TeamSlot{2}, place);
  const std::string transfer = base::JoinPath(p.folders.ProgramFolder, ZqTransactions::kImportPlayerFileName);
  try {
    base::RecordFile file(transfer, kPlayerRecordLength);
    file.writeRecord(1, copy);
    file.flush();
    file.readRecord(1, copy);
  } catch (const base::FileError&) {
    // Kept (a): a transfer file that cannot be written would stop the program; the copy in hand goes on,
    // and the league's own write says whether it can be made.
  }
  t.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(held);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, held);
  const int number = ZqImportSpreadsheet::PlayerRecordCount(p) + 1;
  if (number > kMaxPlayerRecord) {
    p.prompts->Message("Data base is full!", "Data base is full!");
    return false;
  }
  const int j = FirstPlaceNotHeld(p, held);
  if (j == 0) {
    p.prompts->Message("Roster is full!", "Roster is full!");
    return false;
  }
  const TeamSlots slotsBefore = t;
  const TeamRecord teamBefore = p.league.Teams.at(base::Ix(held));
  p.league.Teams.at(base::Ix(held)).Roster[j] = static_cast<std::int16_t>(number);
  PlayerRecord& r = t.Player(TeamSlot{1}, j);
  r = copy;
  r.PlayerId = static_cast<std::int16_t>(number);
  r.TeamNumber = static_cast<std::int16_t>(held);
  for (int pos = 1; pos <= 5; ++pos) r.DepthRank[pos] = 0;
  const std::optional<std::string> failure = ZqTransactions::WriteAllOrNothing(
      p, "The player could not be imported", "the import",
      [&](base::RollbackJournal&) { ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, held); });
  if (failure) {
    t = slotsBefore;
    p.league.Teams.at(base::Ix(held)) = teamBefore;
    p.prompts->Message(*failure, "Import Player");
    return false;
  }
  const std::string text = copy.FirstName.trimmed() + " " + copy.LastName.trimmed() + " has been imported!";
  p.prompts->Message(text, text);
  return true;
}

}  // namespace ZqImportPlayer
