#include "base/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/free_space.h"
#include "base/paths.h"
#include "base/rollback_journal.h"

namespace fs = std::filesystem;

namespace base {

namespace {

// Writes `size` bytes at `offset` of the open file, however many calls it takes; false on a failure.
bool WriteAllAt(int fd, const char* data, std::size_t size, std::size_t offset) {
  std::size_t done = 0;
  if (!TakeFreeSpace(fd, offset, size)) return false;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void ThrowWriteError(const std::string& what, const std::string& path, int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      throw WriteRefused(what + " " + path + ": permission denied");
    case EROFS:
      throw WriteRefused(what + " " + path + ": the file system is read-only");
    case ENOSPC:
    case EDQUOT:
      throw DiskFull(what + " " + path + " (" + std::strerror(error) + ")", std::strerror(error));
    default:
      throw FileError(what + " " + path);
  }
}

RecordFile::RecordFile(const std::string& path, std::size_t recordLength, RollbackJournal* journal)
    : path_(path), recordLength_(recordLength), journal_(journal) {
  if (recordLength_ == 0) throw FileError("record length 0 for " + path_);
  // A file whose contents the journal knows is read from them: it is opened at the first write.
  if (journal_ && journal_->KnownContents(path)) {
    path_ = journal_->Resolve(path);
    journal_->AcceptResolvedPath(path_);
    return;
  }
  // A file the journal noted missing, which nothing has made since, is not looked for: its first write
  // creates it.
  if (journal_ && journal_->KnownMissing(path)) {
    path_ = journal_->Resolve(path);
    journal_->AcceptResolvedPath(path_);
    return;
  }
  // The name as given is opened first: a file that opens so is the one the search would find, and is
  // not looked up again. Only a name that does not open is searched for without regard to case.
  int error = openExisting();
  if (error != 0 && error != EISDIR) {
    path_ = journal ? journal->Resolve(path) : ResolveCase(path);
    if (path_ != path) error = openExisting();
  }
  if (journal_) journal_->AcceptResolvedPath(path_);
  if (error == 0) return;
  if (error == EISDIR) throw FileError("cannot open folder as file: " + path_);
  // A missing file in an existing folder reads as empty until its first write creates it.
  const fs::path folder = fs::path(path_).parent_path();
  std::error_code ec;
  if (error != ENOENT || !fs::is_directory(folder.empty() ? fs::path(".") : folder, ec))
    throw FileError("cannot open " + path_);
}

int RecordFile::openExisting() {
  file_ = std::fopen(path_.c_str(), "r+b");
  if (file_) {
    writable_ = true;
    return 0;
  }
  const int error = errno;
  if (error != EACCES && error != EPERM && error != EROFS) return error;
  // Writing is refused: the file is read until something is to be written.
  file_ = std::fopen(path_.c_str(), "rb");
  if (!file_) return errno;
  struct stat info {};
  if (::fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(file_);
    file_ = nullptr;
    return EISDIR;
  }
  writable_ = false;
  return 0;
}

bool RecordFile::present() { return file_ || openExisting() == 0; }

void RecordFile::openForWriting() {
  if (writable_) return;
  if (!file_) {
    // Another writer may have made the file since, maybe in another case: that file is the one written
    // (unless the journal knows that nothing has).
    if (!(journal_ && journal_->KnownMissing(path_)) && openExisting() != 0) {
      const std::string found = journal_ ? journal_->Resolve(path_) : ResolveCase(path_);
      if (found != path_) {
        path_ = found;
        if (journal_) journal_->AcceptResolvedPath(path_);
        openExisting();
      }
    }
    if (writable_) return;
  }
  if (file_) {
    // Opened for reading: opened again for writing, which the file system may still refuse.
    std::FILE* again = std::fopen(path_.c_str(), "r+b");
    if (!again) ThrowWriteError("cannot write", path_, errno);
    std::fclose(file_);
    file_ = again;
  } else {
    if (journal_) {
      // The file is created: the journal knows first that it was missing.
      journal_->BeforeCreate(path_);
    }
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) ThrowWriteError("cannot create", path_, errno);
    file_ = ::fdopen(fd, "r+b");
    if (!file_) {
      ::close(fd);
      throw FileError("cannot open " + path_);
    }
  }
  writable_ = true;
  at_ = -1;
  lastWasWrite_ = false;
}

RecordFile::RecordFile(InMemory, std::string path, std::size_t recordLength, std::string image)
    : path_(std::move(path)), recordLength_(recordLength), inMemory_(true), image_(std::move(image)) {
  if (recordLength_ == 0) throw FileError("record length 0 for " + path_);
}

RecordFile::~RecordFile() {
  if (file_) std::fclose(file_);
}

void RecordFile::read(std::int64_t n, void* dest, std::size_t size) { readCounted(n, dest, size); }

std::size_t RecordFile::readCounted(std::int64_t n, void* dest, std::size_t size) {
  if (n < 1) throw FileError("bad record number in " + path_);
  auto offset = static_cast<long long>((n - 1) * static_cast<std::int64_t>(recordLength_));
  if (inMemory_) {
    const auto at = static_cast<std::size_t>(offset);
    const std::size_t got = at >= image_.size() ? 0 : std::min(size, image_.size() - at);
    if (got > 0) std::memcpy(dest, image_.data() + at, got);
    std::memset(static_cast<char*>(dest) + got, 0, size - got);
    return got;
  }
  if (const std::string* known = journal_ ? journal_->KnownContents(path_) : nullptr) {
    const auto at = static_cast<std::size_t>(offset);
    const std::size_t got = at >= known->size() ? 0 : std::min(size, known->size() - at);
    if (got > 0) std::memcpy(dest, known->data() + at, got);
    std::memset(static_cast<char*>(dest) + got, 0, size - got);
    return got;
  }
  // A file whose writes an open journal holds back reads as it holds it.
  if (!journal_) {
    std::size_t got = 0;
    if (RollbackJournal::PendingRead(path_, static_cast<std::uint64_t>(offset), dest, size, got)) return got;
  }
  if (!present()) {
    std::memset(dest, 0, size);
    return 0;
  }
  // Read straight from the file at the slot's offset (one call, no seek): written bytes still in the
  // stream's buffer go out first.
  if (lastWasWrite_) flush();
  lastWasWrite_ = false;
  at_ = -1;  // the stream's own position is no longer known
  const int fd = fileno(file_);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, static_cast<char*>(dest) + got, size - got,
                              static_cast<off_t>(offset) + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError("cannot read " + path_);
    if (n == 0) break;  // a short read leaves zeros
    got += static_cast<std::size_t>(n);
  }
  // Only the bytes past the end of the file are cleared: the rest were read.
  std::memset(static_cast<char*>(dest) + got, 0, size - got);
  return got;
}

