#include "engine/computer_game_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "program/program.h"
#include "program/roster_place.h"

namespace {

constexpr int kTeam = 7;
constexpr TeamSlot kSlot{1};

struct Ratings {
  int primary, offense, force, inside, outside, drive, three;
};

// Puts players with these ratings at places 1, 2, ... of the slot, all of team `team`.
void AddPlayers(Program& p, const std::vector<Ratings>& players, int team = kTeam,
                RosterPlace firstPlace = RosterPlace{1}) {
  int place = firstPlace.Number();
  for (const Ratings& r : players) {
    PlayerRecord& player = p.teamSlots.Player(kSlot, place++);
    player.TeamNumber = static_cast<std::int16_t>(team);
    player.PrimaryPosition = static_cast<std::uint8_t>(r.primary);
    player.OffenseRating = static_cast<std::uint8_t>(r.offense);
    player.ForceTurnoverRating = static_cast<std::uint8_t>(r.force);
    player.InsideRating = static_cast<std::uint8_t>(r.inside);
    player.OutsideRating = static_cast<std::uint8_t>(r.outside);
    player.DriveRating = static_cast<std::uint8_t>(r.drive);
    player.ThreeRating = static_cast<std::uint8_t>(r.three);
  }
}

GamePlanRecord& Plan(Program& p) { return p.teamSlots.GamePlans[kTeam]; }

// The four derived adjustments of plan j: Three, Inside, Outside, Drive.
std::vector<int> Derived(const GamePlanRecord& plan, int j) {
  return {plan.ThreePlay[j], plan.InsidePlay[j], plan.OutsidePlay[j], plan.DrivePlay[j]};
}

}  // namespace

// Three: s = 1.4 gives g = 1, t = 3 + 0.3 + 0.4 - 0.3 = 3.4 -> 3; Inside 2.3, Outside 2.3, Drive 2.2
// -> 2. D is no scorer; E plays for another team and takes no part.
TEST(GenerateGamePlan, WorkedExampleFillsEveryPlan) {
  Program p;
  AddPlayers(
      p, {{1, 80, 8, 4, 6, 7, 8}, {2, 60, 7, 5, 7, 6, 9}, {4, 70, 5, 9, 5, 4, 2}, {5, 40, 9, 8, 3, 3, 1}});
  AddPlayers(p, {{1, 100, 10, 10, 10, 10, 10}}, kTeam + 1, RosterPlace{5});
  GamePlanRecord& plan = Plan(p);
  plan.PlanOpponents[3] = 44;
  plan.OverallPace = 4;
  plan.RotationByPosition(2, 3, 4) = 9;
  plan.CoverInside(4, 30) = 6;
  plan.DoubleThree(10, 1) = 1;
  plan.DefenseUsage(0, 17) = 3;

  ZQcomputerCoach::GenerateGamePlan(p, kSlot, kTeam);

  for (int j = 0; j < kPlanCount; ++j) {
    EXPECT_EQ(Derived(plan, j), (std::vector<int>{3, 2, 2, 2})) << j;
    for (const auto* neutral :
         {&plan.CoverageOff, &plan.CoverageLoose, &plan.CoverageTight, &plan.CoverageDeny, &plan.CoverageFoul,
          &plan.PressTrap, &plan.InsideHelp, &plan.OutsideHelp, &plan.UseZones, &plan.DoubleTeams,
          &plan.FastbreakPlay, &plan.OffenseCrashBoards, &plan.DefenseCrashBoards}) {
      EXPECT_EQ((*neutral)[j], 2) << j;
    }
    for (int place = 1; place <= kRosterPlaces; ++place) {
      EXPECT_EQ(plan.CoverInside(j, place), 3);
      EXPECT_EQ(plan.CoverOutside(j, place), 3);
      EXPECT_EQ(plan.CoverThree(j, place), 3);
      EXPECT_EQ(plan.DoubleInside(j, place) + plan.DoubleOutside(j, place) + plan.DoubleThree(j, place), 0);
      EXPECT_EQ(plan.DefenseUsage(j, place), 0);
    }
  }
  // The rest of the record keeps its values.
  EXPECT_EQ(plan.PlanOpponents[3], 44);
  EXPECT_EQ(plan.OverallPace, 4);
  EXPECT_EQ(plan.RotationByPosition(2, 3, 4), 9);
}

