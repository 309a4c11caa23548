#include "teams/historical_facts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "program/program.h"
#include "storage/records/player_record.h"
#include "teams/historical_fact_tables.h"
#include "teams/historical_facts_on_load.h"

namespace {

namespace Uniforms = ZqHistoricalUniformNumbers;
namespace Nicknames = ZqHistoricalNicknames;
namespace Shots = ZqHistoricalFavoriteShots;

constexpr TeamSlot kSlot{2};
constexpr int kPlace = 4;

// Small tables of the test's own, shaped like the product's.
const std::vector<Uniforms::Entry> kUniforms = {
    {"Al Early", "6", "33"},  // the season-dependent entry
    {"Bo Brown", "7", ""},
    {"Bo Brown", "99", ""},  // never reached: the first equal entry wins
    {"Cy Van Dyke", "12", ""},
};
const std::vector<Nicknames::Entry> kNicknames = {
    {"Bo Brown", "The Brown Bomber"},
    {"Cy Van Dyke", "Dutch"},
};
const std::vector<Shots::Entry> kShots = {
    {"Bo Brown", "", "skyhook", 1},
    {"Di Ray", "Diana Ray", "finger roll", 4},
};

class HistoricalFactsTest : public ::testing::Test {
 protected:
  HistoricalFactsTest() {
    setName("Bo", "Brown");
    player().BaseYear = 1990;
    player().UniformNumber = "1";
    player().Nickname = "Old Nick";
    player().FavoriteShot = "old shot";
    player().FavoriteShotType = 2;
  }
  PlayerRecord& player() { return p.teamSlots.Player(kSlot, kPlace); }
  void setName(const std::string& first, const std::string& last) {
    player().FirstName = first;
    player().LastName = last;
  }
  std::string& nickname() { return p.teamSlots.PlayerNicknames[kSlot][kPlace]; }

