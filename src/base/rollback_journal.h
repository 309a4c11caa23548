// A rollback journal that makes a procedure writing into several files all or nothing.
//
// Before a procedure first changes bytes of a file, their old bytes (with the file's length, or its
// absence, at the start) are appended to the journal file and synced; only then are the files written.
// Commit() makes the written files durable and removes the journal. When the procedure does not finish
// (a crash, a failed write), the journal puts the old bytes back: at once when the procedure fails with
// an exception, or when the folder is next opened (Recover) after a crash. A journal whose last part
// was cut off by a crash before its completion mark lost only entries whose files were not yet written:
// that part is passed over. A journal damaged anywhere else is not trusted: nothing is put back from it
// and it stays. So it is when it lacks a batch that its header counts as sealed (it was cut, by a copy
// or a disk rather than a crash, behind a batch whose writes may have been made).
//
// A journal covers the files directly inside a few folders: its own (where the journal file lies) and
// others given with it (the data root, for files that a league's procedure writes there). Before it
// keeps anything of another folder it claims that folder with a file "<name>.HOLDER" there, naming its
// own folder, so that the journal of a second folder does not write that folder's files while the
// first one's journal may still put back old bytes there; the claim goes with the journal.
//
// The old bytes go back in place: written over the file and the file cut to its old length, so that an
// undo needs no more room than the files hold (a file that grew only shrinks). Only regular files
// directly inside the covered folders are written or removed, never through a symbolic link, and never
// past the largest size a journaled file may have.
//
// A journal is put back only over the files exactly as its procedure left them. It holds the hash of
// each file's bytes at the start, the bytes of every write made at once with the file's length after it
// (kept before the write), and for the writes of a commit that held them back (the ones a day of games
// makes) a hash of each piece of every run written and the file's length after: a recovery first checks
// that each file, put back, gives the bytes of that hash, that each of its bytes is one the procedure's
// writes put there or one it had at the start (as a crash during the writes leaves them), that its length
// lies within the lengths it had from the start on, and that a file noted missing and never written is
// still missing.
// A journal moved to a later state of its folder, or to another folder, puts nothing back and stays
// (JournalRecovery::unmatched); so does one that does not tell what its procedure left in a file (of an
// earlier form, or with a file written outside it: JournalRecovery::unchecked).
//
// A journal may be written with a key, a secret of the program's own folder: then every batch carries
// a tag under the key too, and a reader that has the key puts back only batches with its tag. A journal
// that did not come from a procedure of this program with this key (one crafted, or brought with a
// copy of a folder from elsewhere) puts nothing back, however sound its hashes are: its entries could
// name files that no procedure here changed.
//
// Journal file: the header "RDDJRNL9" ("RDDJRNLA" with a key) and the count of batches sealed (64-bit,
// rewritten in place once each batch is synced, before the writes it covers), then batches, each a run
// of entries followed by a completion mark ('M', the batch's byte count and a hash of its bytes, both
// 64-bit, and with a key the batch's tag: SipHash-2-4 under the key of the batch's offset in the
// journal, its byte count and its hash, each 64-bit). An entry is a kind byte ('F' a file's state at
// the start, 'B' old bytes at an offset, 'W' a whole file, 'D' a write made at once, 'N' a run written
// by a commit, 'U' a file not to be checked), the index of its folder (a byte: 0 the journal's own), the
// file's name (32-bit length and bytes), a byte that tells whether the file existed, a 64-bit offset
// (the old length for 'F', the write's start for 'D', the run's start for 'N') and its bytes (64-bit
// count and bytes): for 'F' of an existing file the hash of its bytes at the start (JournalBatchHash),
// for 'B' and 'W' the old bytes, for 'D' the file's length after the write (64-bit) and the bytes
// written, for 'N' the file's length after the writes, the run's length and the hash of each piece of
// the run (cut at every multiple of 512 bytes and at the file's old length), all 64-bit. Numbers are
// little-endian. Journals of earlier forms are still read, but they do not tell what their procedure
// wrote at once, so they are not put back: "RDDJRNL7" and "RDDJRNL8" (the same without 'D'), "RDDJRNL5"
// and "RDDJRNL6" (with 'F', 'B' and 'W' only, 'F' without a hash), "RDDJRNL3" and "RDDJRNL4" (those
// without the count), "RDDJRNL2" (that without the folder byte) and "RDDJRNL1" (that, hashed with
// FNV-1a; these two cover their own folder).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/folder_listing.h"

