#include "reports/league/allstar_teams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"

namespace {

using ZQLEAGUEREPORTS::AllStarTeams;
using ZQLEAGUEREPORTS::PlayerScore;

// The replay line of the worked example: 60 of 120 from the field, 10 threes, 30 of 40 free throws, 50
// rebounds (10 offensive), 30 assists, 8 steals, 4 blocks, 15 turnovers, 20 fouls: 160 points, base 159.8.
PlayerRecord Example(int manDefense) {
  PlayerRecord r{};
  StatLine& s = r.Stats[kReplaySet];
  s.FieldGoalsMade = 60, s.FieldGoalsAttempted = 120, s.ThreesMade = 10;
  s.FreeThrowsMade = 30, s.FreeThrowsAttempted = 40;
  s.Rebounds = 50, s.OffensiveRebounds = 10, s.Assists = 30, s.Steals = 8, s.BlockedShots = 4;
  s.Turnovers = 15, s.PersonalFouls = 20;
  r.ManDefense = static_cast<std::uint8_t>(manDefense);
  return r;
}

TeamRecord Record(int wins, int losses) {
  TeamRecord t{};
  t.Wins = static_cast<std::int16_t>(wins);
  t.Losses = static_cast<std::int16_t>(losses);
  return t;
}

TEST(PlayerScoreTest, WorkedExampleAndTheFactors) {
  EXPECT_NEAR(PlayerScore(Example(9), Record(50, 32)), 181.0534, 1e-9);
  EXPECT_NEAR(PlayerScore(Example(5), Record(0, 0)), 159.8, 1e-9);  // no games: as .500

  struct Case {
    int wins, losses, manDefense;
    double factor;
  };
  const Case cases[] = {
      {8, 2, 5, 1.15}, {7, 3, 5, 1.1}, {6, 4, 5, 1.05}, {11, 9, 5, 1.05}, {5, 5, 5, 1.0},  {9, 11, 5, 0.95},
      {4, 6, 5, 0.95}, {3, 7, 5, 0.9}, {2, 8, 5, 0.85}, {5, 5, 10, 1.04}, {5, 5, 9, 1.03}, {5, 5, 8, 1.01},
      {5, 5, 7, 1.0},  {5, 5, 3, 1.0}, {5, 5, 2, 0.99}, {5, 5, 1, 0.97},  {5, 5, 0, 0.95},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PlayerScore(Example(c.manDefense), Record(c.wins, c.losses)), 159.8 * c.factor, 1e-9)
        << c.wins << "-" << c.losses << " D" << c.manDefense;
}

// A league-wide table of players whose score is their replay free throws (all made, on a team without
// games, average defence).
class AllStarTeamsTest : public ::testing::Test {
 protected:
  AllStarTeamsTest() {
    p.league.Teams[3].Abbreviation = "BOS";
    p.league.Teams[720].Abbreviation = "LST";
  }
  // Adds a player and returns his index.
  int Add(const std::string& last, int position, int points, int team = 3) {
    PlayerRecord r{};
    r.FirstName = " Al";
    r.LastName = last;
    r.PrimaryPosition = static_cast<std::uint8_t>(position);
    r.TeamNumber = static_cast<std::int16_t>(team);
    r.ManDefense = 5;
    r.Stats[kReplaySet].FreeThrowsMade = r.Stats[kReplaySet].FreeThrowsAttempted =
        static_cast<std::int16_t>(points);
    if (p.league.AllPlayers.empty()) p.league.AllPlayers.resize(1);
    p.league.AllPlayers.push_back(r);
    return ++p.league.AllPlayersCount;
  }
  Program p;
};

TEST_F(AllStarTeamsTest, RanksEachPositionBestFirstWithTiesInTableOrder) {
  const int low = Add("Low", 1, 10), high = Add("High", 1, 30), tieA = Add("TieA", 1, 20);
  const int tieB = Add("TieB", 1, 20), center = Add("Center", 5, 7, 720);
  Add("Zero", 1, 0);
  Add("Far", 1, 99, 721);
  Add("Nowhere", 0, 99);
  Add("Sixth", 6, 99);
  PlayerRecord& missed = p.league.AllPlayers[static_cast<std::size_t>(Add("Missed", 2, 99))];
  missed.Stats[kReplaySet].FieldGoalsMade = -1;

  const auto t = AllStarTeams(p);
  const int guards[] = {high, tieA, tieB, low, 0};
  const int scores[] = {30, 20, 20, 10, 0};
  for (int rank = 1; rank <= 5; ++rank) {
    EXPECT_EQ(t.AllStarPlayer[1][static_cast<std::size_t>(rank)], guards[rank - 1]) << rank;
    EXPECT_EQ(t.AllStarScore[1][static_cast<std::size_t>(rank)], scores[rank - 1]) << rank;
  }
  EXPECT_EQ(t.AllStarText[1][1], "Al High - BOS");
  EXPECT_EQ(t.AllStarText[1][5], "");
  EXPECT_EQ(t.AllStarPlayer[5][1], center);
  EXPECT_EQ(t.AllStarText[5][1], "Al Center - LST");
  EXPECT_EQ(t.AllStarPlayer[5][2], 0);
  for (int position : {2, 3, 4})
    for (int rank = 1; rank <= ZQLEAGUEREPORTS::kAllStarRanks; ++rank)
      EXPECT_EQ(t.AllStarPlayer[static_cast<std::size_t>(position)][static_cast<std::size_t>(rank)], 0);
}

TEST_F(AllStarTeamsTest, KeepsTheBestTwoHundredAndCutsLongNames) {
  // 201 point guards scoring 1 to 201, weakest first: the weakest drops out.
  for (int points = 1; points <= 201; ++points) Add("G" + std::to_string(points), 1, points);
  p.league.AllPlayers[static_cast<std::size_t>(Add("Pqrstuvwxyz1234", 2, 5))].FirstName = "Abcdefghijklmno";

  const auto t = AllStarTeams(p);
  for (int rank = 1; rank <= ZQLEAGUEREPORTS::kAllStarRanks; ++rank)
    EXPECT_EQ(t.AllStarScore[1][static_cast<std::size_t>(rank)], 202 - rank) << rank;
  EXPECT_EQ(t.AllStarPlayer[1][200], 2);
  EXPECT_EQ(t.AllStarText[2][1], "Abcdefghijklmno Pqrstuvwx - BOS");
}

TEST_F(AllStarTeamsTest, StoresScoresRoundedHalvesToEven) {
  // 3 of 4 free throws score 2.6; a steal and 5 blocks score 4.5.
  const int a = Add("A", 3, 0), b = Add("B", 3, 0);
  StatLine& la = p.league.AllPlayers[static_cast<std::size_t>(a)].Stats[kReplaySet];
  la.FreeThrowsMade = 3, la.FreeThrowsAttempted = 4;  // 2.6
  StatLine& lb = p.league.AllPlayers[static_cast<std::size_t>(b)].Stats[kReplaySet];
  lb.Steals = 1, lb.BlockedShots = 5;
  const auto t = AllStarTeams(p);
  EXPECT_EQ(t.AllStarScore[3][1], 4);
  EXPECT_EQ(t.AllStarScore[3][2], 3);
}

}  // namespace

