#include "base/rollback_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/free_space.h"
#include "base/paths.h"
#include "base/record_file.h"

namespace fs = std::filesystem;

namespace base {
namespace {

// Batches of "RDDJRNL2" journals carry BatchHash; a journal of the first form ("RDDJRNL1", FNV-1a byte
// by byte), left by an earlier version of the program, is still recovered.
constexpr char kHeader[] = "RDDJRNL2";
constexpr char kFirstHeader[] = "RDDJRNL1";
constexpr std::size_t kHeaderSize = sizeof kHeader - 1;
static_assert(sizeof kFirstHeader == sizeof kHeader);
constexpr char kMark = 'M';
constexpr std::uint32_t kLongestPath = 4096;

std::uint64_t Fnv1a(const char* data, std::size_t size) {
  std::uint64_t hash = 14695981039346656037ull;
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= static_cast<unsigned char>(data[i]);
    hash *= 1099511628211ull;
  }
  return hash;
}

// FNV-1a's step on 64-bit little-endian words in four interleaved lanes (so that the multiplications do
// not wait on one another), the last bytes one by one, the lanes and the length folded and mixed: fast
// enough for the megabytes of a day's kept files, and any torn or damaged tail changes it.
std::uint64_t BatchHash(const char* data, std::size_t size) {
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t lane[4] = {14695981039346656037ull, 14695981039346656037ull ^ 1, 14695981039346656037ull ^ 2,
                           14695981039346656037ull ^ 3};
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    for (int k = 0; k < 4; ++k) {
      std::uint64_t word;
      std::memcpy(&word, data + i + 8 * static_cast<std::size_t>(k), 8);
      lane[k] = (lane[k] ^ word) * kPrime;
    }
  }
  std::uint64_t hash = (lane[0] ^ (lane[1] >> 1)) * kPrime;
  hash = (hash ^ lane[2] ^ (lane[3] << 1)) * kPrime;
  for (; i < size; ++i) hash = (hash ^ static_cast<unsigned char>(data[i])) * kPrime;
  hash ^= size;
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdull;
  hash ^= hash >> 33;
  return hash;
}

// ASCII letters in lower case, as names are matched without regard to case.
std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads the journal's bytes in order; every read fails softly at the end of the bytes.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  std::size_t pos() const { return pos_; }
  bool number(std::uint64_t& value, int size) {
    if (bytes_.size() - pos_ < static_cast<std::size_t>(size)) return false;
    value = 0;
    for (int i = 0; i < size; ++i)
      value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += static_cast<std::size_t>(size);
    return true;
  }
  bool text(std::string& out, std::uint64_t size) {
    if (bytes_.size() - pos_ < size) return false;
    out.assign(bytes_, pos_, static_cast<std::size_t>(size));
    pos_ += static_cast<std::size_t>(size);
    return true;
  }

 private:
  const std::string& bytes_;
  std::size_t pos_ = 0;
};

struct Entry {
  char kind = 0;
  std::string path;  // relative to the journal's folder
  bool existed = false;
  std::uint64_t offset = 0;
  std::string data;
};

// A stored path may name only a file inside the journal's folder.
bool IsSafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
  for (const auto& part : fs::path(path)) {
    if (part == ".." || part == ".") return false;
  }
  return true;
}

