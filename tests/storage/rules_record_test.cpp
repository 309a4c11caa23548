#include "storage/records/rules_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;
using RulesRecordFileTest = RecordFileTest;

void WriteRecord(const std::string& file, const RulesRecord& r) {
  base::RecordFile(file, kRulesRecordLength).writeRecord(1, r);
}

TEST_F(RulesRecordFileTest, FieldsAndArrayElementsLandAtTheirFileOffsets) {
  RulesRecord r{};
  r.DivisionNames[1].set("Atlantic");
  r.DivisionNames[36].set("Last");
  r.LeagueName.set("League");
  r.PeriodsPerGame = 4;
  r.TeamFoulLimits[1] = 5;
  r.TeamFoulLimits[2] = 4;
  r.TeamFoulLimits[3] = 3;
  r.FoulPenalty[1] = 2;
  r.FoulPenalty[3] = 1;
  r.StandingsModeMarker = 99;
  r.FavoriteTeams[1] = 1;
  r.FavoriteTeams[360] = 2;
  r.FavoriteTeams[720] = 3;
  r.PlayAnalysisOffenseTeam = 0x0102;
  r.UsageGamesLevels[1] = 10;
  r.UsageMinutesLevels[3] = 30;
  r.PauseTeamsMarker = 77;
  r.PauseTeams[0] = 7;
  r.PauseTeams[1] = 255;
  r.PauseTeams[720] = 254;
  r.KeyPlayPauseTime = 4;
  r.PausePlayerReaches[5] = 6;
  r.DraftMinutesMax = 9999;
  r.DraftYearMax = -1;
  r.LeagueLogo.set("LeagueLogo.jpg");
  r.ScheduleFile.set("Sked.skd");
  r.ExporterName.set("MyName");
  r.ReboundReset = 14;
  r.Reserved2568.set(std::string(99, '.') + "Z");

  const std::vector<Placed> expected = {
      {0, TextBytes("Atlantic", 15)},
      {15 * 35, TextBytes("Last", 15)},
      {540, TextBytes("League", 30)},
      {570, {4}},
      {574, {5, 4, 3}},
      {577, {2, 0, 1}},
      {607, {99}},
      // team t at 609 + t
      {609 + 1, {1}},
      {609 + 360, {2}},
      {609 + 720, {3}},
      {1330, {0}},
      {1663, {10}},
      {1668, {30}},
      {1674, {0x02, 0x01}},
      {1679, {77}},
      // team t at 1680 + t
      {1680, {7}},
      {1680 + 1, {255}},
      {1680 + 720, {254}},
      {2401, {4}},
      {2412, {6}},
      {2422, {0x0F, 0x27}},
      {2434, {0xFF, 0xFF}},
      {2440, TextBytes("LeagueLogo.jpg", 50)},
      {2502, TextBytes("Sked.skd", 30)},
      {2533, TextBytes("MyName", 25)},
      {2567, {14}},
      {2568, TextBytes(std::string(99, '.') + "Z", 100)},
      {2667, {'Z'}},  // the record's last byte
  };

  WriteRecord(path(kRulesFileName), r);
  // Every field not set stays zero.
  ExpectOnlyPlaced(bytes(kRulesFileName), sizeof(RulesRecord), expected);

  // Reading the slot back gives the same record, element for element.
  RulesRecord back{};
  base::RecordFile(path(kRulesFileName), kRulesRecordLength).readRecord(1, back);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
  const RulesRecord& cback = back;
  EXPECT_EQ(cback.TeamFoulLimits[3], 3);
  EXPECT_EQ(cback.FoulPenalty[1], 2);
  EXPECT_EQ(cback.UsageMinutesLevels[3], 30);
  EXPECT_EQ(cback.DivisionNames[36].rtrimmed(), "Last");
}

TEST_F(RulesRecordFileTest, WriteKeepsTheRestOfTheSlot) {
  Bytes old(kRulesRecordLength);
  for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i * 7 + 3);
  put(kRulesFileName, old);

  RulesRecord r{};
  r.PeriodsPerGame = 4;
  WriteRecord(path(kRulesFileName), r);

  const Bytes file = bytes(kRulesFileName);
  ASSERT_EQ(file.size(), kRulesRecordLength);
  EXPECT_EQ(file[570], 4);
  EXPECT_EQ(file[2667], 0);  // the record's last byte is written
  EXPECT_EQ(Bytes(file.begin() + sizeof(RulesRecord), file.end()),
            Bytes(old.begin() + sizeof(RulesRecord), old.end()));
}

}  // namespace
