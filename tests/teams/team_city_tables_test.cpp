#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/program.h"
#include "storage/records/team_record.h"
#include "teams/team_load_fixups.h"
#include "teams/team_loader.h"

namespace {

using Colors = std::array<std::int32_t, 5>;

constexpr int kTeam = 12;
constexpr Colors kOld = {1, 2, 3, 4, 5};

class TeamCityTablesTest : public ::testing::Test {
 protected:
  TeamRecord& team() { return p.league.Teams[kTeam]; }

  void setTeam(const std::string& city, int year, const std::string& type) {
    team().City = city;
    team().SeasonYear = static_cast<std::int16_t>(year);
    team().TeamType = type;
    team().Abbreviation = "Old";
    setColors(kOld);
  }
  void setColors(const Colors& c) {
    team().HomeForeColor = c[0];
    team().HomeBackColor = c[1];
    team().RoadForeColor = c[2];
    team().RoadBackColor = c[3];
    team().ThirdColor = c[4];
  }
  Colors colors() {
    return {team().HomeForeColor, team().HomeBackColor, team().RoadForeColor, team().RoadBackColor,
            team().ThirdColor};
  }

  Program p;
};

struct CityCase {
  std::string city;
  int year;
  std::string type;
  std::string abbreviation;  // the stored three characters
  Colors colors;
};

TEST_F(TeamCityTablesTest, KnownCitiesGetAbbreviationAndColoursOfTheirYear) {
  const std::vector<CityCase> cases = {
      {"Atlanta", 2000, "P", "Atl", {1316060, 16777215, 0, 1381836, 431585}},
      {"Atlanta", 1994, "P", "Atl", {855489, 16777215, 16777215, 855489, 8404995}},
      {"Atlanta", 2007, "P", "Atl", {4727808, 16777215, 4727808, 12632256, 164}},
      {"  Atlanta ", 2000, "A", "Atl", {1316060, 16777215, 0, 1381836, 431585}},
      {"Atlanta", 2000, "D", "Atl", {1316060, 16777215, 0, 1381836, 431585}},
      {"Atlanta", 2000, "S", "Atl", {1316060, 16777215, 0, 1381836, 431585}},
      {"Atlanta", 2000, " ", "Atl", {1316060, 16777215, 0, 1381836, 431585}},
      {"Los Angeles", 1990, "P", "LAL", {8388672, 242172, 242172, 8388672, 16777215}},
      {"Los Angeles L", 1990, "P", "LAL", {8388672, 242172, 242172, 8388672, 16777215}},
      {"Golden State", 2000, "P", "GS ", {5177344, 16777215, 365306, 5177344, 1059774}},
      {"Orlando", 1980, "P", "Orl", {0, 0, 0, 0, 0}},
      {"Chicago", 1962, "P", "Chi", {0, 0, 0, 0, 0}},
      {"Chicago", 1963, "P", "Chi", {185, 16777215, 16777215, 185, 0}},
      {"New York N", 1950, "P", "NYN", {8388608, 16777215, 16777215, 8388608, 202}},
      {"New York N", 2020, "P", "NYN", {8388608, 16777215, 16777215, 8388608, 202}},
      {"New York", 2000, "P", "NYK", {9783808, 16777215, 33023, 9783808, 0}},
      {"New York K", 1995, "P", "NYK", {9783808, 16777215, 33023, 9783808, 16777215}},
      {"Oakland", 1970, "P", "Oak", {2189826, 16777215, 376314, 2189826, 16777215}},
      {"Spirits of St Louis", 1970, "A", "StL", {217, 16777215, 16777215, 217, 0}},
      {"Toronto", 2005, "P", "Tor", {8388672, 16777215, 12632256, 8688672, 2429898}},
      {"Carolina", 1972, "A", "Car", {7077888, 16777215, 7077888, 176, 210}},
  };
  for (const CityCase& c : cases) {
    setTeam(c.city, c.year, c.type);
    ZQLOADTEAM::AssignAbbreviationAndColors(p, kTeam);
    EXPECT_EQ(team().Abbreviation.str(), c.abbreviation) << c.city << " " << c.year;
    EXPECT_EQ(colors(), c.colors) << c.city << " " << c.year;
  }
}

struct UnchangedCase {
  std::string city;
  int year;
  std::string type;
};

TEST_F(TeamCityTablesTest, OtherTeamsKeepTheirAbbreviationAndColours) {
  const std::vector<UnchangedCase> cases = {
      {"Atlanta", 2000, "C"},              // college
      {"Atlanta", 2000, "O"},              // Olympic
      {"atlanta", 2000, "P"},              // case counts
      {"Los Angeles (L)", 1990, "P"},      // not a key
      {"Spirits of St Louis", 1980, "A"},  // unchanged band
      {"Spirits of St Louis", 1966, "A"},  // unchanged band
      {"Oakland", 1980, "P"},              // unchanged band
      {"", 2000, "P"},
  };
  for (const UnchangedCase& c : cases) {
    setTeam(c.city, c.year, c.type);
    ZQLOADTEAM::AssignAbbreviationAndColors(p, kTeam);
    EXPECT_EQ(team().Abbreviation.str(), "Old") << c.city << " " << c.year;
    EXPECT_EQ(colors(), kOld) << c.city << " " << c.year;
  }
}

TEST_F(TeamCityTablesTest, TheLoaderAssignsOnceBehindMarker37) {
  setTeam("Boston", 1990, "P");
  team().AbbreviationMarker = 0;
  ZQLOADTEAM::FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().AbbreviationMarker, 37);
  EXPECT_EQ(team().Abbreviation.str(), "Bos");

  // The user's own abbreviation and colours survive later loads.
  team().Abbreviation = "BC";
  setColors(kOld);
  ZQLOADTEAM::FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().Abbreviation.str(), "BC ");
  EXPECT_EQ(colors(), kOld);
}

}  // namespace
