#include "base/rollback_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "base/record_file.h"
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
// and gives the bytes a rewrite from the file gives; a write of part of the file makes the journal read
// it again, and the old bytes still come back without a commit.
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
    EXPECT_EQ(journal.KnownContents(path), nullptr);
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

TEST_F(JournalTest, TornOrDamagedTailIsPassedOver) {
  const Snapshot before = Files();
  // One batch kept before the first write, a second batch for the file written later.
  std::string journalBytes, firstBatch;
  Snapshot written;
  EXPECT_THROW(
      {
        base::RollbackJournal journal(dir.path(), kJournal);
        journal.StopAfterWrites(2);
        journal.Protect(dir.file("A"), 0, 10);
        {
          base::RecordFile a(dir.file("A"), 5, &journal);
          a.write(1, "12345", 5);
          firstBatch = ReadAll(dir.file(kJournal));
          base::RecordFile b(dir.file("B"), 5, &journal);
          b.write(1, "67", 2);
        }
      },
      base::JournalStopped);
  journalBytes = ReadAll(dir.file(kJournal));
  fs::remove(dir.file(kJournal));
  written = Files();
  ASSERT_GT(journalBytes.size(), firstBatch.size());

  auto recoverFrom = [&](const std::string& bytes) {
    for (const auto& [name, data] : written) WriteAll(dir.file(name), data);
    WriteAll(dir.file(kJournal), bytes);
    EXPECT_TRUE(base::RollbackJournal::Recover(dir.path(), kJournal));
    EXPECT_FALSE(fs::exists(dir.file(kJournal)));
    return Files();
  };
  // Cut anywhere in the first batch: no data file was written yet, the journal is only removed.
  for (std::size_t cut = 0; cut < firstBatch.size(); cut += 7)
    EXPECT_EQ(recoverFrom(firstBatch.substr(0, cut)), written) << cut;
  EXPECT_EQ(recoverFrom(firstBatch.substr(0, firstBatch.size() - 1)), written);
  // Cut in the second batch: the first is put back, the torn second passed over.
  Snapshot firstOnly = written;
  firstOnly["A"] = before.at("A");
  for (std::size_t cut = firstBatch.size(); cut < journalBytes.size(); cut += 5)
    EXPECT_EQ(recoverFrom(journalBytes.substr(0, cut)), firstOnly) << cut;
  EXPECT_EQ(recoverFrom(journalBytes), before);
  // A changed byte inside the second batch fails its mark the same way.
  std::string damaged = journalBytes;
  damaged[firstBatch.size() + 8] ^= 0x20;
  EXPECT_EQ(recoverFrom(damaged), firstOnly);

  // A journal of the first form, whose marks hash with FNV-1a byte by byte, is put back alike.
  auto firstForm = [&](std::string bytes) {
    bytes.replace(0, 8, "RDDJRNL1");
    for (const std::size_t end : {firstBatch.size(), journalBytes.size()}) {
      const std::size_t start = end == firstBatch.size() ? 8 : firstBatch.size();
      std::uint64_t hash = 14695981039346656037ull;
      for (std::size_t i = start; i < end - 17; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 1099511628211ull;
      }
      for (std::size_t i = 0; i < 8; ++i) bytes[end - 8 + i] = static_cast<char>((hash >> (8 * i)) & 0xFF);
    }
    return bytes;
  };
  EXPECT_EQ(recoverFrom(firstForm(journalBytes)), before);
  EXPECT_EQ(recoverFrom(journalBytes.substr(0, 8) + firstForm(journalBytes).substr(8)), written)
      << "marks of the first form in a journal of the second fail";
}

TEST_F(JournalTest, FilesOutsideTheFolderAreRefused) {
  testsupport::TempFolder other;
  WriteAll(other.file("X"), "x");
  base::RollbackJournal journal(dir.path(), kJournal);
  EXPECT_THROW(journal.Protect(other.file("X"), 0, 1), base::FileError);
  EXPECT_THROW(journal.Protect(dir.file("../X"), 0, 1), base::FileError);
  EXPECT_THROW(base::RecordFile(other.file("X"), 1, &journal).write(1, "y", 1), base::FileError);
  EXPECT_EQ(ReadAll(other.file("X")), "x");
}

}  // namespace
