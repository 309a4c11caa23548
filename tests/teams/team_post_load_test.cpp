#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "storage/loaded_slot_fixture.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/game_plan_record.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "teams/depth_chart_refresh.h"
#include "teams/team_loader.h"

namespace {

using loaded_slot_test::LoadedSlotTest;
using namespace ZQLOADTEAM;

class TeamPostLoadTest : public LoadedSlotTest {
 protected:
  TeamPostLoadTest() { p.folders.LeagueFolder = league.path(); }

  DailyLineupRecord& daily(int place) {
    return p.teamSlots.DailyLineups.at(static_cast<std::size_t>(slot().Number() * 32 + place));
  }
  void writeDaily(int id, const DailyLineupRecord& r) {
    base::RecordFile f(league.file(kDailyLineupFileName), kDailyLineupRecordLength);
    f.writeRecord(id, r);
  }
  std::vector<char> fileBytes(const char* name) const {
    std::ifstream in(league.file(name), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A player with a real season who scores in the depth chart at his primary position.
  PlayerRecord& regular(RosterPlace place, int position) {
    PlayerRecord& r = addPlayer(place.Number());
    r.PrimaryPosition = static_cast<std::uint8_t>(position);
    r.Stats[1].Games = 80;
    r.Stats[1].Minutes = static_cast<std::int16_t>(3000 - 100 * place.Number());
    return r;
  }

  int specialLineupEntries() {
    int count = 0;
    for (int place = 1; place <= 30; ++place) {
      for (const std::uint8_t entry : at(place).SpecialLineups) count += entry != 0 ? 1 : 0;
    }
    return count;
  }

  testsupport::TempFolder league;
};

// --- daily lineups ---

TEST_F(TeamPostLoadTest, DailyLineupsByPlayerId) {
  DailyLineupRecord unmarked{};
  unmarked.InactiveDates[0] = 77;
  unmarked.InactiveDates[1] = 305;
  unmarked.InactiveDates[100] = 1231;
  writeDaily(17, unmarked);
  DailyLineupRecord marked{};
  marked.DailyVersion = 99;
  marked.InactiveDates[1] = 305;
  marked.InactiveDates[100] = 1231;
  writeDaily(18, marked);
  writeDaily(19, marked);
  const std::vector<char> before = fileBytes(kDailyLineupFileName);

  addPlayer(4).PlayerId = 17;
  addPlayer(6).PlayerId = 18;
  addPlayer(7).PlayerId = 19;
  at(7).TeamNumber = 9;  // another team's player
  addPlayer(8).PlayerId = 0;
  addPlayer(9).PlayerId = -3;       // names no record: skipped as id 0
  daily(7).InactiveDates[3] = 555;  // left from the slot's earlier team
  daily(8).InactiveDates[3] = 556;
  daily(9).InactiveDates[3] = 557;

  LoadDailyLineups(p, loaded());

  EXPECT_EQ(daily(4).DailyVersion, 99);
  EXPECT_EQ(daily(4).InactiveDates[0], 77);
  EXPECT_EQ(daily(4).InactiveDates[1], 0);
  EXPECT_EQ(daily(4).InactiveDates[100], 0);
  EXPECT_EQ(std::memcmp(&daily(6), &marked, sizeof marked), 0);
  EXPECT_EQ(daily(7).InactiveDates[3], 555);
  EXPECT_EQ(daily(7).DailyVersion, 0);
  EXPECT_EQ(daily(8).InactiveDates[3], 556);
  EXPECT_EQ(daily(9).InactiveDates[3], 557);
  EXPECT_EQ(daily(9).DailyVersion, 0);
  EXPECT_EQ(fileBytes(kDailyLineupFileName), before);  // the load writes nothing
}

TEST_F(TeamPostLoadTest, DailyLineupsFromAMissingFile) {
  addPlayer(1).PlayerId = 40;
  daily(1).InactiveDates[5] = 202;
  LoadDailyLineups(p, loaded());
  // Opening the file makes it, empty; nothing is written into it.
  ASSERT_TRUE(std::filesystem::exists(league.file(kDailyLineupFileName)));
  EXPECT_EQ(std::filesystem::file_size(league.file(kDailyLineupFileName)), 0u);
  EXPECT_EQ(daily(1).DailyVersion, 99);
  EXPECT_EQ(daily(1).InactiveDates[5], 0);
}

// A folder the user may not write: the missing file cannot be made and reads as empty.
TEST_F(TeamPostLoadTest, DailyLineupsFromAFileThatCannotBeMade) {
  addPlayer(1).PlayerId = 40;
  daily(1).InactiveDates[5] = 202;
  const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(league.path(), [&] {
    LoadDailyLineups(p, loaded());
    EXPECT_EQ(daily(1).DailyVersion, 99);
    EXPECT_EQ(daily(1).InactiveDates[5], 0);
  });
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  testsupport::ReportChildFailures(run);
  EXPECT_FALSE(std::filesystem::exists(league.file(kDailyLineupFileName)));
}

// --- depth chart, special lineups and game plan ---

TEST_F(TeamPostLoadTest, NewTeamGetsDepthChartGamePlanAndRotationOnce) {
  for (int place = 1; place <= 6; ++place) regular(RosterPlace{place}, (place - 1) % 5 + 1);
  at(1).Rotation(1, 1) = 3;
  p.teamSlots.GamePlans[kTeam].RotationByPosition(1, 1, 1) = 4;

  RefreshDepthChartAndGamePlan(p, loaded());
  RegenerateSpecialLineupsOnce(p, loaded());

  EXPECT_EQ(team().DepthChartMarker, 2);
  EXPECT_EQ(team().SpecialLineupsMarker, 99);
  EXPECT_EQ(p.teamSlots.GamePlans[kTeam].PlanVersion, kGamePlanVersion);
  EXPECT_EQ(at(1).DepthRank[1], 6);  // the best point guard
  EXPECT_EQ(at(1).Rotation(1, 1), 0);
  EXPECT_EQ(p.teamSlots.GamePlans[kTeam].RotationByPosition(1, 1, 1), 0);
  EXPECT_GT(specialLineupEntries(), 0);

  // With the markers in place the team keeps its own depth chart, lineups and rotation.
  at(1).DepthRank[1] = 2;
  for (int place = 1; place <= 6; ++place) at(place).SpecialLineups.fill(0);
  at(1).Rotation(1, 1) = 3;
  RefreshDepthChartAndGamePlan(p, loaded());
  RegenerateSpecialLineupsOnce(p, loaded());
  EXPECT_EQ(at(1).DepthRank[1], 2);
  EXPECT_EQ(specialLineupEntries(), 0);
  EXPECT_EQ(at(1).Rotation(1, 1), 3);
}

TEST_F(TeamPostLoadTest, OldGamePlanVersionRebuildsPlanDepthAndRotationOnly) {
  for (int place = 1; place <= 6; ++place) regular(RosterPlace{place}, (place - 1) % 5 + 1);
  team().DepthChartMarker = 2;
  team().SpecialLineupsMarker = 99;
  at(1).SpecialLineups[4] = 5;
  at(1).Rotation(2, 7) = 1;
  p.teamSlots.GamePlans[kTeam].PlanVersion = 19;

  RefreshDepthChartAndGamePlan(p, loaded());
  RegenerateSpecialLineupsOnce(p, loaded());

  EXPECT_EQ(p.teamSlots.GamePlans[kTeam].PlanVersion, kGamePlanVersion);
  EXPECT_EQ(at(1).DepthRank[1], 6);
  EXPECT_EQ(at(1).Rotation(2, 7), 0);
  EXPECT_EQ(at(1).SpecialLineups[4], 5);
}

TEST_F(TeamPostLoadTest, PositionCorrection) {
  team().City = "Springfield";
  team().SeasonYear = 1985;
  const PositionCorrection table[] = {{"Springfield", 1985, "Tom", "Tall", 1985, 5, 4, 5}};
  auto tom = [&](int place, int baseYear, int primary) -> PlayerRecord& {
    PlayerRecord& r = regular(RosterPlace{place}, primary);
    r.FirstName = "Tom";
    r.LastName = " Tall";
    r.BaseYear = static_cast<std::int16_t>(baseYear);
    return r;
  };
  PlayerRecord& wrongYear = tom(1, 1984, 5);
  PlayerRecord& first = tom(2, 1985, 5);
  PlayerRecord& second = tom(3, 1985, 5);

  ApplyPositionCorrections(p, loaded(), table);

  EXPECT_EQ(wrongYear.PrimaryPosition, 5);
  EXPECT_EQ(first.PrimaryPosition, 4);
  EXPECT_EQ(first.SecondaryPosition, 5);
  EXPECT_EQ(first.DepthRank[4], 6);  // the depth chart was built anew: now the first power forward
  EXPECT_EQ(second.PrimaryPosition, 5);

  // Another season of the team: nothing.
  team().SeasonYear = 1986;
  second.DepthRank[5] = 0;
  ApplyPositionCorrections(p, loaded(), table);
  EXPECT_EQ(second.PrimaryPosition, 5);
  EXPECT_EQ(second.DepthRank[5], 0);
}

// --- the passes in their order ---

// A team loaded into slot 3: the shot shares work on slot 1, and every later pass still works on slot 3.
// SlotIndex and CurrentTeam are neither read nor moved.
TEST_F(TeamPostLoadTest, PassesWorkOnTheLoadedSlot) {
  useSlot(TeamSlot{3});
  PlayerRecord& r = regular(RosterPlace{1}, 1);
  p.teamSlots.Player(Side::Visitor, 1) = PlayerRecord{};
  p.teamSlots.SlotIndex = TeamSlot{4};
  p.teamSlots.CurrentTeam = 0;

  RunPostLoadPasses(p, loaded());

  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 4);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 0);
  EXPECT_EQ(r.VersionMarker18, 33);
  EXPECT_EQ(r.UsageMarker, 33);
  EXPECT_EQ(r.DepthRank[1], 6);
  EXPECT_EQ(r.OriginalTeamMarker, 22);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 1).VersionMarker18, 0);
  EXPECT_EQ(team().DepthChartMarker, 2);
  EXPECT_EQ(team().Reserved1294, 99);
}

// The three-point cap comes after the rating scale correction.
TEST_F(TeamPostLoadTest, PassesRunInOrder) {
  PlayerRecord& r = regular(RosterPlace{1}, 2);
  r.DefReboundRating = 60;
  r.ThreeRating = 150;  // 15.5 on the new scale: whole part 15, then capped at 10
  RunPostLoadPasses(p, loaded());
  EXPECT_EQ(r.DefReboundRating, 6);
  EXPECT_EQ(r.ThreeRating, 10);
}

}  // namespace
