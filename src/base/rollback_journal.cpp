#include "base/rollback_journal.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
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

// Journals are written as "RDDJRNL9", or "RDDJRNLA" with a key: the header is followed by the count of
// batches sealed, and their entries tell a recovery what the files held at the start and what the
// writes put there ('F' with a hash, 'D', 'N', 'U'). Batches of every form from "RDDJRNL2" on carry
// BatchHash, and those of "RDDJRNLA", "RDDJRNL8", "RDDJRNL6" and "RDDJRNL4" (written with a key) a tag
// under the key as well. Journals of the earlier forms, left by an earlier version of the program, are
// still read: "RDDJRNL7" and "RDDJRNL8" (the same without 'D': a write at once is not told), "RDDJRNL5"
// and "RDDJRNL6" (without what tells a recovery the files' states), "RDDJRNL3" and "RDDJRNL4" (those
// without the count), "RDDJRNL2" and "RDDJRNL1" (FNV-1a byte by byte), whose entries name no folder:
// they lie in the journal's own.
constexpr char kKeyedHeader[] = "RDDJRNLA";
constexpr char kHeader[] = "RDDJRNL9";
constexpr char kToldKeyedHeader[] = "RDDJRNL8";
constexpr char kToldHeader[] = "RDDJRNL7";
constexpr char kUncheckedKeyedHeader[] = "RDDJRNL6";
constexpr char kUncheckedHeader[] = "RDDJRNL5";
constexpr char kUncountedKeyedHeader[] = "RDDJRNL4";
constexpr char kUncountedHeader[] = "RDDJRNL3";
constexpr char kSecondHeader[] = "RDDJRNL2";
constexpr char kFirstHeader[] = "RDDJRNL1";
constexpr std::size_t kHeaderSize = sizeof kHeader - 1;
static_assert(sizeof kFirstHeader == sizeof kHeader && sizeof kSecondHeader == sizeof kHeader &&
              sizeof kKeyedHeader == sizeof kHeader && sizeof kUncountedHeader == sizeof kHeader &&
              sizeof kUncountedKeyedHeader == sizeof kHeader && sizeof kUncheckedHeader == sizeof kHeader &&
              sizeof kUncheckedKeyedHeader == sizeof kHeader && sizeof kToldHeader == sizeof kHeader &&
              sizeof kToldKeyedHeader == sizeof kHeader);
// The count of batches sealed behind the header (64-bit): rewritten after each batch is synced, before
// any write that the batch covers, so that it never counts a batch that is not whole on the disk.
constexpr std::size_t kSealedCountSize = 8;
constexpr std::size_t kCountedHeaderSize = kHeaderSize + kSealedCountSize;
constexpr char kMark = 'M';
constexpr std::size_t kMarkSize = 17;       // 'M', the batch's byte count, its hash
constexpr std::size_t kKeyedMarkSize = 25;  // and its tag
constexpr std::uint32_t kLongestName = 255;
constexpr char kHolderSuffix[] = ".HOLDER";
// The hash of a file's bytes at the start in its 'F' entry, and the head of an 'N' entry's data (the
// file's length after the writes and the length of the run written).
constexpr std::size_t kStartHashSize = 8;
constexpr std::size_t kNewHeadSize = 16;
// The head of a 'D' entry's data: the file's length after the write.
constexpr std::size_t kWriteHeadSize = 8;
// A run written is described in pieces of at most this many bytes, each on its own sectors of the disk:
// a crash that cuts the run's write leaves each piece whole, with its old bytes or its new ones.
constexpr std::uint64_t kPiece = 512;
constexpr char kSetAsideSuffix[] = ".damaged";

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

std::uint64_t Rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

std::uint64_t LittleEndian64(const char* at) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
  return value;
}

// SipHash-2-4 under the 16-byte `key` of the 8 bytes of `first` (little-endian) followed by `size`
// bytes of `data`: a tag that only a holder of the key can make.
std::uint64_t SipHash24(const std::string& key, std::uint64_t first, const char* data, std::size_t size) {
  const std::uint64_t k0 = LittleEndian64(key.data()), k1 = LittleEndian64(key.data() + 8);
  std::uint64_t v0 = k0 ^ 0x736f6d6570736575ull, v1 = k1 ^ 0x646f72616e646f6dull;
  std::uint64_t v2 = k0 ^ 0x6c7967656e657261ull, v3 = k1 ^ 0x7465646279746573ull;
  auto round = [&] {
    v0 += v1, v1 = Rotl(v1, 13), v1 ^= v0, v0 = Rotl(v0, 32);
    v2 += v3, v3 = Rotl(v3, 16), v3 ^= v2;
    v0 += v3, v3 = Rotl(v3, 21), v3 ^= v0;
    v2 += v1, v1 = Rotl(v1, 17), v1 ^= v2, v2 = Rotl(v2, 32);
  };
  auto word = [&](std::uint64_t m) {
    v3 ^= m;
    round();
    round();
    v0 ^= m;
  };
  word(first);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) word(LittleEndian64(data + i));
  std::uint64_t last = static_cast<std::uint64_t>((size + 8) & 0xFF) << 56;
  for (std::size_t k = 0; i + k < size; ++k)
    last |= static_cast<std::uint64_t>(static_cast<unsigned char>(data[i + k])) << (8 * k);
  word(last);
  v2 ^= 0xFF;
  for (int r = 0; r < 4; ++r) round();
  return v0 ^ v1 ^ v2 ^ v3;
}

// The tag of a batch of `size` bytes at `offset` of a journal whose hash is `hash`: SipHash-2-4 under
// the key of the offset, the size and the hash. Made from the hash rather than the bytes, it costs next
// to nothing however large the batch; a journal made without the key cannot carry it.
std::uint64_t BatchTag(const std::string& key, std::uint64_t offset, std::uint64_t size, std::uint64_t hash) {
  char sizeAndHash[16];
  for (int i = 0; i < 8; ++i) {
    sizeAndHash[i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    sizeAndHash[8 + i] = static_cast<char>((hash >> (8 * i)) & 0xFF);
  }
  return SipHash24(key, offset, sizeAndHash, sizeof sizeAndHash);
}

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutNumber(char* out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Calls piece(from, to) for each piece of the run [from, to) of a file whose length at the start was
// `oldLength`: the run cut at every multiple of kPiece and at the old length, so that a piece lies wholly
// within the file's old bytes or wholly past them.
template <class Piece>
void ForEachPiece(std::uint64_t from, std::uint64_t to, std::uint64_t oldLength, Piece piece) {
  while (from < to) {
    std::uint64_t end = std::min(to, (from / kPiece + 1) * kPiece);
    if (from < oldLength && end > oldLength) end = oldLength;
    piece(from, end);
    from = end;
  }
}

// The pieces of the run [from, to) (ForEachPiece), counted.
std::uint64_t PieceCount(std::uint64_t from, std::uint64_t to, std::uint64_t oldLength) {
  auto count = [](std::uint64_t a, std::uint64_t b) {
    return a >= b ? 0 : (b - 1) / kPiece - a / kPiece + 1;
  };
  if (to <= oldLength || from >= oldLength) return count(from, to);
  return count(from, oldLength) + count(oldLength, to);
}

// The bytes of the regular file at `path` as they are on the disk, past any journal; false when it is
// missing or is not a regular file. FileError when it cannot be read, or is larger than a journaled
// file may be.
bool ReadFileOnDisk(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ELOOP || errno == ENXIO || errno == EISDIR) return false;
    throw FileError("cannot open " + path);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  if (static_cast<std::uint64_t>(info.st_size) > kLargestJournaledFile) {
    ::close(fd);
    throw FileError("too large to be kept: " + path);
  }
  out.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got != out.size()) throw FileError("cannot read " + path);
  return true;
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
  std::size_t folder = 0;  // index into the folders the journal covers
  std::string name;        // a bare file name in that folder
  bool existed = false;
  std::uint64_t offset = 0;
  std::string data;
};

using FileKey = std::pair<std::size_t, std::string>;

// A name that may stand for a file directly in its folder.
bool IsBareName(const std::string& name) {
  return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// A file's state at the start, as its 'F' entry gives it.
struct FileStart {
  bool existed = false;
  std::uint64_t length = 0;
};

// Whether an entry makes sense after the entries before it (whose files' starts are `starts`) in a
// journal that tells the files' states (`told`) or not: every file is first noted by one 'F' entry (told,
// with the hash of an existing file's bytes), old bytes lie within the file's length at the start, a
// described run within the file's length after the writes, with a hash for each of its pieces, and no
// file is larger than a journaled file may be; in a journal that tells the writes made at once too
// (`writesTold`), a write lies within the file's length after it. An 'F' entry joins `starts`.
bool MakesSense(const Entry& e, std::map<FileKey, FileStart>& starts, bool told, bool writesTold) {
  const FileKey key{e.folder, e.name};
  const auto start = starts.find(key);
  switch (e.kind) {
    case 'F':
      if (start != starts.end() || e.offset > kLargestJournaledFile) return false;
      if (e.data.size() != (told && e.existed ? kStartHashSize : 0)) return false;
      if (!e.existed && e.offset != 0) return false;
      starts.emplace(key, FileStart{e.existed, e.offset});
      return true;
    case 'N': {
      if (!told || start == starts.end() || e.existed != start->second.existed ||
          e.data.size() < kNewHeadSize)
        return false;
      const std::uint64_t newLength = LittleEndian64(e.data.data()), run = LittleEndian64(e.data.data() + 8);
      if (newLength > kLargestJournaledFile || run > newLength || e.offset > newLength - run) return false;
      const std::uint64_t oldLength = start->second.existed ? start->second.length : 0;
      return (e.data.size() - kNewHeadSize) % 8 == 0 &&
             (e.data.size() - kNewHeadSize) / 8 == PieceCount(e.offset, e.offset + run, oldLength);
    }
    case 'D': {
      if (!writesTold || start == starts.end() || e.existed != start->second.existed ||
          e.data.size() < kWriteHeadSize)
        return false;
      const std::uint64_t newLength = LittleEndian64(e.data.data()), size = e.data.size() - kWriteHeadSize;
      return newLength <= kLargestJournaledFile && size <= newLength && e.offset <= newLength - size;
    }
    case 'U':
      return told && start != starts.end() && e.offset == 0 && e.data.empty();
    case 'B':
      return start != starts.end() && start->second.existed && e.existed &&
             e.data.size() <= start->second.length && e.offset <= start->second.length - e.data.size();
    case 'W':
      if (start == starts.end() || e.offset != 0) return false;
      return e.existed ? e.data.size() <= kLargestJournaledFile : e.data.empty();
    default:
      return false;
  }
}

// The journal's bytes read in order.
struct ReadJournal {
  std::vector<Entry> entries;  // of the complete batches before any damage or torn tail
  bool damaged = false;
  std::size_t damagedAt = 0;
  bool foreign = false;  // a complete batch without the tag of the reader's key: no entries kept
  bool told = false;     // the entries tell the files' states ('F' with a hash, 'N', 'U')
  bool writesTold = false;  // and the writes made at once ('D')
};

// Whether the bytes from `start` (where a batch failed to read) hold damage rather than the torn tail
// of a crash. A crash leaves at most its last batch unfinished, cut short before its mark: the files
// are written only after the whole batch, mark and all, is on the disk. So the tail is damaged when the
// batch at `start` ends with its mark (a mark whose count matches the bytes before it), whether or not
// more bytes follow: that batch was finished, and the writes it covers may have been made. So is it
// when a complete batch (a mark whose count and hash match the bytes before it) lies anywhere in it:
// one behind the failed one.
template <class Hash>
bool TailIsDamaged(const std::string& bytes, std::size_t start, Hash hashOf, std::size_t markSize) {
  for (std::size_t at = start; at + markSize <= bytes.size(); ++at) {
    if (bytes[at] != kMark) continue;
    std::uint64_t size = 0, hash = 0;
    for (int i = 0; i < 8; ++i) {
      size |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + 1 + i])) << (8 * i);
      hash |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + 9 + i])) << (8 * i);
    }
    if (size == 0 || size > at - start) continue;
    if (size == at - start) return true;
    if (hashOf(bytes.data() + at - size, static_cast<std::size_t>(size)) == hash) return true;
  }
  return false;
}

