#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "base/fixed_text.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rng.h"
#include "base/rollback_journal.h"
#include "support/child_process.h"
#include "support/free_space.h"
#include "support/temp_folder.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FixedText, ConvertsBetweenUtf8AndWindows1252) {
  FixedText<6> t{};
  t.set("Müller");
  EXPECT_EQ(std::string(t.bytes, 6), "M\xFCller");
  EXPECT_EQ(t.str(), "Müller");
  t.set("€ab");
  EXPECT_EQ(static_cast<unsigned char>(t.bytes[0]), 0x80);
  EXPECT_EQ(t.str(), "€ab   ");
  EXPECT_EQ(t.rtrimmed(), "€ab");
  t.set("日本");  // not in Windows-1252
  EXPECT_EQ(t.trimmed(), "??");
  t.set("toolongtext");
  EXPECT_EQ(t.str(), "toolon");
  t.set("  x ");
  EXPECT_EQ(t.trimmed(), "x");
  FixedText<4> zero{};
  EXPECT_EQ(zero.str(), "    ");  // never-written bytes read as blanks
  EXPECT_TRUE(zero.isBlank());
  FixedText<10> mixed{};
  std::memcpy(mixed.bytes, "\0 M\xFCl\0er \0", 10);
  EXPECT_EQ(mixed.str(), "  Mül er  ");
  EXPECT_EQ(mixed.rtrimmed(), "  Mül er");
  EXPECT_EQ(mixed.trimmed(), "Mül er");
}

// Fields of any widths compared as their trimmed texts are, on the stored bytes.
TEST(FixedText, SameTrimmedTextAsTheTrimmedStrings) {
  auto field = [](std::string_view bytes) {
    FixedText<8> f{};
    std::memcpy(f.bytes, bytes.data(), bytes.size());
    return f;
  };
  FixedText<4> shorter{};
  shorter.set("Jo");
  for (std::string_view other : {std::string_view("Jo      ", 8), std::string_view("  Jo\0\0\0\0", 8),
                                 std::string_view("J o     ", 8), std::string_view("J\0o     ", 8),
                                 std::string_view("Joe     ", 8), std::string_view("\xA0Jo     ", 8)}) {
    const FixedText<8> f = field(other);
    EXPECT_EQ(f.sameTrimmed(shorter), f.trimmed() == shorter.trimmed()) << f.str();
    EXPECT_EQ(shorter.sameTrimmed(f), f.trimmed() == shorter.trimmed()) << f.str();
  }
  EXPECT_TRUE(field(std::string_view("J o\0    ", 8)).sameTrimmed(field(std::string_view("J\0o     ", 8))));
  EXPECT_FALSE(field(std::string_view("x       ", 8)).isBlank());
  EXPECT_TRUE(field(std::string_view(" \0 \0    ", 8)).isBlank());
}

TEST(RecordFile, SlotsZerosPastTheEndAndTheRestOfASlotKept) {
  testsupport::TempFolder dir;
  std::string path = dir.file("DATA");
  {
    base::RecordFile f(path, 10);  // missing: reads as empty
    EXPECT_EQ(f.length(), 0u);
    char buf[10];
    std::memset(buf, 7, sizeof buf);
    f.read(3, buf, sizeof buf);
    for (char c : buf) EXPECT_EQ(c, 0);
    f.write(2, "ABCDEFGHIJ", 10);
    f.write(2, "xy", 2);  // only the first two bytes of slot 2 change
    EXPECT_EQ(f.slotCount(), 2);
  }
  std::string bytes = ReadAll(path);
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_EQ(bytes.substr(0, 10), std::string(10, '\0'));
  EXPECT_EQ(bytes.substr(10), "xyCDEFGHIJ");
  {
    base::RecordFile f(path, 10);
    char part[15];
    f.read(2, part, 15);  // a record longer than what is left: the rest reads as zeros
    EXPECT_EQ(std::string(part, 10), "xyCDEFGHIJ");
    EXPECT_EQ(std::string(part + 10, 5), std::string(5, '\0'));
  }
}

