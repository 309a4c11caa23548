#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "program/program.h"
#include "teams/team_loader.h"

namespace {

struct Line {
  int fga, threes, offReb;
};
struct Ratings {
  int offense, inside, outside, fastbreak, drive, insidePct;
};
struct Shares {
  double putback, fastbreak, inside, outside, drive;
};

void SetPlayer(Program& p, TeamSlot slot, int place, Line line, Ratings r) {
  PlayerRecord& pl = p.teamSlots.Player(slot, place);
  pl.Stats[1].FieldGoalsAttempted = static_cast<std::int16_t>(line.fga);
  pl.Stats[1].ThreesAttempted = static_cast<std::int16_t>(line.threes);
  pl.Stats[1].OffensiveRebounds = static_cast<std::int16_t>(line.offReb);
  pl.OffenseRating = static_cast<std::uint8_t>(r.offense);
  pl.InsideRating = static_cast<std::uint8_t>(r.inside);
  pl.OutsideRating = static_cast<std::uint8_t>(r.outside);
  pl.FastbreakRating = static_cast<std::uint8_t>(r.fastbreak);
  pl.DriveRating = static_cast<std::uint8_t>(r.drive);
  pl.RealInsidePct = static_cast<std::uint8_t>(r.insidePct);
}

Shares SharesOf(const Program& p, TeamSlot slot, int place) {
  const TeamSlots& ts = p.teamSlots;
  return {ts.PutbackShare[slot][place], ts.FastbreakShare[slot][place], ts.InsideShare[slot][place],
          ts.OutsideShare[slot][place], ts.DriveShare[slot][place]};
}

void ExpectShares(const Shares& got, const Shares& want, const char* name) {
  EXPECT_NEAR(got.putback, want.putback, 1e-12) << name;
  EXPECT_NEAR(got.fastbreak, want.fastbreak, 1e-12) << name;
  EXPECT_NEAR(got.inside, want.inside, 1e-12) << name;
  EXPECT_NEAR(got.outside, want.outside, 1e-12) << name;
  EXPECT_NEAR(got.drive, want.drive, 1e-12) << name;
  EXPECT_NEAR(got.putback + got.fastbreak + got.inside + got.outside + got.drive, 1.0, 1e-12) << name;
}

// Ratings of 0 and no attempts: putbacks raised to 0.01, the inside weight raised to 0.01 beside the
// constant outside and drive weights.
const Shares kBare{0.01, 0.133658824464, 0.009316786966257457, 0.5366232096484921, 0.3104011789212506};

TEST(ShotShares, SharesOfEachPlayer) {
  const struct {
    const char* name;
    Line line;
    Ratings ratings;
    Shares want;
  } cases[] = {
      {"regular player",
       {1000, 200, 150},
       {7, 6, 5, 4, 8, 6},
       {0.08055472064625843, 0.17296874068983395, 0.1339750848128888, 0.39719196867748835,
        0.21530948517353043}},
      {"no attempts", {0, 0, 0}, {0, 0, 0, 0, 0, 0}, kBare},
      {"threes beyond field goals", {10, 12, 5}, {0, 0, 0, 0, 0, 0}, kBare},
      {"no two-point attempts at all", {10, 11, 5}, {0, 0, 0, 0, 0, 0}, kBare},
      // Two-point attempts past the 16-bit range (32,768) are worked out, with no overflow error.
      {"attempts past the 16-bit range", {32767, 0, 0}, {0, 0, 0, 0, 0, 0}, kBare},
      // Putbacks held at 0.99; the fastbreak share raised to 0.01 before the 0.9 factor.
      {"putbacks only",
       {0, 0, 1000},
       {0, 10, 0, 0, 0, 10},
       {0.99, 0.009, 0.0002510614607612628, 0.0004545775641173715, 0.00029436097512137353}},
  };
  constexpr int kCases = static_cast<int>(std::size(cases));
  Program p;
  for (int i = 0; i < kCases; ++i) SetPlayer(p, Side::Home, i + 1, cases[i].line, cases[i].ratings);
  ZQLOADTEAM::CalculateShotShares(p, Side::Home);
  for (int i = 0; i < kCases; ++i) ExpectShares(SharesOf(p, Side::Home, i + 1), cases[i].want, cases[i].name);
  // Empty places are filled too.
  ExpectShares(SharesOf(p, Side::Home, 30), kBare, "empty place");
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 0);
}

// A slot above 2 is worked on as slot 1; SlotIndex is neither read nor moved.
TEST(ShotShares, SlotsAboveTwoAreWorkedOnAsSlotOne) {
  for (const TeamSlot slot : {TeamSlot{3}, TeamSlot{4}}) {
    Program p;
    SetPlayer(p, Side::Visitor, 1, {1000, 200, 150}, {7, 6, 5, 4, 8, 6});
    SetPlayer(p, slot, 1, {0, 0, 0}, {0, 0, 0, 0, 0, 0});
    p.teamSlots.SlotIndex = slot;
    ZQLOADTEAM::CalculateShotShares(p, slot);
    EXPECT_EQ(p.teamSlots.SlotIndex, slot);
    EXPECT_NEAR(SharesOf(p, Side::Visitor, 1).putback, 0.08055472064625843, 1e-12);
    EXPECT_EQ(SharesOf(p, slot, 1).putback, 0.0);
  }
  Program p;
  p.teamSlots.SlotIndex = TeamSlot{3};
  ZQLOADTEAM::CalculateShotShares(p, TeamSlot{0});
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 3);
  ExpectShares(SharesOf(p, TeamSlot{0}, 1), kBare, "slot 0");
}

}  // namespace
