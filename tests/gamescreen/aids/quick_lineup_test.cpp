#include "gamescreen/aids/quick_lineup.h"

#include <gtest/gtest.h>

#include "gamescreen/aids/bench_grid.h"
#include "gamescreen/bench/bench_game.h"
#include "program/program.h"

namespace {

using bench_test::BenchGameTest;

class QuickLineupTest : public BenchGameTest {
 protected:
  QuickLineupTest() {
    for (int i = 1; i <= 30; ++i) {
      for (int pos = 1; pos <= 5; ++pos) player(Side::Visitor, i).DepthRank[pos] = 0;
      for (int k = 1; k <= 10; ++k) player(Side::Visitor, i).SpecialLineups[k] = 0;
    }
    for (int j = 1; j <= 5; ++j) court(Side::Visitor, j) = j;
    deadBall(Side::Visitor);
  }
  BySideSlot<int>::value_type five() const { return g.OnCourt[Side::Visitor]; }
  static ByCourtSlot<int> slots(int a, int b, int c, int d, int e) { return {a, b, c, d, e}; }
};

TEST_F(QuickLineupTest, StartersAreTheBestRankedAtEachPositionTheFirstOfEqualRanksWinning) {
  // Two players ranked 6 at point guard: the earlier in the roster starts there.
  player(Side::Visitor, 9).DepthRank[1] = 6;
  player(Side::Visitor, 4).DepthRank[1] = 6;
  player(Side::Visitor, 12).DepthRank[2] = 3;
  player(Side::Visitor, 8).DepthRank[2] = 5;
  player(Side::Visitor, 7).DepthRank[3] = 1;
  player(Side::Visitor, 10).DepthRank[4] = 2;
  // Position 5: nobody ranked.
  ASSERT_TRUE(ZQGAMESCREEN::QuickLineup_Click(p, 0));
  EXPECT_EQ(five(), slots(4, 8, 7, 10, 0));
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
}

TEST_F(QuickLineupTest, APlayerBestAtTwoPositionsFillsBothAndTheBenchRefusesToClose) {
  for (int pos = 1; pos <= 5; ++pos) player(Side::Visitor, 6 + pos).DepthRank[pos] = 4;
  player(Side::Visitor, 6).DepthRank[1] = 6;
  player(Side::Visitor, 6).DepthRank[2] = 6;
  ASSERT_TRUE(ZQGAMESCREEN::QuickLineup_Click(p, 0));
  EXPECT_EQ(five(), slots(6, 6, 9, 10, 11));
  EXPECT_FALSE(ZQGAMESCREEN::DeadballBenchXlabel_Click(p, true).Closed);
}

TEST_F(QuickLineupTest, ASpecialLineupPutsEachOfItsPlayersInHisSlot) {
  // Lineup 3, "Three Point Lineup": slots 1, 2, 3 and 5 claimed; 4 twice, the later player keeps it.
  player(Side::Visitor, 6).SpecialLineups[3] = 1;
  player(Side::Visitor, 7).SpecialLineups[3] = 2;
  player(Side::Visitor, 8).SpecialLineups[3] = 3;
  player(Side::Visitor, 9).SpecialLineups[3] = 4;
  player(Side::Visitor, 10).SpecialLineups[3] = 4;
  player(Side::Visitor, 11).SpecialLineups[3] = 5;
  player(Side::Visitor, 12).SpecialLineups[3] = 7;  // no slot
  player(Side::Visitor, 13).SpecialLineups[2] = 1;  // another lineup
  ASSERT_TRUE(ZQGAMESCREEN::QuickLineup_Click(p, 3));
  EXPECT_EQ(five(), slots(6, 7, 8, 10, 11));
  // A lineup the roster screen never filled leaves all five empty.
  ASSERT_TRUE(ZQGAMESCREEN::QuickLineup_Click(p, 7));
  EXPECT_EQ(five(), slots(0, 0, 0, 0, 0));
}

TEST_F(QuickLineupTest, OnlyThoseWhoMayPlayAreChosen) {
  for (int i = 6; i <= 10; ++i) player(Side::Visitor, i).SpecialLineups[1] = static_cast<std::uint8_t>(i - 5);
  p.league.LeagueRules.DisqualificationLevel = 6;
  setFouls(Side::Visitor, 6, 6);                             // fouled out
  player(Side::Visitor, 7).Availability = 99;                            // inactive by his record
  p.session.possession.InjuredInGame[Side::Visitor][8] = 1;  // hurt in this game
  p.teamSlots.PlayerInactive[Side::Visitor][9] = 1;          // inactive for the game
  player(Side::Visitor, 10).TeamNumber =
      static_cast<std::int16_t>(p.teamSlots.SlotTeam[Side::Visitor] + 1);  // another team
  player(Side::Visitor, 12).Availability = 99;                                                    // in no lineup
  ASSERT_TRUE(ZQGAMESCREEN::QuickLineup_Click(p, 1));
  EXPECT_EQ(five(), slots(0, 0, 0, 0, 0));
  // Any button makes every player marked inactive in his record inactive for the game.
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][7], 1);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][12], 1);
  // Without a DQ level fouls keep nobody out.
  p.league.LeagueRules.DisqualificationLevel = 0;
  ASSERT_TRUE(ZQGAMESCREEN::QuickLineup_Click(p, 1));
  EXPECT_EQ(five(), slots(6, 0, 0, 0, 0));
  // The deciding side's court only.
  EXPECT_NE(g.OnCourt[Side::Home][1], 0);
  EXPECT_FALSE(ZQGAMESCREEN::QuickLineup_Click(p, 8));
}

}  // namespace
