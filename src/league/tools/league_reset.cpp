#include "league/tools/league_reset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "engine/setup/game_kind.h"
#include "folders/league_folders.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "storage/encyclopedia_file.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/player_record.h"
#include "storage/records/playoff_record.h"
#include "storage/records/record_book_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "teams/team_loader.h"

namespace ZQLEAGUETOOLS {

namespace {

namespace fs = std::filesystem;

void Show(const ProgressReport& progress, const std::string& text) {
  if (progress) progress(text);
}

void Busy(const BusyPointer& busy, bool on) {
  if (busy) busy(on);
}

std::int64_t RecordsIn(std::uint64_t length, std::size_t recordLength) {
  return static_cast<std::int64_t>(
      std::floor(static_cast<double>(length) / static_cast<double>(recordLength) + 0.5));
}

void EmptyFile(Program& p, const std::string& folder, const std::string& name) {
  base::RewriteWholeFile(base::ResolveCase(ZQLOAD::LeagueFilePath(folder, name)), "", p.journal.OpenJournal);
}

// A file of the league folder named in a list the caller made: only a bare name inside that folder,
// and only a file (a link is removed, never followed).
void DeleteLeagueFile(const std::string& leagueFolder, const std::string& name) {
  if (leagueFolder.empty() || !base::IsBareFileName(name)) return;
  const std::string path = base::ExistingPath(base::JoinPath(leagueFolder, name));
  if (path.empty()) return;
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (!ec && (fs::is_regular_file(status) || fs::is_symlink(status))) fs::remove(path, ec);
}

// Appends every player of the league's player file to the current encyclopedia's player file, each
// with the abbreviation of his team ("FA" when he has none). The encyclopedia lies in the data root,
// where the encyclopedia window reads it; its team file is not touched, nor is the league's player file.
void AddSeasonToEncyclopedia(Program& p) {
  const std::string name = ZQLOAD::EncyclopediaName(p);
  if (name.empty()) {
    const SetupRecord& setup = p.settings.QXsetup;
    const int current = setup.CurrentEncyclopedia;
    const std::string stored = (current >= 1 && current <= 10) ? setup.EncName[current].trimmed() : "";
    p.prompts->Message("The encyclopedia name \"" + stored + "\" is not a file name: the season was not added.",
                       "Add Data To Encyclopedia");
    return;
  }
  base::RecordFile players(base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName)),
                           kPlayerRecordLength);
  const std::int64_t count = RecordsIn(players.length(), kPlayerRecordLength);
  const std::string path = base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.DataRoot, name));
  const std::int64_t held = ZQLOAD::EncyclopediaRecordCount(base::FileLength(path));
  base::RewriteRecordFile(
      path, kPlayerRecordLength, true,
      [&](base::RecordFile& encyclopedia) {
        PlayerRecord player{};
        for (std::int64_t i = 1; i <= count; ++i) {
          players.readRecord(i, player);
          const int team = player.TeamNumber;
          player.SeasonTeamAbbrev.set(
              team >= 1 && team <= kLeagueTeams
                  ? p.league.Teams[static_cast<std::size_t>(team)].Abbreviation.trimmed()
                  : "FA");
          encyclopedia.writeRecord(held + i, player);
        }
      },
      p.journal.OpenJournal);
}

// Drops from each roster of the league the places that name no player of the team: an empty or 999
// entry, or a player whose team number is another team's.
void CleanRosters(Program& p) {
  TeamSlots& ts = p.teamSlots;
  constexpr TeamSlot kSlot{1};
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (p.league.Teams[static_cast<std::size_t>(t)].InUse != 1) continue;
    ts.SlotTeam[kSlot] = static_cast<std::int16_t>(t);
    ZQLOADTEAM::LoadTeam(p, kSlot, t);
    TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& player = ts.Player(kSlot, place);
      const int id = team.Roster[place];
      if (id != 0 && id != 999 && player.TeamNumber == t) continue;
      team.Roster[place] = 0;
      player.TeamNumber = 0;
      player.PlayerId = 0;
    }
    ZQLOADTEAM::SaveTeam(p, kSlot, t);
  }
}

}  // namespace

