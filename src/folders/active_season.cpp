#include "folders/active_season.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/setup/game_kind.h"
#include "folders/league_folders.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/record_book_file.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/setup_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "teams/team_left.h"

namespace fs = std::filesystem;

namespace {

constexpr int kListedNames = 998;  // SeasonFolderNames keeps the first 998 names

// The length of the seasons folder's path with its separator: a league folder's first characters that
// name the seasons folder, behind which the list's names stand.
std::size_t SeasonsPathLength(const Program& p) { return p.folders.SeasonsFolder.size() + 1; }

// The slot the windows left current: a failed switch leaves it back for the windows that go on.
TeamSlot SlotLeftOpen(const Program& p) { return ZQLOADTEAM::CurrentTeamLeft(p).Slot; }
void LeaveSlotOpen(Program& p, TeamSlot slot) { ZQLOADTEAM::LeaveSlotCurrent(p, slot); }

// What a league switch may change in memory, so that a failed switch leaves the open league as it was.
// The league-wide player table is not part of it (a switch leaves it as it stands), so it is neither
// copied nor put back.
struct OpenLeagueState {
  Folders folders;
  SettingsState settings;
  LeagueState league;
  SideFilesState sideFiles;
  TeamSlot slotIndex;

  explicit OpenLeagueState(Program& p)
      : folders(p.folders), settings(p.settings), sideFiles(p.sideFiles), slotIndex(SlotLeftOpen(p)) {
    std::vector<PlayerRecord> players = std::move(p.league.AllPlayers);
    league = p.league;
    p.league.AllPlayers = std::move(players);
  }

  void RestoreInto(Program& p) {
    p.folders = std::move(folders);
    p.settings = std::move(settings);
    league.AllPlayers = std::move(p.league.AllPlayers);
    league.AllPlayersCount = p.league.AllPlayersCount;
    p.league = std::move(league);
    p.sideFiles = std::move(sideFiles);
    LeaveSlotOpen(p, slotIndex);
  }
};

void ReportNotOpened(Program& p, const std::string& folder, const std::string& why) {
  p.prompts->Message("The league in the folder \"" + folder + "\" could not be opened: " + why + ".",
                     "Active Season");
}

// The settings file's bytes as they stand; nothing when it cannot be read.
std::optional<std::string> StoredSettings(const Program& p) {
  try {
    return base::ReadWholeFile(base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, kSetupFileName)));
  } catch (const base::FileError&) {
    return std::nullopt;
  }
}

// After a failed opening: the settings file holds `stored` again (it is written only where the opening
// changed it), or, when its bytes were not known, the settings of the league open before.
void PutBackSettings(Program& p, const std::optional<std::string>& stored) {
  if (stored) {
    try {
      if (StoredSettings(p) != stored)
        base::RewriteWholeFile(base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, kSetupFileName)),
                               *stored);
      return;
    } catch (const base::FileError&) {
      // Written from memory instead, which tells the user when that fails too.
    }
  }
  ZQLOAD::SaveSetup(p);
}

}  // namespace

namespace ZQSETUPFORM {

bool NamesSeasonsFolder(const std::string& path) {
  std::string last = path.size() > 8 ? path.substr(path.size() - 8) : path;
  for (char& c : last) {
    c = c == '\\' ? '/' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return last == "/SEASONS" || last == "SEASONS/";
}

void SetLeagueFolder(Program& p, const std::string& folder) {
  p.folders.LeagueFolder = folder;
  p.sideFiles.RecordsFolder = folder;
}

bool OpenLeagueFolder(Program& p, const std::string& folder, OpenedBy by) {
  const std::string target = base::ResolveCase(folder);
  OpenLeagueState before(p);
  // A league that does not open leaves the settings file as it found it.
  const std::optional<std::string> storedSettings = StoredSettings(p);
  bool settingsSaved = false;
  try {
    // The loaders open any folder: a missing one is made, missing league files are made empty, and
    // rules that cannot be read or written come from the data root, which then is the league opened.
    p.folders.LeagueFolder = target;
    ZQLOAD::SaveSetup(p);
    settingsSaved = true;
    ZQLOAD::LoadSetup(p);
    // Kept (c): settings that cannot be read back name no folder, so the program folder would open as
    // the league and an install behind this switch would report "Installation Complete!".
    if (p.folders.LeagueFolder != target && p.folders.LeagueFolder != p.folders.DataRoot)
      throw base::FileError("the settings cannot keep its folder");
    ZQLOAD::LoadRules(p);
    // The record book of the league opened, not the one of the league open before.
    p.sideFiles.RecordsFolder = p.folders.LeagueFolder;
    ZQLOAD::LoadAllTeams(p);
    // Kept (b): a folder chosen in the active-season window would keep the schedule of the league open
    // before in memory, and the next booking of a scheduled game writes it into this league's schedule.
    ZQLOAD::LoadSchedule(p);
    ZQLOAD::LoadRecordBook(p);
  } catch (const std::exception& e) {
    // Kept (a): a league file that cannot be read would end the program with the loader's error.
    before.RestoreInto(p);
    if (settingsSaved) PutBackSettings(p, storedSettings);
    ReportNotOpened(p, folder, e.what());
    return false;
  }
  // The active season window's Save keeps the league name as its rules hold it; a switch takes the
  // leading blanks off, in memory only.
  if (by != OpenedBy::SaveCommand) {
    FixedText<30>& name = p.league.LeagueRules.LeagueName;
    name.set(numtext::LTrim(name.str()));
  }
  dashboard::RequestRefresh(p);
  dashboard::ReleasePaint(p);
  setup::ClearGameInProgress(p);
  return true;
}

}  // namespace ZQSETUPFORM

namespace ZQMAINMENU {

SeasonFolderList ListSeasonFolders(const Program& p) {
  SeasonFolderList out;
  const std::string seasons = base::ResolveCase(p.folders.SeasonsFolder);
  std::error_code ec;
  if (!seasons.empty()) {
    for (fs::directory_iterator it(seasons, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      // An installation's staging folder holds no league.
      const std::string name = it->path().filename().string();
      if (it->is_directory(typeError) && !ZQINSTALLFORM::IsStagingFolderName(name)) out.names.push_back(name);
    }
  }
  for (int k = 1; k <= static_cast<int>(out.names.size()) && k <= kListedNames; ++k) {
    out.SeasonFolderNames[static_cast<std::size_t>(k)] = out.names[static_cast<std::size_t>(k - 1)];
  }
  // The open league folder behind as many characters as the seasons folder's path has, whether or not
  // it lies there; a shorter path gives no text.
  const std::size_t n = SeasonsPathLength(p);
  if (p.folders.LeagueFolder.size() > n) out.text = p.folders.LeagueFolder.substr(n);
  return out;
}

SeasonFolderList RebuildSeasonFolderList(Program& p) {
  SeasonFolderList list = ListSeasonFolders(p);
  p.folders.SeasonFolderNames = list.SeasonFolderNames;
  return list;
}

bool SwitchToSeason(Program& p, const std::string& name) {
  // The picked name goes behind the open league folder's first characters, as many as the seasons
  // folder's path with its separator has: the seasons folder for a league in it, else the start of the
  // open league's own path. The list holds the seasons folder's entries, whose names are bare.
  return ZQSETUPFORM::OpenLeagueFolder(
      p, p.folders.LeagueFolder.substr(0, SeasonsPathLength(p)) + numtext::Trim(name));
}

}  // namespace ZQMAINMENU
