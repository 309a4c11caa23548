#include "base/rollback_journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/delimited_text.h"
#include "base/record_file.h"
#include "support/child_process.h"
#include "support/free_space.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kJournal = "Rollback.jnl";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file of a folder with its bytes.
using Snapshot = std::map<std::string, std::string>;

class JournalTest : public ::testing::Test {
 protected:
  JournalTest() {
    WriteAll(dir.file("A"), "aaaaaaaaaa");  // two slots of 5
    WriteAll(dir.file("B"), "bbbbbbb");     // a slot and a part
    WriteAll(dir.file("W"), "whole file");
  }

  Snapshot Files() const {
    Snapshot out;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      out[entry.path().filename().string()] = ReadAll(entry.path().string());
    return out;
  }

  // Writes into A (in place), B (past its end), a new file N, and rewrites W whole: six data writes.
  void Procedure(base::RollbackJournal& journal) {
    {
      base::RecordFile a(dir.file("A"), 5, &journal);
      a.write(2, "XY", 2);
      a.write(1, "Z", 1);
    }
    {
      base::RecordFile b(dir.file("B"), 5, &journal);
      b.write(3, "ccccc", 5);  // extends the file
    }
    {
      base::RecordFile n(dir.file("N"), 5, &journal);
      n.write(1, "new", 3);
    }
    base::RewriteRecordFile(
        dir.file("W"), 4, false, [](base::RecordFile& f) { f.write(1, "rewritten", 9); }, &journal);
    base::RecordFile a(dir.file("A"), 5, &journal);
    a.write(2, "Q", 1);  // bytes kept before: nothing more is journaled
  }

  Snapshot After() {
    Snapshot before = Files();
    {
      base::RollbackJournal journal(dir.path(), kJournal);
      Procedure(journal);
      EXPECT_EQ(journal.DataWrites(), 6);
      journal.Commit();
    }
    Snapshot after = Files();
    for (const auto& [name, bytes] : before) WriteAll(dir.file(name), bytes);
    fs::remove(dir.file("N"));
    EXPECT_EQ(Files(), before);
    return after;
  }

  testsupport::TempFolder dir;
};

TEST_F(JournalTest, CommittedProcedureKeepsItsWritesAndRemovesTheJournal) {
  const Snapshot before = Files();
  const Snapshot after = After();
  EXPECT_EQ(after.count(kJournal), 0u);
  EXPECT_EQ(after.at("A"), "ZaaaaQYaaa");
  EXPECT_EQ(after.at("B"), std::string("bbbbbbb") + std::string(3, '\0') + "ccccc");
  EXPECT_EQ(after.at("N"), "new");
  EXPECT_EQ(after.at("W"), "rewritten");
  EXPECT_NE(after, before);
}

// The commit waits for the written files together: with more files than it syncs at once, every file
// still ends with its write and the journal goes.
TEST_F(JournalTest, CommitOfManyFilesKeepsEveryWrite) {
  constexpr int kFiles = 20;
  {
    base::RollbackJournal journal(dir.path(), kJournal);
    for (int i = 0; i < kFiles; ++i) {
      base::RecordFile f(dir.file("F" + std::to_string(i)), 4, &journal);
      f.write(1, std::to_string(100 + i).c_str(), 3);
    }
    journal.Commit();
  }
  const Snapshot after = Files();
  EXPECT_EQ(after.count(kJournal), 0u);
  for (int i = 0; i < kFiles; ++i) EXPECT_EQ(after.at("F" + std::to_string(i)), std::to_string(100 + i)) << i;
}

// The commits share the threads that sync their files: commits one after another, and journals of
// several folders committing at the same time, each keep every write of their own files.
TEST(JournalCommits, CommitsInTurnAndAtOnceKeepEveryWrite) {
  constexpr int kFolders = 3, kRounds = 4, kFiles = 12;
  testsupport::TempFolder dirs[kFolders];
  auto commitRound = [&dirs](int folder, int round) {
    base::RollbackJournal journal(dirs[folder].path(), kJournal);
    // A round of one file is synced by the committing thread alone.
    const int files = round == 0 ? 1 : kFiles;
    for (int i = 0; i < files; ++i) {
      base::RecordFile f(dirs[folder].file("F" + std::to_string(i)), 4, &journal);
      f.write(1, std::to_string(1000 + 100 * round + i).c_str(), 4);
    }
    journal.Commit();
  };
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::thread> committers;
    for (int folder = 1; folder < kFolders; ++folder) committers.emplace_back(commitRound, folder, round);
    commitRound(0, round);
    for (std::thread& t : committers) t.join();
    for (int folder = 0; folder < kFolders; ++folder) {
      EXPECT_FALSE(fs::exists(dirs[folder].file(kJournal)));
      const int files = round == 0 ? 1 : kFiles;
      for (int i = 0; i < files; ++i)
        EXPECT_EQ(ReadAll(dirs[folder].file("F" + std::to_string(i))), std::to_string(1000 + 100 * round + i))
            << folder << " " << round << " " << i;
    }
  }
}

// The threads of this process running now (the main one included).
int RunningThreads() {
  std::error_code error;
  const fs::directory_iterator tasks("/proc/self/task", error);
  return error ? 0 : static_cast<int>(std::distance(tasks, fs::directory_iterator()));
}

// Ends the process with the count of its threads once those that are ending are gone (within 2 s).
void ExitWithThreadCount() {
  int running = RunningThreads();
  for (int i = 0; i < 200 && running > 1; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    running = RunningThreads();
  }
  ::_exit(running);
}

// A process that synced a commit's files on the threads kept for that exits with none of them still
// running: the leak check at exit stops every thread, and one ending meanwhile can crash it.
TEST(JournalCommitsDeathTest, AProcessThatSyncedACommitOnItsThreadsExitsWithNoneOfThemRunning) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process of its own, without this one's threads
  EXPECT_EXIT(
      {
        std::atexit(ExitWithThreadCount);  // runs after the exit handlers registered later
        {
          testsupport::TempFolder dir;
          base::RollbackJournal journal(dir.path(), kJournal);
          for (int i = 0; i < 12; ++i) {
            base::RecordFile f(dir.file("F" + std::to_string(i)), 4, &journal);
            f.write(1, "data", 4);
          }
          journal.Commit();
        }
        if (RunningThreads() < 2) ::_exit(100);  // the commit synced on no thread of its own
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "");
  GTEST_FLAG_SET(death_test_style, style);
}

// Under a journal a whole-file rewrite keeps the file (the same inode) and gives the bytes a rewrite
// gives, longer or shorter, changed in one page or in none.
TEST_F(JournalTest, WholeFileRewriteUnderTheJournalWritesInPlace) {
  const std::string path = dir.file("BIG");
  std::string bytes(3 * 4096 + 100, 'x');
  WriteAll(path, bytes);
  const auto inode = [&] {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
  };
  const auto before = inode();
  base::RollbackJournal journal(dir.path(), kJournal);
  auto rewrite = [&](const std::string& image) {
    base::RewriteRecordFile(
        path, 1, false, [&](base::RecordFile& f) { f.write(1, image.data(), image.size()); }, &journal);
    EXPECT_EQ(ReadAll(path), image);
  };
  bytes[5000] = 'y';
  rewrite(bytes);
  rewrite(bytes);
  bytes += std::string(5000, 'z');
  rewrite(bytes);
  bytes.resize(4000);
  rewrite(bytes);
  journal.Commit();
  EXPECT_EQ(inode(), before);
  EXPECT_EQ(ReadAll(path), bytes);
}

// A whole-file rewrite starts from the contents the journal knows (written or read whole through it)
// and gives the bytes a rewrite from the file gives; a write of part of the file through a record file
// brings the known contents up to date, and the old bytes still come back without a commit.
TEST_F(JournalTest, RewriteFromKnownContentsGivesTheBytesOfARewriteFromTheFile) {
  const Snapshot before = Files();
  const std::string path = dir.file("W");
  {
    base::RollbackJournal journal(dir.path(), kJournal);
    auto rewrite = [&](std::int64_t slot, const std::string& text) {
      base::RewriteRecordFile(
          path, 5, true, [&](base::RecordFile& f) { f.write(slot, text.data(), text.size()); }, &journal);
    };
    EXPECT_EQ(journal.KnownContents(path), nullptr);
    rewrite(2, "12345");
    ASSERT_NE(journal.KnownContents(path), nullptr);
    EXPECT_EQ(*journal.KnownContents(path), "whole12345");
    {
      base::RecordFile w(path, 5, &journal);
      w.write(1, "AB", 2);
    }
    ASSERT_NE(journal.KnownContents(path), nullptr);
    EXPECT_EQ(*journal.KnownContents(path), "ABole12345");
    rewrite(3, "zz");
    EXPECT_EQ(ReadAll(path), "ABole12345zz");
    rewrite(1, "C");
    EXPECT_EQ(ReadAll(path), "CBole12345zz");
    EXPECT_EQ(*journal.KnownContents(path), "CBole12345zz");
    // Taken contents are forgotten: the next rewrite reads the file again.
    std::string taken;
    EXPECT_TRUE(journal.TakeContents(path, taken));
    EXPECT_EQ(taken, "CBole12345zz");
    EXPECT_EQ(journal.KnownContents(path), nullptr);
    EXPECT_FALSE(journal.TakeContents(path, taken));
    rewrite(4, "!");
    EXPECT_EQ(ReadAll(path), std::string("CBole12345zz\0\0\0!", 16));
  }
  EXPECT_EQ(Files(), before);
}

// A file kept whole is known to the journal from then on, so that a caller that reads it whole next
// need not read it again. A whole file whose contents the journal knows (read whole by a caller that
// told it) is kept from those contents, without reading the file again; contents of another length than
// the file's are not trusted. The kept bytes are what a crash puts back.
TEST_F(JournalTest, WholeFileIsKeptFromTheContentsItKnows) {
  const std::string path = dir.file("W");
  {
    base::RollbackJournal journal(dir.path(), kJournal);
    journal.ProtectWholeFile(path);
    ASSERT_NE(journal.KnownContents(path), nullptr);
    EXPECT_EQ(*journal.KnownContents(path), "whole file");
  }
  for (const bool sameLength : {true, false}) {
    WriteAll(path, "whole file");
    {
      base::RollbackJournal journal(dir.path(), kJournal);
      journal.StopAfterWrites(1);
      journal.KnowContents(journal.Resolve(path), "known byte");
      // Changed behind the journal's back: only a read of the file sees these bytes.
      WriteAll(path, sameLength ? "file bytes" : "longer file");
      EXPECT_THROW(base::RewriteWholeFile(path, "new", &journal), base::JournalStopped);
      EXPECT_EQ(ReadAll(path), "new");
    }
    EXPECT_TRUE(base::RollbackJournal::Recover(dir.path(), kJournal));
    EXPECT_EQ(ReadAll(path), sameLength ? "known byte" : "longer file") << sameLength;
  }
}

