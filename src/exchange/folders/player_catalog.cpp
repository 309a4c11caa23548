#include "exchange/folders/player_catalog.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/numtext.h"
#include "base/package_zip.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "folders/program_folders.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/college_list.h"
#include "storage/records/player_record.h"

namespace fs = std::filesystem;

namespace ZQINSTALLFORM {
namespace {

constexpr int kFreeAgentTeam = 999;

// Records of a catalog player file: its length over the record length, plus 0.9, the fraction dropped.
std::int64_t CatalogRecordCount(const std::string& path) {
  return static_cast<std::int64_t>(std::floor(
      static_cast<double>(base::FileLength(path)) / static_cast<double>(kPlayerRecordLength) + 0.9));
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Empties the file (creating it).
void Empty(const std::string& path) { std::ofstream(path, std::ios::binary | std::ios::trunc); }

}  // namespace

void CompleteInstallCommand_Click(Program& p, const std::function<void(const std::string&)>& showFolder) {
  base::EnsureFolder(base::JoinPath(p.folders.SeasonsFolder, kCatalogFolder));
  const bool maker = ZQMAINMENU::MakerFolderExists(p);
  const std::vector<std::string> members(std::begin(kBulkMembers), std::end(kBulkMembers));
  for (int year = kFirstBulkSeason; year <= kLastBulkSeason; ++year) {
    const std::string name = "QX" + std::to_string(year);
    const std::string folder = base::JoinPath(p.folders.SeasonsFolder, name);
    if (showFolder) showFolder(folder);
    if (!base::EnsureFolder(folder)) continue;
    // Without the maker's folder the package is missing (no path is read from elsewhere).
    if (maker)
      package_zip::UnpackMembers(base::JoinPath(p.folders.MakerFolder, name + ".zip"), folder, members);
  }
}

std::span<const NameCorrection> CatalogNameCorrections() { return {}; }

void CorrectCatalogName(PlayerRecord& r, std::span<const NameCorrection> corrections) {
  const std::string key = Upper(r.FirstName.trimmed() + r.LastName.trimmed());
  for (const NameCorrection& c : corrections) {
    if (c.key != key || r.BaseYear < c.fromYear || r.BaseYear > c.toYear) continue;
    if (!c.first.empty()) r.FirstName.set(c.first);
    if (!c.last.empty()) r.LastName.set(c.last);
    if (c.shortName == NameCorrection::ShortName::FollowLast) r.ShortName.set(r.LastName.trimmed());
    if (c.shortName == NameCorrection::ShortName::Empty) r.ShortName.set("");
    return;
  }
}

bool TakenIntoCatalog(const std::vector<PlayerRecord>& players, int i) {
  const PlayerRecord& r = players[static_cast<std::size_t>(i)];
  const StatLine real = r.Stats[1];
  if (r.TeamNumber < 1 || r.TeamNumber > kLeagueTeams) return false;
  if (r.BaseYear < 1945 || r.BaseYear > 2050) return false;
  if (real.FieldGoalsMade > real.FieldGoalsAttempted || real.ThreesMade > real.ThreesAttempted ||
      real.FreeThrowsMade > real.FreeThrowsAttempted) {
    return false;
  }
  if (real.Games == 0 || real.Minutes == 0 || r.PrimaryPosition == 0) return false;
  if (r.LastName.trimmed().empty()) return false;
  const std::string first = r.FirstName.trimmed(), last = r.LastName.trimmed();
  for (std::size_t j = 1; j < players.size(); ++j) {
    const PlayerRecord& other = players[j];
    if (static_cast<int>(j) == i || other.TeamNumber != kFreeAgentTeam) continue;
    const StatLine otherReal = other.Stats[1];
    if (other.FirstName.trimmed() == first && other.LastName.trimmed() == last &&
        otherReal.Games > real.Games) {
      return false;
    }
  }
  return true;
}

void MassiveInstallCommand_Click(Program& p, const std::string& folder,
                                 const std::vector<std::string>& packages,
                                 std::span<const NameCorrection> corrections) {
  const char* question = "Create Catalog?";
  if (!p.prompts->AskYesNo(question, question)) return;
  const std::string catalogFolder = base::JoinPath(p.folders.SeasonsFolder, kCatalogFolder);
  base::EnsureFolder(catalogFolder);
  const std::string work = base::ResolveCase(base::JoinPath(catalogFolder, kCatalogWorkFile));
  const std::string catalog = base::ResolveCase(base::JoinPath(catalogFolder, kCatalogFile));
  Empty(work);
  Empty(catalog);
  int seasons = 0;
  std::int64_t catalogPlayers = 0;
  for (const std::string& package : packages) {
    if (package.size() >= 12) continue;
    ++seasons;
    Empty(work);
    package_zip::UnpackMembers(base::JoinPath(numtext::RTrim(folder), package), catalogFolder,
                               {kPlayerFileName});
    const std::int64_t count = std::min<std::int64_t>(CatalogRecordCount(work), kCatalogPackagePlayers);
    std::vector<PlayerRecord> players(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)) + 1);
    {
      base::RecordFile in(work, kPlayerRecordLength);
      for (std::int64_t n = 1; n <= count; ++n) in.readRecord(n, players[static_cast<std::size_t>(n)]);
    }
    catalogPlayers = CatalogRecordCount(catalog);
    std::vector<bool> taken(players.size(), false);
    for (std::int64_t n = 1; n <= count; ++n)
      taken[static_cast<std::size_t>(n)] = TakenIntoCatalog(players, static_cast<int>(n));
    base::RecordFile out(catalog, kPlayerRecordLength);
    for (std::int64_t n = 1; n <= count; ++n) {
      PlayerRecord& r = players[static_cast<std::size_t>(n)];
      if (r.TeamNumber >= 1 && r.TeamNumber <= kLeagueTeams) {
        r.FirstName.set(r.FirstName.trimmed());
        r.LastName.set(r.LastName.trimmed());
      }
      if (!taken[static_cast<std::size_t>(n)]) continue;
      CorrectCatalogName(r, corrections);
      r.TeamNumber = kFreeAgentTeam;
      out.writeRecord(++catalogPlayers, r);
    }
  }
  std::error_code ec;
  fs::remove(work, ec);
  fs::rename(catalog, base::JoinPath(catalogFolder, kCatalogWorkFile), ec);
  ZQLOAD::LoadCollegeList(p);
  const std::string text =
      "Seasons: " + std::to_string(seasons) + "     Catalog Players: " + std::to_string(catalogPlayers);
  p.prompts->Message(text, text);
}

}  // namespace ZQINSTALLFORM