// Opening writes nothing: a missing file reads as empty and is made by the first write, and a reader
// sees a file that another writer made after it opened.
TEST(RecordFile, AMissingFileReadsAsEmptyUntilTheFirstWriteMakesIt) {
  testsupport::TempFolder dir;
  const std::string path = dir.file("Sked.skd");
  base::RecordFile reader(path, 4);
  base::RecordFile writer(path, 4);
  char slot[4] = {1, 2, 3, 4};
  reader.read(2, slot, sizeof slot);
  EXPECT_EQ(std::string(slot, 4), std::string(4, '\0'));
  EXPECT_EQ(reader.length(), 0u);
  EXPECT_EQ(reader.slotCount(), 0);
  EXPECT_EQ(reader.readAll(), "");
  reader.flush();
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing made by opening or reading";

  writer.write(2, "game", 4);
  writer.flush();
  EXPECT_EQ(ReadAll(path), std::string(4, '\0') + "game");
  reader.read(2, slot, sizeof slot);
  EXPECT_EQ(std::string(slot, 4), "game");
  EXPECT_EQ(reader.length(), 8u);
  // A first write through a name in another case goes into the file another writer made since, whose
  // bytes it keeps: no second file.
  base::RecordFile lower(dir.file("box.txt"), 4);
  base::RecordFile upper(dir.file("BOX.TXT"), 4);
  upper.write(1, "head", 4);
  upper.flush();
  lower.write(2, "tail", 4);
  lower.flush();
  EXPECT_EQ(ReadAll(dir.file("BOX.TXT")), "headtail");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);

  // A file in a folder that does not exist cannot be opened at all.
  EXPECT_THROW(base::RecordFile(dir.file("none/ZQTEAMS"), 4), base::FileError);
}

// As a user who may not write the folder: files open for reading; each kind of write fails with a
// refusal that names the file the caller wrote (not a temporary one), and the files stay as they were.
TEST(RecordFile, AFolderThatMayNotBeWrittenIsReadAndEveryWriteIsRefusedByName) {
  testsupport::TempFolder dir;
  const std::string league = dir.file("League");
  std::filesystem::create_directory(league);
  const std::string teams = league + "/ZQTEAMS";
  { std::ofstream(teams, std::ios::binary) << "0123456789"; }
  const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(dir.path(), [&] {
    auto refused = [&](const std::function<void()>& write, const std::string& named, const char* what) {
      try {
        write();
        ADD_FAILURE() << what << ": no error";
      } catch (const base::WriteRefused& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(named + ": permission denied"), std::string::npos) << what << ": " << text;
        EXPECT_EQ(text.find(".new~"), std::string::npos) << what << ": " << text;
      } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": not a refusal: " << e.what();
      }
    };
    base::RecordFile file(league + "/zqteams", 5);
    char slot[5];
    file.read(2, slot, sizeof slot);
    EXPECT_EQ(std::string(slot, 5), "56789");
    EXPECT_EQ(file.length(), 10u);
    EXPECT_EQ(file.readAll(), "0123456789");
    refused([&] { file.write(1, "abcde", 5); }, teams, "a write");
    refused([&] { file.writeBatch({{1, "ab", 2}, {2, "cd", 2}}); }, teams, "a batch");
    base::RecordFile missing(league + "/Sked.skd", 5);
    EXPECT_EQ(missing.length(), 0u);  // a missing file reads as empty
    refused([&] { missing.write(1, "x", 1); }, league + "/Sked.skd", "a new file");
    refused([&] { base::RewriteRecordFile(teams, 5, true, [](base::RecordFile& r) { r.write(1, "a", 1); }); },
            teams, "a whole-file rewrite");
    refused([&] { base::CopyFileSafely(teams, league + "/ZQTEAMS.damaged"); }, league + "/ZQTEAMS.damaged",
            "a copy");
    // Under a journal: a new file's journal cannot be made, and an existing file cannot be written.
    base::RollbackJournal journal(league, "ZQJOURNAL");
    base::RecordFile created(league + "/Sked.skd", 5, &journal);
    refused([&] { created.write(1, "x", 1); }, league + "/ZQJOURNAL", "a new file under a journal");
    base::RecordFile journaled(teams, 5, &journal);
    refused([&] { journaled.write(1, "x", 1); }, teams, "a write under a journal");
  });
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  testsupport::ReportChildFailures(run);
  EXPECT_EQ(ReadAll(teams), "0123456789");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(league), {}), 1) << "nothing made beside it";
}