void RecordFile::readSlots(std::span<const std::int64_t> slots, void* dest, std::size_t size,
                           std::int64_t joinGap) {
  if (slots.empty()) return;
  for (const std::int64_t n : slots) {
    if (n < 1) throw FileError("bad record number in " + path_);
  }
  // The wanted places in file order; each run of nearby slots is read once into `run`.
  std::vector<std::size_t> order(slots.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return slots[a] < slots[b]; });
  const std::int64_t gap = std::max<std::int64_t>(joinGap, 1);
  // The runs, as ranges of `order`, and the bytes of the longest, which one buffer holds.
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  std::size_t longest = 0;
  for (std::size_t begin = 0; begin < order.size();) {
    std::size_t end = begin + 1;
    while (end < order.size() && slots[order[end]] - slots[order[end - 1]] <= gap) ++end;
    runs.emplace_back(begin, end);
    longest = std::max(
        longest,
        static_cast<std::size_t>(slots[order[end - 1]] - slots[order[begin]]) * recordLength_ + size);
    begin = end;
  }
  // The runs' buffer is kept for the next call on this thread: a new buffer of a long run would be
  // fresh pages of memory, each faulted in as the read fills it, which costs more than the read.
  thread_local std::vector<char> kept;
  if (kept.size() < longest) kept.resize(longest);
  char* const run = kept.data();
  auto* out = static_cast<char*>(dest);
  for (const auto& [begin, end] : runs) {
    const std::int64_t first = slots[order[begin]];
    const std::int64_t last = slots[order[end - 1]];
    readCounted(first, run, static_cast<std::size_t>(last - first) * recordLength_ + size);
    for (std::size_t k = begin; k < end; ++k) {
      const std::size_t i = order[k];
      std::memcpy(out + i * size, run + static_cast<std::size_t>(slots[i] - first) * recordLength_, size);
    }
  }
}

