#include "storage/record_book_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "base/scripted_prompts.h"
#include "storage/league_journal.h"
#include "storage/records/record_book_record.h"
#include "storage/side_file_fixture.h"
#include "support/temp_folder.h"

namespace {

using namespace side_files_test;
using record_bytes::I16;
using record_bytes::Text;
using record_bytes::Untouched;
using RecordBookFileTest = SideFileTest;

constexpr std::size_t kSlot = 300;
constexpr std::size_t SlotStart(std::int64_t record) { return static_cast<std::size_t>(record - 1) * kSlot; }

// With no folder chosen the load reads the league's book and keeps the league folder for the save;
// each row and column lives in record (row - 1) x 2 + column, and the save keeps the last 100 bytes of
// every slot and record 1.
TEST_F(RecordBookFileTest, LeagueBookRoundTripThroughItsRecords) {
  prefill(kRecordBookFileName, 801 * kSlot);
  {
    base::RecordFile file(league.file(kRecordBookFileName), kSlot);
    RecordBookRow row{};
    row.Values[1] = 61;
    row.Names[1].set("Elgin Baylor");
    row.Teams[1].set("LAL");
    row.Opponents[1].set("NYK");
    row.Dates[1].set("11/15/1960");
    file.writeRecord(6, row);  // row 3, column 2
  }

  ZQLOAD::LoadRecordBook(p);
  EXPECT_EQ(p.sideFiles.RecordsFolder, league.path());
  const RecordBookRow& fga = p.sideFiles.RecordBookAt(3, 2);
  EXPECT_EQ(fga.Values[1], 61);
  EXPECT_EQ(fga.Names[1].rtrimmed(), "Elgin Baylor");
  EXPECT_EQ(fga.Dates[1].rtrimmed(), "11/15/1960");
  // A slot that held only fill bytes reads them as they are.
  EXPECT_EQ(p.sideFiles.RecordBookAt(3, 3).Values[1], static_cast<std::int16_t>(0xEEEE));

  p.sideFiles.RecordBookAt(201, 3) = RecordBookRow{};
  p.sideFiles.RecordBookAt(201, 3).Values[2] = 240;
  p.sideFiles.RecordBookAt(201, 3).Names[2].set("Boston Celtics");
  p.sideFiles.RecordBookAt(400, 3) = RecordBookRow{};
  p.sideFiles.RecordBookAt(400, 3).Values[5] = 7;
  ZQLOAD::SaveRecordBook(p);

  const Bytes all = bytes(kRecordBookFileName);
  ASSERT_EQ(all.size(), 801 * kSlot);
  EXPECT_TRUE(Untouched(all, 0, kSlot));  // record 1 is never written
  EXPECT_EQ(I16(all, SlotStart(6)), 61);
  EXPECT_EQ(I16(all, SlotStart(403) + 2), 240);
  EXPECT_EQ(Text(all, SlotStart(403) + 30, 20), "Boston Celtics      ");
  EXPECT_EQ(I16(all, SlotStart(801) + 8), 7);
  for (std::int64_t record : {2, 6, 403, 801}) {
    EXPECT_TRUE(Untouched(all, SlotStart(record) + 200, SlotStart(record) + kSlot)) << record;
  }

  Program again;
  again.folders.LeagueFolder = league.path();
  ZQLOAD::LoadRecordBook(again);
  EXPECT_EQ(again.sideFiles.RecordBookAt(201, 3).Names[2].rtrimmed(), "Boston Celtics");
  EXPECT_EQ(again.sideFiles.RecordBookAt(400, 3).Values[5], 7);
}

// Under the league journal a save over the bytes the load gave writes the file in place: the same bytes
// as the whole rewrite, and put back when the journal is left without its commit. Loaded bytes short of
// the whole book are not trusted: the whole book is written.
TEST_F(RecordBookFileTest, SaveOverLoadedBytesMatchesTheWholeRewrite) {
  prefill(kRecordBookFileName, 801 * kSlot + 7);
  const Bytes before = bytes(kRecordBookFileName);
  const std::string loaded = ZQLOAD::LoadRecordBook(p);
  ASSERT_EQ(loaded.size(), before.size());
  p.sideFiles.RecordBookAt(1, 2).Values[1] = 12;
  p.sideFiles.RecordBookAt(250, 3).Names[4].set("Boston Celtics");
  p.sideFiles.RecordBookAt(400, 3).Values[5] = 7;
  {
    storage::LeagueJournalScope scope(p);
    ZQLOAD::SaveRecordBookChanges(p, loaded);
    EXPECT_NE(bytes(kRecordBookFileName), before);
  }
  EXPECT_EQ(bytes(kRecordBookFileName), before);
  {
    storage::LeagueJournalScope scope(p);
    ZQLOAD::SaveRecordBookChanges(p, loaded);
    scope.Commit();
  }
  const Bytes inPlace = bytes(kRecordBookFileName);
  Write(league.file(kRecordBookFileName), before);
  {
    storage::LeagueJournalScope scope(p);
    ZQLOAD::SaveRecordBookChanges(p, loaded.substr(0, ZQLOAD::kRecordBookFileLength - 1));
    scope.Commit();
  }
  const Bytes fromShort = bytes(kRecordBookFileName);
  Write(league.file(kRecordBookFileName), before);
  ZQLOAD::SaveRecordBook(p);
  EXPECT_EQ(bytes(kRecordBookFileName), inPlace);
  EXPECT_EQ(fromShort, inPlace);
}

// Saving only the rows a game changed gives the bytes of the whole rewrite, whether no row, one row, a
// row across two pages, rows near one another (written together) or rows far apart changed; nothing is
// written for no change (the journal knows the bytes then), and without a commit the file is put back.
// A caller that names the rows it changed (in any order, a row more than once) gets the same bytes.
TEST_F(RecordBookFileTest, SavingTheChangedRowsMatchesTheWholeRewrite) {
  prefill(kRecordBookFileName, 801 * kSlot + 7);
  const Bytes before = bytes(kRecordBookFileName);
  using Change = void (*)(Program&);
  struct Case {
    const char* name;
    Change change;
    std::vector<ZQLOAD::RecordBookCell> rows;  // the rows changed, as a caller names them
  };
  const Case cases[] = {
      {"none", [](Program&) {}, {}},
      {"one row", [](Program& q) { q.sideFiles.RecordBookAt(1, 2).Values[1] = 12; }, {{1, 2}, {1, 2}}},
      {"across pages",
       [](Program& q) { q.sideFiles.RecordBookAt(7, 2).Dates[5].set("3/14/2021"); },
       {{7, 2}}},
      {"near one another",
       [](Program& q) {
         q.sideFiles.RecordBookAt(20, 2).Values[1] = 9;
         q.sideFiles.RecordBookAt(23, 3).Dates[5].set("1/2/2020");
       },
       {{23, 3}, {20, 2}}},
      {"far apart",
       [](Program& q) {
         q.sideFiles.RecordBookAt(250, 3).Names[4].set("Boston Celtics");
         q.sideFiles.RecordBookAt(400, 3).Values[5] = 7;
       },
       {{400, 3}, {250, 3}, {400, 3}}},
  };
  for (const auto& [name, change, rows] : cases) {
    Write(league.file(kRecordBookFileName), before);
    std::string loaded = ZQLOAD::LoadRecordBook(p);
    change(p);
    ZQLOAD::SaveRecordBook(p);
    const Bytes whole = bytes(kRecordBookFileName);
    Write(league.file(kRecordBookFileName), before);
    {
      storage::LeagueJournalScope scope(p);
      ZQLOAD::SaveRecordBookChanges(p, loaded);
      if (std::string(name) == "none") {
        EXPECT_NE(scope.journal().KnownContents(league.file(kRecordBookFileName)), nullptr);
      }
    }
    EXPECT_EQ(bytes(kRecordBookFileName), before) << name;
    {
      storage::LeagueJournalScope scope(p);
      ZQLOAD::SaveRecordBookChanges(p, std::move(loaded));
      scope.Commit();
    }
    EXPECT_EQ(bytes(kRecordBookFileName), whole) << name;
    Write(league.file(kRecordBookFileName), before);
    loaded = ZQLOAD::LoadRecordBook(p);
    change(p);
    {
      storage::LeagueJournalScope scope(p);
      ZQLOAD::SaveRecordBookChanges(p, std::move(loaded), rows);
      scope.Commit();
    }
    EXPECT_EQ(bytes(kRecordBookFileName), whole) << name << ", the rows named";
    // Under a journal that holds back the book's writes, the rows are read from the bytes it knows and
    // the changed ones go into them: the file keeps its bytes until the commit, which gives the same,
    // and a second load before it reads the rows as changed.
    Write(league.file(kRecordBookFileName), before);
    {
      storage::LeagueJournalScope scope(p);
      scope.journal().HoldBackWritesToKnownFiles();
      ASSERT_NE(scope.journal().KnowWholeFile(league.file(kRecordBookFileName)), nullptr);
      ZQLOAD::LoadedRecordBook held = ZQLOAD::LoadRecordBookForChanges(p);
      EXPECT_TRUE(held.heldBack) << name;
      EXPECT_TRUE(held.bytes.empty()) << name;
      change(p);
      const std::vector<RecordBookRow> changed = p.sideFiles.RecordBook;
      ZQLOAD::SaveRecordBookChanges(p, std::move(held), rows);
      EXPECT_EQ(bytes(kRecordBookFileName), before) << name << ", held back";
      for (RecordBookRow& row : p.sideFiles.RecordBook) row = RecordBookRow{};
      EXPECT_TRUE(ZQLOAD::LoadRecordBookForChanges(p).heldBack) << name;
      const std::vector<RecordBookRow>& reloaded = p.sideFiles.RecordBook;
      ASSERT_EQ(reloaded.size(), changed.size());
      EXPECT_EQ(std::memcmp(reloaded.data(), changed.data(), changed.size() * sizeof(RecordBookRow)), 0)
          << name << ", the rows loaded again";
      scope.Commit();
    }
    EXPECT_EQ(bytes(kRecordBookFileName), whole) << name << ", held back";
  }
}

// The all-time book lives in another folder; the league's file is neither read nor written then.
TEST_F(RecordBookFileTest, ChosenFolderIsUsedAndKept) {
  testsupport::TempFolder dataRoot;
  p.sideFiles.RecordsFolder = dataRoot.path();
  p.sideFiles.RecordBookAt(1, 2).Values[1] = 100;
  ZQLOAD::SaveRecordBook(p);
  EXPECT_EQ(p.sideFiles.RecordsFolder, dataRoot.path());
  EXPECT_EQ(base::FileLength(dataRoot.file(kRecordBookFileName)), 800 * kSlot + 200);
  EXPECT_FALSE(base::PathExists(league.file(kRecordBookFileName)));

  p.sideFiles.RecordBookAt(1, 2).Values[1] = 0;
  ZQLOAD::LoadRecordBook(p);
  EXPECT_EQ(p.sideFiles.RecordBookAt(1, 2).Values[1], 100);
  EXPECT_EQ(p.sideFiles.RecordsFolder, dataRoot.path());
}

// A save with no folder chosen writes the league's book without choosing a folder.
TEST_F(RecordBookFileTest, SaveWithoutFolderWritesTheLeagueBook) {
  p.sideFiles.RecordBookAt(2, 3).Values[1] = 9;
  ZQLOAD::SaveRecordBook(p);
  EXPECT_TRUE(p.sideFiles.RecordsFolder.empty());
  EXPECT_EQ(I16(bytes(kRecordBookFileName), SlotStart(5)), 9);
}

// A missing file is created empty by the load and reads as empty places; a file cut short reads zeros past
// its end.
TEST_F(RecordBookFileTest, MissingOrShortFileReadsEmptyPlaces) {
  p.sideFiles.RecordBookAt(5, 2).Values[1] = 50;
  ZQLOAD::LoadRecordBook(p);
  EXPECT_TRUE(base::PathExists(league.file(kRecordBookFileName)));
  EXPECT_EQ(base::FileLength(league.file(kRecordBookFileName)), 0u);
  EXPECT_EQ(p.sideFiles.RecordBookAt(5, 2).Values[1], 0);
  EXPECT_TRUE(p.sideFiles.RecordBookAt(5, 2).Names[1].isBlank());

  prefill(kRecordBookFileName, SlotStart(3) + 5);  // record 2 whole, record 3 cut in its first value
  ZQLOAD::LoadRecordBook(p);
  EXPECT_EQ(p.sideFiles.RecordBookAt(1, 2).Values[1], static_cast<std::int16_t>(0xEEEE));
  EXPECT_EQ(p.sideFiles.RecordBookAt(1, 3).Values[1], static_cast<std::int16_t>(0xEEEE));
  EXPECT_EQ(p.sideFiles.RecordBookAt(1, 3).Values[3], 0x00EE);
  EXPECT_EQ(p.sideFiles.RecordBookAt(1, 3).Values[4], 0);
  EXPECT_EQ(p.sideFiles.RecordBookAt(400, 3).Values[1], 0);
}

TEST_F(RecordBookFileTest, MissingFolderRaisesError) {
  p.sideFiles.RecordsFolder = league.file("no-such-folder");
  EXPECT_THROW(ZQLOAD::LoadRecordBook(p), base::FileError);
  EXPECT_THROW(ZQLOAD::SaveRecordBook(p), base::FileError);
  p.sideFiles.RecordsFolder.clear();
  p.folders.LeagueFolder.clear();
  EXPECT_THROW(ZQLOAD::LoadRecordBook(p), base::FileError);
}

TEST_F(RecordBookFileTest, CategoryNames) {
  p.sideFiles.RecordCategories[17] = "left over";
  ZQLOAD::LoadRecordBook(p);
  const auto& names = p.sideFiles.RecordCategories;
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "Minutes"},
      {3, "Field Goal Attempts"},
      {9, "Offensive Rebounds"},
      {10, "Assists"},
      {16, "Defensive Rebounds"},
      {30, "Inside Attempts"},
      {38, "Off-Reb Attempts"},
      {39, "Off-Reb Shots Made"},
      {61, "Minutes on Road"},
      {69, "Offensive Rebounds on Road"},
      {70, "Defensive Rebounds on Road"},
      {76, "Points on Road"},
      {81, "Minutes at Home"},
      {90, "Defensive Rebounds at Home"},
      {96, "Points at Home"},
      {120, "Margin Of Victory"},
      {121, "Points By Quarter: 1"},
      {127, "Points By Quarter: 7"},
      {131, "Opp Points By Quarter: 1"},
      {137, "Opp Points By Quarter: 7"},
      {180, "Points In A Quarter"},
      {185, "Turnovers In A Quarter"},
      {190, "Points In A Half"},
      {194, "Blocks In A Half"},
      {195, "Turnovers In A Half"},
  };
  for (const auto& [code, name] : expected) EXPECT_EQ(names[static_cast<std::size_t>(code)], name) << code;

  const std::vector<std::pair<int, int>> named = {{1, 16},    {30, 39},   {61, 76},   {81, 96},
                                                  {120, 127}, {131, 137}, {180, 185}, {190, 195}};
  int count = 0;
  for (int code = 0; code <= 300; ++code) {
    bool inRange = false;
    for (const auto& [from, to] : named) inRange = inRange || (code >= from && code <= to);
    EXPECT_EQ(names[static_cast<std::size_t>(code)].empty(), !inRange) << code;
    if (inRange) ++count;
  }
  EXPECT_EQ(count, 85);
}

