#include "storage/records/schedule_record.h"

#include <gtest/gtest.h>

#include "base/record_file.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;
using ScheduleRecordTest = RecordFileTest;

ScheduleGameRecord SampleGame() {
  ScheduleGameRecord g{};
  g.OldTeams[1] = 7;
  g.OldTeams[2] = 12;
  g.Coaches[1].set("H");
  g.Coaches[2].set("C");
  g.Month = 11;
  g.Day = 23;
  g.SeasonYear = 1985;
  g.PlayedOn.set("11-23-2024");
  g.PointsLeader.set("Bird 41");
  g.ReboundsLeader.set("Parish 17");
  g.AssistsLeader.set("Johnson 14");
  g.Status.set("P");
  g.Scores[1] = 118;
  g.Scores[2] = -1;
  g.Records[1].set(" 12-3  ");
  g.Records[2].set("9-7");
  g.BoxFile.set("BOX123.BOX");
  g.Teams[1] = 720;
  g.Teams[2] = 999;
  g.Neutral = 1;
  g.Playoff.set("Y");
  g.Overtime = 1;
  g.StealsLeader.set("Cheeks 6");
  g.BlocksLeader.set("Eaton 9");
  for (int k = 1; k <= 12; ++k)
    for (int s = 1; s <= 2; ++s) g.GameStats(s, k) = static_cast<std::uint8_t>(k * 10 + s);
  g.Reserved187.set("end");
  return g;
}

TEST(ScheduleRecordLayout, ValueInitialisedRecordIsAllZero) {
  EXPECT_TRUE(ValueInitialisedIsZero<ScheduleGameRecord>());
}

// Game 2 of a file whose slots all held other bytes: every field lands at its offset, and the two
// bytes of the slot behind the 198-byte record keep what they held.
TEST_F(ScheduleRecordTest, FieldsLandAtTheirFileOffsets) {
  prefill(kDefaultScheduleFileName, 3 * kScheduleRecordLength);
  const ScheduleGameRecord written = SampleGame();
  {
    base::RecordFile file(path(kDefaultScheduleFileName), kScheduleRecordLength);
    file.writeRecord(2, written);
  }
  const Bytes all = bytes(kDefaultScheduleFileName);
  ASSERT_EQ(all.size(), 600u);
  EXPECT_TRUE(Untouched(all, 0, 200));
  EXPECT_TRUE(Untouched(all, 398, 600));
  const Bytes b(all.begin() + 200, all.begin() + 400);

  EXPECT_EQ(b[0], 7);
  EXPECT_EQ(b[1], 12);
  EXPECT_EQ(Text(b, 2, 2), "HC");
  EXPECT_EQ(b[4], 11);
  EXPECT_EQ(b[5], 23);
  EXPECT_EQ(I16(b, 6), 1985);
  EXPECT_EQ(Text(b, 8, 12), "11-23-2024  ");
  EXPECT_EQ(Text(b, 20, 20), "Bird 41             ");
  EXPECT_EQ(Text(b, 40, 9), "Parish 17");
  EXPECT_EQ(Text(b, 60, 10), "Johnson 14");
  EXPECT_EQ(Text(b, 80, 1), "P");
  EXPECT_EQ(I16(b, 81), 118);
  EXPECT_EQ(I16(b, 83), -1);
  EXPECT_EQ(Text(b, 85, 14), " 12-3  9-7    ");
  EXPECT_EQ(Text(b, 99, 15), "BOX123.BOX     ");
  EXPECT_EQ(I16(b, 114), 720);
  EXPECT_EQ(I16(b, 116), 999);
  EXPECT_EQ(b[118], 1);
  EXPECT_EQ(Text(b, 119, 1), "Y");
  EXPECT_EQ(b[120], 1);
  EXPECT_EQ(Text(b, 121, 8), "Cheeks 6");
  EXPECT_EQ(Text(b, 141, 7), "Eaton 9");
  EXPECT_EQ(b[161], 0);
  EXPECT_EQ(b[162], 0);
  // Game totals: pair k, side s at 163 + 2(k - 1) + (s - 1); field-goal attempts first, fouls last.
  for (int k = 1; k <= 12; ++k)
    for (int s = 1; s <= 2; ++s) ASSERT_EQ(b[163 + 2 * (k - 1) + (s - 1)], k * 10 + s) << k << "," << s;
  EXPECT_EQ(b[163 + 2 * (GameStat::PersonalFouls - 1) + 1], 122);
  EXPECT_EQ(Text(b, 187, 11), "end        ");

  ScheduleGameRecord read{};
  base::RecordFile file(path(kDefaultScheduleFileName), kScheduleRecordLength);
  file.readRecord(2, read);
  EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);
}

// n records written whole into a new file leave it 200n - 2 bytes long; writing the last game again
// later does not grow it.
TEST_F(ScheduleRecordTest, NewFileEndsTwoBytesShortOfItsLastSlot) {
  base::RecordFile file(path(kResultsFileName), kScheduleRecordLength);
  const ScheduleGameRecord g = SampleGame();
  file.writeRecord(1, g);
  file.writeRecord(2, g);
  EXPECT_EQ(file.length(), 398u);
  file.writeRecord(2, g);
  EXPECT_EQ(file.length(), 398u);
  file.writeRecord(3, g);
  EXPECT_EQ(file.length(), 598u);
}

}  // namespace
