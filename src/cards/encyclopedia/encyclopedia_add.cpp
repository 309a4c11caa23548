#include "cards/encyclopedia/encyclopedia_add.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "cards/encyclopedia/encyclopedia_files.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/team_record.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"

namespace ZQENCADD {
namespace {

namespace fs = std::filesystem;

// Points LeagueFolder at a season folder and loads that season's teams into Teams with the team load,
// which may bring the folder's team file up to date.
void LoadSeasonTeams(Program& p, const std::string& folder) {
  p.folders.LeagueFolder = folder;
  ZQLOAD::LoadAllTeams(p);
}

}  // namespace

std::vector<std::string> ListFolders(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(base::ResolveCase(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_directory(typeError)) names.push_back(it->path().filename().string());
  }
  return names;
}

std::string Caption(const Program& p) { return "Add Data To '" + ZQENCYCLOPEDIA::CurrentName(p) + "'"; }

std::string CurrentEncyclopediaLabel(const Program& p) {
  return "Current Encyclopedia: " + ZQENCYCLOPEDIA::CurrentName(p);
}

std::string InstructionLabel(const Program& p) {
  return "Select the seasons and data types you would like to add to '" + ZQENCYCLOPEDIA::CurrentName(p) +
         "' and press Add Data.";
}

void AddPlayerData(Program& p, const std::vector<std::string>& seasonFolders) {
  const std::string target = ZQENCYCLOPEDIA::PlayerFilePath(p);
  const bool playoffLeague = p.league.LeagueRules.PlayoffModule == 1;
  for (const std::string& folder : seasonFolders) {
    LoadSeasonTeams(p, folder);
    const auto& teams = p.league.Teams;
    // The league-wide player table is the work area: it keeps the last season's players.
    const std::vector<PlayerRecord> records =
        ZQENCYCLOPEDIA::ReadPlayerFile(base::ResolveCase(ZQLOAD::LeagueFilePath(folder, kPlayerFileName)));
    std::vector<PlayerRecord>& players = p.league.AllPlayers;
    players.assign(1, PlayerRecord{});
    players.insert(players.end(), records.begin(), records.end());
    p.league.AllPlayersCount = static_cast<int>(records.size());
    for (PlayerRecord& r : std::span(players).subspan(1)) {
      const int team = r.TeamNumber;
      const bool leagueTeam = team >= 1 && team <= kLeagueTeams;
      const TeamRecord* t = leagueTeam ? &teams[static_cast<std::size_t>(team)] : nullptr;
      r.SeasonTeamAbbrev.set(t != nullptr ? t->Abbreviation.trimmed() : "FA ");
      r.Reserved1120 = t != nullptr && t->DraftFlag.bytes[0] == 'D' ? 99 : 0;
      r.Reserved1121 = playoffLeague ? 99 : 0;
    }
    ZQENCYCLOPEDIA::AppendPlayers(target, {players.begin() + 1, players.end()});
  }
}

void AddTeamData(Program& p, const std::vector<std::string>& seasonFolders) {
  const std::string target = ZQENCYCLOPEDIA::TeamFilePath(p);
  for (const std::string& folder : seasonFolders) {
    LoadSeasonTeams(p, folder);
    {
      // The team file's records as they stand after the load.
      base::RecordFile file(ZQLOAD::LeagueFilePath(folder, kTeamFileName), kTeamRecordLength);
      for (int t = 1; t <= kLeagueTeams; ++t) file.readRecord(t, p.league.Teams[static_cast<std::size_t>(t)]);
    }
    std::vector<TeamRecord> inUse;
    for (int t = 1; t <= kLeagueTeams; ++t)
      if (p.league.Teams[static_cast<std::size_t>(t)].InUse == 1)
        inUse.push_back(p.league.Teams[static_cast<std::size_t>(t)]);
    ZQENCYCLOPEDIA::AppendTeams(target, inUse);
  }
}

AddResult AddDataCommand_Click(Program& p, const std::vector<std::string>& seasonFolders, bool playerData,
                               bool teamData, bool deleteCurrent,
                               const std::function<void(bool working)>& working) {
  const auto work = [&working](bool on) {
    if (working) working(on);
  };
  if (seasonFolders.empty()) {
    p.prompts->Message("You must select at least one season folder.", "");
    return AddResult::Nothing;
  }
  if (!playerData && !teamData) {
    p.prompts->Message("You must select player data, team data, or both!", "Invalid Choice!");
    return AddResult::Nothing;
  }
  const std::string word = playerData && teamData ? "PLAYER and TEAM" : playerData ? "PLAYER" : "TEAM";
  const std::string name = ZQENCYCLOPEDIA::CurrentName(p);
  if (name.empty() || p.folders.DataRoot.empty()) {
    p.prompts->Message("The current encyclopedia has no usable name.", "");
    return AddResult::Nothing;
  }
  if (!p.prompts->AskYesNo("Add " + word + " data to the encyclopedia " + name + "?",
                           "Confirm Data Addition."))
    return AddResult::Nothing;
  work(true);
  AddResult result = AddResult::Added;
  const std::string openLeague = p.folders.LeagueFolder;
  try {
    if (deleteCurrent) {
      if (!p.prompts->AskYesNoStop("Delete Current Encyclopedia?", "Please Confirm!")) {
        work(false);
        return AddResult::Nothing;
      }
      for (const std::string& path : {ZQENCYCLOPEDIA::PlayerFilePath(p), ZQENCYCLOPEDIA::TeamFilePath(p)})
        base::RewriteRecordFile(path, ZQENCYCLOPEDIA::kEncRecordLength, false, [](base::RecordFile&) {});
      ZQLOAD::SaveSetup(p);
      result = AddResult::ErasedAndAdded;
    }
    if (playerData) AddPlayerData(p, seasonFolders);
    if (teamData) AddTeamData(p, seasonFolders);
  } catch (const base::FileError& e) {
    // The open league comes back whatever failed, with its teams where they can be read.
    p.folders.LeagueFolder = openLeague;
    try {
      ZQLOAD::LoadAllTeams(p);
    } catch (const base::FileError&) {
    }
    work(false);
    const std::string text = std::string("The encyclopedia could not be written: ") + e.what();
    p.prompts->Message(text, text);
    ZQENCYCLOPEDIA::BuildSeasonsIncludedList(p);
    return result;
  }
  p.folders.LeagueFolder = openLeague;
  ZQLOAD::LoadAllTeams(p);
  work(false);
  p.prompts->Message("Encyclopedia Update Complete!", "");
  ZQENCYCLOPEDIA::BuildSeasonsIncludedList(p);
  return result;
}

}  // namespace ZQENCADD