TEST(RecordBookTable, RowsAndColumnsOutsideTheBookAreRefused) {
  Program p;
  EXPECT_NO_THROW(p.sideFiles.RecordBookAt(0, 2));
  EXPECT_NO_THROW(p.sideFiles.RecordBookAt(400, 3));
  EXPECT_THROW(p.sideFiles.RecordBookAt(401, 2), std::out_of_range);
  EXPECT_THROW(p.sideFiles.RecordBookAt(1, 1), std::out_of_range);
  EXPECT_THROW(p.sideFiles.RecordBookAt(-1, 3), std::out_of_range);
}

// A book longer than a book can be (a 6 GB file once took most of a minute and all the memory to open)
// is not read whole: it is kept aside as it is, its valid part becomes the book, and the user is told.
TEST_F(RecordBookFileTest, ABookLongerThanABookCanBeIsKeptAsideAndItsValidPartUsed) {
  prefill(kRecordBookFileName, 801 * kSlot);
  const std::string path = league.file(kRecordBookFileName);
  {
    base::RecordFile file(path, kSlot);
    RecordBookRow row{};
    row.Values[1] = 61;
    file.writeRecord(6, row);  // row 3, column 2
  }
  {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << std::string(kSlot, '\x42');  // bytes behind the book's slots, which it keeps
  }
  const Bytes valid = bytes(kRecordBookFileName);
  ASSERT_EQ(valid.size(), ZQLOAD::kRecordBookLargestLength);
  const std::uint64_t sixGigabytes = std::uint64_t{6} << 30;
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(sixGigabytes)), 0);  // sparse: takes no room

  ZQLOAD::LoadRecordBook(p);
  EXPECT_EQ(p.sideFiles.RecordBookAt(3, 2).Values[1], 61);
  EXPECT_EQ(bytes(kRecordBookFileName), valid);
  EXPECT_EQ(base::FileLength(path + ".damaged"), sixGigabytes);
  const auto messages = static_cast<base::ScriptedPrompts&>(*p.prompts).Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(path + ".damaged"), std::string::npos) << messages[0];
  // A book of the largest valid length is whole, and is read as it is.
  ZQLOAD::LoadRecordBook(p);
  EXPECT_EQ(static_cast<base::ScriptedPrompts&>(*p.prompts).Messages().size(), 1u);
}

}  // namespace
