#include "exchange/folders/season_install.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/folders/package_zip.h"
#include "program/program.h"
#include "shell/active_season.h"
#include "shell/startup.h"
#include "storage/records/player_record.h"

namespace fs = std::filesystem;

namespace ZQINSTALLFORM {
namespace {

constexpr const char* kChooseSeason = "You must select a season to install!";
constexpr const char* kOverwrite = "Directory already exists, overwrite?";

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool HoldsAnyFile(const std::string& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) return true;
  }
  return false;
}

void Report(Program& p, const std::string& text) { p.prompts->Message(text, "Season Installation"); }

// The number of player records of a player file: its length over the record length, to the nearest
// whole number (the last record packs one byte short of its slot).
std::int64_t PlayerRecordCount(const std::string& path) {
  const double length = static_cast<double>(base::FileLength(path));
  return static_cast<std::int64_t>(std::floor(length / static_cast<double>(kPlayerRecordLength) + 0.5));
}

// Gives every player of the player file his photo file name.
void NamePhotos(const std::string& playerFile) {
  const std::int64_t count = PlayerRecordCount(playerFile);
  base::RecordFile file(playerFile, kPlayerRecordLength);
  PlayerRecord r{};
  for (std::int64_t n = 1; n <= count; ++n) {
    file.readRecord(n, r);
    r.PhotoFile.set(PhotoFileName(r.FirstName.trimmed(), r.LastName.trimmed()));
    file.writeRecord(n, r);
  }
}

// Moves every file of `from` into `to`, replacing a file of the same name in any case.
std::string MoveFiles(const std::string& from, const std::string& to) {
  std::error_code ec;
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string target = base::ResolveCase(base::JoinPath(to, name));
    std::error_code moveError;
    fs::rename(it->path(), target, moveError);
    if (moveError)
      return "\"" + name + "\" cannot be written into \"" + to + "\" (" + moveError.message() + ")";
  }
  if (ec) return "the unpacked files cannot be read (" + ec.message() + ")";
  return "";
}

// A folder of the seasons folder that unpacking fills before the league folder is touched; removed
// with what it holds when the object goes.
class StagingFolder {
 public:
  explicit StagingFolder(const std::string& seasons) {
    std::string pattern = base::JoinPath(seasons, ".install-XXXXXX");
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~StagingFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Fills the league-wide player table with every record of the open league's player file.
void FillAllPlayers(Program& p) {
  ShellState& sh = p.shell;
  const std::string path = base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
  const std::int64_t count = std::min<std::int64_t>(PlayerRecordCount(path), ZQMAINMENU::kAllPlayersLimit);
  sh.AllPlayers.assign(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)) + 1, PlayerRecord{});
  base::RecordFile file(path, kPlayerRecordLength);
  for (std::int64_t n = 1; n <= count; ++n) file.readRecord(n, sh.AllPlayers[static_cast<std::size_t>(n)]);
  sh.AllPlayersCount = static_cast<int>(std::max<std::int64_t>(count, 0));
}

}  // namespace

bool IsPackageName(const std::string& name) {
  const std::string lower = Lower(name);
  return lower.find(".zip") != std::string::npos || lower.find(".exe") != std::string::npos;
}

void CopyProgramPackages(const Program& p) {
  std::error_code ec;
  for (fs::directory_iterator it(p.folders.ProgramFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("ZQ", 0) != 0 || Lower(name).find(".zip") == std::string::npos) continue;
    std::error_code fileError;
    if (!it->is_regular_file(fileError) || it->file_size(fileError) >= kCopiedPackageLimit || fileError)
      continue;
    const std::string target = base::ResolveCase(base::JoinPath(p.folders.SeasonsFolder, name));
    fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, fileError);
  }
}

std::vector<std::string> ListPackages(const std::string& folder, bool displayAll) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(base::ResolveCase(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (!IsPackageName(name)) continue;
    if (displayAll || Lower(name.substr(0, 2)) == "zq") out.push_back(name);
  }
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
  return out;
}