// The entries of the complete batches of a journal over `folders` folders, in order. A torn tail is
// left out; damage ends the reading with `damaged` set. With a key, only batches that carry its tag
// count: a complete batch without it (of another key, or of a form without tags) ends the reading with
// `foreign` set and no entries.
ReadJournal ReadBatches(const std::string& bytes, std::size_t folders, const std::string& key) {
  ReadJournal out;
  if (bytes.size() < kHeaderSize) return out;  // cut before its header: nothing was written yet
  auto headed = [&bytes](const char* header) {
    return bytes.compare(0, kHeaderSize, header, kHeaderSize) == 0;
  };
  const bool first = headed(kFirstHeader);
  const bool second = headed(kSecondHeader);
  const bool writesTold = headed(kHeader) || headed(kKeyedHeader);
  const bool told = writesTold || headed(kToldHeader) || headed(kToldKeyedHeader);
  const bool counted = told || headed(kUncheckedHeader) || headed(kUncheckedKeyedHeader);
  const bool keyed = headed(kKeyedHeader) || headed(kToldKeyedHeader) || headed(kUncheckedKeyedHeader) ||
                     headed(kUncountedKeyedHeader);
  if (!first && !second && !counted && !keyed && !headed(kUncountedHeader)) {
    // A header the crash left unwritten reads as zeros; anything else is not a journal of ours.
    out.damaged = bytes.find_first_not_of('\0') != std::string::npos;
    return out;
  }
  out.told = told;
  out.writesTold = writesTold;
  const bool namesFolders = !first && !second;
  const auto hashOf = [first](const char* data, std::size_t size) {
    return first ? Fnv1a(data, size) : BatchHash(data, size);
  };
  Reader in(bytes);
  std::string skip;
  in.text(skip, kHeaderSize);
  // The batches sealed, whose writes may have been made: a journal that holds fewer whole ones was cut
  // behind them, not torn by a crash, which leaves at most the batch after the last one counted
  // unfinished.
  std::uint64_t sealed = 0;
  if (counted && !in.number(sealed, kSealedCountSize)) return out;  // cut before its count: nothing sealed
  std::uint64_t whole = 0;
  const auto cutBehind = [&](std::size_t at) {
    if (sealed <= whole) return false;
    out.damaged = true;
    out.damagedAt = at;
    return true;
  };
  std::map<FileKey, FileStart> starts;
  for (;;) {
    const std::size_t batchStart = in.pos();
    if (batchStart == bytes.size()) {
      cutBehind(batchStart);
      return out;
    }
    // The batch is read whole before any of it counts.
    std::vector<Entry> batch;
    std::map<FileKey, FileStart> batchStarts = starts;
    bool complete = false;
    for (;;) {
      std::uint64_t kind = 0;
      if (!in.number(kind, 1)) break;
      if (kind == static_cast<unsigned char>(kMark)) {
        std::uint64_t size = 0, hash = 0, tag = 0;
        const std::size_t batchEnd = in.pos() - 1;
        complete = in.number(size, 8) && in.number(hash, 8) && (!keyed || in.number(tag, 8)) &&
                   size == batchEnd - batchStart &&
                   hash == hashOf(bytes.data() + batchStart, batchEnd - batchStart);
        if (complete && !key.empty() && (!keyed || tag != BatchTag(key, batchStart, size, hash))) {
          out.entries.clear();
          out.foreign = true;
          return out;
        }
        break;
      }
      Entry e;
      e.kind = static_cast<char>(kind);
      std::uint64_t folder = 0, nameSize = 0, existed = 0, dataSize = 0;
      if (namesFolders && !in.number(folder, 1)) break;
      if (!in.number(nameSize, 4) || nameSize > kLongestName || !in.text(e.name, nameSize)) break;
      if (!in.number(existed, 1) || !in.number(e.offset, 8) || !in.number(dataSize, 8)) break;
      if (dataSize > kLargestJournaledFile || !in.text(e.data, dataSize)) break;
      if (folder >= folders || existed > 1 || !IsBareName(e.name)) break;
      e.folder = static_cast<std::size_t>(folder);
      e.existed = existed == 1;
      if (!MakesSense(e, batchStarts, told, writesTold)) break;
      batch.push_back(std::move(e));
    }
    if (!complete) {
      if (cutBehind(batchStart)) return out;
      out.damaged = TailIsDamaged(bytes, batchStart, hashOf, keyed ? kKeyedMarkSize : kMarkSize);
      if (out.damaged) out.damagedAt = batchStart;
      return out;
    }
    ++whole;
    starts = std::move(batchStarts);
    for (Entry& e : batch) out.entries.push_back(std::move(e));
  }
}

void WriteAll(int fd, const char* data, std::size_t size, std::uint64_t offset, const std::string& path) {
  if (!TakeFreeSpace(fd, offset, size)) throw FileError("no space left for " + path);
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw FileError("write failed in " + path);
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
}

// What the undo does to one file: its state at the start and the entries that put its bytes back.
struct FileUndo {
  std::string path;
  FileStart start;
  std::vector<const Entry*> entries;  // 'B' and 'W', in the journal's order
  int fd = -1;                        // open for writing, once its length is cut back
  bool skipped = false;               // cannot be put back: left as it is
};

