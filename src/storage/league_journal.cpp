#include "storage/league_journal.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <vector>

#include "base/free_space.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "program/program.h"

namespace storage {
namespace {

// Today's date as year-month-day, "2026-12-17".
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

constexpr char kKeptCopyMark[] = ".damaged-";
constexpr char kPartialCopySuffix[] = ".partial~";

// The regular files under `folder` (symbolic links are not followed, as the copy leaves them out) by
// their paths inside it, with their sizes.
std::map<std::string, std::uintmax_t> FilesUnder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::uintmax_t> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    const std::uintmax_t size = it->file_size(typeError);
    if (!typeError) files[fs::relative(it->path(), folder, typeError).generic_string()] = size;
  }
  if (ec) throw base::FileError("cannot read the folder " + folder);
  return files;
}

bool SameBytes(const std::string& a, const std::string& b) {
  std::ifstream one(a, std::ios::binary), two(b, std::ios::binary);
  if (!one || !two) return false;
  std::vector<char> x(1 << 16), y(1 << 16);
  for (;;) {
    one.read(x.data(), static_cast<std::streamsize>(x.size()));
    two.read(y.data(), static_cast<std::streamsize>(y.size()));
    if (one.gcount() != two.gcount() ||
        std::memcmp(x.data(), y.data(), static_cast<std::size_t>(one.gcount())) != 0)
      return false;
    if (!one || !two) return one.eof() && two.eof();
  }
}

// A whole number of kilobytes or, from a megabyte on, of megabytes with a tenth ("6.7 MB"): `up` rounds
// up, else down.
std::string SizeText(std::uintmax_t bytes, bool up) {
  constexpr std::uintmax_t kKilobyte = 1024, kTenthOfAMegabyte = 1024 * 1024 / 10;
  char text[32];
  if (bytes < 1024 * 1024) {
    std::snprintf(text, sizeof text, "%ju KB", (bytes + (up ? kKilobyte - 1 : 0)) / kKilobyte);
  } else {
    const std::uintmax_t tenths = (bytes + (up ? kTenthOfAMegabyte - 1 : 0)) / kTenthOfAMegabyte;
    std::snprintf(text, sizeof text, "%ju.%ju MB", tenths / 10, tenths % 10);
  }
  return text;
}

// Keeps the league folder as it is beside it, "<folder>.damaged-<date>" (with "-2", "-3", ... behind it
// when that name is taken), and gives the copy's path. A copy kept so before that holds the same files
// with the same bytes is the copy: an opening declined again keeps no second one. base::FileError when
// it cannot be made, saying how much room it needs where there is not enough.
std::string KeepFolderAsFound(const std::string& folder) {
  namespace fs = std::filesystem;
  std::string normal = fs::absolute(fs::path(folder)).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  const fs::path parent = fs::path(normal).parent_path();
  const std::string keptName = fs::path(normal).filename().string() + kKeptCopyMark;
  const std::map<std::string, std::uintmax_t> files = FilesUnder(normal);
  std::error_code ec;
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (!name.starts_with(keptName) || name.ends_with(kPartialCopySuffix) || it->is_symlink(typeError) ||
        !it->is_directory(typeError))
      continue;
    const std::string kept = it->path().string();
    if (FilesUnder(kept) != files) continue;
    bool same = true;
    for (const auto& [file, size] : files) {
      same = SameBytes(base::JoinPath(normal, file), base::JoinPath(kept, file));
      if (!same) break;
    }
    if (same) return kept;
  }
  std::string copy = normal + kKeptCopyMark + Today();
  for (int n = 2; fs::exists(copy, ec) || ec; ++n) {
    if (n > 99) throw base::FileError("cannot keep a copy of " + normal);
    copy = normal + kKeptCopyMark + Today() + "-" + std::to_string(n);
  }
  const std::string partial = copy + kPartialCopySuffix;
  fs::remove_all(partial, ec);
  std::uintmax_t needed = 0;
  for (const auto& [file, size] : files) needed += size;
  const std::string parentFolder = parent.string();
  const std::uintmax_t room = base::FreeSpaceOf(parentFolder);
  const std::string noRoom =
      "there is no room for a copy of the league folder as it was found, which is kept "
      "before anything else is done: the copy needs " +
      SizeText(needed, true) + " and " + SizeText(room, false) + " are free in \"" + parentFolder + "\"";
  if (room < needed) throw base::FileError(noRoom);
  fs::copy(normal, partial, fs::copy_options::recursive | fs::copy_options::skip_symlinks, ec);
  if (!ec) fs::rename(partial, copy, ec);
  if (ec) {
    const bool full = ec == std::errc::no_space_on_device;
    fs::remove_all(partial, ec);
    if (full) throw base::FileError(noRoom);
    throw base::FileError("cannot keep a copy of " + normal + " as " + copy);
  }
  return copy;
}

}  // namespace

