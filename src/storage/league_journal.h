// The league folder's rollback journal, for procedures that write single records in place across
// several league files (a team save, a game's booking): such a procedure is all or nothing. The journal
// covers the league folder and the data root, where a booking writes the all-time record book.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Program;

namespace base {
class RecordFile;
class RollbackJournal;
}  // namespace base

namespace storage {

inline constexpr const char* kLeagueJournalFileName = "ZQJOURNAL";

// The key of the league journals, in the program folder: a journal is written with it, and the opening
// of a league puts back only a journal written with it, so that a journal that came with a copied
// folder or a package, or was made by hand, changes no file.
inline constexpr const char* kJournalKeyFileName = "Ruduvadodu-Journal.key";

// The key from the program folder's key file, which is made with a new random key when it is missing or
// not whole; empty (journals without tags) when there is no program folder or the file cannot be made.
std::string LeagueJournalKey(const Program& p);

// Runs the procedure of its lifetime under the journal of p.folders.LeagueFolder, which covers the data
// root too. The outermost scope opens the journal (putting back first what an unfinished earlier
// procedure left); a scope opened inside it joins its journal. Commit() of the outermost scope makes the
// writes durable and removes the journal; a scope left without it (an exception) puts the old bytes
// back. Writes go through RecordFile or RewriteRecordFile with journal(); protecting every slot before
// the first write and sealing once lets one sync serve them all.
class LeagueJournalScope {
 public:
  explicit LeagueJournalScope(Program& p);
  ~LeagueJournalScope();
  LeagueJournalScope(const LeagueJournalScope&) = delete;
  LeagueJournalScope& operator=(const LeagueJournalScope&) = delete;

  base::RollbackJournal& journal() { return *journal_; }
  // The outermost scope commits; an inner one leaves that to the outermost.
  void Commit();
  // As Commit, with the syncs and the journal's removal left running in the background
  // (base::RollbackJournal::CommitInBackground): for a run of procedures, whose next one goes on
  // meanwhile. The scope is done with its journal after it.
  void CommitInBackground();
  // Whether the scope joined the journal of an outer one.
  bool Joined() const { return !own_; }
  // After a failure, in the outermost scope: puts the old bytes back now and gives the sentence that
  // tells the user where the league files stand, `before` naming what failed ("the game"): as they were
  // before it, or, where they could not all be put back, that the league will be restored when it is
  // next opened.
  std::string RollBackAndTell(const std::string& before);

 private:
  Program& p_;
  std::unique_ptr<base::RollbackJournal> own_;  // null in a scope that joined an outer one
  base::RollbackJournal* journal_ = nullptr;
};

// The journal open on p's league folder (of the procedure that runs on it), null when there is none:
// a reader of league files gives it to its record file, which then takes the contents the journal
// knows instead of reading the file.
base::RollbackJournal* LeagueFolderJournal(const Program& p);

// Whether `journal` (null for none) knows the bytes of `file`: its reads through the journal then take
// them from memory, so that reading a run of its slots into a buffer first only copies them once more.
bool JournalKnowsFile(const base::RollbackJournal* journal, const base::RecordFile& file);
// Reads `size` bytes of slot n of `file`, which reads through `journal`, into dest as file.read does;
// where the journal knows the slot's bytes and dest already holds them (a record loaded again as its
// last save left it), dest is left as it is, the copy changing nothing.
void ReadSlotUnlessHeld(base::RecordFile& file, const base::RollbackJournal* journal, std::int64_t n,
                        void* dest, std::size_t size);

// The folders the journal of the league in `leagueFolder` covers: that folder, and the data root when
// it is another folder.
std::vector<std::string> LeagueJournalFolders(const std::string& leagueFolder, const std::string& dataRoot);

// At the opening of the league in `folder`: when it holds the journal of a procedure that did not
// finish, puts the old bytes back (in that folder and the data root) and removes the journal; true when
// there was one. A damaged journal, one not written with the program folder's key, or one not written
// against the league files as they are or that cannot be checked against them (a copy of the league
// folder as found is kept first, beside it as "<folder>.damaged-<date>", unless such a copy of it as it
// is now is there already), or files that cannot be put back, are told to the user, who is asked
// whether to open the league as it is: yes keeps the journal aside as a file and returns true; no
// leaves everything as found and raises base::FileError, so that the league is not opened. Errors
// writing the files are base::FileError, the journal left in place. The journal open in p (of the
// procedure that runs on the folder) is left alone.
bool RecoverLeagueJournal(Program& p, const std::string& folder);

// RecoverLeagueJournal without the user and without the key (the tags are not looked at): a damaged
// journal or a file that cannot be put back is a base::FileError, with the journal left in place.
bool RecoverLeagueJournal(const std::string& folder, const std::string& dataRoot = "");

}  // namespace storage