// Puts the old bytes of the entries back, in place and on regular files directly inside the folders
// only. First every file created by the procedure is removed and every file that grew is cut back to
// its old length, which frees room; then the old bytes are written over each file, last entry first
// and never past its old length, and the file is given its old length. A file that is missing now
// though it was there at the start, or is not a regular file (a symbolic link, a folder), is left as it
// is and named in the result. Errors writing are FileError.
std::vector<std::string> UndoEntries(const std::vector<Entry>& entries,
                                     const std::vector<std::string>& folders) {
  std::vector<FileUndo> files;
  std::map<FileKey, std::size_t> index;
  for (const Entry& e : entries) {
    const FileKey key{e.folder, e.name};
    if (e.kind == 'F') {
      index.emplace(key, files.size());
      files.push_back({JoinPath(folders[e.folder], e.name), FileStart{e.existed, e.offset}, {}});
    } else if (e.kind == 'B' || e.kind == 'W') {
      files[index.at(key)].entries.push_back(&e);
    }
  }
  std::vector<std::string> problems;
  std::set<std::string> changedFolders;
  struct CloseAll {
    std::vector<FileUndo>& files;
    ~CloseAll() {
      for (FileUndo& f : files) {
        if (f.fd >= 0) ::close(f.fd);
      }
    }
  } closeAll{files};
  auto skip = [&problems](FileUndo& f, const std::string& why) {
    f.skipped = true;
    problems.push_back(f.path + ": " + why);
  };
  // A file that cannot be written does not keep the others from being put back; the first error is
  // raised at the end.
  std::string firstError;
  auto failed = [&firstError](FileUndo& f, const std::string& error) {
    if (f.fd >= 0) ::close(f.fd);
    f.fd = -1;
    if (firstError.empty()) firstError = error;
  };
  for (FileUndo& f : files) {
    if (!f.start.existed) {
      struct stat info {};
      if (::lstat(f.path.c_str(), &info) != 0) {
        if (errno == ENOENT) continue;
        throw FileError("cannot look at " + f.path);
      }
      if (!S_ISREG(info.st_mode)) {
        skip(f, "not a regular file");
        continue;
      }
      if (::unlink(f.path.c_str()) != 0 && errno != ENOENT) {
        failed(f, "cannot remove " + f.path);
        continue;
      }
      changedFolders.insert(fs::path(f.path).parent_path().string());
      continue;
    }
    // Never through a symbolic link, never creating the file, never waiting on a special file.
    f.fd = ::open(f.path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (f.fd < 0) {
      if (errno == ENOENT) {
        skip(f, "missing");
      } else if (errno == ELOOP) {
        skip(f, "a symbolic link");
      } else if (errno == EISDIR || errno == ENXIO || errno == EOPNOTSUPP) {
        skip(f, "not a regular file");
      } else {
        failed(f, "cannot open " + f.path);
      }
      continue;
    }
    struct stat info {};
    if (::fstat(f.fd, &info) != 0) {
      failed(f, "cannot look at " + f.path);
      continue;
    }
    if (!S_ISREG(info.st_mode)) {
      ::close(f.fd);
      f.fd = -1;
      skip(f, "not a regular file");
      continue;
    }
    if (static_cast<std::uint64_t>(info.st_size) > f.start.length &&
        ::ftruncate(f.fd, static_cast<off_t>(f.start.length)) != 0)
      failed(f, "cannot cut " + f.path);
  }
  for (FileUndo& f : files) {
    if (f.fd < 0) continue;
    try {
      for (auto e = f.entries.rbegin(); e != f.entries.rend(); ++e) {
        const Entry& entry = **e;
        if (entry.kind == 'W' && !entry.existed) continue;  // the file's start says what it was
        if (entry.offset >= f.start.length) continue;
        const std::uint64_t size = std::min<std::uint64_t>(entry.data.size(), f.start.length - entry.offset);
        WriteAll(f.fd, entry.data.data(), static_cast<std::size_t>(size), entry.offset, f.path);
      }
      struct stat info {};
      if (::fstat(f.fd, &info) != 0) throw FileError("cannot look at " + f.path);
      if (static_cast<std::uint64_t>(info.st_size) != f.start.length &&
          ::ftruncate(f.fd, static_cast<off_t>(f.start.length)) != 0)
        throw FileError("cannot cut " + f.path);
      if (::fsync(f.fd) != 0) throw FileError("cannot sync " + f.path);
    } catch (const FileError& e) {
      failed(f, e.what());
    }
  }
  for (const std::string& folder : changedFolders) SyncFolder(folder);
  if (!firstError.empty()) throw FileError(firstError);
  return problems;
}

// What a recovery knows of a file from the journal's entries: its state at the start with the hash of its
// bytes then, the entries that put its bytes back and those that describe what the writes put there.
struct FileCheck {
  FileStart start;
  const Entry* noted = nullptr;       // 'F'
  std::vector<const Entry*> undo;     // 'B' and 'W', in the journal's order
  std::vector<const Entry*> atOnce;   // 'D', in the journal's order
  std::vector<const Entry*> written;  // 'N', in the journal's order
  bool unchecked = false;             // 'U': its bytes are not checked
};

// The file's bytes `now` as UndoEntries puts them back.
std::string PutBack(std::string bytes, const FileCheck& file) {
  const std::uint64_t length = file.start.length;
  if (bytes.size() > length) bytes.resize(static_cast<std::size_t>(length));
  for (auto e = file.undo.rbegin(); e != file.undo.rend(); ++e) {
    const Entry& entry = **e;
    if ((entry.kind == 'W' && !entry.existed) || entry.offset >= length) continue;
    const auto at = static_cast<std::size_t>(entry.offset);
    const auto size =
        static_cast<std::size_t>(std::min<std::uint64_t>(entry.data.size(), length - entry.offset));
    if (bytes.size() < at + size) bytes.resize(at + size, '\0');
    std::memcpy(bytes.data() + at, entry.data.data(), size);
  }
  bytes.resize(static_cast<std::size_t>(length), '\0');
  return bytes;
}

// Whether the bytes `now` of a file are a state that the journal's procedure could have left it in, from
// the start its entries give: put back, they are the bytes whose hash its 'F' entry holds; its length is
// within the lengths it had at the start and after each write; and each of its bytes is the one it had
// at the start, one that a write made at once put there ('D'), one of a piece of a commit's run that
// holds that piece's new bytes ('N'), or a zero past its old length (a write past the end leaves zeros
// between). A crash during the writes, which may reach the disk in any order, leaves such a state.
bool AsLeft(const std::string& now, const FileCheck& file) {
  // Noted missing and never written, the file is there.
  if (!file.start.existed && file.atOnce.empty() && file.written.empty()) return false;
  // A file missing at the start is made empty first.
  const std::uint64_t oldLength = file.start.existed ? file.start.length : 0;
  std::uint64_t shortest = oldLength, longest = oldLength;
  for (const Entry* e : file.atOnce) {
    const std::uint64_t length = LittleEndian64(e->data.data());
    shortest = std::min(shortest, length);
    longest = std::max(longest, length);
  }
  for (const Entry* e : file.written) {
    const std::uint64_t length = LittleEndian64(e->data.data());
    shortest = std::min(shortest, length);
    longest = std::max(longest, length);
  }
  const std::uint64_t length = now.size();
  if (length < shortest || length > longest) return false;
  std::vector<char> known(now.size(), 0);
  if (file.start.existed) {
    const std::string back = PutBack(now, file);
    if (file.noted->data.size() == kStartHashSize &&
        LittleEndian64(file.noted->data.data()) != BatchHash(back.data(), back.size()))
      return false;
    for (std::size_t at = 0; at < std::min(now.size(), back.size()); ++at) known[at] = now[at] == back[at];
  }
  for (const Entry* e : file.atOnce) {
    const char* data = e->data.data() + kWriteHeadSize;
    const std::uint64_t size = e->data.size() - kWriteHeadSize;
    for (std::uint64_t k = 0; k < size && e->offset + k < length; ++k) {
      const auto at = static_cast<std::size_t>(e->offset + k);
      if (now[at] == data[k]) known[at] = 1;
    }
  }
  for (const Entry* e : file.written) {
    const char* hash = e->data.data() + kNewHeadSize;
    ForEachPiece(e->offset, e->offset + LittleEndian64(e->data.data() + 8), oldLength,
                 [&](std::uint64_t from, std::uint64_t to) {
                   const std::uint64_t newHash = LittleEndian64(hash);
                   hash += 8;
                   if (to > length) return;
                   if (BatchHash(now.data() + from, static_cast<std::size_t>(to - from)) == newHash)
                     std::fill(known.begin() + static_cast<std::ptrdiff_t>(from),
                               known.begin() + static_cast<std::ptrdiff_t>(to), 1);
                 });
  }
  for (std::size_t at = static_cast<std::size_t>(std::min(oldLength, length)); at < now.size(); ++at) {
    if (now[at] == '\0') known[at] = 1;
  }
  return std::find(known.begin(), known.end(), 0) == known.end();
}

// The files whose bytes are not as the journal's procedure could have left them (AsLeft): the journal
// was written against another state of them, or against the files of another folder. A file noted
// missing and never written is so when it is there now. A file that was there at the start and is
// missing, or is not a regular file, is left to UndoEntries, which names it. `unchecked` is set, and no
// file is looked at, when the journal does not tell what its procedure left in every file: it is of a
// form that does not tell the files' states (`read.told`) or the writes made at once
// (`read.writesTold`, where a file without a commit's runs may have been written at once), or a file was
// written outside it ('U').
std::vector<std::string> FilesNotAsLeft(const ReadJournal& read, const std::vector<std::string>& folders,
                                        bool& unchecked) {
  unchecked = false;
  std::map<FileKey, FileCheck> files;
  std::vector<FileKey> order;
  for (const Entry& e : read.entries) {
    const FileKey key{e.folder, e.name};
    FileCheck& file = files[key];
    switch (e.kind) {
      case 'F':
        file.start = FileStart{e.existed, e.offset};
        file.noted = &e;
        order.push_back(key);
        break;
      case 'D':
        file.atOnce.push_back(&e);
        break;
      case 'N':
        file.written.push_back(&e);
        break;
      case 'U':
        file.unchecked = true;
        break;
      default:
        file.undo.push_back(&e);
    }
  }
  for (const FileKey& key : order) {
    const FileCheck& file = files.at(key);
    if (!read.told || file.unchecked || (!read.writesTold && file.written.empty())) {
      unchecked = true;
      return {};
    }
  }
  std::vector<std::string> notAsLeft;
  std::string now;
  for (const FileKey& key : order) {
    const FileCheck& file = files.at(key);
    const std::string path = JoinPath(folders[key.first], key.second);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) continue;
      throw FileError("cannot look at " + path);
    }
    if (!S_ISREG(info.st_mode)) continue;
    if (static_cast<std::uint64_t>(info.st_size) > kLargestJournaledFile) {
      notAsLeft.push_back(path);
      continue;
    }
    if (ReadFileOnDisk(path, now) && !AsLeft(now, file)) notAsLeft.push_back(path);
  }
  return notAsLeft;
}

// The folder as an absolute, normal path without a trailing separator: the form in which folders are
// compared and named in claims.
std::string NormalFolder(const std::string& folder) {
  std::string normal = fs::absolute(fs::path(folder)).lexically_normal().generic_string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

std::string HolderPath(const std::string& folder, const std::string& name) {
  return JoinPath(folder, name + kHolderSuffix);
}

// The folder a claim names; empty when there is no claim (or it is not a small regular file).
std::string ReadHolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "";
  struct stat info {};
  std::string held;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 && info.st_size <= 4096) {
    held.resize(static_cast<std::size_t>(info.st_size));
    if (::pread(fd, held.data(), held.size(), 0) != static_cast<ssize_t>(held.size())) held.clear();
  }
  ::close(fd);
  return held;
}

// Removes the claims of the journal of folders[0] on the other folders.
void ReleaseClaims(const std::vector<std::string>& folders, const std::string& name) {
  const std::string own = NormalFolder(folders.front());
  for (std::size_t k = 1; k < folders.size(); ++k) {
    if (folders[k].empty() || NormalFolder(folders[k]) == own) continue;
    const std::string holder = HolderPath(folders[k], name);
    if (ReadHolder(holder) == own) ::unlink(holder.c_str());
  }
}

// Recover's work; `filesBack` is set once every file is as it was before the procedure. With `check`, a
// journal is put back only over files as its procedure could have left them (FilesNotAsLeft). With
// `touched`, a file there at the start is put back only when it is among them (a file missing at the
// start is removed whatever made it).
JournalRecovery RecoverJournal(const std::vector<std::string>& folders, const std::string& name,
                               const std::string& key, bool check, bool& filesBack,
                               const std::set<FileKey>* touched = nullptr) {
  filesBack = false;
  JournalRecovery result;
  if (folders.empty() || folders.front().empty()) throw FileError("no folder for the journal " + name);
  const std::string path = ResolveCase(JoinPath(folders.front(), name));
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) throw FileError("cannot look at " + path);
    // A claim that a crash left behind the journal's removal goes too.
    ReleaseClaims(folders, name);
    return result;
  }
  result.found = true;
  if (!S_ISREG(info.st_mode)) throw FileError("not a file: " + path);
  if (static_cast<std::uint64_t>(info.st_size) > kLargestJournal) {
    result.damaged = true;
    return result;
  }
  ReadJournal read = ReadBatches(ReadWholeFile(path, kLargestJournal), folders.size(), key);
  if (read.foreign) {
    result.foreign = true;
    return result;
  }
  if (read.damaged) {
    result.damaged = true;
    result.damagedAt = read.damagedAt;
    return result;
  }
  if (check) {
    result.unmatched = FilesNotAsLeft(read, folders, result.unchecked);
    if (result.unchecked || !result.unmatched.empty()) return result;
  }
  if (touched) {
    std::set<FileKey> untouched;
    for (const Entry& e : read.entries) {
      if (e.kind == 'F' && e.existed && touched->count({e.folder, e.name}) == 0)
        untouched.insert({e.folder, e.name});
    }
    std::erase_if(read.entries, [&](const Entry& e) { return untouched.count({e.folder, e.name}) != 0; });
  }
  result.notRestored = UndoEntries(read.entries, folders);
  if (!result.notRestored.empty()) return result;
  filesBack = true;
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) throw FileError("cannot remove " + path);
  SyncFolder(folders.front());
  ReleaseClaims(folders, name);
  result.restored = true;
  return result;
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

// Threads that sync files for the commits, so that a commit starts none: they are started at the
// first commit of more than one file and kept, waiting, until the run ends them (End): at the latest
// as the process exits, before the leak check at exit, which stops every thread still running. The
// object is never destroyed, so that a commit made while the program ends still finds it: after End a
// commit syncs its files on its own thread. One commit at a time uses them; the committing thread
// syncs files too.
class SyncWorkers {
 public:
  static SyncWorkers& Get() {
    static SyncWorkers* const workers = [] {
      auto* made = new SyncWorkers();
      // Registered after the sanitizers' own handlers, so run before their check at exit.
      std::atexit([] { Get().End(); });
      return made;
    }();
    return *workers;
  }

