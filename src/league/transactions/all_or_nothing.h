// A change of the transaction windows that writes several league files, run under the league journal:
// all or nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct Program;

namespace base {
class RollbackJournal;
}

namespace ZqTransactions {

// Runs `write` (which writes through `journal`) under the league journal of p and commits it. Empty when
// it ran to its end; otherwise every file it wrote is put back and the result is the sentence for the
// user: `failed` ("The trade could not be made"), the reason, and where the league files stand, `what`
// naming the change ("the trade"). A stop by the journal's test hook, and a failure inside an outer
// procedure's journal (which puts its files back itself), go to the caller.
std::optional<std::string> WriteAllOrNothing(
    Program& p, const std::string& failed, const std::string& what,
    const std::function<void(base::RollbackJournal& journal)>& write);

}  // namespace ZqTransactions