namespace {

TEST_F(AllStarTeamsTest, APlayerOfTeamZeroIsACandidateAndOfANegativeTeamNot) {
  const int nobody = Add("Nobody", 1, 50, 0);
  Add("Negative", 1, 40, -1);
  const int guard = Add("Guard", 1, 10);
  const auto t = AllStarTeams(p);
  EXPECT_EQ(t.AllStarPlayer[1][1], nobody);
  EXPECT_EQ(t.AllStarText[1][1], "Al Nobody -    ");  // the abbreviation field as stored, blank
  EXPECT_EQ(t.AllStarPlayer[1][2], guard);
  EXPECT_EQ(t.AllStarPlayer[1][3], 0);
}

TEST_F(AllStarTeamsTest, TheEntryTextEndsWithTheAbbreviationAsStored) {
  p.league.Teams[4].Abbreviation = "LA";
  p.league.Teams[5].Abbreviation = " NY";
  Add("West", 1, 20, 4);
  Add("East", 1, 10, 5);
  const auto t = AllStarTeams(p);
  EXPECT_EQ(t.AllStarText[1][1], "Al West - LA ");
  EXPECT_EQ(t.AllStarText[1][2], "Al East -  NY");
}

TEST_F(AllStarTeamsTest, TheReportLinesWithMissingCandidates) {
  const char* abbrevs[] = {"", "PG", "SG", "SF", "PF", "C"};
  for (std::size_t k = 1; k <= 5; ++k) p.settings.PositionAbbrev[k] = abbrevs[k];
  Add("Guard", 1, 10);
  const auto t = AllStarTeams(p);
  const auto lines = ZQLEAGUEREPORTS::AllStarTeamsLines(p, t, false, false);
  ASSERT_EQ(lines.size(), 1u + 5 * 7);
  EXPECT_EQ(lines[0], "   All-Star Teams");
  EXPECT_EQ(lines[1], "   First Team");
  EXPECT_EQ(lines[2], "PG Al Guard - BOS");
  EXPECT_EQ(lines[3], "SG ");
  EXPECT_EQ(lines[6], " C ");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "   Second Team");
  EXPECT_EQ(lines[9], "PG ");
  EXPECT_EQ(ZQLEAGUEREPORTS::AllStarTeamsLines(p, t, true, false),
            std::vector<std::string>{"   All-Star Teams"});
  EXPECT_TRUE(ZQLEAGUEREPORTS::AllStarTeamsLines(p, t, true, true).empty());
}

}  // namespace