namespace base {

// No file that the journal keeps or puts back is valid beyond this size (the largest league file is
// far smaller), nor a journal file beyond kLargestJournal.
inline constexpr std::uint64_t kLargestJournaledFile = std::uint64_t{256} << 20;
inline constexpr std::uint64_t kLargestJournal = 4 * kLargestJournaledFile;

// The hash of a batch's bytes in its completion mark (journals headed "RDDJRNL2" and after).
std::uint64_t JournalBatchHash(const char* data, std::size_t size);

// The bytes of a journal's key.
inline constexpr std::size_t kJournalKeySize = 16;
// SipHash-2-4 under `key` of the 8 bytes of `first` (little-endian) followed by `size` bytes of `data`.
std::uint64_t JournalKeyedHash(const std::string& key, std::uint64_t first, const char* data,
                               std::size_t size);
// The tag under `key` of the batch of `size` bytes at `offset` of a journal ("RDDJRNL4").
std::uint64_t JournalBatchTag(const std::string& key, std::uint64_t offset, const char* data,
                              std::size_t size);

// What a recovery found and did.
struct JournalRecovery {
  bool found = false;     // a journal was there
  bool restored = false;  // its old bytes are back and it is removed
  // The journal cannot be read whole: a part that is damaged and is not the torn tail a crash leaves
  // (a batch that ends with its mark but fails it, the last one too, entries that make no sense, or
  // fewer whole batches than its header counts as sealed). Nothing was put back and the journal stays.
  bool damaged = false;
  std::uint64_t damagedAt = 0;  // the journal's byte where the part that cannot be read begins
  // Read with a key, the journal holds a complete batch without the key's tag: not written by a
  // procedure of this program with this key. Nothing was put back and the journal stays.
  bool foreign = false;
  // Files whose old bytes could not be put back, each with the reason ("<path>: missing"); the other
  // files are back, and the journal stays.
  std::vector<std::string> notRestored;
  // The paths of files that hold bytes the journal's procedure could not have left there: the journal
  // was written against another state of them, or another folder's files. Putting it back would undo
  // what they hold now; nothing was put back and the journal stays.
  std::vector<std::string> unmatched;
  // The journal does not tell what its procedure left in every file it noted (it is of an earlier form,
  // or a file was written outside it): it cannot be checked against the files, so nothing was put back
  // and the journal stays.
  bool unchecked = false;
};

// Thrown by the test hook (StopAfterWrites) after the chosen data write: the procedure ends there as if
// the program had crashed, and its journal stays for the next opening.
class JournalStopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RollbackJournal {
 public:
  // Begins a procedure on files directly inside `folders` (the first the journal's own); the journal
  // file is folders[0]/name, created at the first write. A journal left there by an earlier procedure
  // is recovered first (FileError when it cannot be recovered whole). Only one journal may be open on a
  // folder at a time. With `key` (kJournalKeySize bytes, or empty for none) the journal is written with
  // its tags, and the one left there is recovered only when it carries them.
  RollbackJournal(std::vector<std::string> folders, std::string name, std::string key = "");
  RollbackJournal(std::string folder, std::string name)
      : RollbackJournal(std::vector<std::string>{std::move(folder)}, std::move(name)) {}
  // Without a commit: after a stop by the test hook the journal stays on disk; after any other failure
  // the old bytes are put back now (RollBack), and where that fails the journal stays for the next
  // opening.
  ~RollbackJournal();
  RollbackJournal(const RollbackJournal&) = delete;
  RollbackJournal& operator=(const RollbackJournal&) = delete;

