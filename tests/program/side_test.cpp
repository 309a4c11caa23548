#include "program/side.h"

#include <gtest/gtest.h>

#include <vector>

#include "program/game_tables.h"

namespace {

TEST(Side, EachSideHasTheOtherAsItsOppositeAndItsNumberNamesItBack) {
  const struct {
    Side side;
    int number;
    Side opposite;
  } cases[] = {{Side::Visitor, 1, Side::Home}, {Side::Home, 2, Side::Visitor}};
  for (const auto& c : cases) {
    EXPECT_EQ(SideNumber(c.side), c.number);
    EXPECT_EQ(SideFromNumber(c.number), c.side);
    EXPECT_EQ(Opposite(c.side), c.opposite);
  }
  EXPECT_EQ(kSides[0], Side::Visitor);
  EXPECT_EQ(kSides[1], Side::Home);
  std::vector<Side> visited;
  for (Side side : kSides) visited.push_back(side);
  EXPECT_EQ(visited, (std::vector<Side>{Side::Visitor, Side::Home}));
}

TEST(Side, TheSidesFromOneToAnotherAreOneSideBothOrNone) {
  auto visit = [](SideRange range) {
    std::vector<Side> visited;
    for (Side side : range) visited.push_back(side);
    EXPECT_EQ(visited.size(), range.size());
    return visited;
  };
  EXPECT_EQ(visit(SidesFromTo(Side::Visitor, Side::Home)), (std::vector<Side>{Side::Visitor, Side::Home}));
  EXPECT_EQ(visit(SidesFromTo(Side::Home, Side::Home)), (std::vector<Side>{Side::Home}));
  EXPECT_EQ(visit(SidesFromTo(Side::Visitor, Side::Visitor)), (std::vector<Side>{Side::Visitor}));
  EXPECT_EQ(visit(SidesFromTo(Side::Home, Side::Visitor)), (std::vector<Side>{}));
}

TEST(Side, ANumberOutsideOneAndTwoNamesNoSide) {
  for (int number : {0, 3, -1, 99, 256}) EXPECT_EQ(SideFromNumber(number), std::nullopt) << number;
}

TEST(Side, ASideTableReachesTheSameElementByTheSideAndByItsNumber) {
  BySidePlace<int> t{};
  for (Side side : kSides) t[side][31] = SideNumber(side) * 10;
  EXPECT_EQ(t[Side::Visitor][31], 10);
  EXPECT_EQ(t[Side::Home][31], 20);
  EXPECT_EQ(t[Side::Home][0], 0);
}

}  // namespace