  // Ends the threads and waits for them to be gone, after the commit under way; later commits sync
  // alone. A copy of the process made by fork has none of the threads: it lets them go unjoined.
  void End() {
    // A copy made by fork may find the locks held by threads it does not have: it leaves all as it is.
    if (owner_ != 0 && owner_ != ::getpid()) return;
    const std::lock_guard<std::mutex> oneCommit(commit_);
    std::vector<std::thread> threads;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ended_ = true;
      threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& t : threads) t.join();
  }

  // Calls fdatasync on each file of `open`, on this thread and the workers together, and waits for
  // all; failed[i] is set for each file that could not be synced.
  void SyncAll(const std::vector<std::pair<int, const std::string*>>& open, std::vector<char>& failed) {
    const std::lock_guard<std::mutex> oneCommit(commit_);
    Job job{&open, &failed, {0}};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // More threads only when there are more files than threads to share them.
      try {
        if (threads_.empty()) owner_ = ::getpid();
        while (!ended_ && threads_.size() + 1 < std::min(kSyncThreads, open.size()))
          threads_.emplace_back([this, before = generation_] { Serve(before); });
      } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the files.
      }
      job_ = &job;
      ++generation_;
    }
    wake_.notify_all();
    Work(job);
    std::unique_lock<std::mutex> lock(mutex_);
    job_ = nullptr;  // a worker that has not taken the job yet does not take it
    done_.wait(lock, [this] { return busy_ == 0; });
  }

 private:
  static constexpr std::size_t kSyncThreads = 8;

  struct Job {
    const std::vector<std::pair<int, const std::string*>>* open;
    std::vector<char>* failed;
    std::atomic<std::size_t> next;
  };

  static void Work(Job& job) {
    const auto& open = *job.open;
    for (std::size_t i = job.next.fetch_add(1); i < open.size(); i = job.next.fetch_add(1)) {
      if (::fdatasync(open[i].first) != 0) (*job.failed)[i] = 1;
    }
  }

  // A worker's loop, until End; `served` is the last job it need not take (the one before the job it
  // was started for).
  void Serve(std::uint64_t served) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return ended_ || (job_ != nullptr && generation_ != served); });
      if (ended_) return;
      served = generation_;
      Job& job = *job_;
      ++busy_;
      lock.unlock();
      Work(job);
      lock.lock();
      if (--busy_ == 0) done_.notify_all();
    }
  }

  std::mutex commit_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  Job* job_ = nullptr;            // the files being synced, while a commit waits for them
  std::uint64_t generation_ = 0;  // counts the jobs, so that a worker takes each one once
  int busy_ = 0;                  // workers syncing files of job_
  bool ended_ = false;            // End was called: no worker waits, none is started
  std::atomic<pid_t> owner_{0};   // the process that started the threads
  std::vector<std::thread> threads_;
};

// Waits for the written data of all the open files at once. Syncs that run together are served
// together by the file system and the disk (one flush of the disk's cache can answer many of them),
// where syncs taken in turn each wait for their own. Returns the path of a file that could not be
// synced, or nullptr.
const std::string* SyncTogether(const std::vector<std::pair<int, const std::string*>>& open) {
  std::vector<char> failed(open.size(), 0);
  if (open.size() == 1) {
    if (::fdatasync(open.front().first) != 0) failed.front() = 1;
  } else if (!open.empty()) {
    SyncWorkers::Get().SyncAll(open, failed);
  }
  for (std::size_t i = 0; i < open.size(); ++i) {
    if (failed[i]) return open[i].second;
  }
  return nullptr;
}

// The journals open in the process, for the writes made outside them; the count spares a write the
// lock while none is open.
std::vector<RollbackJournal*>& OpenJournals() {
  static std::vector<RollbackJournal*> open;
  return open;
}
std::mutex& OpenJournalsMutex() {
  static std::mutex mutex;
  return mutex;
}
std::atomic<int> openJournalCount{0};
// The files with writes held back in the open journals: while none, a reader past the journals looks
// no further.
std::atomic<int> heldBackFileCount{0};

// The commit left running in the background (at most one): its journal, which the worker finishes, and
// how it ended. The claims of the journal's other folders stay in place when a journal begun meanwhile
// on the same folder takes them over before the worker gives them up.
struct BackgroundCommit {
  std::mutex mutex;
  std::mutex waiting;  // one waiter at a time
  std::thread worker;
  std::unique_ptr<RollbackJournal> journal;
  std::string journalPath;
  std::set<std::size_t> claims;
  bool claimsGivenUp = false;
  bool claimsTakenOver = false;
  std::string error;  // why the worker failed; empty when it did not
  // At the end of the run a worker still going is waited for; a journal whose commit failed then puts
  // its old bytes back as it goes.
  ~BackgroundCommit();
};
BackgroundCommit& Background() {
  static BackgroundCommit background;
  return background;
}
std::atomic<bool> backgroundCommitRunning{false};
std::function<void()>& BackgroundCommitHook() {
  static std::function<void()> hook;
  return hook;
}
BackgroundCommit::~BackgroundCommit() {
  if (worker.joinable()) worker.join();
  backgroundCommitRunning.store(false);
  if (!error.empty() && journal) journal->RollBack();
}

// Waits for a commit left running in the background, when there is one.
void AwaitBackgroundCommit() {
  if (backgroundCommitRunning.load(std::memory_order_acquire)) RollbackJournal::AwaitCommits();
}

// The whole contents a journal committed in the background knew of its files, kept for the next
// journal of the run (the next day of auto-play), which takes them instead of reading the files again
// while a file is as that commit left it: the same file, length and change times. A journal's first
// look at a file takes its kept contents or drops them; a write outside the journals drops them, and a
// rollback, a recovery or a failed commit drops them all. Only the contents of the last such commit are
// kept.
struct KeptFile {
  std::string bytes;
  std::uint64_t version = 0;  // of the committed journal's contents
  struct stat identity {};
};
struct KeptContents {
  std::mutex mutex;
  std::unordered_map<std::string, KeptFile> files;  // by full path
};
KeptContents& Kept() {
  // Never destroyed: a commit finishing as the program ends may still drop it.
  static KeptContents* const kept = new KeptContents();
  return *kept;
}
std::atomic<bool> anyKept{false};

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

void DropKept() {
  if (!anyKept.load(std::memory_order_acquire)) return;
  KeptContents& kept = Kept();
  const std::lock_guard<std::mutex> lock(kept.mutex);
  kept.files.clear();
  anyKept.store(false, std::memory_order_release);
}

// The kept contents of the file at `full` (whose look now gave `info`), moved into `out`: true when
// they were kept and the file is as they were kept from. Either way they are kept no longer.
bool TakeKept(const std::string& full, const struct stat& info, std::string& out, std::uint64_t& version) {
  if (!anyKept.load(std::memory_order_acquire)) return false;
  KeptContents& kept = Kept();
  const std::lock_guard<std::mutex> lock(kept.mutex);
  const auto found = kept.files.find(full);
  if (found == kept.files.end()) return false;
  const bool same = SameFile(found->second.identity, info);
  if (same) {
    out = std::move(found->second.bytes);
    version = found->second.version;
  }
  kept.files.erase(found);
  return same;
}

// Writes `size` bytes at `at` of a file's contents. A write past the end leaves a gap that the file reads
// as zeros; what lies past the end is appended, without zeros written first.
void PutBytes(std::string& bytes, std::size_t at, const char* data, std::size_t size) {
  if (at >= bytes.size()) {
    bytes.append(at - bytes.size(), '\0');
    bytes.append(data, size);
    return;
  }
  const std::size_t inside = std::min(size, bytes.size() - at);
  std::memcpy(bytes.data() + at, data, inside);
  bytes.append(data + inside, size - inside);
}

// The last component of a path: the name a case-insensitive lookup finds the file by.
const char* FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return path.c_str() + (slash == std::string::npos ? 0 : slash + 1);
}

}  // namespace

RollbackJournal::RollbackJournal(std::vector<std::string> folders, std::string name, std::string key)
    : folders_(std::move(folders)), name_(std::move(name)), key_(std::move(key)) {
  if (folders_.empty() || folders_.front().empty()) throw FileError("no folder for the journal " + name_);
  if (!key_.empty() && key_.size() != kJournalKeySize) throw FileError("a journal key of the wrong size");
  for (const std::string& folder : folders_)
    normalFolders_.push_back(folder.empty() ? "" : NormalFolder(folder));
  journalPath_ = ResolveCase(JoinPath(folders_.front(), name_));
  // The journal of this folder's commit still finishing in the background is no unfinished procedure's:
  // it is not put back (a failure of that commit puts it back when it is waited for).
  bool afterBackground = false;
  if (backgroundCommitRunning.load(std::memory_order_acquire)) {
    BackgroundCommit& background = Background();
    const std::lock_guard<std::mutex> lock(background.mutex);
    afterBackground = background.journal && background.journalPath == journalPath_;
  }
  if (!afterBackground) {
    const JournalRecovery left = Recover(folders_, name_, key_);
    if (left.found && !left.restored)
      throw FileError("the journal " + journalPath_ + " of an unfinished procedure cannot be put back");
  }
  // Last: a journal that failed to open is never listed.
  const std::lock_guard<std::mutex> lock(OpenJournalsMutex());
  OpenJournals().push_back(this);
  openJournalCount.fetch_add(1, std::memory_order_relaxed);
  listedOpen_ = true;
}

void RollbackJournal::Unlist() {
  const std::lock_guard<std::mutex> lock(OpenJournalsMutex());
  if (!listedOpen_) return;
  listedOpen_ = false;
  std::vector<RollbackJournal*>& open = OpenJournals();
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
  openJournalCount.fetch_sub(1, std::memory_order_relaxed);
  heldBackFileCount.fetch_sub(static_cast<int>(held_.size()), std::memory_order_relaxed);
  held_.clear();
}

RollbackJournal::~RollbackJournal() {
  Unlist();
  for (const auto& [path, fd] : openForCommit_) ::close(fd);
  openForCommit_.clear();
  if (committed_ || stopped_ || rolledBack_) {
    if (fd_ >= 0) ::close(fd_);
    return;
  }
  RollBack();
}

bool RollbackJournal::RollBack() {
  if (rolledBack_) return rollBackError_.empty();
  rolledBack_ = true;
  // A commit still finishing goes first (this journal may hold its claims); its failure is told too.
  try {
    AwaitBackgroundCommit();
  } catch (const std::exception& e) {
    rollBackError_ = e.what();
  }
  DropKept();
  // Held-back writes never reached their files: they go with what the journal knows of them.
  while (!held_.empty()) DropHeldBack(held_.begin()->first);
  for (const auto& [path, fd] : openForCommit_) ::close(fd);
  openForCommit_.clear();
  if (fd_ < 0) {
    // Nothing was written; a claim made for the first entries goes.
    if (!claimed_.empty()) ReleaseClaims(folders_, name_);
    return rollBackError_.empty();
  }
  ::close(fd_);
  fd_ = -1;
  bool filesBack = false;
  std::string error;
  try {
    // The procedure's own journal, of the files as it left them: put back without a check, and only
    // over the files it wrote (one it could not open for writing is left alone).
    std::set<FileKey> touched;
    for (const std::string& full : written_) touched.insert(PlaceOf(full));
    for (const auto& [place, state] : files_) {
      if (state.madeOutside) touched.insert(place);
    }
    const JournalRecovery result = RecoverJournal(folders_, name_, key_, false, filesBack, &touched);
    if (!filesBack) {
      error = result.damaged || result.foreign ? "the journal " + journalPath_ + " cannot be read back" : "";
      for (const std::string& file : result.notRestored) error += (error.empty() ? "" : "; ") + file;
    }
  } catch (const std::exception& e) {
    if (!filesBack) error = e.what();
  }
  if (!filesBack && error.empty()) error = "the old bytes could not be put back";
  if (!error.empty()) rollBackError_ += (rollBackError_.empty() ? "" : "; ") + error;
  return rollBackError_.empty();
}

