#include "storage/league_journal.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/rules_file.h"
#include "support/free_space.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"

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

// With a program folder, the journal is written with the key kept there, which the opening finds again.
TEST_F(LeagueJournal, AJournalWrittenWithTheProgramFoldersKeyIsPutBackAtTheOpening) {
  testsupport::TempFolder program;
  p.folders.ProgramFolder = program.path();
  const Bytes a = bytes("A"), b = bytes("B");
  p.journal.StopAfterWrites = 2;
  try {
    storage::LeagueJournalScope scope(p);
    write(scope, "A", 1);
    write(scope, "B", 1);
  } catch (const base::JournalStopped&) {
  }
  p.journal.StopAfterWrites = 0;
  EXPECT_EQ(Text(bytes(storage::kLeagueJournalFileName), 0, 8), "RDDJRNLA");
  const std::string key = storage::LeagueJournalKey(p);
  EXPECT_EQ(key.size(), base::kJournalKeySize);
  EXPECT_EQ(ReadFileBytes(program.file(storage::kJournalKeyFileName)), Bytes(key.begin(), key.end()));
  ZQLOAD::LoadRules(p);
  EXPECT_FALSE(hasJournal());
  EXPECT_EQ(bytes("A"), a);
  EXPECT_EQ(bytes("B"), b);
}