// A file the journal knows whole is read from what it knows by record files under it, and their writes
// of parts of it (in place, in a batch, past its end) keep what it knows equal to the file's bytes; the
// old bytes of a range kept later come from what it knows too. A file replaced by a rename is read
// from the file again. Without a commit every file comes back as it was.
TEST_F(JournalTest, KnownFileIsReadFromTheJournalAndFollowsItsWrites) {
  const Snapshot before = Files();
  const std::string a = dir.file("A"), b = dir.file("B");
  {
    base::RollbackJournal journal(dir.path(), kJournal);
    EXPECT_EQ(journal.KnowWholeFile(dir.file("none")), nullptr);
    ASSERT_NE(journal.KnowWholeFile(a), nullptr);
    base::RecordFile file(a, 5, &journal);
    file.write(2, "XY", 2);
    file.writeBatch({{1, "Q", 1}, {4, "RS", 2}});
    const std::string written("QaaaaXYaaa\0\0\0\0\0RS", 17);
    EXPECT_EQ(ReadAll(a), written);
    EXPECT_EQ(*journal.KnownContents(a), written);
    // Changed behind the journal's back, the file is not what record files under the journal read.
    WriteAll(a, "other");
    base::RecordFile again(a, 5, &journal);
    EXPECT_EQ(again.length(), written.size());
    EXPECT_EQ(again.readAll(), written);
    char slot[5];
    again.read(4, slot, sizeof slot);
    EXPECT_EQ(std::string(slot, sizeof slot), std::string("RS\0\0\0", 5));
    WriteAll(a, written);
    WriteAll(dir.file("N"), "replaced");
    journal.BeforeReplace(a);
    fs::rename(dir.file("N"), a);
    journal.AfterWrite();
    EXPECT_EQ(journal.KnownContents(a), nullptr);
    EXPECT_EQ(base::RecordFile(a, 5, &journal).readAll(), "replaced");

    // B as the journal knows it is what a write keeps, though the file changed behind its back.
    journal.KnowWholeFile(b);
    WriteAll(b, "changed");
    base::RecordFile(b, 5, &journal).write(1, "x", 1);
  }
  Snapshot expected = before;
  expected["B"] = "bhanged";
  EXPECT_EQ(Files(), expected);
}

// A record file written without the journal (another window's save while the day's journal is open),
// or a file rewritten without it, is read afresh by record files under the journal: what the journal
// knew of it was its old bytes.
TEST_F(JournalTest, KnownFileWrittenOutsideTheJournalIsReadAfresh) {
  const std::string a = dir.file("A"), b = dir.file("B");
  base::RollbackJournal journal(dir.path(), kJournal);
  ASSERT_NE(journal.KnowWholeFile(a), nullptr);
  ASSERT_NE(journal.KnowWholeFile(b), nullptr);
  base::RecordFile(dir.file("a"), 5, nullptr).write(1, "Z", 1);
  EXPECT_EQ(journal.KnownContents(a), nullptr);
  EXPECT_NE(journal.KnownContents(b), nullptr);
  EXPECT_EQ(base::RecordFile(a, 5, &journal).readAll(), "Zaaaaaaaaa");
  base::RewriteWholeFile(b, "rewritten");
  EXPECT_EQ(journal.KnownContents(b), nullptr);
  EXPECT_EQ(base::RecordFile(b, 5, &journal).readAll(), "rewritten");
  journal.Commit();
}

// Names in the folder are matched without regard to case from one listing, which follows the files the
// procedure creates and forgets those removed since.
TEST_F(JournalTest, ResolvesNamesOfItsFolderWithoutRegardToCase) {
  fs::create_directory(dir.file("Sub"));
  WriteAll(dir.file("Sub/Inner"), "i");
  base::RollbackJournal journal(dir.path(), kJournal);
  EXPECT_EQ(journal.Resolve(dir.file("a")), dir.file("A"));
  EXPECT_EQ(journal.Resolve(dir.file("W")), dir.file("W"));
  EXPECT_EQ(journal.Resolve(dir.file("sub/inner")), dir.file("Sub/Inner"));
  {
    base::RecordFile created(dir.file("New"), 5, &journal);
    created.write(1, "n", 1);
  }
  EXPECT_EQ(journal.Resolve(dir.file("NEW")), dir.file("New"));
  fs::remove(dir.file("B"));
  EXPECT_EQ(journal.Resolve(dir.file("b")), dir.file("b"));
  journal.Commit();
}

// Bytes written whole at a file's start leave it as a write of slot 1 does, under a journal that holds
// back the file's writes (which takes them as they are where they cover all it knows of the file) and
// without one.
TEST_F(JournalTest, BytesWrittenAtTheStartLeaveTheFileAsAWriteOfTheFirstSlot) {
  const struct {
    const char* what;
    const char* before;  // nullptr: no file
    const char* after;
  } cases[] = {{"a new file", nullptr, "new bytes"},
               {"a shorter file", "ab", "new bytes"},
               {"a file as long", "123456789", "new bytes"},
               {"a longer file", "0123456789ABCDEF", "new bytes9ABCDEF"}};
  for (const bool journaled : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (journaled ? " under a journal" : ""));
      const std::string path = dir.file("Start.DAT");
      fs::remove(path);
      if (c.before) WriteAll(path, c.before);
      if (journaled) {
        base::RollbackJournal journal(dir.path(), kJournal);
        journal.HoldBackWritesToKnownFiles();
        if (c.before) {
          ASSERT_NE(journal.KnowWholeFile(path), nullptr);
        } else {
          journal.Protect(path, 0, 0);
        }
        base::RecordFile(path, 5, &journal).writeStart("new bytes");
        EXPECT_EQ(journal.DataWrites(), 1);
        EXPECT_EQ(base::ReadWholeFile(path), c.after);  // as readers past the journal read it
        journal.Commit();
      } else {
        base::RecordFile(path, 5).writeStart("new bytes");
      }
      EXPECT_EQ(ReadAll(path), c.after);
    }
  }
}