  Program p;
};

TEST_F(HistoricalFactsTest, MatchSetsAllThreeFacts) {
  EXPECT_EQ(Uniforms::SetHistoricalUniformNumber(p, kSlot, kPlace, kUniforms), "7");
  EXPECT_EQ(player().UniformNumber.str(), "7 ");  // one digit and a blank

  EXPECT_EQ(Nicknames::SetHistoricalNickname(p, kSlot, kPlace, kNicknames), "The Brown Bomber");
  EXPECT_EQ(player().Nickname.rtrimmed(), "The Brown Bomber");
  EXPECT_EQ(nickname(), "The Brown Bomber");

  EXPECT_EQ(Shots::SetHistoricalFavoriteShot(p, kSlot, kPlace, kShots), "skyhook");
  EXPECT_EQ(player().FavoriteShot.str(), "skyhook             ");
  EXPECT_EQ(player().FavoriteShotType, 1);
}

TEST_F(HistoricalFactsTest, KeyIsTrimmedFirstBlankTrimmedLastAndNamesAreStoredTrimmed) {
  setName("  Cy ", " Van Dyke  ");
  EXPECT_EQ(Uniforms::SetHistoricalUniformNumber(p, kSlot, kPlace, kUniforms), "12");
  EXPECT_EQ(player().UniformNumber.str(), "12");
  EXPECT_EQ(player().FirstName.str(), "Cy             ");
  EXPECT_EQ(player().LastName.str(), "Van Dyke       ");
}

TEST_F(HistoricalFactsTest, NoMatchKeepsNumberAndNicknameButClearsTheShot) {
  setName("bo", "brown");  // case counts
  nickname() = "kept";
  EXPECT_EQ(Uniforms::SetHistoricalUniformNumber(p, kSlot, kPlace, kUniforms), "");
  EXPECT_EQ(Nicknames::SetHistoricalNickname(p, kSlot, kPlace, kNicknames), "");
  EXPECT_EQ(Shots::SetHistoricalFavoriteShot(p, kSlot, kPlace, kShots), "");
  EXPECT_EQ(player().UniformNumber.str(), "1 ");
  EXPECT_EQ(player().Nickname.rtrimmed(), "Old Nick");
  EXPECT_EQ(nickname(), "kept");
  EXPECT_TRUE(player().FavoriteShot.isBlank());
  EXPECT_EQ(player().FavoriteShotType, 0);
}

TEST_F(HistoricalFactsTest, SeasonDependentNumberSwitchesAfter1970) {
  setName("Al", "Early");
  player().BaseYear = 1970;
  EXPECT_EQ(Uniforms::SetHistoricalUniformNumber(p, kSlot, kPlace, kUniforms), "6");
  player().BaseYear = 1971;
  EXPECT_EQ(Uniforms::SetHistoricalUniformNumber(p, kSlot, kPlace, kUniforms), "33");
  EXPECT_EQ(player().UniformNumber.str(), "33");
}

TEST_F(HistoricalFactsTest, SharedShotEntryAnswersToEitherName) {
  for (const auto& [first, last] : {std::pair{"Di", "Ray"}, std::pair{"Diana", "Ray"}}) {
    setName(first, last);
    EXPECT_EQ(Shots::SetHistoricalFavoriteShot(p, kSlot, kPlace, kShots), "finger roll") << first;
    EXPECT_EQ(player().FavoriteShotType, 4) << first;
  }
}

TEST_F(HistoricalFactsTest, PlaceOrSlotOutOfRangeChangesNothing) {
  EXPECT_EQ(Uniforms::SetHistoricalUniformNumber(p, kSlot, 32, kUniforms), "");
  EXPECT_EQ(Shots::SetHistoricalFavoriteShot(p, kSlot, -1, kShots), "");
  EXPECT_EQ(Nicknames::SetHistoricalNickname(p, TeamSlot{5}, kPlace, kNicknames), "");
  EXPECT_EQ(player().FavoriteShot.rtrimmed(), "old shot");
}

// A player without an entry in the shipped tables keeps his number and nickname and loses his shot.
TEST_F(HistoricalFactsTest, WithoutAnEntryOnlyTheShotIsCleared) {
  setName(" Bo", "Brown");
  Uniforms::SetHistoricalUniformNumber(p, kSlot, kPlace);
  Nicknames::SetHistoricalNickname(p, kSlot, kPlace);
  Shots::SetHistoricalFavoriteShot(p, kSlot, kPlace);
  EXPECT_EQ(player().FirstName.rtrimmed(), "Bo");
  EXPECT_EQ(player().UniformNumber.str(), "1 ");
  EXPECT_EQ(player().Nickname.rtrimmed(), "Old Nick");
  EXPECT_EQ(player().FavoriteShotType, 0);
  EXPECT_TRUE(player().FavoriteShot.isBlank());
}

TEST_F(HistoricalFactsTest, TheLoaderLooksEachFactUpOnceBehindItsMarker) {
  // First load: the markers are unset, so the fields are cleared and looked up (no shipped entries).
  ZQLOADTEAM::SetHistoricalFactsAndColleges(p, {kSlot, 3});
  EXPECT_EQ(player().VersionMarker19, 33);
  EXPECT_EQ(player().VersionMarker16, 199);
  EXPECT_EQ(player().VersionMarker5, 33);
  EXPECT_TRUE(player().UniformNumber.isBlank());
  EXPECT_TRUE(player().Nickname.isBlank());
  EXPECT_TRUE(player().FavoriteShot.isBlank());

  // Later loads keep what the user entered since.
  player().UniformNumber = "23";
  player().Nickname = "Typed";
  player().FavoriteShot = "bank shot";
  player().FavoriteShotType = 1;
  ZQLOADTEAM::SetHistoricalFactsAndColleges(p, {kSlot, 3});
  EXPECT_EQ(player().UniformNumber.str(), "23");
  EXPECT_EQ(player().Nickname.rtrimmed(), "Typed");
  EXPECT_EQ(nickname(), "Typed");
  EXPECT_EQ(player().FavoriteShot.rtrimmed(), "bank shot");
  EXPECT_EQ(player().FavoriteShotType, 1);
}

}  // namespace
