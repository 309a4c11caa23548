#include "base/folder_listing.h"

#include <dirent.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace base {

struct FolderListing::Names {
  std::unordered_map<std::string, std::string> byLowerCase;  // one entry's name for each lower-case form
  std::unordered_set<std::string> ambiguous;                 // lower-case forms of more than one entry
  bool stale = false;                                        // to be listed anew at the next use
};

namespace {

using Names = FolderListing::Names;

// The changes of a folder's entries that its notices tell, with the notices that the watch ended.
constexpr std::uint32_t kWatchedChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_ONLYDIR;
// The folders whose listings are kept at once (a league's folder, with room for a few more).
constexpr std::size_t kKeptFolders = 4;

struct WatchedFolder {
  std::string folder;  // as given
  dev_t device = 0;
  ino_t inode = 0;
  int watch = -1;  // -1 once the watch ended: listed anew at the next use
  std::shared_ptr<Names> names;
};

// The kept listings of the process, with the descriptor their notices come through. A process forked
// from this one shares the descriptor's queue: it takes a queue of its own and lists its folders anew.
struct KeptListings {
  std::mutex mutex;
  int notices = -1;
  pid_t owner = 0;                     // the process that opened `notices`
  bool none = false;                   // no notices can be had: every use lists the folder
  std::vector<WatchedFolder> folders;  // the most recently listed last
};

KeptListings& Listings() {
  static KeptListings kept;
  return kept;
}

void AddListedName(Names& names, const char* name) {
  auto [entry, added] = names.byLowerCase.try_emplace(LowerCaseName(name), name);
  if (!added && entry->second != name) names.ambiguous.insert(entry->first);
}

void RemoveListedName(Names& names, const char* name) {
  const std::string lower = LowerCaseName(name);
  if (names.ambiguous.count(lower) != 0) {
    names.stale = true;
    return;
  }
  const auto entry = names.byLowerCase.find(lower);
  if (entry != names.byLowerCase.end() && entry->second == name) names.byLowerCase.erase(entry);
}

std::shared_ptr<Names> ReadFolderListing(const std::string& folder) {
  auto names = std::make_shared<Names>();
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) AddListedName(*names, entry->d_name);
    ::closedir(dir);
  }
  return names;
}

// Whether every change of the folder's entries reaches its notices: a local file system, which only
// this machine changes.
bool NoticesTellEveryChange(const std::string& folder) {
  struct statfs info {};
  if (::statfs(folder.c_str(), &info) != 0) return false;
  switch (static_cast<unsigned long>(info.f_type)) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
      return true;
    default:
      return false;
  }
}

void EndFolderWatch(KeptListings& kept, const WatchedFolder& folder) {
  if (folder.watch < 0) return;
  // Two paths of one folder share its watch.
  for (const WatchedFolder& other : kept.folders) {
    if (&other != &folder && other.watch == folder.watch) return;
  }
  ::inotify_rm_watch(kept.notices, folder.watch);
}

// Applies the notices queued since the last use to the folders kept.
void ReadFolderNotices(KeptListings& kept) {
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(kept.notices, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nothing more queued (EAGAIN)
    for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(n);) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      const char* name = buffer + at + sizeof event;
      at += sizeof event + event.len;
      if ((event.mask & IN_Q_OVERFLOW) != 0) {
        // Notices were lost: every folder is listed anew.
        for (WatchedFolder& folder : kept.folders) folder.names->stale = true;
        continue;
      }
      for (WatchedFolder& folder : kept.folders) {
        if (folder.watch != event.wd) continue;
        if ((event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_UNMOUNT)) != 0) {
          folder.watch = -1;
          folder.names->stale = true;
        } else if (event.len > 0 && (event.mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
          AddListedName(*folder.names, name);
        } else if (event.len > 0 && (event.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
          RemoveListedName(*folder.names, name);
        }
      }
    }
  }
}

}  // namespace

std::string LowerCaseName(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

FolderListing::FolderListing(const std::string& folder) {
  KeptListings& kept = Listings();
  const std::lock_guard<std::mutex> lock(kept.mutex);
  if (kept.notices >= 0 && kept.owner != ::getpid()) {
    ::close(kept.notices);
    kept.notices = -1;
    kept.folders.clear();
  }
  if (kept.notices < 0 && !kept.none) {
    kept.notices = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    kept.owner = ::getpid();
    kept.none = kept.notices < 0;
  }
  struct stat info {};
  if (kept.none || ::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    names_ = ReadFolderListing(folder);
    return;
  }
  ReadFolderNotices(kept);
  auto watched = std::find_if(kept.folders.begin(), kept.folders.end(),
                              [&folder](const WatchedFolder& w) { return w.folder == folder; });
  if (watched != kept.folders.end()) {
    if (watched->watch >= 0 && !watched->names->stale && watched->device == info.st_dev &&
        watched->inode == info.st_ino) {
      names_ = watched->names;
      return;
    }
    EndFolderWatch(kept, *watched);
    kept.folders.erase(watched);
  }
  // Watched before it is listed, so that no change falls between the listing and the first notice.
  const int watch = NoticesTellEveryChange(folder)
                        ? ::inotify_add_watch(kept.notices, folder.c_str(), kWatchedChanges)
                        : -1;
  names_ = ReadFolderListing(folder);
  if (watch < 0) return;
  if (kept.folders.size() == kKeptFolders) {
    EndFolderWatch(kept, kept.folders.front());
    kept.folders.erase(kept.folders.begin());
  }
  kept.folders.push_back(WatchedFolder{folder, info.st_dev, info.st_ino, watch, names_});
}

FolderListing::~FolderListing() = default;

bool FolderListing::Find(const std::string& lower, std::string& name) const {
  const std::lock_guard<std::mutex> lock(Listings().mutex);
  const auto entry = names_->byLowerCase.find(lower);
  if (entry == names_->byLowerCase.end()) return false;
  name = entry->second;
  return true;
}

void FolderListing::Forget(const std::string& lower) {
  const std::lock_guard<std::mutex> lock(Listings().mutex);
  // Another entry of the form may be left: the next use lists the folder anew.
  if (names_->ambiguous.count(lower) != 0) names_->stale = true;
  names_->byLowerCase.erase(lower);
}

}  // namespace base