// The listing that names are matched against lasts from one procedure to the next: what changed in the
// folder between them, by another process or by the program outside a journal, in whatever case, is found
// by the next procedure as a new listing would find it.
TEST(JournalListingTest, FindsWhatChangedBetweenProceduresWhateverItsCase) {
  struct Case {
    const char* what;
    bool inChild;  // the change is made by another process
    std::function<void(const testsupport::TempFolder&)> change;
    const char* asked;  // the name the next procedure resolves
    const char* found;  // what it resolves to
  };
  const Case cases[] = {
      {"a file made", true, [](const auto& d) { WriteAll(d.file("Made.DAT"), "m"); }, "MADE.dat", "Made.DAT"},
      {"a file removed", true, [](const auto& d) { fs::remove(d.file("A")); }, "a", "a"},
      {"a file renamed", true, [](const auto& d) { fs::rename(d.file("B"), d.file("bB")); }, "BB", "bB"},
      {"a file made again in another case", true,
       [](const auto& d) {
         fs::remove(d.file("W"));
         WriteAll(d.file("w"), "w");
       },
       "W", "w"},
      // The other process's own procedure reads the folder's notices: they stay the program's too.
      {"a file made before another process's procedure", true,
       [](const auto& d) {
         WriteAll(d.file("Child.DAT"), "c");
         base::RollbackJournal journal(d.path(), kJournal);
         EXPECT_EQ(journal.Resolve(d.file("child.dat")), d.file("Child.DAT"));
         journal.Commit();
       },
       "CHILD.dat", "Child.DAT"},
      {"a file made outside a journal", false,
       [](const auto& d) { base::RecordFile(d.file("Plain.DAT"), 5, nullptr).write(1, "p", 1); }, "plain.dat",
       "Plain.DAT"},
      {"the folder replaced", false,
       [](const auto& d) {
         fs::rename(d.path(), d.path() + ".old");
         fs::create_directory(d.path());
         WriteAll(d.file("Other"), "o");
       },
       "OTHER", "Other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempFolder dir;
    for (const char* name : {"A", "B", "W"}) WriteAll(dir.file(name), name);
    {
      base::RollbackJournal journal(dir.path(), kJournal);
      EXPECT_EQ(journal.Resolve(dir.file("a")), dir.file("A"));
      EXPECT_EQ(journal.Resolve(dir.file("w")), dir.file("W"));
      // A file the procedure makes is found in another case in the next one.
      base::RecordFile(dir.file("Own.DAT"), 5, &journal).write(1, "o", 1);
      journal.Commit();
    }
    if (c.inChild) {
      testsupport::ReportChildFailures(testsupport::RunInChild([&] { c.change(dir); }), c.what);
    } else {
      c.change(dir);
    }
    base::RollbackJournal journal(dir.path(), kJournal);
    EXPECT_EQ(journal.Resolve(dir.file(c.asked)), dir.file(c.found));
    if (fs::exists(dir.file("Own.DAT"))) {
      EXPECT_EQ(journal.Resolve(dir.file("own.dat")), dir.file("Own.DAT"));
    }
    journal.Commit();
    std::error_code ec;
    fs::remove_all(dir.path() + ".old", ec);
  }
}

TEST_F(JournalTest, FailureWithinTheProcedurePutsTheOldBytesBackAtOnce) {
  const Snapshot before = Files();
  EXPECT_THROW(
      {
        base::RollbackJournal journal(dir.path(), kJournal);
        Procedure(journal);
        throw base::FileError("disk full");
      },
      base::FileError);
  EXPECT_EQ(Files(), before);  // N removed, B cut back, W whole again, no journal
}

TEST_F(JournalTest, StopAfterEachWriteThenRecoveryGivesTheFilesBeforeTheProcedure) {
  const Snapshot before = Files();
  const Snapshot after = After();
  for (int n = 1; n <= 6; ++n) {
    EXPECT_THROW(
        {
          base::RollbackJournal journal(dir.path(), kJournal);
          journal.StopAfterWrites(n);
          Procedure(journal);
        },
        base::JournalStopped);
    Snapshot stopped = Files();
    ASSERT_EQ(stopped.count(kJournal), 1u) << n;
    stopped.erase(kJournal);
    EXPECT_NE(stopped, before) << n;
    EXPECT_TRUE(base::RollbackJournal::Recover(dir.path(), kJournal));
    EXPECT_EQ(Files(), before) << n;
  }
  // A new journal on the folder recovers a journal left behind before it begins.
  EXPECT_THROW(
      {
        base::RollbackJournal journal(dir.path(), kJournal);
        journal.StopAfterWrites(3);
        Procedure(journal);
      },
      base::JournalStopped);
  {
    base::RollbackJournal journal(dir.path(), kJournal);
    Procedure(journal);
    journal.Commit();
  }
  EXPECT_EQ(Files(), after);
  EXPECT_FALSE(base::RollbackJournal::Recover(dir.path(), kJournal));
}

// A journal that holds back the writes to the files it knows whole leaves those files as they were
// until its commit, while readers past it read them as written; the commit leaves every file as the
// same writes made at once leave it.
TEST_F(JournalTest, HeldBackWritesReachTheKnownFilesAtTheCommit) {
  const Snapshot before = Files();
  const Snapshot atOnce = After();
  {
    base::RollbackJournal journal(dir.path(), kJournal);
    journal.HoldBackWritesToKnownFiles();
    journal.ProtectWholeFile(dir.file("A"));
    journal.KnowWholeFile(dir.file("W"));
    Procedure(journal);
    EXPECT_EQ(journal.DataWrites(), 6);
    EXPECT_EQ(journal.HeldBackFiles(), 2u);
    EXPECT_EQ(ReadAll(dir.file("A")), before.at("A"));
    EXPECT_EQ(ReadAll(dir.file("W")), before.at("W"));
    EXPECT_EQ(ReadAll(dir.file("B")), atOnce.at("B"));  // not known: written at once
    EXPECT_EQ(base::ReadWholeFile(dir.file("A")), atOnce.at("A"));
    EXPECT_EQ(base::FileLength(dir.file("w")), atOnce.at("W").size());
    EXPECT_EQ(base::RecordFile(dir.file("W"), 4).readAll(), atOnce.at("W"));
    char slot[5];
    base::RecordFile(dir.file("A"), 5).read(2, slot, sizeof slot);
    EXPECT_EQ(std::string(slot, sizeof slot), atOnce.at("A").substr(5));
    journal.Commit();
    EXPECT_EQ(journal.HeldBackFiles(), 0u);
  }
  EXPECT_EQ(Files(), atOnce);
}

// The commit compares only the parts of a held-back file that its writes touched: writes inside a block,
// across blocks, far apart, past the end and a rewrite that shrinks the file leave it as the same writes
// made at once leave it, and a stop after any write of the commit is undone.
TEST_F(JournalTest, HeldBackWritesAnywhereInALargerFileReachItAtTheCommit) {
  std::string large(1000, '.');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 23);
  using Writes = std::function<void(base::RollbackJournal*)>;
  auto write = [this](base::RollbackJournal* journal, std::int64_t slot, const std::string& bytes) {
    base::RecordFile(dir.file("L"), 1, journal).write(slot, bytes.data(), bytes.size());
  };
  const std::vector<std::pair<const char*, Writes>> cases = {
      {"inside a block", [&](base::RollbackJournal* j) { write(j, 70, "XYZ"); }},
      {"across blocks, apart", [&](base::RollbackJournal* j) {
         write(j, 60, "0123456789");
         write(j, 900, "far");
         write(j, 62, "##");
       }},
      {"a block apart", [&](base::RollbackJournal* j) {
         write(j, 1, "0123456789");
         write(j, 129, "ABCDEFGHIJ");
       }},
      {"the same bytes again", [&](base::RollbackJournal* j) { write(j, 200, large.substr(199, 40)); }},
      {"past the end", [&](base::RollbackJournal* j) { write(j, 1100, "tail"); }},
      {"pieces in one write: near, overlapping, far apart and past the end",
       [&](base::RollbackJournal* j) {
         const std::vector<std::pair<std::uint64_t, std::string>> parts = {
             {10, "near"}, {100, "one"}, {102, "overlap"}, {700, "far"}, {1010, "past"}};
         if (!j) {
           for (const auto& [offset, bytes] : parts) write(j, static_cast<std::int64_t>(offset) + 1, bytes);
           return;
         }
         std::vector<base::RollbackJournal::HeldBackPiece> pieces;
         for (const auto& [offset, bytes] : parts) pieces.push_back({offset, bytes.data(), bytes.size()});
         j->WriteHeldBack(dir.file("L"), pieces);
       }},
      {"a rewrite that shrinks", [&](base::RollbackJournal* j) {
         write(j, 5, "head");
         base::RewriteRecordFile(
             dir.file("L"), 1, false, [&](base::RecordFile& f) { f.write(1, large.data(), 300); }, j);
         write(j, 299, "end");
       }},
  };
  for (const auto& [name, writes] : cases) {
    WriteAll(dir.file("L"), large);
    writes(nullptr);
    const std::string atOnce = ReadAll(dir.file("L"));
    for (int stopInCommit = 0; stopInCommit <= 2; ++stopInCommit) {
      WriteAll(dir.file("L"), large);
      try {
        base::RollbackJournal journal(dir.path(), kJournal);
        journal.HoldBackWritesToKnownFiles();
        journal.KnowWholeFile(dir.file("L"));
        journal.StopCommitAfterWrites(stopInCommit);
        writes(&journal);
        EXPECT_EQ(ReadAll(dir.file("L")), large) << name;
        journal.Commit();
        EXPECT_EQ(ReadAll(dir.file("L")), atOnce) << name;
      } catch (const base::JournalStopped&) {
        base::RollbackJournal::Recover(dir.path(), kJournal);
        EXPECT_EQ(ReadAll(dir.file("L")), large) << name << " " << stopInCommit;
      }
    }
  }
}

// A stop after any write of the procedure, or after any write of the commit that brings the held-back
// bytes to the files, leaves the folder as before the procedure once it is recovered.
TEST_F(JournalTest, AStopBeforeOrDuringTheCommitOfHeldBackWritesIsUndone) {
  const Snapshot before = Files();
  auto run = [this](int stopAfter, int stopInCommitAfter) {
    base::RollbackJournal journal(dir.path(), kJournal);
    journal.HoldBackWritesToKnownFiles();
    journal.KnowWholeFile(dir.file("A"));
    journal.KnowWholeFile(dir.file("W"));
    journal.StopAfterWrites(stopAfter);
    journal.StopCommitAfterWrites(stopInCommitAfter);
    Procedure(journal);
    journal.Commit();
  };
  for (int n = 1; n <= 6; ++n) {
    EXPECT_THROW(run(n, 0), base::JournalStopped) << n;
    base::RollbackJournal::Recover(dir.path(), kJournal);
    EXPECT_EQ(Files(), before) << n;
  }
  // The commit writes A and W, one run each.
  for (int n = 1; n <= 2; ++n) {
    EXPECT_THROW(run(0, n), base::JournalStopped) << n;
    Snapshot stopped = Files();
    ASSERT_EQ(stopped.count(kJournal), 1u) << n;
    stopped.erase(kJournal);
    EXPECT_NE(stopped.at(n == 1 ? "A" : "W"), before.at(n == 1 ? "A" : "W")) << n;
    EXPECT_TRUE(base::RollbackJournal::Recover(dir.path(), kJournal));
    EXPECT_EQ(Files(), before) << n;
  }
}

// The commit cuts a file that held-back writes shrink once it has written them: a crash between the cut
// and the journal's removal leaves the journal, which gives the file its old bytes back, its tail too.
TEST_F(JournalTest, AFileThatTheCommitCutsIsPutBackWhole) {
  EXPECT_THROW(
      {
        base::RollbackJournal journal(dir.path(), kJournal);
        journal.HoldBackWritesToKnownFiles();
        journal.KnowWholeFile(dir.file("W"));
        journal.StopCommitAfterWrites(1);
        base::RewriteWholeFile(dir.file("W"), "short", &journal);
        journal.Commit();
      },
      base::JournalStopped);
  ASSERT_EQ(::truncate(dir.file("W").c_str(), 5), 0);
  EXPECT_TRUE(base::RollbackJournal::Recover(dir.path(), kJournal));
  EXPECT_EQ(ReadAll(dir.file("W")), "whole file");
}

// A write outside the journal to a file whose writes it holds back comes after them; a file replaced
// whole drops them; and writes lost otherwise (a failed write forgets the contents) fail the commit,
// which leaves the files as they were.
TEST_F(JournalTest, HeldBackWritesGoOutBeforeAWriteOutsideAndGoWithAReplace) {
  const Snapshot before = Files();
  {
    base::RollbackJournal journal(dir.path(), kJournal);
    journal.HoldBackWritesToKnownFiles();
    journal.KnowWholeFile(dir.file("A"));
    journal.KnowWholeFile(dir.file("B"));
    base::RecordFile(dir.file("A"), 5, &journal).write(1, "XY", 2);
    base::RecordFile(dir.file("B"), 5, &journal).write(1, "Z", 1);
    EXPECT_EQ(ReadAll(dir.file("A")), before.at("A"));
    base::RecordFile(dir.file("a"), 5).write(2, "Q", 1);
    EXPECT_EQ(ReadAll(dir.file("A")), "XYaaaQaaaa");
    WriteAll(dir.file("N"), "replaced");
    journal.BeforeReplace(dir.file("B"));
    fs::rename(dir.file("N"), dir.file("B"));
    journal.AfterWrite();
    EXPECT_EQ(journal.HeldBackFiles(), 0u);
    journal.Commit();
  }
  EXPECT_EQ(ReadAll(dir.file("A")), "XYaaaQaaaa");
  EXPECT_EQ(ReadAll(dir.file("B")), "replaced");
  for (const auto& [name, bytes] : before) WriteAll(dir.file(name), bytes);
  {
    base::RollbackJournal journal(dir.path(), kJournal);
    journal.HoldBackWritesToKnownFiles();
    journal.KnowWholeFile(dir.file("A"));
    base::RecordFile(dir.file("A"), 5, &journal).write(1, "XY", 2);
    base::RecordFile(dir.file("B"), 5, &journal).write(1, "Z", 1);
    journal.ForgetContents(dir.file("A"));
    EXPECT_THROW(journal.Commit(), base::FileError);
  }
  EXPECT_EQ(Files(), before);
}

// A file the journal noted missing is created by its first write without being looked for; one made
// since by a write outside the journal is written as it is.
TEST_F(JournalTest, AFileNotedMissingIsCreatedAtItsFirstWriteUnlessMadeSince) {
  base::RollbackJournal journal(dir.path(), kJournal);
  journal.Protect(dir.file("N"), 0, 0);
  journal.Protect(dir.file("M"), 0, 0);
  EXPECT_TRUE(journal.KnownMissing(dir.file("N")));
  EXPECT_FALSE(journal.KnownMissing(dir.file("A")));
  base::RecordFile(dir.file("N"), 5, &journal).write(1, "new", 3);
  EXPECT_FALSE(journal.KnownMissing(dir.file("N")));
  base::RecordFile(dir.file("M"), 5).write(1, "outside", 7);
  EXPECT_FALSE(journal.KnownMissing(dir.file("M")));
  base::RecordFile(dir.file("M"), 5, &journal).write(2, "X", 1);
  journal.Commit();
  EXPECT_EQ(ReadAll(dir.file("N")), "new");
  EXPECT_EQ(ReadAll(dir.file("M")), "outsiXe");
}