  // Keeps the old bytes of `length` bytes at `offset` of a file (the part that lay within the file at
  // the start and was not kept before). Can be called for every range before the first write, so that
  // one sync serves them all; writes through the record-file layer keep what was not declared.
  void Protect(const std::string& path, std::uint64_t offset, std::uint64_t length);
  // Whether the state of the file at the start was noted already (by a Protect or a write).
  bool Noted(const std::string& path) const;
  // Whether the file at `path` (as noted) was missing at the start and nothing has made it since: no
  // write under the journal (held back or not), nor one outside it to a file of its name. Its first write
  // creates it without looking for it again.
  bool KnownMissing(const std::string& path) const;
  // Keeps a whole file as it is now (or its absence), for a rewrite of the whole file.
  void ProtectWholeFile(const std::string& path);
  // Tells the journal that `full` is a path already resolved (ResolveCase): it is not searched for
  // again, which for a file about to be created would read the whole folder once more.
  void AcceptResolvedPath(const std::string& full);
  // ResolveCase for the procedure's files: a file directly in the journal's folder is matched against a
  // listing of the folder taken once per procedure (the folder belongs to the procedure while it runs;
  // FolderListing keeps it from one procedure to the next) and kept up to date with the files the
  // procedure creates, so that creating a file does not read the whole folder each time. Other paths go
  // to ResolveCase.
  std::string Resolve(const std::string& path);
  // Appends the entries kept so far to the journal file with a completion mark and syncs it (and the
  // folder, when the journal file is new), as every data write does first with what it needs kept.
  void SealNow();
  // Test hook: the syncs of the journal file so far.
  int Syncs() const { return syncs_; }
  // SealNow for a caller that keeps ranges before its writes, so that one sync serves them all; under a
  // journal that holds back writes, which may never write the file, the entries wait for the first
  // data write that seals.
  void Seal() {
    if (!holdingBack_) SealNow();
  }

  // The whole contents of a file of the folder, when the journal knows them: the file was last written
  // whole (RewriteFileInPlace), kept whole (ProtectWholeFile, which keeps known contents without reading
  // the file), read whole by a caller that told it (KnowContents) or by KnowWholeFile. The folder
  // belongs to the procedure while the journal is open, so its files change only through the journal:
  // what a file holds need not be read back, and a record file under the journal reads it from here.
  // A write of part of the file through the record-file layer brings them up to date (Wrote), a failed
  // one forgets them, and so does a replace (BeforeReplace). Null when not known.
  const std::string* KnownContents(const std::string& path) const;
  // The version of the known contents of the file at `path`: a number that any change to them replaces
  // with a new one, numbered across every journal of the run (the contents a journal takes over from the
  // last commit keep theirs), so that a caller that kept it knows the contents unchanged while it stands.
  // 0 when they are not known.
  std::uint64_t ContentsVersion(const std::string& path) const;
  // Notes that the file at `path` (resolved, inside the folder) holds `bytes` now.
  void KnowContents(const std::string& path, std::string bytes);
  // Reads the file at `path` whole, unless its contents are known already, and knows them from then on,
  // for a procedure that reads many of its records or keeps many of its ranges (a range kept from known
  // contents is not read again). Null, and nothing known, for a missing file or one that is not a
  // regular file; FileError for one too large to be kept.
  const std::string* KnowWholeFile(const std::string& path);
  // Moves the known contents of the file into `bytes` and forgets them (for a caller that rewrites the
  // file from them, which makes them known again); false, `bytes` untouched, when they are not known.
  // Where writes to the file are held back, they are copied and stay known.
  bool TakeContents(const std::string& path, std::string& bytes);
  void ForgetContents(const std::string& path);
  // A write to the file at `path` by other means than a journal (a record file or a rewrite without
  // one): every open journal forgets the contents it knows of a file of that name, in whatever folder,
  // since they may be its old bytes; writes it holds back for such a file reach it first. Nothing to do
  // while no journal is open.
  static void ChangedOutside(const std::string& path);

