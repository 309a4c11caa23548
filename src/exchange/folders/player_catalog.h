// The installation window's two maker commands, which no user reaches: the bulk installation of a run
// of season packages from the maker's folder, and the player catalog, one player file gathering the
// players of every listed season package as free agents.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

struct PlayerRecord;
struct Program;

namespace ZQINSTALLFORM {

// The season years of the bulk installation, and the members it unpacks from each package.
inline constexpr int kFirstBulkSeason = 1936;
inline constexpr int kLastBulkSeason = 2011;
inline constexpr const char* kBulkMembers[] = {"Teamdata", "ZQPLAYER", "ZqHighlights.txt",
                                               "ZQRULES",  "ZqTicker", "ZqDaily"};

// "Complete Install Command": the catalog's folder is made; then for each season year `showFolder` is
// given the league folder "QX<year>" of the seasons folder, which is made, and the package "QX<year>.zip"
// of the maker's folder goes into it, its bulk members only. Every failure is passed over (without a
// maker's folder every package is missing and each season's folder stays empty); no message, and the
// open league stays.
void CompleteInstallCommand_Click(Program& p, const std::function<void(const std::string&)>& showFolder = {});

// The catalog's folder in the seasons folder, its work file and its catalog file.
inline constexpr const char* kCatalogFolder = "zq-catalog";
inline constexpr const char* kCatalogWorkFile = "ZQPlayer";
inline constexpr const char* kCatalogFile = "ZQ-Catalog-Player";
// A package's player file is read up to this many records.
inline constexpr int kCatalogPackagePlayers = 2000;

// One correction of a real player's name in the catalog: keyed by the upper-cased first and last name
// joined without a blank, for base season years fromYear..toYear. A non-empty new first or last name
// replaces the old one; the short name then follows the new last name, or is emptied.
struct NameCorrection {
  enum class ShortName { Keep, FollowLast, Empty };
  std::string key;
  int fromYear = 0;
  int toYear = 9999;
  std::string first;
  std::string last;
  ShortName shortName = ShortName::Keep;
};
// The program's own corrections (none: it holds no real players' data).
std::span<const NameCorrection> CatalogNameCorrections();

// Applies the first correction whose key and years match the player.
void CorrectCatalogName(PlayerRecord& r, std::span<const NameCorrection> corrections);

// True when record `i` of a package's players (entries 1..n of `players`) goes into the catalog: a
// team's player of base season year 1945..2050 with real statistics (games and minutes, no more makes
// than attempts), a position and a last name, whom no free agent of the same names with more games
// in the same package outranks.
bool TakenIntoCatalog(const std::vector<PlayerRecord>& players, int i);

// "Create CATALOG": after "Create Catalog?", the players of each package of `packages` (names in
// `folder`) shorter than 12 characters are gathered into the work file of the catalog folder as free
// agents, one after another; the colleges list is read again; then "Seasons: N     Catalog Players: M".
void MassiveInstallCommand_Click(Program& p, const std::string& folder,
                                 const std::vector<std::string>& packages,
                                 std::span<const NameCorrection> corrections = CatalogNameCorrections());

}  // namespace ZQINSTALLFORM