// The entries of the complete batches of a journal, in order; a torn or damaged tail is left out.
std::vector<Entry> ReadCompleteBatches(const std::string& bytes) {
  std::vector<Entry> done;
  if (bytes.size() < kHeaderSize) return done;
  const bool first = bytes.compare(0, kHeaderSize, kFirstHeader, kHeaderSize) == 0;
  if (!first && bytes.compare(0, kHeaderSize, kHeader, kHeaderSize) != 0) return done;
  const auto hashOf = [first](const char* data, std::size_t size) {
    return first ? Fnv1a(data, size) : BatchHash(data, size);
  };
  Reader in(bytes);
  std::string skip;
  in.text(skip, kHeaderSize);
  std::vector<Entry> batch;
  std::size_t batchStart = in.pos();
  for (;;) {
    std::uint64_t kind = 0;
    if (!in.number(kind, 1)) return done;
    if (kind == static_cast<unsigned char>(kMark)) {
      std::uint64_t size = 0, hash = 0;
      const std::size_t batchEnd = in.pos() - 1;
      if (!in.number(size, 8) || !in.number(hash, 8)) return done;
      if (size != batchEnd - batchStart || hash != hashOf(bytes.data() + batchStart, batchEnd - batchStart))
        return done;
      done.insert(done.end(), batch.begin(), batch.end());
      batch.clear();
      batchStart = in.pos();
      continue;
    }
    Entry e;
    e.kind = static_cast<char>(kind);
    if (e.kind != 'F' && e.kind != 'B' && e.kind != 'W') return done;
    std::uint64_t pathSize = 0, existed = 0, dataSize = 0;
    if (!in.number(pathSize, 4) || pathSize > kLongestPath || !in.text(e.path, pathSize)) return done;
    if (!in.number(existed, 1) || !in.number(e.offset, 8) || !in.number(dataSize, 8)) return done;
    if (!in.text(e.data, dataSize)) return done;
    if (!IsSafeRelativePath(e.path) || existed > 1) return done;
    e.existed = existed == 1;
    batch.push_back(std::move(e));
  }
}

int OpenForWriting(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw FileError("cannot open " + path);
  return fd;
}

void WriteAll(int fd, const char* data, std::size_t size, std::uint64_t offset, const std::string& path) {
  if (!TakeFreeSpace(fd, offset, size)) throw FileError("no space left for " + path);
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
    if (n <= 0) throw FileError("write failed in " + path);
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
}

void Undo(const Entry& e, const std::string& full) {
  std::error_code ec;
  if (e.kind == 'W' || (e.kind == 'F' && !e.existed)) {
    if (!e.existed) {
      fs::remove(full, ec);
      if (ec) throw FileError("cannot remove " + full);
      return;
    }
    RewriteRecordFile(full, std::max<std::size_t>(e.data.size(), 1), false, [&](RecordFile& file) {
      if (!e.data.empty()) file.write(1, e.data.data(), e.data.size());
    });
    return;
  }
  const int fd = OpenForWriting(full);
  try {
    if (e.kind == 'B') {
      WriteAll(fd, e.data.data(), e.data.size(), e.offset, full);
    } else if (::ftruncate(fd, static_cast<off_t>(e.offset)) != 0) {
      throw FileError("cannot cut " + full);
    }
    if (::fsync(fd) != 0) throw FileError("cannot sync " + full);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

// Appends `size` bytes of the file at `offset` to `out`; FileError (with `out` as it was) when they cannot
// all be read.
void AppendRange(const std::string& path, std::uint64_t offset, std::uint64_t size, std::string& out) {
  const std::size_t start = out.size();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError("cannot open " + path);
  out.resize(start + static_cast<std::size_t>(size));
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, out.data() + start + got, static_cast<std::size_t>(size) - got,
                              static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got != size) {
    out.resize(start);
    throw FileError("cannot read " + path);
  }
}

// Waits for the written data of all the open files at once. Syncs that run together are served
// together by the file system and the disk (one flush of the disk's cache can answer many of them),
// where syncs taken in turn each wait for their own. Returns the path of a file that could not be
// synced, or nullptr.
const std::string* SyncTogether(const std::vector<std::pair<int, const std::string*>>& open) {
  constexpr std::size_t kSyncThreads = 8;
  std::vector<char> failed(open.size(), 0);
  std::atomic<std::size_t> next{0};
  auto work = [&open, &failed, &next]() {
    for (std::size_t i = next.fetch_add(1); i < open.size(); i = next.fetch_add(1)) {
      if (::fdatasync(open[i].first) != 0) failed[i] = 1;
    }
  };
  std::vector<std::thread> threads;
  try {
    for (std::size_t t = 1; t < std::min(kSyncThreads, open.size()); ++t) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started and this one share the files.
  }
  work();
  for (std::thread& t : threads) t.join();
  for (std::size_t i = 0; i < open.size(); ++i) {
    if (failed[i]) return open[i].second;
  }
  return nullptr;
}

}  // namespace