TEST(RecordFile, NamesAreMatchedWithoutRegardToCase) {
  testsupport::TempFolder dir;
  std::filesystem::create_directories(dir.file("Seasons/My League"));
  { std::ofstream(dir.file("Seasons/My League/ZQTEAMS")) << "x"; }
  EXPECT_EQ(base::ResolveCase(dir.file("seasons/my league/zqteams")), dir.file("Seasons/My League/ZQTEAMS"));
  EXPECT_EQ(base::FileLength(dir.file("SEASONS/MY LEAGUE/zqTeams")), 1u);
  // Only the file name differs: the folder as given is searched.
  EXPECT_EQ(base::ResolveCase(dir.file("Seasons/My League/zqTeams")), dir.file("Seasons/My League/ZQTEAMS"));
  EXPECT_EQ(base::ResolveCase(dir.file("Seasons/My League/ZQRULES")), dir.file("Seasons/My League/ZQRULES"));
  // A name that matches nothing is kept for creation, below the matched folders.
  EXPECT_EQ(base::ResolveCase(dir.file("seasons/New")), dir.file("Seasons/New"));
}

// A name that does not open as given opens the file that differs only in case (no second file), and
// the length counts records still in the stream's buffer.
TEST(RecordFile, OpensTheExistingFileWhateverTheCaseAndCountsBufferedWrites) {
  testsupport::TempFolder dir;
  { std::ofstream(dir.file("ZQTEAMS")) << "abcdefgh"; }
  {
    base::RecordFile f(dir.file("zqTeams"), 4);
    EXPECT_EQ(f.path(), dir.file("ZQTEAMS"));
    EXPECT_EQ(f.length(), 8u);
    f.write(2, "WXYZ", 4);
    f.write(3, "12", 2);
    EXPECT_EQ(f.length(), 10u);
    char back[4];
    f.read(2, back, 4);
    EXPECT_EQ(std::string(back, 4), "WXYZ");
  }
  EXPECT_EQ(ReadAll(dir.file("ZQTEAMS")), "abcdWXYZ12");
  EXPECT_FALSE(std::filesystem::exists(dir.file("zqTeams")));
}

// Records taken from a run of slots read in one pass are the bytes a read of each slot gives, zeros
// past the end of the file included; what the run does not hold is read from the file.
TEST(RecordFile, SlotRunGivesTheBytesOfReadingEachSlot) {
  testsupport::TempFolder dir;
  { std::ofstream(dir.file("RUN")) << "0123456789abcdefghijKLM"; }  // slots of 5; the fifth is partial
  base::RecordFile f(dir.file("RUN"), 5);
  base::SlotRun run;
  run.load(f, 2, 6, 5);
  for (std::int64_t n = 1; n <= 7; ++n) {
    for (std::size_t size : {std::size_t{3}, std::size_t{5}, std::size_t{7}}) {
      char fromFile[7], fromRun[7];
      std::memset(fromRun, '?', sizeof fromRun);
      f.read(n, fromFile, size);
      base::ReadSlot(f, run, n, fromRun, size);
      EXPECT_EQ(std::string(fromRun, size), std::string(fromFile, size)) << n << " " << size;
      // The run holds slots 2 to 6 whole; a record reaching past slot 6 is not in it.
      EXPECT_EQ(run.take(n, fromRun, size), n >= 2 && (n < 6 || (n == 6 && size <= 5))) << n << " " << size;
    }
  }
  base::SlotRun wide;
  wide.load(f, 1, 6, 5);  // six slots where five at most are wanted: nothing is read
  char byte = 0;
  EXPECT_FALSE(wide.take(1, &byte, 1));
}

// Slots read together give the bytes of reading each in turn, whatever their order, repeats, distance
// (joined into one read or not), place past the end, or a write still in the stream's buffer.
TEST(RecordFile, SlotsReadTogetherGiveTheBytesOfSingleReads) {
  testsupport::TempFolder dir;
  // Slots of 5, the last one partial.
  { std::ofstream(dir.file("MANY")) << "0123456789abcdefghijKLMNOPQRSTuvwxyz!?"; }
  base::RecordFile f(dir.file("MANY"), 5);
  f.write(3, "w", 1);  // buffered, not yet in the file
  const std::vector<std::int64_t> cases[] = {
      {4},
      {7, 2, 2, 9, 1},       // unsorted, a repeat, past the end
      {8, 1, 3, 5},          // the partial slot and its neighbours
      {12, 1, 6, 11, 2, 7},  // far apart and close together
  };
  for (const auto& slots : cases) {
    for (std::size_t size : {std::size_t{2}, std::size_t{5}, std::size_t{8}}) {
      for (std::int64_t gap : {0, 1, 2, 20}) {
        std::string together(slots.size() * size, '?'), single(slots.size() * size, '?');
        f.readSlots(slots, together.data(), size, gap);
        for (std::size_t i = 0; i < slots.size(); ++i) f.read(slots[i], single.data() + i * size, size);
        EXPECT_EQ(together, single) << slots.front() << " " << size << " " << gap;
      }
    }
  }
}