void RecordFile::writeStart(std::string bytes) {
  if (!inMemory_ && journal_ && journal_->HoldsBack(path_)) {
    // The bytes cover all that the journal knows of the file: they replace it as the write would.
    const std::string* known = journal_->KnownContents(path_);
    if (known && known->size() <= bytes.size()) {
      journal_->RewriteHeldBack(path_, std::move(bytes));
      journal_->AfterWrite();
      return;
    }
  }
  write(1, bytes.data(), bytes.size());
}

void RecordFile::write(std::int64_t n, const void* src, std::size_t size) {
  if (n < 1) throw FileError("bad record number in " + path_);
  auto offset = static_cast<long long>((n - 1) * static_cast<std::int64_t>(recordLength_));
  if (inMemory_) {
    const auto at = static_cast<std::size_t>(offset);
    if (image_.size() < at + size) image_.resize(at + size, '\0');
    std::memcpy(image_.data() + at, src, size);
    return;
  }
  if (journal_ && journal_->HoldsBack(path_)) {
    // Held back in what the journal knows of the file: it reaches the file at the commit.
    journal_->WriteHeldBack(path_, static_cast<std::uint64_t>(offset), static_cast<const char*>(src), size);
    journal_->AfterWrite();
    return;
  }
  openForWriting();
  if (journal_) {
    // Under a journal every write goes out at once: one positioned write, past the stream's buffer
    // (which then holds nothing: reads go past it too).
    journal_->BeforeWrite(path_, static_cast<std::uint64_t>(offset), static_cast<const char*>(src), size);
    if (lastWasWrite_) flush();
    lastWasWrite_ = false;
    at_ = -1;
    if (!WriteAllAt(fileno(file_), static_cast<const char*>(src), size, static_cast<std::size_t>(offset))) {
      const int error = errno;
      journal_->ForgetContents(path_);
      ThrowWriteError("write failed in", path_, error);
    }
    journal_->Wrote(path_, static_cast<std::uint64_t>(offset), static_cast<const char*>(src), size);
    journal_->AfterWrite();
    return;
  }
  RollbackJournal::ChangedOutside(path_);
  // Slots written one after another need no seek, which would flush the buffer each time: a whole
  // file written in order goes out in large writes.
  if (at_ != offset || !lastWasWrite_) {
    at_ = -1;
    if (fseeko(file_, offset, SEEK_SET) != 0) throw FileError("seek failed in " + path_);
  }
  if (!TakeFreeSpace(fileno(file_), static_cast<std::uint64_t>(offset), size) ||
      std::fwrite(src, 1, size, file_) != size) {
    at_ = -1;
    ThrowWriteError("write failed in", path_, errno);
  }
  at_ = offset + static_cast<long long>(size);
  lastWasWrite_ = true;
}

