#include "teams/usage_preferences.h"

#include <gtest/gtest.h>

#include <array>

#include "storage/loaded_slot_fixture.h"

namespace {

using loaded_slot_test::LoadedSlotTest;
using namespace ZQLOADTEAM;

using UsagePreferencesTest = LoadedSlotTest;

struct Flags {
  int minutes, tired, never, only, crunch, noCrunch;
};

Flags FlagsOf(const PlayerRecord& r) {
  return {r.UsageMinutes,       r.DontPlayWhenTired, r.NeverPlayInBlowouts,
          r.OnlyPlayInBlowouts, r.PlayAtCrunchTime,  r.DontPlayCrunchTime};
}

void ExpectFlags(const PlayerRecord& r, Flags want) {
  const Flags got = FlagsOf(r);
  EXPECT_EQ(got.minutes, want.minutes);
  EXPECT_EQ(got.tired, want.tired);
  EXPECT_EQ(got.never, want.never);
  EXPECT_EQ(got.only, want.only);
  EXPECT_EQ(got.crunch, want.crunch);
  EXPECT_EQ(got.noCrunch, want.noCrunch);
}

TEST_F(UsagePreferencesTest, UsageFromRealMinutes) {
  struct Case {
    const char* type;
    int games, minutes;
    Flags want;
  };
  const Case cases[] = {
      {"P", 70, 3000, {43, 1, 1, 0, 1, 0}},   // m = 43.607: a starter who sits in blowouts
      {"P", 0, 0, {0, 1, 0, 1, 0, 1}},        // no games: only in blowouts
      {"C", 20, 790, {40, 0, 0, 0, 1, 0}},    // m = 40.25 of a 40-minute game: not taken out tired
      {"P", 60, 1200, {20, 1, 0, 0, 0, 0}},   // m = 20.75: in between
      {"P", 80, 700, {9, 1, 0, 1, 0, 1}},     // m = 9.5: under a fifth of the game
      {"P", 1, 32000, {255, 0, 0, 0, 1, 0}},  // a damaged line: the minutes stay within the byte
      {"P", 10, -500, {0, 1, 0, 1, 0, 1}},    // and so do negative ones
  };
  int place = 1;
  for (const Case& c : cases) {
    PlayerRecord& r = addPlayer(place++);
    r.PlayerType = c.type;
    r.Stats[1].Games = static_cast<std::int16_t>(c.games);
    r.Stats[1].Minutes = static_cast<std::int16_t>(c.minutes);
  }
  SetUsagePreferences(p, loaded());
  place = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(place);
    const PlayerRecord& r = at(place++);
    ExpectFlags(r, c.want);
    EXPECT_EQ(r.VersionMarker18, 33);
    EXPECT_EQ(r.UsageMarker, 33);
  }
}

TEST_F(UsagePreferencesTest, PreferredPositionsFromHisPositions) {
  PlayerRecord& single = addPlayer(1);
  single.PrimaryPosition = 3;
  PlayerRecord& three = addPlayer(2);
  three.PrimaryPosition = 1;
  three.SecondaryPosition = 2;
  three.SpotPosition = 5;
  three.PreferredPositions[3] = 1;  // cleared first
  SetUsagePreferences(p, loaded());
  EXPECT_EQ((std::array<int, 5>{single.PreferredPositions[1], single.PreferredPositions[2],
                                single.PreferredPositions[3], single.PreferredPositions[4],
                                single.PreferredPositions[5]}),
            (std::array<int, 5>{0, 0, 1, 0, 0}));
  EXPECT_EQ((std::array<int, 5>{three.PreferredPositions[1], three.PreferredPositions[2],
                                three.PreferredPositions[3], three.PreferredPositions[4],
                                three.PreferredPositions[5]}),
            (std::array<int, 5>{1, 1, 0, 0, 1}));
}

TEST_F(UsagePreferencesTest, MarkersKeepTheUsersChoices) {
  PlayerRecord& r = addPlayer(1);
  r.Stats[1].Games = 70;
  r.Stats[1].Minutes = 3000;
  r.VersionMarker18 = 33;
  r.UsageMarker = 33;
  r.UsageMinutes = 12;
  r.OnlyPlayInBlowouts = 1;
  PlayerRecord& other = addPlayer(2);
  other.TeamNumber = 9;
  SetUsagePreferences(p, loaded());
  ExpectFlags(r, {12, 0, 0, 1, 0, 0});
  EXPECT_EQ(other.VersionMarker18, 0);
  EXPECT_EQ(other.UsageMarker, 0);
}

}  // namespace
