#include "engine/depth_chart.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/lineups/roster_grids.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace {

constexpr int kTeam = 12;
constexpr TeamSlot kSlot{2};

struct Line {
  int primary, secondary, spot, games, minutes;
  std::int32_t salary = 0;
};

// The bytes of a record as it is stored.
template <class R>
std::vector<std::uint8_t> RecordBytes(const R& record) {
  std::vector<std::uint8_t> bytes(sizeof record);
  std::memcpy(bytes.data(), &record, sizeof record);
  return bytes;
}

PlayerRecord& At(Program& p, int place) { return p.teamSlots.Player(kSlot, place); }

PlayerRecord& Put(Program& p, RosterPlace place, const Line& line, int team = kTeam) {
  PlayerRecord& player = p.teamSlots.Player(kSlot, place);
  player.TeamNumber = static_cast<std::int16_t>(team);
  player.PrimaryPosition = static_cast<std::uint8_t>(line.primary);
  player.SecondaryPosition = static_cast<std::uint8_t>(line.secondary);
  player.SpotPosition = static_cast<std::uint8_t>(line.spot);
  player.Stats[kRealSet].Games = static_cast<std::int16_t>(line.games);
  player.Stats[kRealSet].Minutes = static_cast<std::int16_t>(line.minutes);
  player.Salary = line.salary;
  return player;
}

// Depth ranks of places 1..n at `position`.
std::vector<int> Ranks(Program& p, int position, int n) {
  std::vector<int> ranks;
  for (int place = 1; place <= n; ++place) ranks.push_back(At(p, place).DepthRank[position]);
  return ranks;
}

}  // namespace

// Position 1: A 30 x 6 x 1.5 = 270, B 1180 / 60 x 3 = 59, C 5.625 x 0.2 = 1.125, D 40 x 0.1 = 4.
// Position 2: B 19.67 x 6 x 1.08 = 127.4, A 30 x 3 = 90, C 16.875 x 0.2 = 3.4.
TEST(GenerateDepth, WorkedExample) {
  Program p;
  Put(p, RosterPlace{1}, {1, 2, 0, 79, 2400, 5000});
  Put(p, RosterPlace{2}, {2, 1, 0, 59, 1180, 800});
  Put(p, RosterPlace{3}, {3, 2, 1, 15, 90, 400});
  Put(p, RosterPlace{4}, {1, 0, 0, 5, 40, 0});
  ZQROSTER::GenerateDepth(p, kSlot, kTeam);
  EXPECT_EQ(Ranks(p, 1, 4), (std::vector<int>{6, 5, 3, 4}));
  EXPECT_EQ(Ranks(p, 2, 4), (std::vector<int>{5, 6, 4, 0}));
  EXPECT_EQ(Ranks(p, 3, 4), (std::vector<int>{0, 0, 6, 0}));  // 90 / 16 x 6 x 0.2 x 1.04 = 7.0
  EXPECT_EQ(Ranks(p, 4, 4), (std::vector<int>{0, 0, 0, 0}));
}

// A real games count of -1 (damaged data) would divide the minutes by zero and rank the player first
// at the score's cap; he scores no minutes and is not ranked.
TEST(GenerateDepth, DamagedGamesOfMinusOneScoreNoMinutes) {
  Program p;
  Put(p, RosterPlace{1}, {1, 0, 0, -1, 2400});
  Put(p, RosterPlace{2}, {1, 0, 0, 79, 2400});  // 30 x 6 = 180
  ZQROSTER::GenerateDepth(p, kSlot, kTeam);
  EXPECT_EQ(Ranks(p, 1, 2), (std::vector<int>{0, 6}));
}

