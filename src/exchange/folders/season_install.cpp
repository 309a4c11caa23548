#include "exchange/folders/season_install.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "base/numtext.h"
#include "base/package_zip.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "base/scripted_prompts.h"
#include "engine/control/setup_calls.h"
#include "folders/active_season.h"
#include "folders/league_folders.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_journal.h"
#include "storage/player_file.h"
#include "storage/record_book_file.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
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

// Puts the old files back after a failed installation, and says where the league folder stands.
std::string TellRolledBack(base::RollbackJournal& journal) {
  if (journal.RollBack()) return "Nothing was installed.";
  return "The league folder could not all be put back as it was (" + journal.RollBackError() +
         "); it will be when the league is next opened.";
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
    if (!path_.empty()) fs::remove_all(path_, ec);
    if (lock_ >= 0) ::close(lock_);
  }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string sub(const std::string& name) const { return base::JoinPath(path_, name); }

 private:
  std::string path_;
  int lock_ = -1;
};

// A journal of a league folder made the open procedure's for a while, so that openings and writers of
// the league inside it keep to it.
class HeldJournal {
 public:
  HeldJournal(Program& p, base::RollbackJournal& journal) : p_(p), before_(p.journal.OpenJournal) {
    p_.journal.OpenJournal = &journal;
  }
  ~HeldJournal() { p_.journal.OpenJournal = before_; }
  HeldJournal(const HeldJournal&) = delete;
  HeldJournal& operator=(const HeldJournal&) = delete;

 private:
  Program& p_;
  base::RollbackJournal* before_;
};

// Why the league unpacked in `league` does not open ("" when it does): the league folder's checks,
// then the loaders of an opening with its check of the player file against the rosters, run on a copy in
// `check` by a program of their own that writes its data-root files into `root` and tells nobody, so that the
// league's files, the open league and the user are not touched; and at least one team must be in use.
std::string StagedLeagueProblem(const Program& p, const std::string& league, const std::string& check,
                                const std::string& root) {
  if (std::string problem = ZQSETUPFORM::LeagueFolderProblem(league); !problem.empty()) return problem;
  std::error_code ec;
  fs::copy(league, check, fs::copy_options::recursive, ec);
  if (ec || !base::EnsureFolder(root)) return "it cannot be copied for its check (" + ec.message() + ")";
  auto scratch = std::make_unique<Program>();
  scratch->folders = p.folders;
  scratch->folders.DataRoot = root;
  scratch->folders.LeagueFolder = check;
  scratch->settings = p.settings;
  scratch->sideFiles.RecordsFolder = check;
  auto silent = std::make_unique<base::ScriptedPrompts>();
  silent->defaultYes = true;  // the opening of the installed league asks the user again
  scratch->prompts = std::move(silent);
  try {
    ZQLOAD::LoadRules(*scratch);
    if (scratch->folders.LeagueFolder != check) return "its rules cannot be read or written";
    ZQLOAD::LoadAllTeams(*scratch);
    // As the opening checks it, without keeping a damaged file aside.
    if (std::string problem = ZQLOAD::PlayerFileProblem(*scratch); !problem.empty())
      return std::string("its player file ") + kPlayerFileName + " is damaged: " + problem;
    ZQLOAD::LoadSchedule(*scratch);
    ZQLOAD::LoadRecordBook(*scratch);
  } catch (const std::exception& e) {
    return e.what();
  }
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (scratch->league.Teams[static_cast<std::size_t>(t)].InUse == 1) return "";
  }
  return "no team of its team file is in use";
}

