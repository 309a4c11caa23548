// Byte layouts of the record book, draft, playoff, address book and ticker records.
#include <gtest/gtest.h>

#include <memory>

#include "base/record_file.h"
#include "storage/records/address_book_record.h"
#include "storage/records/draft_records.h"
#include "storage/records/playoff_record.h"
#include "storage/records/record_book_record.h"
#include "storage/records/ticker_record.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;
using SideRecordsTest = RecordFileTest;

TEST(SideRecordsLayout, ValueInitialisedRecordsAreAllZero) {
  EXPECT_TRUE(ValueInitialisedIsZero<RecordBookRow>());
  EXPECT_TRUE(ValueInitialisedIsZero<DraftSettingsRecord>());
  EXPECT_TRUE(ValueInitialisedIsZero<DraftLogRecord>());
  EXPECT_TRUE(ValueInitialisedIsZero<DraftRegisterRow>());
  EXPECT_TRUE(ValueInitialisedIsZero<PlayoffRecord>());
  EXPECT_TRUE(ValueInitialisedIsZero<AddressBookArray>());
  EXPECT_TRUE(ValueInitialisedIsZero<TickerRecord>());
}

// Row i, column j of the book is record (i - 1) x 2 + j; each 200-byte row keeps the last 100 bytes of
// its 300-byte slot.
TEST_F(SideRecordsTest, RecordBookRowsLandInTheirRecords) {
  struct Case {
    int row, column;
    std::int64_t record;
  };
  const Case cases[] = {{1, 2, 2}, {3, 2, 6}, {201, 3, 403}, {400, 3, 801}};
  for (const Case& c : cases) EXPECT_EQ(RecordBookRecordNumber(c.row, c.column), c.record);

  prefill(kRecordBookFileName, 801 * kRecordBookRecordLength);
  RecordBookRow row{};
  row.Values[1] = 32000;
  row.Values[5] = -1;
  row.Names[1].set("Wilt Chamberlain");
  row.Names[5].set("Boston Celtics");
  row.Teams[5].set("BOS");
  row.Opponents[1].set("NYK");
  row.Dates[5].set("3/2/1962");
  {
    base::RecordFile file(path(kRecordBookFileName), kRecordBookRecordLength);
    for (const Case& c : cases) file.writeRecord(RecordBookRecordNumber(c.row, c.column), row);
  }
  const Bytes all = bytes(kRecordBookFileName);
  ASSERT_EQ(all.size(), 801u * 300u);
  EXPECT_TRUE(Untouched(all, 0, 300));  // record 1 is never used
  for (const Case& c : cases) {
    const std::size_t at = static_cast<std::size_t>(c.record - 1) * 300;
    EXPECT_EQ(I16(all, at + 0), 32000);
    EXPECT_EQ(I16(all, at + 8), -1);
    EXPECT_EQ(Text(all, at + 10, 20), "Wilt Chamberlain    ");
    EXPECT_EQ(Text(all, at + 90, 20), "Boston Celtics      ");
    EXPECT_EQ(Text(all, at + 122, 3), "BOS");
    EXPECT_EQ(Text(all, at + 125, 3), "NYK");
    EXPECT_EQ(Text(all, at + 188, 12), "3/2/1962    ");
    EXPECT_TRUE(Untouched(all, at + 200, at + 300)) << "record " << c.record;
  }
}