std::vector<std::string> ListPackagesIn(const std::vector<std::string>& folders) {
  std::vector<std::string> out;
  for (const std::string& folder : folders) {
    for (const std::string& name : ListPackages(folder, false)) out.push_back(base::JoinPath(folder, name));
  }
  return out;
}

std::string ProposedFolderName(const std::string& packageName) {
  return packageName.size() > 4 ? packageName.substr(0, packageName.size() - 4) : "";
}

std::string CleanFolderName(const std::string& text) {
  const std::size_t first = text.find_first_not_of("/\\*- =%#");
  return first == std::string::npos ? "" : text.substr(first);
}

std::string PhotoFileName(const std::string& firstName, const std::string& lastName) {
  return (numtext::Trim(firstName) + "_" + numtext::Trim(lastName) + ".jpg").substr(0, 25);
}

InstallResult InstallSeason(Program& p, const std::string& packagePath, const std::string& folderName) {
  const std::string name = numtext::Trim(folderName);
  if (name.empty() || packagePath.empty()) {
    p.prompts->Message(kChooseSeason, kChooseSeason);
    return {};
  }
  if (!base::IsBareFileName(name)) {
    Report(p, "\"" + name + "\" cannot name a league folder: it must be one folder name.");
    return {};
  }
  const package_zip::Listing listing = package_zip::ListPackage(packagePath);
  if (!listing.problem.empty()) {
    Report(p, listing.problem + " Nothing was installed.");
    return {};
  }
  for (const char* needed : kLeagueFileSet) {
    const bool held = std::any_of(listing.names.begin(), listing.names.end(),
                                  [&](const std::string& n) { return Lower(n) == Lower(needed); });
    if (!held) {
      Report(p, "The package \"" + base::LastComponent(packagePath) + "\" holds no league: " + needed +
                    " is missing. Nothing was installed.");
      return {};
    }
  }

  const std::string target = base::ResolveCase(base::JoinPath(p.folders.SeasonsFolder, name));
  std::error_code ec;
  const bool existed = fs::is_directory(target, ec);
  if (existed && HoldsAnyFile(target) && !p.prompts->AskYesNo(kOverwrite, kOverwrite)) return {};

  StagingFolder staging(base::ResolveCase(p.folders.SeasonsFolder));
  if (staging.path().empty()) {
    Report(p, "The seasons folder \"" + p.folders.SeasonsFolder +
                  "\" cannot be written. Nothing was installed.");
    return {};
  }
  if (std::string problem = package_zip::UnpackPackage(packagePath, staging.path()); !problem.empty()) {
    Report(p, problem + " Nothing was installed.");
    return {};
  }
  try {
    NamePhotos(base::ResolveCase(base::JoinPath(staging.path(), kPlayerFileName)));
  } catch (const base::FileError& e) {
    Report(p, std::string("The players of the season cannot be written: ") + e.what() +
                  ". Nothing was installed.");
    return {};
  }
  if (!base::EnsureFolder(target)) {
    Report(p, "The league folder \"" + target + "\" cannot be created. Nothing was installed.");
    return {};
  }
  const auto dropNewFolder = [&] {
    std::error_code removeError;
    if (!existed) fs::remove_all(target, removeError);
  };
  if (std::string problem = MoveFiles(staging.path(), target); !problem.empty()) {
    dropNewFolder();
    Report(p, "The season cannot be installed: " + problem + ".");
    return {};
  }
  if (!ZQSETUPFORM::OpenLeagueFolder(p, target)) {  // reports why; the open league stays
    dropNewFolder();
    return {};
  }
  FillAllPlayers(p);
  p.prompts->Message("Installation Complete!", "Season Installed!");
  p.shell.NewsRefresh = true;
  p.shell.DashboardPaintBlocked = 0;
  p.session.flags.GameInProgress = false;
  return {true, target};
}

}  // namespace ZQINSTALLFORM