std::string LeagueJournalKey(const Program& p) {
  if (p.folders.ProgramFolder.empty()) return "";
  const std::string path = base::JoinPath(p.folders.ProgramFolder, kJournalKeyFileName);
  try {
    std::string key = base::ReadWholeFile(path, 4096);
    if (key.size() == base::kJournalKeySize) return key;
  } catch (const base::FileError&) {
  }
  std::string key(base::kJournalKeySize, '\0');
  for (std::size_t got = 0; got < key.size();) {
    const ssize_t n = ::getrandom(key.data() + got, key.size() - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return "";
    got += static_cast<std::size_t>(n);
  }
  try {
    base::RewriteWholeFile(path, key);
    std::error_code ec;
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
  } catch (const base::FileError&) {
    return "";
  }
  return key;
}

base::RollbackJournal* LeagueFolderJournal(const Program& p) {
  base::RollbackJournal* journal = p.journal.OpenJournal;
  return journal && journal->IsOwnFolder(p.folders.LeagueFolder) ? journal : nullptr;
}

bool JournalKnowsFile(const base::RollbackJournal* journal, const base::RecordFile& file) {
  return journal != nullptr && journal->KnownContents(file.path()) != nullptr;
}

void ReadSlotUnlessHeld(base::RecordFile& file, const base::RollbackJournal* journal, std::int64_t n,
                        void* dest, std::size_t size) {
  const std::string* known = journal != nullptr && n >= 1 ? journal->KnownContents(file.path()) : nullptr;
  if (known != nullptr) {
    const std::uint64_t at = static_cast<std::uint64_t>(n - 1) * file.recordLength();
    if (at + size <= known->size() && std::memcmp(known->data() + at, dest, size) == 0) return;
  }
  file.read(n, dest, size);
}

std::vector<std::string> LeagueJournalFolders(const std::string& leagueFolder, const std::string& dataRoot) {
  namespace fs = std::filesystem;
  std::vector<std::string> folders = {leagueFolder};
  if (!dataRoot.empty() && fs::absolute(fs::path(dataRoot)).lexically_normal() !=
                               fs::absolute(fs::path(leagueFolder)).lexically_normal())
    folders.push_back(dataRoot);
  return folders;
}

LeagueJournalScope::LeagueJournalScope(Program& p) : p_(p) {
  JournalState& state = p_.journal;
  if (state.OpenJournal) {
    if (state.OpenJournal->Folder() != p_.folders.LeagueFolder)
      throw base::FileError("a journal is open on another folder than " + p_.folders.LeagueFolder);
    journal_ = state.OpenJournal;
    return;
  }
  own_ = std::make_unique<base::RollbackJournal>(
      LeagueJournalFolders(p_.folders.LeagueFolder, p_.folders.DataRoot), kLeagueJournalFileName,
      LeagueJournalKey(p_));
  own_->StopAfterWrites(state.StopAfterWrites);
  journal_ = own_.get();
  state.OpenJournal = journal_;
}

LeagueJournalScope::~LeagueJournalScope() {
  // The journal itself (own_, destroyed after this) puts the old bytes back unless it was committed.
  if (own_) p_.journal.OpenJournal = nullptr;
}

void LeagueJournalScope::Commit() {
  if (own_) own_->Commit();
}

void LeagueJournalScope::CommitInBackground() {
  if (!own_) return;
  // The journal is no longer this procedure's, whether its first half succeeds or puts the old bytes
  // back.
  p_.journal.OpenJournal = nullptr;
  journal_ = nullptr;
  base::RollbackJournal::CommitInBackground(std::move(own_));
}

std::string LeagueJournalScope::RollBackAndTell(const std::string& before) {
  if (!own_ || own_->RollBack()) return "The league files are as they were before " + before + ".";
  return "The league files could not all be put back as they were before " + before + " (" +
         own_->RollBackError() + "); the league will be restored when it is next opened.";
}

bool RecoverLeagueJournal(Program& p, const std::string& folder) {
  if (folder.empty()) return false;
  // The journal of the procedure that runs on the folder (an installation opening the league it has
  // just put there) is no unfinished procedure's.
  if (p.journal.OpenJournal && p.journal.OpenJournal->IsOwnFolder(folder)) return false;
  const std::vector<std::string> folders = LeagueJournalFolders(folder, p.folders.DataRoot);
  const base::JournalRecovery result =
      base::RollbackJournal::Recover(folders, kLeagueJournalFileName, LeagueJournalKey(p));
  if (!result.found || result.restored) return result.found;
  const std::string journal = base::ResolveCase(base::JoinPath(folder, kLeagueJournalFileName));
  std::string text = "The league in \"" + folder + "\" was left by a procedure that did not finish. ";
  if (!result.unmatched.empty() || result.unchecked || result.damaged || result.foreign) {
    // Nothing is changed before the user has been told, and the folder as found is kept first.
    std::string copy;
    try {
      copy = KeepFolderAsFound(folder);
    } catch (const base::FileError& e) {
      throw base::FileError(
          "the league in \"" + folder +
          "\" was left by a procedure that did not finish, and nothing can be put back from "
          "its journal; " +
          e.what());
    }
    text += "Its journal \"" + journal + "\"";
    if (!result.unmatched.empty()) {
      text +=
          " was not written against the league files as they are now (it may have come with a backup or from "
          "another league's folder): putting it back would undo what these files hold now, and leave the "
          "other files as they are:";
      for (const std::string& file : result.unmatched) text += "\n" + file;
      text += "\nSo nothing is put back from it.";
    } else if (result.unchecked) {
      text +=
          " does not tell what its procedure left in every league file (it may have been written by an "
          "earlier version of the program), so it cannot be checked against the league files as they are "
          "now: putting it back could undo what they hold now. So nothing is put back from it, and the "
          "league files may not agree with one another.";
    } else {
      text +=
          result.foreign
              ? " was not written by this program on this computer (it may have come with a copied folder or "
                "a package), so nothing is put back from it, and the league files"
              : " is damaged, so the league files cannot be put back as they were before that procedure, "
                "and they";
      text += " may not agree with one another.";
    }
    text += " A copy of the league folder as it was found is kept in \"" + copy + "\".";
  } else {
    text += "These files could not be put back as they were before it:";
    for (const std::string& file : result.notRestored) text += "\n" + file;
    text += "\nThe other league files are as they were before it.";
  }
  text += "\n\nOpen the league as it is? Its journal will be kept as \"" + journal +
          ".damaged\". If not, the league is not opened and stays as it is.";
  if (p.prompts->AskYesNo(text, "Open League")) {
    base::RollbackJournal::SetAside(folders, kLeagueJournalFileName);
    return true;
  }
  throw base::FileError("the league in " + folder +
                        " was not opened: a procedure that did not finish left it");
}

bool RecoverLeagueJournal(const std::string& folder, const std::string& dataRoot) {
  if (folder.empty()) return false;
  const base::JournalRecovery result =
      base::RollbackJournal::Recover(LeagueJournalFolders(folder, dataRoot), kLeagueJournalFileName);
  if (result.found && !result.restored)
    throw base::FileError("the journal in " + folder + " cannot be put back whole");
  return result.found;
}

}  // namespace storage