// Under a journal that holds back writes, a file noted missing is made only at the commit, with every
// write it had; readers past the journal read it as written meanwhile. A stop before the commit ends, or
// a procedure given up, leaves it missing.
TEST_F(JournalTest, AHeldBackFileNotedMissingIsMadeAtTheCommit) {
  auto run = [this](int stopAfter, int stopInCommitAfter, bool commit) {
    base::RollbackJournal journal(dir.path(), kJournal);
    journal.HoldBackWritesToKnownFiles();
    journal.StopAfterWrites(stopAfter);
    journal.StopCommitAfterWrites(stopInCommitAfter);
    journal.Protect(dir.file("N"), 0, 0);
    EXPECT_TRUE(journal.KnownMissing(dir.file("N")));
    base::RecordFile(dir.file("N"), 5, &journal).write(1, "first", 5);
    base::RecordFile(dir.file("N"), 5, &journal).write(3, "3", 1);
    EXPECT_EQ(journal.HeldBackFiles(), 1u);
    EXPECT_FALSE(journal.KnownMissing(dir.file("N")));
    EXPECT_FALSE(fs::exists(dir.file("N")));
    const std::string written = std::string("first") + std::string(5, '\0') + "3";
    EXPECT_EQ(base::ReadWholeFile(dir.file("N")), written);
    EXPECT_EQ(base::FileLength(dir.file("n")), written.size());
    EXPECT_EQ(base::ReadOrCreateFile(dir.file("N")), written);
    EXPECT_FALSE(fs::exists(dir.file("N")));
    if (commit) journal.Commit();
  };
  const Snapshot before = Files();
  run(0, 0, false);
  EXPECT_EQ(Files(), before);
  EXPECT_THROW(run(2, 0, true), base::JournalStopped);
  base::RollbackJournal::Recover(dir.path(), kJournal);
  EXPECT_EQ(Files(), before);
  EXPECT_THROW(run(0, 1, true), base::JournalStopped);
  EXPECT_TRUE(fs::exists(dir.file("N")));
  EXPECT_TRUE(base::RollbackJournal::Recover(dir.path(), kJournal));
  EXPECT_EQ(Files(), before);
  run(0, 0, true);
  Snapshot after = before;
  after["N"] = std::string("first") + std::string(5, '\0') + "3";
  EXPECT_EQ(Files(), after);
}

// A journal is put back only over files as its procedure could have left them: as a crash after its
// last write left them, its old bytes go back; moved to a later state of its folder, or into another
// folder, it puts nothing back, names the files it would undo and stays. So for a procedure that writes
// at once and one whose writes its commit makes.
TEST_F(JournalTest, AJournalIsPutBackOnlyOverTheFilesItWasWrittenAgainst) {
  const Snapshot before = Files();
  const Snapshot after = After();
  testsupport::TempFolder other;
  auto recoverIn = [](const testsupport::TempFolder& folder, const Snapshot& files) {
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
    for (const auto& [name, bytes] : files) WriteAll(folder.file(name), bytes);
    return base::RollbackJournal::Recover(std::vector<std::string>{folder.path()}, kJournal);
  };
  for (const bool heldBack : {false, true}) {
    SCOPED_TRACE(heldBack);
    recoverIn(dir, before);
    EXPECT_THROW(
        {
          base::RollbackJournal journal(dir.path(), kJournal);
          if (heldBack) {
            journal.HoldBackWritesToKnownFiles();
            journal.KnowWholeFile(dir.file("A"));
            journal.KnowWholeFile(dir.file("W"));
            journal.StopCommitAfterWrites(2);
          } else {
            journal.StopAfterWrites(6);
          }
          Procedure(journal);
          journal.Commit();
        },
        base::JournalStopped);
    Snapshot crashed = Files();
    ASSERT_EQ(crashed.count(kJournal), 1u);
    const std::string journal = crashed.at(kJournal);
    crashed.erase(kJournal);
    // As the crash left them, and with the file that the commit shrinks cut, as a crash at the journal's
    // removal leaves them: the old bytes go back.
    for (Snapshot files : {crashed, after}) {
      files[kJournal] = journal;
      EXPECT_TRUE(recoverIn(dir, files).restored);
      EXPECT_EQ(Files(), before);
    }
    Snapshot later = after, elsewhere = after;
    later["A"].back() = 'X';
    elsewhere["A"] = "0123456789";
    for (const auto& [folder, files] : {std::pair{&dir, later}, std::pair{&other, elsewhere}}) {
      Snapshot found = files;
      found[kJournal] = journal;
      const base::JournalRecovery result = recoverIn(*folder, found);
      EXPECT_TRUE(result.found && !result.restored && !result.damaged);
      EXPECT_EQ(result.unmatched, std::vector<std::string>{folder->file("A")});
      Snapshot now;
      for (const auto& entry : fs::directory_iterator(folder->path()))
        now[entry.path().filename().string()] = ReadAll(entry.path().string());
      EXPECT_EQ(now, found);
    }
  }
}

// Every file a journal names is checked, not only the bytes it keeps: a file it only grew (as SCORES
// grows by appending), one it kept whole and rewrote, one it created, and one it noted missing and never
// wrote (a box file), each in a later state, keep the journal from being put back. So does any file of
// the stopped procedure's own when it holds what none of its writes put there.
TEST_F(JournalTest, AJournalIsPutBackOnlyOverEveryFileExactlyAsItLeftThem) {
  const Snapshot before = Files();
  EXPECT_THROW(
      {
        base::RollbackJournal journal(dir.path(), kJournal);
        journal.Protect(dir.file("BOX"), 0, 0);
        journal.StopAfterWrites(5);
        Procedure(journal);
      },
      base::JournalStopped);
  Snapshot stopped = Files();
  ASSERT_EQ(stopped.at("W"), "rewritten");
  auto with = [&](const char* name, std::string bytes) {
    Snapshot files = stopped;
    files[name] = std::move(bytes);
    return files;
  };
  const struct {
    const char* what;
    Snapshot files;
    const char* unmatched;  // null: put back
  } cases[] = {
      {"as the stop left them", stopped, nullptr},
      {"a file it grew, grown since", with("B", stopped.at("B") + "ddddd"), "B"},
      {"a file it rewrote whole, with other bytes", with("W", "rewrittex"), "W"},
      {"a file it created, with other bytes", with("N", "old"), "N"},
      {"a file it noted missing, there now", with("BOX", "a box"), "BOX"},
      {"a file it wrote in place, cut since", with("A", "ZXY"), "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
    for (const auto& [name, bytes] : c.files) WriteAll(dir.file(name), bytes);
    const base::JournalRecovery result =
        base::RollbackJournal::Recover(std::vector<std::string>{dir.path()}, kJournal);
    if (!c.unmatched) {
      EXPECT_TRUE(result.restored);
      EXPECT_EQ(Files(), before);
      continue;
    }
    EXPECT_TRUE(result.found && !result.restored && !result.damaged && !result.unchecked);
    EXPECT_EQ(result.unmatched, std::vector<std::string>{dir.file(c.unmatched)});
    EXPECT_EQ(Files(), c.files);
  }
}

// A crash may cut a commit's write of a run between the pieces of 512 bytes it is described in: each
// piece holds its old bytes or its new ones, and the journal puts the old ones back. A piece that holds
// neither, or a file grown since, is not as the procedure left it.
TEST_F(JournalTest, ACommitsWriteCutBetweenItsPiecesIsPutBack) {
  const std::string old(2000, 'o');
  WriteAll(dir.file("L"), old);
  EXPECT_THROW(
      {
        base::RollbackJournal journal(dir.path(), kJournal);
        journal.HoldBackWritesToKnownFiles();
        journal.KnowWholeFile(dir.file("L"));
        journal.StopCommitAfterWrites(1);
        const std::string run(1800, 'n');
        base::RecordFile(dir.file("L"), 1, &journal).write(101, run.data(), run.size());
        journal.Commit();
      },
      base::JournalStopped);
  const std::string written = ReadAll(dir.file("L")), journal = ReadAll(dir.file(kJournal));
  ASSERT_EQ(written, old.substr(0, 100) + std::string(1800, 'n') + old.substr(1900));
  // The run written is [64, 1920), in pieces from 64, 512, 1024 and 1536.
  auto with = [&](std::size_t from, std::size_t to, char c) {
    std::string bytes = written;
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from),
              bytes.begin() + static_cast<std::ptrdiff_t>(to), c);
    return bytes;
  };
  const struct {
    const char* what;
    std::string file;
    bool putBack;
  } cases[] = {
      {"written whole", written, true},
      {"cut behind its first piece", with(512, 1900, 'o'), true},
      {"cut behind its third piece", with(1536, 1900, 'o'), true},
      {"its last piece alone on the disk", with(100, 1536, 'o'), true},
      {"a piece cut inside", with(700, 1024, 'o'), false},
      {"a piece with other bytes", with(1024, 1030, 'x'), false},
      {"grown since", written + "more", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAll(dir.file("L"), c.file);
    WriteAll(dir.file(kJournal), journal);
    const base::JournalRecovery result =
        base::RollbackJournal::Recover(std::vector<std::string>{dir.path()}, kJournal);
    EXPECT_EQ(result.restored, c.putBack);
    EXPECT_EQ(ReadAll(dir.file("L")), c.putBack ? old : c.file);
    EXPECT_EQ(fs::exists(dir.file(kJournal)), !c.putBack);
    EXPECT_EQ(result.unmatched,
              c.putBack ? std::vector<std::string>{} : std::vector<std::string>{dir.file("L")});
  }
}