// Under a journal, a whole-file rewrite that leaves the image to its caller, and one told which pages
// change, give the file and the journal's known contents the image's bytes (from known contents or from
// the file, growing, shrinking, unchanged, or creating the file), and are put back without a commit.
TEST(RecordFile, InPlaceRewritesFromKnownPagesGiveTheImage) {
  testsupport::TempFolder dir;
  const std::string start(3 * base::kRewritePage + 100, 'x');
  for (const char* name : {"KEEP", "MARKED"}) std::ofstream(dir.file(name)) << start;
  std::vector<std::string> images;
  std::string image = start;
  image[5000] = 'y';
  images.push_back(image);
  images.push_back(image);  // unchanged
  image[4095] = 'a';        // the last byte of page 0 and a byte of page 2
  image[2 * base::kRewritePage + 7] = 'b';
  images.push_back(image);
  images.push_back(image + std::string(5000, 'z'));
  {
    base::RollbackJournal journal(dir.path(), "JRNL");
    std::string known = start;
    for (const std::string& next : images) {
      base::RewriteWholeFileKeepingImage(dir.file("KEEP"), next, &journal);
      EXPECT_EQ(ReadAll(dir.file("KEEP")), next);
      ASSERT_NE(journal.KnownContents(dir.file("KEEP")), nullptr);
      EXPECT_EQ(*journal.KnownContents(dir.file("KEEP")), next);
      if (next.size() != known.size()) continue;  // marked pages keep the file's length
      std::vector<bool> changed((next.size() + base::kRewritePage - 1) / base::kRewritePage);
      for (std::size_t at = 0; at < next.size(); ++at) {
        if (next[at] != known[at]) changed[at / base::kRewritePage] = true;
      }
      base::RewriteMarkedPagesInPlace(dir.file("MARKED"), next, changed, journal);
      EXPECT_EQ(ReadAll(dir.file("MARKED")), next);
      EXPECT_EQ(*journal.KnownContents(dir.file("MARKED")), next);
      known = next;
    }
    base::RewriteWholeFileKeepingImage(dir.file("NEW"), "fresh", &journal);
    EXPECT_EQ(ReadAll(dir.file("NEW")), "fresh");
  }
  EXPECT_EQ(ReadAll(dir.file("KEEP")), start);
  EXPECT_EQ(ReadAll(dir.file("MARKED")), start);
  EXPECT_FALSE(std::filesystem::exists(dir.file("NEW")));
}

// A batch of records leaves the file as their writes one after another do: the same slot written twice
// keeps the later record, the bytes of a slot behind its record keep what they held, records past the
// end lengthen the file, and a batch that changes nothing leaves the file as it was.
TEST(RecordFile, BatchOfRecordsLeavesTheBytesOfWritingThemOneByOne) {
  testsupport::TempFolder dir;
  const std::string start = "abcdefghijklmnopqrstuvwxyz0123";  // six slots of 5
  using Batch = std::vector<std::pair<std::int64_t, std::string>>;
  const Batch cases[] = {
      {{2, "XY"}, {3, "Z"}, {2, "Q"}},               // the same slot again
      {{6, "....."}, {8, "tail"}},                   // past the end, with a gap
      {{1, "abc"}, {4, "pqr"}},                      // bytes the file holds already
      {{5, "U"}, {1, "V"}, {6, "W"}, {3, "mnopq"}},  // out of order
  };
  for (const Batch& batch : cases) {
    for (const char* name : {"ONE", "BATCH"}) std::ofstream(dir.file(name)) << start;
    {
      base::RecordFile one(dir.file("ONE"), 5);
      for (const auto& [slot, text] : batch) one.write(slot, text.data(), text.size());
      base::RecordFile together(dir.file("BATCH"), 5);
      std::vector<base::RecordFile::SlotBytes> records;
      for (const auto& [slot, text] : batch) records.push_back({slot, text.data(), text.size()});
      together.writeBatch(records);
    }
    EXPECT_EQ(ReadAll(dir.file("BATCH")), ReadAll(dir.file("ONE"))) << batch.front().second;
  }
  // Under a journal the batch counts as its records' writes: the test hook stops after the batch that
  // holds the chosen write, and the journal puts the old bytes back.
  std::ofstream(dir.file("BATCH")) << start;
  for (int stop = 1; stop <= 3; ++stop) {
    base::RollbackJournal journal(dir.path(), "JOURNAL");
    journal.StopAfterWrites(stop);
    base::RecordFile file(dir.file("BATCH"), 5, &journal);
    const std::vector<base::RecordFile::SlotBytes> first = {{1, "A", 1}, {2, "B", 1}}, second = {{3, "C", 1}};
    EXPECT_THROW(
        {
          file.writeBatch(first);
          file.writeBatch(second);
        },
        base::JournalStopped);
    EXPECT_EQ(journal.DataWrites(), stop <= 2 ? 2 : 3);
    EXPECT_EQ(ReadAll(dir.file("BATCH")).substr(0, 11), stop <= 2 ? "AbcdeBghijk" : "AbcdeBghijC");
  }
  EXPECT_TRUE(base::RollbackJournal::Recover(dir.path(), "JOURNAL"));
  EXPECT_EQ(ReadAll(dir.file("BATCH")), start);
}

