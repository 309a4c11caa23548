#include "league/fiction/create_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/league_limits.h"
#include "program/program.h"

namespace {

using namespace ZqCreateFictionalPlayer;

TEST(CreateRequestTest, ListsHoldTheirEntriesInOrder) {
  const std::vector<std::string> limits = LimitEntries();
  ASSERT_EQ(limits.size(), 31u);
  EXPECT_EQ(limits.front(), "None");
  EXPECT_EQ(limits[1], "1");
  EXPECT_EQ(limits.back(), "30");
  const std::vector<std::string> years = YearEntries();
  ASSERT_EQ(years.size(), 131u);
  EXPECT_EQ(years.front(), "1920");
  EXPECT_EQ(years[99], "2019");
  EXPECT_EQ(years.back(), "2050");
  EXPECT_EQ(QualityEntries(), (std::vector<std::string>{"Replacement Value", "Rookie Mix", "Veteran Mix",
                                                        "Veteran/Rookie Mix"}));
  EXPECT_EQ(PositionEntries(), (std::vector<std::string>{"Mixed Positions", "PG", "SG", "SF", "PF", "C"}));
  const std::vector<std::string> quantities = QuantityEntries();
  ASSERT_EQ(quantities.size(), 99u + 50u);
  EXPECT_EQ(quantities.front(), "1");
  EXPECT_EQ(quantities[98], "99");
  EXPECT_EQ(quantities[99], "100");
  EXPECT_EQ(quantities[100], "200");
  EXPECT_EQ(quantities.back(), "5000");
}

TEST(CreateRequestTest, CaptionFollowsThePosition) {
  const struct {
    int position;
    bool single;
    const char* caption;
  } cases[] = {
      {0, true, "Create Player"}, {0, false, "Create Players"},
      {1, true, "Create PG"},     {2, false, "Create SG"},
      {3, true, "Create SF"},     {4, false, "Create PF"},
      {5, true, "Create C"},      {-1, true, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CreateCaption(c.position, c.single), c.caption) << c.position;
}

TEST(CreateRequestTest, QuantityIsTheLeadingNumberRoundedHalvesToEven) {
  const struct {
    const char* text;
    int quantity;
  } cases[] = {
      {"2.5", 2},     {"3.5", 4},       {"12abc", 12},  {"abc", 0},      {"", 0},         {"0.4", 0},
      {"5000", 5000}, {"5000.5", 5000}, {"5001", 5001}, {"99999", 5001}, {"1e300", 5001}, {"-1e300", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(QuantityOf(c.text), c.quantity) << c.text;
  for (const char* emptied : {"-3", "-0.5"}) EXPECT_TRUE(EmptiesQuantity(emptied)) << emptied;
  for (const char* kept : {"-", "0", "3", "abc", ""}) EXPECT_FALSE(EmptiesQuantity(kept)) << kept;
}

class StoreRequestTest : public ::testing::Test {
 protected:
  StoreRequestTest() {
    TeamRecord& team = p.league.Teams.at(7);
    team.InUse = 1;
    team.City.set("Sample City");
    team.SeasonYear = 1987;
    for (int place = 1; place <= 30; ++place) team.Roster[place] = static_cast<std::int16_t>(place);
    for (int place : {3, 14, 15, 30}) team.Roster[place] = 0;
    OpenFromMainWindow(p);
  }
  Choices valid() const { return {5, 99, 2, 3, "12"}; }

  Program p;
};

// The checks in order: each refusal's message, and nothing stored.
TEST_F(StoreRequestTest, RefusalsComeInOrderAndStoreNothing) {
  const struct {
    Choices choices;
    const char* message;
  } cases[] = {
      {{0, 0, -1, -1, "abc"}, "Please Select A Position!"},
      {{0, 0, -1, 0, "abc"}, "Please Select A Player Quality!"},
      {{0, 0, 0, 0, "abc"}, "Select A Quantity Of Players To Create!"},
      {{0, 0, 0, 0, "0.5"}, "Select A Quantity Of Players To Create!"},
      {{0, 0, 0, 0, "5001"}, "The Maximum Quantity Of Players To Create Is 5000!"},
      {{0, 0, 0, 0, "99999"}, "The Maximum Quantity Of Players To Create Is 5000!"},
  };
  p.fiction.FictionQuantity = 77;
  for (const auto& c : cases) {
    EXPECT_EQ(StoreRequest(p, c.choices, p.teamSlots.CurrentTeam), c.message) << c.choices.quantity;
    EXPECT_EQ(p.fiction.FictionQuantity, 77);
  }
}

TEST_F(StoreRequestTest, MainWindowStoresTheChoices) {
  EXPECT_EQ(p.teamSlots.CurrentTeam, kFreeAgentTeam);
  EXPECT_EQ(StoreRequest(p, valid(), p.teamSlots.CurrentTeam), "");
  const FictionState& f = p.fiction;
  EXPECT_EQ(f.FictionQuantity, 12);
  EXPECT_EQ(f.FictionYear, 2019);
  EXPECT_EQ(f.FictionPosition, 3);
  EXPECT_EQ(f.FictionChosenPosition, 3);
  EXPECT_EQ(f.FictionQuality, 2);
  EXPECT_EQ(f.FictionRosterLimit, 5);
  // Any quantity up to 5000, whatever the rosters hold.
  EXPECT_EQ(StoreRequest(p, {0, 0, 0, 0, "5000"}, p.teamSlots.CurrentTeam), "");
  EXPECT_EQ(p.fiction.FictionQuantity, 5000);
}

// The team window's team: no more players than its empty roster places, and its season year.
TEST_F(StoreRequestTest, TeamWindowKeepsToTheEmptyPlacesAndTheTeamsYear) {
  p.teamSlots.CurrentTeam = 7;
  p.fiction.AssignedPlayerCount = 5;
  OpenFromTeamWindow(p, 7);
  EXPECT_EQ(p.fiction.OpenRosterSlots, 4);
  EXPECT_EQ(p.fiction.AssignedPlayerCount, 0);
  Choices c = valid();
  c.quantity = "5";
  EXPECT_EQ(StoreRequest(p, c, 7), "A Maximum Of 4 Players May Be Created For Sample City!");
  c.quantity = "4";
  EXPECT_EQ(StoreRequest(p, c, 7), "");
  EXPECT_EQ(p.fiction.FictionQuantity, 4);
  EXPECT_EQ(p.fiction.FictionYear, 1987);
}

TEST_F(StoreRequestTest, ActivationFixesTheYearOfALeagueTeamInRange) {
  const struct {
    int team;
    int seasonYear;
    int fixed;
  } cases[] = {
      {7, 1987, 1987}, {7, 1920, 1920}, {7, 2075, 2075}, {7, 2100, 2100},
      {7, 1919, 0},    {7, 2101, 0},    {0, 1987, 0},    {kFreeAgentTeam, 1987, 0},
  };
  for (const auto& c : cases) {
    p.league.Teams.at(static_cast<std::size_t>(c.team)).SeasonYear = static_cast<std::int16_t>(c.seasonYear);
    p.teamSlots.CurrentTeam = c.team;
    p.fiction.FictionYear = 2016;
    const ActivationView view = Activate(p, Opening::MainWindow, p.teamSlots.CurrentTeam);
    EXPECT_EQ(view.fixedYear, c.fixed) << c.team << " " << c.seasonYear;
    EXPECT_EQ(p.fiction.FictionYear, c.fixed != 0 ? c.fixed : 2016) << c.team << " " << c.seasonYear;
  }
  EXPECT_FALSE(Activate(p, Opening::MainWindow, p.teamSlots.CurrentTeam).singleQuantity);
  EXPECT_FALSE(Activate(p, Opening::MakersTools, p.teamSlots.CurrentTeam).singleQuantity);
  EXPECT_TRUE(Activate(p, Opening::TeamWindow, p.teamSlots.CurrentTeam).singleQuantity);
}

}  // namespace