TEST_F(JournalTest, TornOrDamagedTailIsPassedOver) {
  const Snapshot before = Files();
  // One batch kept before the first write, a second batch for the file written later.
  std::string journalBytes, firstBatch;
  Snapshot written, firstWritten;
  EXPECT_THROW(
      {
        base::RollbackJournal journal(dir.path(), kJournal);
        journal.StopAfterWrites(2);
        journal.Protect(dir.file("A"), 0, 10);
        {
          base::RecordFile a(dir.file("A"), 5, &journal);
          a.write(1, "12345", 5);
          firstBatch = ReadAll(dir.file(kJournal));
          firstWritten = Files();
          base::RecordFile b(dir.file("B"), 5, &journal);
          b.write(1, "67", 2);
        }
      },
      base::JournalStopped);
  journalBytes = ReadAll(dir.file(kJournal));
  fs::remove(dir.file(kJournal));
  firstWritten.erase(kJournal);
  written = Files();
  ASSERT_GT(journalBytes.size(), firstBatch.size());

  // The journal as a crash leaves it while it appends a batch: its header counts the batches before.
  auto counting = [](std::string bytes, std::uint64_t sealed) {
    for (int i = 0; i < 8 && 8 + i < static_cast<int>(bytes.size()); ++i)
      bytes[8 + static_cast<std::size_t>(i)] = static_cast<char>((sealed >> (8 * i)) & 0xFF);
    return bytes;
  };
  auto recoverFrom = [&](const Snapshot& files, const std::string& bytes) {
    for (const auto& [name, data] : files) WriteAll(dir.file(name), data);
    WriteAll(dir.file(kJournal), bytes);
    EXPECT_TRUE(base::RollbackJournal::Recover(dir.path(), kJournal));
    EXPECT_FALSE(fs::exists(dir.file(kJournal)));
    return Files();
  };
  // A crash in the first batch: no data file was written yet, the journal is only removed.
  for (std::size_t cut = 0; cut < firstBatch.size(); cut += 7)
    EXPECT_EQ(recoverFrom(before, counting(firstBatch.substr(0, cut), 0)), before) << cut;
  EXPECT_EQ(recoverFrom(before, counting(firstBatch.substr(0, firstBatch.size() - 1), 0)), before);
  // A crash in the second batch, before B was written: the first is put back, the torn second passed
  // over.
  for (std::size_t cut = firstBatch.size(); cut < journalBytes.size(); cut += 5)
    EXPECT_EQ(recoverFrom(firstWritten, counting(journalBytes.substr(0, cut), 1)), before) << cut;
  EXPECT_EQ(recoverFrom(written, journalBytes), before);
  // Cut anywhere behind its header, the journal as written lacks a batch it counts, whose writes may
  // have been made: nothing is put back and the journal stays.
  for (std::size_t cut = 16; cut < journalBytes.size(); cut += 5) {
    for (const auto& [name, data] : written) WriteAll(dir.file(name), data);
    WriteAll(dir.file(kJournal), journalBytes.substr(0, cut));
    const base::JournalRecovery cutShort =
        base::RollbackJournal::Recover(std::vector<std::string>{dir.path()}, kJournal);
    EXPECT_TRUE(cutShort.damaged && !cutShort.restored) << cut;
    Snapshot kept = Files();
    EXPECT_EQ(kept[kJournal], journalBytes.substr(0, cut)) << cut;
    kept.erase(kJournal);
    EXPECT_EQ(kept, written) << cut;
  }
  // A changed byte inside the last batch is no torn tail: the batch ends with its mark, so its writes
  // may have been made. Nothing is put back and the journal stays.
  std::string damaged = journalBytes;
  damaged[firstBatch.size() + 8] ^= 0x20;
  for (const auto& [name, data] : written) WriteAll(dir.file(name), data);
  WriteAll(dir.file(kJournal), damaged);
  const base::JournalRecovery found =
      base::RollbackJournal::Recover(std::vector<std::string>{dir.path()}, kJournal);
  EXPECT_TRUE(found.damaged && !found.restored);
  EXPECT_EQ(found.damagedAt, firstBatch.size());
  Snapshot kept = Files();
  EXPECT_EQ(kept[kJournal], damaged);
  kept.erase(kJournal);
  EXPECT_EQ(kept, written);
  // Zeros behind the last complete batch (a length the crash made longer than what was written) are a
  // torn tail too.
  EXPECT_EQ(recoverFrom(firstWritten, firstBatch + std::string(40, '\0')), before);
  EXPECT_EQ(recoverFrom(before, std::string(8, '\0')), before);
}

TEST_F(JournalTest, FilesOutsideTheFolderAreRefused) {
  testsupport::TempFolder other;
  WriteAll(other.file("X"), "x");
  base::RollbackJournal journal(dir.path(), kJournal);
  EXPECT_THROW(journal.Protect(other.file("X"), 0, 1), base::FileError);
  EXPECT_THROW(journal.Protect(dir.file("../X"), 0, 1), base::FileError);
  EXPECT_THROW(base::RecordFile(other.file("X"), 1, &journal).write(1, "y", 1), base::FileError);
  EXPECT_EQ(ReadAll(other.file("X")), "x");
  // A file of a folder inside it, or a path that names no file of it, is outside too; a path to one of
  // its files spelt another way is inside.
  std::filesystem::create_directories(dir.file("sub"));
  WriteAll(dir.file("sub/X"), "x");
  EXPECT_THROW(journal.Protect(dir.file("sub/X"), 0, 1), base::FileError);
  EXPECT_THROW(journal.Protect(dir.file("sub/.."), 0, 1), base::FileError);
  EXPECT_THROW(journal.Protect(dir.file("sub/."), 0, 1), base::FileError);
  WriteAll(dir.file("A"), "a");
  EXPECT_NO_THROW(journal.Protect(dir.path() + "/./A", 0, 1));
  EXPECT_NO_THROW(journal.Protect(dir.file("sub/../A"), 0, 1));
}

}  // namespace

