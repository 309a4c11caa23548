#include "teams/historical_facts_on_load.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/loaded_slot_fixture.h"

namespace {

using loaded_slot_test::LoadedSlotTest;
using namespace ZQLOADTEAM;

// The colleges list holds one entry, "Jon Doe", debut 2010 at college code "XYZ": a college of "XYZ"
// shows that the assignment ran.
class HistoricalFactsOnLoadTest : public LoadedSlotTest {
 protected:
  HistoricalFactsOnLoadTest() {
    CollegeState& c = p.colleges;
    c.CollegeListCount = 1;
    c.CollegeListPlayers = {"", "Jon Doe"};
    c.CollegeListDebuts = {"", "2010"};
    c.CollegeListDebutsA = {"", "2010"};
    c.CollegeListCodes = {"", "XYZ"};
  }
  PlayerRecord& jon(RosterPlace place, int baseYear) {
    PlayerRecord& r = addPlayer(place.Number(), "Doe");
    r.FirstName = "Jon";
    r.BaseYear = static_cast<std::int16_t>(baseYear);
    r.Age = 25;
    r.College = "Old";
    return r;
  }
  static bool Assigned(const PlayerRecord& r) { return r.College.trimmed() == "XYZ"; }
};

TEST_F(HistoricalFactsOnLoadTest, CollegeBands) {
  EXPECT_EQ(CollegeBand(2013), 210);
  EXPECT_EQ(CollegeBand(2014), 123);
  EXPECT_EQ(CollegeBand(2015), 123);
  EXPECT_EQ(CollegeBand(2016), 155);
}

TEST_F(HistoricalFactsOnLoadTest, CollegeAssignedWhenTheBandMovesOrTheDebutIsNotValid) {
  PlayerRecord& moved = jon(RosterPlace{1}, 2015);  // assigned for an earlier band
  moved.VersionMarker17 = 210;
  moved.DebutYear = 2010;
  PlayerRecord& settled = jon(RosterPlace{2}, 2015);
  settled.VersionMarker17 = 123;
  settled.DebutYear = 2010;
  PlayerRecord& rookie = jon(RosterPlace{3}, 2015);  // a debut season not before his base season
  rookie.VersionMarker17 = 123;
  rookie.DebutYear = 2015;
  PlayerRecord& college = jon(RosterPlace{4}, 2015);
  college.PlayerType = "C";
  PlayerRecord& shortName = jon(RosterPlace{5}, 2015);
  shortName.LastName = " D ";
  PlayerRecord& otherTeam = jon(RosterPlace{6}, 2015);
  otherTeam.TeamNumber = 9;

  SetHistoricalFactsAndColleges(p, loaded());

  EXPECT_TRUE(Assigned(moved));
  EXPECT_EQ(moved.VersionMarker17, 123);
  EXPECT_FALSE(Assigned(settled));
  EXPECT_TRUE(Assigned(rookie));
  EXPECT_EQ(rookie.DebutYear, 2010);
  EXPECT_FALSE(Assigned(college));
  EXPECT_EQ(college.VersionMarker17, 0);
  EXPECT_EQ(+college.DebutYear, 0);
  EXPECT_FALSE(Assigned(shortName));
  EXPECT_FALSE(Assigned(otherTeam));
}

TEST_F(HistoricalFactsOnLoadTest, LookupsOncePerPlayer) {
  PlayerRecord& fresh = addPlayer(1);
  fresh.UniformNumber = "33";
  fresh.Nickname = "Typed In";
  fresh.FavoriteShotType = 2;
  fresh.FavoriteShot = "hook";
  fresh.Notes = "old info";
  PlayerRecord& done = addPlayer(2);
  done.VersionMarker19 = 33;
  done.VersionMarker16 = 199;
  done.VersionMarker5 = 33;
  done.VersionMarker9 = 99;
  done.UniformNumber = "7";
  done.Nickname = "  The Glove ";
  done.FavoriteShotType = 1;
  done.FavoriteShot = "jumper";
  done.Notes = "kept";
  p.teamSlots.PlayerNicknames[Side::Visitor][1] = "stale";

  SetHistoricalFactsAndColleges(p, loaded());

  EXPECT_EQ(fresh.VersionMarker19, 33);
  EXPECT_EQ(fresh.VersionMarker16, 199);
  EXPECT_EQ(fresh.VersionMarker5, 33);
  EXPECT_EQ(fresh.VersionMarker9, 99);
  EXPECT_TRUE(fresh.UniformNumber.isBlank());  // no table entry for him
  EXPECT_TRUE(fresh.Nickname.isBlank());
  EXPECT_EQ(fresh.FavoriteShotType, 0);
  EXPECT_TRUE(fresh.FavoriteShot.isBlank());
  EXPECT_TRUE(fresh.Notes.isBlank());
  EXPECT_EQ(p.teamSlots.PlayerNicknames[Side::Visitor][1], "");
  EXPECT_EQ(done.UniformNumber.trimmed(), "7");
  EXPECT_EQ(done.Nickname.trimmed(), "The Glove");
  EXPECT_EQ(done.FavoriteShot.trimmed(), "jumper");
  EXPECT_EQ(done.Notes.trimmed(), "kept");
  EXPECT_EQ(p.teamSlots.PlayerNicknames[Side::Visitor][2], "The Glove");
}

}  // namespace
