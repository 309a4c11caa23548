#include "teams/man_inside_defense.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "program/program.h"
#include "teams/team_loader.h"

namespace {

PlayerRecord Defender(int primary, int secondary, int spot, int man, int inside) {
  PlayerRecord pl{};
  pl.PrimaryPosition = static_cast<std::uint8_t>(primary);
  pl.SecondaryPosition = static_cast<std::uint8_t>(secondary);
  pl.SpotPosition = static_cast<std::uint8_t>(spot);
  pl.BaseManDefense = static_cast<std::uint8_t>(man);
  pl.BaseInsideDefense = static_cast<std::uint8_t>(inside);
  pl.ManDefense = 77;
  pl.InsideDefense = 77;
  return pl;
}

TEST(ManInsideDefense, WeightedOverThePositions) {
  const struct {
    const char* name;
    int primary, secondary, spot, man, inside;
    int wantMan, wantInside;
  } cases[] = {
      {"point guard only", 1, 0, 0, 5, 3, 6, 3},                    // 6.275 and 3
      {"guard capped inside", 1, 2, 0, 8, 6, 7, 4},                 // 7.455 and 4
      {"floors from the primary position", 3, 4, 5, 6, 6, 6, 6},    // 5.7365 and 5.57
      {"center", 5, 0, 0, 7, 4, 5, 6},                              // 4.622 and 6.375
      {"power forward, half rounds to even", 4, 0, 0, 5, 4, 3, 5},  // 2.932 and 5.375
      {"center capped at 5", 5, 0, 0, 10, 0, 5, 6},                 // 9.85 held at 5; 6.25
      {"no valid position", 0, 6, 9, 8, 8, 0, 0},
      // Without a primary position the others count alone, with no floor.
      {"no primary position", 9, 3, 0, 6, 6, 6, 5},  // 5.96 and 5.1
  };
  for (const auto& c : cases) {
    PlayerRecord pl = Defender(c.primary, c.secondary, c.spot, c.man, c.inside);
    ZQLOADTEAM::DeriveManInsideDefense(pl);
    EXPECT_EQ(pl.ManDefense, c.wantMan) << c.name;
    EXPECT_EQ(pl.InsideDefense, c.wantInside) << c.name;
    EXPECT_EQ(pl.DefenseMarker, 99) << c.name;
  }
}

TEST(ManInsideDefense, DamagedBaseRatingsStayInTheByte) {
  PlayerRecord pl = Defender(1, 0, 0, 0, 255);  // man value far below 0
  ZQLOADTEAM::DeriveManInsideDefense(pl);
  EXPECT_EQ(pl.ManDefense, 0);
  EXPECT_EQ(pl.InsideDefense, 4);
}

TEST(ManInsideDefense, LeagueWideEntryCopiesTheBaseRatings) {
  PlayerRecord pl = Defender(1, 0, 0, 5, 3);
  ZQLOADTEAM::CopyBaseDefense(pl);
  EXPECT_EQ(pl.ManDefense, 5);
  EXPECT_EQ(pl.InsideDefense, 3);
  EXPECT_EQ(pl.DefenseMarker, 0);
}

TEST(ManInsideDefense, WorksOnThePlaceOfTheSlotGiven) {
  Program p;
  p.teamSlots.Player(Side::Home, 7) = Defender(5, 0, 0, 7, 4);
  p.teamSlots.Player(Side::Visitor, 7) = Defender(5, 0, 0, 7, 4);
  ZQLOADTEAM::CalculateManInsideDefense(p, Side::Home, 7);
  EXPECT_EQ(p.teamSlots.Player(Side::Home, 7).ManDefense, 5);
  EXPECT_EQ(p.teamSlots.Player(Side::Home, 7).InsideDefense, 6);
  EXPECT_EQ(p.teamSlots.Player(Side::Home, 7).DefenseMarker, 99);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 7).DefenseMarker, 0);
}

}  // namespace