TEST(GenerateDepth, RanksByWholePartOfTheScore) {
  Program p;
  Put(p, RosterPlace{1}, {0, 0, 1, 9, 80});     // 8 x 0.1 = 0.8: never ranked
  Put(p, RosterPlace{2}, {0, 0, 1, 49, 2260});  // 45.2
  Put(p, RosterPlace{3}, {0, 0, 1, 9, 459});    // 45.9, same whole part: after place 2
  Put(p, RosterPlace{4}, {1, 0, 0, 0, 30000});  // 180000 held at 10000: first
  Put(p, RosterPlace{5}, {0, 0, 1, 0, 50});     // no games: 50 / 1 = 50
  Put(p, RosterPlace{6}, {0, 0, 1, 0, 9});      // no games, 9 x 0.1 = 0.9: never ranked
  Put(p, RosterPlace{7}, {1, 0, 0, 0, 0});      // nothing at all
  Put(p, RosterPlace{8}, {0, 0, 1, 39, 380});   // 9.5 x 0.4 = 3.8
  Put(p, RosterPlace{9}, {0, 0, 1, 40, 369});   // 9 unscaled from 40 games on
  Put(p, RosterPlace{10}, {0, 0, 1, 30, 279});  // 9 x 0.4 = 3.6 (30 to 39 games): seventh, not ranked
  Put(p, RosterPlace{11}, {0, 0, 1, 90, 900}, kTeam + 1);  // another team
  At(p, 11).DepthRank[1] = 6;
  At(p, 12).DepthRank[5] = 3;  // an empty place
  ZQROSTER::GenerateDepth(p, kSlot, kTeam);
  EXPECT_EQ(Ranks(p, 1, 12), (std::vector<int>{0, 4, 3, 6, 5, 0, 0, 1, 2, 0, 0, 0}));
  EXPECT_EQ(Ranks(p, 5, 12), (std::vector<int>(12, 0)));
}

TEST(GenerateDepth, FewCandidatesLeaveTheLowRanksEmptyAndTheSalaryFactorFollowsTheRules) {
  Program p;
  // Starter at two positions: primary 2 and the best secondary point guard.
  PlayerRecord& a = Put(p, RosterPlace{1}, {2, 1, 0, 80, 1620});  // 20 x 6 = 120 at 2, 20 x 3 = 60 at 1
  a.RealSalary = 10000;
  PlayerRecord& b = Put(p, RosterPlace{2}, {1, 0, 0, 80, 810});  // 10 x 6 = 60 at 1
  b.Salary = 5000;                                  // x 1.5 = 90 by value salary
  ZQROSTER::GenerateDepth(p, kSlot, kTeam);
  EXPECT_EQ(Ranks(p, 1, 2), (std::vector<int>{5, 6}));
  EXPECT_EQ(Ranks(p, 2, 2), (std::vector<int>{6, 0}));

  // By user salary: A's 10000 doubles his score at his primary position, B's user salary is 0.
  p.league.LeagueRules.SalaryValue = 1;
  Put(p, RosterPlace{3}, {2, 0, 0, 80, 1863});  // 23 x 6 = 138: beats A's 120 unless doubled
  ZQROSTER::GenerateDepth(p, kSlot, kTeam);
  EXPECT_EQ(Ranks(p, 1, 2), (std::vector<int>{6, 5}));  // B 60 ties A 60: lower place first
  EXPECT_EQ(Ranks(p, 2, 3), (std::vector<int>{6, 0, 5}));
}

TEST(GenerateSpecials, WorkedExampleAndFillOrder) {
  Program p;
  PlayerRecord& a = Put(p, RosterPlace{1}, {1, 2, 0, 80, 2800});
  a.OffenseRating = 150, a.PassingRating = 8;
  PlayerRecord& b = Put(p, RosterPlace{2}, {2, 1, 0, 40, 600});
  b.OffenseRating = 200, b.PassingRating = 9;
  a.SpecialLineups.fill(4);
  ZQROSTER::GenerateSpecials(p, kSlot, kTeam);
  // Offense: A 1000 x 53 = 53000 beats B 150 x 69 at point guard; B then takes shooting guard.
  EXPECT_EQ(a.SpecialLineups[2], 1);
  EXPECT_EQ(b.SpecialLineups[2], 2);
  // Blowout: B 150 beats A 1000 -> 100 -> 10; A then plays shooting guard (500 -> 50 -> 5).
  EXPECT_EQ(b.SpecialLineups[1], 1);
  EXPECT_EQ(a.SpecialLineups[1], 2);
  for (int entry = 8; entry <= 10; ++entry) EXPECT_EQ(a.SpecialLineups[entry], 0);
}