TEST(GenerateGamePlan, ThreeFromTheGuardsForce) {
  // No scorers (offense 50 is not above 50): Three follows g alone, the others stay 2.
  struct Case {
    std::vector<Ratings> players;
    int three;
  };
  const Case cases[] = {
      {{}, 2},                                                // g = 0: 2.5 -> 2
      {{{1, 50, 10, 9, 9, 9, 9}}, 3},                         // s = 1.0, g = 1: 3
      {{{1, 0, 10, 0, 0, 0, 0}, {2, 0, 10, 0, 0, 0, 0}}, 4},  // s = 2.0, g = 2: 3.5 -> 4
      {{{1, 0, 10, 0, 0, 0, 0}, {2, 0, 10, 0, 0, 0, 0}, {1, 0, 10, 0, 0, 0, 0}}, 4},  // g = 3: 4
      {{{3, 0, 10, 0, 0, 0, 0}}, 3},                        // a forward: s = 0.5, g = 1
      {{{1, 0, 2, 0, 0, 0, 0}}, 2},                         // s = -0.6, g = -1 -> 0
      {{{5, 0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0, 0}}, 2},  // s = -1.0
  };
  for (const Case& c : cases) {
    Program p;
    AddPlayers(p, c.players);
    ZQcomputerCoach::GenerateGamePlan(p, kSlot, kTeam);
    EXPECT_EQ(Derived(Plan(p), 5), (std::vector<int>{c.three, 2, 2, 2})) << c.players.size();
  }
}

TEST(GenerateGamePlan, ScorerSumsAreHeldWithinZeroToFour) {
  Program p;
  // Eleven scorers with O-In 10 give 7.5 -> 4; O-Out 0 gives -3.5 -> 0; O-Drive 7 gives 4.2 -> 4;
  // O-Three 5 leaves Three at (g + 5) / 2 with s = 11 x 0.1 x 0 = 0: 2.5 -> 2.
  AddPlayers(p, std::vector<Ratings>(11, {4, 51, 5, 10, 0, 7, 5}));
  ZQcomputerCoach::GenerateGamePlan(p, kSlot, kTeam);
  EXPECT_EQ(Derived(Plan(p), 0), (std::vector<int>{2, 4, 0, 4}));
}

TEST(GenerateGamePlan, KeepsThePlayerGridsWhenAsked) {
  Program p;
  AddPlayers(p, {{1, 0, 10, 0, 0, 0, 0}});
  GamePlanRecord& plan = Plan(p);
  plan.CoverOutside(6, 12) = 5;
  plan.DoubleInside(0, 1) = 1;
  plan.DefenseUsage(10, 30) = 2;
  plan.UseZones[6] = 9;
  ZQcomputerCoach::GenerateGamePlan(p, kSlot, kTeam, true);
  EXPECT_EQ(plan.CoverOutside(6, 12), 5);
  EXPECT_EQ(plan.DoubleInside(0, 1), 1);
  EXPECT_EQ(plan.DefenseUsage(10, 30), 2);
  EXPECT_EQ(plan.CoverInside(6, 12), 0);  // never set: still as it was
  EXPECT_EQ(plan.UseZones[6], 2);
  EXPECT_EQ(plan.ThreePlay[6], 3);
}

TEST(GenerateGamePlan, TeamOutsideTheGamePlansChangesNothing) {
  Program p;
  ZQcomputerCoach::GenerateGamePlan(p, kSlot, 722);
  ZQcomputerCoach::GenerateGamePlan(p, kSlot, -1);
  for (const GamePlanRecord& plan : p.teamSlots.GamePlans) EXPECT_EQ(plan.ThreePlay[0], 0);
}

// The roster window's team (CurrentTeam in slot SlotIndex) gets its plan through the form given them.
TEST(GenerateGamePlan, TheRosterWindowsTeamGetsItsPlan) {
  Program p;
  AddPlayers(p, {{1, 80, 5, 5, 5, 5, 10}});
  p.teamSlots.SlotIndex = kSlot;
  p.teamSlots.CurrentTeam = kTeam;
  ZQcomputerCoach::GenerateGamePlan(p, p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam);
  EXPECT_EQ(Plan(p).ThreePlay[0], 3);
  EXPECT_EQ(Plan(p).CoverInside(0, 1), 3);
}