  // Holding back writes, for a procedure that writes the same files many times (a day of games): from
  // now on a write to a regular file whose whole contents the journal knows goes to those contents
  // alone, and the file on disk keeps its bytes until the commit; so does a write to a file noted
  // missing at the start (Protect) that nothing has made since, which the commit makes. The commit
  // compares each such file
  // with what it knows, keeps the old bytes of the ranges that differ (one sync for every file), writes
  // those ranges and then makes them durable as the other writes: a crash before the commit leaves the
  // files as they were, one during it is undone by the journal. Protect and ProtectWholeFile keep nothing
  // of a file whose writes are held back (the commit keeps what changes). Readers that take the file's
  // bytes past the journal (ReadWholeFile, FileLength, a record file without a journal) read the held
  // back contents (PendingRead and its kin). A rename over the file (BeforeReplace) drops them, a write
  // outside the journal (ChangedOutside) has them written out first, and writes that were dropped
  // otherwise (ForgetContents) make the commit fail.
  void HoldBackWritesToKnownFiles() { holdingBack_ = true; }
  bool HoldingBack() const { return holdingBack_; }
  // Whether a write to the file at `path` is held back (then WriteHeldBack or RewriteHeldBack takes it).
  bool HoldsBack(const std::string& path);
  // A held-back write of `size` bytes at `offset` of the file, and a held-back rewrite of the whole file
  // as `image`.
  void WriteHeldBack(const std::string& path, std::uint64_t offset, const char* data, std::size_t size);
  // Held-back writes of several pieces of one file, the file looked up once: as a WriteHeldBack of each.
  struct HeldBackPiece {
    std::uint64_t offset;
    const char* data;
    std::size_t size;
  };
  void WriteHeldBack(const std::string& path, std::span<const HeldBackPiece> pieces);
  void RewriteHeldBack(const std::string& path, std::string image);
  // The files with writes held back.
  std::size_t HeldBackFiles() const { return held_.size(); }
  // What the file at `path` holds with the writes an open journal holds back for it, for a reader past
  // the journal: its length, `size` bytes from `offset` into dest (zeros past the end, `got` the bytes
  // within it) or all of it. False, nothing given, when no journal holds back writes to that file.
  static bool PendingLength(const std::string& path, std::uint64_t& length);
  static bool PendingRead(const std::string& path, std::uint64_t offset, void* dest, std::size_t size,
                          std::size_t& got);
  static bool PendingWhole(const std::string& path, std::string& bytes);

  // The hooks of the record-file layer around one data write (an in-place write, or the rename of a
  // rewritten file). After a write of part of the file announced by BeforeWrite, Wrote gives its bytes
  // to the known contents of the file (a write past their end leaves zeros between, as the file reads);
  // a write that fails forgets them (ForgetContents). A file replaced by other means than the journal
  // (a rename over it) holds bytes it does not know: BeforeReplace forgets them, and a recovery checks
  // the file no more. BeforeRewrite keeps them for a caller that writes the whole file in place from
  // them, `image` the bytes it will hold, and tells the new contents after. BeforeWrite and
  // BeforeRewrite keep what the write puts there in the journal too ('D'), before the write;
  // BeforeCreate comes before a file noted missing is made empty.
  void BeforeWrite(const std::string& path, std::uint64_t offset, const char* data, std::size_t size);
  void BeforeCreate(const std::string& path);
  void Wrote(const std::string& path, std::uint64_t offset, const char* data, std::size_t size);
  void BeforeReplace(const std::string& path);
  void BeforeRewrite(const std::string& path, std::string_view image);
  void AfterWrite() { AfterWrites(1); }
  // After one or no data write that stands for `count` record writes (a batch): the test hook counts
  // them all, and stops after the batch when its write lies among them.
  void AfterWrites(int count);

