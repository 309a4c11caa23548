// The league folder's rollback journal while a procedure that writes league files in place runs.
#pragma once

namespace base {
class RollbackJournal;
}

struct JournalState {
  // The journal of the outermost such procedure running now, null when none runs: a procedure called
  // inside another (a team save inside a game's booking) writes under the same journal.
  base::RollbackJournal* OpenJournal = nullptr;
  // Test hook: a journal opened from now on stops its procedure after this many data writes, as a
  // crash would (0 = never).
  int StopAfterWrites = 0;
};
