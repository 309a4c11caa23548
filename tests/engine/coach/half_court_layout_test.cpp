#include "engine/coach/half_court_layout.h"

#include <gtest/gtest.h>

#include "support/draws.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

class HalfCourtLayoutTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  void options(std::initializer_list<int> opts) {
    int j = 1;
    for (int k : opts) g.ShotOption[Side::Visitor][static_cast<std::size_t>(j++)] = k;
  }
  int row(int slot) const { return o.SlotRow[static_cast<std::size_t>(slot)]; }
  int col(int slot) const { return o.SlotColumn[static_cast<std::size_t>(slot)]; }
};

TEST_F(HalfCourtLayoutTest, EveryoneStandsOnTheGridAndTheSlotThreeInsidePlayerKeepsHisOwnRow) {
  g.OffenseSide = Side::Visitor;
  const std::initializer_list<int> sets[] = {
      {2, 3, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 2, 3, 1}, {2, 2, 1, 2, 3}};
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    for (const auto& set : sets) {
      p.rng.seed(seed);
      options(set);
      ZqSetOpenStatus::SetHalfCourtLayout(p);
      for (int s = 1; s <= 5; ++s) {
        EXPECT_GE(row(s), 1);
        EXPECT_LE(row(s), 5);
        EXPECT_GE(col(s), 1);
        EXPECT_LE(col(s), 5);
      }
      if (g.ShotOption[Side::Visitor][3] == 1) {
        EXPECT_FALSE(row(3) == 1 && col(3) == 3);
        // Slots 1 and 2 stand in rows 3..5 before slot 3 is placed; correction 2 may bring one to row 2.
        EXPECT_NE(row(3), 3);
      }
      // Slot 4 and 5 three-point shooters stand in row 4 or 5 unless their row-4 cell was taken.
      for (int s = 4; s <= 5; ++s) {
        if (g.ShotOption[Side::Visitor][static_cast<std::size_t>(s)] == 3 && row(s) < 4) {
          bool row4Taken = false;
          for (int other = 1; other <= 5; ++other) {
            if (other != s && row(other) == 4 && col(other) == col(s)) row4Taken = true;
          }
          EXPECT_TRUE(row4Taken) << "seed " << seed << " slot " << s;
        }
      }
    }
  }
}

// Every check a proposal reaches makes its draw, whether or not the rest of its test holds; the
// middle-column test of an inside proposal draws whatever the column.
TEST_F(HalfCourtLayoutTest, EachCheckReachedMakesItsDraw) {
  g.OffenseSide = Side::Visitor;
  // Two guards inside: slot 1 at row 3, column 3; slot 2 in row 2 (row 3 is held), column 4, whose
  // four checks all draw; the fourth (next to slot 1's column) lets him through with its 10.
  for (int s = 3; s <= 5; ++s) g.OnCourt[Side::Visitor][static_cast<std::size_t>(s)] = 0;
  options({1, 1});
  testing_draws::Script(p, {{2, 3}, {3, 3}, {50, 100}, {50, 100}, {50, 100}, {10, 10}});
  ZqSetOpenStatus::SetHalfCourtLayout(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(row(1), 2);  // moved down a row to the free cell below him
  EXPECT_EQ(col(1), 3);
  EXPECT_EQ(row(2), 2);
  EXPECT_EQ(col(2), 4);

  // A slot-4 inside player alone: row 1, column 2; the column-3 draw, his own row test and the six
  // checks after the spot under the basket all draw.
  for (int s = 1; s <= 5; ++s) g.OnCourt[Side::Visitor][static_cast<std::size_t>(s)] = s == 4 ? 4 : 0;
  g.ShotOption[Side::Visitor][4] = 1;
  testing_draws::Script(
      p, {{2, 4}, {1, 3}, {1, 2}, {1, 10}, {1, 100}, {1, 100}, {1, 10}, {1, 10}, {1, 10}, {1, 10}});
  ZqSetOpenStatus::SetHalfCourtLayout(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(row(4), 1);
  EXPECT_EQ(col(4), 2);
}

}  // namespace
