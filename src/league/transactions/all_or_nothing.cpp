#include "league/transactions/all_or_nothing.h"

#include <exception>

#include "base/rollback_journal.h"
#include "program/program.h"
#include "storage/league_journal.h"

namespace ZqTransactions {

std::optional<std::string> WriteAllOrNothing(
    Program& p, const std::string& failed, const std::string& what,
    const std::function<void(base::RollbackJournal& journal)>& write) {
  try {
    storage::LeagueJournalScope scope(p);
    try {
      write(scope.journal());
      scope.Commit();
    } catch (const base::JournalStopped&) {
      throw;
    } catch (const std::exception& e) {
      if (scope.Joined()) throw;
      return failed + ": " + e.what() + ". " + scope.RollBackAndTell(what);
    }
  } catch (const base::JournalStopped&) {
    throw;
  } catch (const std::exception& e) {
    // The journal could not be opened: nothing was written.
    if (p.journal.OpenJournal != nullptr) throw;
    return failed + ": " + e.what() + ".";
  }
  return std::nullopt;
}

}  // namespace ZqTransactions