  // Syncs every file written and the folders that hold them, removes the journal file and syncs the
  // folder. Errors are FileError (the
  // destructor then puts the old bytes back). A commit left running in the background is waited for
  // first.
  void Commit();
  // A commit in two halves, for a run of procedures one after another: the held-back writes reach their
  // files now (their old bytes kept and synced first), and the syncs of the files and folders and the
  // journal's removal run on a worker while the caller goes on. Until they are done the procedure is
  // not durable: a crash leaves its journal, which the next opening puts back. The next disk action of
  // any journal (its first sync, a claim, a commit, a rollback), a write outside one, a recovery and
  // AwaitCommits wait for them; a journal begun meanwhile on the same folder does not recover the one
  // still finishing. Errors of the first half are FileError, with the old bytes put back.
  static void CommitInBackground(std::unique_ptr<RollbackJournal> journal);
  // Waits for a commit left running in the background. When it failed, the old bytes of its procedure
  // are put back and this raises the FileError that says so (once).
  static void AwaitCommits();
  // Ends the threads that sync the files of a commit, after the commit under way, and waits for them
  // to be gone; commits after it sync their files on their own thread. The process does this as it
  // exits; a run that checks which threads it leaves behind calls it first.
  static void EndSyncThreads();
  // Test hook: runs on the worker of each later commit left running in the background, before its second
  // half; an exception from it is that half's failure. Empty: none.
  static void SetBackgroundCommitHook(std::function<void()> hook);

  // Puts the old bytes back now, for a procedure that failed, over the files it wrote or made (one it
  // only kept, or could not open for writing, is left alone): true when every file is as it was before
  // the procedure (the journal removed, or left to be recovered again where it cannot be removed);
  // false, with the reason in RollBackError(), when some are not, and the journal stays for the next
  // opening. Done once; the destructor does it when nobody did.
  bool RollBack();
  const std::string& RollBackError() const { return rollBackError_; }

  // Whether the journal covers the files directly inside `folder`.
  bool Covers(const std::string& folder) const;
  // Whether `folder` is the journal's own (where its file lies).
  bool IsOwnFolder(const std::string& folder) const;

  // Test hook: the procedure stops with JournalStopped right after its n-th data write (1 = the first);
  // 0 = never.
  void StopAfterWrites(int n) { stopAfter_ = n; }
  // Test hook: the commit stops with JournalStopped right after its n-th write of held-back bytes.
  void StopCommitAfterWrites(int n) { stopCommitAfter_ = n; }
  int DataWrites() const { return writes_; }
  const std::string& Folder() const { return folders_.front(); }

  // When folders[0]/name holds a journal: puts the old bytes of its complete batches back (the files of
  // each folder it names by index into `folders`), syncs the files, removes the journal, syncs the folder
  // and gives up its claims. A journal without a complete batch is only removed. A damaged journal, one
  // not written against the files as they are, or one with files that cannot be put back, stays (see
  // JournalRecovery); so does, with a `key`, one whose batches do not carry its tag. Without a key the tags
  // are not looked at. Errors writing the files are FileError, with the journal left in place.
  static JournalRecovery Recover(const std::vector<std::string>& folders, const std::string& name,
                                 const std::string& key = "");
  // Recover for a journal of one folder: true when there was a journal; a damaged journal, one not
  // written against the files, or a file that cannot be put back is a FileError, with the journal left
  // in place.
  static bool Recover(const std::string& folder, const std::string& name);
  // Keeps a journal that cannot be recovered as a file beside it, "<name>.damaged" (replacing an earlier
  // one), so that the folder is used as it is; gives up its claims. Gives the kept file's path.
  static std::string SetAside(const std::vector<std::string>& folders, const std::string& name);

 private:
  static constexpr std::size_t kNoStartHash = static_cast<std::size_t>(-1);
  struct FileState {
    bool existed = false;
    std::uint64_t oldLength = 0;
    bool whole = false;                           // kept whole: later writes need nothing more
    bool madeOutside = false;                     // a file of its name was written outside the journal
    bool writtenAtOnce = false;                   // a write under the journal reached it, not held back
    bool described = false;                       // 'N' entries describe what its writes put there
    bool unchecked = false;                       // a 'U' entry: a recovery does not check its bytes
    std::uint64_t length = 0;                     // its length as the procedure's writes leave it
    std::size_t hashAt = kNoStartHash;            // where its start hash is still to go in pending_
    const std::string* full = nullptr;            // its resolved path, while the hash is to come
    std::map<std::uint64_t, std::uint64_t> kept;  // old byte ranges kept: start -> end
  };

