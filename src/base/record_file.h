// Files of fixed-length record slots, as every league file is stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace base {

class RollbackJournal;

// No file that the program reads whole is valid beyond this size: the largest league file is far
// smaller. A longer file is damaged, and is not read.
inline constexpr std::uint64_t kLargestWholeFile = std::uint64_t{256} << 20;

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A write that the file system refuses: the file or its folder may not be written (a read-only league
// folder, a file system mounted read-only). The text names the file and says why.
class WriteRefused : public FileError {
 public:
  using FileError::FileError;
};

// A write that the disk has no room for (no space left, or the user's quota reached). The text names the
// file and gives the system's reason, which reason() gives alone ("No space left on device").
class DiskFull : public FileError {
 public:
  DiskFull(const std::string& what, std::string reason) : FileError(what), reason_(std::move(reason)) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// Throws the error of a failed `what` ("cannot write") of the file at `path`, from the errno value:
// WriteRefused when the file system refuses writing, DiskFull when the disk has no room, else FileError.
[[noreturn]] void ThrowWriteError(const std::string& what, const std::string& path, int error);

// A file of slots of `recordLength` bytes, numbered from 1; the name is matched without regard to case.
// Opening writes nothing: a missing file reads as empty, and a file that may not be written is opened
// for reading; the file is opened for writing, and created when missing, at the first write, which
// fails with WriteRefused (naming the file) when writing is refused. Reading a slot, or the part of it,
// past the end gives zeros. Writing a record writes only its bytes: the rest of the slot keeps what it
// held (and a gap before the slot reads as zeros). The file is closed when the object goes.
//
// With a rollback journal, which must outlive the object, every write first keeps the old bytes in the
// journal and is flushed at once, so that a failure can put them back; a journal that holds back the
// writes to a file it knows whole (RollbackJournal::HoldBackWritesToKnownFiles) takes them into what it
// knows instead, and they reach the file at its commit. Without a journal, a file whose writes an open
// journal holds back is read as that journal holds it.
class RecordFile {
 public:
  RecordFile(const std::string& path, std::size_t recordLength, RollbackJournal* journal = nullptr);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Reads `size` bytes from the start of slot n into dest (zeros past the end of the file).
  void read(std::int64_t n, void* dest, std::size_t size);
  // Writes `size` bytes to the start of slot n.
  void write(std::int64_t n, const void* src, std::size_t size);
  // write(1, bytes.data(), bytes.size()) for bytes made for the file: where the journal holds back the
  // file's writes and knows it no longer than `bytes` (a file it makes), they become what it knows of
  // the file as they are, without a copy.
  void writeStart(std::string bytes);

  // Reads `size` bytes from the start of each slot slots[i] into dest + i * size, as read() of each in
  // turn gives them, in few calls: the distinct slots are taken in file order, and slots no more than
  // `joinGap` slots apart share one read (the slots between them are read and left unused), so that
  // the bytes read stay near the bytes wanted.
  void readSlots(std::span<const std::int64_t> slots, void* dest, std::size_t size, std::int64_t joinGap);

  template <class R>
  void readRecord(std::int64_t n, R& record) {
    read(n, &record, sizeof(R));
  }
  template <class R>
  void writeRecord(std::int64_t n, const R& record) {
    write(n, &record, sizeof(R));
  }

  // One record of a batch: `size` bytes for the start of slot `slot`.
  struct SlotBytes {
    std::int64_t slot;
    const void* data;
    std::size_t size;
  };
  // Writes the records in their order, leaving the file as their writes one after another would, with
  // one read of the slots they span and one positioned write for each run of bytes that changes (none
  // when nothing changes; the bytes of a slot behind its record keep what they held). Meant for records
  // that lie close together. Under a journal each run is kept before it is written, and the batch
  // counts as its records' writes for the test hook.
  void writeBatch(const std::vector<SlotBytes>& records);

  std::uint64_t length();
  // The whole file's bytes, read in one pass (for readers of many slots); FileError, with nothing read,
  // when the file is longer than `largest`.
  std::string readAll(std::uint64_t largest = kLargestWholeFile);
  // Whole slots in the file (a partial last slot is not counted).
  std::int64_t slotCount() { return static_cast<std::int64_t>(length() / recordLength_); }
  std::size_t recordLength() const { return recordLength_; }
  const std::string& path() const { return path_; }
  void flush();

 private:
  friend void RewriteRecordFile(const std::string&, std::size_t, bool,
                                const std::function<void(RecordFile&)>&, RollbackJournal*);
  // A file built in memory: its bytes are `image`, written out whole by its owner.
  struct InMemory {};
  RecordFile(InMemory, std::string path, std::size_t recordLength, std::string image);
  // read(), giving the count of the bytes that lay within the file (the rest are zeros).
  std::size_t readCounted(std::int64_t n, void* dest, std::size_t size);
  // Opens the file at path_ if it exists: for reading and writing, or for reading only when writing is
  // refused. Gives 0 when it is open, else the errno value.
  int openExisting();
  // True when the file is open; a missing file is looked for again (another writer may have made it).
  bool present();
  // Before the first write: the file open for writing, created when missing (under a journal, which
  // knows first that it was missing).
  void openForWriting();

  std::string path_;
  std::size_t recordLength_;
  std::FILE* file_ = nullptr;  // null while the file is missing
  bool writable_ = false;      // file_ is open for writing
  bool inMemory_ = false;
  std::string image_;  // the bytes of a file built in memory
  RollbackJournal* journal_ = nullptr;
  long long at_ = -1;          // the stream's position when known, else -1
  bool lastWasWrite_ = false;  // the last transfer was a write (a read after it must seek)
};

// Slots first..last of a record file read in one pass (zeros past the end of the file), from which the
// records of a run of slots are taken without a read each: a team's players lie in a run of slots.
class SlotRun {
 public:
  // Reads the slots when they are no more than `most`; otherwise the run holds nothing.
  void load(RecordFile& file, std::int64_t first, std::int64_t last, std::int64_t most);
  // Copies `size` bytes from the start of slot n into dest, as RecordFile::read gives them, when the
  // run holds them all; false (dest untouched) otherwise.
  bool take(std::int64_t n, void* dest, std::size_t size) const;

 private:
  std::int64_t first_ = 0;
  std::size_t recordLength_ = 0;
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;  // bytes held, 0 when the run holds nothing
};

// Reads `size` bytes of slot n into dest from the run when it holds them, else from the file.
void ReadSlot(RecordFile& file, const SlotRun& run, std::int64_t n, void* dest, std::size_t size);

// The ending of the temporary file that a whole-file rewrite writes beside the old one.
inline constexpr const char kRewriteTempSuffix[] = ".new~";

// Under a journal that holds back the writes to the file, each of the rewrites below gives the new
// bytes to what the journal knows of it, and writes nothing yet.
//
// Rewrites a whole file safely: builds the new file's bytes in memory (so that slots written in any
// order cost no seek), writes them beside the old one ("<name>.new~") in one pass, makes it
// durable, renames it over the old one and makes the rename durable, so that a crash never leaves half a
// file. When keepOldBytes is true the new file starts as a copy of the old one (for writers that keep
// bytes they do not write). The builder gets the new file open as a RecordFile of `recordLength`. The new
// file takes the old file's permissions; an old file that may not be written is refused. When the
// builder or any step fails, the temporary file is removed, the old file stays as it was and the error
// goes to the caller. Under a rollback journal the whole old file is kept in the journal (synced) first and
// the file is then written in place, only the pages that change, and cut to its new length: a failure or
// a crash puts the old file back from the journal, and its commit makes the new bytes durable.
void RewriteRecordFile(const std::string& path, std::size_t recordLength, bool keepOldBytes,
                       const std::function<void(RecordFile&)>& build, RollbackJournal* journal = nullptr);

// Writes `image` as the whole file `path`, as RewriteRecordFile would from a build that writes it: under
// a journal in place where it changes (the old bytes the journal knows are not read again).
void RewriteWholeFile(const std::string& path, std::string image, RollbackJournal* journal = nullptr);

// Under a rollback journal: writes `image` as the whole file `path`, whose bytes the caller holds as
// `old`, in place as RewriteRecordFile does there (the whole old file kept in the journal, only the
// pages that change written, the file cut to the image's length), without reading or building it again.
void RewriteFileInPlace(const std::string& path, const std::string& old, std::string image,
                        RollbackJournal& journal);

// RewriteWholeFile for a caller that keeps `image` (to write it as another file too): under a journal,
// the old bytes the journal knows are brought to the image where it changes and kept as its copy of the
// file, so that the image is not copied whole.
void RewriteWholeFileKeepingImage(const std::string& path, const std::string& image,
                                  RollbackJournal* journal = nullptr);

// The pages in which a file rewritten in place is compared and written.
inline constexpr std::size_t kRewritePage = 4096;

// Under a rollback journal: writes `image` as the whole file `path`, whose old bytes, of the same length,
// differ from it only in the pages marked in `changed` (page k from byte kRewritePage * k), as
// RewriteFileInPlace does (the whole old file kept in the journal, the image known to it after), writing
// the marked pages without comparing the file's bytes again.
void RewriteMarkedPagesInPlace(const std::string& path, std::string image, const std::vector<bool>& changed,
                               RollbackJournal& journal);

// Under a rollback journal: writes `image` as the whole file `path`, whose old bytes, of the same length,
// differ from it only in the byte ranges `changed` ([first, second), in order and apart), as
// RewriteFileInPlace does (the whole old file kept in the journal, the image known to it after), writing
// those bytes alone.
void RewriteChangedRangesInPlace(const std::string& path, std::string image,
                                 const std::vector<std::pair<std::size_t, std::size_t>>& changed,
                                 RollbackJournal& journal);

// Removes the temporary files ("<name>.new~", plain files only) that rewrites ended before their rename
// (a kill, a crash) left in `folder`: the old file each one was to replace is still whole, or the new one
// is already in its place. A file that cannot be removed stays (the next rewrite of its file replaces
// it).
void RemoveRewriteLeftovers(const std::string& folder);

// Copies the file `from` over `to` through RewriteRecordFile: `to` is either the old file or a whole copy.
void CopyFileSafely(const std::string& from, const std::string& to);

// Makes a file's written bytes durable (fsync); FileError when that fails.
void SyncFile(const std::string& path);
// Makes the entries of a folder (a created, renamed or removed file) durable. A file system that cannot
// sync folders is passed over; another failure is a FileError.
void SyncFolder(const std::string& folder);

// The bytes of the file at `path` (the name as given); FileError when it cannot be read, or when it is
// longer than `largest` (the largest valid file of its kind), which is not read. A file whose writes an
// open journal holds back reads as the journal holds it; so does its length below.
std::string ReadWholeFile(const std::string& path, std::uint64_t largest = kLargestWholeFile);

// Length of a file in bytes, 0 when it is missing (name matched without regard to case).
std::uint64_t FileLength(const std::string& path);

}  // namespace base
