#include "exchange/folders/allstar_folder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "dashboard/game_lists.h"
#include "dashboard/season_aggregates.h"
#include "folders/active_season.h"
#include "program/dashboard_requests.h"
#include "program/dashboard_state.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/playoff_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/records/ticker_record.h"
#include "storage/schedule_file.h"

namespace ZQMAINMENU {

namespace {

namespace fs = std::filesystem;

bool Refuse(Program& p, const std::string& text) {
  p.prompts->Message(text, text);
  return true;
}

void EmptyFile(const std::string& folder, const std::string& name) {
  const std::string path = base::ResolveCase(base::JoinPath(folder, name));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw base::FileError("cannot empty " + path);
}

TeamRecord Conference(const char* name, const char* abbreviation, std::int32_t background,
                      std::int16_t year) {
  TeamRecord t{};
  t.InUse = 1;
  t.City.set(name);
  t.Nickname.set(name);
  t.Abbreviation.set(abbreviation);
  t.HomeForeColor = 16777215;
  t.HomeBackColor = background;
  t.SeasonYear = year;
  return t;
}

// The coach of the conference's first team in the dashboard's team table sorted by its standings key,
// greatest first: the best record, then more wins, then the higher team number.
std::string BestCoach(Program& p, bool east, int split) {
  DashboardTable& grid = p.dashboard.TeamGrid;
  if (grid.Cols() > 2) SortDescending(grid, 2);
  for (int row = 1; row < grid.Rows(); ++row) {
    const int team = static_cast<int>(numtext::Val(grid.At(row, 0)));
    if (team < 1 || team > kLeagueTeams) continue;
    if ((p.league.TeamDivision[static_cast<std::size_t>(team)] < split) != east) continue;
    return p.league.Teams[static_cast<std::size_t>(team)].Coach.str();
  }
  return "";
}

// The all-star folder becomes the open league, and the dashboard shows it.
void OpenAllStarFolder(Program& p, const std::string& folder) {
  ZQSETUPFORM::OpenLeagueFolder(p, folder);
  RefreshDashboard(p);
}

void WriteAllStars(Program& p, const std::string& folder, const AllStarRanking& ranking) {
  const int split = ConferenceSplit(p.league);
  const std::int16_t year = p.league.Teams[1].SeasonYear;
  TeamRecord conferences[2] = {Conference("East", "E", 255, year), Conference("West", "W", 16711680, year)};
  for (const char* name :
       {kPlayerFileName, kTeamFileName, kResultsFileName, kTickerFileName, kPlayoffFileName})
    EmptyFile(folder, name);

  base::RecordFile players(base::JoinPath(folder, kPlayerFileName), kPlayerRecordLength);
  int n = 0;
  for (int c = 0; c < 2; ++c) {
    int count = 0;
    for (int pos = 1; pos <= 5; ++pos) {
      int taken = 0;
      for (int e = 1; e <= 200 && taken < 3; ++e) {
        const int index = ranking[static_cast<std::size_t>(pos)][static_cast<std::size_t>(e)];
        if (index <= 0 || static_cast<std::size_t>(index) >= p.league.AllPlayers.size()) continue;
        PlayerRecord r = p.league.AllPlayers[static_cast<std::size_t>(index)];
        if (r.TeamNumber < 1 || r.TeamNumber > kLeagueTeams) continue;
        const int division = p.league.TeamDivision[static_cast<std::size_t>(r.TeamNumber)];
        if ((division < split) != (c == 0)) continue;
        ++n, ++count, ++taken;
        conferences[c].Roster[count] = static_cast<std::int16_t>(n);
        r.PlayerId = static_cast<std::int16_t>(n);
        r.TeamNumber = static_cast<std::int16_t>(c + 1);
        players.writeRecord(n, r);
      }
    }
    conferences[c].Coach.set(BestCoach(p, c == 0, split));
  }

  RulesRecord rules = p.league.LeagueRules;
  rules.DivisionNames[1].set("All-Stars");
  for (int d = 2; d <= kDivisions; ++d) rules.DivisionNames[d].set("");
  base::RecordFile(base::JoinPath(folder, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
  base::RecordFile teams(base::JoinPath(folder, kTeamFileName), kTeamRecordLength);
  teams.writeRecord(1, conferences[0]);
  teams.writeRecord(2, conferences[1]);
}

}  // namespace

std::string AllStarFolderOf(const std::string& folder) {
  return base::WithoutTrailingSeparators(folder) + "-All-Star";
}

bool IsAllStarFolder(const std::string& folder) {
  const std::string f = base::WithoutTrailingSeparators(folder);
  return f.size() >= 8 && f.compare(f.size() - 8, 8, "All-Star") == 0;
}

int ConferenceSplit(const LeagueState& league) {
  int running = 0;
  for (int d = 1; d <= kDivisions; ++d) {
    if (league.DivisionActive[static_cast<std::size_t>(d)] != 1) continue;
    ++running;
    if (running > league.ActiveDivisionCount / 2.0) return d;
  }
  return kDivisions + 1;
}

void CreateAllStarFolder(Program& p, const std::function<AllStarRanking(Program&)>& rank) {
  if (p.league.LeagueRules.PlayoffModule == 1 &&
      Refuse(p, "All-Star Teams Many Only Be Created For Regular Season Leagues."))
    return;
  const std::string results = base::JoinPath(p.folders.LeagueFolder, kResultsFileName);
  if (!base::PathExists(results)) std::ofstream(base::ResolveCase(results), std::ios::binary);
  if (base::FileLength(results) < 20 && Refuse(p, "No games have been played in this league!")) return;
  if (IsAllStarFolder(p.folders.LeagueFolder) && Refuse(p, "This folder is already an All-Star folder!"))
    return;
  if (p.league.ActiveDivisionCount < 2 &&
      Refuse(p, "There must be at least two divisions for an All-Star folder!"))
    return;
  const std::string create = "Create An All-Star Folder?";
  if (!p.prompts->AskYesNo(create, create)) return;

  const std::string folder = AllStarFolderOf(p.folders.LeagueFolder);
  std::error_code ec;
  if (!fs::create_directory(folder, ec) || ec) {
    const std::string overwrite = "An All-Star folder already exists for this league. Overwrite?";
    if (!p.prompts->AskYesNo(overwrite, overwrite)) {
      OpenAllStarFolder(p, folder);
      return;
    }
  }
  dashboard::ShowBusyPointer(p, true);
  try {
    WriteAllStars(p, folder, rank(p));
  } catch (const std::exception& e) {
    dashboard::ShowBusyPointer(p, false);
    p.prompts->Message(std::string("The All-Star folder could not be written: ") + e.what(), "All-Star");
    return;
  }
  OpenAllStarFolder(p, folder);
  dashboard::ShowBusyPointer(p, false);
}

}  // namespace ZQMAINMENU