// The league as a crash left it: A written (its own batch) and B written (a second batch), the journal
// on disk.
class UnfinishedLeague : public LeagueJournal {
 protected:
  void SetUp() override {
    LeagueJournal::SetUp();
    a = bytes("A");
    b = bytes("B");
    p.journal.StopAfterWrites = 2;
    try {
      storage::LeagueJournalScope scope(p);
      write(scope, "A", 1);
      write(scope, "B", 2);
    } catch (const base::JournalStopped&) {
    }
    p.journal.StopAfterWrites = 0;
    ASSERT_TRUE(hasJournal());
  }
  void TearDown() override {
    // The copies of the folder as found that a test kept ("-2" behind the first one's name for a second).
    std::error_code ec;
    std::filesystem::remove_all(copy(), ec);
    for (int n = 2; n <= 3; ++n) std::filesystem::remove_all(copy() + "-" + std::to_string(n), ec);
    LeagueJournal::TearDown();
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  // Where the folder as found is kept, beside it.
  std::string copy() const {
    std::string folder = path("");
    folder.pop_back();
    char date[16];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return folder + ".damaged-" + date;
  }
  void damageTheFirstBatch() {
    Bytes journal = bytes(storage::kLeagueJournalFileName);
    journal.at(20) ^= 0x01;
    put(storage::kLeagueJournalFileName, journal);
  }

  Bytes a, b;
};

// A journal damaged other than by a crash is kept and nothing is put back until the user, told of it
// with a copy of the folder as found kept, chooses: no leaves the league unopened, yes opens it as it is
// with the journal kept aside.
TEST_F(UnfinishedLeague, ADamagedJournalIsToldAndTheUserChoosesWhetherToOpenTheLeagueAsItIs) {
  damageTheFirstBatch();
  const Bytes journal = bytes(storage::kLeagueJournalFileName);
  const Bytes writtenA = bytes("A"), writtenB = bytes("B");
  prompts().yesNo = {false};
  EXPECT_THROW(ZQLOAD::LoadRules(p), base::FileError);
  ASSERT_EQ(prompts().shown.size(), 1u);
  const std::string question = prompts().shown[0].text;
  EXPECT_EQ(prompts().shown[0].kind, "yesno");
  EXPECT_NE(question.find(path(storage::kLeagueJournalFileName)), std::string::npos) << question;
  EXPECT_NE(question.find(copy()), std::string::npos) << question;
  EXPECT_EQ(bytes(storage::kLeagueJournalFileName), journal);
  EXPECT_EQ(bytes("A"), writtenA);
  EXPECT_EQ(bytes("B"), writtenB);
  EXPECT_EQ(ReadFileBytes(copy() + "/" + storage::kLeagueJournalFileName), journal);
  EXPECT_EQ(ReadFileBytes(copy() + "/B"), writtenB);

  prompts().yesNo = {true};
  EXPECT_TRUE(storage::RecoverLeagueJournal(p, path("")));
  EXPECT_FALSE(hasJournal());
  EXPECT_EQ(bytes(std::string(storage::kLeagueJournalFileName) + ".damaged"), journal);
  EXPECT_EQ(bytes("A"), writtenA);
  EXPECT_EQ(bytes("B"), writtenB);
  EXPECT_FALSE(storage::RecoverLeagueJournal(p, path("")));
}

// Damage inside the last batch is no torn tail: that batch ends with its mark, so B may have been
// written after it. Putting back only the batch before it would leave A and B disagreeing: nothing is
// put back, the journal stays, a copy of the folder is kept and the user is asked.
TEST_F(UnfinishedLeague, DamageInTheLastBatchIsToldAndNothingIsPutBack) {
  const Bytes journal = bytes(storage::kLeagueJournalFileName);
  const Bytes writtenA = bytes("A"), writtenB = bytes("B");
  // The hash in the last mark, and an old byte of B kept in the last batch.
  for (const std::size_t at : {journal.size() - 1, journal.size() - 20}) {
    Bytes damaged = journal;
    damaged.at(at) ^= 0x01;
    put(storage::kLeagueJournalFileName, damaged);
    prompts().shown.clear();
    prompts().yesNo = {false};
    EXPECT_THROW(ZQLOAD::LoadRules(p), base::FileError) << at;
    ASSERT_EQ(prompts().shown.size(), 1u) << at;
    EXPECT_EQ(prompts().shown[0].kind, "yesno");
    EXPECT_NE(prompts().shown[0].text.find("is damaged"), std::string::npos) << prompts().shown[0].text;
    EXPECT_EQ(bytes(storage::kLeagueJournalFileName), damaged) << at;
    EXPECT_EQ(bytes("A"), writtenA) << at;
    EXPECT_EQ(bytes("B"), writtenB) << at;
    EXPECT_EQ(ReadFileBytes(copy() + "/B"), writtenB) << at;
    std::filesystem::remove_all(copy());
  }
}

// A journal cut behind its first batch (by a copy or a disk, never by a crash, which writes the journal
// before the files) lacks the batch that kept B's old bytes, and B was written after it: putting back
// only A would leave the two files of different days. Nothing is put back, the journal stays and the
// user is asked as for damage.
TEST_F(UnfinishedLeague, AJournalCutBehindItsFirstBatchIsToldAndNothingIsPutBack) {
  const Bytes journal = bytes(storage::kLeagueJournalFileName);
  const Bytes writtenA = bytes("A"), writtenB = bytes("B");
  // The journal of the first write alone, as it stood before the second: its first batch.
  put("A", a);
  put("B", b);
  std::filesystem::remove(path(storage::kLeagueJournalFileName));
  p.journal.StopAfterWrites = 1;
  try {
    storage::LeagueJournalScope scope(p);
    write(scope, "A", 1);
  } catch (const base::JournalStopped&) {
  }
  p.journal.StopAfterWrites = 0;
  const std::size_t firstBatch = bytes(storage::kLeagueJournalFileName).size();
  ASSERT_LT(firstBatch, journal.size());
  put("A", writtenA);
  put("B", writtenB);

  for (std::size_t cut = firstBatch; cut < journal.size(); cut += 9) {
    SCOPED_TRACE(cut);
    const Bytes cutJournal(journal.begin(), journal.begin() + static_cast<std::ptrdiff_t>(cut));
    put(storage::kLeagueJournalFileName, cutJournal);
    prompts().shown.clear();
    prompts().yesNo = {false};
    EXPECT_THROW(ZQLOAD::LoadRules(p), base::FileError);
    ASSERT_EQ(prompts().shown.size(), 1u);
    EXPECT_EQ(prompts().shown[0].kind, "yesno");
    EXPECT_NE(prompts().shown[0].text.find("is damaged"), std::string::npos) << prompts().shown[0].text;
    EXPECT_EQ(bytes(storage::kLeagueJournalFileName), cutJournal);
    EXPECT_EQ(bytes("A"), writtenA);
    EXPECT_EQ(bytes("B"), writtenB);
    std::filesystem::remove_all(copy());
  }
}

// A journal made by hand with hashes that anyone can compute, as a copied folder or a package could
// bring one, names A as missing at the start of its procedure: the opening of a program that keeps a key
// puts nothing back from it, so A is not deleted, and the user is told and asked as for damage.
TEST_F(UnfinishedLeague, AJournalWithoutTheKeysTagsChangesNoFileAtTheOpening) {
  testsupport::TempFolder program;
  p.folders.ProgramFolder = program.path();
  std::string entries;
  entries += 'F';
  entries += '\0';                              // the league folder
  entries += std::string("\1\0\0\0", 4) + "A";  // the name
  entries += '\0';                              // missing at the start
  entries += std::string(16, '\0');             // no length, no old bytes
  std::string crafted = "RDDJRNL3" + entries + 'M';
  for (std::uint64_t v :
       {static_cast<std::uint64_t>(entries.size()), base::JournalBatchHash(entries.data(), entries.size())})
    for (int i = 0; i < 8; ++i) crafted += static_cast<char>((v >> (8 * i)) & 0xFF);
  const Bytes journal(crafted.begin(), crafted.end());
  put(storage::kLeagueJournalFileName, journal);
  const Bytes writtenA = bytes("A"), writtenB = bytes("B");
  prompts().yesNo = {false};
  EXPECT_THROW(ZQLOAD::LoadRules(p), base::FileError);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_NE(prompts().shown[0].text.find("was not written by this program on this computer"),
            std::string::npos)
      << prompts().shown[0].text;
  EXPECT_NE(prompts().shown[0].text.find(copy()), std::string::npos);
  EXPECT_EQ(bytes(storage::kLeagueJournalFileName), journal);
  EXPECT_EQ(bytes("A"), writtenA);
  EXPECT_EQ(bytes("B"), writtenB);
}

// A journal of an earlier form of the program's, which names A as missing at the start of its procedure
// and tells nothing of what the procedure wrote, cannot be checked against the league files: putting it
// back would delete A whatever A holds now. Nothing is put back, and the user is told and asked.
TEST_F(UnfinishedLeague, AJournalOfAnEarlierFormIsToldAndNothingIsPutBack) {
  std::string entries;
  entries += 'F';
  entries += '\0';                              // the league folder
  entries += std::string("\1\0\0\0", 4) + "A";  // the name
  entries += '\0';                              // missing at the start
  entries += std::string(16, '\0');             // no length, no old bytes
  std::string earlier = "RDDJRNL3" + entries + 'M';
  for (std::uint64_t v :
       {static_cast<std::uint64_t>(entries.size()), base::JournalBatchHash(entries.data(), entries.size())})
    for (int i = 0; i < 8; ++i) earlier += static_cast<char>((v >> (8 * i)) & 0xFF);
  const Bytes journal(earlier.begin(), earlier.end());
  put(storage::kLeagueJournalFileName, journal);
  const Bytes writtenA = bytes("A"), writtenB = bytes("B");
  prompts().yesNo = {false};
  EXPECT_THROW(ZQLOAD::LoadRules(p), base::FileError);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].kind, "yesno");
  EXPECT_NE(prompts().shown[0].text.find("cannot be checked against the league files"), std::string::npos)
      << prompts().shown[0].text;
  EXPECT_NE(prompts().shown[0].text.find(copy()), std::string::npos);
  EXPECT_EQ(bytes(storage::kLeagueJournalFileName), journal);
  EXPECT_EQ(bytes("A"), writtenA);
  EXPECT_EQ(bytes("B"), writtenB);
}