TEST_F(SideRecordsTest, DraftSettingsAndLogLandInTheirRecords) {
  prefill(kDraftLogFileName, 2 * kDraftLogRecordLength);
  auto settings = std::make_unique<DraftSettingsRecord>();
  settings->ListChoice = 3;
  settings->DraftMode = 2;
  settings->Rounds = 7;
  settings->DraftStyle = 1;
  settings->PauseMode = 3;
  settings->DisplayChoice = 1;
  for (int s = 0; s <= 4; ++s) {
    settings->GeneralManagers(1, s) = static_cast<std::uint8_t>(10 + s);
    settings->GeneralManagers(2, s) = static_cast<std::uint8_t>(20 + s);
    settings->GeneralManagers(720, s) = static_cast<std::uint8_t>(70 + s);
  }
  auto log = std::make_unique<DraftLogRecord>();
  log->Teams[1] = 5;
  log->Teams[8000] = 720;
  log->Players[1] = 4321;
  log->Players[8000] = -2;
  {
    base::RecordFile file(path(kDraftLogFileName), kDraftLogRecordLength);
    file.writeRecord(kDraftSettingsRecordNumber, *settings);
    file.writeRecord(kDraftPicksLogRecordNumber, *log);
  }
  const Bytes b = bytes(kDraftLogFileName);
  ASSERT_EQ(b.size(), 64000u);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[2], 3);
  EXPECT_EQ(b[5], 2);
  EXPECT_EQ(b[6], 7);
  EXPECT_EQ(b[7], 1);
  EXPECT_EQ(b[8], 3);
  EXPECT_EQ(b[9], 1);
  // Team t, setting s at 11 + 720s + (t - 1).
  const std::size_t team1[] = {11, 731, 1451, 2171, 2891};
  const std::size_t team720[] = {730, 1450, 2170, 2890, 3610};
  for (int s = 0; s <= 4; ++s) {
    EXPECT_EQ(b[team1[s]], 10 + s);
    EXPECT_EQ(b[team1[s] + 1], 20 + s);
    EXPECT_EQ(b[team720[s]], 70 + s);
  }
  EXPECT_TRUE(Untouched(b, 3611, 32000));
  EXPECT_EQ(I16(b, 32000 + 0), 5);
  EXPECT_EQ(I16(b, 32000 + 15998), 720);
  EXPECT_EQ(I16(b, 32000 + 16000), 4321);
  EXPECT_EQ(I16(b, 32000 + 31998), -2);
}

TEST_F(SideRecordsTest, DraftRegisterRowLandsInItsRound) {
  prefill(kDraftRegisterFileName, kDraftRegisterRounds * kDraftRegisterRecordLength);
  DraftRegisterRow row{};
  row.PickTeams[1] = 17;
  row.PickPlayers[1] = 1700;
  row.PickTeams[720] = 720;
  row.PickPlayers[720] = 7200;
  {
    base::RecordFile file(path(kDraftRegisterFileName), kDraftRegisterRecordLength);
    file.writeRecord(kDraftRegisterRounds, row);
  }
  const Bytes all = bytes(kDraftRegisterFileName);
  ASSERT_EQ(all.size(), 60000u);
  EXPECT_TRUE(Untouched(all, 0, 14 * 4000));
  const Bytes b(all.begin() + 14 * 4000, all.end());
  EXPECT_EQ(I16(b, 0), 17);
  EXPECT_EQ(I16(b, 1440), 1700);
  EXPECT_EQ(I16(b, 1438), 720);  // pick 720 of round 15
  EXPECT_EQ(I16(b, 2878), 7200);
  EXPECT_TRUE(Untouched(b, 2880, 4000));
}