// A folder, named as it is or in another case, is refused as a record file and nothing is created; a
// length, an existence or the existing path asked of a name in another case finds the file.
TEST(RecordFile, FolderIsRefusedAndNamesInAnotherCaseAreFound) {
  testsupport::TempFolder dir;
  std::filesystem::create_directory(dir.file("Folder"));
  for (const char* name : {"Folder", "FOLDER"})
    EXPECT_THROW(base::RecordFile(dir.file(name), 5), base::FileError);
  EXPECT_FALSE(std::filesystem::exists(dir.file("FOLDER")));
  { std::ofstream(dir.file("Data")) << "12345"; }
  EXPECT_EQ(base::FileLength(dir.file("DATA")), 5u);
  EXPECT_EQ(base::FileLength(dir.file("Folder")), 0u);
  EXPECT_TRUE(base::PathExists(dir.file("data")));
  EXPECT_FALSE(base::PathExists(dir.file("none")));
  EXPECT_EQ(base::ExistingPath(dir.file("data")), dir.file("Data"));
  EXPECT_EQ(base::ExistingPath(dir.file("Data")), dir.file("Data"));
  EXPECT_EQ(base::ExistingPath(dir.file("folder")), dir.file("Folder"));
  EXPECT_EQ(base::ExistingPath(dir.file("none")), "");
  EXPECT_EQ(base::ExistingPath(dir.file("none/Data")), "");
}

TEST(RecordFile, WholeFileRewriteReplacesTheFileAndCanKeepOldBytes) {
  testsupport::TempFolder dir;
  std::string path = dir.file("SKED");
  { std::ofstream(path, std::ios::binary) << "0123456789"; }
  base::RewriteRecordFile(path, 5, true, [](base::RecordFile& f) { f.write(1, "ab", 2); });
  EXPECT_EQ(ReadAll(path), "ab23456789");
  base::RewriteRecordFile(path, 5, false, [](base::RecordFile& f) { f.write(2, "cd", 2); });
  EXPECT_EQ(ReadAll(path), std::string(5, '\0') + "cd");
  EXPECT_FALSE(std::filesystem::exists(path + ".new~"));
  // Slots written in any order, past the end and read back while the new file is being built.
  { std::ofstream(path, std::ios::binary) << "0123456789"; }
  base::RewriteRecordFile(path, 5, true, [](base::RecordFile& f) {
    f.write(4, "XY", 2);
    f.write(1, "ab", 2);
    char slot[5];
    f.read(2, slot, 5);
    EXPECT_EQ(std::string(slot, 5), "56789");
    f.read(3, slot, 5);
    EXPECT_EQ(std::string(slot, 5), std::string(5, '\0'));
    EXPECT_EQ(f.length(), 17u);
  });
  EXPECT_EQ(ReadAll(path), "ab23456789" + std::string(5, '\0') + "XY");
}