  // A file of the journal: the index of its folder and its name there.
  using Place = std::pair<std::size_t, std::string>;

  struct KnownPath {
    std::string full;  // resolved
    Place place;
    FileState* state = nullptr;  // in files_, once noted
  };

  // The resolved path and place of a caller's path, found once per procedure.
  KnownPath& PathOf(const std::string& path);
  // The state of a file at the start, noted (with an 'F' entry) the first time, with its full path and
  // its place (held by the journal, as the state, for as long as it is open).
  struct NotedFile {
    FileState& state;
    const std::string& full;
    const Place& place;
  };
  NotedFile Note(const std::string& path);
  // The full path a caller's path was resolved to, or the path itself when it was not met before (the
  // key of contents_).
  const std::string& FullPathOf(const std::string& path) const;
  // The folder and name of a resolved file; FileError when it does not lie directly in a folder the
  // journal covers.
  Place PlaceOf(const std::string& full) const;
  // Puts the hash of `bytes`, the file's bytes at the start, into its 'F' entry when it is still to come;
  // FillStartHashes does so for every file before a seal, from the contents it knows or the disk.
  void FillStartHash(FileState& state, std::string_view bytes);
  void FillStartHashes();
  // 'N' entries that describe a write-out of held-back writes to the file, which then holds `now`: each
  // run written, with the hash of each of its pieces, and the file's length after it.
  void Describe(FileState& state, const Place& place, const std::string& now,
                const std::vector<std::pair<std::size_t, std::size_t>>& runs);
  // An 'N' entry for a file the procedure noted and never wrote: its length stays.
  void DescribeUnwritten(FileState& state, const Place& place);
  // A 'U' entry: a recovery does not check the file (its bytes are not all the journal's to tell).
  void Uncheck(FileState& state, const Place& place);
  // A 'D' entry for a write at once of `size` bytes at `offset` of the file, with the file's length
  // after it: `whole`, the write makes the file's whole contents.
  void DescribeWrite(const std::string& path, std::uint64_t offset, const char* data, std::size_t size,
                     bool whole);
  // Notes a write at once (not held back) to the file at `path`.
  void WrittenAtOnce(const std::string& path);
  // Claims folder `index` (not the journal's own) before anything of it is kept; FileError when the
  // unfinished journal of another folder holds it.
  void Claim(std::size_t index);
  // SealNow, the batch synced only with `sync` (or when it begins the journal file).
  void SealBatch(bool sync);
  void AddEntry(char kind, const Place& place, bool existed, std::uint64_t offset, const std::string& data);
  void AddEntryHead(char kind, const Place& place, bool existed, std::uint64_t offset,
                    std::uint64_t dataSize);
  // Keeps the old bytes of [offset, offset + length) of the file that were not kept before, within its
  // length at the start: taken from `old` (the file's bytes now, where they were not written since the
  // start) when it holds them, else read from the file. The kept ranges are joined by JoinKept.
  void KeepRange(FileState& state, const Place& place, const std::string& full, std::uint64_t offset,
                 std::uint64_t length, std::string_view old);
  static void JoinKept(FileState& state);
  // Keeps the whole file as it is on disk now (or its absence), for a rewrite or a replace.
  void KeepWhole(const std::string& path);
  // Writes the held-back bytes of the file `only` (a full path), or of every file when null, into the
  // files, after keeping the old bytes of the ranges that change (one sync); the files stay open for
  // the commit's sync.
  void WriteOutHeldBack(const std::string* only);
  // Notes that held-back writes changed [from, to) of the file's contents (full path).
  void MarkDirty(const std::string& full, std::uint64_t from, std::uint64_t to);
  static void JoinDirty(std::map<std::uint64_t, std::uint64_t>& ranges, std::uint64_t from, std::uint64_t to);
  // Forgets the writes held back for the file (full path).
  void DropHeldBack(const std::string& full);
  // The open journal that holds back writes to the file at `path`, and the file's full path there;
  // nulls when none does. Called with the lock of the open journals held.
  static std::pair<RollbackJournal*, const std::string*> FindHeldBack(const std::string& path);
  // An entry whose old bytes, `size` bytes of the file from `offset`, are read straight into the
  // pending entries.
  void AddEntryFromFile(char kind, const Place& place, bool existed, std::uint64_t offset,
                        const std::string& full, std::uint64_t size);
  // The first half of a commit: the checks and the held-back writes written out.
  void WriteOutForCommit();
  // The second half: the files and folders synced, the journal removed, the claims given up.
  void FinishCommit();
  // Takes this journal off the list of open journals (once).
  void Unlist();
  // Whether the claim of folder `index` is taken over from a commit of this journal's folder still
  // running in the background, which then leaves it in place.
  bool TakeOverClaim(std::size_t index);