TEST(GenerateSpecials, CandidatesAndRounding) {
  Program p;
  // Blowout at point guard, 45 minutes in 80 games: secondary 500 -> 50 -> 5 -> 0.5, which rounds to 0,
  // so the primary player's 1000 -> 100 -> 10 -> 1 wins although he comes later.
  Put(p, RosterPlace{1}, {0, 1, 0, 80, 3600});
  Put(p, RosterPlace{2}, {1, 0, 0, 80, 3600});
  // Three Point at centre: primary, 25 games of 8 minutes: 1000 -> 500 -> 150 -> 45, x 1000 = 45000;
  // the secondary centre's 500 x 100 = 50000 is more.
  PlayerRecord& shooter = Put(p, RosterPlace{3}, {5, 0, 0, 25, 200});
  shooter.ThreeRating = 10;
  PlayerRecord& other = Put(p, RosterPlace{4}, {0, 5, 0, 80, 1600});
  other.ThreeRating = 1;
  // No real games: never chosen, whatever his ratings.
  PlayerRecord& idle = Put(p, RosterPlace{5}, {3, 0, 0, 0, 0});
  idle.ThreeRating = 10, idle.OffenseRating = 100;
  // Another team's player: never chosen, and his entries are cleared.
  PlayerRecord& stranger = Put(p, RosterPlace{6}, {3, 0, 0, 80, 3000}, kTeam + 1);
  stranger.ThreeRating = 10;
  stranger.SpecialLineups[3] = 3;
  ZQROSTER::GenerateSpecials(p, kSlot, kTeam);
  EXPECT_EQ(At(p, 1).SpecialLineups[1], 0);
  EXPECT_EQ(At(p, 2).SpecialLineups[1], 1);
  EXPECT_EQ(shooter.SpecialLineups[3], 0);
  EXPECT_EQ(other.SpecialLineups[3], 5);
  for (int s = 1; s <= 10; ++s) {
    EXPECT_EQ(idle.SpecialLineups[s], 0);
    EXPECT_EQ(stranger.SpecialLineups[s], 0);
  }
}

TEST(GenerateSpecials, APositionEnteredTwiceTakesTheBaseOfItsLastTest) {
  Program p;
  // Offense at point guard, 30 minutes in 80 games, equal ratings: primary and spot 1 gives the spot's
  // 100, below the secondary point guard's 500.
  PlayerRecord& twice = Put(p, RosterPlace{1}, {1, 0, 1, 80, 2400});
  PlayerRecord& secondary = Put(p, RosterPlace{2}, {2, 1, 0, 80, 2400});
  for (PlayerRecord* player : {&twice, &secondary}) player->OffenseRating = 100, player->PassingRating = 5;
  ZQROSTER::GenerateSpecials(p, kSlot, kTeam);
  EXPECT_EQ(secondary.SpecialLineups[2], 1);
  EXPECT_EQ(twice.SpecialLineups[2], 0);
}

TEST(GenerateSpecials, EqualValuesKeepTheEarlierPlace) {
  Program p;
  // Free Throw at small forward: 80 / 100 = 0.8 for both.
  for (int place : {1, 2}) {
    PlayerRecord& player = Put(p, RosterPlace{place}, {3, 0, 0, 80, 2400});
    player.Stats[kRealSet].FreeThrowsMade = 80;
    player.Stats[kRealSet].FreeThrowsAttempted = 99;
  }
  ZQROSTER::GenerateSpecials(p, kSlot, kTeam);
  EXPECT_EQ(At(p, 1).SpecialLineups[4], 3);
  EXPECT_EQ(At(p, 2).SpecialLineups[4], 0);
}

