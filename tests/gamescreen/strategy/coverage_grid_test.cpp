#include "gamescreen/strategy/coverage_grid.h"

#include <gtest/gtest.h>

#include "base/index.h"
#include "program/program.h"

namespace {

using base::Ix;

constexpr int kOpposingTeam = 9;

// Side 1's window: side 2 (team 9) has places 1..5 on court; bench places follow.
struct Fixture {
  Program p;
  Fixture() {
    p.teamSlots.SlotTeam[Side::Visitor] = 4;
    p.teamSlots.SlotTeam[Side::Home] = kOpposingTeam;
    for (int k = 1; k <= 5; ++k) {
      p.session.game.OnCourt[Side::Home][Ix(k)] = k;
      Player(k, "Starter", 0);
    }
  }
  PlayerRecord& Player(int place, const char* name, std::int32_t tenths) {
    PlayerRecord& pl = p.teamSlots.Player(Side::Home, place);
    pl.TeamNumber = kOpposingTeam;
    pl.ShortName.set(name);
    p.session.game.PlayingTime[Side::Home][Ix(place)] = tenths;
    return pl;
  }
};

}  // namespace

TEST(DefenseCoverageGrid, ListsTheOpposingBenchByRoundedMinutes) {
  Fixture f;
  f.Player(8, "Eight", 4440);                 // 7.4 minutes -> 7
  f.Player(6, "Six", 4500);                   // 7.5 -> 8
  f.Player(7, "Seven", 4500);                 // 8, after place 6
  f.Player(9, "Late", 36300);                 // 60.5 -> 61: not listed
  f.Player(10, "Other", 600).TeamNumber = 3;  // another team: not listed
  f.Player(11, "Hurt", 0);
  f.p.teamSlots.PlayerInactive[Side::Home][11] = 1;
  const ZQDEFENSE::StrategyGrid g = ZQDEFENSE::CoverageGrid(f.p, Side::Visitor);
  EXPECT_EQ(f.p.teamSlots.CurrentTeam, kOpposingTeam);
  EXPECT_EQ(g.RowPlayer[6], 6);
  EXPECT_EQ(g.RowPlayer[7], 7);
  EXPECT_EQ(g.RowPlayer[8], 8);
  EXPECT_EQ(g.RowPlayer[9], 11);
  EXPECT_EQ(g.RowPlayer[10], 0);
  EXPECT_TRUE(g.RowShown[8]);
  EXPECT_FALSE(g.RowShown[9]);  // inactive: the row stays, at height 0
  EXPECT_EQ(g.Cells[1][0], "PG");
  EXPECT_EQ(g.Cells[6][0], "");
  EXPECT_EQ(g.Cells[6][1], "Six");
}

TEST(DefenseCoverageGrid, ShowsRatingsAndTheSixChoices) {
  Fixture f;
  PlayerRecord& pl = f.p.teamSlots.Player(Side::Home, 1);
  pl.OffenseRating = 85;
  pl.PassingRating = 12;
  f.p.teamSlots.Player(Side::Home, 2).OffenseRating = 45;
  f.p.teamSlots.Player(Side::Home, 3).OffenseRating = 95;
  f.p.session.possession.CoverageInside[Side::Home][1] = 3;
  f.p.session.possession.CoverageOutside[Side::Home][1] = 5;
  f.p.session.possession.DoubleTeamThree[Side::Home][1] = 1;
  const ZQDEFENSE::StrategyGrid g = ZQDEFENSE::CoverageGrid(f.p, Side::Visitor);
  EXPECT_EQ(g.Cells[1][2], "9");
  EXPECT_EQ(g.Cells[2][2], "5");
  EXPECT_EQ(g.Cells[3][2], "10");
  EXPECT_EQ(g.Cells[1][7], "10");
  EXPECT_EQ(g.Cells[1][8], "--------");  // normal
  EXPECT_EQ(g.Cells[1][9], "Deny");
  EXPECT_EQ(g.Cells[1][10], "------");  // never set
  EXPECT_EQ(g.Cells[1][11], "----");
  EXPECT_EQ(g.Cells[1][13], "Yes");
}

TEST(DefenseCoverageGrid, ClicksStepTheCoveredSidesValues) {
  Fixture f;
  ZQDEFENSE::StrategyGrid g = ZQDEFENSE::CoverageGrid(f.p, Side::Visitor);
  PossessionState& ps = f.p.session.possession;
  const std::vector<int> cycle = {1, 2, 3, 4, 5, 6, 1};  // unset -> Off .. Foul -> Off
  for (int expected : cycle) {
    ZQDEFENSE::CoverageCellClick(f.p, Side::Visitor, g, 2, 8);
    EXPECT_EQ(ps.CoverageInside[Side::Home][2], expected);
  }
  ZQDEFENSE::CoverageCellClick(f.p, Side::Visitor, g, 2, 12);
  EXPECT_EQ(ps.DoubleTeamOutside[Side::Home][2], 1);
  ZQDEFENSE::CoverageCellClick(f.p, Side::Visitor, g, 2, 12);
  EXPECT_EQ(ps.DoubleTeamOutside[Side::Home][2], 0);
  ZQDEFENSE::CoverageCellClick(f.p, Side::Visitor, g, 2, 1);   // the name: nothing
  ZQDEFENSE::CoverageCellClick(f.p, Side::Visitor, g, 20, 9);  // no player: nothing
  EXPECT_EQ(ps.CoverageOutside[Side::Home][2], 0);
  EXPECT_EQ(ps.CoverageInside[Side::Visitor][2], 0);  // side 1's own players are never touched

  ZQDEFENSE::GlobalCoverage(f.p, Side::Visitor, 2, 5);
  ZQDEFENSE::GlobalDoubleTeam(f.p, Side::Visitor, 0, 1);
  EXPECT_EQ(ps.CoverageThree[Side::Home][30], 6);  // also player indexes no row shows
  EXPECT_EQ(ps.DoubleTeamInside[Side::Home][17], 1);
  ZQDEFENSE::ClearDefense(f.p, Side::Visitor);
  EXPECT_EQ(ps.CoverageThree[Side::Home][30], 3);
  EXPECT_EQ(ps.DoubleTeamInside[Side::Home][17], 0);
  EXPECT_EQ(ps.CoverageInside[Side::Home][0], 0);
}