std::vector<std::string> SavedGameAndFilmFiles(const std::string& leagueFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(leagueFolder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileError;
    if (it->is_regular_file(fileError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> listed;
  for (const char* kind : {".zaz", ".flm", ".ha2"}) {
    for (const std::string& name : names)
      if (numtext::LCase(name).find(kind) != std::string::npos) listed.push_back(name);
  }
  return listed;
}

bool ResetCommandChosen(Program& p, const ResetChoices& choices, bool windowVisible,
                        const std::vector<std::string>& savedGameFiles, const ProgressReport& progress,
                        const BusyPointer& busy) {
  // The reset's files change together, under the league journal: all or nothing. (The saved games,
  // films and box files it deletes are not kept by the journal.)
  storage::LeagueJournalScope scope(p);
  try {
    // Saved games and films go only at the user's reset: a reset run by code with the window hidden
    // (the auto-play bulk test) keeps them.
    if (windowVisible)
      for (const std::string& name : savedGameFiles) DeleteLeagueFile(p.folders.LeagueFolder, name);

    if (choices.AddToEncyclopedia) {
      Show(progress, "Adding stats to encyclopedia..");
      AddSeasonToEncyclopedia(p);
    }
    // The results tell the statistics reset which box files to delete. The hourglass shows from here to
    // the end of the reset.
    Busy(busy, true);
    ZQLOAD::LoadScores(p);
    if (choices.ZeroStatistics) zeroSTATS(p, progress);
    if (choices.ResetInjuries) ResetInjuries(p, progress);
    if (choices.RestoreActiveStatus) SetAllPlayersActive(p, 0, progress);

    // The roster clean-up runs on every reset, after the player file has its new season and before the
    // record books. It only takes out roster places that name no player of the team (an empty or 999
    // entry, or a player now on another team), so it is safe whatever else the reset did, and a new
    // season should not start with rosters that point at other teams' players.
    CleanRosters(p);

    if (choices.ResetLeagueRecords) EmptyFile(p, p.folders.LeagueFolder, kRecordBookFileName);
    // The all-time record book lies in the data root.
    if (choices.ResetAllTimeRecords) EmptyFile(p, p.folders.DataRoot, kRecordBookFileName);
    scope.Commit();
  } catch (const base::JournalStopped&) {
    throw;  // a stop as by a crash: the journal stays for the next opening
  } catch (const std::exception& e) {
    Busy(busy, false);
    dashboard::RequestRefresh(p);
    p.prompts->Message(
        std::string("The league reset stopped: ") + e.what() + " " + scope.RollBackAndTell("the reset"),
        "Reset League?");
    return false;
  }
  Busy(busy, false);
  dashboard::RequestRefresh(p);
  if (windowVisible) p.prompts->Message("League Reset Complete!", "League Reset Complete!");
  return true;
}

bool BeginReset(Program& p, const ResetChoices& choices, const std::vector<std::string>& savedGameFiles,
                const ProgressReport& progress, const BusyPointer& busy) {
  dashboard::RequestRefresh(p);
  setup::ClearGameInProgress(p);
  const std::string question = "Reset League?";
  if (!p.prompts->AskYesNoStop(question, question)) return false;
  return ResetCommandChosen(p, choices, true, savedGameFiles, progress, busy);
}

bool CanDeletePlayoffFolder(const Program& p) {
  const RulesRecord& rules = p.league.LeagueRules;
  return rules.PlayoffModule == 0 && rules.HasPlayoffModule == 1;
}

bool DeletePlayoffFolder(Program& p) {
  const std::string question = "Delete League Playoff Folder?";
  if (!p.prompts->AskYesNo(question, question)) return false;
  try {
    EmptyFile(p, p.folders.LeagueFolder, kPlayoffFileName);
    p.league.LeagueRules.HasPlayoffModule = 0;
    ZQLOAD::SaveRules(p);
  } catch (const std::exception& e) {
    p.prompts->Message(std::string("The playoff folder could not be deleted: ") + e.what(), question);
    return false;
  }
  RemovePlayoffFolderOf(p.folders.LeagueFolder);
  return true;
}

void RemovePlayoffFolderOf(const std::string& leagueFolder) {
  const std::string league = base::WithoutTrailingSeparators(leagueFolder);
  const std::string leagueName = base::LastComponent(league);
  if (leagueName.empty() || leagueName == "/" || leagueName == "." || leagueName == "..") return;
  const std::string found = base::ExistingPath(ZQMAINMENU::PlayoffFolderOf(league));
  if (found.empty()) return;

  // Only the league's own playoff folder: a real folder, beside the league folder, named after it.
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(found, ec)) || ec) return;
  const fs::path folder = fs::canonical(found, ec);
  if (ec) return;
  const fs::path parent = fs::canonical(fs::path(league).parent_path(), ec);
  if (ec || folder.parent_path() != parent) return;
  if (numtext::LCase(folder.filename().string()) != numtext::LCase(leagueName + "-Playoffs")) return;

  std::vector<fs::path> entries;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    const fs::file_status status = it->symlink_status(entryError);
    if (!entryError && (fs::is_regular_file(status) || fs::is_symlink(status))) entries.push_back(it->path());
  }
  for (const fs::path& entry : entries) {
    std::error_code removeError;
    fs::remove(entry, removeError);
  }
  // A folder that still holds something (a subfolder) stays.
  fs::remove(folder, ec);
}

}  // namespace ZQLEAGUETOOLS