void RecordFile::writeBatch(const std::vector<SlotBytes>& records) {
  if (records.empty()) return;
  if (inMemory_) {
    for (const SlotBytes& r : records) write(r.slot, r.data, r.size);
    return;
  }
  std::int64_t first = records.front().slot;
  std::uint64_t end = 0;
  for (const SlotBytes& r : records) {
    if (r.slot < 1) throw FileError("bad record number in " + path_);
    first = std::min(first, r.slot);
    end = std::max<std::uint64_t>(end, static_cast<std::uint64_t>(r.slot - 1) * recordLength_ + r.size);
  }
  const std::uint64_t start = static_cast<std::uint64_t>(first - 1) * recordLength_;
  // The span's bytes as the file holds them (zeros past its end: `inFile` bytes lie within it), and as
  // the records leave them.
  // (Neither buffer is cleared first: the read fills every byte of the span, zeros past the file's end.)
  const auto spanSize = static_cast<std::size_t>(end - start);
  const std::unique_ptr<char[]> oldBytes(new char[spanSize]);
  const char* old = oldBytes.get();
  const std::size_t inFile = readCounted(first, oldBytes.get(), spanSize);
  std::string image(old, spanSize);
  for (const SlotBytes& r : records) {
    std::memcpy(image.data() + (static_cast<std::uint64_t>(r.slot - 1) * recordLength_ - start), r.data,
                r.size);
  }
  // Blocks that differ, or lie past the file's end, are written; runs of them are joined across short
  // stretches that do not, as one write costs more than a few bytes written again.
  constexpr std::size_t kBlock = 64;
  constexpr std::size_t kJoin = 4096;
  const std::size_t size = image.size();
  auto differs = [&](std::size_t at) {
    const std::size_t stop = std::min(at + kBlock, size);
    return stop > inFile || std::memcmp(image.data() + at, old + at, stop - at) != 0;
  };
  std::size_t runStart = 0, runEnd = 0;  // the run being gathered, empty when equal
  auto writeRun = [&] {
    if (runEnd == runStart) return;
    const std::uint64_t offset = start + runStart;
    if (journal_ && journal_->HoldsBack(path_)) {
      journal_->WriteHeldBack(path_, offset, image.data() + runStart, runEnd - runStart);
      runStart = runEnd = 0;
      return;
    }
    // Opened for writing at the first change: a batch that changes nothing leaves the file alone.
    openForWriting();
    if (journal_) {
      journal_->BeforeWrite(path_, offset, image.data() + runStart, runEnd - runStart);
    } else {
      RollbackJournal::ChangedOutside(path_);
    }
    if (!WriteAllAt(fileno(file_), image.data() + runStart, runEnd - runStart,
                    static_cast<std::size_t>(offset))) {
      const int error = errno;
      if (journal_) journal_->ForgetContents(path_);
      ThrowWriteError("write failed in", path_, error);
    }
    if (journal_) journal_->Wrote(path_, offset, image.data() + runStart, runEnd - runStart);
    runStart = runEnd = 0;
  };
  lastWasWrite_ = false;
  at_ = -1;
  for (std::size_t at = 0; at < size; at += kBlock) {
    if (!differs(at)) continue;
    const std::size_t stop = std::min(at + kBlock, size);
    if (runEnd != runStart && at - runEnd > kJoin) writeRun();
    if (runEnd == runStart) runStart = at;
    runEnd = stop;
  }
  writeRun();
  if (journal_) journal_->AfterWrites(static_cast<int>(records.size()));
}

std::uint64_t RecordFile::length() {
  if (inMemory_) return image_.size();
  if (const std::string* known = journal_ ? journal_->KnownContents(path_) : nullptr) return known->size();
  if (std::uint64_t held = 0; !journal_ && RollbackJournal::PendingLength(path_, held)) return held;
  if (!present()) return 0;
  // Written bytes still in the stream's buffer go out first; the length is then the file's own, and
  // the stream's position is left where it was.
  if (lastWasWrite_) std::fflush(file_);
  struct stat info {};
  if (::fstat(fileno(file_), &info) != 0) throw FileError("cannot read " + path_);
  return static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
}