  std::vector<std::string> folders_;
  std::vector<std::string> normalFolders_;  // absolute and normal, to place files
  std::string name_;
  std::string key_;  // empty: no tags
  std::string journalPath_;
  std::map<Place, FileState> files_;
  // Looked up at every read and write of a record file under the journal: hashed, as the paths share
  // the folder's long prefix.
  std::unordered_map<std::string, KnownPath> paths_;  // by the path as callers give it
  // The folder's entries by their lower-case form, taken at the first name not found as given, and the
  // files the procedure noted missing since (to be created), by theirs, where the listing has no entry of
  // the form.
  std::unique_ptr<FolderListing> listing_;
  std::unordered_map<std::string, std::string> noted_;
  std::set<std::string> written_;  // full paths of the files written
  // The whole contents of a file, with their version: only edit() gives them to be changed, and it
  // gives them a new version.
  class KnownBytes {
   public:
    KnownBytes() : version_(NewVersion()) {}
    KnownBytes(std::string bytes, std::uint64_t version) : bytes_(std::move(bytes)), version_(version) {}
    const std::string& get() const { return bytes_; }
    std::string& edit() {
      version_ = NewVersion();
      return bytes_;
    }
    std::uint64_t version() const { return version_; }
    static std::uint64_t NewVersion();

   private:
    std::string bytes_;
    std::uint64_t version_;
  };
  std::unordered_map<std::string, KnownBytes> contents_;  // the whole contents of files, by full path
  std::string pending_;                                   // entries not yet in the journal file
  std::size_t unhashed_ = 0;  // the files whose 'F' entries in pending_ wait for their start hash
  int fd_ = -1;
  std::uint64_t journalLength_ = 0;  // bytes of the journal file written so far
  std::uint64_t sealed_ = 0;         // batches appended and synced
  std::set<std::size_t> claimed_;    // the other folders claimed
  bool listedOpen_ = false;          // on the list of open journals
  bool committed_ = false;
  bool stopped_ = false;
  bool rolledBack_ = false;
  std::string rollBackError_;
  int writes_ = 0;
  int syncs_ = 0;
  int stopAfter_ = 0;
  // Held-back writes: the files (full path and place) whose known contents hold writes not yet in them,
  // and the files the commit opened to write, kept open for its sync.
  bool holdingBack_ = false;
  std::map<std::string, Place> held_;
  std::unordered_map<std::string, bool> holdable_;  // whether a known file may be held back, once looked at
  std::set<std::string> toCreate_;                  // files held back that the commit makes
  std::map<std::size_t, bool> writableFolders_;     // whether a folder may be written to, once looked at
  // The ranges of each held-back file's contents that its writes changed (start -> end), apart and in
  // order: only they can differ from the file on disk.
  std::unordered_map<std::string, std::map<std::uint64_t, std::uint64_t>> dirty_;
  std::unordered_map<std::string, int> openForCommit_;
  std::string droppedHeldBack_;  // a file whose held-back writes were dropped: the commit fails
  int commitWrites_ = 0;
  int stopCommitAfter_ = 0;
};

}  // namespace base
