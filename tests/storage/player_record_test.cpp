#include "storage/records/player_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/record_file.h"
#include "support/record_bytes.h"

namespace fs = std::filesystem;

namespace {

using namespace record_bytes;

class PlayerRecordTest : public RecordFileTest {
 protected:
  std::string file() const { return path(kPlayerFileName); }
  // Writes the record to slot `n` through the record file and returns the bytes from that slot on.
  Bytes writeAndReadSlot(const PlayerRecord& r, int n) const {
    return WriteAndReadSlot(file(), kPlayerRecordLength, r, n);
  }
};

TEST_F(PlayerRecordTest, ValueInitialisedRecordIsAllZeroBytes) {
  EXPECT_TRUE(ValueInitialisedIsZero<PlayerRecord>());
}

TEST_F(PlayerRecordTest, FieldsLieAtTheirFileOffsets) {
  const std::vector<FieldCase<PlayerRecord>> cases = {
      {"FirstName", 0, TextBytes("Al             "), [](PlayerRecord& r) { r.FirstName.set("Al"); }},
      {"ShortName", 30, TextBytes("Smith          "), [](PlayerRecord& r) { r.ShortName.set("Smith"); }},
      {"BaseYear", 45, Le16(1987), [](PlayerRecord& r) { r.BaseYear = 1987; }},
      // The loader's markers of the statistic lines: byte 39 of line 1 and byte 38 of line 2.
      {"line 1 EjectionsMarker", 87, {99}, [](PlayerRecord& r) { r.Stats[1].EjectionsMarker = 99; }},
      {"line 2 DunksMarker", 150, {99}, [](PlayerRecord& r) { r.Stats[2].DunksMarker = 99; }},
      {"VersionMarker1", 624, {99}, [](PlayerRecord& r) { r.VersionMarker1 = 99; }},
      {"SuspensionsIncurred", 639, {2}, [](PlayerRecord& r) { r.SuspensionsIncurred = 2; }},
      {"College", 644, TextBytes("UCLA                     "),
       [](PlayerRecord& r) { r.College.set("UCLA"); }},
      {"FavoriteShot", 671, TextBytes("hook shot           "),
       [](PlayerRecord& r) { r.FavoriteShot.set("hook shot"); }},
      // Efficiency pair k, set s at 693 + ((k - 1) * 2 + (s - 1)) * 2.
      {"EfficiencyInputs(1,2)", 695, Le16(300), [](PlayerRecord& r) { r.EfficiencyInputs(2, 1) = 300; }},
      {"EfficiencyInputs(8,1)", 721, Le16(301), [](PlayerRecord& r) { r.EfficiencyInputs(1, 8) = 301; }},
      {"EfficiencyInputs(8,2)", 723, Le16(302), [](PlayerRecord& r) { r.EfficiencyInputs(2, 8) = 302; }},
      {"LastGameOpponent", 729, TextBytes("Boston         "),
       [](PlayerRecord& r) { r.LastGameOpponent.set("Boston"); }},
      // Period p, set s at 745 + ((s - 1) * 5 + (p - 1)) * 2.
      {"PeriodPoints(5,1)", 753, Le16(12), [](PlayerRecord& r) { r.PeriodPoints(5, 1) = 12; }},
      {"PeriodPoints(1,3)", 765, Le16(13), [](PlayerRecord& r) { r.PeriodPoints(1, 3) = 13; }},
      {"PeriodPoints(5,3)", 773, Le16(14), [](PlayerRecord& r) { r.PeriodPoints(5, 3) = 14; }},
      {"Notes", 796, TextBytes("hurt                "), [](PlayerRecord& r) { r.Notes.set("hurt"); }},
      {"Highs line 2 Minutes", 884, Le16(48), [](PlayerRecord& r) { r.Highs[2].Minutes = 48; }},
      {"Weight", 946, Le16(250), [](PlayerRecord& r) { r.Weight = 250; }},
      {"Salary", 949, {0x15, 0xCD, 0x5B, 0x07}, [](PlayerRecord& r) { r.Salary = 123456789; }},
      {"Availability", 956, {99}, [](PlayerRecord& r) { r.Availability = 99; }},
      {"CourtPoints", 961, Le16(-5), [](PlayerRecord& r) { r.CourtPoints = -5; }},
      {"Sex", 999, TextBytes("W"), [](PlayerRecord& r) { r.Sex.set("W"); }},
      {"RealSalary", 1031, {0x40, 0x42, 0x0F, 0x00}, [](PlayerRecord& r) { r.RealSalary = 1000000; }},
      {"PositionGames[5]", 1040, {7}, [](PlayerRecord& r) { r.PositionGames[5] = 7; }},
      {"PositionMinutes[5]", 1049, Le16(700), [](PlayerRecord& r) { r.PositionMinutes[5] = 700; }},
      {"PlayoffTotals.Minutes", 1063, Le16(130), [](PlayerRecord& r) { r.PlayoffTotals.Minutes = 130; }},
      {"PlayoffTotals.Disqualifications",
       1078,
       {1},
       [](PlayerRecord& r) { r.PlayoffTotals.Disqualifications = 1; }},
      {"PlayerId", 1091, Le16(4321), [](PlayerRecord& r) { r.PlayerId = 4321; }},
      {"TeamNumber", 1093, Le16(999), [](PlayerRecord& r) { r.TeamNumber = 999; }},
      {"ShotSelection[5] fastbreak", 1099, {5}, [](PlayerRecord& r) { r.ShotSelection[5] = 5; }},
      {"InactiveStopDay[1]", 1115, {31}, [](PlayerRecord& r) { r.InactiveStopDay[1] = 31; }},
      {"FormModifier5", 1137, {20}, [](PlayerRecord& r) { r.FormModifier5 = 20; }},
      {"SpecialLineups[7] Press", 1148, {3}, [](PlayerRecord& r) { r.SpecialLineups[7] = 3; }},
      {"DepthRank[1]", 1155, {6}, [](PlayerRecord& r) { r.DepthRank[1] = 6; }},
      {"PassingRating", 1180, {9}, [](PlayerRecord& r) { r.PassingRating = 9; }},
      {"SportsmanshipRating", 1200, {4}, [](PlayerRecord& r) { r.SportsmanshipRating = 4; }},
      {"InsideAttempts set 2", 1201, Le16(400), [](PlayerRecord& r) { r.InsideAttempts[2] = 400; }},
      {"InsideAttempts set 3", 1203, Le16(9), [](PlayerRecord& r) { r.InsideAttempts[3] = 9; }},
      {"PutbackThreeMade set 3", 1263, Le16(1), [](PlayerRecord& r) { r.PutbackThreeMade[3] = 1; }},
      {"PointsHigh line 2", 1269, {61}, [](PlayerRecord& r) { r.PointsHigh[2] = 61; }},
      // Counter c, set s at 1274 + ((c - 1) * 2 + (s - 2)) * 2.
      {"SignedTallies(1,3)", 1276, Le16(-3), [](PlayerRecord& r) { r.SignedTallies(3, 1) = -3; }},
      {"SignedTallies(4,3)", 1288, Le16(-4), [](PlayerRecord& r) { r.SignedTallies(3, 4) = -4; }},
      {"DebutYear", 1301, Le16(1980), [](PlayerRecord& r) { r.DebutYear = 1980; }},
      {"SeasonTeamAbbrev", 1307, TextBytes("FA "), [](PlayerRecord& r) { r.SeasonTeamAbbrev.set("FA"); }},
      // Availability is first month, last month, first day, last day.
      {"AvailableStartMonth", 1310, {2}, [](PlayerRecord& r) { r.AvailableStartMonth = 2; }},
      {"AvailableEndMonth", 1311, {8}, [](PlayerRecord& r) { r.AvailableEndMonth = 8; }},
      {"AvailableStartDay", 1312, {15}, [](PlayerRecord& r) { r.AvailableStartDay = 15; }},
      {"AvailableEndDay", 1313, {30}, [](PlayerRecord& r) { r.AvailableEndDay = 30; }},
      {"GamesMissed", 1318, {3}, [](PlayerRecord& r) { r.GamesMissed = 3; }},
      {"LongFieldGoalStreak", 1325, Le16(17), [](PlayerRecord& r) { r.LongFieldGoalStreak = 17; }},
      // Period p, segment s at 1327 + (s - 1) * 5 + (p - 1).
      {"Rotation(5,1)", 1331, {1}, [](PlayerRecord& r) { r.Rotation(5, 1) = 1; }},
      {"Rotation(1,20)", 1422, {2}, [](PlayerRecord& r) { r.Rotation(1, 20) = 2; }},
      {"Rotation(5,20)", 1426, {3}, [](PlayerRecord& r) { r.Rotation(5, 20) = 3; }},
      {"OpponentFieldGoalsMade set 3", 1435, Le16(6),
       [](PlayerRecord& r) { r.OpponentFieldGoalsMade[3] = 6; }},
      {"PlayerType", 1442, TextBytes("C"), [](PlayerRecord& r) { r.PlayerType.set("C"); }},
      {"DefReboundChances", 1452, Le16(2000), [](PlayerRecord& r) { r.DefReboundChances = 2000; }},
      {"PreferredPositions[5]", 1460, {1}, [](PlayerRecord& r) { r.PreferredPositions[5] = 1; }},
      {"UniformNumber", 1464, TextBytes("7 "), [](PlayerRecord& r) { r.UniformNumber.set("7"); }},
      {"PhotoFile", 1467, TextBytes("smith.jpg                "),
       [](PlayerRecord& r) { r.PhotoFile.set("smith.jpg"); }},
      {"FlagrantPoints set 3", 1494, {2}, [](PlayerRecord& r) { r.FlagrantPoints[3] = 2; }},
      {"Reserved1495 (last bytes)", 1495, TextBytes("abcd"),
       [](PlayerRecord& r) { r.Reserved1495.set("abcd"); }},
  };
  ExpectFieldsAtOffsets(cases, file(), kPlayerRecordLength);
}

// Fills every field of a statistic line with values that depend on `seed` and returns its 64 bytes.
Bytes FillLine(StatLine& line, int seed) {
  int16_t* counters[] = {&line.Games,
                         &line.GamesStarted,
                         &line.Minutes,
                         &line.FieldGoalsAttempted,
                         &line.FieldGoalsMade,
                         &line.ThreesAttempted,
                         &line.ThreesMade,
                         &line.FreeThrowsAttempted,
                         &line.FreeThrowsMade,
                         &line.Rebounds,
                         &line.OffensiveRebounds,
                         &line.Assists,
                         &line.Steals,
                         &line.BlockedShots,
                         &line.Turnovers,
                         &line.PersonalFouls,
                         &line.Disqualifications};
  Bytes bytes;
  for (int i = 0; i < 17; ++i) {
    *counters[i] = static_cast<int16_t>(seed * 256 + i + 1);
    bytes.push_back(static_cast<unsigned char>(i + 1));
    bytes.push_back(static_cast<unsigned char>(seed));
  }
  line.Technicals = 0x22;
  line.GameMvps = 0x23;
  line.Dunks = static_cast<int16_t>(seed * 256 + 0x24);
  line.DunksMarker = 99;
  line.EjectionsMarker = 98;
  line.Flagrant2Fouls = 0x28;
  line.Ejections = 0x29;
  std::string team = "Team " + std::to_string(seed);
  line.TeamName.set(team);
  Bytes tail = {0x22, 0x23, 0x24, static_cast<unsigned char>(seed), 99, 98, 0x28, 0x29};
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  team.resize(22, ' ');
  bytes.insert(bytes.end(), team.begin(), team.end());
  return bytes;
}

TEST_F(PlayerRecordTest, StatisticLinesLieInEachArrayBySet) {
  struct Array {
    const char* name;
    std::size_t offset;
    FieldArray<StatLine, 1, 3> PlayerRecord::*lines;
  };
  const Array arrays[] = {{"Stats", 48, &PlayerRecord::Stats},
                          {"HomeStats", 240, &PlayerRecord::HomeStats},
                          {"RoadStats", 432, &PlayerRecord::RoadStats}};
  PlayerRecord r{};
  std::vector<std::pair<std::size_t, Bytes>> expected;
  int seed = 1;
  for (const Array& a : arrays) {
    for (int set = 1; set <= 3; ++set) {
      expected.emplace_back(a.offset + static_cast<std::size_t>(set - 1) * 64,
                            FillLine((r.*a.lines)[set], seed++));
    }
  }
  expected.emplace_back(816 + 64, FillLine(r.Highs[2], seed++));

  Bytes slot = writeAndReadSlot(r, 1);
  for (const auto& [offset, bytes] : expected) {
    SCOPED_TRACE("line at " + std::to_string(offset));
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(Bytes(slot.begin() + static_cast<std::ptrdiff_t>(offset),
                    slot.begin() + static_cast<std::ptrdiff_t>(offset + 64)),
              bytes);
  }
  // Line 2 of the overall statistics starts at 112 and line 3 at 176.
  EXPECT_EQ(slot[112], 1);
  EXPECT_EQ(slot[113], 2);
  EXPECT_EQ(slot[176], 1);
  EXPECT_EQ(slot[177], 3);
}

TEST(StatLineTest, PointsAreTwiceFieldGoalsPlusThreesPlusFreeThrows) {
  StatLine line{};
  line.FieldGoalsMade = 10;
  line.ThreesMade = 3;
  line.FreeThrowsMade = 5;
  EXPECT_EQ(line.Points(), 28);
}

TEST_F(PlayerRecordTest, WriteKeepsTheLastByteOfTheSlotAndTheOtherSlots) {
  put(kPlayerFileName, Bytes(3 * kPlayerRecordLength, 0xAB));
  PlayerRecord r{};
  r.PlayerId = 2;
  r.TeamNumber = 5;
  writeAndReadSlot(r, 2);

  Bytes all = bytes(kPlayerFileName);
  ASSERT_EQ(all.size(), 3 * kPlayerRecordLength);
  for (std::size_t i = 0; i < all.size(); ++i) {
    bool inRecord = i >= kPlayerRecordLength && i < kPlayerRecordLength + sizeof(PlayerRecord);
    if (!inRecord) {
      ASSERT_EQ(all[i], 0xAB) << "byte " << i;
    }
  }
  EXPECT_EQ(all[kPlayerRecordLength + 1091], 2);
  EXPECT_EQ(all[kPlayerRecordLength + 1093], 5);
}

TEST_F(PlayerRecordTest, FileWhoseLastSlotWasWrittenLastIsOneByteShort) {
  PlayerRecord r{};
  r.PlayerId = 10;
  r.LastName.set("Jones");
  writeAndReadSlot(r, 10);
  EXPECT_EQ(fs::file_size(file()), 10 * kPlayerRecordLength - 1);

  base::RecordFile records(file(), kPlayerRecordLength);
  PlayerRecord back;
  records.readRecord(10, back);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
  EXPECT_EQ(back.LastName.trimmed(), "Jones");
  EXPECT_EQ(back.LastName.str(), "Jones          ");
}

}  // namespace
