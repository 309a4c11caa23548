#include "cards/encyclopedia/encyclopedia_add.h"

#include <filesystem>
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

// A season's teams, from its team file, which opening makes empty where it is missing (one that cannot be
// made reads as empty).
std::vector<TeamRecord> SeasonTeams(const std::string& folder) {
  try {
    base::CreateIfMissing(ZQLOAD::LeagueFilePath(folder, kTeamFileName));
  } catch (const base::FileError&) {
  }
  return ZQLOAD::ReadFolderTeams(folder);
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
    const std::vector<TeamRecord> teams = SeasonTeams(folder);
    std::vector<PlayerRecord> players =
        ZQENCYCLOPEDIA::ReadPlayerFile(base::ResolveCase(ZQLOAD::LeagueFilePath(folder, kPlayerFileName)));
    for (PlayerRecord& r : players) {
      const int team = r.TeamNumber;
      const bool leagueTeam = team >= 1 && team <= kLeagueTeams;
      const TeamRecord* t = leagueTeam ? &teams[static_cast<std::size_t>(team)] : nullptr;
      r.SeasonTeamAbbrev.set(t != nullptr ? t->Abbreviation.trimmed() : "FA ");
      r.Reserved1120 = t != nullptr && t->DraftFlag.bytes[0] == 'D' ? 99 : 0;
      r.Reserved1121 = playoffLeague ? 99 : 0;
    }
    ZQENCYCLOPEDIA::AppendPlayers(target, players);
  }
}

void AddTeamData(Program& p, const std::vector<std::string>& seasonFolders) {
  const std::string target = ZQENCYCLOPEDIA::TeamFilePath(p);
  for (const std::string& folder : seasonFolders) {
    const std::vector<TeamRecord> teams = SeasonTeams(folder);
    std::vector<TeamRecord> inUse;
    for (int t = 1; t <= kLeagueTeams; ++t)
      if (teams[static_cast<std::size_t>(t)].InUse == 1) inUse.push_back(teams[static_cast<std::size_t>(t)]);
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
    work(false);
    const std::string text = std::string("The encyclopedia could not be written: ") + e.what();
    p.prompts->Message(text, text);
    ZQENCYCLOPEDIA::BuildSeasonsIncludedList(p);
    return result;
  }
  work(false);
  p.prompts->Message("Encyclopedia Update Complete!", "");
  ZQENCYCLOPEDIA::BuildSeasonsIncludedList(p);
  return result;
}

}  // namespace ZQENCADD
