#include "exchange/folders/playoff_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "dashboard/game_lists.h"
#include "engine/control/setup_calls.h"
#include "folders/active_season.h"
#include "folders/league_folders.h"
#include "league/tools/statistics_zeroing.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/playoff_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"

namespace ZQMAINMENU {

namespace {

namespace fs = std::filesystem;

void Ask(Program& p, const std::string& text, bool& yes) { yes = p.prompts->AskYesNo(text, text); }

void Tell(Program& p, const std::string& text) { p.prompts->Message(text, text); }

void EmptyLeagueFile(const std::string& folder, const std::string& name) {
  const std::string path = base::ResolveCase(base::JoinPath(folder, name));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw base::FileError("cannot empty " + path);
}

std::uint8_t ByteOf(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

void Repaint(Program& p) { RefreshDashboard(p); }

}  // namespace

bool UnplayedGamesCheck(Program& p) {
  try {
    ZQLOAD::LoadSchedule(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what(), "Playoffs");
    return false;
  }
  bool unplayed = false;
  for (int g = 1; g <= p.league.ScheduleCount; ++g)
    unplayed = unplayed || p.league.Schedule[static_cast<std::size_t>(g)].Status.str() == "U";
  if (!unplayed) return true;
  const std::string text = "There are unplayed games on the schedule. Continue?";
  return p.prompts->AskYesNoStop(text, text);
}

void ZeroModuleStatistics(Program& p) {
  // The module's own results name the box files (copies) that go with its statistics.
  ZQLOAD::LoadScores(p);
  ZQLEAGUETOOLS::zeroSTATS(p);
}

void CreatePlayoffModule(Program& p, bool eraseStats) {
  const std::string source = base::WithoutTrailingSeparators(p.folders.LeagueFolder);
  const std::string module = PlayoffFolderOf(source);
  dashboard::ShowBusyPointer(p, true);
  try {
    // The regular season records that its module exists.
    p.league.LeagueRules.PlayoffMarker = 99;
    p.league.LeagueRules.HasPlayoffModule = 1;
    ZQLOAD::SaveRules(p);
    // Kept (c): a folder that cannot be made would be opened as the module all the same, and the
    // creation told as done.
    if (!base::EnsureFolder(module)) throw base::FileError("cannot create " + module);
    dashboard::ShowSeasonModeNotice(p, "Creating Playoffs..");

    // Every file of the league, each on its own: one that cannot be copied is left out.
    std::error_code ec;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code fileError;
      if (!it->is_regular_file(fileError)) continue;
      fs::copy_file(it->path(), fs::path(module) / it->path().filename(),
                    fs::copy_options::overwrite_existing, fileError);
    }

    if (!ZQSETUPFORM::OpenLeagueFolder(p, module)) return;
    dashboard::ShowSeasonModeNotice(p, "Creating Playoffs..");
    dashboard::ShowSeasonModeNotice(p, "Creating Playoffs...");
    for (int t = 1; t <= kLeagueTeams; ++t) {
      TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
      team.SavedWins = ByteOf(team.Wins);
      team.SavedLosses = ByteOf(team.Losses);
      team.SavedPowerValue = team.PowerValue;
      team.SavedDivisionLosses = team.DivisionLosses;
    }
    ZQLOAD::SaveAllTeams(p);
    if (eraseStats) ZeroModuleStatistics(p);

    dashboard::ShowSeasonModeNotice(p, "Creating Playoffs....");
    ZQLOAD::LoadRules(p);
    RulesRecord& rules = p.league.LeagueRules;
    rules.RegularSeasonFolder.set(base::JoinPath(source, ""));
    rules.PlayoffMarker = 99;
    rules.HasPlayoffModule = 1;
    rules.PlayoffModule = 1;
    ZQLOAD::SaveRules(p);
    if (eraseStats) {
      // The module starts with an empty schedule for its playoff games. The default schedule's copy
      // goes with it: loading an empty "Sked.skd" restores it from that copy.
      p.league.ScheduleCount = 0;
      const std::string schedule = ZQLOAD::ScheduleFileNameOf(p.league.LeagueRules);
      EmptyLeagueFile(module, schedule);
      if (numtext::UCase(schedule) == numtext::UCase(kDefaultScheduleFileName))
        EmptyLeagueFile(module, kScheduleCopyFileName);
    }
    if (p.league.Teams[1].TeamType.str() != "C") EmptyLeagueFile(module, kPlayoffFileName);
  } catch (const std::exception& e) {
    dashboard::ShowBusyPointer(p, false);
    p.prompts->Message(std::string("The playoff module could not be created: ") + e.what(), "Playoffs");
  }
  Repaint(p);
  dashboard::ShowBusyPointer(p, false);
}

void CreatePlayoffFolder(Program& p) {
  const RulesRecord& rules = p.league.LeagueRules;
  if (rules.PlayoffModule == 1) return Tell(p, "This is a playoff module!");
  if (rules.HasPlayoffModule == 1) return Tell(p, "A playoff module already exists for this league!");
  if (!UnplayedGamesCheck(p)) return;
  bool yes = false;
  Ask(p, "A playoff module does not exist for this league. Create it now?", yes);
  if (yes) CreatePlayoffModule(p, false);
}

void SwitchSeasonMode(Program& p) {
  const RulesRecord& rules = p.league.LeagueRules;
  if (rules.PlayoffModule == 1) {
    ZQGAMECALLS::SetPlayoffMode(p, false);
    ZQSETUPFORM::OpenLeagueFolder(p, RegularSeasonFolderOf(p.folders.LeagueFolder));
    return Repaint(p);
  }
  if (rules.PlayoffModule != 0) return;
  if (!UnplayedGamesCheck(p)) return;
  if (rules.HasPlayoffModule == 1) {
    ZQSETUPFORM::OpenLeagueFolder(p, PlayoffFolderOf(p.folders.LeagueFolder));
    return Repaint(p);
  }
  bool yes = false;
  Ask(p, "A playoff module does not exist for this league. Create it now?", yes);
  if (!yes) return;
  bool erase = false;
  Ask(p, "Would you like to erase regular season statistics for the playoff module?", erase);
  CreatePlayoffModule(p, erase);
}

}  // namespace ZQMAINMENU
