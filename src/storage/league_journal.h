// The league folder's rollback journal, for procedures that write single records in place across
// several league files (a team save, a game's booking): such a procedure is all or nothing.
#pragma once

#include <memory>
#include <string>

struct Program;

namespace base {
class RollbackJournal;
}

namespace storage {

inline constexpr const char* kLeagueJournalFileName = "ZQJOURNAL";

// Runs the procedure of its lifetime under the journal of p.folders.LeagueFolder. The outermost scope
// opens the journal (putting back first what an unfinished earlier procedure left); a scope opened
// inside it joins its journal. Commit() of the outermost scope makes the writes durable and removes the
// journal; a scope left without it (an exception) puts the old bytes back. Writes go through RecordFile
// or RewriteRecordFile with journal(); protecting every slot before the first write and sealing once
// lets one sync serve them all.
class LeagueJournalScope {
 public:
  explicit LeagueJournalScope(Program& p);
  ~LeagueJournalScope();
  LeagueJournalScope(const LeagueJournalScope&) = delete;
  LeagueJournalScope& operator=(const LeagueJournalScope&) = delete;

  base::RollbackJournal& journal() { return *journal_; }
  // The outermost scope commits; an inner one leaves that to the outermost.
  void Commit();

 private:
  Program& p_;
  std::unique_ptr<base::RollbackJournal> own_;  // null in a scope that joined an outer one
  base::RollbackJournal* journal_ = nullptr;
};

// When `folder` holds the journal of a procedure that did not finish, puts the old bytes back and
// removes the journal; true when there was one. Errors are base::FileError, the journal left in place.
bool RecoverLeagueJournal(const std::string& folder);

}  // namespace storage