bool RollbackJournal::Covers(const std::string& folder) const {
  if (folder.empty()) return false;
  // A folder named as the journal was given it is covered without making its name absolute and normal.
  if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) return true;
  const std::string normal = NormalFolder(folder);
  return std::find(normalFolders_.begin(), normalFolders_.end(), normal) != normalFolders_.end();
}

bool RollbackJournal::IsOwnFolder(const std::string& folder) const {
  return !folder.empty() && (folder == folders_.front() || NormalFolder(folder) == normalFolders_.front());
}

RollbackJournal::KnownPath& RollbackJournal::PathOf(const std::string& path) {
  // A path is resolved and placed in the folders once per procedure: a booking writes the same files
  // record by record.
  auto known = paths_.find(path);
  if (known == paths_.end()) {
    KnownPath entry;
    entry.full = Resolve(path);
    entry.place = PlaceOf(entry.full);
    known = paths_.emplace(path, std::move(entry)).first;
  }
  return known->second;
}

RollbackJournal::NotedFile RollbackJournal::Note(const std::string& path) {
  KnownPath& known = PathOf(path);
  const std::string& full = known.full;
  const Place& place = known.place;
  // Each path keeps the state it was noted with: the files' map is searched once per path.
  if (known.state) return {*known.state, full, place};
  auto found = files_.find(place);
  if (found != files_.end()) {
    known.state = &found->second;
    return {*known.state, full, place};
  }
  FileState state;
  // One look at the file gives whether it is there, what it is and its length. A symbolic link is not
  // followed: the journal keeps and puts back only regular files.
  struct stat info {};
  if (::lstat(full.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) throw FileError("not a file: " + full);
    // Kept contents of the last commit are taken now, while the file is as it left them: the procedure
    // may write the file next.
    std::string bytes;
    std::uint64_t version = 0;
    if (contents_.count(full) == 0 && TakeKept(full, info, bytes, version))
      contents_.insert_or_assign(full, KnownBytes(std::move(bytes), version));
    state.existed = true;
    state.oldLength = static_cast<std::uint64_t>(info.st_size);
    state.length = state.oldLength;
    if (state.oldLength > kLargestJournaledFile) throw FileError("too large to be kept: " + full);
  }
  if (place.first != 0 && claimed_.count(place.first) == 0 && !TakeOverClaim(place.first)) Claim(place.first);
  // An existing file's entry holds the hash of its bytes at the start, put in before its batch is sealed
  // (FillStartHash), from the first bytes of the file the journal meets before any write changes them.
  std::size_t hashAt = kNoStartHash;
  if (state.existed) {
    AddEntryHead('F', place, true, state.oldLength, kStartHashSize);
    hashAt = pending_.size();
    pending_.append(kStartHashSize, '\0');
  } else {
    AddEntry('F', place, false, 0, "");
  }
  // A file about to be created is found by its name from now on, where the listing has none of its form.
  if (!state.existed && listing_ && place.first == 0) {
    std::string lower = LowerCaseName(place.second), listed;
    if (!listing_->Find(lower, listed)) noted_.try_emplace(std::move(lower), place.second);
  }
  known.state = &files_.emplace(place, state).first->second;
  if (hashAt != kNoStartHash) {
    known.state->hashAt = hashAt;
    known.state->full = &full;
    ++unhashed_;
  }
  return {*known.state, full, place};
}

void RollbackJournal::FillStartHash(FileState& state, std::string_view bytes) {
  if (state.hashAt == kNoStartHash) return;
  PutNumber(pending_.data() + state.hashAt, BatchHash(bytes.data(), bytes.size()), 8);
  state.hashAt = kNoStartHash;
  --unhashed_;
}

void RollbackJournal::FillStartHashes() {
  // A file whose hash is still to come is as it was at the start: a write at once seals first, and a
  // held-back write fills the hash from the contents it changes. Its known contents are its bytes.
  std::string bytes;
  for (auto it = files_.begin(); unhashed_ > 0 && it != files_.end(); ++it) {
    FileState& state = it->second;
    if (state.hashAt == kNoStartHash) continue;
    const std::string& full = *state.full;
    const auto known = contents_.find(full);
    if (known != contents_.end() && held_.count(full) == 0) {
      FillStartHash(state, known->second.get());
      continue;
    }
    if (!ReadFileOnDisk(full, bytes)) bytes.clear();
    FillStartHash(state, bytes);
  }
}

void RollbackJournal::Describe(FileState& state, const Place& place, const std::string& now,
                               const std::vector<std::pair<std::size_t, std::size_t>>& runs) {
  if (state.unchecked) return;
  state.length = now.size();
  const std::uint64_t oldLength = state.existed ? state.oldLength : 0;
  auto describe = [&](std::uint64_t from, std::uint64_t to) {
    AddEntryHead('N', place, state.existed, from, kNewHeadSize + 8 * PieceCount(from, to, oldLength));
    PutNumber(pending_, now.size(), 8);
    PutNumber(pending_, to - from, 8);
    ForEachPiece(from, to, oldLength, [&](std::uint64_t a, std::uint64_t b) {
      PutNumber(pending_, BatchHash(now.data() + a, static_cast<std::size_t>(b - a)), 8);
    });
  };
  for (const auto& [from, to] : runs) describe(from, to);
  if (runs.empty()) describe(0, 0);
  state.described = true;
}

void RollbackJournal::DescribeUnwritten(FileState& state, const Place& place) {
  if (state.unchecked || state.writtenAtOnce || state.described) return;
  AddEntryHead('N', place, state.existed, 0, kNewHeadSize);
  PutNumber(pending_, state.existed ? state.oldLength : 0, 8);
  PutNumber(pending_, 0, 8);
  state.described = true;
}

void RollbackJournal::Uncheck(FileState& state, const Place& place) {
  if (state.unchecked) return;
  AddEntry('U', place, state.existed, 0, "");
  state.unchecked = true;
}

void RollbackJournal::WrittenAtOnce(const std::string& path) { PathOf(path).state->writtenAtOnce = true; }

void RollbackJournal::DescribeWrite(const std::string& path, std::uint64_t offset, const char* data,
                                    std::size_t size, bool whole) {
  KnownPath& known = PathOf(path);
  FileState& state = *known.state;
  if (state.unchecked) return;
  state.length = whole ? size : std::max(state.length, offset + size);
  AddEntryHead('D', known.place, state.existed, offset, kWriteHeadSize + size);
  PutNumber(pending_, state.length, 8);
  if (size > 0) pending_.append(data, size);
}

RollbackJournal::Place RollbackJournal::PlaceOf(const std::string& full) const {
  // A bare name joined to a folder as the journal holds it (absolute and normal) is a normal path
  // already: its folder and name are read off it.
  for (std::size_t k = 0; k < normalFolders_.size(); ++k) {
    const std::string& folder = normalFolders_[k];
    if (folder.empty() || folder.back() == '/' || full.size() <= folder.size() + 1 ||
        full.compare(0, folder.size(), folder) != 0 || full[folder.size()] != '/')
      continue;
    std::string name = full.substr(folder.size() + 1);
    if (IsBareName(name)) return {k, std::move(name)};
  }
  const fs::path file = fs::absolute(fs::path(full)).lexically_normal();
  std::string parent = file.parent_path().generic_string();
  while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
  const std::string name = file.filename().string();
  if (IsBareName(name)) {
    for (std::size_t k = 0; k < normalFolders_.size(); ++k) {
      if (normalFolders_[k] == parent) return {k, name};
    }
  }
  throw FileError("not directly inside the journal's folders: " + full);
}

bool RollbackJournal::TakeOverClaim(std::size_t index) {
  if (!backgroundCommitRunning.load(std::memory_order_acquire)) return false;
  BackgroundCommit& background = Background();
  const std::lock_guard<std::mutex> lock(background.mutex);
  // The same claim (the same folder naming the same journal) while the worker still holds it.
  if (!background.journal || background.journalPath != journalPath_ || background.claimsGivenUp ||
      background.claims.count(index) == 0)
    return false;
  background.claimsTakenOver = true;
  claimed_.insert(index);
  return true;
}

void RollbackJournal::Claim(std::size_t index) {
  AwaitBackgroundCommit();
  const std::string& own = normalFolders_.front();
  const std::string holder = HolderPath(folders_[index], name_);
  const std::string held = ReadHolder(holder);
  if (!held.empty() && held != own && !ExistingPath(JoinPath(held, name_)).empty())
    throw FileError(folders_[index] + " is in use by the unfinished procedure of " + held +
                    ": open that first, so that its files are put back");
  // The claim is durable before anything of the folder is kept, and so before it is written.
  const int fd = ::open(holder.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) throw FileError("cannot create " + holder);
  try {
    WriteAll(fd, own.data(), own.size(), 0, holder);
    if (::fdatasync(fd) != 0) throw FileError("cannot sync " + holder);
  } catch (...) {
    ::close(fd);
    ::unlink(holder.c_str());
    throw;
  }
  ::close(fd);
  SyncFolder(folders_[index]);
  claimed_.insert(index);
}

std::string RollbackJournal::Resolve(const std::string& path) {
  // A path met before in this procedure names the same file: its folder belongs to the procedure.
  if (auto known = paths_.find(path); known != paths_.end()) return known->second.full;
  // Only a name directly in the journal's own folder as the journal was given it.
  const std::string& folder = folders_.front();
  std::size_t start = folder.size();
  if (path.compare(0, folder.size(), folder) != 0) return ResolveCase(path);
  if (folder.back() != '/') {
    if (path.size() <= start || path[start] != '/') return ResolveCase(path);
    ++start;
  }
  const std::string name = path.substr(start);
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
    return ResolveCase(path);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return path;
  if (!listing_) listing_ = std::make_unique<FolderListing>(folder);
  const std::string lower = LowerCaseName(name);
  std::string found;
  auto noted = noted_.end();
  if (!listing_->Find(lower, found)) {
    noted = noted_.find(lower);
    if (noted == noted_.end()) return path;
    found = noted->second;
  }
  const std::string resolved = path.substr(0, start) + found;
  // A listed file removed since is forgotten.
  if (::stat(resolved.c_str(), &info) != 0) {
    if (noted != noted_.end()) {
      noted_.erase(noted);
    } else {
      listing_->Forget(lower);
    }
    return path;
  }
  return resolved;
}

void RollbackJournal::AcceptResolvedPath(const std::string& full) {
  if (paths_.count(full) != 0) return;
  KnownPath entry;
  entry.full = full;
  entry.place = PlaceOf(full);
  paths_.emplace(full, std::move(entry));
}

void RollbackJournal::AddEntry(char kind, const Place& place, bool existed, std::uint64_t offset,
                               const std::string& data) {
  AddEntryHead(kind, place, existed, offset, data.size());
  pending_ += data;
}