// Every element of every table of the playoff record at the position its formula gives; the record
// keeps the rest of its 30000-byte slot.
TEST_F(SideRecordsTest, PlayoffTablesFollowTheirFormulas) {
  prefill(kPlayoffFileName, kPlayoffRecordLength);
  auto p = std::make_unique<PlayoffRecord>();
  auto tag = [](int b, int s, int g) { return static_cast<std::uint8_t>(b * 50 + s * 3 + g); };
  for (int b = 1; b <= 5; ++b) {
    for (int d = 1; d <= 16; ++d) p->Seeds(b, d) = static_cast<std::int16_t>(b * 100 + d);
    for (int s = 0; s <= 15; ++s) {
      p->HomeTeams(b, s) = static_cast<std::int16_t>(1000 + b * 100 + s);
      p->AwayTeams(b, s) = static_cast<std::int16_t>(2000 + b * 100 + s);
      p->SeriesStarted(b, s) = static_cast<std::int16_t>(3000 + b * 100 + s);
      p->AwayWins(b, s) = tag(b, s, 1);
      p->HomeWins(b, s) = tag(b, s, 2);
      p->LastScores(b, s, 1) = tag(b, s, 3);
      p->LastScores(b, s, 2) = tag(b, s, 4);
      p->SpareSeriesBytes1(b, s) = tag(b, s, 5);
      p->SpareSeriesBytes2(b, s) = tag(b, s, 6);
      p->LastGameMonth(b, s) = tag(b, s, 7);
      p->LastGameDay(b, s) = tag(b, s, 8);
      for (int g = 1; g <= 7; ++g) {
        p->BoxFiles(b, s, g).set("BOX" + std::to_string(b) + "-" + std::to_string(s) + "-" +
                                 std::to_string(g));
        p->GameResults(b, s, g).set("R" + std::to_string(b) + "-" + std::to_string(s) + "-" +
                                    std::to_string(g));
      }
      for (int g = 0; g <= 7; ++g) {
        p->GameMonths(b, s, g) = tag(b, s, 10 + g);
        p->GameDays(b, s, g) = tag(b, s, 20 + g);
      }
    }
  }
  p->SpareByte = 1;
  for (int r = 0; r <= 5; ++r) p->SeriesLength[r] = static_cast<std::uint8_t>(40 + r);
  p->ReSeed = 1;
  p->DefaultsMarker = 99;
  p->FinalHomeSwap = 1;
  p->CurrentBracket = 5;
  {
    base::RecordFile file(path(kPlayoffFileName), kPlayoffRecordLength);
    file.writeRecord(1, *p);
  }
  const Bytes b = bytes(kPlayoffFileName);
  ASSERT_EQ(b.size(), 30000u);
  for (int br = 1; br <= 5; ++br) {
    SCOPED_TRACE("bracket " + std::to_string(br));
    const std::size_t bi = static_cast<std::size_t>(br - 1);
    for (int d = 1; d <= 16; ++d) ASSERT_EQ(I16(b, 10 * (d - 1) + 2 * bi), br * 100 + d);
    for (int s = 0; s <= 15; ++s) {
      SCOPED_TRACE("series " + std::to_string(s));
      const std::size_t si = static_cast<std::size_t>(s);
      ASSERT_EQ(I16(b, 160 + 10 * si + 2 * bi), 1000 + br * 100 + s);
      ASSERT_EQ(I16(b, 320 + 10 * si + 2 * bi), 2000 + br * 100 + s);
      ASSERT_EQ(I16(b, 480 + 10 * si + 2 * bi), 3000 + br * 100 + s);
      ASSERT_EQ(b[640 + 5 * si + bi], tag(br, s, 1));
      ASSERT_EQ(b[720 + 5 * si + bi], tag(br, s, 2));
      ASSERT_EQ(b[807 + bi + 5 * si + 80 * 0], tag(br, s, 3));
      ASSERT_EQ(b[807 + bi + 5 * si + 80 * 1], tag(br, s, 4));
      ASSERT_EQ(b[970 + 5 * si + bi], tag(br, s, 5));
      ASSERT_EQ(b[1050 + 5 * si + bi], tag(br, s, 6));
      ASSERT_EQ(b[23530 + 5 * si + bi], tag(br, s, 7));
      ASSERT_EQ(b[23610 + 5 * si + bi], tag(br, s, 8));
      for (int g = 1; g <= 7; ++g) {
        const std::size_t at = 20 * (bi + 5 * si + 80 * static_cast<std::size_t>(g - 1));
        const std::string suffix = std::to_string(br) + "-" + std::to_string(s) + "-" + std::to_string(g);
        ASSERT_EQ(Text(b, 1130 + at, 20).substr(0, 3 + suffix.size()), "BOX" + suffix);
        ASSERT_EQ(Text(b, 12330 + at, 20).substr(0, 1 + suffix.size()), "R" + suffix);
      }
      for (int g = 0; g <= 7; ++g) {
        const std::size_t gi = static_cast<std::size_t>(g);
        ASSERT_EQ(b[23690 + bi + 5 * si + 80 * gi], tag(br, s, 10 + g));
        ASSERT_EQ(b[24330 + bi + 5 * si + 80 * gi], tag(br, s, 20 + g));
      }
    }
  }
  EXPECT_EQ(b[800], 1);
  for (int r = 0; r <= 5; ++r) EXPECT_EQ(b[801 + r], 40 + r);
  EXPECT_EQ(b[967], 0);
  EXPECT_EQ(b[24970], 1);
  EXPECT_EQ(b[24971], 99);
  EXPECT_EQ(b[24972], 1);
  EXPECT_EQ(b[24973], 5);
  EXPECT_TRUE(Untouched(b, 24974, 30000));
}

