#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "storage/records/team_record.h"
#include "teams/team_load_fixups.h"
#include "teams/team_loader.h"

namespace {

constexpr int kTeam = 30;  // in division 3
constexpr int kDivision = 3;
constexpr int kEastern = 0, kCentral = 1, kMountain = 2, kPacific = 3;

class TimeZoneTest : public ::testing::Test {
 protected:
  TimeZoneTest() { p.league.TeamDivision[kTeam] = kDivision; }
  TeamRecord& team() { return p.league.Teams[kTeam]; }

  int zoneOf(const std::string& name, const std::string& type, const std::string& division = "") {
    team().City = name;
    team().TeamType = type;
    p.league.LeagueRules.DivisionNames[kDivision] = division;
    team().TimeZone = 9;
    ZQLOADTEAM::AssignTimeZone(p, kTeam);
    return team().TimeZone;
  }

  Program p;
};

struct ZoneCase {
  std::string name;
  std::string type;
  std::string division;
  int zone;
};

TEST_F(TimeZoneTest, LastRuleThatAppliesDecides) {
  const std::vector<ZoneCase> cases = {
      {"Boston", "P", "", kEastern},
      {"  Chicago ", "P", "", kCentral},
      {"Denver", "P", "", kMountain},
      {"Golden State", "P", "", kPacific},
      {"Utah Jazz", "P", "", kMountain},  // begins with "Utah"
      {"Duke", "C", "SEC", kCentral},
      {"Duke", "C", " SEC  ", kCentral},  // the division name is trimmed
      {"Duke", "C", "sec", kEastern},
      {"Duke", "C", "Pac-12", kPacific},
      {"Duke", "C", "WCC", kPacific},
      {"Duke", "P", "SEC", kEastern},  // conferences count for college teams only
      {"Georgia", "C", "SEC", kEastern},
      {"New York Tech", "C", "Pac-12", kEastern},
      {"Cal Poly", "P", "", kPacific},
      {"UC Irvine", "O", "", kPacific},
      {"UCLA", "C", "", kPacific},
      {"UCF", "C", "", kEastern},  // "UC" needs its blank
      {"North Dakota State", "C", "", kEastern},
      {"North Dakota", "C", "", kMountain},
      {"South Dakota St", "C", "", kMountain},
      {"Dakota Wesleyan", "C", "", kMountain},
      {"Eastern Washington", "C", "", kCentral},
      {"North Carolina", "C", "", kMountain},
      {"Carolina", "P", "", kMountain},
      {"TCU", "C", "", kMountain},
      {"Chicago", "C", "Pac-12", kCentral},
      {"Los Angeles", "P", "", kPacific},
      {"Los Angeles Clippers", "P", "", kPacific},
      {"Arizona State", "C", "", kMountain},
      {"Central Michigan", "C", "", kCentral},
      {"Kansas City", "P", "", kCentral},
      {"Arkansas-Little Rock", "C", "", kCentral},
      {"Oregon State", "C", "", kPacific},
      {"Texa", "C", "", kEastern},  // shorter than the word
      {"", "P", "", kEastern},
  };
  for (const ZoneCase& c : cases) {
    EXPECT_EQ(zoneOf(c.name, c.type, c.division), c.zone) << c.name << " / " << c.division;
  }
}

TEST_F(TimeZoneTest, CollegeTeamWithoutAValidDivisionUsesItsNameOnly) {
  p.league.TeamDivision[kTeam] = 0;
  EXPECT_EQ(zoneOf("Duke", "C", "SEC"), kEastern);
  p.league.TeamDivision[kTeam] = 99;
  EXPECT_EQ(zoneOf("Duke", "C", "SEC"), kEastern);
  p.league.TeamDivision[kTeam] = kDivision;
  // A team number with no division.
  p.league.Teams[800].City = "Duke";
  p.league.Teams[800].TeamType = "C";
  ZQLOADTEAM::AssignTimeZone(p, 800);
  EXPECT_EQ(p.league.Teams[800].TimeZone, kEastern);
}

TEST_F(TimeZoneTest, TheLoaderAssignsOnceBehindMarker99) {
  team().City = "Seattle";
  team().TeamType = "P";
  team().TimeZoneMarker = 0;
  ZQLOADTEAM::FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().TimeZoneMarker, 99);
  EXPECT_EQ(team().TimeZone, kPacific);

  team().TimeZone = kCentral;  // the user's choice in the team editor
  ZQLOADTEAM::FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().TimeZone, kCentral);
}

}  // namespace