// What a rewrite killed before its rename leaves goes; other files, folders and links stay.
TEST(RecordFile, RemovingRewriteLeftoversTakesOnlyTheTemporaryFiles) {
  testsupport::TempFolder dir;
  for (const char* name : {"DraftLog.new~", "SKED.new~", ".new~", "DraftLog", "notes.new", "new~"})
    std::ofstream(dir.file(name)) << "x";
  std::filesystem::create_directory(dir.file("Folder.new~"));
  std::filesystem::create_symlink(dir.file("DraftLog"), dir.file("Link.new~"));
  base::RemoveRewriteLeftovers(dir.path());
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    left.insert(entry.path().filename().string());
  EXPECT_EQ(left,
            (std::set<std::string>{".new~", "DraftLog", "notes.new", "new~", "Folder.new~", "Link.new~"}));
}

TEST(RecordFile, FailingRewriteLeavesTheOldFileAndNoTemporaryFile) {
  testsupport::TempFolder dir;
  std::string path = dir.file("SKED");
  { std::ofstream(path, std::ios::binary) << "0123456789"; }
  for (bool keepOldBytes : {false, true}) {
    EXPECT_THROW(base::RewriteRecordFile(path, 5, keepOldBytes,
                                         [](base::RecordFile& f) {
                                           f.write(3, "half", 4);
                                           throw base::FileError("disk full");
                                         }),
                 base::FileError);
    EXPECT_EQ(ReadAll(path), "0123456789");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "only SKED";
  }
  // A folder in the file's place is refused, and nothing is left beside it.
  std::filesystem::create_directory(dir.file("FOLDER"));
  EXPECT_THROW(base::RewriteRecordFile(dir.file("FOLDER"), 5, false, [](base::RecordFile&) {}),
               base::FileError);
  EXPECT_FALSE(std::filesystem::exists(dir.file("FOLDER.new~")));
}

TEST(RecordFile, FullDiskRefusesGrowthButNotWritesInPlace) {
  testsupport::TempFolder dir;
  const std::string path = dir.file("ZQTEAMS");
  { std::ofstream(path, std::ios::binary) << "0123456789"; }
  {
    testsupport::LimitedFreeSpace full(4);
    base::RecordFile file(path, 5);
    file.write(1, "abcde", 5);  // in place: takes no space
    file.flush();
    base::RecordFile grown(path, 5);
    EXPECT_THROW(
        {
          grown.write(3, "vwxyz", 5);  // five bytes past the end, four free
          grown.flush();
        },
        base::FileError);
    EXPECT_THROW(base::RewriteRecordFile(path, 5, false, [](base::RecordFile& f) { f.write(3, "vwxyz", 5); }),
                 base::FileError);
  }
  EXPECT_EQ(ReadAll(path), "abcde56789");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file";
}

TEST(RecordFile, RewriteAndCopyKeepTheOldFilesPermissions) {
  namespace fs = std::filesystem;
  testsupport::TempFolder dir;
  const std::string path = dir.file("ZQRULES");
  { std::ofstream(path, std::ios::binary) << "old"; }
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(path, mode);
  base::RewriteRecordFile(path, 3, true, [](base::RecordFile& f) { f.write(2, "new", 3); });
  EXPECT_EQ(ReadAll(path), "oldnew");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, mode);

  const std::string from = dir.file("TrnqPbp");
  { std::ofstream(from, std::ios::binary) << std::string(200000, 'p'); }
  fs::permissions(from, fs::perms::owner_read);  // the source's permissions are not taken over
  base::CopyFileSafely(from, path);
  EXPECT_EQ(ReadAll(path), std::string(200000, 'p'));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, mode);
  // A missing source leaves the target as it was.
  EXPECT_THROW(base::CopyFileSafely(dir.file("none"), path), base::FileError);
  EXPECT_EQ(base::FileLength(path), 200000u);
  EXPECT_FALSE(fs::exists(path + ".new~"));
}

TEST(Paths, BareNamesAndStoredWindowsPaths) {
  for (const char* ok : {"Sked.skd", "My Sked.skd", "a..b"}) EXPECT_TRUE(base::IsBareFileName(ok)) << ok;
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "C:x", "/etc/passwd"})
    EXPECT_FALSE(base::IsBareFileName(bad)) << bad;
  EXPECT_EQ(base::ConvertStoredPath("C:\\veltro-data\\basketball\\Seasons\\1986", "/h/data"),
            "/h/data/Seasons/1986");
  EXPECT_EQ(base::ConvertStoredPath("D:\\Other\\..\\..\\..\\x", "/h/data"), "/h/data/x");
  EXPECT_EQ(base::ConvertStoredPath("plain.jpg", "/h/data"), "plain.jpg");
  EXPECT_EQ(base::LastComponent("/a/b/League/"), "League");
  for (const auto& [path, trimmed] : {std::pair<std::string, std::string>{"/a/b/", "/a/b"},
                                      {"C:\\League\\\\", "C:\\League"},
                                      {"/a", "/a"},
                                      {"/", "/"},
                                      {"", ""}}) {
    EXPECT_EQ(base::WithoutTrailingSeparators(path), trimmed) << path;
  }
}