// Both elements of the book are record 1: a new file is exactly 14,668 bytes, the league name of the
// book starts at 14,628, and the book reads back byte for byte, element 0 and slot 0 included.
TEST_F(SideRecordsTest, AddressBookArrayIsRecordOne) {
  auto book = std::make_unique<AddressBookArray>();
  for (int e = 0; e <= 1; ++e) {
    AddressBookRecord& r = (*book)[static_cast<std::size_t>(e)];
    for (int slot = 0; slot <= 50; ++slot) {
      r.MemberInUse[slot] = static_cast<std::uint8_t>(e * 100 + slot);
      r.MemberName[slot].set("Name " + std::to_string(e) + "/" + std::to_string(slot));
      r.MemberEmail[slot].set("m" + std::to_string(slot) + "@league" + std::to_string(e) + ".example");
      r.AutoReport[slot] = static_cast<std::uint8_t>(slot % 2);
      r.LeagueStatistician[slot] = slot == 50 ? 1 : 0;
    }
    r.Reserved = static_cast<std::uint8_t>(200 + e);
    r.LeagueName.set(e == 1 ? "Mail League" : "Unused");
  }
  {
    base::RecordFile file(path(kAddressBookFileName), kAddressBookRecordLength);
    file.writeRecord(1, *book);
  }
  const Bytes b = bytes(kAddressBookFileName);
  ASSERT_EQ(b.size(), kAddressBookBytes);
  EXPECT_EQ(Text(b, 14628, 11), "Mail League");
  EXPECT_EQ(Text(b, 7294, 6), "Unused");
  EXPECT_EQ(b[7293], 200);
  EXPECT_EQ(b[7334 + 7293], 201);
  EXPECT_EQ(b[7334 + 0], 100);
  EXPECT_EQ(b[7334 + 50], 150);
  EXPECT_EQ(Text(b, 7334 + 51 + 50 * 70, 9), "Name 1/50");
  EXPECT_EQ(Text(b, 3621, 2), "m0");
  EXPECT_EQ(Text(b, 7334 + 3621 + 50 * 70, 3), "m50");
  EXPECT_EQ(b[7334 + 7191 + 49], 1);
  EXPECT_EQ(b[7334 + 7242 + 50], 1);

  auto read = std::make_unique<AddressBookArray>();
  base::RecordFile file(path(kAddressBookFileName), kAddressBookRecordLength);
  file.readRecord(1, *read);
  EXPECT_EQ(std::memcmp(read.get(), book.get(), sizeof(AddressBookArray)), 0);
}

// Entries are 45 bytes in 50-byte slots: a new file holding two entries is 95 bytes, and a write keeps
// the last 5 bytes of a slot as they were.
TEST_F(SideRecordsTest, TickerRecordLandsAtItsOffsets) {
  TickerRecord t{};
  t.Number = 250;
  t.MonthOrder = 12;
  t.Day = 31;
  t.Period = 4;
  t.Clock = 7200;
  t.Final = 1;
  t.Teams[1] = 17;
  t.Teams[2] = 720;
  t.Scores[1] = 101;
  t.Scores[2] = 99;
  t.Text.set("NAME(ABC) 42 Pts, 15 Reb, 11 Ast, more");  // longer lines are cut to 30
  {
    base::RecordFile file(path(kTickerFileName), kTickerRecordLength);
    file.writeRecord(1, t);
    file.writeRecord(2, t);
    EXPECT_EQ(file.length(), 95u);
  }
  prefill("ticker-kept", 2 * kTickerRecordLength);
  {
    base::RecordFile file(path("ticker-kept"), kTickerRecordLength);
    file.writeRecord(1, t);
  }
  const Bytes b = bytes("ticker-kept");
  EXPECT_EQ(b[0], 250);
  EXPECT_EQ(b[1], 12);
  EXPECT_EQ(b[2], 31);
  EXPECT_EQ(b[3], 4);
  EXPECT_EQ(I16(b, 4), 7200);
  EXPECT_EQ(b[6], 1);
  EXPECT_EQ(I16(b, 7), 17);
  EXPECT_EQ(I16(b, 9), 720);
  EXPECT_EQ(I16(b, 11), 101);
  EXPECT_EQ(I16(b, 13), 99);
  EXPECT_EQ(Text(b, 15, 30), "NAME(ABC) 42 Pts, 15 Reb, 11 A");
  EXPECT_TRUE(Untouched(b, 45, 100));
}

}  // namespace
