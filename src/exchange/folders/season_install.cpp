#include "exchange/folders/season_install.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "base/free_space.h"
#include "base/numtext.h"
#include "base/package_zip.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/control/setup_calls.h"
#include "folders/active_season.h"
#include "folders/league_folders.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_journal.h"
#include "storage/record_book_file.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"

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

// A folder of the seasons folder that unpacking fills before the league folder is touched, with what
// it holds removed when the object goes. Its name begins with kStagingFolderPrefix, so that no list
// offers it as a league, and a lock held on its kStagingLockName while it lives tells the start-up that
// the folder is in use.
class StagingFolder {
 public:
  explicit StagingFolder(const std::string& seasons) {
    std::string pattern = base::JoinPath(seasons, std::string(kStagingFolderPrefix) + "XXXXXX");
    if (!::mkdtemp(pattern.data())) return;
    path_ = pattern;
    lock_ = ::open(base::JoinPath(path_, kStagingLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ >= 0) ::flock(lock_, LOCK_EX | LOCK_NB);
  }
  ~StagingFolder() {
    std::error_code ec;
    if (!path_.empty() && !kept_) fs::remove_all(path_, ec);
    if (lock_ >= 0) ::close(lock_);
  }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string sub(const std::string& name) const { return base::JoinPath(path_, name); }
  // Leaves the folder in place when the object goes (it holds a league that must come back).
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int lock_ = -1;
  bool kept_ = false;
};

// Copies the file `from` to the new file `to`, each write asking the disk for its room first; the
// system's reason when it cannot ("" when the file is copied).
std::string CopyFileInto(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return std::strerror(errno);
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return std::strerror(error);
  }
  std::string why;
  char buffer[1 << 16];
  std::uint64_t at = 0;
  while (why.empty()) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) why = std::strerror(errno);
    if (got <= 0) break;
    if (!base::TakeFreeSpace(out, at, static_cast<std::size_t>(got))) {
      why = std::strerror(errno);
      break;
    }
    for (ssize_t done = 0; done < got && why.empty();) {
      const ssize_t n = ::write(out, buffer + done, static_cast<std::size_t>(got - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) why = std::strerror(n < 0 ? errno : ENOSPC);
      done += n > 0 ? n : 0;
    }
    at += static_cast<std::uint64_t>(got);
  }
  if (::close(out) != 0 && why.empty()) why = std::strerror(errno);
  ::close(in);
  return why;
}

// Copies the folder `from` with all it holds into the new folder `to`; the system's reason for the first
// file or folder that cannot be copied ("" when all is copied).
std::string CopyFolderInto(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (!fs::create_directory(to, ec) || ec) return ec ? ec.message() : std::strerror(EEXIST);
  for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path relative = it->path().lexically_relative(from);
    const std::string target = (fs::path(to) / relative).string();
    std::error_code typeError;
    if (it->is_directory(typeError)) {
      if (!fs::create_directory(target, ec) || ec) return ec ? ec.message() : std::strerror(EEXIST);
    } else if (it->is_regular_file(typeError)) {
      if (std::string why = CopyFileInto(it->path().string(), target); !why.empty()) return why;
    }
  }
  return ec ? ec.message() : "";
}

// Copies into the staged league `to` every file and folder of the league folder `from` that the package
// did not bring (names compared without regard to case), so that the installed league keeps them as an
// unpacking over the folder keeps them; the system's reason for the first that cannot be copied ("" when
// all are).
std::string CopyWhatThePackageLacks(const std::string& from, const std::string& to) {
  std::set<std::string> brought;
  std::error_code ec;
  for (fs::directory_iterator it(to, ec), end; !ec && it != end; it.increment(ec))
    brought.insert(Lower(it->path().filename().string()));
  if (ec) return ec.message();
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Kept (b): the old league's rollback journal would write its old bytes over the package's files when
    // the installed league opens.
    if (brought.count(Lower(name)) != 0 || Lower(name) == Lower(storage::kLeagueJournalFileName)) continue;
    const std::string target = base::JoinPath(to, name);
    std::error_code typeError;
    std::string why;
    if (it->is_directory(typeError) && !it->is_symlink(typeError)) {
      why = CopyFolderInto(it->path().string(), target);
    } else if (it->is_regular_file(typeError)) {
      why = CopyFileInto(it->path().string(), target);
    }
    if (!why.empty()) return name + ": " + why;
  }
  return ec ? ec.message() : "";
}