namespace {

// Journals made by hand, in each form the program reads.
struct Rec {
  char kind;
  int folder;
  std::string name;
  bool existed;
  std::uint64_t offset;
  std::string data;
};

void Put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A batch of `form` (1, 2, 3, 5, 7 or 9) with its completion mark.
std::string Batch(int form, const std::vector<Rec>& entries) {
  std::string out;
  for (const Rec& r : entries) {
    out.push_back(r.kind);
    if (form >= 3) out.push_back(static_cast<char>(r.folder));
    Put(out, r.name.size(), 4);
    out += r.name;
    out.push_back(r.existed ? '\1' : '\0');
    Put(out, r.offset, 8);
    Put(out, r.data.size(), 8);
    out += r.data;
  }
  std::uint64_t hash = 14695981039346656037ull;
  if (form == 1) {
    for (const char c : out) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  } else {
    hash = base::JournalBatchHash(out.data(), out.size());
  }
  const std::size_t size = out.size();
  out.push_back('M');
  Put(out, size, 8);
  Put(out, hash, 8);
  return out;
}

std::string Header(int form) { return "RDDJRNL" + std::to_string(form); }
// The header of a form with the count of batches (5, 7 or 9, the form written now), counting `sealed`
// batches.
std::string CountingHeader(std::uint64_t sealed, int form = 9) {
  std::string out = Header(form);
  Put(out, sealed, 8);
  return out;
}

// The data of an 'F' entry of a form that tells the files' states: the hash of the file's bytes.
std::string HashOf(const std::string& bytes) {
  std::string out;
  Put(out, base::JournalBatchHash(bytes.data(), bytes.size()), 8);
  return out;
}
// The data of a 'D' entry: the file's length after the write and the bytes written.
std::string Wrote(std::uint64_t lengthAfter, const std::string& bytes) {
  std::string out;
  Put(out, lengthAfter, 8);
  return out + bytes;
}

// A journal of A ("aaaaaaaaaa" at the start, written in place since) and of N (created since).
std::string AJournal(int form) {
  return Header(form) + Batch(form, {{'F', 0, "A", true, 10, ""}, {'B', 0, "A", true, 0, "aaaaa"}}) +
         Batch(form, {{'F', 0, "N", false, 0, ""}, {'B', 0, "A", true, 5, "aaaaa"}});
}
// Its two batches in the form written now, which tells the files' states and the writes: A written
// "XXXXX" from its start, then N created with "new" and A written on to "XXXXXXXXXXXX".
const std::vector<Rec> kFirstWrites = {{'F', 0, "A", true, 10, HashOf("aaaaaaaaaa")},
                                       {'B', 0, "A", true, 0, "aaaaa"},
                                       {'D', 0, "A", true, 0, Wrote(10, "XXXXX")}};
const std::vector<Rec> kSecondWrites = {{'F', 0, "N", false, 0, ""},
                                        {'D', 0, "N", false, 0, Wrote(3, "new")},
                                        {'B', 0, "A", true, 5, "aaaaa"},
                                        {'D', 0, "A", true, 5, Wrote(12, "XXXXXXX")}};

class CraftedJournal : public JournalTest {
 protected:
  // The files as a procedure left them: A written over, N created.
  void Written() {
    fs::remove(dir.file(kJournal));
    WriteAll(dir.file("A"), "XXXXXXXXXXXX");
    WriteAll(dir.file("N"), "new");
  }
  base::JournalRecovery Recover(const std::string& journal) {
    WriteAll(dir.file(kJournal), journal);
    return base::RollbackJournal::Recover(std::vector<std::string>{dir.path()}, kJournal);
  }
};

// A journal of the form written now is put back over the files as its procedure left them. One of an
// earlier form does not tell what its procedure wrote: it cannot be checked against the files, so it is
// kept and nothing is put back.
TEST_F(CraftedJournal, OnlyAJournalThatTellsItsWritesIsPutBack) {
  const Snapshot before = Files();
  Written();
  EXPECT_TRUE(Recover(CountingHeader(2) + Batch(9, kFirstWrites) + Batch(9, kSecondWrites)).restored);
  EXPECT_EQ(Files(), before);
  const struct {
    const char* what;
    std::string journal;
  } earlier[] = {
      {"the first form", AJournal(1)},
      {"the second form", AJournal(2)},
      {"the third form", AJournal(3)},
      {"the fifth form", CountingHeader(2, 5) + AJournal(5).substr(8)},
      {"the seventh form, with hashes",
       CountingHeader(1, 7) + Batch(7, {{'F', 0, "A", true, 10, HashOf("aaaaaaaaaa")},
                                        {'B', 0, "A", true, 0, "aaaaaaaaaa"},
                                        {'F', 0, "N", false, 0, ""}})},
  };
  for (const auto& c : earlier) {
    SCOPED_TRACE(c.what);
    Written();
    const Snapshot written = Files();
    const base::JournalRecovery result = Recover(c.journal);
    EXPECT_TRUE(result.found && result.unchecked && !result.restored && !result.damaged);
    Snapshot after = Files();
    EXPECT_EQ(after.at(kJournal), c.journal);
    after.erase(kJournal);
    EXPECT_EQ(after, written);
    EXPECT_THROW(base::RollbackJournal::Recover(dir.path(), kJournal), base::FileError);
  }
}

// The header counts the batches sealed, each once it is whole on the disk and before the writes it
// covers. A journal that holds fewer whole batches than it counts was cut, not torn by a crash: the
// writes of a batch cut off may have been made, and putting back only the batches before it would mix
// the files' states. It is kept and nothing is put back. A crash leaves at most the batch behind the
// last one counted unfinished: that torn tail is passed over.
TEST_F(CraftedJournal, AJournalCutBehindABatchItCountsIsKeptAndNothingPutBack) {
  const std::string first = Batch(9, kFirstWrites);
  const std::string second = Batch(9, kSecondWrites);
  const Snapshot before = Files();
  Written();
  const Snapshot written = Files();
  // As a crash before the second batch's writes leaves the files.
  Snapshot firstWritten = written;
  firstWritten["A"] = "XXXXXaaaaa";
  firstWritten.erase("N");
  const struct {
    const char* what;
    std::string journal;
    const Snapshot* after;  // null: damaged, kept, nothing put back
    const Snapshot* found = nullptr;  // the files found, null: as the procedure's writes left them
  } cases[] = {
      {"both batches whole and counted", CountingHeader(2) + first + second, &before},
      {"the second batch whole, its count not written", CountingHeader(1) + first + second, &before},
      {"cut inside the second batch it counts", CountingHeader(2) + first + second.substr(0, 30), nullptr},
      {"cut behind the first batch, the second counted", CountingHeader(2) + first, nullptr},
      {"cut inside the first batch it counts", CountingHeader(1) + first.substr(0, 20), nullptr},
      {"cut behind its header, a batch counted", CountingHeader(1), nullptr},
      {"the second batch torn before its count", CountingHeader(1) + first + second.substr(0, 30), &before,
       &firstWritten},
      {"the first batch torn before its count", CountingHeader(0) + first.substr(0, 20), &written},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Written();
    if (c.found) {
      fs::remove(dir.file("N"));
      for (const auto& [name, bytes] : *c.found) WriteAll(dir.file(name), bytes);
    }
    const base::JournalRecovery result = Recover(c.journal);
    Snapshot after = Files();
    if (c.after) {
      EXPECT_TRUE(result.found && !result.damaged);
      EXPECT_EQ(after, *c.after);
      continue;
    }
    EXPECT_TRUE(result.found && result.damaged && !result.restored);
    EXPECT_EQ(after.at(kJournal), c.journal);
    after.erase(kJournal);
    EXPECT_EQ(after, c.found ? *c.found : written);
  }
}

// A journal that cannot be read whole, though no crash leaves it so, is kept and nothing is put back
// from it; the torn tail of a crash is still passed over.
TEST_F(CraftedJournal, DamagedJournalIsKeptAndNothingPutBack) {
  const std::string good = AJournal(3);
  const std::size_t second =
      Header(3).size() + Batch(3, {{'F', 0, "A", true, 10, ""}, {'B', 0, "A", true, 0, "aaaaa"}}).size();
  auto flipped = [&](std::size_t at) {
    std::string bytes = good;
    bytes[at] ^= 0x01;
    return bytes;
  };
  auto batch = [](const std::vector<Rec>& entries) { return Header(3) + Batch(3, entries); };
  const std::string a = "A";
  const struct {
    const char* what;
    std::string journal;
  } cases[] = {
      {"a changed byte in a batch with another behind it", flipped(30)},
      {"a changed count in a mark with a batch behind it", flipped(second - 16)},
      {"a changed byte in the last batch", flipped(second + 2)},
      {"a changed old byte in the last batch", flipped(good.size() - 22)},
      {"a changed hash in the last mark", flipped(good.size() - 1)},
      {"a header of no journal", "RDDJRNLZ" + good.substr(8)},
      {"a batch too short for its mark, and a batch behind it",
       Header(3) + Batch(3, {{'F', 0, a, true, 10, ""}}).substr(0, 20) +
           Batch(3, {{'F', 0, a, true, 10, ""}})},
      {"old bytes past the file's length at the start",
       batch({{'F', 0, a, true, 10, ""}, {'B', 0, a, true, 8, "xxx"}})},
      {"old bytes of a file never noted", batch({{'B', 0, a, true, 0, "x"}})},
      {"a file noted twice", batch({{'F', 0, a, true, 10, ""}, {'F', 0, a, true, 12, ""}})},
      {"a name with a folder", batch({{'F', 0, "sub/A", true, 10, ""}})},
      {"a name that climbs", batch({{'F', 0, "..", true, 10, ""}})},
      {"a folder it does not cover", batch({{'F', 1, a, true, 10, ""}})},
      {"a length beyond any league file", batch({{'F', 0, a, true, base::kLargestJournaledFile + 1, ""}})},
      {"an unknown kind", batch({{'F', 0, a, true, 10, ""}, {'Z', 0, a, true, 0, "x"}})},
      {"a missing file with bytes", batch({{'F', 0, "N", false, 0, ""}, {'W', 0, "N", false, 0, "x"}})},
  };
  for (const auto& c : cases) {
    Written();
    const Snapshot written = Files();
    const base::JournalRecovery result = Recover(c.journal);
    EXPECT_TRUE(result.found && result.damaged && !result.restored) << c.what;
    Snapshot after = Files();
    EXPECT_EQ(after.at(kJournal), c.journal) << c.what;
    after.erase(kJournal);
    EXPECT_EQ(after, written) << c.what;
    EXPECT_THROW(base::RollbackJournal::Recover(dir.path(), kJournal), base::FileError) << c.what;
    EXPECT_THROW(base::RollbackJournal(dir.path(), kJournal), base::FileError) << c.what;
  }
  // Kept aside, the journal lets the folder be used as it is.
  const std::string kept = base::RollbackJournal::SetAside({dir.path()}, kJournal);
  EXPECT_EQ(kept, dir.file(std::string(kJournal) + ".damaged"));
  EXPECT_FALSE(fs::exists(dir.file(kJournal)));
  EXPECT_FALSE(base::RollbackJournal::Recover(dir.path(), kJournal));
}

// Old bytes go back only into regular files directly in the folder, never through a symbolic link
// and never into a file that went missing; such a file is named, the others are put back, and the
// journal stays.
TEST_F(CraftedJournal, FilesThatAreNoLongerRegularFilesAreLeftAndNamed) {
  testsupport::TempFolder outside;
  WriteAll(outside.file("T"), "target");
  const std::string journal = CountingHeader(1) + Batch(9, {{'F', 0, "A", true, 10, HashOf("aaaaaaaaaa")},
                                                            {'B', 0, "A", true, 0, "aaaaaaaaaa"},
                                                            {'D', 0, "A", true, 0, Wrote(12, "XXXXXXXXXXXX")},
                                                            {'F', 0, "B", true, 7, HashOf("bbbbbbb")},
                                                            {'W', 0, "B", true, 0, "bbbbbbb"},
                                                            {'D', 0, "B", true, 0, Wrote(7, "changed")},
                                                            {'F', 0, "N", false, 0, ""},
                                                            {'D', 0, "N", false, 0, Wrote(3, "new")}});
  const struct {
    const char* what;
    const char* file;
    std::function<void()> make;
    const char* reason;
  } cases[] = {
      {"a symbolic link in place of a file", "B",
       [&] { fs::create_symlink(outside.file("T"), dir.file("B")); }, "a symbolic link"},
      {"a missing file", "B", [] {}, "missing"},
      {"a folder in place of a file", "B", [&] { fs::create_directory(dir.file("B")); },
       "not a regular file"},
      {"a symbolic link where a created file was", "N",
       [&] { fs::create_symlink(outside.file("T"), dir.file("N")); }, "not a regular file"},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir.file("B"));
    fs::remove_all(dir.file("N"));
    WriteAll(dir.file("A"), "XXXXXXXXXXXX");
    if (std::string(c.file) == "N") WriteAll(dir.file("B"), "changed");
    c.make();
    const base::JournalRecovery result = Recover(journal);
    EXPECT_FALSE(result.restored) << c.what;
    ASSERT_EQ(result.notRestored.size(), 1u) << c.what;
    EXPECT_EQ(result.notRestored[0], dir.file(c.file) + ": " + c.reason) << c.what;
    EXPECT_EQ(ReadAll(dir.file("A")), "aaaaaaaaaa") << c.what;
    if (std::string(c.file) == "N") {
      EXPECT_EQ(ReadAll(dir.file("B")), "bbbbbbb") << c.what;
    }
    EXPECT_EQ(ReadAll(outside.file("T")), "target") << c.what;
    EXPECT_TRUE(fs::exists(dir.file(kJournal))) << c.what;
  }
}

// A batch of the keyed form at `offset` of its journal, with its tag under `key`.
std::string KeyedBatch(const std::string& key, std::size_t offset, const std::vector<Rec>& entries) {
  std::string out = Batch(3, entries);
  Put(out, base::JournalBatchTag(key, offset, out.data(), out.size() - 17), 8);
  return out;
}

TEST(JournalTags, TheTagIsSipHash24OfTheBatchsOffsetByteCountAndHash) {
  // The reference vector of SipHash-2-4: key 00..0f, message 00..0e.
  std::string key, tail;
  for (int i = 0; i < 16; ++i) key.push_back(static_cast<char>(i));
  for (int i = 8; i < 15; ++i) tail.push_back(static_cast<char>(i));
  EXPECT_EQ(base::JournalKeyedHash(key, 0x0706050403020100ull, tail.data(), tail.size()),
            0xa129ca6149be45e5ull);
  const std::string batch = "some entries of a batch";
  std::string sizeAndHash;
  Put(sizeAndHash, batch.size(), 8);
  Put(sizeAndHash, base::JournalBatchHash(batch.data(), batch.size()), 8);
  EXPECT_EQ(base::JournalBatchTag(key, 8, batch.data(), batch.size()),
            base::JournalKeyedHash(key, 8, sizeAndHash.data(), sizeAndHash.size()));
}

// A journal written with a key is put back by a reader with that key (or with none, which does not
// look at the tags); under another key it puts nothing back and stays, and a new journal there cannot
// begin.
TEST_F(CraftedJournal, AJournalWrittenWithAKeyIsPutBackOnlyUnderThatKey) {
  const std::string key(base::kJournalKeySize, 'k'), other(base::kJournalKeySize, 'o');
  const Snapshot before = Files();
  auto stopped = [&] {
    base::RollbackJournal journal(std::vector<std::string>{dir.path()}, kJournal, key);
    journal.StopAfterWrites(3);
    EXPECT_THROW(Procedure(journal), base::JournalStopped);
  };
  for (const std::string& reader : {key, std::string()}) {
    stopped();
    EXPECT_EQ(ReadAll(dir.file(kJournal)).substr(0, 8), "RDDJRNLA");
    const base::JournalRecovery result =
        base::RollbackJournal::Recover(std::vector<std::string>{dir.path()}, kJournal, reader);
    EXPECT_TRUE(result.found && result.restored && !result.foreign) << reader.size();
    EXPECT_EQ(Files(), before) << reader.size();
  }
  stopped();
  const Snapshot written = Files();
  const base::JournalRecovery result =
      base::RollbackJournal::Recover(std::vector<std::string>{dir.path()}, kJournal, other);
  EXPECT_TRUE(result.found && result.foreign && !result.restored && !result.damaged);
  EXPECT_EQ(Files(), written);
  EXPECT_THROW(base::RollbackJournal(std::vector<std::string>{dir.path()}, kJournal, other), base::FileError);
  EXPECT_EQ(Files(), written);
  // Made by hand in the keyed forms of earlier versions, without and with the count of batches, a
  // journal with the key's tags cannot be checked against the files, as any of those forms: it stays.
  for (const int form : {4, 6}) {
    for (const auto& [name, bytes] : before) WriteAll(dir.file(name), bytes);
    Written();
    std::string journal = Header(form);
    if (form == 6) Put(journal, 2, 8);
    journal +=
        KeyedBatch(key, journal.size(), {{'F', 0, "A", true, 10, ""}, {'B', 0, "A", true, 0, "aaaaa"}});
    journal +=
        KeyedBatch(key, journal.size(), {{'F', 0, "N", false, 0, ""}, {'B', 0, "A", true, 5, "aaaaa"}});
    WriteAll(dir.file(kJournal), journal);
    const Snapshot found = Files();
    const base::JournalRecovery earlier =
        base::RollbackJournal::Recover(std::vector<std::string>{dir.path()}, kJournal, key);
    EXPECT_TRUE(earlier.found && earlier.unchecked && !earlier.foreign && !earlier.restored) << form;
    EXPECT_EQ(Files(), found) << form;
  }
}