void RollbackJournal::AddEntryHead(char kind, const Place& place, bool existed, std::uint64_t offset,
                                   std::uint64_t dataSize) {
  // The head is laid out in place and appended in two pieces around the name, as a day's commit adds
  // an entry for every range of old bytes it keeps.
  char front[6];
  front[0] = kind;
  front[1] = static_cast<char>(place.first);
  PutNumber(front + 2, place.second.size(), 4);
  char back[17];
  back[0] = existed ? '\1' : '\0';
  PutNumber(back + 1, offset, 8);
  PutNumber(back + 9, dataSize, 8);
  pending_.append(front, sizeof front).append(place.second).append(back, sizeof back);
}

void RollbackJournal::AddEntryFromFile(char kind, const Place& place, bool existed, std::uint64_t offset,
                                       const std::string& full, std::uint64_t size) {
  const std::size_t start = pending_.size();
  AddEntryHead(kind, place, existed, offset, size);
  try {
    AppendRange(full, offset, size, pending_);
  } catch (...) {
    pending_.resize(start);
    throw;
  }
}

void RollbackJournal::Protect(const std::string& path, std::uint64_t offset, std::uint64_t length) {
  const NotedFile noted = Note(path);
  FileState& state = noted.state;
  const std::string& full = noted.full;
  if (state.whole) return;
  // A file whose writes are held back keeps its bytes until the commit, which keeps what changes.
  if (HoldsBack(path)) return;
  // Bytes not kept before were not written since the start (each write keeps its range first): the
  // contents the journal knows hold them as they were, and the file is not read for them.
  const auto known = contents_.find(full);
  KeepRange(state, noted.place, full, offset, length,
            known != contents_.end() ? std::string_view(known->second.get()) : std::string_view());
  JoinKept(state);
}

void RollbackJournal::KeepRange(FileState& state, const Place& place, const std::string& full,
                                std::uint64_t offset, std::uint64_t length, std::string_view old) {
  // Only the part within the file's length at the start: what lies beyond is undone by the length.
  constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t end = std::min(state.oldLength, length > kLast - offset ? kLast : offset + length);
  const bool fromOld = old.size() >= end && end > 0;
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
    if (fromOld) {
      AddEntryHead('B', place, true, at, stop - at);
      pending_.append(old.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(stop - at)));
    } else {
      AddEntryFromFile('B', place, true, at, full, stop - at);
    }
    state.kept[at] = stop;
    at = stop;
  }
}

void RollbackJournal::JoinKept(FileState& state) {
  // Touching ranges are joined so that the table stays short.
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
  return known != paths_.end() && files_.count(known->second.place) != 0;
}

bool RollbackJournal::KnownMissing(const std::string& path) const {
  const auto known = paths_.find(path);
  if (known == paths_.end()) return false;
  const auto state = files_.find(known->second.place);
  return state != files_.end() && !state->second.existed && !state->second.madeOutside &&
         written_.count(known->second.full) == 0 && held_.count(known->second.full) == 0;
}

void RollbackJournal::ProtectWholeFile(const std::string& path) {
  if (holdingBack_) {
    // A regular file's contents are known from now on and its writes held back: nothing is kept now.
    if (Note(path).state.whole) return;
    KnowWholeFile(path);
    if (HoldsBack(path)) return;
  }
  KeepWhole(path);
}

void RollbackJournal::KeepWhole(const std::string& path) {
  const NotedFile noted = Note(path);
  FileState& state = noted.state;
  const std::string& full = noted.full;
  const Place& place = noted.place;
  if (state.whole) return;
  struct stat info {};
  if (::lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    if (static_cast<std::uint64_t>(info.st_size) > kLargestJournaledFile)
      throw FileError("too large to be kept: " + full);
    // Contents the journal knows are the file's bytes (its files change only through the journal, and
    // none of their writes is held back here): they are kept without reading the file again, and a
    // file read to be kept is known from then on.
    const auto known = contents_.find(full);
    const bool held = held_.count(full) != 0;
    if (!held && known != contents_.end() &&
        known->second.get().size() == static_cast<std::uint64_t>(info.st_size)) {
      AddEntry('W', place, true, 0, known->second.get());
      FillStartHash(state, known->second.get());
    } else {
      AddEntryFromFile('W', place, true, 0, full, static_cast<std::uint64_t>(info.st_size));
      // What was read is what the file holds: a caller that reads it whole next takes it from here.
      if (!held) {
        contents_[full].edit() = pending_.substr(pending_.size() - static_cast<std::size_t>(info.st_size));
        FillStartHash(state, contents_[full].get());
      }
    }
  } else {
    AddEntry('W', place, false, 0, "");
  }
  state.whole = true;
}

void RollbackJournal::SealNow() { SealBatch(true); }

void RollbackJournal::SealBatch(bool sync) {
  if (pending_.empty()) return;
  AwaitBackgroundCommit();
  if (committed_) throw FileError("journal already committed: " + journalPath_);
  FillStartHashes();
  // The completion mark goes behind the entries in the same buffer (taken off again if the write fails).
  const std::size_t entries = pending_.size();
  const bool isNew = fd_ < 0;
  const std::uint64_t hash = BatchHash(pending_.data(), entries);
  pending_.push_back(kMark);
  PutNumber(pending_, entries, 8);
  PutNumber(pending_, hash, 8);
  // The tag binds the batch to its place in the journal too.
  if (!key_.empty())
    PutNumber(pending_, BatchTag(key_, isNew ? kCountedHeaderSize : journalLength_, entries, hash), 8);
  try {
    if (isNew) {
      fd_ = ::open(journalPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd_ < 0) ThrowWriteError("cannot create", journalPath_, errno);
      sealed_ = 0;
      std::string header(key_.empty() ? kHeader : kKeyedHeader, kHeaderSize);
      PutNumber(header, 0, kSealedCountSize);
      WriteAll(fd_, header.data(), header.size(), 0, journalPath_);
      journalLength_ = header.size();
    }
    WriteAll(fd_, pending_.data(), pending_.size(), journalLength_, journalPath_);
    if (sync || isNew) {
      if (::fdatasync(fd_) != 0) throw FileError("cannot sync " + journalPath_);
      ++syncs_;
    }
    if (isNew) SyncFolder(folders_.front());
    journalLength_ += pending_.size();
  } catch (...) {
    pending_.resize(entries);
    throw;
  }
  pending_.clear();
  // The batch is whole on the disk (unsynced, in the journal file): it counts from now on, before the
  // writes it covers are made. The count goes to the disk with the next sync (a later batch's, or the
  // commit's removal of the journal); a count that cannot be written leaves the journal as sound as one
  // of an earlier form.
  ++sealed_;
  std::string count;
  PutNumber(count, sealed_, kSealedCountSize);
  (void)!::pwrite(fd_, count.data(), count.size(), static_cast<off_t>(kHeaderSize));
}

void RollbackJournal::BeforeWrite(const std::string& path, std::uint64_t offset, const char* data,
                                  std::size_t size) {
  AwaitBackgroundCommit();
  Protect(path, offset, size);
  WrittenAtOnce(path);
  // Old bytes kept (or a file's start noted) are synced before the write. What the write puts there
  // need only be in the journal before it: a crash of the program leaves both, and a loss of power that
  // keeps the write and not its entry leaves a journal that is not put back but asked about.
  const bool keeps = !pending_.empty();
  DescribeWrite(path, offset, data, size, false);
  SealBatch(keeps);
  written_.insert(paths_.at(path).full);
}

void RollbackJournal::Wrote(const std::string& path, std::uint64_t offset, const char* data,
                            std::size_t size) {
  const auto found = contents_.find(FullPathOf(path));
  if (found == contents_.end()) return;
  PutBytes(found->second.edit(), static_cast<std::size_t>(offset), data, size);
}