// Installs the checked league in `league` over the league folder `target`, which holds files: each file
// of `league` replaces the file of the same name (in any case) under the league journal of `target`,
// and the league is opened there with the journal still open. Only a league that opened is committed;
// any failure puts the old files back, and a crash leaves the journal for the next opening to put them
// back. Returns whether the league was installed and opened (the user told why not).
bool SwapIn(Program& p, const std::string& league, const std::string& target) {
  const std::string cannot = "The season cannot be installed: ";
  std::unique_ptr<base::RollbackJournal> journal;
  try {
    journal = std::make_unique<base::RollbackJournal>(
        storage::LeagueJournalFolders(target, p.folders.DataRoot), storage::kLeagueJournalFileName,
        storage::LeagueJournalKey(p));
  } catch (const base::FileError& e) {
    Report(p, cannot + e.what() + ". Nothing was installed.");
    return false;
  }
  journal->StopAfterWrites(p.journal.StopAfterWrites);
  HeldJournal held(p, *journal);
  try {
    std::vector<std::pair<std::string, std::string>> moves;  // a file of the league and where it goes
    std::error_code ec;
    for (fs::directory_iterator it(league, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      if (!it->is_regular_file(typeError)) continue;
      const std::string to = journal->Resolve(base::JoinPath(target, it->path().filename().string()));
      journal->ProtectWholeFile(to);
      moves.emplace_back(it->path().string(), to);
    }
    if (ec) throw base::FileError("the unpacked files cannot be read (" + ec.message() + ")");
    journal->Seal();  // one sync keeps every file that is replaced
    for (const auto& [from, to] : moves) {
      journal->BeforeReplace(to);
      fs::rename(from, to, ec);
      if (ec)
        throw base::FileError("\"" + base::LastComponent(to) + "\" cannot be replaced (" + ec.message() +
                              ")");
      journal->AfterWrite();
    }
  } catch (const base::FileError& e) {
    Report(p, cannot + e.what() + ". " + TellRolledBack(*journal));
    return false;
  }
  const std::string before = p.folders.LeagueFolder;
  if (!ZQSETUPFORM::OpenLeagueFolder(p, target)) {  // reports why; the open league stays
    Report(p, "The season was not installed. " + TellRolledBack(*journal));
    return false;
  }
  try {
    journal->Commit();
  } catch (const base::FileError& e) {
    // The old files come back: so does the league that was open.
    Report(p, cannot + e.what() + ". " + TellRolledBack(*journal));
    ZQSETUPFORM::OpenLeagueFolder(p, before);
    return false;
  }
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
  if (!base::IsBareFileName(name) || IsStagingFolderName(name)) {
    Report(p, "\"" + name + "\" cannot name a league folder: it must be one folder name.");
    return {};
  }
  const std::string package = base::LastComponent(packagePath);
  const package_zip::Listing listing = package_zip::ListPackage(packagePath);
  if (!listing.problem.empty()) {
    Report(p, listing.problem + " Nothing was installed.");
    return {};
  }
  for (const char* needed : kLeagueFileSet) {
    const bool held = std::any_of(listing.names.begin(), listing.names.end(),
                                  [&](const std::string& n) { return Lower(n) == Lower(needed); });
    if (!held) {
      Report(p, "The package \"" + package + "\" holds no league: " + needed +
                    " is missing. Nothing was installed.");
      return {};
    }
  }

  // The package is unpacked and checked whole before the league folder is looked at.
  StagingFolder staging(base::ResolveCase(p.folders.SeasonsFolder));
  const std::string league = staging.sub("league");
  if (staging.path().empty() || !base::EnsureFolder(league)) {
    Report(p, "The seasons folder \"" + p.folders.SeasonsFolder +
                  "\" cannot be written. Nothing was installed.");
    return {};
  }
  if (std::string problem = package_zip::UnpackPackage(packagePath, league); !problem.empty()) {
    Report(p, problem + " Nothing was installed.");
    return {};
  }
  // A journal in a package is another computer's: it belongs to no procedure of this league.
  std::error_code ec;
  fs::remove(base::ResolveCase(base::JoinPath(league, storage::kLeagueJournalFileName)), ec);
  // The package's league is checked as it came, before its players get their photo names.
  if (std::string problem = StagedLeagueProblem(p, league, staging.sub("check"), staging.sub("root"));
      !problem.empty()) {
    Report(p, "The package \"" + package + "\" holds no league that opens: " + problem +
                  ". Nothing was installed.");
    return {};
  }
  try {
    NamePhotos(base::ResolveCase(base::JoinPath(league, kPlayerFileName)));
  } catch (const base::FileError& e) {
    Report(p, std::string("The players of the season cannot be written: ") + e.what() +
                  ". Nothing was installed.");
    return {};
  }

  const std::string target = base::ResolveCase(base::JoinPath(p.folders.SeasonsFolder, name));
  const bool existed = fs::is_directory(target, ec);
  if (existed && HoldsAnyFile(target) && !p.prompts->AskYesNo(kOverwrite, kOverwrite)) return {};
  if (!existed || fs::is_empty(target, ec)) {
    // A new folder: the checked league takes its place whole, at once.
    fs::rename(league, target, ec);
    if (ec) {
      Report(p, "The league folder \"" + target + "\" cannot be created (" + ec.message() +
                    "). Nothing was installed.");
      return {};
    }
    if (!ZQSETUPFORM::OpenLeagueFolder(p, target)) {  // reports why; the open league stays
      std::error_code removeError;
      fs::remove_all(target, removeError);
      if (existed) base::EnsureFolder(target);
      return {};
    }
  } else if (!SwapIn(p, league, target)) {
    return {};
  }
  FillAllPlayers(p);
  p.prompts->Message("Installation Complete!", "Season Installed!");
  dashboard::RequestRefresh(p);
  dashboard::ReleasePaint(p);
  ZQGAMECALLS::SetGameInProgress(p, false);
  return {true, target};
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
  for (const fs::path& folder : stale) fs::remove_all(folder, ec);
}

}  // namespace ZQINSTALLFORM