// Hashes anyone can compute: under a key, a journal without its tags deletes, cuts or replaces no file,
// whatever its entries say of the player file.
TEST_F(CraftedJournal, UnderAKeyACraftedJournalWithSoundHashesChangesNoFile) {
  const std::string key(base::kJournalKeySize, 'k');
  WriteAll(dir.file("ZQPLAYER"), "the players");
  const Snapshot before = Files();
  const Rec missing{'F', 0, "ZQPLAYER", false, 0, ""};
  const Rec empty{'F', 0, "ZQPLAYER", true, 0, ""};
  const std::vector<Rec> replaced = {{'F', 0, "ZQPLAYER", true, 4, ""},
                                     {'W', 0, "ZQPLAYER", true, 0, "none"}};
  const struct {
    const char* what;
    std::string journal;
  } cases[] = {
      {"noted missing", Header(3) + Batch(3, {missing})},
      {"noted empty", Header(3) + Batch(3, {empty})},
      {"kept whole with other bytes", Header(3) + Batch(3, replaced)},
      {"of the second form", Header(2) + Batch(2, {missing})},
      {"of the first form", Header(1) + Batch(1, {missing})},
      {"keyed under another key",
       Header(4) + KeyedBatch(std::string(base::kJournalKeySize, 'x'), 8, {missing})},
      {"keyed with a tag of another place", Header(4) + KeyedBatch(key, 0, {missing})},
  };
  for (const auto& c : cases) {
    WriteAll(dir.file(kJournal), c.journal);
    const base::JournalRecovery result =
        base::RollbackJournal::Recover(std::vector<std::string>{dir.path()}, kJournal, key);
    EXPECT_TRUE(result.found && result.foreign && !result.restored) << c.what;
    Snapshot after = Files();
    EXPECT_EQ(after[kJournal], c.journal) << c.what;
    after.erase(kJournal);
    EXPECT_EQ(after, before) << c.what;
  }
  // A journal cut before its first mark was written before anything else: it is only removed.
  WriteAll(dir.file(kJournal), Header(3) + Batch(3, {missing}).substr(0, 10));
  EXPECT_TRUE(base::RollbackJournal::Recover(std::vector<std::string>{dir.path()}, kJournal, key).restored);
  EXPECT_EQ(Files(), before);
}

// Undoing needs no free space: the old bytes go back over the files in place and a file that grew is
// cut back, so a procedure that fails on a full disk leaves the files as before it.
TEST_F(JournalTest, FailureOnAFullDiskPutsTheOldBytesBackInPlace) {
  const Snapshot before = Files();
  for (const std::int64_t space : {0, 1, 7, 37}) {
    EXPECT_THROW(
        {
          base::RollbackJournal journal(dir.path(), kJournal);
          base::RewriteRecordFile(
              dir.file("W"), 4, false,
              [](base::RecordFile& f) { f.write(1, "the whole file rewritten", 24); }, &journal);
          base::RecordFile b(dir.file("B"), 5, &journal);
          b.write(1, "B", 1);
          testsupport::LimitedFreeSpace full(space);
          b.write(9, "ccccc", 5);  // past the end: 38 bytes more, no room
          ADD_FAILURE() << "written on a full disk";
        },
        base::FileError)
        << space;
    EXPECT_EQ(Files(), before) << space;
  }
}

