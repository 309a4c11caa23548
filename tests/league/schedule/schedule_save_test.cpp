#include "league/schedule/schedule_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "storage/league_fixture.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"

namespace {

class SortedSaveTest : public league_test::LeagueTest {
 protected:
  SortedSaveTest() {
    p.league.LeagueRules.ScheduleFile.set("Sked.skd");
    for (int t = 1; t <= 3; ++t) {
      p.league.Teams[t].InUse = 1;
      p.league.Teams[t].City.set("City " + std::to_string(t));
    }
  }
  // Adds a game to the table; the away team number tells the games apart in the file.
  void Add(int visitor, int home, int month, int day, const char* status = "U") {
    ScheduleGameRecord& g = p.league.Schedule[++p.league.ScheduleCount];
    g = ScheduleGameRecord{};
    g.Teams[1] = static_cast<std::int16_t>(visitor);
    g.Teams[2] = static_cast<std::int16_t>(home);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status.set(status);
    g.Coaches[1].set("H");
    g.Coaches[2].set("C");
  }
  // Month and day of every game of the schedule file, as "m/d".
  std::vector<std::string> FileDates() {
    std::vector<std::string> out;
    const auto bytes = ReadBytes(file("Sked.skd"));
    for (std::size_t at = 0; at + sizeof(ScheduleGameRecord) <= bytes.size(); at += kScheduleRecordLength)
      out.push_back(std::to_string(bytes[at + 4]) + "/" + std::to_string(bytes[at + 5]));
    return out;
  }
};

TEST_F(SortedSaveTest, WritesGamesInDateOrderFromOctoberToSeptember) {
  Add(1, 2, 9, 30);  // September comes last
  Add(1, 2, 8, 1);
  Add(2, 3, 1, 5);
  Add(1, 3, 10, 2);
  Add(2, 1, 1, 5);  // same date as game 3: stays behind it
  Add(3, 1, 12, 31, "D");
  Add(1, 0, 11, 1);  // lacks a home team
  Add(1, 4, 11, 2);  // team 4 is not in use, but its number is not 0
  Add(1, 2, 13, 1);  // no such month: left out
  Add(1, 2, 11, 0);  // no such day: likewise
  Add(3, 2, 10, 1, "P");
  p.league.Schedule[11].Scores[1] = 101;

  EXPECT_EQ(ZQSCHEDULE::UnloadSortedSchedule(p), 7);
  EXPECT_EQ(FileDates(), (std::vector<std::string>{"10/1", "10/2", "11/2", "1/5", "1/5", "8/1", "9/30"}));
  const auto bytes = ReadBytes(file("Sked.skd"));
  EXPECT_EQ(bytes.size(), 6 * kScheduleRecordLength + sizeof(ScheduleGameRecord));
  // Games of one date keep their table order (visitor at offset 114); fields are written unchanged.
  EXPECT_EQ(bytes[2 * kScheduleRecordLength + 116], 4);
  EXPECT_EQ(bytes[3 * kScheduleRecordLength + 114], 2);
  EXPECT_EQ(bytes[4 * kScheduleRecordLength + 114], 2);
  EXPECT_EQ(bytes[4 * kScheduleRecordLength + 116], 1);
  EXPECT_EQ(bytes[80], 'P');
  EXPECT_EQ(bytes[81], 101);
  EXPECT_EQ(bytes[kScheduleRecordLength + 2], 'H');
  // No copy SKED is made; the table is neither sorted nor shortened.
  EXPECT_FALSE(std::filesystem::exists(file("SKED")));
  EXPECT_EQ(p.league.ScheduleCount, 11);
  EXPECT_EQ(p.league.Schedule[1].Month, 9);
}

// The copy SKED that the schedule save keeps is not rewritten by the sorted save when it holds no more
// than the file written.
TEST_F(SortedSaveTest, TheCopyIsLeftAsItIs) {
  for (int d = 1; d <= 3; ++d) Add(1, 2, 11, d);
  ZQLOAD::SaveSchedule(p);
  const auto copy = ReadBytes(file("SKED"));
  Add(2, 1, 10, 30);
  Add(2, 1, 12, 1);
  EXPECT_EQ(ZQSCHEDULE::UnloadSortedSchedule(p), 5);
  EXPECT_EQ(ReadBytes(file("SKED")), copy);
}

TEST_F(SortedSaveTest, AShorterScheduleReloadsWithoutStaleGames) {
  for (int d = 1; d <= 5; ++d) Add(1, 2, 11, d);
  ZQSCHEDULE::UnloadSortedSchedule(p);
  p.league.ScheduleCount = 2;
  EXPECT_EQ(ZQSCHEDULE::UnloadSortedSchedule(p), 2);
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 2);
  EXPECT_EQ(FileDates(), (std::vector<std::string>{"11/1", "11/2"}));
}

TEST_F(SortedSaveTest, AnErasedScheduleDoesNotComeBackFromItsCopy) {
  for (int d = 1; d <= 5; ++d) Add(1, 2, 11, d);
  ZQLOAD::SaveSchedule(p);  // the plain save leaves a copy SKED of five games
  p.league.ScheduleCount = 0;
  EXPECT_EQ(ZQSCHEDULE::UnloadSortedSchedule(p), 0);
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 0);
  EXPECT_TRUE(ReadBytes(file("Sked.skd")).empty());
  EXPECT_TRUE(ReadBytes(file("SKED")).empty());
}

// A game whose date was damaged in the file is left out by the editor's save; the schedule loads again
// with the other games.
TEST_F(SortedSaveTest, AGameOnADamagedDateIsLeftOut) {
  for (int d = 1; d <= 5; ++d) Add(1, 2, 11, d);
  ZQLOAD::SaveSchedule(p);
  ZQLOAD::LoadSchedule(p);
  p.league.Schedule[3].Month = 0x51;  // game 3's month 11 with a flipped bit

  EXPECT_EQ(ZQSCHEDULE::UnloadSortedSchedule(p), 4);
  EXPECT_EQ(FileDates(), (std::vector<std::string>{"11/1", "11/2", "11/4", "11/5"}));
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 4);
}

// Games deleted in the editor and saved leave a schedule shorter than the copy SKED of the last schedule
// save: the copy follows it, so that the schedule loads as written and is not taken for one cut short.
TEST_F(SortedSaveTest, AScheduleTheSaveShortensLoadsAsWritten) {
  for (int d = 1; d <= 5; ++d) Add(1, 2, 11, d);
  ZQLOAD::SaveSchedule(p);
  p.league.Schedule[5].Status.set("D");
  EXPECT_EQ(ZQSCHEDULE::UnloadSortedSchedule(p), 4);
  EXPECT_EQ(ReadBytes(file("SKED")), ReadBytes(file("Sked.skd")));
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 4);
}

}  // namespace
