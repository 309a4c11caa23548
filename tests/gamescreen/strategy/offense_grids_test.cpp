#include "gamescreen/strategy/offense_grids.h"

#include <gtest/gtest.h>

#include "base/index.h"
#include "program/program.h"

namespace {

using base::Ix;

constexpr int kTeam = 4;

struct Fixture {
  Program p;
  Fixture() {
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.teamSlots.SlotTeam[Side::Home] = kTeam;
    for (int k = 1; k <= 5; ++k) {
      p.session.game.OnCourt[Side::Home][Ix(k)] = k;
      Player(k, "Starter", 0);
    }
  }
  PlayerRecord& Player(int place, const char* name, std::int32_t tenths) {
    PlayerRecord& pl = p.teamSlots.Player(Side::Home, place);
    pl.TeamNumber = kTeam;
    pl.ShortName.set(name);
    p.session.game.PlayingTime[Side::Home][Ix(place)] = tenths;
    return pl;
  }
};

}  // namespace

TEST(DefenseOffenseGrids, OrderTheBenchByMinutesAndBySixSecondUnits) {
  Fixture f;
  f.Player(6, "A", 7440);    // 12.4 minutes -> 12; 124 units
  f.Player(7, "B", 7560);    // 12.6 -> 13; 126 units
  f.Player(8, "C", 7250);    // 12:05 -> 12; 120 units
  f.Player(9, "D", 7260);    // 12:06 -> 12; 121 units
  f.Player(10, "E", 36300);  // 60.5 minutes: beyond the offense grid, 605 units in the style grid
  ZQDEFENSE::StrategyGrid o = ZQDEFENSE::OffenseGrid(f.p, Side::Home, {});
  EXPECT_EQ((std::vector<int>(o.RowPlayer.begin() + 6, o.RowPlayer.begin() + 11)),
            (std::vector<int>{7, 6, 8, 9, 0}));
  ZQDEFENSE::StrategyGrid s = ZQDEFENSE::SafeGrid(f.p, Side::Home, {});
  EXPECT_EQ((std::vector<int>(s.RowPlayer.begin() + 6, s.RowPlayer.begin() + 11)),
            (std::vector<int>{10, 7, 6, 9, 8}));
  EXPECT_EQ(o.Cells[1][0], "PG Starter");
  EXPECT_EQ(o.Cells[6][0], "   B");
  EXPECT_EQ(o.Cells[6][2], "Real");
  EXPECT_EQ(s.Cells[6][1], "Normal");
}

// A display places its players into the rows of the display before: a row past the last player placed
// keeps its player, and shows him again while he passes the row's test (of the side's team, active).
TEST(DefenseOffenseGrids, RowsPastTheLastPlayerPlacedKeepTheirEarlierPlayers) {
  Fixture f;
  f.Player(6, "A", 1200);
  f.Player(7, "B", 600);
  const ZQDEFENSE::StrategyGrid first = ZQDEFENSE::OffenseGrid(f.p, Side::Home, {});
  EXPECT_EQ(first.RowPlayer[6], 6);
  EXPECT_EQ(first.RowPlayer[7], 7);
  f.p.teamSlots.Player(Side::Home, 7).TeamNumber = 3;  // traded away: his row keeps him, hidden
  const ZQDEFENSE::StrategyGrid traded = ZQDEFENSE::OffenseGrid(f.p, Side::Home, first.RowPlayer);
  EXPECT_EQ(traded.RowPlayer[6], 6);
  EXPECT_EQ(traded.RowPlayer[7], 7);
  EXPECT_FALSE(traded.RowShown[7]);
  f.p.teamSlots.Player(Side::Home, 7).TeamNumber = kTeam;
  f.p.teamSlots.Player(Side::Home, 6).TeamNumber = 3;  // now B moves up, and row 7 shows him again
  const ZQDEFENSE::StrategyGrid moved = ZQDEFENSE::OffenseGrid(f.p, Side::Home, traded.RowPlayer);
  EXPECT_EQ(moved.RowPlayer[6], 7);
  EXPECT_EQ(moved.RowPlayer[7], 7);
  EXPECT_TRUE(moved.RowShown[7]);
  EXPECT_EQ(moved.Cells[7][0], "   B");
}

TEST(DefenseOffenseGrids, ClicksCycleThePreferredShotAndToggleTheStyle) {
  Fixture f;
  const ZQDEFENSE::StrategyGrid o = ZQDEFENSE::OffenseGrid(f.p, Side::Home, {});
  int& usage = f.p.session.flow.OffenseUsage[Side::Home][3];
  for (int expected : {1, 2, 0}) {  // no three-point line: Real, Inside, Outside, Real
    ZQDEFENSE::OffenseGridClick(f.p, Side::Home, o, 3);
    EXPECT_EQ(usage, expected);
  }
  f.p.league.LeagueRules.ThreePointShot = 1;
  for (int expected : {1, 2, 3, 0}) {
    ZQDEFENSE::OffenseGridClick(f.p, Side::Home, o, 3);
    EXPECT_EQ(usage, expected);
  }
  EXPECT_EQ(ZQDEFENSE::GlobalOffenseItems(f.p).back(), "Three");
  ZQDEFENSE::GlobalOffense(f.p, Side::Home, 2);
  EXPECT_EQ(f.p.session.flow.OffenseUsage[Side::Home][30], 2);
  EXPECT_EQ(f.p.session.flow.OffenseUsage[Side::Visitor][30], 0);

  const ZQDEFENSE::StrategyGrid s = ZQDEFENSE::SafeGrid(f.p, Side::Home, {});
  ZQDEFENSE::SafeGridClick(f.p, Side::Home, s, 4);
  EXPECT_EQ(f.p.session.possession.ShooterSafe[Side::Home][4], 1);
  EXPECT_EQ(ZQDEFENSE::SafeGrid(f.p, Side::Home, {}).Cells[4][1], "Safe");
  ZQDEFENSE::SafeGridClick(f.p, Side::Home, s, 4);
  EXPECT_EQ(f.p.session.possession.ShooterSafe[Side::Home][4], 0);
  f.p.session.possession.ShooterSafe[Side::Home][5] = 7;  // another value is left alone
  ZQDEFENSE::SafeGridClick(f.p, Side::Home, s, 5);
  EXPECT_EQ(f.p.session.possession.ShooterSafe[Side::Home][5], 7);
}