RollbackJournal::RollbackJournal(std::string folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {
  if (folder_.empty()) throw FileError("no folder for the journal " + name_);
  journalPath_ = ResolveCase(JoinPath(folder_, name_));
  Recover(folder_, name_);
}

RollbackJournal::~RollbackJournal() {
  if (fd_ >= 0) ::close(fd_);
  if (committed_ || stopped_ || fd_ < 0) return;
  try {
    Recover(folder_, name_);
  } catch (...) {
    // The journal stays: the next opening of the folder tries again.
  }
}

RollbackJournal::FileState& RollbackJournal::Note(const std::string& path, std::string& full,
                                                  std::string& relative) {
  // A path is resolved and placed in the folder once per procedure: a booking writes the same files
  // record by record.
  auto known = paths_.find(path);
  if (known == paths_.end()) {
    KnownPath entry;
    entry.full = Resolve(path);
    entry.relative = RelativeToFolder(entry.full);
    known = paths_.emplace(path, std::move(entry)).first;
  }
  full = known->second.full;
  relative = known->second.relative;
  auto found = files_.find(relative);
  if (found != files_.end()) return found->second;
  FileState state;
  // One look at the file gives whether it is there, what it is and its length.
  struct stat info {};
  if (::stat(full.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) throw FileError("not a file: " + full);
    state.existed = true;
    state.oldLength = static_cast<std::uint64_t>(info.st_size);
  }
  AddEntry('F', relative, state.existed, state.oldLength, "");
  // A file about to be created joins the folder's listing.
  if (!state.existed && listed_ && relative.find('/') == std::string::npos)
    listing_.emplace(LowerCase(relative), relative);
  return files_.emplace(relative, state).first->second;
}

std::string RollbackJournal::RelativeToFolder(const std::string& full) const {
  const fs::path base = fs::absolute(fs::path(folder_)).lexically_normal();
  const std::string relative =
      fs::absolute(fs::path(full)).lexically_normal().lexically_relative(base).generic_string();
  if (!IsSafeRelativePath(relative)) throw FileError("not inside the journal's folder: " + full);
  return relative;
}

std::string RollbackJournal::Resolve(const std::string& path) {
  // A path met before in this procedure names the same file: its folder belongs to the procedure.
  if (auto known = paths_.find(path); known != paths_.end()) return known->second.full;
  // Only a name directly in the folder as the journal was given it.
  std::size_t start = folder_.size();
  if (path.compare(0, folder_.size(), folder_) != 0) return ResolveCase(path);
  if (folder_.back() != '/') {
    if (path.size() <= start || path[start] != '/') return ResolveCase(path);
    ++start;
  }
  const std::string name = path.substr(start);
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
    return ResolveCase(path);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return path;
  if (!listed_) {
    listing_.clear();
    if (DIR* dir = ::opendir(folder_.c_str())) {
      while (const dirent* entry = ::readdir(dir)) listing_.emplace(LowerCase(entry->d_name), entry->d_name);
      ::closedir(dir);
    }
    listed_ = true;
  }
  auto found = listing_.find(LowerCase(name));
  if (found == listing_.end()) return path;
  const std::string resolved = path.substr(0, start) + found->second;
  // A listed file removed since is forgotten.
  if (::stat(resolved.c_str(), &info) != 0) {
    listing_.erase(found);
    return path;
  }
  return resolved;
}

void RollbackJournal::AcceptResolvedPath(const std::string& full) {
  if (paths_.count(full) != 0) return;
  KnownPath entry;
  entry.full = full;
  entry.relative = RelativeToFolder(full);
  paths_.emplace(full, std::move(entry));
}

void RollbackJournal::AddEntry(char kind, const std::string& relative, bool existed, std::uint64_t offset,
                               const std::string& data) {
  AddEntryHead(kind, relative, existed, offset, data.size());
  pending_ += data;
}

void RollbackJournal::AddEntryHead(char kind, const std::string& relative, bool existed, std::uint64_t offset,
                                   std::uint64_t dataSize) {
  pending_.push_back(kind);
  PutNumber(pending_, relative.size(), 4);
  pending_ += relative;
  pending_.push_back(existed ? '\1' : '\0');
  PutNumber(pending_, offset, 8);
  PutNumber(pending_, dataSize, 8);
}

void RollbackJournal::AddEntryFromFile(char kind, const std::string& relative, bool existed,
                                       std::uint64_t offset, const std::string& full, std::uint64_t size) {
  const std::size_t start = pending_.size();
  AddEntryHead(kind, relative, existed, offset, size);
  try {
    AppendRange(full, offset, size, pending_);
  } catch (...) {
    pending_.resize(start);
    throw;
  }
}

void RollbackJournal::Protect(const std::string& path, std::uint64_t offset, std::uint64_t length) {
  std::string full, relative;
  FileState& state = Note(path, full, relative);
  if (state.whole) return;
  // Only the part within the file's length at the start: what lies beyond is undone by the length.
  constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t end = std::min(state.oldLength, length > kLast - offset ? kLast : offset + length);
  std::uint64_t at = offset;
  while (at < end) {
    // A kept range that holds `at` is skipped; otherwise the bytes up to the next kept range are kept.
    auto next = state.kept.upper_bound(at);
    if (next != state.kept.begin()) {
      auto before = std::prev(next);
      if (before->second > at) {
        at = before->second;
        continue;
      }
    }
    const std::uint64_t stop = next == state.kept.end() ? end : std::min(end, next->first);
    AddEntryFromFile('B', relative, true, at, full, stop - at);
    state.kept[at] = stop;
    at = stop;
  }
  // Join touching ranges so that the table stays short.
  for (auto it = state.kept.begin(); it != state.kept.end();) {
    auto next = std::next(it);
    if (next != state.kept.end() && next->first <= it->second) {
      it->second = std::max(it->second, next->second);
      state.kept.erase(next);
    } else {
      it = next;
    }
  }
}

bool RollbackJournal::Noted(const std::string& path) const {
  const auto known = paths_.find(path);
  return known != paths_.end() && files_.count(known->second.relative) != 0;
}

void RollbackJournal::ProtectWholeFile(const std::string& path) {
  std::string full, relative;
  FileState& state = Note(path, full, relative);
  if (state.whole) return;
  struct stat info {};
  if (::stat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    AddEntryFromFile('W', relative, true, 0, full, static_cast<std::uint64_t>(info.st_size));
  } else {
    AddEntry('W', relative, false, 0, "");
  }
  state.whole = true;
}

void RollbackJournal::Seal() {
  if (pending_.empty()) return;
  if (committed_) throw FileError("journal already committed: " + journalPath_);
  // The completion mark goes behind the entries in the same buffer (taken off again if the write fails).
  const std::size_t entries = pending_.size();
  const std::uint64_t hash = BatchHash(pending_.data(), entries);
  pending_.push_back(kMark);
  PutNumber(pending_, entries, 8);
  PutNumber(pending_, hash, 8);
  try {
    const bool isNew = fd_ < 0;
    if (isNew) {
      fd_ = ::open(journalPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd_ < 0) ThrowWriteError("cannot create", journalPath_, errno);
      WriteAll(fd_, kHeader, kHeaderSize, 0, journalPath_);
      journalLength_ = kHeaderSize;
    }
    WriteAll(fd_, pending_.data(), pending_.size(), journalLength_, journalPath_);
    if (::fdatasync(fd_) != 0) throw FileError("cannot sync " + journalPath_);
    if (isNew) SyncFolder(folder_);
    journalLength_ += pending_.size();
  } catch (...) {
    pending_.resize(entries);
    throw;
  }
  pending_.clear();
}

void RollbackJournal::BeforeWrite(const std::string& path, std::uint64_t offset, std::uint64_t length) {
  Protect(path, offset, length);
  Seal();
  const std::string& full = paths_.at(path).full;
  written_.insert(full);
  contents_.erase(full);
}

const std::string& RollbackJournal::FullPathOf(const std::string& path) const {
  const auto known = paths_.find(path);
  return known != paths_.end() ? known->second.full : path;
}

const std::string* RollbackJournal::KnownContents(const std::string& path) const {
  const auto found = contents_.find(FullPathOf(path));
  return found != contents_.end() ? &found->second : nullptr;
}

void RollbackJournal::KnowContents(const std::string& path, std::string bytes) {
  AcceptResolvedPath(path);
  contents_[paths_.at(path).full] = std::move(bytes);
}

bool RollbackJournal::TakeContents(const std::string& path, std::string& bytes) {
  const auto found = contents_.find(FullPathOf(path));
  if (found == contents_.end()) return false;
  bytes = std::move(found->second);
  contents_.erase(found);
  return true;
}

void RollbackJournal::ForgetContents(const std::string& path) { contents_.erase(FullPathOf(path)); }

void RollbackJournal::BeforeReplace(const std::string& path) {
  ProtectWholeFile(path);
  Seal();
  written_.insert(paths_.at(path).full);
}

void RollbackJournal::AfterWrites(int count) {
  const int before = writes_;
  writes_ += count;
  if (stopAfter_ > before && stopAfter_ <= writes_) {
    stopped_ = true;
    throw JournalStopped("stopped after data write " + std::to_string(stopAfter_));
  }
}

void RollbackJournal::Commit() {
  if (committed_) return;
  std::error_code ec;
  // The files' bytes, then the folders that hold them (a file created or replaced by a rename), are
  // durable before the journal goes.
  // The write-back of a batch of files is started first, and then all of them are waited for together.
  // A data sync suffices: it makes the bytes and the length that reads them durable, and a changed file
  // time need not be waited for.
  constexpr std::size_t kFilesAtOnce = 64;
  std::set<std::string> folders;
  std::vector<std::pair<int, const std::string*>> open;
  auto syncOpened = [&open]() {
    const std::string* failed = SyncTogether(open);
    for (auto& [fd, path] : open) {
      ::close(fd);
      fd = -1;
    }
    open.clear();
    if (failed) throw FileError("cannot sync " + *failed);
  };
  try {
    for (const std::string& path : written_) {
      folders.insert(fs::path(path).parent_path().string());
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        if (errno == ENOENT) continue;  // removed by the procedure
        throw FileError("cannot open " + path);
      }
      open.emplace_back(fd, &path);
      ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
      if (open.size() == kFilesAtOnce) syncOpened();
    }
    syncOpened();
  } catch (...) {
    for (const auto& [fd, path] : open) {
      if (fd >= 0) ::close(fd);
    }
    throw;
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  pending_.clear();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
    if (!fs::remove(journalPath_, ec) || ec) {
      // Reopened so that the destructor still puts the old bytes back.
      fd_ = ::open(journalPath_.c_str(), O_RDONLY | O_CLOEXEC);
      throw FileError("cannot remove " + journalPath_);
    }
    committed_ = true;
    // The files are durable already: a folder that cannot be synced leaves at worst a journal whose
    // undo gives the state before the procedure, which is whole too.
    try {
      SyncFolder(folder_);
    } catch (const FileError&) {
    }
  }
  committed_ = true;
}

bool RollbackJournal::Recover(const std::string& folder, const std::string& name) {
  const std::string path = ResolveCase(JoinPath(folder, name));
  std::error_code ec;
  if (!fs::exists(path, ec)) return false;
  if (!fs::is_regular_file(path, ec)) throw FileError("not a file: " + path);
  const std::string bytes = ReadWholeFile(path);
  const std::vector<Entry> entries = ReadCompleteBatches(bytes);
  for (auto e = entries.rbegin(); e != entries.rend(); ++e) Undo(*e, ResolveCase(JoinPath(folder, e->path)));
  fs::remove(path, ec);
  if (ec) throw FileError("cannot remove " + path);
  SyncFolder(folder);
  return true;
}

}  // namespace base