std::string RecordFile::readAll(std::uint64_t largest) {
  if (inMemory_) return image_;
  if (const std::string* known = journal_ ? journal_->KnownContents(path_) : nullptr) {
    if (known->size() > largest) throw FileError("too large to be valid: " + path_);
    return *known;
  }
  if (std::string held; !journal_ && RollbackJournal::PendingWhole(path_, held)) {
    if (held.size() > largest) throw FileError("too large to be valid: " + path_);
    return held;
  }
  if (!present()) return {};
  if (lastWasWrite_) flush();
  lastWasWrite_ = false;
  at_ = -1;
  const int fd = fileno(file_);
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw FileError("cannot read " + path_);
  if (static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0)) > largest)
    throw FileError("too large to be valid: " + path_);
  std::string bytes(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got != bytes.size()) throw FileError("cannot read " + path_);
  return bytes;
}

void SlotRun::load(RecordFile& file, std::int64_t first, std::int64_t last, std::int64_t most) {
  size_ = 0;
  if (first < 1 || last < first || last - first >= most) return;
  first_ = first;
  recordLength_ = file.recordLength();
  const auto size = static_cast<std::size_t>(last - first + 1) * recordLength_;
  // Not cleared first: the read fills every byte (zeros past the end of the file).
  bytes_.reset(new char[size]);
  file.read(first, bytes_.get(), size);
  size_ = size;
}

bool SlotRun::take(std::int64_t n, void* dest, std::size_t size) const {
  if (size_ == 0 || n < first_) return false;
  const auto at = static_cast<std::size_t>(n - first_) * recordLength_;
  if (at > size_ || size > size_ - at) return false;
  std::memcpy(dest, bytes_.get() + at, size);
  return true;
}

void ReadSlot(RecordFile& file, const SlotRun& run, std::int64_t n, void* dest, std::size_t size) {
  if (!run.take(n, dest, size)) file.read(n, dest, size);
}

void RecordFile::flush() {
  if (inMemory_ || !file_) return;
  if (std::fflush(file_) != 0) ThrowWriteError("write failed in", path_, errno);
}

std::string ReadWholeFile(const std::string& path, std::uint64_t largest) {
  // A file whose writes an open journal holds back reads as it holds it.
  if (std::string held; RollbackJournal::PendingWhole(path, held)) {
    if (held.size() > largest) throw FileError("too large to be valid: " + path);
    return held;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError("cannot open " + path);
  // Read straight into a string of the file's size; a file that grows meanwhile is read to its end,
  // within the bound.
  struct stat info {};
  const std::uint64_t size =
      ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  if (size > largest) {
    ::close(fd);
    throw FileError("too large to be valid: " + path);
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      // The end is looked for with a small read of its own, so that a file of the size it had is not
      // copied into a larger string only to find that nothing follows.
      char extra[4096];
      const std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof extra, largest - got));
      const ssize_t more = ::read(fd, extra, room == 0 ? 1 : room);
      if (more == 0) break;
      if (more < 0 && errno == EINTR) continue;
      if (more < 0 || room == 0) {
        ::close(fd);
        throw FileError(more < 0 ? "cannot read " + path : "too large to be valid: " + path);
      }
      bytes.append(extra, static_cast<std::size_t>(more));
      got += static_cast<std::size_t>(more);
      continue;
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      throw FileError("cannot read " + path);
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

namespace {

// Creates `path` (exactly so named) with `bytes` as its contents, as the new contents of `target`: a
// folder that may not be written is told as a refusal to write the target.
void WriteNewFile(const std::string& path, const std::string& bytes, const std::string& target) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    if (error == EACCES || error == EPERM || error == EROFS) ThrowWriteError("cannot write", target, error);
    throw FileError("cannot create " + path);
  }
  const bool written = WriteAllAt(fd, bytes.data(), bytes.size(), 0);
  const int error = errno;
  if (!written) {
    ::close(fd);
    ThrowWriteError("write failed in", path, error);
  }
  if (::close(fd) != 0) ThrowWriteError("write failed in", path, errno);
}

}  // namespace

void SyncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError("cannot open " + path);
  const int rc = ::fsync(fd);
  ::close(fd);
  if (rc != 0) throw FileError("cannot sync " + path);
}

void SyncFolder(const std::string& folder) {
  const std::string name = folder.empty() ? "." : folder;
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw FileError("cannot open folder " + name);
  const int rc = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  if (rc != 0 && error != EINVAL) throw FileError("cannot sync folder " + name);
}

namespace {

constexpr std::size_t kPage = kRewritePage;

// Runs of whole pages of `image` (the last one possibly short), as byte ranges [first, second).
using PageRuns = std::vector<std::pair<std::size_t, std::size_t>>;

// Adds the page [at, end) to the runs, joined to the last run when it follows it.
void AddPage(PageRuns& runs, std::size_t at, std::size_t end) {
  if (!runs.empty() && runs.back().second == at) {
    runs.back().second = end;
  } else {
    runs.emplace_back(at, end);
  }
}

// The runs of pages of `image` that differ from `old` or lie past its end, found in one pass.
PageRuns ChangedPageRuns(const std::string& old, const std::string& image) {
  PageRuns runs;
  for (std::size_t at = 0; at < image.size(); at += kPage) {
    const std::size_t end = std::min(at + kPage, image.size());
    const bool same = end <= old.size() && std::memcmp(image.data() + at, old.data() + at, end - at) == 0;
    if (!same) AddPage(runs, at, end);
  }
  return runs;
}

// Writes the runs of `image` into the existing or new file `path`, whose length is `oldLength`, and cuts
// it to the image's length.
void WritePageRuns(const std::string& path, const std::string& image, const PageRuns& runs,
                   std::size_t oldLength) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) ThrowWriteError("cannot write", path, errno);
  bool ok = true;
  int error = 0;
  for (const auto& [from, to] : runs) {
    ok = WriteAllAt(fd, image.data() + from, to - from, from);
    if (!ok) break;
  }
  if (ok && oldLength != image.size()) ok = ::ftruncate(fd, static_cast<off_t>(image.size())) == 0;
  if (!ok) error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) ThrowWriteError("write failed in", path, error);
}

// Writes `image` as the whole contents of the existing or new file `path` whose bytes are `old`, in
// place: only the pages that differ are written, then the file is cut to the image's length. Gives the
// runs written.
PageRuns WriteChangedPages(const std::string& path, const std::string& old, const std::string& image) {
  PageRuns runs = ChangedPageRuns(old, image);
  // A file that holds the image already is not touched (an empty image still creates a missing file).
  if (!image.empty() && runs.empty() && image.size() == old.size()) return runs;
  WritePageRuns(path, image, runs, old.size());
  return runs;
}

// For a rewrite under a journal: the file's old bytes as the journal knows them (it wrote or read the
// file whole: the file is neither read nor looked at again), else as read now into `read` (empty for a
// missing file).
const std::string& JournaledOldBytes(const std::string& target, RollbackJournal& journal, std::string& read) {
  if (const std::string* known = journal.KnownContents(target)) return *known;
  std::error_code ec;
  const fs::file_status old = fs::status(target, ec);
  const bool hadOld = fs::is_regular_file(old);
  if (fs::exists(old) && !hadOld) throw FileError("not a file: " + target);
  if (hadOld && ::access(target.c_str(), W_OK) != 0) ThrowWriteError("cannot write", target, errno);
  if (hadOld) read = ReadWholeFile(target);
  return read;
}

// Under a journal that holds back the writes to the file: `image` becomes what it knows of the file, and
// true. False, `image` untouched, when the rewrite is to be written now.
bool RewriteHeldBackFile(const std::string& target, RollbackJournal& journal, std::string& image) {
  journal.AcceptResolvedPath(target);
  if (!journal.HoldsBack(target)) return false;
  journal.RewriteHeldBack(target, std::move(image));
  journal.AfterWrite();
  return true;
}