const std::string* RollbackJournal::KnowWholeFile(const std::string& path) {
  const std::string full = PathOf(path).full;
  if (const auto known = contents_.find(full); known != contents_.end()) return &known->second.get();
  struct stat info {};
  if (::lstat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  if (static_cast<std::uint64_t>(info.st_size) > kLargestJournaledFile)
    throw FileError("too large to be kept: " + full);
  std::string bytes;
  std::uint64_t version = 0;
  if (TakeKept(full, info, bytes, version))
    return &contents_.insert_or_assign(full, KnownBytes(std::move(bytes), version)).first->second.get();
  return &(contents_[full].edit() = ReadWholeFile(full, kLargestJournaledFile));
}

const std::string& RollbackJournal::FullPathOf(const std::string& path) const {
  const auto known = paths_.find(path);
  return known != paths_.end() ? known->second.full : path;
}

const std::string* RollbackJournal::KnownContents(const std::string& path) const {
  const auto found = contents_.find(FullPathOf(path));
  return found != contents_.end() ? &found->second.get() : nullptr;
}

std::uint64_t RollbackJournal::ContentsVersion(const std::string& path) const {
  const auto found = contents_.find(FullPathOf(path));
  return found != contents_.end() ? found->second.version() : 0;
}

std::uint64_t RollbackJournal::KnownBytes::NewVersion() {
  // Shared by every journal, and a commit's worker may hand contents over: one atomic count.
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void RollbackJournal::KnowContents(const std::string& path, std::string bytes) {
  AcceptResolvedPath(path);
  contents_[paths_.at(path).full].edit() = std::move(bytes);
}

bool RollbackJournal::TakeContents(const std::string& path, std::string& bytes) {
  const auto found = contents_.find(FullPathOf(path));
  if (found == contents_.end()) return false;
  // Contents with held-back writes are the only copy of those writes, and a caller that takes them to
  // rewrite the file gives them back as its rewrite, which is then held back too: they are copied, and
  // stay.
  if (held_.count(found->first) != 0 || HoldsBack(found->first)) {
    bytes = found->second.get();
    return true;
  }
  bytes = std::move(found->second.edit());
  contents_.erase(found);
  return true;
}

void RollbackJournal::ForgetContents(const std::string& path) {
  const std::string& full = FullPathOf(path);
  if (held_.count(full) != 0) {
    // Writes lost: the procedure cannot commit.
    if (droppedHeldBack_.empty()) droppedHeldBack_ = full;
    DropHeldBack(full);
    return;
  }
  contents_.erase(full);
  toCreate_.erase(full);
}

void RollbackJournal::MarkDirty(const std::string& full, std::uint64_t from, std::uint64_t to) {
  if (from >= to) return;
  JoinDirty(dirty_[full], from, to);
}

void RollbackJournal::JoinDirty(std::map<std::uint64_t, std::uint64_t>& ranges, std::uint64_t from,
                                std::uint64_t to) {
  // Joined with every range it touches, so that the ranges stay apart and in order.
  auto it = ranges.upper_bound(from);
  if (it != ranges.begin() && std::prev(it)->second >= from) it = std::prev(it);
  while (it != ranges.end() && it->first <= to) {
    from = std::min(from, it->first);
    to = std::max(to, it->second);
    it = ranges.erase(it);
  }
  ranges.emplace(from, to);
}

void RollbackJournal::DropHeldBack(const std::string& full) {
  contents_.erase(full);
  toCreate_.erase(full);
  dirty_.erase(full);
  if (held_.erase(full) != 0) heldBackFileCount.fetch_sub(1, std::memory_order_relaxed);
}

bool RollbackJournal::HoldsBack(const std::string& path) {
  if (!holdingBack_) return false;
  const std::string& full = FullPathOf(path);
  if (held_.count(full) != 0 || toCreate_.count(full) != 0) return true;
  if (contents_.count(full) == 0) {
    // A file noted missing at the start that nothing has made since is made at the commit: until then
    // it is known as empty, and its writes are held back like those of a known file. Only where the
    // folder may be written to: elsewhere the first write fails at once, as without holding back.
    // (The file was looked at when it was noted, and nothing has made it since.)
    if (!KnownMissing(path)) return false;
    const std::size_t folder = paths_.at(path).place.first;
    const auto [writable, isNew] = writableFolders_.emplace(folder, false);
    if (isNew) writable->second = ::access(folders_[folder].c_str(), W_OK | X_OK) == 0;
    if (!writable->second) return false;
    contents_[full].edit().clear();
    toCreate_.insert(full);
    return true;
  }
  // Only a regular file that is there and may be written: a write to one that may not be written fails
  // at once, as without holding back. Looked at once per procedure.
  const auto [looked, isNew] = holdable_.emplace(full, false);
  if (!isNew) return looked->second;
  struct stat info {};
  looked->second =
      ::lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(full.c_str(), W_OK) == 0;
  return looked->second;
}

void RollbackJournal::WriteHeldBack(const std::string& path, std::uint64_t offset, const char* data,
                                    std::size_t size) {
  const HeldBackPiece piece{offset, data, size};
  WriteHeldBack(path, std::span<const HeldBackPiece>(&piece, 1));
}

void RollbackJournal::WriteHeldBack(const std::string& path, std::span<const HeldBackPiece> pieces) {
  if (pieces.empty()) return;
  const NotedFile noted = Note(path);
  const std::string& full = noted.full;
  const Place& place = noted.place;
  for (const HeldBackPiece& piece : pieces) {
    if (piece.offset > kLargestJournaledFile || piece.size > kLargestJournaledFile - piece.offset)
      throw FileError("too large to be kept: " + full);
  }
  FillStartHash(noted.state, contents_.at(full).get());
  std::string& bytes = contents_.at(full).edit();
  // Pieces that follow one another this closely are marked changed as one range: the commit compares
  // the few bytes between again at less cost than a range of their own.
  constexpr std::uint64_t kJoinedGap = 256;
  std::map<std::uint64_t, std::uint64_t>* dirty = nullptr;
  std::uint64_t from = 0, to = 0;  // the range being joined
  auto mark = [&] {
    if (from >= to) return;
    if (!dirty) dirty = &dirty_[full];
    JoinDirty(*dirty, from, to);
  };
  for (const HeldBackPiece& piece : pieces) {
    PutBytes(bytes, static_cast<std::size_t>(piece.offset), piece.data, piece.size);
    const std::uint64_t end = piece.offset + piece.size;
    if (from < to && piece.offset >= to && piece.offset - to <= kJoinedGap) {
      to = std::max(to, end);
      continue;
    }
    mark();
    from = piece.offset;
    to = end;
  }
  mark();
  if (held_.emplace(full, place).second) heldBackFileCount.fetch_add(1, std::memory_order_relaxed);
}

void RollbackJournal::RewriteHeldBack(const std::string& path, std::string image) {
  const NotedFile noted = Note(path);
  const std::string& full = noted.full;
  const Place& place = noted.place;
  if (image.size() > kLargestJournaledFile) throw FileError("too large to be kept: " + full);
  if (const auto known = contents_.find(full); known != contents_.end())
    FillStartHash(noted.state, known->second.get());
  std::string& bytes = contents_[full].edit();
  MarkDirty(full, 0, std::max(bytes.size(), image.size()));
  bytes = std::move(image);
  if (held_.emplace(full, place).second) heldBackFileCount.fetch_add(1, std::memory_order_relaxed);
}

void RollbackJournal::WriteOutHeldBack(const std::string* only) {
  // Each file's bytes on disk are read and compared with what the journal knows, in blocks: the old
  // bytes of the blocks that differ are kept, and runs of them, joined across short stretches that do
  // not (one write costs more than a few bytes written again, which need no keeping), are written.
  constexpr std::size_t kBlock = 64;
  constexpr std::size_t kJoin = 4096;
  struct Out {
    std::string full;
    int fd = -1;
    std::size_t diskSize = 0;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
  };
  std::vector<Out> outs;
  std::unique_ptr<char[]> disk;  // the file's bytes on disk, where they are read
  std::size_t diskCapacity = 0;
  for (const auto& [full, place] : held_) {
    if (only && full != *only) continue;
    Out out;
    out.full = full;
    // Never through a symbolic link, never waiting on a special file; a file missing at the start is
    // made now.
    const int create = toCreate_.count(full) != 0 ? O_CREAT : 0;
    out.fd = ::open(full.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | create, 0666);
    if (out.fd < 0) ThrowWriteError("cannot write", full, errno);
    if (auto kept = openForCommit_.find(full); kept != openForCommit_.end()) {
      ::close(kept->second);
      kept->second = out.fd;
    } else {
      openForCommit_.emplace(full, out.fd);
    }
    struct stat info {};
    if (::fstat(out.fd, &info) != 0 || !S_ISREG(info.st_mode)) throw FileError("not a file: " + full);
    if (static_cast<std::uint64_t>(info.st_size) > kLargestJournaledFile)
      throw FileError("too large to be kept: " + full);
    out.diskSize = static_cast<std::size_t>(info.st_size);
    const std::string& now = contents_.at(full).get();
    FileState& state = files_.at(place);
    // Only the blocks that held-back writes touched can differ from the disk (the contents were the
    // file's bytes when they became known): those are read, each dirty range once, into the buffer at
    // their own offsets.
    if (diskCapacity < out.diskSize) {
      disk.reset(new char[out.diskSize]);
      diskCapacity = out.diskSize;
    }
    std::vector<std::pair<std::size_t, std::size_t>> blocks;  // the block-aligned dirty ranges
    for (const auto& [from, to] : dirty_[full]) {
      const std::size_t first = static_cast<std::size_t>(from) / kBlock * kBlock;
      const std::size_t last = std::min(now.size(), static_cast<std::size_t>(to));
      if (first >= last) continue;
      if (!blocks.empty() && first <= blocks.back().second) {
        blocks.back().second = std::max(blocks.back().second, last);
      } else {
        blocks.emplace_back(first, last);
      }
    }
    for (auto& [from, to] : blocks) {
      to = std::min(now.size(), (to + kBlock - 1) / kBlock * kBlock);
      const std::size_t readTo = std::min(to, out.diskSize);
      for (std::size_t got = from; got < readTo;) {
        const ssize_t n = ::pread(out.fd, disk.get() + got, readTo - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw FileError("cannot read " + full);
        got += static_cast<std::size_t>(n);
      }
    }
    const std::string_view onDisk(disk.get(), out.diskSize);
    // The old bytes are kept by runs of differing blocks, each run one entry, joined across a stretch
    // shorter than an entry's head would be.
    constexpr std::size_t kKeepJoin = 64;
    std::size_t keepFrom = 0, keepTo = 0;  // the run being gathered, empty when equal
    auto keep = [&] {
      if (keepTo > keepFrom && !state.whole) KeepRange(state, place, full, keepFrom, keepTo - keepFrom, onDisk);
      keepFrom = keepTo = 0;
    };
    for (const auto& [from, to] : blocks) {
      for (std::size_t at = from; at < to; at += kBlock) {
        const std::size_t stop = std::min(at + kBlock, now.size());
        if (stop <= out.diskSize && std::memcmp(now.data() + at, disk.get() + at, stop - at) == 0) continue;
        if (at < out.diskSize) {
          if (keepTo > keepFrom && at - keepTo > kKeepJoin) keep();
          if (keepTo == keepFrom) keepFrom = at;
          keepTo = std::min(stop, out.diskSize);
        }
        if (!out.runs.empty() && at - out.runs.back().second <= kJoin) {
          out.runs.back().second = stop;
        } else {
          out.runs.emplace_back(at, stop);
        }
      }
      // Old bytes are kept only from what was read: a run of kept bytes ends with its dirty range. (A
      // write run may go on across the equal bytes between two ranges: it writes them as they are.)
      keep();
    }
    keep();
    // The bytes that the cut of a file that shrinks takes off are kept too.
    if (out.diskSize > now.size() && !state.whole)
      KeepRange(state, place, full, now.size(), out.diskSize - now.size(), {});
    JoinKept(state);
    Describe(state, place, now, out.runs);
    outs.push_back(std::move(out));
  }
  // At the commit, every other file the procedure noted and never wrote is described as unwritten.
  if (!only && holdingBack_ && !pending_.empty()) {
    for (auto& [place, state] : files_) DescribeUnwritten(state, place);
  }
  SealNow();
  for (const Out& out : outs) {
    const std::string& now = contents_.at(out.full).get();
    written_.insert(out.full);
    for (const auto& [from, to] : out.runs) {
      try {
        WriteAll(out.fd, now.data() + from, to - from, from, out.full);
      } catch (...) {
        DropHeldBack(out.full);
        throw;
      }
      ++commitWrites_;
      if (stopCommitAfter_ == commitWrites_) {
        stopped_ = true;
        throw JournalStopped("stopped after commit write " + std::to_string(stopCommitAfter_));
      }
    }
    // A file that grew was written to its new end by its last run: only one that shrank is cut.
    if (out.diskSize > now.size() && ::ftruncate(out.fd, static_cast<off_t>(now.size())) != 0) {
      DropHeldBack(out.full);
      throw FileError("cannot cut " + out.full);
    }
    // The file holds what the journal knows again.
    if (held_.erase(out.full) != 0) heldBackFileCount.fetch_sub(1, std::memory_order_relaxed);
    toCreate_.erase(out.full);
    dirty_.erase(out.full);
  }
}

std::pair<RollbackJournal*, const std::string*> RollbackJournal::FindHeldBack(const std::string& path) {
  const char* name = FileNameOf(path);
  for (RollbackJournal* journal : OpenJournals()) {
    for (const auto& [full, place] : journal->held_) {
      if (::strcasecmp(FileNameOf(full), name) != 0) continue;
      // The same name: the same file when the folders are the same.
      const std::size_t slash = path.find_last_of('/');
      const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
      const std::size_t fullSlash = full.find_last_of('/');
      const std::string fullFolder =
          fullSlash == std::string::npos ? "." : full.substr(0, fullSlash == 0 ? 1 : fullSlash);
      if (folder == fullFolder || NormalFolder(folder) == NormalFolder(fullFolder)) return {journal, &full};
    }
  }
  return {nullptr, nullptr};
}

bool RollbackJournal::PendingLength(const std::string& path, std::uint64_t& length) {
  if (heldBackFileCount.load(std::memory_order_relaxed) == 0) return false;
  const std::lock_guard<std::mutex> lock(OpenJournalsMutex());
  const auto [journal, full] = FindHeldBack(path);
  if (!journal) return false;
  length = journal->contents_.at(*full).get().size();
  return true;
}

bool RollbackJournal::PendingRead(const std::string& path, std::uint64_t offset, void* dest, std::size_t size,
                                  std::size_t& got) {
  if (heldBackFileCount.load(std::memory_order_relaxed) == 0) return false;
  const std::lock_guard<std::mutex> lock(OpenJournalsMutex());
  const auto [journal, full] = FindHeldBack(path);
  if (!journal) return false;
  const std::string& bytes = journal->contents_.at(*full).get();
  got = offset >= bytes.size() ? 0
                               : std::min<std::size_t>(size, bytes.size() - static_cast<std::size_t>(offset));
  if (got > 0) std::memcpy(dest, bytes.data() + offset, got);
  std::memset(static_cast<char*>(dest) + got, 0, size - got);
  return true;
}

bool RollbackJournal::PendingWhole(const std::string& path, std::string& bytes) {
  if (heldBackFileCount.load(std::memory_order_relaxed) == 0) return false;
  const std::lock_guard<std::mutex> lock(OpenJournalsMutex());
  const auto [journal, full] = FindHeldBack(path);
  if (!journal) return false;
  bytes = journal->contents_.at(*full).get();
  return true;
}

void RollbackJournal::ChangedOutside(const std::string& path) {
  // A write outside the journals waits for a commit still finishing, whose put-back could undo it.
  AwaitBackgroundCommit();
  const char* name = FileNameOf(path);
  if (anyKept.load(std::memory_order_acquire)) {
    KeptContents& kept = Kept();
    const std::lock_guard<std::mutex> lock(kept.mutex);
    std::erase_if(kept.files, [&](const auto& file) { return ::strcasecmp(FileNameOf(file.first), name) == 0; });
  }
  if (openJournalCount.load(std::memory_order_relaxed) == 0) return;
  const std::lock_guard<std::mutex> lock(OpenJournalsMutex());
  for (RollbackJournal* journal : OpenJournals()) {
    // Writes held back for such a file reach it first, as they would have before this write.
    std::vector<std::string> held;
    for (const auto& [full, place] : journal->held_) {
      if (::strcasecmp(FileNameOf(full), name) == 0) held.push_back(full);
    }
    // A recovery cannot tell what the write outside puts there: it checks the file no more, told so
    // before that write (with the held-back writes' batch, or alone) where the journal holds batches.
    bool unchecked = false;
    for (auto& [place, state] : journal->files_) {
      if (::strcasecmp(place.second.c_str(), name) != 0) continue;
      state.madeOutside = true;
      unchecked = unchecked || !state.unchecked;
      journal->Uncheck(state, place);
    }
    for (const std::string& full : held) journal->WriteOutHeldBack(&full);
    if (unchecked && journal->fd_ >= 0) journal->SealNow();
    std::erase_if(journal->contents_,
                  [&](const auto& known) { return ::strcasecmp(FileNameOf(known.first), name) == 0; });
    std::erase_if(journal->toCreate_,
                  [&](const std::string& full) { return ::strcasecmp(FileNameOf(full), name) == 0; });
  }
}

void RollbackJournal::BeforeReplace(const std::string& path) {
  // The file is replaced whole: writes held back for it go, and its old bytes are kept from the disk.
  // What replaces it is not the journal's to tell: a recovery does not check it.
  const KnownPath& known = PathOf(path);
  const std::string full = known.full;
  if (held_.count(full) != 0) DropHeldBack(full);
  KeepWhole(path);
  WrittenAtOnce(path);
  Uncheck(*known.state, known.place);
  SealNow();
  written_.insert(full);
  contents_.erase(full);
  toCreate_.erase(full);
}

void RollbackJournal::BeforeRewrite(const std::string& path, std::string_view image) {
  KeepWhole(path);
  WrittenAtOnce(path);
  const bool keeps = !pending_.empty();  // as for BeforeWrite
  DescribeWrite(path, 0, image.data(), image.size(), true);
  SealBatch(keeps);
  written_.insert(paths_.at(path).full);
}

void RollbackJournal::BeforeCreate(const std::string& path) {
  Protect(path, 0, 0);
  const bool keeps = !pending_.empty();  // as for BeforeWrite
  DescribeWrite(path, 0, nullptr, 0, true);
  SealBatch(keeps);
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
  AwaitBackgroundCommit();
  WriteOutForCommit();
  FinishCommit();
  // The run of procedures ends: what the last background commit left kept is not needed.
  DropKept();
}

void RollbackJournal::WriteOutForCommit() {
  if (!droppedHeldBack_.empty()) throw FileError("writes to " + droppedHeldBack_ + " were lost");
  // The held-back writes reach their files first (their old bytes kept and synced before).
  WriteOutHeldBack(nullptr);
}

void RollbackJournal::FinishCommit() {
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
      // A file written out from held-back writes is open already.
      int fd = -1;
      if (auto kept = openForCommit_.find(path); kept != openForCommit_.end()) {
        fd = kept->second;
        openForCommit_.erase(kept);
      } else {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      }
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
      SyncFolder(folders_.front());
    } catch (const FileError&) {
    }
  }
  // A claim left behind by a crash here names a folder without a journal, which holds nothing. A
  // journal begun on the folder while this commit ran in the background may have taken the claims
  // over: they stay for it.
  if (!claimed_.empty()) {
    bool takenOver = false;
    if (backgroundCommitRunning.load(std::memory_order_acquire)) {
      BackgroundCommit& background = Background();
      const std::lock_guard<std::mutex> lock(background.mutex);
      if (background.journal.get() == this) {
        takenOver = background.claimsTakenOver;
        background.claimsGivenUp = true;
        if (!takenOver) ReleaseClaims(folders_, name_);
      } else {
        ReleaseClaims(folders_, name_);
      }
    } else {
      ReleaseClaims(folders_, name_);
    }
  }
  committed_ = true;
}

void RollbackJournal::CommitInBackground(std::unique_ptr<RollbackJournal> journal) {
  if (!journal || journal->committed_) return;
  AwaitBackgroundCommit();
  // On an error the journal, going out of scope, puts the old bytes back.
  journal->WriteOutForCommit();
  // Nothing is held back any more: readers and writes outside no longer look at the journal.
  journal->Unlist();
  // What it knows is what its files now hold: kept for the next procedure.
  {
    KeptContents& kept = Kept();
    const std::lock_guard<std::mutex> lock(kept.mutex);
    kept.files.clear();
    for (auto& [full, known] : journal->contents_) {
      KeptFile file;
      if (::lstat(full.c_str(), &file.identity) != 0 || !S_ISREG(file.identity.st_mode) ||
          static_cast<std::uint64_t>(file.identity.st_size) != known.get().size())
        continue;
      // The contents move over as they are, with their version.
      file.version = known.version();
      file.bytes = std::move(known.edit());
      kept.files.emplace(full, std::move(file));
    }
    journal->contents_.clear();
    anyKept.store(!kept.files.empty(), std::memory_order_release);
  }
  BackgroundCommit& background = Background();
  RollbackJournal* finishing = journal.get();
  {
    const std::lock_guard<std::mutex> lock(background.mutex);
    background.journalPath = journal->journalPath_;
    background.claims = journal->claimed_;
    background.claimsGivenUp = false;
    background.claimsTakenOver = false;
    background.error.clear();
    background.journal = std::move(journal);
    backgroundCommitRunning.store(true, std::memory_order_release);
  }
  auto finish = [finishing, &background, hook = BackgroundCommitHook()] {
    std::string error;
    try {
      if (hook) hook();
      finishing->FinishCommit();
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "the commit stopped";
    }
    if (error.empty()) return;
    const std::lock_guard<std::mutex> lock(background.mutex);
    background.error = std::move(error);
  };
  try {
    background.worker = std::thread(finish);
  } catch (const std::system_error&) {
    // No thread to be had: the commit finishes here.
    finish();
  }
}

void RollbackJournal::EndSyncThreads() { SyncWorkers::Get().End(); }

void RollbackJournal::AwaitCommits() {
  BackgroundCommit& background = Background();
  const std::lock_guard<std::mutex> one(background.waiting);
  if (!backgroundCommitRunning.load(std::memory_order_acquire)) return;
  if (background.worker.joinable()) background.worker.join();
  std::unique_ptr<RollbackJournal> journal;
  std::string error;
  {
    const std::lock_guard<std::mutex> lock(background.mutex);
    journal = std::move(background.journal);
    error = std::move(background.error);
    background.error.clear();
    background.journalPath.clear();
    background.claims.clear();
    backgroundCommitRunning.store(false, std::memory_order_release);
  }
  if (!journal || error.empty()) return;
  // The procedure never became durable: its old bytes go back, from its journal.
  DropKept();
  const bool back = journal->RollBack();
  throw FileError("the files of the last procedure could not be made durable (" + error + "); " +
                  (back ? "they are as they were before it"
                        : "they could not all be put back (" + journal->RollBackError() +
                              ") and will be restored when the league is next opened"));
}

void RollbackJournal::SetBackgroundCommitHook(std::function<void()> hook) {
  BackgroundCommitHook() = std::move(hook);
}

JournalRecovery RollbackJournal::Recover(const std::vector<std::string>& folders, const std::string& name,
                                         const std::string& key) {
  if (!key.empty() && key.size() != kJournalKeySize) throw FileError("a journal key of the wrong size");
  AwaitBackgroundCommit();
  DropKept();
  bool filesBack = false;
  return RecoverJournal(folders, name, key, true, filesBack);
}

bool RollbackJournal::Recover(const std::string& folder, const std::string& name) {
  const JournalRecovery result = Recover(std::vector<std::string>{folder}, name);
  if (result.damaged) throw FileError("the journal " + JoinPath(folder, name) + " is damaged");
  if (!result.unmatched.empty())
    throw FileError("the journal " + JoinPath(folder, name) + " was not written against " +
                    result.unmatched.front());
  if (result.unchecked)
    throw FileError("the journal " + JoinPath(folder, name) + " cannot be checked against its files");
  if (!result.notRestored.empty())
    throw FileError("the journal " + JoinPath(folder, name) + " cannot put back " +
                    result.notRestored.front());
  return result.found;
}

std::string RollbackJournal::SetAside(const std::vector<std::string>& folders, const std::string& name) {
  if (folders.empty() || folders.front().empty()) throw FileError("no folder for the journal " + name);
  AwaitBackgroundCommit();
  DropKept();
  const std::string path = ResolveCase(JoinPath(folders.front(), name));
  const std::string kept = path + kSetAsideSuffix;
  std::error_code ec;
  fs::rename(path, kept, ec);
  if (ec) throw FileError("cannot keep " + path + " as " + kept);
  SyncFolder(folders.front());
  ReleaseClaims(folders, name);
  return kept;
}

std::uint64_t JournalBatchHash(const char* data, std::size_t size) { return BatchHash(data, size); }

std::uint64_t JournalKeyedHash(const std::string& key, std::uint64_t first, const char* data,
                               std::size_t size) {
  if (key.size() != kJournalKeySize) throw FileError("a journal key of the wrong size");
  return SipHash24(key, first, data, size);
}

std::uint64_t JournalBatchTag(const std::string& key, std::uint64_t offset, const char* data,
                              std::size_t size) {
  if (key.size() != kJournalKeySize) throw FileError("a journal key of the wrong size");
  return BatchTag(key, offset, size, BatchHash(data, size));
}

}  // namespace base
