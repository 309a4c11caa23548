#include "gamescreen/strategy/team_ratings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"

// Worked levels: halves round to the even level, and the levels are held within 1..10.
TEST(TeamRatingLevel, FollowsEachRowsFormula) {
  struct Case {
    int row;
    double total;
    int level;
  };
  const std::vector<Case> cases = {
      {1, 250, 5},   {1, 300, 8}, {1, 400, 10}, {1, 209, 2},  // 209: (20 - 25) / 2 + 5 = 2.5 -> 2
      {1, 259.9, 6}, {1, 259, 5},  // the total is whole first: 260 gives 26, 5.5 -> 6; 259 gives 25
      {2, 19, 6},    {2, 21, 6},  {4, 27, 10},  {9, 0, 1},  // 5.5 -> 6, 6.5 -> 6, 11 -> 10, -0.5 -> 1
      {6, 26, 6},    {6, 27, 6},  {8, 19.2, 6}, {3, 22, 5},  {7, 25, 5}, {10, 18, 5}, {5, 18, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZQGAMERATINGS::RatingLevel(c.row, c.total), c.level) << c.row << " " << c.total;
}

TEST(TeamRatingsGrid, NamesTheTeamsAndLabelsTheRows) {
  Program p;
  p.settings.RatingWords = {"",         "Very Poor",     "Poor", "Fair",      "Below Average",
                            "Average",  "Above Average", "Good", "Very Good", "Excellent",
                            "Excellent"};
  p.teamSlots.SlotTeam[Side::Visitor] = 4;
  p.teamSlots.SlotTeam[Side::Home] = 9;
  p.league.Teams[4].City.set("Boston");
  p.league.Teams[9].City.set("New York");
  const std::vector<std::vector<std::string>> grid = ZQGAMERATINGS::RatingsGrid(p);
  ASSERT_EQ(grid.size(), 11u);
  EXPECT_EQ(grid[0], (std::vector<std::string>{"", "Boston", "New York"}));
  const std::vector<std::string> labels = {
      "Offense",         "Offense-Inside", "Offense-Outside",  "Offense-Fastbreak", "Passing",
      "Defense-Outside", "Defense-Inside", "Defense-Force To", "Rebounding-Off",    "Rebounding-Def"};
  for (std::size_t r = 1; r <= 10; ++r) {
    EXPECT_EQ(grid[r][0], labels[r - 1]);
    // Nobody on court: every total is low, and every word is one of the level words.
    for (std::size_t s = 1; s <= 2; ++s) EXPECT_FALSE(grid[r][s].empty()) << r << " " << s;
  }
  EXPECT_EQ(grid[9][1], "Very Poor");  // no offensive rebounders at all
}

// Row 7, "Defense-Inside", shows the forcing-turnovers total, and row 8, "Defense-Force To", the inside
// defence total: five players at their own slots forcing turnovers at 10 with no inside defence.
TEST(TeamRatingsGrid, DefenseInsideShowsForcingTurnoversAndDefenseForceToTheInsideDefense) {
  Program p;
  p.settings.RatingWords = {"",         "Very Poor",     "Poor", "Fair",      "Below Average",
                            "Average",  "Above Average", "Good", "Very Good", "Excellent",
                            "Excellent"};
  for (int j = 1; j <= 5; ++j) {
    p.session.game.OnCourt[Side::Visitor][static_cast<std::size_t>(j)] = j;
    PlayerRecord& r = p.teamSlots.Player(Side::Visitor, j);
    r.PrimaryPosition = static_cast<std::uint8_t>(j);
    r.ForceTurnoverRating = 10;
    r.InsideDefense = 0;
  }
  const std::vector<std::vector<std::string>> grid = ZQGAMERATINGS::RatingsGrid(p);
  EXPECT_EQ(grid[7][1], "Excellent");  // 50: (50 - 25) / 2 + 5, held at 10
  EXPECT_EQ(grid[8][1], "Very Poor");  // 0: (0 - 18) / 2 + 5, raised to 1
}
