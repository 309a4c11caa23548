// A rollback journal that makes a procedure writing into several files all or nothing.
//
// Before a procedure first changes bytes of a file, their old bytes (with the file's length, or its
// absence, at the start) are appended to the journal file and synced; only then are the files written.
// Commit() makes the written files durable and removes the journal. When the procedure does not finish
// (a crash, a failed write), the journal puts the old bytes back: at once when the procedure fails with
// an exception, or when the folder is next opened (Recover) after a crash. A journal whose last part
// was cut off by a crash before its completion mark lost only entries whose files were not yet written:
// that part is passed over.
//
// Journal file: the header "RDDJRNL2", then batches, each a run of entries followed by a completion mark
// ('M', the batch's byte count and a hash of its bytes, both 64-bit; journals headed "RDDJRNL1" hash
// with FNV-1a and are still read). An entry is a kind byte
// ('F' a file's state at the start, 'B' old bytes at an offset, 'W' a whole file), the path relative to
// the journal's folder (32-bit length and bytes), a byte that tells whether the file existed, a 64-bit
// offset (the old length for 'F') and the old bytes (64-bit count and bytes). Numbers are little-endian.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace base {

// Thrown by the test hook (StopAfterWrites) after the chosen data write: the procedure ends there as if
// the program had crashed, and its journal stays for the next opening.
class JournalStopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RollbackJournal {
 public:
  // Begins a procedure on files inside `folder` (or its sub-folders); the journal file is folder/name,
  // created at the first write. A journal left there by an earlier procedure is recovered first. Only
  // one journal may be open on a folder at a time.
  RollbackJournal(std::string folder, std::string name);
  // Without a commit: after a stop by the test hook the journal stays on disk; after any other failure
  // the old bytes are put back now, and where that fails too the journal stays for the next opening.
  ~RollbackJournal();
  RollbackJournal(const RollbackJournal&) = delete;
  RollbackJournal& operator=(const RollbackJournal&) = delete;

  // Keeps the old bytes of `length` bytes at `offset` of a file (the part that lay within the file at
  // the start and was not kept before). Can be called for every range before the first write, so that
  // one sync serves them all; writes through the record-file layer keep what was not declared.
  void Protect(const std::string& path, std::uint64_t offset, std::uint64_t length);
  // Whether the state of the file at the start was noted already (by a Protect or a write).
  bool Noted(const std::string& path) const;
  // Keeps a whole file as it is now (or its absence), for a rewrite of the whole file.
  void ProtectWholeFile(const std::string& path);
  // Tells the journal that `full` is a path already resolved (ResolveCase): it is not searched for
  // again, which for a file about to be created would read the whole folder once more.
  void AcceptResolvedPath(const std::string& full);
  // ResolveCase for the procedure's files: a file directly in the journal's folder is matched against a
  // listing of the folder read once per procedure (the folder belongs to the procedure while it runs)
  // and kept up to date with the files the procedure creates, so that creating a file does not read the
  // whole folder each time. Other paths go to ResolveCase.
  std::string Resolve(const std::string& path);
  // Appends the entries kept so far to the journal file with a completion mark and syncs it (and the
  // folder, when the journal file is new).
  void Seal();

  // The whole contents of a file of the folder, when the journal knows them: the file was last written
  // whole (RewriteFileInPlace) or read whole by a caller that told it (KnowContents). The folder belongs
  // to the procedure while the journal is open, so its files change only through the journal: what a
  // file holds need not be read back. Null when not known; a write of part of the file forgets it.
  const std::string* KnownContents(const std::string& path) const;
  // Notes that the file at `path` (resolved, inside the folder) holds `bytes` now.
  void KnowContents(const std::string& path, std::string bytes);
  // Moves the known contents of the file into `bytes` and forgets them (for a caller that rewrites the
  // file from them, which makes them known again); false, `bytes` untouched, when they are not known.
  bool TakeContents(const std::string& path, std::string& bytes);
  void ForgetContents(const std::string& path);

  // The hooks of the record-file layer around one data write (an in-place write, or the rename of a
  // rewritten file).
  void BeforeWrite(const std::string& path, std::uint64_t offset, std::uint64_t length);
  void BeforeReplace(const std::string& path);
  void AfterWrite() { AfterWrites(1); }
  // After one or no data write that stands for `count` record writes (a batch): the test hook counts
  // them all, and stops after the batch when its write lies among them.
  void AfterWrites(int count);

  // Syncs every file written and the folders that hold them, removes the journal file and syncs the
  // folder. Errors are FileError (the
  // destructor then puts the old bytes back).
  void Commit();

  // Test hook: the procedure stops with JournalStopped right after its n-th data write (1 = the first);
  // 0 = never.
  void StopAfterWrites(int n) { stopAfter_ = n; }
  int DataWrites() const { return writes_; }
  const std::string& Folder() const { return folder_; }

  // When folder/name holds a journal: puts the old bytes of its complete batches back, last entry first,
  // syncs the files, removes the journal and syncs the folder; returns true. A journal without a
  // complete batch is only removed. Errors are FileError, with the journal left in place.
  static bool Recover(const std::string& folder, const std::string& name);

 private:
  struct FileState {
    bool existed = false;
    std::uint64_t oldLength = 0;
    bool whole = false;                           // kept whole: later writes need nothing more
    std::map<std::uint64_t, std::uint64_t> kept;  // old byte ranges kept: start -> end
  };

  struct KnownPath {
    std::string full;      // resolved
    std::string relative;  // to the folder
  };

  // The state of a file at the start, noted (with an 'F' entry) the first time; gives its full path and
  // its path relative to the folder.
  FileState& Note(const std::string& path, std::string& full, std::string& relative);
  // The full path a caller's path was resolved to, or the path itself when it was not met before (the
  // key of contents_).
  const std::string& FullPathOf(const std::string& path) const;
  // The path of a resolved file relative to the folder; FileError when it lies outside.
  std::string RelativeToFolder(const std::string& full) const;
  void AddEntry(char kind, const std::string& relative, bool existed, std::uint64_t offset,
                const std::string& data);
  void AddEntryHead(char kind, const std::string& relative, bool existed, std::uint64_t offset,
                    std::uint64_t dataSize);
  // An entry whose old bytes, `size` bytes of the file from `offset`, are read straight into the
  // pending entries.
  void AddEntryFromFile(char kind, const std::string& relative, bool existed, std::uint64_t offset,
                        const std::string& full, std::uint64_t size);

  std::string folder_;
  std::string name_;
  std::string journalPath_;
  std::map<std::string, FileState> files_;  // by path relative to the folder
  std::map<std::string, KnownPath> paths_;  // by the path as callers give it
  bool listed_ = false;
  std::map<std::string, std::string> listing_;   // the folder's file names by their lower-case form
  std::set<std::string> written_;                // full paths of the files written
  std::map<std::string, std::string> contents_;  // the whole contents of files, by full path
  std::string pending_;                          // entries not yet in the journal file
  int fd_ = -1;
  std::uint64_t journalLength_ = 0;  // bytes of the journal file written so far
  bool committed_ = false;
  bool stopped_ = false;
  int writes_ = 0;
  int stopAfter_ = 0;
};

}  // namespace base
