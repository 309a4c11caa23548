#include "storage/records/game_plan_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "storage/records/daily_lineup_record.h"
#include "support/record_bytes.h"

namespace fs = std::filesystem;

namespace {

using namespace record_bytes;

using GamePlanRecordTest = RecordFileTest;
using DailyLineupRecordTest = RecordFileTest;

using PlanCase = FieldCase<GamePlanRecord>;

TEST_F(GamePlanRecordTest, ValueInitialisedRecordIsAllZeroBytes) {
  EXPECT_TRUE(ValueInitialisedIsZero<GamePlanRecord>());
}

TEST_F(GamePlanRecordTest, FieldsLieAtTheirFileOffsets) {
  std::vector<PlanCase> cases = {
      {"PlanVersion", 0, Le16(20), [](GamePlanRecord& g) { g.PlanVersion = kGamePlanVersion; }},
      {"PlanTeam", 2, Le16(720), [](GamePlanRecord& g) { g.PlanTeam = 720; }},
      {"RosterAvailability[30]", 33, {99}, [](GamePlanRecord& g) { g.RosterAvailability[30] = 99; }},
      {"PlanOpponents(0)", 34, Le16(17), [](GamePlanRecord& g) { g.PlanOpponents[0] = 17; }},
      {"PlanOpponents(10)", 54, Le16(719), [](GamePlanRecord& g) { g.PlanOpponents[10] = 719; }},
      // Period a, segment s, position c at 56 + (c - 1) * 100 + (s - 1) * 5 + (a - 1).
      {"RotationByPosition(1,1,1)", 56, {1}, [](GamePlanRecord& g) { g.RotationByPosition(1, 1, 1) = 1; }},
      {"RotationByPosition(5,1,1)", 60, {2}, [](GamePlanRecord& g) { g.RotationByPosition(5, 1, 1) = 2; }},
      {"RotationByPosition(1,2,1)", 61, {3}, [](GamePlanRecord& g) { g.RotationByPosition(1, 2, 1) = 3; }},
      {"RotationByPosition(1,1,2)", 156, {4}, [](GamePlanRecord& g) { g.RotationByPosition(1, 1, 2) = 4; }},
      {"RotationByPosition(5,20,5)",
       555,
       {30},
       [](GamePlanRecord& g) { g.RotationByPosition(5, 20, 5) = 30; }},
      {"Reserved556 last", 585, {7}, [](GamePlanRecord& g) { g.Reserved556(5, 6) = 7; }},
      // Player i, kind k at 586 + (k - 1) * 30 + (i - 1).
      {"RosterShotSelection(30,1)", 615, {5}, [](GamePlanRecord& g) { g.RosterShotSelection(30, 1) = 5; }},
      {"RosterShotSelection(1,5)", 706, {4}, [](GamePlanRecord& g) { g.RosterShotSelection(1, 5) = 4; }},
      {"RosterShotSelection(30,5)", 735, {3}, [](GamePlanRecord& g) { g.RosterShotSelection(30, 5) = 3; }},
      // Plan p, player i at table + (i - 1) * 11 + p.
      {"CoverInside(0,1)", 901, {1}, [](GamePlanRecord& g) { g.CoverInside(0, 1) = 1; }},
      {"CoverInside(10,1)", 911, {2}, [](GamePlanRecord& g) { g.CoverInside(10, 1) = 2; }},
      {"CoverInside(0,2)", 912, {3}, [](GamePlanRecord& g) { g.CoverInside(0, 2) = 3; }},
      {"CoverInside(10,30)", 1230, {6}, [](GamePlanRecord& g) { g.CoverInside(10, 30) = 6; }},
      {"CoverOutside(0,1)", 1231, {4}, [](GamePlanRecord& g) { g.CoverOutside(0, 1) = 4; }},
      {"CoverThree(0,1)", 1561, {5}, [](GamePlanRecord& g) { g.CoverThree(0, 1) = 5; }},
      {"DoubleInside(0,1)", 1891, {1}, [](GamePlanRecord& g) { g.DoubleInside(0, 1) = 1; }},
      {"DoubleOutside(0,1)", 2221, {1}, [](GamePlanRecord& g) { g.DoubleOutside(0, 1) = 1; }},
      {"DoubleThree(3,2)", 2551 + 11 + 3, {1}, [](GamePlanRecord& g) { g.DoubleThree(3, 2) = 1; }},
      {"DefenseUsage(10,30)", 3210, {3}, [](GamePlanRecord& g) { g.DefenseUsage(10, 30) = 3; }},
      // Player i, lineup k at 3222 + (k - 1) * 30 + (i - 1).
      {"RosterSpecialLineups(2,1)", 3223, {1}, [](GamePlanRecord& g) { g.RosterSpecialLineups(2, 1) = 1; }},
      {"RosterSpecialLineups(30,10)",
       3521,
       {5},
       [](GamePlanRecord& g) { g.RosterSpecialLineups(30, 10) = 5; }},
      {"PlanMarker1", 3522, {99}, [](GamePlanRecord& g) { g.PlanMarker1 = 99; }},
      {"RosterPreferredPositions(1,2)",
       3553,
       {1},
       [](GamePlanRecord& g) { g.RosterPreferredPositions(1, 2) = 1; }},
      {"RosterPreferredPositions(30,5)",
       3672,
       {1},
       [](GamePlanRecord& g) { g.RosterPreferredPositions(30, 5) = 1; }},
      {"RosterOnlyBlowouts[1]", 3673, {1}, [](GamePlanRecord& g) { g.RosterOnlyBlowouts[1] = 1; }},
      {"RosterNeverBlowouts[1]", 3703, {1}, [](GamePlanRecord& g) { g.RosterNeverBlowouts[1] = 1; }},
      {"RosterUsageMinutes[30]", 3762, {36}, [](GamePlanRecord& g) { g.RosterUsageMinutes[30] = 36; }},
      {"Reserved3774", 3774, {99}, [](GamePlanRecord& g) { g.Reserved3774 = 99; }},
      {"RosterNeverBlowouts2[1]", 3775, {1}, [](GamePlanRecord& g) { g.RosterNeverBlowouts2[1] = 1; }},
      {"RosterDontPlayCrunchTime[1]",
       3805,
       {1},
       [](GamePlanRecord& g) { g.RosterDontPlayCrunchTime[1] = 1; }},
      {"RosterDontPlayWhenTired[30]",
       3864,
       {1},
       [](GamePlanRecord& g) { g.RosterDontPlayWhenTired[30] = 1; }},
      {"PlanMarker2", 3865, {99}, [](GamePlanRecord& g) { g.PlanMarker2 = 99; }},
      {"ComputerMatchups", 3866, {1}, [](GamePlanRecord& g) { g.ComputerMatchups = 1; }},
      {"PlanMarker3", 3867, {99}, [](GamePlanRecord& g) { g.PlanMarker3 = 99; }},
      {"OverallPace", 3868, {4}, [](GamePlanRecord& g) { g.OverallPace = 4; }},
      {"PlanMarker4", 3869, {99}, [](GamePlanRecord& g) { g.PlanMarker4 = 99; }},
      {"CoachPicture", 3870, TextBytes("Auerbach.jpg" + std::string(28, ' ')),
       [](GamePlanRecord& g) { g.CoachPicture.set("Auerbach.jpg"); }},
      {"PlanMarker5", 3910, {99}, [](GamePlanRecord& g) { g.PlanMarker5 = 99; }},
      {"UniformPictures(1) road", 3911, TextBytes("Uni-Road-Boston.jpg" + std::string(31, ' ')),
       [](GamePlanRecord& g) { g.UniformPictures[1].set("Uni-Road-Boston.jpg"); }},
      {"UniformPictures(2) home", 3961, TextBytes("Uni-Home-Boston.jpg" + std::string(31, ' ')),
       [](GamePlanRecord& g) { g.UniformPictures[2].set("Uni-Home-Boston.jpg"); }},
      {"PlanMarker6", 4011, {99}, [](GamePlanRecord& g) { g.PlanMarker6 = 99; }},
      {"UseDailyLineups", 4012, {1}, [](GamePlanRecord& g) { g.UseDailyLineups = 1; }},
      {"ActivateAdditionalPlayers", 4013, {1}, [](GamePlanRecord& g) { g.ActivateAdditionalPlayers = 1; }},
      // Player i, entry k at 4014 + ((k - 1) * 30 + (i - 1)) * 2.
      {"RosterInactiveDates(1,1)", 4014, Le16(205),
       [](GamePlanRecord& g) { g.RosterInactiveDates(1, 1) = 205; }},
      {"RosterInactiveDates(2,1)", 4016, Le16(206),
       [](GamePlanRecord& g) { g.RosterInactiveDates(2, 1) = 206; }},
      {"RosterInactiveDates(1,2)", 4074, Le16(207),
       [](GamePlanRecord& g) { g.RosterInactiveDates(1, 2) = 207; }},
      {"RosterInactiveDates(30,100)", 10012, Le16(1231),
       [](GamePlanRecord& g) { g.RosterInactiveDates(30, 100) = 1231; }},
      {"PlanMarker7", 10014, {99}, [](GamePlanRecord& g) { g.PlanMarker7 = 99; }},
      {"AlsoKnownAs(3)", 10021, TextBytes("BOS"), [](GamePlanRecord& g) { g.AlsoKnownAs[3].set("BOS"); }},
      {"Reserved10024", 10024, TextBytes("x"), [](GamePlanRecord& g) { g.Reserved10024.bytes[0] = 'x'; }},
      {"Reserved11024 (last byte)", 12023, TextBytes("y"),
       [](GamePlanRecord& g) { g.Reserved11024.bytes[999] = 'y'; }},
  };
  // The seventeen team settings, one element per plan 0..10.
  struct Setting {
    const char* name;
    std::size_t offset;
    FieldArray<uint8_t, 0, 10> GamePlanRecord::*member;
  };
  const Setting settings[] = {
      {"CoverageOff", 736, &GamePlanRecord::CoverageOff},
      {"CoverageLoose", 747, &GamePlanRecord::CoverageLoose},
      {"CoverageTight", 758, &GamePlanRecord::CoverageTight},
      {"CoverageDeny", 769, &GamePlanRecord::CoverageDeny},
      {"CoverageFoul", 780, &GamePlanRecord::CoverageFoul},
      {"PressTrap", 791, &GamePlanRecord::PressTrap},
      {"InsideHelp", 802, &GamePlanRecord::InsideHelp},
      {"OutsideHelp", 813, &GamePlanRecord::OutsideHelp},
      {"UseZones", 824, &GamePlanRecord::UseZones},
      {"DoubleTeams", 835, &GamePlanRecord::DoubleTeams},
      {"FastbreakPlay", 846, &GamePlanRecord::FastbreakPlay},
      {"DrivePlay", 857, &GamePlanRecord::DrivePlay},
      {"InsidePlay", 868, &GamePlanRecord::InsidePlay},
      {"OutsidePlay", 879, &GamePlanRecord::OutsidePlay},
      {"ThreePlay", 890, &GamePlanRecord::ThreePlay},
      {"OffenseCrashBoards", 3211, &GamePlanRecord::OffenseCrashBoards},
      {"DefenseCrashBoards", 3763, &GamePlanRecord::DefenseCrashBoards},
  };
  for (const Setting& s : settings) {
    auto member = s.member;
    cases.push_back({std::string(s.name) + " plan 0", s.offset, {10}, [member](GamePlanRecord& g) {
                       (g.*member)[0] = 10;
                     }});
    cases.push_back({std::string(s.name) + " plan 10", s.offset + 10, {7}, [member](GamePlanRecord& g) {
                       (g.*member)[10] = 7;
                     }});
  }
  ExpectFieldsAtOffsets(cases, path(kGamePlanFileName), kGamePlanRecordLength);
}

TEST_F(GamePlanRecordTest, WriteKeepsTheRestOfTheSlot) {
  GamePlanRecord g{};
  ExpectWriteKeepsRestOfSlot(path(kGamePlanFileName), kGamePlanRecordLength, g);
}

TEST_F(GamePlanRecordTest, CoachingFileHoldsThePlanAsRecordOne) {
  GamePlanRecord g{};
  g.PlanVersion = kGamePlanVersion;
  g.PlanTeam = 12;
  g.CoverThree(4, 17) = 5;
  g.AlsoKnownAs[1].set("MNL");
  const std::string coa = path("Lakers.coa");
  {
    base::RecordFile file(coa, kGamePlanRecordLength);
    file.writeRecord(1, g);
  }
  EXPECT_EQ(fs::file_size(coa), sizeof(GamePlanRecord));
  base::RecordFile file(coa, kGamePlanRecordLength);
  GamePlanRecord back;
  file.readRecord(1, back);
  EXPECT_EQ(std::memcmp(&back, &g, sizeof g), 0);
  EXPECT_EQ(back.CoverThree(4, 17), 5);
  EXPECT_EQ(back.AlsoKnownAs[1].trimmed(), "MNL");
}

using DailyCase = FieldCase<DailyLineupRecord>;

TEST_F(DailyLineupRecordTest, ValueInitialisedRecordIsAllZeroBytes) {
  EXPECT_TRUE(ValueInitialisedIsZero<DailyLineupRecord>());
}

TEST_F(DailyLineupRecordTest, FieldsLieAtTheirFileOffsets) {
  const std::vector<DailyCase> cases = {
      {"DailyVersion", 0, {99}, [](DailyLineupRecord& d) { d.DailyVersion = kDailyLineupVersion; }},
      {"InactiveDates(0)", 1, Le16(1), [](DailyLineupRecord& d) { d.InactiveDates[0] = 1; }},
      // 5 October: month order 2, day 5.
      {"InactiveDates(1)", 3, Le16(205),
       [](DailyLineupRecord& d) { d.InactiveDates[1] = DailyDateCode(2, 5); }},
      {"InactiveDates(100)", 201, Le16(1231),
       [](DailyLineupRecord& d) { d.InactiveDates[100] = DailyDateCode(12, 31); }},
  };
  ExpectFieldsAtOffsets(cases, path(kDailyLineupFileName), kDailyLineupRecordLength);
}

TEST_F(DailyLineupRecordTest, WriteKeepsTheRestOfTheSlot) {
  DailyLineupRecord d{};
  ExpectWriteKeepsRestOfSlot(path(kDailyLineupFileName), kDailyLineupRecordLength, d);
}

}  // namespace