// A name from data names a file in its folder or in a subfolder of it, never one outside.
TEST(Paths, ANameFromDataStaysInItsFolder) {
  const struct {
    const char* name;
    const char* path;  // "" when the name would leave the folder
  } cases[] = {
      {"smith.jpg", "/p/Photos/smith.jpg"},
      {"Pros\\smith.jpg", "/p/Photos/Pros/smith.jpg"},
      {"Pros\\1990\\smith.jpg", "/p/Photos/Pros/1990/smith.jpg"},
      {"..\\smith.jpg", ""},
      {"Pros\\..\\..\\smith.jpg", ""},
      {"Pros\\.\\smith.jpg", ""},
      {"Pros\\\\smith.jpg", ""},
      {"Pros\\", ""},
      {"\\smith.jpg", ""},
      {"C:\\smith.jpg", ""},
      {"C:smith.jpg", ""},
      {"Pros/smith.jpg", ""},
      {"Pros\\a/b.jpg", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base::PathInFolder("/p/Photos", c.name), c.path) << c.name;
    EXPECT_EQ(base::IsNameInFolder(c.name), *c.path != '\0') << c.name;
  }
}

TEST(Rng, FractionsInUnitIntervalAndScriptedDrawsFirst) {
  base::Rng rng(42);
  for (int i = 0; i < 10000; ++i) {
    float f = rng.next();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  rng.script({0.25f, 0.75f});
  EXPECT_EQ(rng.next(), 0.25f);
  EXPECT_EQ(rng.next(), 0.75f);
  base::Rng a(7), b(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.next(), b.next());
}

// The generator gives the numbers of the standard's 32-bit Mersenne Twister, across several
// regenerations of its state and for several seeds.
TEST(Rng, MersenneTwisterGivesTheStandardsNumbers) {
  for (std::uint32_t seed : {5489u, 0u, 1u, 2016u, 4294967295u}) {
    base::MersenneTwister ours(seed);
    std::mt19937 standard(seed);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(ours(), standard()) << seed << " " << i;
    ours.seed(seed + 1);
    standard.seed(seed + 1);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(ours(), standard()) << seed + 1 << " " << i;
  }
  base::MersenneTwister fresh;
  for (int i = 1; i < 10000; ++i) fresh();
  EXPECT_EQ(fresh(), 4123659995u);  // the standard's check value: the 10000th number from seed 5489
}

// The program's fractions are the standard generator's numbers cut to 24 bits, across the blocks the
// generator makes at once, after a reseed in the middle of a block and with scripted draws between.
TEST(Rng, FractionsAreTheStandardsNumbersCutTo24Bits) {
  const auto fraction = [](std::uint32_t word) { return static_cast<float>(word >> 8) / 16777216.0f; };
  base::Rng rng(2016);
  std::mt19937 standard(2016);
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(rng.next(), fraction(standard())) << i;
  rng.seed(9);
  standard.seed(9);
  for (int i = 0; i < 700; ++i) {
    if (i == 300) {
      rng.script(0.5f);
      EXPECT_EQ(rng.next(), 0.5f);
    }
    ASSERT_EQ(rng.next(), fraction(standard())) << i;
  }
  EXPECT_EQ(rng.draws(), 2701u);
  // Fractions scripted just as a block runs out (an empty script changes nothing) come first, then the
  // next block.
  base::Rng atEnd(5);
  std::mt19937 next(5);
  for (int i = 0; i < 624; ++i) ASSERT_EQ(atEnd.next(), fraction(next()));
  atEnd.script({});
  atEnd.script({0.125f, 0.375f});
  EXPECT_EQ(atEnd.next(), 0.125f);
  EXPECT_EQ(atEnd.next(), 0.375f);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(atEnd.next(), fraction(next())) << i;
  EXPECT_EQ(atEnd.draws(), 636u);
}

// A whole number drawn from the generator is the one its fraction gives, floor(f * n) + 1, for every
// bound of the 16-bit range and across blocks; with scripted fractions between, the generated draws
// go on where they stopped, and a reseed while fractions wait drops the rest of the block.
TEST(Rng, WholeNumbersAreTheFractionsWholeNumbers) {
  base::Rng whole(77), fraction(77);
  for (int n = -32768; n <= 32767; ++n) {
    const auto n16 = static_cast<std::int16_t>(n);
    ASSERT_EQ(whole.nextWhole(n16), base::Rng::WholeOf(fraction.next(), n16)) << n;
  }
  for (const std::int16_t n : {1, 2, 3, 7, 100, 4200, 32767, 0, -1, -32768}) {
    whole.script({0.5f, 0.999999f});
    ASSERT_EQ(whole.nextWhole(n), base::Rng::WholeOf(0.5f, n)) << n;
    ASSERT_EQ(whole.nextWhole(n), base::Rng::WholeOf(0.999999f, n)) << n;
    for (int i = 0; i < 300; ++i) ASSERT_EQ(whole.nextWhole(n), base::Rng::WholeOf(fraction.next(), n)) << n;
  }
  EXPECT_EQ(base::Rng::WholeOf(0.999999f, 32767), 32767);
  EXPECT_EQ(base::Rng::WholeOf(0.0f, -3), 1);
  EXPECT_EQ(base::Rng::WholeOf(0.5f, -3), -1);
  EXPECT_EQ(whole.draws(), fraction.draws() + 20u);
  base::Rng reseeded(3);
  std::mt19937 standard(4);
  reseeded.next();
  reseeded.script(0.25f);
  reseeded.seed(4);
  EXPECT_EQ(reseeded.next(), 0.25f);
  EXPECT_EQ(reseeded.nextWhole(16777), static_cast<std::int32_t>(((standard() >> 8) * 16777ull) >> 24) + 1);
  EXPECT_EQ(reseeded.draws(), 3u);
}

// Draws taken together, and skipped draws, take the numbers the same draws one by one would have
// taken: in the middle of a block, across its end and with scripted fractions waiting, where each still
// asks for its own bound.
TEST(Rng, DrawsTakenTogetherOrSkippedTakeTheDrawsNumbers) {
  struct Case {
    int before;  // generated draws before the four
    bool scripted;
  };
  for (const Case c : {Case{0, false}, Case{300, false}, Case{620, false}, Case{621, false}, Case{623, false},
                       Case{624, false}, Case{10, true}}) {
    base::Rng together(31), skipping(31), drawing(31);
    for (int i = 0; i < c.before; ++i) {
      const int n = drawing.nextWhole(9);
      ASSERT_EQ(together.nextWhole(9), n);
      ASSERT_EQ(skipping.nextWhole(9), n);
    }
    if (c.scripted) {
      for (base::Rng* r : {&together, &skipping}) r->script({{0.1f, 10}, {0.2f, 2}, {0.3f, 7}, {0.4f, -3}});
      drawing.script({0.1f, 0.2f, 0.3f, 0.4f});
    }
    const std::array<std::int32_t, 4> four = together.nextWholes({10, 2, 7, -3});
    skipping.skipWholes({10, 2, 7, -3});
    std::array<std::int32_t, 4> one{};
    int k = 0;
    for (const std::int16_t n : {10, 2, 7, -3}) one[static_cast<std::size_t>(k++)] = drawing.nextWhole(n);
    EXPECT_EQ(four, one) << c.before;
    for (const base::Rng* r : {&together, &skipping}) {
      EXPECT_EQ(r->draws(), drawing.draws()) << c.before;
      EXPECT_EQ(r->scriptedLeft(), 0u) << c.before;
    }
    for (int i = 0; i < 700; ++i) {
      const int n = drawing.nextWhole(1000);
      ASSERT_EQ(together.nextWhole(1000), n) << c.before << " " << i;
      ASSERT_EQ(skipping.nextWhole(1000), n) << c.before << " " << i;
    }
  }
  base::Rng wrongBound(5), wrongBoundSkipped(5);
  wrongBound.script({{0.5f, 10}, {0.5f, 3}});
  wrongBoundSkipped.script({{0.5f, 10}, {0.5f, 3}});
  EXPECT_THROW(wrongBound.nextWholes({10, 2}), base::ScriptedDrawMismatch);
  EXPECT_THROW(wrongBoundSkipped.skipWholes({10, 2}), base::ScriptedDrawMismatch);
}
