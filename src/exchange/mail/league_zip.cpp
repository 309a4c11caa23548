#include "exchange/mail/league_zip.h"

#include <algorithm>
#include <filesystem>

#include "base/index.h"
#include "base/numtext.h"
#include "base/package_zip.h"
#include "base/paths.h"
#include "postgame/game_film.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/rules_file.h"

namespace ZQZIPLEAGUEFILES {

namespace {

using base::Ix;

std::string ZipTeamName(const Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return {};
  return p.league.Teams[Ix(team)].City.str();
}

void AddMember(std::vector<std::string>& names, const std::string& name) {
  if (!base::IsBareFileName(name)) return;
  for (const std::string& n : names) {
    if (numtext::UCase(n) == numtext::UCase(name)) return;
  }
  names.push_back(name);
}

}  // namespace

std::string DefaultZipName(const std::string& leagueName, const std::string& dateText) {
  return "ZQ" + numtext::Trim(leagueName) + "-LeagueFile-" + dateText + ".zip";
}

std::string ZipFileNameOf(const std::string& typed) {
  std::string name = numtext::Trim(typed);
  if (name.empty()) return {};
  if (name.size() < 4 || numtext::UCase(name.substr(name.size() - 4)) != ".ZIP") name += ".zip";
  return base::IsBareFileName(name) ? name : std::string();
}

std::vector<std::string> RecentGameChoices(int resultCount) {
  std::vector<std::string> out{std::string(99, '-')};
  for (int n = 25; n <= resultCount; n += 25) out.push_back(std::to_string(n) + " Games");
  return out;
}

int RecentGameCount(const std::string& choice) { return static_cast<int>(numtext::Val(choice)); }

std::vector<ZQEXPORTGAMES::GameRow> ListGames(const Program& p) {
  std::vector<ZQEXPORTGAMES::GameRow> rows;
  const int count = std::min(p.league.ResultCount, static_cast<int>(p.league.Results.size()) - 1);
  for (int i = count; i >= 1; --i) rows.push_back(ZQEXPORTGAMES::ListedGame(p, i));
  return rows;
}

std::string ResultFilmFileName(const Program& p, int row) {
  if (row < 1 || row >= static_cast<int>(p.league.Results.size())) return {};
  const ScheduleGameRecord& r = p.league.Results[Ix(row)];
  const int month = r.Month, order = month >= 9 ? month - 8 : month + 4;
  return ZQGAMEDONEMODULE::FilmFileName(p, order, r.Day, ZipTeamName(p, r.Teams[1]), r.Scores[1],
                                        ZipTeamName(p, r.Teams[2]), r.Scores[2]);
}

std::vector<std::string> ZipMembers(const Program& p, const ZipChoices& choices) {
  std::vector<std::string> names;
  if (choices.PlayerCheck) {
    for (const char* name : {"ZqHighlights.txt", "ZQPLAYER", "ZQTEAMS", "SCORES", "ZqPlayoff", "ZqLeaders",
                             "ZqTop40", "DraftLog", "ZqDraftRegister", "ZqTicker", "ZqDaily", "ZqGameplan"})
      AddMember(names, name);
  }
  if (choices.ScheduleCheck) {
    AddMember(names, numtext::Trim(ZQLOAD::ScheduleFileNameOf(p.league.LeagueRules)));
    AddMember(names, "SKED");
  }
  AddMember(names, "ZQGameplan");
  if (choices.RulesCheck) AddMember(names, "ZQRULES");
  if (choices.RecordsCheck) AddMember(names, "ZQRECORDS");
  if (choices.AddressBookCheck) AddMember(names, "ZQADDRESSBOOK");
  if (choices.BoxScoreCheck) {
    for (int row : choices.MarkedRows) {
      if (row < 1 || row > p.league.ResultCount || row >= static_cast<int>(p.league.Results.size())) continue;
      AddMember(names, p.league.Results[Ix(row)].BoxFile.rtrimmed());
      AddMember(names, ResultFilmFileName(p, row));
    }
  }
  if (choices.TeamLogosCheck) {
    for (int team = 1; team <= kLeagueTeams && team < static_cast<int>(p.league.Teams.size()); ++team) {
      const TeamRecord& t = p.league.Teams[Ix(team)];
      if (t.InUse == 1) AddMember(names, t.LogoFile.rtrimmed());
    }
  }
  return names;
}

std::string WriteLeagueZip(const Program& p, const std::string& zipName, const ZipChoices& choices) {
  std::vector<std::string> files;
  for (const std::string& name : ZipMembers(p, choices)) {
    const std::string path = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, name));
    if (!path.empty() && std::filesystem::is_regular_file(path)) files.push_back(path);
  }
  return package_zip::WritePackage(base::JoinPath(p.folders.LeagueFolder, zipName), files);
}

}  // namespace ZQZIPLEAGUEFILES