// An installation over a league folder that holds files swaps the folder with the staged league, so
// that the league folder holds exactly the package's league, and the old league waits in the staging
// folder until the new one has opened. For as long as the old league may have to come back, the
// staging folder holds a marker (kReplacesName): the league folder's name, and the device and inode of
// the staged league's folder, by which the put-back knows whether that folder stands in the league
// folder's place. Where the file system cannot swap two folders at once, the old league is renamed to
// kOldLeagueName in the staging folder first.
constexpr const char* kReplacesName = "replaces";
constexpr const char* kOldLeagueName = "old";
constexpr const char* kStagedLeagueName = "league";
constexpr const char* kPutAsideName = "new";

struct FolderId {
  unsigned long long device = 0, inode = 0;
  bool operator==(const FolderId&) const = default;
};

std::optional<FolderId> IdOf(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  return FolderId{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
}

// Swaps the folders at `a` and `b` at once; false (errno telling why) when that cannot be done.
bool ExchangeFolders(const std::string& a, const std::string& b) {
  return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

// Whether errno says that the file system cannot swap two folders at once.
bool CannotExchange(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

void SyncFolderIfAny(const std::string& folder) {
  try {
    base::SyncFolder(folder);
  } catch (const base::FileError&) {
    // The moves are made; only their durability waits for the file system.
  }
}

// Puts the old league back in the league folder of the seasons folder `seasons` that the marker of
// the staging folder `staging` names, where the staged league stands in its place (or the league folder
// is missing while the old league waits in kOldLeagueName), and removes the marker. True when the league
// folder holds the old league (or never lost it); false when the old league could not be moved back,
// and the marker stays for the next start-up.
bool PutBackOldLeague(const std::string& seasons, const std::string& staging) {
  const std::string marker = base::JoinPath(staging, kReplacesName);
  std::string text;
  try {
    text = base::ReadWholeFile(marker, 4096);
  } catch (const base::FileError&) {
    return !base::PathExists(marker);
  }
  std::istringstream in(text);
  std::string name;
  FolderId staged;
  std::error_code ec;
  // A marker that does not name one league folder of the seasons folder moves nothing.
  if (std::getline(in, name) && in >> staged.device >> staged.inode && base::IsBareFileName(name) &&
      !IsStagingFolderName(name)) {
    const std::string target = base::JoinPath(seasons, name);
    const std::string old = base::JoinPath(staging, kOldLeagueName);
    const std::optional<FolderId> now = IdOf(target);
    if (now && *now == staged) {
      if (IdOf(old)) {
        fs::rename(target, base::JoinPath(staging, kPutAsideName), ec);
        if (!ec) fs::rename(old, target, ec);
        if (ec) return false;
      } else if (!ExchangeFolders(target, base::JoinPath(staging, kStagedLeagueName))) {
        return false;
      }
    } else if (!now && IdOf(old)) {
      fs::rename(old, target, ec);
      if (ec) return false;
    }
    SyncFolderIfAny(seasons);
    SyncFolderIfAny(staging);
  }
  fs::remove(marker, ec);
  if (ec) return false;
  SyncFolderIfAny(staging);
  return true;
}

// Installs the unpacked league in `league` (the staging folder's kStagedLeagueName) in place of the
// league folder `target`, which holds files, and opens it there. Only a league that opened stays;
// any failure puts the old league back, and a kill before the end leaves the marker for the next
// start-up to put it back. Returns whether the league was installed and opened (the user told why
// not).
bool SwapIn(Program& p, StagingFolder& staging, const std::string& league, const std::string& target) {
  const std::string cannot = "The season cannot be installed: ";
  const std::string seasons = fs::path(target).parent_path().string();
  const std::string marker = staging.sub(kReplacesName);
  const std::optional<FolderId> staged = IdOf(league);
  std::error_code ec;
  try {
    if (!staged) throw base::FileError("the unpacked league cannot be found");
    base::RewriteWholeFile(marker, base::LastComponent(target) + "\n" + std::to_string(staged->device) + " " +
                                       std::to_string(staged->inode) + "\n");
  } catch (const base::FileError& e) {
    fs::remove(marker, ec);
    Report(p, cannot + e.what() + ". Nothing was installed.");
    return false;
  }
  auto putBack = [&]() -> std::string {
    if (PutBackOldLeague(seasons, staging.path())) return "Nothing was installed.";
    staging.Keep();
    return "The old league could not all be put back in its folder; it will be when the program next "
           "starts.";
  };
  if (!ExchangeFolders(league, target)) {
    const int error = errno;
    std::string why;
    if (CannotExchange(error)) {
      fs::rename(target, staging.sub(kOldLeagueName), ec);
      if (!ec) fs::rename(league, target, ec);
      if (ec) why = ec.message();
    } else {
      why = std::strerror(error);
    }
    if (!why.empty()) {
      Report(p,
             cannot + "the league folder \"" + target + "\" cannot be replaced (" + why + "). " + putBack());
      return false;
    }
  }
  SyncFolderIfAny(seasons);
  SyncFolderIfAny(staging.path());
  const std::string before = p.folders.LeagueFolder;
  // The league folder keeps its closing separator.
  if (!ZQSETUPFORM::OpenLeagueFolder(p, base::JoinPath(target, ""))) {  // reports why; the open league stays
    Report(p, "The season was not installed. " + putBack());
    return false;
  }
  // The new league stays: the marker goes, and the old league with the staging folder.
  fs::remove(marker, ec);
  if (ec) {
    // The old league comes back: so does the league that was open.
    Report(p, cannot + "\"" + marker + "\" cannot be removed (" + ec.message() + "). " + putBack());
    ZQSETUPFORM::OpenLeagueFolder(p, before);
    return false;
  }
  SyncFolderIfAny(staging.path());
  return true;
}

// Fills the league-wide player table with every record of the open league's player file.
void FillAllPlayers(Program& p) {
  LeagueState& league = p.league;
  const std::string path = base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
  const std::int64_t count = std::min<std::int64_t>(PlayerRecordCount(path), kAllPlayersLimit);
  league.AllPlayers.assign(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)) + 1, PlayerRecord{});
  base::RecordFile file(path, kPlayerRecordLength);
  for (std::int64_t n = 1; n <= count; ++n)
    file.readRecord(n, league.AllPlayers[static_cast<std::size_t>(n)]);
  league.AllPlayersCount = static_cast<int>(std::max<std::int64_t>(count, 0));
}

// The end of an installation that opened its league: the player table, the message and the flags.
// `unread`, when not empty, tells what of the package could not be read, in place of the message.
InstallResult Complete(Program& p, const std::string& target, const std::string& unread = "") {
  FillAllPlayers(p);
  // Kept (c): a package not read whole would be told installed by "Installation Complete!".
  if (unread.empty()) {
    p.prompts->Message("Installation Complete!", "Season Installed!");
  } else {
    Report(p, unread);
  }
  dashboard::RequestRefresh(p);
  dashboard::ReleasePaint(p);
  ZQGAMECALLS::SetGameInProgress(p, false);
  return {true, base::JoinPath(target, "")};
}

// A folder name with no package chosen: the folder (made when it is missing, after the question when it
// holds files) opens as the league as it stands, as the loaders open any folder that lacks the league's
// files, and the installation completes; `unread` tells why a chosen package could not be read.
InstallResult InstallNoPackage(Program& p, const std::string& name, const std::string& unread = "") {
  const std::string target = base::ResolveCase(base::JoinPath(p.folders.SeasonsFolder, name));
  if (HoldsAnyFile(target) && !p.prompts->AskYesNoStop(kOverwrite, kOverwrite)) return {};
  const std::string before = p.folders.LeagueFolder;
  try {
    if (!base::EnsureFolder(target)) throw base::FileError(std::strerror(errno));
    // The league folder keeps its closing separator.
    const std::string league = base::JoinPath(target, "");
    ZQSETUPFORM::SetLeagueFolder(p, league);
    ZQLOAD::SaveSetup(p);
    ZQLOAD::LoadSetup(p);  // opens the rules
    if (p.folders.LeagueFolder != league) throw base::FileError("its rules cannot be read or written");
    ZQLOAD::LoadAllTeams(p);
    ZQLOAD::LoadRules(p);
    // Kept (b): the schedule and record book of the league open before would stay in memory, and the next
    // booking of a scheduled game writes them into this league's files.
    ZQLOAD::LoadSchedule(p);
    ZQLOAD::LoadRecordBook(p);
    NamePhotos(base::ResolveCase(base::JoinPath(target, kPlayerFileName)));
  } catch (const std::exception& e) {
    // Kept (c): a folder that cannot be made or opened would be told installed; the league open before
    // opens again.
    Report(p, "The league folder \"" + target + "\" cannot be installed (" + e.what() + ").");
    ZQSETUPFORM::OpenLeagueFolder(p, before);
    return {};
  }
  return Complete(p, target, unread);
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

std::string DownloadsFolder(const std::string& usersFolder, const std::string& userName) {
  if (userName.empty()) return base::JoinPath(usersFolder, "");
  return base::JoinPath(base::JoinPath(usersFolder, userName), "Downloads");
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
  if (name.empty()) {
    p.prompts->Message(kChooseSeason, kChooseSeason);
    return {};
  }
  if (!base::IsBareFileName(name) || IsStagingFolderName(name)) {
    Report(p, "\"" + name + "\" cannot name a league folder: it must be one folder name.");
    return {};
  }
  if (packagePath.empty()) return InstallNoPackage(p, name);
  const package_zip::Listing listing = package_zip::ListPackage(packagePath);
  // A package that cannot be read extracts nothing: its folder is installed as with no package chosen.
  if (listing.unreadable) return InstallNoPackage(p, name, listing.problem + " Nothing of it was installed.");
  if (!listing.problem.empty()) {
    Report(p, listing.problem + " Nothing was installed.");
    return {};
  }
  const std::string target = base::ResolveCase(base::JoinPath(p.folders.SeasonsFolder, name));
  std::error_code ec;
  const bool existed = fs::is_directory(target, ec);
  if (existed && HoldsAnyFile(target) && !p.prompts->AskYesNoStop(kOverwrite, kOverwrite)) return {};

  // The package is unpacked before the league folder is touched.
  StagingFolder staging(base::ResolveCase(p.folders.SeasonsFolder));
  const std::string league = staging.sub(kStagedLeagueName);
  if (staging.path().empty() || !base::EnsureFolder(league)) {
    Report(p, "The seasons folder \"" + p.folders.SeasonsFolder +
                  "\" cannot be written. Nothing was installed.");
    return {};
  }
  // A member that cannot be unpacked is left out, as a member the package lacks.
  std::string unpacked = package_zip::UnpackWhatCanBe(packagePath, league);
  if (!unpacked.empty()) unpacked += " The rest of the package was installed.";
  // A journal in a package is another computer's: it belongs to no procedure of this league.
  fs::remove(base::ResolveCase(base::JoinPath(league, storage::kLeagueJournalFileName)), ec);
  try {
    NamePhotos(base::ResolveCase(base::JoinPath(league, kPlayerFileName)));
  } catch (const base::FileError& e) {
    Report(p, std::string("The players of the season cannot be written: ") + e.what() +
                  ". Nothing was installed.");
    return {};
  }

  if (!existed || fs::is_empty(target, ec)) {
    // A new folder: the unpacked league takes its place whole, at once.
    fs::rename(league, target, ec);
    if (ec) {
      Report(p, "The league folder \"" + target + "\" cannot be created (" + ec.message() +
                    "). Nothing was installed.");
      return {};
    }
    // The league folder keeps its closing separator. A league that does not open says why; the open
    // league stays.
    if (!ZQSETUPFORM::OpenLeagueFolder(p, base::JoinPath(target, ""))) {
      std::error_code removeError;
      fs::remove_all(target, removeError);
      if (existed) base::EnsureFolder(target);
      return {};
    }
  } else {
    // The folder's files and folders that the package does not bring stay in the installed league.
    if (const std::string why = CopyWhatThePackageLacks(target, league); !why.empty()) {
      Report(p, "The season cannot be installed: the league folder's " + why + ". Nothing was installed.");
      return {};
    }
    if (!SwapIn(p, staging, league, target)) return {};
  }
  return Complete(p, target, unpacked);
}

void RemoveStaleStagingFolders(const Program& p) {
  const std::string seasons = base::ResolveCase(p.folders.SeasonsFolder);
  if (seasons.empty()) return;
  std::vector<fs::path> stale;
  std::error_code ec;
  for (fs::directory_iterator it(seasons, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!IsStagingFolderName(it->path().filename().string()) || !it->is_directory(typeError) ||
        it->is_symlink(typeError))
      continue;
    // A folder whose lock another installation holds is in use.
    const int lock = ::open((it->path() / kStagingLockName).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    const bool inUse = lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0;
    if (lock >= 0) ::close(lock);
    if (!inUse) stale.push_back(it->path());
  }
  for (const fs::path& folder : stale) {
    // An installation killed over a league folder: the old league goes back first, and stays here
    // where it cannot.
    if (PutBackOldLeague(seasons, folder.string())) fs::remove_all(folder, ec);
  }
}

}  // namespace ZQINSTALLFORM
