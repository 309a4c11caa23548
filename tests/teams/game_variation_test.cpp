#include "teams/game_variation.h"

#include <gtest/gtest.h>

#include <array>

#include "storage/loaded_slot_fixture.h"

namespace {

using loaded_slot_test::LoadedSlotTest;
using namespace ZQLOADTEAM;

class GameVariationTest : public LoadedSlotTest {
 protected:
  GameVariationTest() { startGame(GameType::League); }

  static std::array<int, 5> Values(const PlayerRecord& r) {
    return {r.FormModifier1, r.FormModifier2, r.FormModifier3, r.FormModifier4, r.FormModifier5};
  }
  static void SetValues(PlayerRecord& r, std::array<int, 5> v) {
    r.FormModifier1 = static_cast<std::uint8_t>(v[0]);
    r.FormModifier2 = static_cast<std::uint8_t>(v[1]);
    r.FormModifier3 = static_cast<std::uint8_t>(v[2]);
    r.FormModifier4 = static_cast<std::uint8_t>(v[3]);
    r.FormModifier5 = static_cast<std::uint8_t>(v[4]);
  }
  // Every roster place holds a player who has played replay games with neutral values, so that only
  // the places a test sets up are drawn.
  void settledRoster() {
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& r = addPlayer(place);
      r.Stats[2].Games = 5;
      SetValues(r, {10, 10, 10, 10, 10});
    }
  }
};

// The values are drawn in the order 2, 5, 1, 3, 4; the 1-in-5 and 1-in-10 draws are made for each.
TEST_F(GameVariationTest, DrawOrder) {
  settledRoster();
  PlayerRecord& r = at(4);
  r.Stats[2].Games = 0;
  scriptR({{3, 3}, {1, 3}, {2, 5}, {2, 10}});                                  // value 2: 12
  scriptR({{3, 3}, {1, 3}, {1, 5}, {3, 3}, {1, 3}, {1, 10}, {3, 3}, {1, 3}});  // value 5: 16
  scriptR({{1, 3}, {3, 3}, {2, 5}, {2, 10}});                                  // value 1: 8
  scriptR({{2, 3}, {2, 3}, {2, 5}, {1, 10}, {3, 3}, {2, 3}});                  // value 3: 11
  scriptR({{1, 3}, {3, 3}, {1, 5}, {1, 3}, {3, 3}, {1, 10}, {1, 3}, {3, 3}});  // value 4: 4

  DrawGameVariation(p, loaded());

  EXPECT_EQ(Values(r), (std::array<int, 5>{8, 12, 11, 4, 16}));
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.rng.draws(), 30u);
}

TEST_F(GameVariationTest, WhoIsDrawnAnew) {
  settledRoster();
  SetValues(at(1), {10, 12, 9, 30, 11});  // out of range
  SetValues(at(2), {10, 12, 9, 25, 11});  // in range
  at(3).Stats[2].Games = 0;               // no replay game yet
  PlayerRecord& negative = at(4);
  negative.Stats[2].Games = -1;
  SetValues(negative, {40, 40, 40, 40, 40});

  DrawGameVariation(p, loaded());

  EXPECT_NE(at(1).FormModifier4, 30);
  EXPECT_EQ(Values(at(2)), (std::array<int, 5>{10, 12, 9, 25, 11}));
  EXPECT_EQ(Values(negative), (std::array<int, 5>{40, 40, 40, 40, 40}));
  for (const int value : Values(at(1))) {
    EXPECT_GE(value, 4);
    EXPECT_LE(value, 16);
  }
  EXPECT_GE(p.rng.draws(), 2u * 5u * 4u);  // places 1 and 3 only
  EXPECT_LE(p.rng.draws(), 2u * 5u * 8u);
}

TEST_F(GameVariationTest, NoDrawsOutsideAGameOrInAPlayoffModule) {
  settledRoster();
  SetValues(at(1), {30, 30, 30, 30, 30});
  at(2).Stats[2].Games = 0;
  p.session.flags.GameInProgress = false;
  DrawGameVariation(p, loaded());
  startGame(GameType::League);
  p.league.LeagueRules.PlayoffModule = 1;
  DrawGameVariation(p, loaded());
  EXPECT_EQ(p.rng.draws(), 0u);
  EXPECT_EQ(Values(at(1)), (std::array<int, 5>{30, 30, 30, 30, 30}));
}

TEST_F(GameVariationTest, CollegeDurabilityOncePerTeam) {
  PlayerRecord& regular = addPlayer(1);
  regular.PlayerType = "C";
  regular.Stats[1].Games = 25;  // 8.93
  PlayerRecord& everyGame = addPlayer(2);
  everyGame.PlayerType = "C";
  everyGame.Stats[1].Games = 30;  // 10.7, capped
  PlayerRecord& damaged = addPlayer(3);
  damaged.PlayerType = "C";
  damaged.Stats[1].Games = -5;
  PlayerRecord& pro = addPlayer(4);
  pro.Stats[1].Games = 10;
  pro.DurabilityRating = 7;
  PlayerRecord& otherTeam = addPlayer(5);
  otherTeam.PlayerType = "C";
  otherTeam.TeamNumber = 9;
  otherTeam.DurabilityRating = 7;

  SetCollegeDurability(p, loaded());

  EXPECT_EQ(regular.DurabilityRating, 9);
  EXPECT_EQ(everyGame.DurabilityRating, 10);
  EXPECT_EQ(damaged.DurabilityRating, 0);
  EXPECT_EQ(pro.DurabilityRating, 7);
  EXPECT_EQ(otherTeam.DurabilityRating, 7);
  EXPECT_EQ(team().Reserved1294, 99);

  regular.DurabilityRating = 3;
  SetCollegeDurability(p, loaded());
  EXPECT_EQ(regular.DurabilityRating, 3);
}

}  // namespace
