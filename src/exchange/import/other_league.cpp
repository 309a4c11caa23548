#include "exchange/import/other_league.h"

#include <filesystem>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace exchange_import {
namespace {

std::filesystem::path Canonical(const std::string& folder) {
  std::error_code ec;
  auto c = std::filesystem::weakly_canonical(std::filesystem::path(folder), ec);
  return ec ? std::filesystem::path() : c;
}

}  // namespace

bool IsSeasonsLeagueFolder(const Program& p, const std::string& folder) {
  if (folder.empty() || p.folders.SeasonsFolder.empty()) return false;
  const std::filesystem::path f = Canonical(base::ExistingPath(folder));
  const std::filesystem::path seasons = Canonical(p.folders.SeasonsFolder);
  if (f.empty() || seasons.empty() || f == seasons) return false;
  const std::filesystem::path rel = f.lexically_relative(seasons);
  if (rel.empty() || *rel.begin() == "..") return false;
  return !base::ExistingPath(base::JoinPath(f.string(), kTeamFileName)).empty();
}

bool IsOtherLeagueFolder(const Program& p, const std::string& folder) {
  if (!IsSeasonsLeagueFolder(p, folder)) return false;
  const std::filesystem::path f = Canonical(base::ExistingPath(folder));
  return p.folders.LeagueFolder.empty() || f != Canonical(p.folders.LeagueFolder);
}

std::vector<TeamRecord> ReadLeagueTeams(const std::string& folder) {
  std::vector<TeamRecord> teams(kLeagueTeams + 1);
  const std::string path = base::ExistingPath(base::JoinPath(folder, kTeamFileName));
  if (path.empty()) return teams;
  // A RecordFile opens for writing only at a first write: reading leaves the folder as it is.
  base::RecordFile file(path, kTeamRecordLength);
  for (int t = 1; t <= kLeagueTeams; ++t) file.readRecord(t, teams[static_cast<std::size_t>(t)]);
  return teams;
}

LeagueFolderSwitch::LeagueFolderSwitch(Program& p, const std::string& folder)
    : p_(p), saved_(p.folders.LeagueFolder) {
  p_.folders.LeagueFolder = folder;
}

LeagueFolderSwitch::~LeagueFolderSwitch() { p_.folders.LeagueFolder = saved_; }

}  // namespace exchange_import