// The journal's steps around a rewrite of the whole file `target` in place: the file is declared
// rewritten with `image`, `write` writes it and gives the bytes it then holds, and those become the
// journal's copy (forgotten when the write fails).
template <class Write>
void RewriteUnderJournal(const std::string& target, const std::string& image, RollbackJournal& journal,
                         Write write) {
  journal.AcceptResolvedPath(target);
  // A file that may not be written is refused before the journal counts it as written, so that the
  // undo leaves it alone.
  if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT) ThrowWriteError("cannot write", target, errno);
  journal.BeforeRewrite(target, image);
  std::string now;
  try {
    now = write();
  } catch (...) {
    journal.ForgetContents(target);
    throw;
  }
  journal.KnowContents(target, std::move(now));
  journal.AfterWrite();
}

}  // namespace

void RewriteRecordFile(const std::string& path, std::size_t recordLength, bool keepOldBytes,
                       const std::function<void(RecordFile&)>& build, RollbackJournal* journal) {
  const std::string target = journal ? journal->Resolve(path) : ResolveCase(path);
  if (journal) {
    // Under a journal the whole old file is kept in it (synced) before the first change, so that a
    // crash or a failure puts it back whatever reached the disk: the file is written in place, and only
    // where it changes, and made durable by the journal's commit.
    std::string read;
    const std::string& oldBytes = JournaledOldBytes(target, *journal, read);
    std::string image;
    {
      RecordFile file(RecordFile::InMemory{}, target, recordLength, keepOldBytes ? oldBytes : std::string());
      build(file);
      image = std::move(file.image_);
    }
    RewriteFileInPlace(target, oldBytes, std::move(image), *journal);
    return;
  }
  const std::string temp = target + kRewriteTempSuffix;
  std::error_code ec;
  const fs::file_status old = fs::status(target, ec);
  const bool hadOld = fs::is_regular_file(old);
  if (fs::exists(old) && !hadOld) throw FileError("not a file: " + target);
  if (hadOld && ::access(target.c_str(), W_OK) != 0) ThrowWriteError("cannot write", target, errno);

  fs::remove(temp, ec);
  try {
    std::string image;
    if (keepOldBytes && hadOld) image = ReadWholeFile(target);
    {
      RecordFile file(RecordFile::InMemory{}, temp, recordLength, std::move(image));
      build(file);
      image = std::move(file.image_);
    }
    WriteNewFile(temp, image, target);
    if (hadOld) {
      fs::permissions(temp, old.permissions() & fs::perms::mask, fs::perm_options::replace, ec);
      if (ec) throw FileError("cannot set the permissions of " + temp);
    }
    // The new contents are durable before the rename makes them the file.
    SyncFile(temp);
    RollbackJournal::ChangedOutside(target);
    fs::rename(temp, target, ec);
    if (ec) throw FileError("cannot replace " + target);
  } catch (...) {
    fs::remove(temp, ec);
    throw;
  }
  SyncFolder(fs::path(target).parent_path().string());
}

void RemoveRewriteLeftovers(const std::string& folder) {
  if (folder.empty()) return;
  const std::string_view suffix = kRewriteTempSuffix;
  std::vector<fs::path> leftovers;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (name.size() > suffix.size() && name.ends_with(suffix) &&
        fs::is_regular_file(it->symlink_status(typeError)))
      leftovers.push_back(it->path());
  }
  for (const fs::path& path : leftovers) fs::remove(path, ec);
}

void RewriteWholeFile(const std::string& path, std::string image, RollbackJournal* journal) {
  if (journal) {
    const std::string target = journal->Resolve(path);
    std::string read;
    const std::string& oldBytes = JournaledOldBytes(target, *journal, read);
    RewriteFileInPlace(target, oldBytes, std::move(image), *journal);
    return;
  }
  RewriteRecordFile(path, 1, false, [&](RecordFile& file) {
    if (!image.empty()) file.write(1, image.data(), image.size());
  });
}