// A journal that covers another folder claims it before it keeps anything of it: while that journal
// is unfinished the journal of another folder may not write there, and recovering it, given the same
// folders, puts the other folder's files back and gives up the claim.
TEST(JournalFolders, AnUnfinishedJournalHoldsTheOtherFolderUntilItIsRecovered) {
  testsupport::TempFolder first, second, shared;
  WriteAll(shared.file("BOOK"), "the book");
  WriteAll(first.file("L"), "league");
  const std::vector<std::string> firstFolders = {first.path(), shared.path()};
  const std::vector<std::string> secondFolders = {second.path(), shared.path()};
  {
    base::RollbackJournal journal(firstFolders, kJournal);
    // Its folders as given and in other forms of the same names; no other folder.
    const std::string firstName = fs::path(first.path()).filename().string();
    for (const std::string& covered : {first.path(), shared.path(), shared.path() + "/",
                                       shared.path() + "/./", first.path() + "/../" + firstName})
      EXPECT_TRUE(journal.Covers(covered)) << covered;
    for (const std::string& other : {second.path(), std::string(), first.path() + "/sub"})
      EXPECT_FALSE(journal.Covers(other)) << other;
  }
  EXPECT_THROW(
      {
        base::RollbackJournal journal(firstFolders, kJournal);
        EXPECT_TRUE(journal.Covers(shared.path() + "/"));
        EXPECT_FALSE(journal.Covers(second.path()));
        journal.StopAfterWrites(2);
        base::RecordFile(first.file("L"), 1, &journal).write(1, "L", 1);
        base::RecordFile(shared.file("BOOK"), 1, &journal).write(1, "B", 1);
      },
      base::JournalStopped);
  EXPECT_EQ(ReadAll(shared.file("BOOK")), "Bhe book");
  EXPECT_TRUE(fs::exists(shared.file(std::string(kJournal) + ".HOLDER")));
  {
    base::RollbackJournal other(secondFolders, kJournal);
    try {
      base::RecordFile(shared.file("BOOK"), 1, &other).write(1, "2", 1);
      ADD_FAILURE() << "written while held";
    } catch (const base::FileError& e) {
      EXPECT_NE(std::string(e.what()).find(first.path()), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(ReadAll(shared.file("BOOK")), "Bhe book");
  const base::JournalRecovery result = base::RollbackJournal::Recover(firstFolders, kJournal);
  EXPECT_TRUE(result.restored);
  EXPECT_EQ(ReadAll(shared.file("BOOK")), "the book");
  EXPECT_EQ(ReadAll(first.file("L")), "league");
  EXPECT_FALSE(fs::exists(shared.file(std::string(kJournal) + ".HOLDER")));
  {
    base::RollbackJournal other(secondFolders, kJournal);
    base::RecordFile(shared.file("BOOK"), 1, &other).write(1, "2", 1);
    other.Commit();
  }
  EXPECT_EQ(ReadAll(shared.file("BOOK")), "2he book");
  EXPECT_FALSE(fs::exists(shared.file(std::string(kJournal) + ".HOLDER")));
  // A claim that a crash left behind its journal's removal holds nothing: the other journal writes,
  // and the first folder's next recovery takes the claim away.
  WriteAll(shared.file(std::string(kJournal) + ".HOLDER"),
           fs::absolute(first.path()).lexically_normal().string());
  {
    base::RollbackJournal other(secondFolders, kJournal);
    base::RecordFile(shared.file("BOOK"), 1, &other).write(1, "3", 1);
    other.Commit();
  }
  EXPECT_EQ(ReadAll(shared.file("BOOK")), "3he book");
  WriteAll(shared.file(std::string(kJournal) + ".HOLDER"),
           fs::absolute(first.path()).lexically_normal().string());
  EXPECT_FALSE(base::RollbackJournal::Recover(firstFolders, kJournal).found);
  EXPECT_FALSE(fs::exists(shared.file(std::string(kJournal) + ".HOLDER")));
}

// A commit left running in the background: the next procedure on the folder begins and reads while it
// finishes without putting its journal back, and takes over its claim on the other folder; a crash
// before it is done leaves a journal that puts the files back; once done, both procedures' writes
// stay and neither journal nor claim is left.
TEST(JournalBackgroundCommits, TheNextProcedureGoesOnWhileTheLastOneFinishes) {
  testsupport::TempFolder league, shared, crash, crashShared;
  WriteAll(league.file("A"), "aaaaaaaaaa");
  WriteAll(shared.file("BOOK"), "the book");
  const std::vector<std::string> folders = {league.path(), shared.path()};
  const std::string journalFile = league.file(kJournal);
  const std::string holder = shared.file(std::string(kJournal) + ".HOLDER");
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  base::RollbackJournal::SetBackgroundCommitHook([released] { released.wait(); });
  auto first = std::make_unique<base::RollbackJournal>(folders, kJournal);
  first->HoldBackWritesToKnownFiles();
  first->KnowWholeFile(league.file("A"));
  base::RecordFile(league.file("A"), 5, first.get()).write(1, "11111", 5);
  base::RecordFile(shared.file("BOOK"), 1, first.get()).write(1, "1", 1);  // claims the shared folder
  base::RollbackJournal::CommitInBackground(std::move(first));
  base::RollbackJournal::SetBackgroundCommitHook(nullptr);
  // The first half is done: the files hold the writes; the journal and the claim are still there.
  EXPECT_EQ(ReadAll(league.file("A")), "11111aaaaa");
  EXPECT_TRUE(fs::exists(journalFile));
  EXPECT_TRUE(fs::exists(holder));
  for (const auto& [from, to] : {std::pair{&league, &crash}, std::pair{&shared, &crashShared}}) {
    for (const auto& entry : fs::directory_iterator(from->path()))
      fs::copy_file(entry.path(), to->file(entry.path().filename().string()));
  }
  {
    base::RollbackJournal second(folders, kJournal);
    second.HoldBackWritesToKnownFiles();
    ASSERT_NE(second.KnowWholeFile(league.file("A")), nullptr);
    EXPECT_EQ(*second.KnownContents(league.file("A")), "11111aaaaa");  // not put back
    base::RecordFile(league.file("A"), 5, &second).write(2, "22222", 5);
    second.ProtectWholeFile(shared.file("BOOK"));  // the shared folder's claim, taken over
    EXPECT_TRUE(fs::exists(journalFile));
    release.set_value();
    base::RecordFile(shared.file("BOOK"), 1, &second).write(2, "2", 1);
    second.Commit();
  }
  EXPECT_EQ(ReadAll(league.file("A")), "1111122222");
  EXPECT_EQ(ReadAll(shared.file("BOOK")), "12e book");
  EXPECT_FALSE(fs::exists(journalFile));
  EXPECT_FALSE(fs::exists(holder));
  // The folder as a crash before the end of the first commit would have left it.
  EXPECT_TRUE(base::RollbackJournal::Recover({crash.path(), crashShared.path()}, kJournal).restored);
  EXPECT_EQ(ReadAll(crash.file("A")), "aaaaaaaaaa");
  EXPECT_EQ(ReadAll(crashShared.file("BOOK")), "the book");
  EXPECT_FALSE(fs::exists(crash.file(kJournal)));
}

// The next journal takes what a background commit knew of its files only while a file is as that commit
// left it: a file written since outside the journals, or rewritten by another program to another
// length, is known as it is now. As in a run of days, the next journal begins while the commit finishes.
// The contents it takes over keep their version; those read again have a new one.
TEST(JournalBackgroundCommits, TheNextJournalKnowsEachFileAsItIsNow) {
  testsupport::TempFolder league;
  const std::map<std::string, std::string> start = {
      {"A", "aaaaaaaaaa"}, {"B", "bbbbbbbbbb"}, {"C", "cccccccccc"}};
  for (const auto& [name, bytes] : start) WriteAll(league.file(name), bytes);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  base::RollbackJournal::SetBackgroundCommitHook([released] { released.wait(); });
  auto first = std::make_unique<base::RollbackJournal>(league.path(), kJournal);
  first->HoldBackWritesToKnownFiles();
  for (const auto& [name, bytes] : start) first->KnowWholeFile(league.file(name));
  base::RecordFile(league.file("A"), 5, first.get()).write(1, "11111", 5);
  std::map<std::string, std::uint64_t> versions;
  for (const auto& [name, bytes] : start) versions[name] = first->ContentsVersion(league.file(name));
  base::RollbackJournal::CommitInBackground(std::move(first));
  base::RollbackJournal::SetBackgroundCommitHook(nullptr);
  base::RollbackJournal second(league.path(), kJournal);
  release.set_value();
  base::RecordFile(league.file("B"), 5).write(2, "22222", 5);  // outside the journals
  WriteAll(league.file("C"), "another program");
  for (const auto& [name, now] : std::map<std::string, std::string>{
           {"A", "11111aaaaa"}, {"B", "bbbbb22222"}, {"C", "another program"}}) {
    const std::string* known = second.KnowWholeFile(league.file(name));
    ASSERT_NE(known, nullptr) << name;
    EXPECT_EQ(*known, now) << name;
    EXPECT_EQ(second.ContentsVersion(league.file(name)) == versions[name], name == "A") << name;
  }
  second.Commit();
}

// A commit whose second half fails: the next disk action (here the next procedure's commit) puts the
// first procedure's old bytes back and fails with the reason, once; the files are as they were before
// the first procedure, and no journal is left.
TEST(JournalBackgroundCommits, AFailedBackgroundCommitIsPutBackAtTheNextDiskAction) {
  testsupport::TempFolder league;
  WriteAll(league.file("A"), "aaaaaaaaaa");
  base::RollbackJournal::SetBackgroundCommitHook([] { throw base::FileError("cannot sync A"); });
  auto first = std::make_unique<base::RollbackJournal>(league.path(), kJournal);
  first->HoldBackWritesToKnownFiles();
  first->KnowWholeFile(league.file("A"));
  base::RecordFile(league.file("A"), 5, first.get()).write(1, "11111", 5);
  base::RollbackJournal::CommitInBackground(std::move(first));
  base::RollbackJournal::SetBackgroundCommitHook(nullptr);
  {
    base::RollbackJournal second(league.path(), kJournal);
    second.HoldBackWritesToKnownFiles();
    second.KnowWholeFile(league.file("A"));
    base::RecordFile(league.file("A"), 5, &second).write(2, "22222", 5);
    try {
      second.Commit();
      ADD_FAILURE() << "committed after a failed commit";
    } catch (const base::FileError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("cannot sync A"), std::string::npos) << text;
      EXPECT_NE(text.find("as they were before it"), std::string::npos) << text;
    }
  }
  EXPECT_EQ(ReadAll(league.file("A")), "aaaaaaaaaa");
  EXPECT_FALSE(fs::exists(league.file(kJournal)));
  EXPECT_NO_THROW(base::RollbackJournal::AwaitCommits());
}

}  // namespace

namespace {

// Runs `body` in a child process as a user to whom chmod applies (root drops to uid 65534, after the
// folder is given to it), and gives its exit code; -1 when neither way is available.
int RunAsOrdinaryUser(const std::string& folder, const std::function<int()>& body) {
  const bool root = ::geteuid() == 0;
  if (root) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (::lchown(entry.path().c_str(), 65534, 65534) != 0) return -1;
    }
    if (::chown(folder.c_str(), 65534, 65534) != 0) return -1;
  }
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    int code = 101;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

// A folder made read-only after the journal is written: the old bytes still go back in place. Where a
// file the procedure created cannot be removed, the rollback says so, and the next recovery, once the
// folder may be written again, finishes it.
TEST_F(JournalTest, ReadOnlyFolderAfterTheJournalIsWritten) {
  const Snapshot before = Files();
  for (const bool creates : {false, true}) {
    const int code = RunAsOrdinaryUser(dir.path(), [&] {
      base::RollbackJournal journal(dir.path(), kJournal);
      base::RecordFile(dir.file("A"), 5, &journal).write(2, "XY", 2);
      base::RewriteRecordFile(
          dir.file("W"), 4, false, [](base::RecordFile& f) { f.write(1, "re", 2); }, &journal);
      if (creates) base::RecordFile(dir.file("N"), 5, &journal).write(1, "new", 3);
      if (::chmod(dir.path().c_str(), 0555) != 0) return 20;
      if (::access(dir.file("X").c_str(), F_OK) == 0 ||
          ::open(dir.file("X").c_str(), O_CREAT | O_WRONLY, 0666) >= 0)
        return 21;  // the folder can still be written
      const bool back = journal.RollBack();
      if (back == creates) return 22;
      if (creates && journal.RollBackError().find(dir.file("N")) == std::string::npos) return 23;
      return 0;
    });
    if (code == -1) GTEST_SKIP() << "no way to run as a user whom a read-only folder stops";
    ASSERT_EQ(code, 0) << creates;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    Snapshot after = Files();
    EXPECT_EQ(after.count(kJournal), 1u) << "the journal could not be removed";
    after.erase(kJournal);
    after.erase("N");
    EXPECT_EQ(after, before) << creates;
    EXPECT_TRUE(base::RollbackJournal::Recover(dir.path(), kJournal));
    EXPECT_EQ(Files(), before) << creates;
  }
}

}  // namespace

namespace {

// The journal's entries name their folder by its index among the folders the journal covers: 0 its
// own, 1 the next.
TEST(JournalFolders, EntriesNameTheirFolderByIndex) {
  testsupport::TempFolder own, other;
  WriteAll(other.file("BOOK"), "12345");
  WriteAll(own.file("L"), "ab");
  base::RollbackJournal journal(std::vector<std::string>{own.path(), other.path()}, kJournal);
  journal.Protect(other.file("BOOK"), 1, 2);
  journal.Protect(own.file("L"), 0, 0);
  journal.Seal();
  const std::string bytes = ReadAll(own.file(kJournal));
  // The header counts the one batch sealed.
  std::string expected = "RDDJRNL9";
  Put(expected, 1, 8);
  auto entry = [&expected](char kind, char folder, const std::string& name, bool existed,
                           std::uint64_t offset, const std::string& data) {
    expected += kind;
    expected += folder;
    Put(expected, name.size(), 4);
    expected += name;
    expected += existed ? '\1' : '\0';
    Put(expected, offset, 8);
    Put(expected, data.size(), 8);
    expected += data;
  };
  // An existing file's entry holds the hash of its bytes at the start.
  auto hashOf = [](const std::string& bytes) {
    std::string out;
    Put(out, base::JournalBatchHash(bytes.data(), bytes.size()), 8);
    return out;
  };
  entry('F', 1, "BOOK", true, 5, hashOf("12345"));
  entry('B', 1, "BOOK", true, 1, "23");
  entry('F', 0, "L", true, 2, hashOf("ab"));
  const std::size_t size = expected.size() - 16;
  const std::uint64_t hash = base::JournalBatchHash(expected.data() + 16, size);
  expected += 'M';
  Put(expected, size, 8);
  Put(expected, hash, 8);
  EXPECT_EQ(bytes, expected);
  journal.Commit();
}

}  // namespace

namespace {

// A file larger than any league file, or a symbolic link, is not kept: the procedure fails before it
// writes, rather than copy gigabytes into the journal or follow the link.
TEST_F(JournalTest, FilesTooLargeOrNotRegularAreNotKept) {
  WriteAll(dir.file("HUGE"), "h");
  ASSERT_EQ(::truncate(dir.file("HUGE").c_str(), static_cast<off_t>(base::kLargestJournaledFile + 1)), 0);
  fs::create_symlink(dir.file("A"), dir.file("LINK"));
  base::RollbackJournal journal(dir.path(), kJournal);
  EXPECT_THROW(journal.ProtectWholeFile(dir.file("HUGE")), base::FileError);
  EXPECT_THROW(journal.Protect(dir.file("LINK"), 0, 1), base::FileError);
  journal.Seal();
  EXPECT_FALSE(fs::exists(dir.file(kJournal)));
}

// A procedure whose write is refused (its file may not be written, in a folder that may) is undone over
// the files it wrote only: the others, which the undo could not open either, are left alone, and the
// journal goes, as it goes after a procedure that wrote nothing.
TEST_F(JournalTest, AnUndoTouchesOnlyTheFilesItsProcedureWrote) {
  const Snapshot before = Files();
  for (const bool writesFirst : {true, false}) {
    const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(
        dir.path(),
        [&] {
          base::RollbackJournal journal(dir.path(), kJournal);
          journal.Protect(dir.file("B"), 0, 7);
          journal.ProtectWholeFile(dir.file("W"));
          journal.Seal();
          if (writesFirst) base::RecordFile(dir.file("A"), 5, &journal).write(2, "XY", 2);
          EXPECT_THROW(base::RecordFile(dir.file("B"), 5, &journal).write(1, "xy", 2), base::WriteRefused);
          EXPECT_THROW(base::RewriteWholeFile(dir.file("W"), "new", &journal), base::WriteRefused);
          EXPECT_TRUE(journal.RollBack()) << journal.RollBackError();
        },
        {dir.path(), dir.file("A")});
    if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
    testsupport::ReportChildFailures(run);
    EXPECT_EQ(Files(), before) << writesFirst;
  }
}

}  // namespace