// Every opening declined keeps the folder as found before it asks, but a copy of it as it is now kept
// already is the copy: declined again and again, the opening keeps one. Where there is no room for the
// copy, the league is not opened, nothing is changed and the message says what room the copy needs.
TEST_F(UnfinishedLeague, TheFolderAsFoundIsKeptOnceAndARefusalForWantOfRoomSaysWhatItNeeds) {
  damageTheFirstBatch();
  const std::string parent = std::filesystem::path(copy()).parent_path().string();
  auto copies = [&] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(parent))
      count += entry.path().filename().string().find(".damaged-") != std::string::npos;
    return count;
  };
  for (int opening = 1; opening <= 3; ++opening) {
    prompts().shown.clear();
    prompts().yesNo = {false};
    EXPECT_THROW(ZQLOAD::LoadRules(p), base::FileError);
    ASSERT_EQ(prompts().shown.size(), 1u);
    EXPECT_NE(prompts().shown[0].text.find("kept in \"" + copy() + "\""), std::string::npos) << opening;
    EXPECT_EQ(copies(), 1) << opening;
  }
  std::filesystem::remove_all(copy());
  const Bytes journal = bytes(storage::kLeagueJournalFileName), writtenB = bytes("B");
  prompts().shown.clear();
  std::string refusal;
  {
    testsupport::LimitedFreeSpace full(100);
    try {
      ZQLOAD::LoadRules(p);
    } catch (const base::FileError& e) {
      refusal = e.what();
    }
  }
  EXPECT_NE(refusal.find("the copy needs 1 KB and 0 KB are free in \"" + parent + "\""), std::string::npos)
      << refusal;
  EXPECT_TRUE(prompts().shown.empty());
  EXPECT_EQ(copies(), 0);
  EXPECT_EQ(bytes(storage::kLeagueJournalFileName), journal);
  EXPECT_EQ(bytes("B"), writtenB);
}

// A file that cannot be put back (gone since) is named to the user; the others are put back, and the
// user may open the league as it is.
TEST_F(UnfinishedLeague, AFileThatCannotBePutBackIsNamedAndTheLeagueMayOpenAsItIs) {
  std::filesystem::remove(path("B"));
  for (const bool open : {false, true}) {
    prompts().shown.clear();
    prompts().yesNo = {open};
    if (open) {
      EXPECT_TRUE(storage::RecoverLeagueJournal(p, path("")));
    } else {
      EXPECT_THROW(ZQLOAD::LoadRules(p), base::FileError);
    }
    ASSERT_EQ(prompts().shown.size(), 1u) << open;
    const std::string question = prompts().shown[0].text;
    EXPECT_NE(question.find(path("B") + ": missing"), std::string::npos) << question;
    EXPECT_EQ(bytes("A"), a) << open;
    EXPECT_EQ(hasJournal(), !open);
  }
  EXPECT_FALSE(std::filesystem::exists(copy())) << "only a damaged journal is copied";
}

}  // namespace
