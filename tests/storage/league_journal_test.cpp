#include "storage/league_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "program/program.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;

class LeagueJournal : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    p.folders.LeagueFolder = path("");
    prefill("A", 40);
    prefill("B", 40);
  }
  // Writes "new" at slot n of file `name` (slots of 10 bytes) under the scope's journal.
  void write(storage::LeagueJournalScope& scope, const char* name, int n) {
    base::RecordFile file(path(name), 10, &scope.journal());
    file.write(n, "new", 3);
  }
  bool hasJournal() const { return std::filesystem::exists(path(storage::kLeagueJournalFileName)); }

  Program p;
};

// An inner scope joins the outer one: its commit does nothing, and a failure after it puts back the
// writes of both.
TEST_F(LeagueJournal, InnerScopeJoinsAndAFailureUndoesEverything) {
  const Bytes a = bytes("A"), b = bytes("B");
  try {
    storage::LeagueJournalScope outer(p);
    write(outer, "A", 2);
    {
      storage::LeagueJournalScope inner(p);
      EXPECT_EQ(&inner.journal(), &outer.journal());
      write(inner, "B", 5);
      inner.Commit();
    }
    EXPECT_TRUE(hasJournal());
    throw std::runtime_error("the procedure fails");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(p.journal.OpenJournal, nullptr);
  EXPECT_FALSE(hasJournal());
  EXPECT_EQ(bytes("A"), a);
  EXPECT_EQ(bytes("B"), b);
}

TEST_F(LeagueJournal, CommitKeepsTheWritesAndRemovesTheJournal) {
  {
    storage::LeagueJournalScope scope(p);
    write(scope, "A", 1);
    write(scope, "B", 5);  // past the end: the file grows
    scope.Commit();
  }
  EXPECT_FALSE(hasJournal());
  EXPECT_EQ(Text(bytes("A"), 0, 3), "new");
  EXPECT_EQ(Text(bytes("B"), 40, 3), "new");
  EXPECT_FALSE(storage::RecoverLeagueJournal(path("")));
}

// The test hook stops the procedure as a crash would: the journal stays, and recovery (or the next
// scope) puts the old bytes back.
TEST_F(LeagueJournal, StoppedProcedureIsUndoneByTheNextOpening) {
  const Bytes a = bytes("A"), b = bytes("B");
  p.journal.StopAfterWrites = 2;
  try {
    storage::LeagueJournalScope scope(p);
    write(scope, "A", 1);
    write(scope, "B", 1);
    ADD_FAILURE() << "not stopped";
  } catch (const base::JournalStopped&) {
  }
  EXPECT_TRUE(hasJournal());
  EXPECT_NE(bytes("B"), b);
  EXPECT_TRUE(storage::RecoverLeagueJournal(path("")));
  EXPECT_FALSE(hasJournal());
  EXPECT_EQ(bytes("A"), a);
  EXPECT_EQ(bytes("B"), b);
}

}  // namespace
