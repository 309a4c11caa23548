#include "storage/league_journal.h"

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "program/program.h"

namespace storage {

LeagueJournalScope::LeagueJournalScope(Program& p) : p_(p) {
  JournalState& state = p_.journal;
  if (state.OpenJournal) {
    if (state.OpenJournal->Folder() != p_.folders.LeagueFolder)
      throw base::FileError("a journal is open on another folder than " + p_.folders.LeagueFolder);
    journal_ = state.OpenJournal;
    return;
  }
  own_ = std::make_unique<base::RollbackJournal>(p_.folders.LeagueFolder, kLeagueJournalFileName);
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

bool RecoverLeagueJournal(const std::string& folder) {
  if (folder.empty()) return false;
  return base::RollbackJournal::Recover(folder, kLeagueJournalFileName);
}

}  // namespace storage