TEST(ClearRotationGrid, ClearsPlayersAndThePlanCopyOnly) {
  Program p;
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& player = At(p, place);
    player.TeamNumber = static_cast<std::int16_t>(place % 2 ? kTeam : kTeam + 1);
    player.Rotation.fill(3);
    player.LongFieldGoalStreak = 0x0707;  // bytes 1325..1326
    player.InjuryCheckCount = 7;          // byte 1427
  }
  GamePlanRecord& plan = p.teamSlots.GamePlans[kTeam];
  std::memset(&plan, 9, sizeof plan);
  GamePlanRecord& otherPlan = p.teamSlots.GamePlans[kTeam + 1];
  otherPlan.RotationByPosition(1, 1, 1) = 4;

  ZQROSTER::ClearRotationGrid(p, kSlot, kTeam);

  for (int place = 1; place <= 30; ++place) {
    const auto bytes = RecordBytes(At(p, place));
    for (int offset = 1327; offset <= 1426; ++offset) ASSERT_EQ(bytes[offset], 0) << place << " " << offset;
    EXPECT_EQ(bytes[1326], 7);
    EXPECT_EQ(bytes[1427], 7);
  }
  const auto planBytes = RecordBytes(plan);
  for (int offset = 56; offset <= 555; ++offset) ASSERT_EQ(planBytes[offset], 0) << offset;
  EXPECT_EQ(planBytes[55], 9);
  EXPECT_EQ(planBytes[556], 9);
  EXPECT_EQ(otherPlan.RotationByPosition(1, 1, 1), 4);
}

TEST(ClearDepthChart, ClearsTheFiveRanksOfEveryPlaceOfTheSlotAndNothingElse) {
  Program p;
  for (int place = 1; place <= 30; ++place) std::memset(&At(p, place), 7, sizeof(PlayerRecord));
  At(p, 1).TeamNumber = kTeam;
  At(p, 2).TeamNumber = 0;  // an empty place
  PlayerRecord& other = p.teamSlots.Player(TeamSlot{kSlot.Number() + 1}, 1);
  other.DepthRank[3] = 6;

  ZQROSTER::ClearDepthChart(p, kSlot);

  for (int place = 1; place <= 30; ++place) {
    const auto bytes = RecordBytes(At(p, place));
    for (int offset = 1155; offset <= 1159; ++offset) ASSERT_EQ(bytes[offset], 0) << place << " " << offset;
    EXPECT_EQ(bytes[1154], 7);
    EXPECT_EQ(bytes[1160], 7);
  }
  EXPECT_EQ(other.DepthRank[3], 6);
}

// The roster screen's form clears the slot, repaints the depth grid and leaves the highlighted
// player past the last roster place.
TEST(ClearDepthChart, TheRosterScreensFormRepaintsAndLeavesNoPlaceHighlighted) {
  Program p;
  p.teamSlots.SlotIndex = kSlot;
  p.teamSlots.SlotTeam[kSlot] = kTeam;
  Put(p, RosterPlace{1}, {1, 2, 3, 60, 1800}).ShortName = "Abel";
  At(p, 1).DepthRank.fill(6);
  ZQROSTER::DisplaySubGrid(p, kSlot, 0);
  ASSERT_EQ(p.roster.DepthTexts[3][1].substr(0, 4), "Abel");

  EXPECT_EQ(ZQROSTER::ClearDepthChart(p, kSlot, kTeam), 31);

  for (int position = 1; position <= 5; ++position) EXPECT_EQ(At(p, 1).DepthRank[position], 0);
  EXPECT_EQ(p.roster.DepthTexts[0][1], "Starters");
  for (int row = 1; row <= 5; ++row) {
    for (int column = 1; column <= 6; ++column) EXPECT_EQ(p.roster.DepthTexts[row][column], "");
  }
}

// The roster screen's commands work on the slot and team given, and leave SlotIndex and CurrentTeam.
TEST(DepthChartCommands, TheRosterScreensCommandsUseSlotIndexAndCurrentTeam) {
  Program p;
  p.teamSlots.SlotIndex = kSlot;
  p.teamSlots.CurrentTeam = kTeam;
  Put(p, RosterPlace{1}, {1, 2, 3, 60, 1800});
  At(p, 1).Rotation(1, 1) = 4;
  ZQROSTER::ComputerCommand_Click(p, kSlot, kTeam);
  ZQROSTER::Command3_Click(p, kSlot, kTeam);
  ZQROSTER::ClearRotationGridAndRepaint(p, kSlot, kTeam);
  EXPECT_EQ(At(p, 1).DepthRank[1], 6);
  EXPECT_NE(At(p, 1).SpecialLineups[1], 0);
  EXPECT_EQ(At(p, 1).Rotation(1, 1), 0);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), kSlot.Number());
  EXPECT_EQ(p.teamSlots.CurrentTeam, kTeam);
}