void RewriteFileInPlace(const std::string& path, const std::string& old, std::string image,
                        RollbackJournal& journal) {
  const std::string target = journal.Resolve(path);
  if (RewriteHeldBackFile(target, journal, image)) return;
  // `old` may be the journal's own copy, which the image replaces: it is not used after the write.
  RewriteUnderJournal(target, image, journal, [&] {
    WriteChangedPages(target, old, image);
    return std::move(image);
  });
}

void RewriteWholeFileKeepingImage(const std::string& path, const std::string& image,
                                  RollbackJournal* journal) {
  if (!journal) {
    RewriteWholeFile(path, image);
    return;
  }
  const std::string target = journal->Resolve(path);
  if (std::string copy; journal->HoldsBack(target)) {
    copy = image;
    RewriteHeldBackFile(target, *journal, copy);
    return;
  }
  // The old bytes become the journal's copy of the new ones: only the pages that change are copied.
  std::string old;
  if (!journal->TakeContents(target, old)) JournaledOldBytes(target, *journal, old);
  RewriteUnderJournal(target, image, *journal, [&] {
    const PageRuns runs = WriteChangedPages(target, old, image);
    old.resize(image.size());
    for (const auto& [from, to] : runs) std::memcpy(old.data() + from, image.data() + from, to - from);
    return std::move(old);
  });
}

void RewriteMarkedPagesInPlace(const std::string& path, std::string image, const std::vector<bool>& changed,
                               RollbackJournal& journal) {
  const std::string target = journal.Resolve(path);
  if (RewriteHeldBackFile(target, journal, image)) return;
  PageRuns runs;
  for (std::size_t page = 0; page < changed.size(); ++page) {
    if (!changed[page]) continue;
    const std::size_t at = page * kPage;
    if (at >= image.size()) break;
    AddPage(runs, at, std::min(at + kPage, image.size()));
  }
  RewriteUnderJournal(target, image, journal, [&] {
    WritePageRuns(target, image, runs, image.size());
    return std::move(image);
  });
}

void RewriteChangedRangesInPlace(const std::string& path, std::string image,
                                 const std::vector<std::pair<std::size_t, std::size_t>>& changed,
                                 RollbackJournal& journal) {
  const std::string target = journal.Resolve(path);
  for (const auto& [from, to] : changed) {
    if (from >= to || to > image.size()) throw FileError("a changed range outside the file " + target);
  }
  if (RewriteHeldBackFile(target, journal, image)) return;
  RewriteUnderJournal(target, image, journal, [&] {
    // A file that holds the image already is not opened.
    if (!changed.empty()) WritePageRuns(target, image, changed, image.size());
    return std::move(image);
  });
}

void CopyFileSafely(const std::string& from, const std::string& to) {
  const std::string source = ResolveCase(from);
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) throw FileError("not a file: " + source);
  constexpr std::size_t kChunk = 1 << 16;
  RewriteRecordFile(to, kChunk, false, [&](RecordFile& file) {
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (!in) throw FileError("cannot open " + source);
    std::vector<char> buffer(kChunk);
    std::int64_t slot = 1;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, kChunk, in)) > 0) file.write(slot++, buffer.data(), got);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) throw FileError("cannot read " + source);
  });
}

std::uint64_t FileLength(const std::string& path) {
  if (std::uint64_t held = 0; RollbackJournal::PendingLength(path, held)) return held;
  // The name as given first: a file found so needs no search.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
    return static_cast<std::uint64_t>(info.st_size);
  std::error_code ec;
  auto size = fs::file_size(ResolveCase(path), ec);
  return ec ? 0 : static_cast<std::uint64_t>(size);
}

void CreateIfMissing(const std::string& path) {
  if (PathExists(path)) return;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) ThrowWriteError("cannot create", path, errno);
  ::close(fd);
}

}  // namespace base
